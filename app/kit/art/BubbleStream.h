#pragma once
// Soap bubbles rising from a hovered primary button. The model: while active, an emitter pass
// (every 140–240 ms) drops bubbles older than their life and adds one; only the emitter prunes.
// The drawing is a canvas 46 points high whose bottom edge lies 4 points inside the control.
#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>
#include <QTimer>
#include <functional>
#include <random>
#include <vector>

namespace lumora::app {

struct Bubble {
    double x;       // fraction of the width, 0.12…0.88
    double born;    // seconds on the stream's clock
    double radius;  // full radius, 1.8…3.6 points
    double wobble;  // phase of the sway, 0…2π
    double life;    // seconds, 0.9…1.4
};

// Where and how a bubble is drawn at `now` in a canvas `width` wide; none once its life is over.
struct BubbleLook {
    double cx, cy, r, alpha;
};
std::optional<BubbleLook> bubbleLook(const Bubble& bubble, double now, double width);

class BubbleModel {
  public:
    static constexpr double canvasHeight = 46;
    static constexpr double canvasRise = 42;  // the canvas is moved this far up

    explicit BubbleModel(std::uint32_t seed = std::random_device{}());

    // One emitter pass at `now`: prune, then add a bubble. Returns the pause before the next pass
    // in milliseconds (140…240).
    int emitterPass(double now);
    const std::vector<Bubble>& bubbles() const { return bubbles_; }
    // When the last bubble's life is over; 0 without bubbles.
    double lastEnd() const;

  private:
    std::mt19937 random_;
    std::vector<Bubble> bubbles_;
};

// The emitter's life cycle: activating starts exactly one emitter (a running one is replaced),
// deactivating stops it, and expired bubbles stay until the next pass. The drawing is redrawn
// every frame only while bubbles rise: from activation until the last one's life is over, not
// for as long as expired ones wait in the list, which would keep the window drawing at rest.
class BubbleStream : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool hasBubbles READ hasBubbles NOTIFY hasBubblesChanged)
    Q_PROPERTY(bool rising READ rising NOTIFY risingChanged)
    Q_PROPERTY(qreal canvasHeight READ canvasHeight CONSTANT)
    Q_PROPERTY(qreal canvasRise READ canvasRise CONSTANT)

  public:
    explicit BubbleStream(QQuickItem* parent = nullptr);

    bool active() const { return emitter_.isActive(); }
    void setActive(bool active);
    bool hasBubbles() const { return !model_.bubbles().empty(); }
    // Whether any bubble may still be drawn: while emitting and until the last one has faded.
    bool rising() const { return rising_; }
    static qreal canvasHeight() { return BubbleModel::canvasHeight; }
    static qreal canvasRise() { return BubbleModel::canvasRise; }
    int emitterCount() const { return emitter_.isActive() ? 1 : 0; }
    const BubbleModel& model() const { return model_; }
    void paint(QPainter* painter) override;

  signals:
    void activeChanged();
    void hasBubblesChanged();
    void risingChanged();

  private:
    void pass();
    double now() const;
    void setRising(bool rising);

    BubbleModel model_;
    QTimer emitter_;
    QTimer faded_;  // the last bubble's life is over
    bool rising_ = false;
    std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
};

}  // namespace lumora::app
