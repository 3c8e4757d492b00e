// SPDX-License-Identifier: MIT
// What a learner reads from colour, read from the pixels of every window in every state the
// walk reaches: disabled captions grey and enabled ones not, the chosen set's button apart
// from the others, the focus frame on the control with the keyboard alone, and every text
// readable on its background, every push button's face in its own colour, and every caption
// within its control. Colours are counted in each control's area, so a new font does not break
// the test.
#include "app/exercisetable.h"
#include "core/contrast.h"
#include "fillin/unit10window.h"
#include "fillin/unit5window.h"
#include "support/screenstates.h"
#include "transform/transformwindow.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/frame3d.h"
#include "ui/option3d.h"
#include "ui/panel3d.h"
#include "ui/picturebutton.h"
#include "ui/sharedpalettes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace zol;
using namespace Qt::StringLiterals;

namespace {

// Fewer pixels of a colour are an edge pixel, not a text colour (a full stop has a few).
constexpr int kTextPixels = 2;
// An option's round indicator and the gap after it, left of its caption.
constexpr int kIndicatorRoom = 18;

// The item-set window of that object name, whose set buttons have captions to tell apart;
// nullptr for any other window.
const ItemSetWindowProfile* setButtonsOf(const QString& window) {
    for (const ItemSetWindowProfile* profile :
         {&Unit5Window::profile(), &Unit10Window::profile(), &TransformWindow::profile()}) {
        if (QLatin1String(profile->objectName) == window)
            return profile;
    }
    return nullptr;
}

// The set button that the selection window disables in that window for the exercise with
// that caption (as a state names it, without its access key); nullptr for none.
const char* chosenSetButton(const ItemSetWindowProfile& profile, const QString& caption) {
    for (const ExerciseChoice& choice : exerciseChoices()) {
        if (accessibility::withoutAccessKey(QString::fromUtf8(choice.caption)) != caption)
            continue;
        const SetButtonSpec* button = profile.buttonOf(choice.set);
        return button ? button->name : nullptr;
    }
    return nullptr;
}

QRgb rgbOf(QColor colour) {
    return colour.rgb() | 0xff000000u;
}

Rgb toRgb(QRgb pixel) {
    return rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The pixels of one area of a window picture, by colour.
QHash<QRgb, int> coloursIn(const QImage& image, const QRect& area) {
    QHash<QRgb, int> colours;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++colours[image.pixel(x, y) | 0xff000000u];
    }
    return colours;
}

// A text's contrast as drawn: the commonest colour of its area is the background, the colour
// that stands out most from it (in more than an edge pixel or two) is the text.
struct Measured {
    QRgb background = 0;
    QRgb text = 0;
    double ratio = 0;
};
Measured measureText(const QHash<QRgb, int>& colours) {
    Measured measured;
    int most = 0;
    for (auto it = colours.begin(); it != colours.end(); ++it) {
        if (it.value() > most) {
            most = it.value();
            measured.background = it.key();
        }
    }
    measured.ratio = 1;
    for (auto it = colours.begin(); it != colours.end(); ++it) {
        if (it.value() < kTextPixels)
            continue;
        const double ratio = contrast::ratio(toRgb(it.key()), toRgb(measured.background));
        if (ratio > measured.ratio) {
            measured.ratio = ratio;
            measured.text = it.key();
        }
    }
    return measured;
}

// Where a control draws its text, in the window picture: inside bevels and frames, beside an
// option's ring, below a picture button's picture. Empty for a control without text.
QRect textArea(QWidget* window, QWidget* control) {
    QRect local;
    if (auto* option = qobject_cast<Option3D*>(control)) {
        if (!option->text().isEmpty())
            local = option->rect().adjusted(18, 0, 0, 0); // right of the ring and its gap
    } else if (auto* picture = qobject_cast<PictureButton*>(control)) {
        if (!picture->text().isEmpty()) {
            const QRect inner = picture->rect().adjusted(4, 4, -4, -4);
            const int line = picture->fontMetrics().height();
            local = QRect(inner.left(), inner.bottom() - line, inner.width(), line);
        }
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        if (!button->text().isEmpty())
            local = button->rect().adjusted(4, 4, -4, -4);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!label->text().isEmpty())
            local = label->contentsRect();
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        if (!line->text().isEmpty())
            local = line->rect().adjusted(3, 3, -3, -3);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        if (!box->toPlainText().trimmed().isEmpty())
            local = box->viewport()->geometry();
    } else if (auto* panel = qobject_cast<Panel3D*>(control)) {
        if (!panel->text().trimmed().isEmpty())
            local = panel->rect().adjusted(3, 3, -3, -3);
    } else if (auto* frame = qobject_cast<Frame3D*>(control)) {
        if (!frame->caption().isEmpty()) // the caption set into the top edge
            local = QRect(2, 0, frame->width() - 4, std::min(frame->height(), 24));
    }
    if (local.isEmpty())
        return {};
    return local.translated(control->mapTo(window, QPoint(0, 0)));
}

