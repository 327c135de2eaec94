#include "app/kit/art/LiveWasherIcon.h"

#include "app/kit/art/WasherIcon.h"

#include <QQuickWindow>
#include <chrono>
#include <cmath>

namespace lumora::app {
namespace {

// Seconds since the reference date, read on the art's steady source moved by whole seconds, so
// that the icon's entries share the grid of the other pictures and come in the same frames.
double secondsSinceReferenceDate() {
    static const double offset = [] {
        using namespace std::chrono;
        const double unix = duration<double>(system_clock::now().time_since_epoch()).count();
        return std::round(unix - LiveWasherIconCanvas::referenceDate - ArtClock::steadySeconds());
    }();
    return ArtClock::steadySeconds() + offset;
}

}  // namespace

LiveWasherIconCanvas::LiveWasherIconCanvas(QQuickItem* parent)
    : ArtTimeline(secondsSinceReferenceDate, parent) {}

double LiveWasherIconCanvas::minimumInterval() const {
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const double pixelsPerUnit = art::washerIconFit(size(), 0, 1).scale * ratio;
    return ArtClock::restingIntervalFor(art::washerIconWaterSpeed() * pixelsPerUnit);
}

void LiveWasherIconCanvas::paintPicture(QPainter& painter) {
    const QPaintDevice* device = painter.device();
    still_.beginScene(QStringLiteral("%1x%2").arg(device->width()).arg(device->height()));
    art::paintWasherIcon(painter, size(), time(), 0, 1, &still_);
}

}  // namespace lumora::app
