// SPDX-License-Identifier: MIT
#include "app/aboutwindow.h"

#include "app/shelltexts.h"
#include "resources/pictures.h"
#include "ui/accessibility.h"
#include "ui/centring.h"
#include "ui/controlcolours.h"
#include "ui/feedback.h"
#include "ui/fonts.h"
#include "ui/guarded.h"
#include "ui/keepontop.h"
#include "ui/layouttable.h"
#include "ui/panel3d.h"
#include "ui/picturebox.h"
#include "ui/twips.h"
#include "ui/windowstyle.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace zol {

namespace {

using style::kGrey;
using style::kWindowFont;

constexpr FontSpec kPanelFont{"MS Sans Serif", 13.5};
constexpr FontSpec kLabelFont{"MS Sans Serif", 9.75};
constexpr int kStartupMs = 20;
constexpr int kAnimationMs = 700;

using K = ControlKind;

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = "Panel3D1", .kind = K::Custom, .left = 360, .top = 240, .width = 5415, .height = 2535, .font = kPanelFont, .background = kGrey},
    {.name = "Image1", .kind = K::Picture, .left = 3600, .top = 360, .width = 1335, .height = 975, .parent = "Panel3D1"},
    {.name = "Label5", .kind = K::Label, .text = "(Ejercicios gramaticales)", .left = 600, .top = 960, .width = 2655, .height = 255, .font = kLabelFont, .background = kGrey, .parent = "Panel3D1"},
    {.name = "Label3", .kind = K::Label, .text = "Autor:", .left = 480, .top = 1455, .width = 645, .height = 375, .font = kLabelFont, .background = kGrey, .parent = "Panel3D1"},
    // The second line is short: "1998" (Label2) stands right after it.
    {.name = "Label4", .kind = K::Label, .text = "Equipo ZOL\nEdición", .left = 1200, .top = 1455, .width = 3585, .height = 495, .font = kLabelFont, .background = kGrey, .parent = "Panel3D1"},
    {.name = "Label2", .kind = K::Label, .text = "1998", .left = 2550, .top = 1710, .width = 735, .height = 375, .font = kLabelFont, .background = kGrey, .parent = "Panel3D1"},
    {.name = "Image2", .kind = K::Picture, .left = 4440, .top = 1800, .width = 480, .height = 480, .parent = "Panel3D1"},
    {.name = "Label6", .kind = K::Label, .text = "Si quiere más información, pulse aquí:", .left = 240, .top = 2040, .width = 4335, .height = 375, .font = kLabelFont, .parent = "Panel3D1"},
    {.name = "Image3", .kind = K::Picture, .left = 120, .top = 3000, .width = 615, .height = 495, .visible = false},
    {.name = "Image4", .kind = K::Picture, .left = 840, .top = 3000, .width = 615, .height = 495, .visible = false},
    {.name = "Image5", .kind = K::Picture, .left = 1560, .top = 3000, .width = 615, .height = 495, .visible = false},
    {.name = "Command1", .kind = K::PushButton, .text = "&Vale", .left = 2520, .top = 3000, .width = 1215, .height = 495, .visible = false},
};
// clang-format on

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("sobre"));
    setAttribute(Qt::WA_DeleteOnClose);
    guardWindow(this);
    setWindowTitle(QStringLiteral("A c e r c a   d e   Z  O  L"));
    setFont(makeFont(kWindowFont));
    setBackground(this, kGrey);
    accessibility::setRole(this, QAccessible::Dialog);

    auto* panel = new Panel3D(this);
    applyControlSpec(panel, kControls[0]); // the panel holds the rows that follow it
    // The caption's leading spaces push "Z O L" to the right-hand side of the panel.
    panel->setText(QString(74, u' ') + QStringLiteral("Z O L"));
    panel->setCaptionAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel->setAccessibleName(QStringLiteral("ZOL")); // said as a word, not letter by letter
    createControls(kControls, this);
    // The panel stands with equal margins left and right.
    const ControlSpec& frame = kControls[0];
    QSize client = clientSizeFor(kControls);
    client.setWidth(std::max(client.width(), twipsToPixels(2 * frame.left + frame.width)));
    setFixedSize(client);

    m_shown = requiredControl<PictureBox>(this, "Image1");
    m_frames = {requiredControl<PictureBox>(this, "Image3"),
                requiredControl<PictureBox>(this, "Image4"),
                requiredControl<PictureBox>(this, "Image5")};
    m_shown->setPictureId(pictures::kAboutFrame1);
    m_frames[0]->setPictureId(pictures::kAboutFrame1);
    m_frames[1]->setPictureId(pictures::kAboutFrame2);
    m_frames[2]->setPictureId(pictures::kAboutFrame3);
    auto* information = requiredControl<PictureBox>(this, "Image2");
    information->setPictureId(pictures::kInformationIcon);
    information->raise(); // Label6 reaches under it; the whole icon answers a click
    information->setFocusPolicy(Qt::StrongFocus); // and the keyboard, after "&Vale"
    onClick(information, this, [this] { showInformation(); });
    // Something to press, not a picture to look at.
    accessibility::setRole(information, QAccessible::Button);
    // A screen reader passes over the short labels of the panel: the window tells them all,
    // and where the information is. That pointer is said there only: read as one of the loose
    // labels too, it would be heard again each time the window comes back from its box.
    const auto labelText = [this](const char* name) {
        return requiredControl<QLabel>(this, name)->text();
    };
    setAccessibleDescription(u"ZOL " + labelText("Label5") + u". " + labelText("Label3") + u' ' +
                             labelText("Label4").replace(u'\n', QStringLiteral(", ")) + u' ' +
                             labelText("Label2") + u". " + labelText("Label6") + u' ' +
                             pictures::accessibleName(pictures::kInformationIcon) + u'.');
    accessibility::setSaidByWindow(requiredControl<QLabel>(this, "Label6"));

    m_vale = requiredControl<QPushButton>(this, "Command1");
    m_vale->setAutoDefault(true);
    setTabOrder(m_vale, information);
    onClick(m_vale, this, [this] { close(); });

    m_startupTimer = new QTimer(this);
    m_startupTimer->setObjectName(QStringLiteral("Timer1"));
    m_startupTimer->setInterval(kStartupMs);
    connect(m_startupTimer, &QTimer::timeout, this, &AboutWindow::startupTick);

    m_animationTimer = new QTimer(this);
    m_animationTimer->setObjectName(QStringLiteral("Timer2"));
    m_animationTimer->setInterval(kAnimationMs);
    connect(m_animationTimer, &QTimer::timeout, this, &AboutWindow::advanceAnimation);
    // Both timers start in open(), where the mode is known.
}