// A caption as it is shown: the access key's "&" left out, "&&" as one "&".
QString shownCaption(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// Whether a control's caption fits the room it is drawn in, in the font it is drawn in:
// "needed > room" where it does not, empty where it does or has no caption of one line.
QString clippedCaption(QWidget* control) {
    int needed = 0;
    int room = 0;
    if (auto* option = qobject_cast<Option3D*>(control)) {
        needed = option->fontMetrics().horizontalAdvance(shownCaption(option->text()));
        room = option->width() - 18; // right of the ring and its gap
    } else if (auto* picture = qobject_cast<PictureButton*>(control)) {
        needed =
            QFontMetrics(picture->captionFont()).horizontalAdvance(shownCaption(picture->text()));
        room = picture->width() - 6; // inside the bevel
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton face;
        face.initFrom(button);
        face.text = button->text();
        needed = button->fontMetrics().horizontalAdvance(shownCaption(button->text()));
        room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &face, button).width();
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->wordWrap() || label->text().contains(u'\n') ||
            Qt::mightBeRichText(label->text()))
            return {};
        needed = label->fontMetrics().horizontalAdvance(label->text());
        room = label->contentsRect().width() - 2 * label->margin();
    } else {
        return {};
    }
    if (needed <= room)
        return {};
    return u"%1 > %2"_s.arg(needed).arg(room);
}

// Seen only where nothing lies over it: a control's own children are not in the way.
bool shownInWindow(QWidget* window, QWidget* control) {
    return control->isVisibleTo(window) && control->isVisible() && !control->size().isEmpty();
}

// The colour of a push button's face along the inside of its bevel, where its caption does not
// reach: the median of each channel, so that the edge of a picture reaching into it, or the
// style's shading from top to bottom, does not sway it.
QRgb faceColour(const QImage& image, QPushButton* button, QWidget* window) {
    const QRect outer = button->rect().adjusted(3, 3, -3, -3);
    const QRect inner = outer.adjusted(3, 3, -3, -3);
    const QPoint at = button->mapTo(window, QPoint(0, 0));
    std::vector<int> red, green, blue;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (inner.contains(x, y) || !image.rect().contains(at + QPoint(x, y)))
                continue;
            const QRgb pixel = image.pixel(at + QPoint(x, y));
            red.push_back(qRed(pixel));
            green.push_back(qGreen(pixel));
            blue.push_back(qBlue(pixel));
        }
    }
    if (red.empty())
        return 0;
    const auto median = [](std::vector<int>& values) {
        const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    };
    return qRgb(median(red), median(green), median(blue));
}

