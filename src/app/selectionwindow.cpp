// SPDX-License-Identifier: MIT
#include "app/selectionwindow.h"

#include "app/shelltexts.h"
#include "resources/pictures.h"
#include "ui/accessibility.h"
#include "ui/accesskeys.h"
#include "ui/centring.h"
#include "ui/controlcolours.h"
#include "ui/enterkey.h"
#include "ui/feedback.h"
#include "ui/guarded.h"
#include "ui/keepontop.h"
#include "ui/layouttable.h"
#include "ui/panel3d.h"
#include "ui/picturebutton.h"
#include "ui/statushints.h"
#include "ui/windowstyle.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace zol {

namespace {

using style::kGrey;
using style::kStatusBackground;
using style::kWhite;

// The hint of a selection button or of "&Cerrar"; the panel and the hint line have none.
std::optional<QString> selectionHint(const QString& controlName) {
    for (const ExerciseChoice& choice : exerciseChoices()) {
        if (controlName == QString::fromUtf8(choice.button))
            return hintOf(choice).toString();
    }
    if (controlName == u"Command1")
        return shelltexts::closeHint();
    return std::nullopt;
}

constexpr FontSpec kPanelFont{"MS Sans Serif", 9.75};
constexpr FontSpec kButtonFont{"MS Sans Serif", 13.5};
constexpr FontSpec kHintFont{"MS Serif", 9.75};
constexpr Rgb kButtonFace = rgb(255, 255, 224);

using K = ControlKind;

// clang-format off
constexpr ControlSpec kPanel = {.name = "Panel3D1", .kind = K::Custom, .text = "Seleccione el ejercicio  pulsando sobre el icono", .left = 240, .top = 120, .width = 5415, .height = 495, .font = kPanelFont, .background = kGrey, .foreground = rgb(0, 64, 0)};
constexpr ControlSpec kClose = {.name = "Command1", .kind = K::PushButton, .text = "&Cerrar", .left = 2280, .top = 4920, .width = 1335, .height = 615, .font = kButtonFont};
constexpr ControlSpec kHintLine = {.name = "Label3", .kind = K::Label, .text = "", .left = 0, .top = 6120, .width = 5925, .height = 855, .font = kHintFont, .align = Align::Centre, .background = kStatusBackground, .foreground = kWhite, .border = true};
// clang-format on
constexpr int kCloseTab = 4;

ControlSpec buttonSpec(const ExerciseChoice& choice) {
    return {.name = choice.button,
            .kind = K::Custom,
            .text = choice.caption,
            .left = choice.left,
            .top = choice.top,
            .width = kSelectionButtonWidth,
            .height = choice.height,
            .font = kButtonFont,
            .background = kButtonFace};
}

} // namespace

SelectionWindow::SelectionWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("alap"));
    setAttribute(Qt::WA_DeleteOnClose);
    guardWindow(this);
    new SharedAccessKeys(this);
    setWindowTitle(QStringLiteral("ZOLrcicios gramaticales --  U. 5-11: pronombres"));
    setWindowIcon(pictures::icon(pictures::kSelectionWindowIcon));

    // As the help texts call it: "consulte "Ayuda/Cómo ..." en el menú principal".
    menuBar()->setAccessibleName(QString::fromUtf8("Menú principal"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Ayuda"));
    help->setObjectName(QStringLiteral("ayuda"));
    help->menuAction()->setObjectName(QStringLiteral("ayuda"));
    QAction* about = help->addAction(QStringLiteral("&Acerca de ..."));
    about->setObjectName(QStringLiteral("acerca"));
    connect(about, &QAction::triggered, this, [this, about] {
        guarded(this, about->objectName(), [this] { emit aboutRequested(); });
    });
    QAction* how = help->addAction(QString::fromUtf8("&Cómo ..."));
    how->setObjectName(QStringLiteral("como"));
    connect(how, &QAction::triggered, this,
            [this, how] { guarded(this, how->objectName(), [this] { showAccentHelp(); }); });

    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("surface"));
    setBackground(m_surface, kGrey);
    setCentralWidget(m_surface);

    std::vector<ControlSpec> layout{kPanel, kClose, kHintLine};
    std::vector<std::pair<int, QWidget*>> focusCycle;

    auto* panel = new Panel3D(m_surface);
    applyControlSpec(panel, kPanel);
    panel->setText(QString::fromUtf8(kPanel.text));

    for (const ExerciseChoice& choice : exerciseChoices()) {
        const ControlSpec row = buttonSpec(choice);
        layout.push_back(row);
        auto* button = new PictureButton(m_surface);
        applyControlSpec(button, row);
        button->setPictureId(choice.picture);
        SharedAccessKeys::giveWay(button);         // "5/4/&c" leaves Alt+C to "&Cerrar"
        SharedAccessKeys::closesItsWindow(button); // Alt+1 reaches "&10/7", "9/&11", "&10/5"
        focusCycle.emplace_back(choice.tab, button);
        onClick(button, this, [this, &choice] { emit exerciseChosen(choice); });
    }

    QWidget* close = createControl(kClose, m_surface);
    QPalette face = close->palette();
    // The face of "&Cerrar" is the system window colour, the colour behind text in a box.
    face.setColor(QPalette::Button, QApplication::palette().color(QPalette::Base));
    close->setPalette(face);
    focusCycle.emplace_back(kCloseTab, close);
    onClick(qobject_cast<QPushButton*>(close), this, [this] { emit endRequested(); });

    m_hintLine = qobject_cast<QLabel*>(createControl(kHintLine, m_surface));
    // The hint line is never cleared: the bare surface shows the reference to the book.
    new StatusHints(m_surface, m_hintLine, &selectionHint, shelltexts::selectionSurfaceHint());
    pressButtonsOnEnter(m_surface); // Return and Enter press the focused button, as Space does

    m_surface->setFixedSize(clientSizeFor(layout));
    adjustSize();

    std::sort(focusCycle.begin(), focusCycle.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusCycle.size(); ++i)
        QWidget::setTabOrder(focusCycle[i - 1].second, focusCycle[i].second);
    focusCycle.front().second->setFocus();
}

void SelectionWindow::open() {
    centreOnScreen(this);
    setKeptOnTop(this, true);
    showCentred(this);
}

void SelectionWindow::dismiss() {
    m_dismissed = true;
    close();
}

void SelectionWindow::showAccentHelp() {
    feedback().message(this, MessageIcon::Information, shelltexts::accentHelpTitle(),
                       shelltexts::accentHelpText(), shelltexts::accentHelpSpokenText());
}

void SelectionWindow::closeEvent(QCloseEvent* event) {
    if (!m_dismissed)
        emit endRequested();
    event->accept();
}

} // namespace zol
