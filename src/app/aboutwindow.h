// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <array>

class QPushButton;
class QTimer;

namespace zol {

class PictureBox;

// sobre: the About window, which is also the start-up presentation. In start-up mode it shows
// a busy pointer and no "&Vale", and its start-up timer hands over to the selection window;
// in About mode it stays until "&Vale". The animation runs in both modes.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // Centred, on top, back at the first animation frame, shown, animated; startupDone chooses
    // between About mode and start-up mode, whose start-up timer starts here and nowhere else.
    void open(bool startupDone);
    // What the menu item adds once the window is shown: "&Vale" usable, no start-up tick,
    // the normal pointer.
    void enterAboutMode();

    // One tick of the animation timer: the next frame after the one on show.
    void advanceAnimation();

signals:
    // The start-up timer has run out: the selection window is to be shown; this window
    // closes right after.
    void startupElapsed();
    // The window is closing, however it was closed.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startupTick();
    void showInformation();
    PictureBox* m_shown = nullptr;         // Image1: the frame on show
    std::array<PictureBox*, 3> m_frames{}; // Image3 to Image5: the animation frames
    QPushButton* m_vale = nullptr;         // Command1
    QTimer* m_startupTimer = nullptr;
    QTimer* m_animationTimer = nullptr;
};

} // namespace zol
