#pragma once
// What the pointer and the window tell the sidebar water: the window's position, clicks and held
// presses. Points are in the water's own space (top-left origin, y down); the window origin is
// in screen coordinates with y growing upwards, so that a window moved up has a growing y.
#include <QPointF>

namespace lumora::app {

class WaterInput {
  public:
    virtual ~WaterInput() = default;
    virtual void setWindowOrigin(QPointF origin) = 0;
    // Something stirred the water: it wakes when it sleeps.
    virtual void wake() = 0;
    // A press of the button at a point.
    virtual void poke(QPointF at) = 0;
    // Called repeatedly while the button stays down at a point, with the seconds it has been held.
    virtual void hold(QPointF at, double heldFor) = 0;
};

}  // namespace lumora::app