void AboutWindow::open(bool startupDone) {
    centreOnScreen(this);
    setKeptOnTop(this, true);
    m_shown->setPictureId(m_frames[0]->pictureId());
    showCentred(this);
    m_animationTimer->start();
    if (startupDone) {
        m_startupTimer->stop();
        setCursor(Qt::ArrowCursor);
        m_vale->show();
        m_vale->setFocus();
    } else {
        setCursor(Qt::WaitCursor);
        m_vale->hide();
        m_startupTimer->start(); // the start-up presentation's pause runs from here
    }
}

void AboutWindow::enterAboutMode() {
    m_vale->setEnabled(true);
    m_vale->show();
    m_vale->setFocus();
    m_startupTimer->stop();
    setCursor(Qt::ArrowCursor);
}

void AboutWindow::advanceAnimation() {
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        if (m_shown->pictureId() == m_frames[i]->pictureId()) {
            m_shown->setPictureId(m_frames[(i + 1) % m_frames.size()]->pictureId());
            return; // one step per tick
        }
    }
}

void AboutWindow::startupTick() {
    m_startupTimer->stop(); // only the first tick hands over
    emit startupElapsed();
    close();
}

void AboutWindow::showInformation() {
    feedback().message(this, MessageIcon::Information, shelltexts::informationTitle(),
                       shelltexts::informationText());
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // Escape does what "&Vale" does, so only while "&Vale" is there: not at start-up (a click
    // on the hidden button does nothing).
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        m_vale->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    emit closing();
    event->accept();
}

} // namespace zol
