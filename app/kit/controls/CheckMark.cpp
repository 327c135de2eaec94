/*
 * Draws the round mark from two animated numbers: one blends the colours between the off and the
 * ticked look, the other sizes and fades the glyph. A change of state aims the property
 * animations, which write back through the setters; each setter that sees a new value asks for a
 * repaint. Painting goes from back to front: shadow, fill, stroke, glyph.
 */
#include "app/kit/controls/CheckMark.h"

#include "app/kit/controls/Blur.h"
#include "app/kit/theme/Palette.h"
#include "app/kit/theme/Spring.h"
#include "app/kit/theme/Symbols.h"

#include <QPainter>

namespace lumora::app {
namespace {

// Blends each channel, alpha included, in a straight line: alpha 0 to 0.18 at t = 0.5 gives 0.09.
// It does not limit t, so the caller must keep it within 0 to 1.
QColor mix(const QColor& from, const QColor& to, double t) {
    auto lerp = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
    QColor c;
    c.setRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
              lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
    return c;
}

}  // namespace

// The animations find their properties by these strings, which must match the Q_PROPERTY names in
// the header.
CheckMark::CheckMark(QQuickItem* parent)
    : QQuickPaintedItem(parent),
      accent_(Palette{}.accent()),
      levelAnimation_(this, "level"),
      glyphAnimation_(this, "glyphLevel") {
    setImplicitSize(32, 32);
    for (QPropertyAnimation* a : {&levelAnimation_, &glyphAnimation_}) {
        a->setEasingCurve(themeBounceCurve());
        a->setDuration(durationMs(themeBounce));
    }
}

void CheckMark::setCheckState(CheckState state) {
    if (state == state_) return;
    state_ = state;
    const QString glyph = checks::glyph(state);
    if (glyph != glyph_) {
        // The new glyph grows in; the old one leaves with the fill.
        glyph_ = glyph.isEmpty() ? glyph_ : glyph;
        glyphAnimation_.stop();
        glyphAnimation_.setStartValue(glyph.isEmpty() ? glyphLevel_ : 0.0);
        glyphAnimation_.setEndValue(glyph.isEmpty() ? 0.0 : 1.0);
        glyphAnimation_.start();
    }
    levelAnimation_.stop();
    // Starting from the level shown now avoids a jump when the state flips midway: switched off at
    // 0.6, it runs from 0.6 to 0.
    levelAnimation_.setStartValue(level_);
    levelAnimation_.setEndValue(state == CheckState::off ? 0.0 : 1.0);
    levelAnimation_.start();
    emit checkStateChanged();
}

void CheckMark::setAccent(const QColor& accent) {
    if (accent == accent_) return;
    accent_ = accent;
    update();
    emit accentChanged();
}

void CheckMark::setLevel(qreal level) {
    if (level == level_) return;
    level_ = level;
    update();
    emit levelChanged();
}

// Both levels share one notify signal, so a listener to levelChanged hears of either.
void CheckMark::setGlyphLevel(qreal level) {
    if (level == glyphLevel_) return;
    glyphLevel_ = level;
    update();
    emit levelChanged();
}

void CheckMark::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2, height() / 2);
    const QRectF circle(centre.x() - markSize / 2, centre.y() - markSize / 2, markSize, markSize);
    const double t = std::clamp(level_, 0.0, 1.2);
    // The curve may overshoot 1; a level of 1.1 is held at 1 here so that no colour channel is
    // blended past its end.
    const double k = std::clamp(t, 0.0, 1.0);

    QPainterPath shape;
    shape.addEllipse(circle);
    paintSoftShape(painter, shape,
                   mix(checks::shadow(CheckState::off), checks::shadow(CheckState::on), k), 5,
                   {0, 2});
    painter->fillPath(shape, mix(checks::fill(CheckState::off, accent_),
                                 checks::fill(CheckState::on, accent_), k));
    // Inner stroke: the circle inset by half the line width.
    const double inset = strokeWidth / 2;
    painter->setPen(QPen(
        mix(checks::stroke(CheckState::off, accent_), checks::stroke(CheckState::on, accent_), k),
        strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    // The line's centre runs at radius 9.25, so the 1.5-point stroke covers radii 8.5 to 10 and
    // ends flush with the fill.
    painter->drawEllipse(circle.adjusted(inset, inset, -inset, -inset));

    if (glyph_.isEmpty() || glyphLevel_ <= 0) return;
    const double g = std::max(0.0, glyphLevel_);
    // Growth is not capped at 1, so the overshoot shows in the size: 1.1 gives a scale of 1.07 and
    // a side of 10.7 points.
    const double scale = 0.3 + 0.7 * g;
    const double side = glyphPoints * scale;
    // Set only after the circle is painted, so the fade touches the glyph alone.
    painter->setOpacity(std::clamp(g, 0.0, 1.0));
    paintSymbol(painter, glyph_, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side),
                colors::base());
}

}  // namespace lumora::app
