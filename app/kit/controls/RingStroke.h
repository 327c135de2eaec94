#pragma once
// A circle stroked on its outline, as the progress ring's track, arc and dashed inner ring are.
// The circle is the item inset by `inset` on every side (room for the stroke's outer half and
// its glow). `trimEnd` (0…1, more draws the full circle) keeps the part of the outline from
// twelve o'clock clockwise to that fraction; `dash` > 0 strokes dashes and gaps of that length;
// `glowRadius` > 0 lays a blurred copy of the stroke in `glowColor` under it (RingGlow), whose
// pictures come from another thread: the ring paints itself again when they come.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>

#include <memory>

#include "app/kit/controls/RingGlow.h"

namespace lumora::app {

// The outline trimmed from twelve o'clock clockwise to `trimEnd` of the circle in `box`; empty
// for a trim of 0 or less, the whole circle for 1 or more.
QPainterPath ringOutline(const QRectF& box, double trimEnd);

class RingStroke : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)
    Q_PROPERTY(qreal trimEnd READ trimEnd WRITE setTrimEnd NOTIFY changed)
    Q_PROPERTY(bool roundCaps READ roundCaps WRITE setRoundCaps NOTIFY changed)
    Q_PROPERTY(qreal dash READ dash WRITE setDash NOTIFY changed)
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY changed)
    Q_PROPERTY(QColor glowColor READ glowColor WRITE setGlowColor NOTIFY changed)
    Q_PROPERTY(qreal glowRadius READ glowRadius WRITE setGlowRadius NOTIFY changed)

  public:
    explicit RingStroke(QQuickItem* parent = nullptr);
    ~RingStroke() override;

    QColor color() const { return color_; }
    void setColor(const QColor& color) { set(color_, color); }
    qreal lineWidth() const { return lineWidth_; }
    void setLineWidth(qreal width) { set(lineWidth_, width); }
    qreal trimEnd() const { return trimEnd_; }
    void setTrimEnd(qreal end) { set(trimEnd_, end); }
    bool roundCaps() const { return roundCaps_; }
    void setRoundCaps(bool round) { set(roundCaps_, round); }
    qreal dash() const { return dash_; }
    void setDash(qreal dash) { set(dash_, dash); }
    qreal inset() const { return inset_; }
    void setInset(qreal inset) { set(inset_, inset); }
    QColor glowColor() const { return glowColor_; }
    void setGlowColor(const QColor& color) { set(glowColor_, color); }
    qreal glowRadius() const { return glowRadius_; }
    void setGlowRadius(qreal radius) { set(glowRadius_, radius); }

    void paint(QPainter* painter) override;

  signals:
    void changed();

  private:
    template <typename T>
    void set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        update();
        emit changed();
    }

    QColor color_ = Qt::white;
    qreal lineWidth_ = 1;
    qreal trimEnd_ = 1;
    bool roundCaps_ = false;
    qreal dash_ = 0;
    qreal inset_ = 0;
    QColor glowColor_ = Qt::transparent;
    qreal glowRadius_ = 0;
    // Shared with the glow's pictures while they are made: the ring, while it lives.
    struct Receiver;
    std::shared_ptr<Receiver> receiver_;
    RingGlow glow_;  // blurred once per look, not per frame, and painted again once made
};

}  // namespace lumora::app