QImage pictureOf(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct StateRow {
    QString state;
    QImage focused;   // as the learner sees it
    QImage unfocused; // the same with the keyboard taken out of the window
    QString focusName;
    QRect focusArea;             // of the control with the keyboard, in the picture
    bool focusShows = false;     // whether that control draws its focus
    bool focusInTextBox = false; // its sign is the text box's caret and frame
    // Per control: its text area, its caption pixels in the enabled and the disabled text
    // colour, whether it is enabled, and its text's contrast.
    struct Control {
        QString name;
        QString kind;
        bool enabled = true;
        int activePixels = 0;
        int disabledPixels = 0;
        bool caption = false;
        Measured measured;
        // A push button's face: the colour its palette gives it and the commonest colour
        // drawn inside its bevel (its caption aside).
        QRgb designedFace = 0;
        QRgb drawnFace = 0;
        // Where its caption is wider than the room it is drawn in: needed and room, in pixels.
        QString clipped;
    };
    std::vector<Control> controls;
};

std::vector<StateRow> g_states;

void record(const QString& state, QWidget* window) {
    StateRow row;
    row.state = state;
    row.focused = pictureOf(window);
    QPointer<QWidget> focus = QApplication::focusWidget();
    if (focus && focus->window() == window) {
        row.focusName = focus->objectName();
        row.focusArea = focus->rect().translated(focus->mapTo(window, QPoint(0, 0)));
        // A text box shows its caret at any time; the other controls show their frame once the
        // learner has moved the keyboard in the window.
        row.focusInTextBox =
            qobject_cast<QLineEdit*>(focus.data()) || qobject_cast<QPlainTextEdit*>(focus.data());
        // Buttons, options and pictures show their frame as soon as they have the keyboard.
        row.focusShows = !row.focusInTextBox || qobject_cast<QLineEdit*>(focus.data()) ||
                         window->testAttribute(Qt::WA_KeyboardFocusChange);
        focus->clearFocus();
        row.unfocused = pictureOf(window);
        focus->setFocus(Qt::OtherFocusReason);
    } else {
        row.unfocused = row.focused;
    }
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!shownInWindow(window, control))
            continue;
        const QRect area = textArea(window, control);
        if (area.isEmpty())
            continue;
        StateRow::Control seen;
        seen.name = control->objectName();
        seen.kind = QString::fromUtf8(control->metaObject()->className());
        seen.enabled = control->isEnabled();
        const QHash<QRgb, int> colours = coloursIn(row.unfocused, area);
        seen.measured = measureText(colours);
        seen.clipped = clippedCaption(control);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            seen.caption = true;
            const QPalette::ColorRole role =
                qobject_cast<QPushButton*>(button) ? QPalette::ButtonText : QPalette::WindowText;
            seen.activePixels =
                colours.value(rgbOf(button->palette().color(QPalette::Active, role)));
            seen.disabledPixels =
                colours.value(rgbOf(button->palette().color(QPalette::Disabled, role)));
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            const QPalette::ColorGroup group =
                button->isEnabled() ? QPalette::Active : QPalette::Disabled;
            seen.designedFace = rgbOf(button->palette().color(group, QPalette::Button));
            seen.drawnFace = faceColour(row.unfocused, button, window);
        }
        row.controls.push_back(seen);
    }
    g_states.push_back(std::move(row));
}

} // namespace

class TestWindowPixels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyStateIsReached();
    void captionsShowWhetherTheyAreEnabled_data();
    void captionsShowWhetherTheyAreEnabled();
    void chosenSetStandsApart_data();
    void chosenSetStandsApart();
    void focusFrameOnlyWhereTheKeyboardIs_data();
    void focusFrameOnlyWhereTheKeyboardIs();
    void focusFrameStandsOut_data();
    void focusFrameStandsOut();
    void everyTextIsReadable_data();
    void everyTextIsReadable();
    void buttonFacesShowTheirColours_data();
    void buttonFacesShowTheirColours();
    void everyCaptionFits_data();
    void everyCaptionFits();
    void disabledOptionsLookUnlikeEnabledOnes_data();
    void disabledOptionsLookUnlikeEnabledOnes();
};

