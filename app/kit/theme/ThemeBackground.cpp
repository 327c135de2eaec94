/*
 * Paints the tinted window background and drives its cross-fade. A section change is handed to
 * state_ with the current time and starts the frame timer; each tick asks for a repaint, and paint
 * reads the layers' opacities from state_ for the moment it runs. The same clock must supply the
 * times for change, fading and opacity, since only their differences count.
 */
#include "app/kit/theme/ThemeBackground.h"

#include "app/kit/theme/Palette.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <vector>

namespace lumora::app {
namespace {

// A radial glow of the accent at `opacity`, fading to the same colour fully transparent (so the
// edge does not darken towards black).
void paintGlow(QPainter* painter, QSizeF size, QPointF unitCentre, double radius, QColor accent,
               double opacity) {
    // The centre is a fraction of the size and may lie outside it: {0.88, −0.06} on 1000 × 800 is
    // (880, −48), above the top edge. The radius does not scale with the size.
    const QPointF centre(unitCentre.x() * size.width(), unitCentre.y() * size.height());
    QRadialGradient gradient(centre, radius);
    QColor inner = accent;
    inner.setAlphaF(static_cast<float>(opacity));
    QColor outer = accent;
    outer.setAlphaF(0);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, outer);
    painter->fillRect(QRectF(QPointF(0, 0), size), gradient);
}

}  // namespace

ThemeBackground::ThemeBackground(QQuickItem* parent) : QQuickPaintedItem(parent) {
    clock_.start();
    frames_.setInterval(16);
    connect(&frames_, &QTimer::timeout, this, [this] {
        // The tick that finds the fade over stops the timer but still repaints, so the last frame
        // shows the new layer at full opacity.
        if (!state_.fading(now())) frames_.stop();
        update();
    });
}

QString ThemeBackground::section() const {
    return QString::fromUtf8(rawValue(section_).data());
}

void ThemeBackground::setSection(const QString& raw) {
    const auto parsed = sectionFromRawValue(raw.toStdString());
    if (!parsed || *parsed == section_) return;
    const AppSection old = section_;
    section_ = *parsed;
    // Values set while QML is still building the item do not fade; componentComplete then shows
    // the last one at once.
    if (isComponentComplete()) {
        state_.change(old, section_, now());
        frames_.start();
    }
    update();
    emit sectionChanged();
}

void ThemeBackground::componentComplete() {
    QQuickPaintedItem::componentComplete();
    state_.appear(section_);
}

double ThemeBackground::now() const {
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}

void ThemeBackground::paintLayer(QPainter* painter, AppSection section, QSizeF size) {
    const QColor accent = Palette{section}.accent();
    painter->fillRect(QRectF(QPointF(0, 0), size), colors::base());
    paintGlow(painter, size, {0.88, -0.06}, 620, accent, 0.2);
    paintGlow(painter, size, {0.18, 1.12}, 480, accent, 0.06);
}

void ThemeBackground::paint(QPainter* painter) {
    const QSizeF size = this->size();
    painter->fillRect(QRectF(QPointF(0, 0), size), colors::base());
    std::vector<AppSection> order(allSections.begin(), allSections.end());
    std::stable_sort(order.begin(), order.end(), [this](AppSection a, AppSection b) {
        return state_.zOrder(a, section_) < state_.zOrder(b, section_);
    });
    // One time for the whole frame keeps the layers in step.
    const double t = now();
    for (AppSection layer : order) {
        const double opacity = state_.opacity(layer, section_, t);
        if (opacity <= 0) continue;
        painter->save();
        painter->setOpacity(opacity);
        paintLayer(painter, layer, size);
        painter->restore();
    }
}

}  // namespace lumora::app
