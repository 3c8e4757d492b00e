// SPDX-License-Identifier: MIT
#pragma once

#include "ui/pushbutton.h"

namespace zol {

// A push button that shows one of the program's pictures above its caption, on a face of the
// palette's button colour. The caption's "&" marks the access key, as on any push button, and
// the key clicks it at once.
class PictureButton : public PushButton {
    Q_OBJECT
    Q_PROPERTY(int pictureId READ pictureId WRITE setPictureId)
public:
    explicit PictureButton(QWidget* parent = nullptr);

    int pictureId() const { return m_pictureId; }
    void setPictureId(int id);

    QSize sizeHint() const override;
    // The room above the caption line, inside the bevel: the picture is scaled into it and
    // centred, and a screen reader is given it as the picture's place.
    QRect pictureArea() const;
    // The font the caption is drawn in: the button's own, given way in quarter points (down to
    // 8 pt) where the caption would not fit inside the bevel on one line, so that a system
    // whose font is a little wider than the design's cuts no caption off.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_pictureId = 0;
};

} // namespace zol
