// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QString>

namespace zol {

// A raised, bevelled panel with a caption that can hold other controls. Its face is the
// palette's window colour, its caption the window-text colour; the controls it holds are
// drawn over the caption.
class Panel3D : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit Panel3D(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // Where the caption sits inside the bevel; a caption wider than the panel is clipped.
    void setCaptionAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

} // namespace zol
