#pragma once
// The water's pointer and window input. An invisible item laid over the water, in the water's
// coordinates, that never takes a click: it watches its window's left-button events (the
// controls beneath still get them) and the window's moves. A press inside its bounds pokes the
// water and starts a hold that, every 0.11 s until the button goes up, tells the water where the
// button is held (following drags, doing nothing while outside the bounds) and for how long. A
// window arriving reports its origin and wakes the water, as does every move. The origin is the
// window's bottom-left corner with y growing upwards.
#include "app/kit/water/WaterInput.h"
#include "app/kit/water/WaterState.h"

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <functional>
#include <vector>

namespace lumora::app {

class WaterInputReader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::WaterState* water READ water WRITE setWater NOTIFY waterChanged)

  public:
    static constexpr int holdIntervalMs = 110;

    explicit WaterInputReader(QQuickItem* parent = nullptr);
    ~WaterInputReader() override;

    WaterState* water() const { return water_; }
    void setWater(WaterState* water);
    // A stand-in for the water, which then gets no input.
    void setStandIn(WaterInput* input) { standIn_ = input; }
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

    bool holding() const { return holdTimer_.isActive(); }
    // One tick of a held button; the timer runs it.
    void holdTick();

  signals:
    void waterChanged();

  protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void install(QQuickWindow* window);
    void tearDown();
    void reportOrigin();
    void startHold(QPointF at);
    WaterInput* target() const;

    QPointer<WaterState> water_;
    WaterInput* standIn_ = nullptr;
    QPointer<QQuickWindow> window_;
    std::vector<QMetaObject::Connection> moves_;
    QTimer holdTimer_;
    QPointF holdPoint_;
    double holdStart_ = 0;
    std::function<double()> clock_;
};

}  // namespace lumora::app
