#include "app/kit/art/LiveWasherIcon.h"

#include "app/kit/art/WasherIcon.h"

#include <QQuickWindow>
#include <chrono>

namespace lumora::app {
namespace {

double secondsSinceReferenceDate() {
    using namespace std::chrono;
    const double unix = duration<double>(system_clock::now().time_since_epoch()).count();
    return unix - LiveWasherIconCanvas::referenceDate;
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
