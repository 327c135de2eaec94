#pragma once
// The washer icon with flowing water: redrawn at most 30 times a second (less often when it is
// small, as its water then moves slowly on screen: see ArtClock) with the time in seconds
// since 2001-01-01 00:00:00 UTC (to within half a second, on the other pictures' grid), standing
// still while animations are paused, and at time 0 with reduce motion on. Machine without margin,
// square. The QML type LiveWasherIcon binds it to the theme's motion settings.
#include "app/kit/art/ArtPainter.h"
#include "app/kit/art/ArtTimeline.h"

#include <QtQml/qqmlregistration.h>

namespace lumora::app {

class LiveWasherIconCanvas : public ArtTimeline {
    Q_OBJECT
    QML_ELEMENT

  public:
    static constexpr double referenceDate = 978307200;  // 2001-01-01 in Unix seconds

    explicit LiveWasherIconCanvas(QQuickItem* parent = nullptr);
    // The water's time the icon draws now.
    double time() const { return reduceMotion() ? 0 : entry(); }

  protected:
    double minimumInterval() const override;
    void paintPicture(QPainter& painter) override;

  private:
    art::StillParts still_;  // only the water is painted again in each frame
};

}  // namespace lumora::app
