#include "app/kit/art/SectionArt.h"

#include "app/kit/art/AppsArt.h"
#include "app/kit/art/DoneArt.h"
#include "app/kit/art/FolderArt.h"
#include "app/kit/art/PrivacyArt.h"
#include "app/kit/art/StartupArt.h"
#include "app/kit/art/WasherArt.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace lumora::app::art {
namespace {

constexpr std::array<std::string_view, 6> names{"washer", "folder", "apps",
                                                "shield", "power",  "done"};

}  // namespace

std::string_view name(Kind kind) {
    return names[static_cast<std::size_t>(kind)];
}

std::optional<Kind> kindNamed(std::string_view text) {
    for (Kind kind : allKinds) {
        if (name(kind) == text) return kind;
    }
    return std::nullopt;
}

void paintSectionArt(QPainter& painter, Kind kind, bool spinning, double t, double side,
                     StillParts* still, ArtPainter::Parts parts) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / designBox, side / designBox);
    ArtPainter art(painter, still, parts);
    switch (kind) {
        case Kind::washer:
            paintWasher(art, spinning, t);
            break;
        case Kind::folder:
            paintFolder(art, spinning, t);
            break;
        case Kind::apps:
            paintApps(art, spinning, t);
            break;
        case Kind::shield:
            paintShield(art, spinning, t);
            break;
        case Kind::power:
            paintStartup(art, spinning, t);
            break;
        case Kind::done:
            paintDone(art, t);
            break;
    }
    painter.restore();
}

std::vector<QRectF> movingAreas(Kind kind, bool spinning) {
    if (spinning) return {};
    switch (kind) {
        case Kind::washer:
            // The drum behind the glass; the two bubbles at the right and the one at the left,
            // each with its bob of 5 units and its stroke.
            return {{62, 78, 116, 116}, {193, 12, 37, 62}, {13, 84, 18, 28}};
        case Kind::folder:
            // The front sheet turned by 8° and bobbing 5 units.
            return {{68, 6, 124, 180}};
        case Kind::apps:
            // The floating tile (turned by 12°, bobbing 5 units) and its shadow, with the whole
            // dashed place below the tile (dashes cut at an area's edge do not meet).
            return {{123, 0, 90, 141}};
        case Kind::shield:
            // The band the badges orbit in, with their shadows, down to the bottom of the liquid,
            // whose top rocks well within it; above it only the glint lies, which stands still.
            return {{3, 76, 234, 130}};
        case Kind::power:
            // The bobbing button with its shadow, and the three switches.
            return {{83, 9, 74, 85}, {153, 95, 40, 22}, {153, 135, 40, 22}, {153, 175, 40, 22}};
        default:
            return {};
    }
}

QRectF areaInPoints(const QRectF& area, double side) {
    const double scale = side / designBox;
    const QRectF points(area.topLeft() * scale, area.size() * scale);
    return QRectF(points.toAlignedRect());
}

}  // namespace lumora::app::art

namespace lumora::app {

SectionArtCanvas::SectionArtCanvas(QQuickItem* parent)
    : ArtTimeline(ArtClock::steadySeconds, parent) {}

QString SectionArtCanvas::kind() const {
    const std::string_view text = art::name(kind_);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void SectionArtCanvas::setKind(const QString& text) {
    const auto parsed = art::kindNamed(text.toStdString());
    if (!parsed || *parsed == kind_) return;
    kind_ = *parsed;
    repaint();
    emit kindChanged();
}

void SectionArtCanvas::setSpinning(bool spinning) {
    if (spinning == spinning_) return;
    spinning_ = spinning;
    repaint();
    reschedule();
    emit spinningChanged();
}

double SectionArtCanvas::artTime() const {
    return ArtClock::artTime(entry(), appeared(), reduceMotion());
}

void SectionArtCanvas::setSide(qreal side) {
    if (side == side_) return;
    side_ = side;
    repaint();
    emit areaChanged();
}

void SectionArtCanvas::setArea(const QRectF& area) {
    if (area == area_) return;
    area_ = area;
    repaint();
    emit areaChanged();
}

void SectionArtCanvas::paintPicture(QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const double side = side_ > 0 ? side_ : width();
    const QString variant = spinning_ ? QStringLiteral("busy") : QStringLiteral("rest");
    still_.beginScene(QStringLiteral("%1 %2 %3x%4 %5 %6,%7")
                          .arg(kind(), variant)
                          .arg(device->width())
                          .arg(device->height())
                          .arg(side)
                          .arg(area_.x())
                          .arg(area_.y()));
    painter.save();
    painter.translate(-area_.topLeft());
    art::paintSectionArt(painter, kind_, spinning_, artTime(), side, &still_);
    painter.restore();
}

SectionArtBackdrop::SectionArtBackdrop(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &SectionArtBackdrop::sceneChanged, this, &SectionArtBackdrop::updateAreas);
    updateAreas();
}

QRegion SectionArtBackdrop::outside() const {
    QRegion outside(
        QRect(0, 0, static_cast<int>(std::ceil(width())), static_cast<int>(std::ceil(height()))));
    for (const QRectF& area : areas_) outside -= area.toAlignedRect();
    return outside;
}

void SectionArtBackdrop::updateAreas() {
    std::vector<QRectF> areas = areasInPoints();
    const bool changed = areas != areas_;
    areas_ = std::move(areas);
    // Where the canvases cover it all, a backdrop would only be one more layer to compose. The
    // height counts too, which the areas do not follow.
    setFlag(ItemHasContents, !outside().isEmpty());
    if (changed) emit areasChanged();
}

int SectionArtBackdrop::mostAreas() {
    std::size_t most = 1;
    for (const art::Kind kind : art::allKinds)
        for (const bool spinning : {false, true})
            most = std::max(most, art::movingAreas(kind, spinning).size());
    return static_cast<int>(most);
}

QString SectionArtBackdrop::kind() const {
    const std::string_view text = art::name(kind_);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void SectionArtBackdrop::setKind(const QString& text) {
    const auto parsed = art::kindNamed(text.toStdString());
    if (!parsed || *parsed == kind_) return;
    kind_ = *parsed;
    update();
    emit sceneChanged();
}

void SectionArtBackdrop::setSpinning(bool spinning) {
    if (spinning == spinning_) return;
    spinning_ = spinning;
    update();
    emit sceneChanged();
}

std::vector<QRectF> SectionArtBackdrop::areasInPoints() const {
    const std::vector<QRectF> design = art::movingAreas(kind_, spinning_);
    if (design.empty()) return {QRectF(0, 0, width(), height())};
    std::vector<QRectF> points;
    for (const QRectF& area : design) points.push_back(art::areaInPoints(area, width()));
    return points;
}

QVariantList SectionArtBackdrop::movingAreas() const {
    QVariantList list;
    for (const QRectF& area : areas_) list.push_back(area);
    return list;
}

void SectionArtBackdrop::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) emit sceneChanged();
}

void SectionArtBackdrop::paint(QPainter* painter) {
    // The canvases above paint everything within their areas, still parts too.
    const QRegion shown = outside();
    if (shown.isEmpty()) return;
    painter->save();
    painter->setClipRegion(shown);
    art::paintSectionArt(*painter, kind_, spinning_, 0, width(), nullptr,
                         art::ArtPainter::Parts::stillOnly);
    painter->restore();
}

}  // namespace lumora::app
