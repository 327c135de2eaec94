#pragma once
// The sidebar's water: the model behind the water drawing, its floating badges and its bubbles.
//
// It owns the particle solver once the sidebar has a usable size and a rest level, holds the
// calm amount of water or, while `boiling`, the amount of the high busy level, hands the solver
// gravity and the inertial push of the window's motion, advances it once per displayed frame
// (`tick`, steps of at most 1/15 s), mirrors the floating bodies onto the badges (which keep
// apart from one another and below `floatTop`, also while the water boils up past it), draws
// the liquid's silhouette (`mask`) and falls asleep once it has calmed, or once its picture has
// moved less than a device pixel a frame and drifted less than one in all (see SeenMotion) for a
// quarter of a second, with no bubbles, no pops, no murk and the level where it belongs; `wake`
// ends the sleep. When a boil ends its bubbles fade, the level falls back and the murk clears
// faster than they came, and the water calms from 0.8 s on, so it rests soon after the work
// ends. Bubbles, pokes and holds are in WaterBubbles.cpp. Times are seconds on the state's clock.
// GUI thread only.
#include "app/kit/water/LiquidMask.h"
#include "app/kit/water/SeenMotion.h"
#include "app/kit/water/WaterBubbles.h"
#include "app/kit/water/WaterInput.h"
#include "fluid/FluidSim.h"

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace lumora::app {

// Seconds on a steady clock.
using WaterClock = std::function<double()>;
WaterClock steadyWaterClock();

namespace water {

inline constexpr double distantPast = -62135596800.0;
inline constexpr float busyLevel = 50;
// The longest step: a frame of calming water (15 a second); a stalled frame gives no more.
inline constexpr float maxStep = 1.0f / 15;

// The solver's parameters for the sidebar.
fluid::FluidSim::Parameters parameters();
// Particles per second the level rises by: 90 % of the remaining difference, at least 5 % of the
// rest-to-busy span, at most 380.
float fillRate(int64_t difference, int64_t span);
// Particles per second the level falls back by: three times the remaining difference, at least
// 40 % of the span, so that it is back within about a second.
float drainRate(int64_t difference, int64_t span);
// Seconds the water must move less than a device pixel a frame, and drift less than one in all,
// before it sleeps.
inline constexpr float settleSeconds = 0.25f;
// How strongly the solver calms the water, `quiet` seconds after the last disturbance.
float calming(double quiet);
// How strongly it calms at least, `sinceStop` seconds after a boil ended with nothing stirring it
// since: from 0.8 s, while the level comes back, to full a second later.
float calmingAfterBoil(double sinceStop);
// Gravity's direction, straight down when gravity is too weak to tell.
fluid::Vec2 down(fluid::Vec2 gravity);

}  // namespace water

class WaterState : public QObject, public WaterInput {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool sleeping READ sleeping NOTIFY sleepingChanged)
    Q_PROPERTY(bool boiling READ boiling WRITE setBoiling NOTIFY boilingChanged)
    // Unset (NaN) until written.
    Q_PROPERTY(qreal restLevel READ restLevelOrNaN WRITE setRestLevel NOTIFY restLevelChanged)
    Q_PROPERTY(bool hasSim READ hasSim NOTIFY simChanged)
    Q_PROPERTY(qreal murk READ murk NOTIFY stepped)
    // The edge the floating badges stay below (the sidebar's last row); negative: none.
    Q_PROPERTY(qreal floatTop READ floatTop WRITE setFloatTop NOTIFY floatTopChanged)

  public:
    struct Floater {
        QRectF rest;  // its frame while the water is still
        bool startsOnSurface = false;
        std::optional<int64_t> body;
        QSizeF offset;
        double angle = 0;
    };

    explicit WaterState(QObject* parent = nullptr);
    WaterState(WaterClock clock, std::uint32_t seed, QObject* parent = nullptr);
    ~WaterState() override;

    // The solver, once the size and the rest level allow it.
    Q_INVOKABLE void ensureSim();
    // Advances the water to `now`; a repeated time does nothing.
    void tick(double now);
    void wake() override;
    void placeFloater(const QString& id);
    void syncFloaters();
    QSizeF offset(const QString& id) const;
    double angle(const QString& id) const;
    // A badge's rest frame (wider than 10 and taller than 5 points); a known badge only moves
    // its rest frame.
    Q_INVOKABLE void registerFloater(const QString& id, const QRectF& rect, bool startsOnSurface);
    // One motion-sensor sample: gravity moves 35 % of the way towards the tilt it gives.
    Q_INVOKABLE void applyTilt(double x, double y, double z);
    qreal floatTop() const { return floatTop_; }
    void setFloatTop(qreal top);
    // The drawing's measured size: a usable new size resizes the solver or makes it.
    void measure(QSizeF canvas);

    void setWindowOrigin(QPointF origin) override { windowOrigin_ = origin; }
    void poke(QPointF at) override;
    void hold(QPointF at, double heldFor) override;

    double now() const { return clock_(); }
    bool sleeping() const { return sleeping_; }
    bool boiling() const { return boiling_; }
    // Whether the water is stirred: boiling, or with rising bubbles or pops. A finished boil's
    // fading bubbles and falling level do not count: the water calms from the boil's end.
    bool stirred() const;
    void setBoiling(bool boiling);
    std::optional<double> restLevel() const { return restLevel_; }
    qreal restLevelOrNaN() const;
    void setRestLevel(qreal level);
    bool hasSim() const { return sim_ != nullptr; }
    const fluid::FluidSim* sim() const { return sim_.get(); }
    QSizeF size() const { return size_; }
    int64_t restCount() const { return restCount_; }
    int64_t busyCount() const { return busyCount_; }
    const QStringList& floaterOrder() const { return floaterOrder_; }
    const Floater* floater(const QString& id) const;
    Q_INVOKABLE bool isFlipped(const QString& id) const { return flipped_.contains(id); }
    fluid::Vec2 gravity() const { return gravity_; }
    void setGravity(fluid::Vec2 gravity) { gravity_ = gravity; }
    fluid::Vec2 windowVelocity() const { return windowVelocity_; }
    const std::vector<water::Bubble>& bubbles() const { return bubbles_; }
    const std::vector<water::Pop>& pops() const { return pops_; }
    float murk() const { return murk_; }
    float boilDebt() const { return boilDebt_; }
    const std::array<float, 7>& boilSites() const { return boilSites_; }
    // The liquid's silhouette as the water stands now, one pixel per point.
    const LiquidMask& mask() const;
    // Whether the last step changed what the water shows (its silhouette, badges, tint, bubbles
    // or pops) by a quarter of a device pixel or more.
    bool pictureChanged() const { return pictureChanged_; }
    // Device pixels per point where the water is shown.
    void setDevicePixelRatio(double ratio) { devicePixelRatio_ = ratio > 0 ? ratio : 1; }
    std::optional<double> lastStep() const { return lastStep_; }
    double lastDisturbance() const { return lastDisturbance_; }
    float quietFor() const { return quietFor_; }

  signals:
    void sleepingChanged();
    void boilingChanged();
    void restLevelChanged();
    void simChanged();
    void flippedChanged();
    void floatTopChanged();
    // The water moved: after every time step, and when bodies were placed.
    void stepped();

  private:
    friend class WaterStateTestAccess;

    void setSleeping(bool sleeping);
    void fillOrDrain(float dt);
    fluid::Vec2 windowPush(float seconds);
    // Boiling, rising bubbles and pops, for one step (WaterBubbles.cpp).
    void advanceBubbles(float dt);
    void boil(float dt);
    void moveBubbles(float dt);
    void addBubble(fluid::Vec2 at, float radius, float delay);
    std::optional<int64_t> bodyIndex(fluid::Vec2 at, float margin) const;
    std::vector<water::SeenPose> seenPoses() const;
    double uniform(double low, double high);

    WaterClock clock_;
    std::mt19937 random_;
    bool sleeping_ = false;
    bool calmAfterBoil_ = false;
    std::unique_ptr<fluid::FluidSim> sim_;
    QSizeF size_{0, 0};
    std::optional<double> restLevel_;
    int64_t restCount_ = 0;
    int64_t busyCount_ = 0;
    QHash<QString, Floater> floaters_;
    QStringList floaterOrder_;
    QSet<QString> flipped_;
    fluid::Vec2 gravity_{0, 1};
    std::optional<QPointF> windowOrigin_;
    std::optional<QPointF> sampledOrigin_;
    fluid::Vec2 windowVelocity_{0, 0};
    std::vector<water::Bubble> bubbles_;
    std::vector<water::Pop> pops_;
    bool boiling_ = false;
    double boilStarted_ = 0;
    double boilStopped_ = water::distantPast;
    float murk_ = 0;
    float boilDebt_ = 0;
    float fillDebt_ = 0;
    std::array<float, 7> boilSites_{0.1f, 0.25f, 0.4f, 0.55f, 0.7f, 0.85f, 0.95f};
    std::optional<double> lastStep_;
    double lastDisturbance_ = 0;
    float quietFor_ = 0;
    qreal floatTop_ = -1;
    mutable LiquidMask mask_;
    mutable bool maskStale_ = true;
    water::SeenMotion seen_;
    water::SeenMotion framed_{water::SeenMotion::settleStep, water::SeenMotion::Against::lastFrame};
    water::SeenMotion held_{water::SeenMotion::settleStep};
    bool pictureChanged_ = true;
    double devicePixelRatio_ = 1;
};

}  // namespace lumora::app
