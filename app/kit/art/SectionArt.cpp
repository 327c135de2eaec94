#include "app/kit/art/SectionArt.h"

#include "app/kit/art/AppsArt.h"
#include "app/kit/art/DoneArt.h"
#include "app/kit/art/FolderArt.h"
#include "app/kit/art/PrivacyArt.h"
#include "app/kit/art/StartupArt.h"
#include "app/kit/art/WasherArt.h"

#include <QPainter>
#include <chrono>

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

void paintSectionArt(QPainter& painter, Kind kind, bool spinning, double t, double side) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / designBox, side / designBox);
    switch (kind) {
        case Kind::washer:
            paintWasher(painter, spinning, t);
            break;
        case Kind::folder:
            paintFolder(painter, spinning, t);
            break;
        case Kind::apps:
            paintApps(painter, spinning, t);
            break;
        case Kind::shield:
            paintShield(painter, spinning, t);
            break;
        case Kind::power:
            paintStartup(painter, spinning, t);
            break;
        case Kind::done:
            paintDone(painter, t);
            break;
    }
    painter.restore();
}

}  // namespace lumora::app::art

namespace lumora::app {
namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SectionArtCanvas::SectionArtCanvas(QQuickItem* parent) : ArtTimeline(steadySeconds, parent) {}

QString SectionArtCanvas::kind() const {
    const std::string_view text = art::name(kind_);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void SectionArtCanvas::setKind(const QString& text) {
    const auto parsed = art::kindNamed(text.toStdString());
    if (!parsed || *parsed == kind_) return;
    kind_ = *parsed;
    update();
    emit kindChanged();
}

void SectionArtCanvas::setSpinning(bool spinning) {
    if (spinning == spinning_) return;
    spinning_ = spinning;
    update();
    reschedule();
    emit spinningChanged();
}

double SectionArtCanvas::artTime() const {
    return ArtClock::artTime(entry(), appeared(), reduceMotion());
}

void SectionArtCanvas::paint(QPainter* painter) {
    art::paintSectionArt(*painter, kind_, spinning_, artTime(), width());
}

}  // namespace lumora::app