void TestWindowPixels::initTestCase() {
    installSharedPaletteStyle();
    testing::walkScreenStates(&record);
}

void TestWindowPixels::everyStateIsReached() {
    QStringList seen;
    for (const StateRow& row : g_states)
        seen.append(row.state);
    for (const QString& wanted :
         {u"alap opened"_s, u"sobre opened from the menu"_s, u"zol_prn1 5/3 run"_s,
          u"zol_prn1 5/3 run, after a wrong answer"_s, u"zol_prn1 5/3 end of run"_s,
          u"zol_prn4 10/6 opened"_s, u"zol_prn2 5/8 run, solution shown"_s,
          u"zol_prn3 5/9 + question activity"_s, u"zol_prn3 5/9 + answer activity, end of run"_s,
          u"zol_prn3 5/9 + statement run, after the words"_s})
        QVERIFY2(seen.contains(wanted), qPrintable(wanted));
}

namespace {

void addStateRows() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < g_states.size(); ++i)
        QTest::newRow(qPrintable(g_states[i].state)) << int(i);
}

} // namespace

void TestWindowPixels::captionsShowWhetherTheyAreEnabled_data() {
    addStateRows();
}

// A disabled caption has no pixel of the enabled text colour; a disabled push button's
// caption is in the disabled text colour; an enabled caption shows its text colour.
void TestWindowPixels::captionsShowWhetherTheyAreEnabled() {
    QFETCH(int, index);
    for (const StateRow::Control& control : g_states[std::size_t(index)].controls) {
        if (!control.caption)
            continue;
        const QString what = control.name + u" (" + control.kind + u')';
        if (control.enabled) {
            QVERIFY2(control.activePixels >= kTextPixels, qPrintable(what + u" looks disabled"));
        } else {
            QVERIFY2(control.activePixels == 0, qPrintable(what + u" looks enabled"));
            if (control.kind == u"zol::PushButton")
                QVERIFY2(control.disabledPixels >= kTextPixels,
                         qPrintable(what + u" lacks the disabled colour"));
        }
    }
}

void TestWindowPixels::chosenSetStandsApart_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < g_states.size(); ++i) {
        const QStringList words = g_states[i].state.split(u' ');
        const ItemSetWindowProfile* profile = words.size() > 1 ? setButtonsOf(words[0]) : nullptr;
        if (profile && chosenSetButton(*profile, words[1]))
            QTest::newRow(qPrintable(g_states[i].state)) << int(i);
    }
}

// Of a window's set buttons, the chosen set's alone is drawn without the enabled text colour.
void TestWindowPixels::chosenSetStandsApart() {
    QFETCH(int, index);
    const StateRow& row = g_states[std::size_t(index)];
    const QStringList words = row.state.split(u' ');
    const ItemSetWindowProfile& profile = *setButtonsOf(words[0]);
    const QString chosen = QString::fromUtf8(chosenSetButton(profile, words[1]));
    int found = 0;
    for (const SetButtonSpec& button : profile.setButtons) {
        for (const StateRow::Control& control : row.controls) {
            if (control.name != QString::fromUtf8(button.name))
                continue;
            ++found;
            if (control.name == chosen) {
                QVERIFY2(control.activePixels == 0 && control.disabledPixels >= kTextPixels,
                         qPrintable(control.name + u" is chosen but not drawn so"));
            } else {
                QVERIFY2(control.activePixels >= kTextPixels &&
                             control.disabledPixels < control.activePixels,
                         qPrintable(control.name + u" is drawn as the chosen one"));
            }
        }
    }
    QCOMPARE(found, int(profile.setButtons.size()));
}

void TestWindowPixels::focusFrameOnlyWhereTheKeyboardIs_data() {
    addStateRows();
}

