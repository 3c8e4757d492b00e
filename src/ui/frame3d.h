// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QWidget>

namespace zol {

// A bevelled group frame that holds other controls, with an optional caption set into its
// top edge. The caption has a font of its own, so that the controls inside keep the window's.
class Frame3D : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit Frame3D(QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setCaptionFont(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QFont m_captionFont;
};

} // namespace zol
