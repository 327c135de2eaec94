/*
 * Paints a soft, single-coloured shadow in the shape of an image. File icons come through the
 * ticket and are kept in icon_, while other sources are fetched from their image provider by
 * image() during painting. paint() passes the result to silhouetteShadow(), which tints and blurs
 * it, and draws that shifted by dy_.
 */
#include "app/kit/controls/IconShadow.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QUrl>

#include <cmath>

#include "app/kit/controls/Blur.h"
#include "app/kit/theme/FileIcon.h"

namespace lumora::app {

QImage silhouetteShadow(const QImage& image, QSize size, const QColor& color, int radius,
                        int margin) {
    // A size of 48 by 48 with a margin of 20 gives 88 by 88. Without an image, a size or a visible
    // colour, the caller still gets this picture, fully clear.
    QImage shadow(size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    if (image.isNull() || size.isEmpty() || color.alpha() == 0) return shadow;
    {
        // The inner scope ends the painter before boxBlurred() reads the picture.
        QPainter p(&shadow);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(margin, margin), size), image);
        // Keep only the coverage: every pixel takes the colour at the image's own alpha.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        // An image alpha of 128 under a colour alpha of 89 leaves about 45; the margin has alpha 0
        // and stays clear.
        p.fillRect(shadow.rect(), color);
    }
    return boxBlurred(shadow, radius);
}

IconShadow::IconShadow(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void IconShadow::set(qreal& field, qreal value) {
    if (field == value) return;
    field = value;
    update();
    emit changed();
}

void IconShadow::setSource(const QString& source) {
    if (source == source_) return;
    source_ = source;
    icon_ = QImage();
    const QString prefix = fileIconSource({});
    if (source_.startsWith(prefix))
        icon_ = ticket_
                    .ask(fileIconPath(source_.mid(prefix.size())),
                         [this, asked = source_](const QImage& icon) {
                             // An answer for an earlier source must not replace the icon of the
                             // present one.
                             if (asked != source_) return;
                             icon_ = icon;
                             update();
                         })
                    .value_or(QImage());
    update();
    emit changed();
}

void IconShadow::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
    emit changed();
}

void IconShadow::setBlur(qreal blur) {
    set(blur_, blur);
}
void IconShadow::setMargin(qreal margin) {
    set(margin_, margin);
}
void IconShadow::setDy(qreal dy) {
    set(dy_, dy);
}

QImage IconShadow::image() const {
    // icon_ is null until the answer comes, so paint() draws a clear picture and the callback's
    // update() brings the shadow.
    if (source_.startsWith(fileIconSource({}))) return icon_;
    const QUrl url(source_);
    QQmlEngine* engine = qmlEngine(this);
    if (!engine || url.scheme() != QLatin1String("image")) return {};
    auto* provider = dynamic_cast<QQuickImageProvider*>(engine->imageProvider(url.host()));
    if (!provider || provider->imageType() != QQmlImageProviderBase::Image) return {};
    // The id as an Image passes it to the provider: the URL without scheme, host and slash.
    const QString id = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    QSize size;
    return provider->requestImage(id, &size, {});
}

void IconShadow::paint(QPainter* painter) {
    const int m = static_cast<int>(std::lround(margin_));
    // The margin comes off both sides: an item 88 wide with a margin of 20 leaves 48 for the
    // image.
    const QSize inner = boundingRect().adjusted(m, m, -m, -m).size().toSize();
    const QImage shadow =
        silhouetteShadow(image(), inner, color_, static_cast<int>(std::lround(blur_)), m);
    // The shift happens inside the item, so the margin has to hold the blur and dy_ together or
    // the shadow's edge is cut.
    painter->drawImage(QPointF(0, dy_), shadow);
}

}  // namespace lumora::app
