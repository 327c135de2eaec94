#pragma once
// The drop shadow of an image that follows its own shape: the image's opaque parts in `color`,
// blurred by `blur` and moved `dy` down, so a round icon casts a round shadow and its holes stay
// clear. Qt Quick 6.4 has no such effect that the software renderer draws, so the shadow is
// painted. The item reaches `margin` beyond the image on every side so the blur has room; the
// image is the one `source` names through the engine's image provider (image://name/id), a
// file's icon (image://fileicon/…) through the shared icon cache, read off the GUI thread and
// cast once it comes.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>

#include "app/kit/theme/IconTicket.h"

namespace lumora::app {

// The shadow of `image` drawn `size` large: an image `margin` larger on every side holding the
// image's alpha times `color`, blurred by `radius`.
QImage silhouetteShadow(const QImage& image, QSize size, const QColor& color, int radius,
                        int margin);

class IconShadow : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY changed)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY changed)
    Q_PROPERTY(qreal dy READ dy WRITE setDy NOTIFY changed)

  public:
    explicit IconShadow(QQuickItem* parent = nullptr);
    QString source() const { return source_; }
    void setSource(const QString& source);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal blur() const { return blur_; }
    void setBlur(qreal blur);
    qreal margin() const { return margin_; }
    void setMargin(qreal margin);
    qreal dy() const { return dy_; }
    void setDy(qreal dy);
    void paint(QPainter* painter) override;

  signals:
    void changed();

  private:
    void set(qreal& field, qreal value);
    QImage image() const;

    QString source_;
    QImage icon_;  // a file's icon, once it came
    IconTicket ticket_{this};
    QColor color_ = QColor(0, 0, 0, 89);
    qreal blur_ = 9;
    qreal margin_ = 20;
    qreal dy_ = 0;
};

}  // namespace lumora::app
