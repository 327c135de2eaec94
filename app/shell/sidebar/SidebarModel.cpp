/*
 * Turns the application model's state into what the sidebar shows: section rows, the startup
 * volume's space, a busy flag and tilt samples. Changes arrive as signals, and each follow method
 * compares the new state with the one held and emits only on a difference. Choices travel the
 * other way, as a section's raw text through select. The constructor takes the busy and motion
 * state at once but leaves asking for a volume read to readStartupVolume.
 */
#include "app/shell/sidebar/SidebarModel.h"

#include <algorithm>
#include <cmath>

#include "app/kit/controls/RowValue.h"
#include "app/kit/text/ByteCountFormatter.h"
#include "app/kit/text/Lumora.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/ShellText.h"

namespace lumora::app {
namespace {

// Zero and negative counts show a dash instead of a size.
QString sizeText(std::int64_t bytes) {
    return bytes < 1 ? QStringLiteral("—") : sizeFormatter().string(bytes);
}

}  // namespace

SidebarModel::SidebarModel(AppModel& app, std::unique_ptr<MotionSensor> sensor, QObject* parent)
    : QObject(parent), app_(app), sensor_(std::move(sensor)) {
    connect(&app_.volumeSpace(), &VolumeSpace::changed, this, &SidebarModel::followVolumes);
    connect(&app_, &AppModel::sectionChanged, this, &SidebarModel::sectionChanged);
    connect(&app_, &AppModel::busyChanged, this, &SidebarModel::followBusy);
    connect(&app_, &AppModel::isActiveChanged, this, &SidebarModel::followMotion);
    connect(&app_.helper(), &HelperClient::statusChanged, this, &SidebarModel::followMotion);
    // The connections report only later changes, so the present state is taken here.
    followBusy();
    followMotion();
}

SidebarModel::~SidebarModel() {
    // The helper is told the sensor is no longer wanted.
    if (sensor_) sensor_->stop();
}

// Settings has no row here; its selection is answered by settingsSelected.
const std::vector<AppSection>& SidebarModel::rowSections() {
    static const std::vector<AppSection> sections = {AppSection::junk, AppSection::largeFiles,
                                                     AppSection::uninstaller, AppSection::disk,
                                                     AppSection::privacy};
    return sections;
}

QList<SidebarRow> SidebarModel::sectionRows() const {
    QList<SidebarRow> list;
    for (AppSection section : rowSections()) {
        const QString raw = qtext(rawValue(section));
        list << SidebarRow{.section = raw,
                           .title = translated(title(section)),
                           .symbol = qtext(sidebarSymbol(section)),
                           .objectName = QStringLiteral("sidebar.") + raw};
    }
    return list;
}

QVariantList SidebarModel::rows() const {
    return rowValues(sectionRows());
}

QString SidebarModel::section() const {
    return qtext(rawValue(app_.section()));
}

bool SidebarModel::isSelected(const QString& raw) const {
    return raw == section();
}

bool SidebarModel::settingsSelected() const {
    return app_.section() == AppSection::settings;
}

// A text that names no section is ignored, and the current section stays.
void SidebarModel::select(const QString& raw) {
    std::optional<AppSection> section = sectionFromRawValue(raw.toStdString());
    if (section) app_.select(*section);
}

QStringList SidebarModel::badges() const {
    return app_.sandbox() ? QStringList{devModeBadge} : QStringList{};
}

// The watch is made once and kept, so calling this again only repeats the read. Following directly
// picks up volumes already held even if no change is signalled.
void SidebarModel::readStartupVolume() {
    if (!watch_) watch_ = app_.volumeSpace().watch();
    app_.volumeSpace().read();
    followVolumes();
}

void SidebarModel::followVolumes() {
    std::optional<engine::Volume> found;
    const std::vector<engine::Volume>& mounted = app_.volumeSpace().volumes();
    auto startup = std::find_if(mounted.begin(), mounted.end(), [](const engine::Volume& v) {
        return v.isStartup && !v.isReadOnly;
    });
    // With no writable startup volume this stays empty, and the name and text become empty and the
    // fraction 0.
    if (startup != mounted.end()) found = *startup;
    if (found == volume_) return;
    volume_ = std::move(found);
    emit volumeChanged();
}

QString SidebarModel::volumeName() const {
    return volume_ ? QString::fromStdString(volume_->name) : QString();
}

QString SidebarModel::freeSpaceText() const {
    if (!volume_) return {};
    return Lumora::tr("Свободно %1 из %2")
        .arg(sizeText(volume_->availableBytes), sizeText(volume_->totalBytes));
}

double SidebarModel::usedFraction() const {
    return volume_ ? usedFraction(volume_->totalBytes, volume_->availableBytes) : 0;
}

// With 500 in total and 200 available this gives 0.6. More available than the total counts as
// nothing used, and a total of 0 is divided as 1, so there is no division by zero.
double SidebarModel::usedFraction(std::int64_t total, std::int64_t available) {
    return static_cast<double>(std::max<std::int64_t>(total - available, 0)) /
           static_cast<double>(std::max<std::int64_t>(total, 1));
}

void SidebarModel::followBusy() {
    bool busy = app_.isBusy();
    if (busy == boiling_) return;
    boiling_ = busy;
    emit boilingChanged();
}

// Samples are wanted only while the application is active and the helper is enabled; losing either
// one stops the sensor. The flag is stored before driveSensor runs, because that reads it.
void SidebarModel::followMotion() {
    bool wanted = app_.isActive() && app_.helper().status().kind == HelperStatus::Kind::enabled;
    if (wanted == motionWanted_) return;
    motionWanted_ = wanted;
    emit motionWantedChanged();
    driveSensor();
}

void SidebarModel::driveSensor() {
    if (!sensor_) return;
    // Set before the start, so the first sample already has a receiver.
    sensor_->onSample = [this](const MotionSample& sample) {
        emit tilted(sample[0], sample[1], sample[2]);
    };
    // The running check keeps a sensor already started from being started twice.
    if (motionWanted_ && !sensor_->running()) {
        sensor_->setRunning(true);
        sensor_->enableSensor();
        sensor_->start();
    } else if (!motionWanted_) {
        sensor_->stop();
    }
}

// Takes the list's bottom edge for two uses: the float's top follows each valid move, while the
// water's rest level is fixed once.
void SidebarModel::listBottomMoved(double y) {
    if (std::isfinite(y) && y >= 0 && y != floatTop_) {
        floatTop_ = y;
        emit floatTopChanged();
    }
    // The first bottom below lowestListBottom settles the level, and later moves leave it alone.
    // The negated comparison also turns away NaN.
    if (restLevel_ || !(y > lowestListBottom)) return;
    restLevel_ = y + restBelowList;
    emit waterRestLevelChanged();
}

}  // namespace lumora::app