// Taking the keyboard out of the window changes pixels only on the control that had it, and
// there it changes some where that control shows its focus.
void TestWindowPixels::focusFrameOnlyWhereTheKeyboardIs() {
    QFETCH(int, index);
    const StateRow& row = g_states[std::size_t(index)];
    if (row.focusName.isNull())
        QSKIP("the keyboard is in no control of this window");
    const QRect allowed = row.focusArea.adjusted(-1, -1, 1, 1);
    int changed = 0;
    for (int y = 0; y < row.focused.height(); ++y) {
        for (int x = 0; x < row.focused.width(); ++x) {
            if (row.focused.pixel(x, y) == row.unfocused.pixel(x, y))
                continue;
            QVERIFY2(allowed.contains(x, y),
                     qPrintable(u"focus on %1 shows at %2,%3"_s.arg(row.focusName).arg(x).arg(y)));
            ++changed;
        }
    }
    if (row.focusShows)
        QVERIFY2(changed > 0, qPrintable(row.focusName + u" has the keyboard but shows nothing"));
}

void TestWindowPixels::focusFrameStandsOut_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < g_states.size(); ++i) {
        if (!g_states[i].focusName.isNull() && !g_states[i].focusInTextBox)
            QTest::newRow(qPrintable(g_states[i].state)) << int(i);
    }
}

// The sign of the keyboard on a button, an option or a picture stands out by at least 3:1 from
// what it covers and from every pixel it touches.
void TestWindowPixels::focusFrameStandsOut() {
    QFETCH(int, index);
    const StateRow& row = g_states[std::size_t(index)];
    const auto changed = [&row](int x, int y) {
        return row.focused.valid(x, y) && row.focused.pixel(x, y) != row.unfocused.pixel(x, y);
    };
    QStringList faint;
    const auto check = [&](int x, int y, QRgb sign, QRgb against, const char* what) {
        const double ratio = contrast::ratio(toRgb(sign), toRgb(against));
        if (ratio < 3.0 && faint.size() < 5)
            faint << u"%1,%2: %3 %4 %5, %6:1"_s.arg(x)
                         .arg(y)
                         .arg(QColor(sign).name(), QString::fromLatin1(what),
                              QColor(against).name())
                         .arg(ratio, 0, 'f', 2);
    };
    int signPixels = 0;
    for (int y = 0; y < row.focused.height(); ++y) {
        for (int x = 0; x < row.focused.width(); ++x) {
            if (!changed(x, y))
                continue;
            ++signPixels;
            const QRgb sign = row.focused.pixel(x, y);
            check(x, y, sign, row.unfocused.pixel(x, y), "over");
            for (const QPoint next :
                 {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)}) {
                if (row.focused.valid(next) && !changed(next.x(), next.y()))
                    check(x, y, sign, row.focused.pixel(next), "next to");
            }
        }
    }
    QVERIFY2(signPixels > 0, qPrintable(row.focusName + u" has the keyboard but shows nothing"));
    QVERIFY2(faint.isEmpty(), qPrintable(row.focusName + u": " + faint.join(u"; ")));
}

void TestWindowPixels::everyTextIsReadable_data() {
    addStateRows();
}

// Every text stands out from what is drawn behind it by at least 4.5:1. A disabled push
// button's caption is left out: its faded grey is what shows the learner that the button
// does nothing now (the chosen set, "&Comenzar" during a run).
void TestWindowPixels::everyTextIsReadable() {
    QFETCH(int, index);
    QStringList faint;
    for (const StateRow::Control& control : g_states[std::size_t(index)].controls) {
        if (!control.enabled && control.kind == u"zol::PushButton")
            continue;
        if (control.measured.ratio < contrast::kReadable) {
            faint.append(u"%1 (%2): %3 on %4, %5:1"_s.arg(control.name, control.kind)
                             .arg(QColor(control.measured.text).name(),
                                  QColor(control.measured.background).name())
                             .arg(control.measured.ratio, 0, 'f', 2));
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u"; ")));
}

