// The sidebar's decisions: its five section rows (the startup section has none; settings has a
// button of its own), which row is selected and whether the gear is turned, the test-mode badge,
// the free-space card of the startup volume, and what the sidebar feeds the water: its rest
// level (set once, from the first bottom edge of the section list below the logo that lies
// lower than 100 points), boiling while a section is busy, whether the motion sensor is
// wanted (application active and helper enabled), the sensor itself, run while it is wanted, whose
// samples come out as `tilted`, and the top edge the floating logo and badges stay below (the
// section list's bottom edge).
//
// The card shows the application's one reading of the volumes (`VolumeSpace`): read again when
// the sidebar is shown (`readStartupVolume`), then every few seconds while it stays, and
// followed whenever anything else reads it.
// GUI thread only; properties signal only a change.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/kit/theme/AppSection.h"
#include "app/kit/water/MotionSensor.h"
#include "app/shell/sidebar/SidebarRows.h"
#include "engine/records/Volume.h"

namespace lumora::app {

class AppModel;

class SidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(QString section READ section NOTIFY sectionChanged)
    Q_PROPERTY(bool settingsSelected READ settingsSelected NOTIFY sectionChanged)
    Q_PROPERTY(double gearTurn READ gearTurn NOTIFY sectionChanged)
    Q_PROPERTY(QStringList badges READ badges CONSTANT)
    Q_PROPERTY(bool hasVolume READ hasVolume NOTIFY volumeChanged)
    Q_PROPERTY(QString volumeName READ volumeName NOTIFY volumeChanged)
    Q_PROPERTY(QString freeSpaceText READ freeSpaceText NOTIFY volumeChanged)
    Q_PROPERTY(double usedFraction READ usedFraction NOTIFY volumeChanged)
    Q_PROPERTY(bool boiling READ boiling NOTIFY boilingChanged)
    Q_PROPERTY(bool motionWanted READ motionWanted NOTIFY motionWantedChanged)
    Q_PROPERTY(double waterRestLevel READ waterRestLevel NOTIFY waterRestLevelChanged)
    Q_PROPERTY(double floatTop READ floatTop NOTIFY floatTopChanged)

  public:
    // The rest level lies this far below the list's bottom edge, once that edge lies lower
    // than `lowestListBottom` in the sidebar's space.
    static constexpr double restBelowList = 92;
    static constexpr double lowestListBottom = 100;
    static constexpr double settingsGearTurn = 90;
    static constexpr const char* devModeBadge = "devMode";

    // `sensor` may be none (no tilt then).
    SidebarModel(AppModel& app, std::unique_ptr<MotionSensor> sensor, QObject* parent = nullptr);
    ~SidebarModel() override;

    // The sections that have a row, in order.
    static const std::vector<AppSection>& rowSections();
    // Each row: section (raw value), title, symbol and objectName ("sidebar." + raw value).
    QList<SidebarRow> sectionRows() const;
    QVariantList rows() const;  // the section rows as values, for QML
    QString section() const;
    Q_INVOKABLE bool isSelected(const QString& raw) const;
    bool settingsSelected() const;
    double gearTurn() const { return settingsSelected() ? settingsGearTurn : 0; }
    // A row or the settings button ("settings"): the model switches the section.
    Q_INVOKABLE void select(const QString& raw);

    // The badge bar's items: the test-mode badge while test mode is on.
    QStringList badges() const;

    Q_INVOKABLE void readStartupVolume();
    bool hasVolume() const { return volume_.has_value(); }
    QString volumeName() const;
    // "Свободно <free> из <total>", each size "—" below 1 byte.
    QString freeSpaceText() const;
    // The filled share of the capacity bar: used / total, none when total is below 1.
    double usedFraction() const;
    static double usedFraction(std::int64_t total, std::int64_t available);

    bool boiling() const { return boiling_; }
    bool motionWanted() const { return motionWanted_; }
    // Negative until set.
    double waterRestLevel() const { return restLevel_.value_or(-1); }
    // The section list's bottom edge in the sidebar's space; sets the rest level once.
    Q_INVOKABLE void listBottomMoved(double y);
    // The latest usable bottom edge of the list (negative until one): nothing floats above it.
    double floatTop() const { return floatTop_; }
    const MotionSensor* sensor() const { return sensor_.get(); }

  signals:
    void sectionChanged();
    void volumeChanged();
    void boilingChanged();
    void motionWantedChanged();
    void waterRestLevelChanged();
    void floatTopChanged();
    // One motion-sensor sample, in units of g.
    void tilted(double x, double y, double z);

  private:
    void followVolumes();
    void followBusy();
    void followMotion();
    void driveSensor();

    AppModel& app_;
    std::shared_ptr<void> watch_;  // the periodic reading, from the first showing on
    std::optional<engine::Volume> volume_;
    bool boiling_ = false;
    bool motionWanted_ = false;
    std::optional<double> restLevel_;
    double floatTop_ = -1;
    std::unique_ptr<MotionSensor> sensor_;
};

}  // namespace lumora::app
