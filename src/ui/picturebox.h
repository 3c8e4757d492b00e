// SPDX-License-Identifier: MIT
#pragma once

#include "core/itemset.h"

#include <QFrame>

namespace zol {

// An image control that shows one of the program's pictures by number, drawn to its size.
class PictureBox : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int pictureId READ pictureId WRITE setPictureId)
public:
    static constexpr int kEmpty = 0;

    explicit PictureBox(QWidget* parent = nullptr);

    int pictureId() const { return m_pictureId; }
    bool isEmpty() const { return m_pictureId == kEmpty; }
    void setPictureId(int id);
    void clear() { setPictureId(kEmpty); }
    // What an item does to the box when it is presented: show its picture, keep, or clear.
    void apply(const PictureStep& step);

    // Stretch the picture to fill the box instead of keeping its proportions.
    void setStretched(bool stretched);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A box given a focus policy is pressed with Space, Return or Enter as with a click.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_pictureId = kEmpty;
    bool m_stretched = false;
};

} // namespace zol