void TestWindowPixels::buttonFacesShowTheirColours_data() {
    addStateRows();
}

// Every push button's face is drawn in the colour its palette gives it, shaded as the style
// shades a bevel (a little lighter, a little less saturated) but not replaced by a system
// theme's own: the selection buttons stay light yellow, the grey buttons grey.
void TestWindowPixels::buttonFacesShowTheirColours() {
    QFETCH(int, index);
    // The style's shading lightens a face by up to this much per channel.
    constexpr int kShading = 24;
    QStringList unlike;
    for (const StateRow::Control& control : g_states[std::size_t(index)].controls) {
        if (control.designedFace == 0)
            continue;
        const QColor designed(control.designedFace);
        const QColor drawn(control.drawnFace);
        const bool near = std::abs(drawn.red() - designed.red()) <= kShading &&
                          std::abs(drawn.green() - designed.green()) <= kShading &&
                          std::abs(drawn.blue() - designed.blue()) <= kShading;
        // A tinted face keeps its tint: a yellow one has more red than blue.
        const bool tinted =
            designed.red() - designed.blue() < 16 || drawn.red() - drawn.blue() >= 4;
        if (!near || !tinted)
            unlike.append(u"%1: %2 for %3"_s.arg(control.name, drawn.name(), designed.name()));
    }
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join(u"; ")));
}

void TestWindowPixels::everyCaptionFits_data() {
    addStateRows();
}

// No caption of one line is cut off: each is as wide as the room its control draws it in, or
// narrower, in the font it is drawn in (on Windows too, where a font of the name the windows
// ask for is a bitmap font of other widths).
void TestWindowPixels::everyCaptionFits() {
    QFETCH(int, index);
    QStringList clipped;
    for (const StateRow::Control& control : g_states[std::size_t(index)].controls) {
        if (!control.clipped.isEmpty())
            clipped.append(u"%1 (%2): %3"_s.arg(control.name, control.kind, control.clipped));
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"; ")));
}

void TestWindowPixels::disabledOptionsLookUnlikeEnabledOnes_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("textColour");
    // The builder's options that an activity disables, in their own colours.
    QTest::addRow("question type") << u"Parcial  I. (hacer)"_s << QColor(Qt::black);
    QTest::addRow("giver") << u"3/33"_s << QColor(0, 100, 0);
}

// A disabled option's caption stays readable and differs from the enabled one by more than a
// shade of grey: the shape of its ink is unlike the enabled caption's.
void TestWindowPixels::disabledOptionsLookUnlikeEnabledOnes() {
    QFETCH(QString, caption);
    QFETCH(QColor, textColour);
    QWidget frame;
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    palette.setColor(QPalette::WindowText, textColour);
    frame.setPalette(palette);
    frame.setAutoFillBackground(true);
    auto* option = new Option3D(&frame);
    option->setText(caption);
    option->setFont(makeFont(FontSpec{"MS Sans Serif", 8.25}));
    option->resize(option->sizeHint() + QSize(8, 4));
    frame.resize(option->size());
    const auto ink = [&] {
        const QImage image = pictureOf(&frame);
        QList<bool> dark;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = kIndicatorRoom; x < image.width(); ++x)
                dark << (contrast::ratio(toRgb(image.pixel(x, y)), rgb(192, 192, 192)) >= 3.0);
        }
        return dark;
    };
    const QList<bool> enabled = ink();
    option->setEnabled(false);
    const QList<bool> disabled = ink();
    int inked = 0;
    int differing = 0;
    for (qsizetype i = 0; i < enabled.size(); ++i) {
        inked += enabled[i] || disabled[i];
        differing += enabled[i] != disabled[i];
    }
    QVERIFY(inked > 0);
    QVERIFY2(differing * 3 >= inked,
             qPrintable(u"%1 of %2 ink pixels differ"_s.arg(differing).arg(inked)));
}

QTEST_MAIN(TestWindowPixels)
#include "tst_windowpixels.moc"
