// The one object that holds the application's state: the current section, activation, the
// toast, the user's stored settings, the rules databases, the helper client, the sound, the
// section models and the removal bookkeeping; and the services the sections share (cleaners,
// scan environments, the inventory, relaunching).
//
// Stored settings write their key on every assignment, equal values included; a signal fires
// only when the value changes. Test mode is on exactly when the model holds a sandbox: home,
// system root, Trash and privileged work then stay inside it, and no helper, network or
// systemd is used. Section models, the rules loop and the software updates are made on first
// use and live as long as the model. A relaunch asked for while a removal is in flight waits
// (`relaunchWaiting`) until the last one has ended, so no removal is cut off and its report
// lost; scans do not hold it back. The new run starts beside this one, which keeps its window
// (`relaunching`) until the new run's window has shown, then ends. GUI thread only.
#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/theme/AppSection.h"
#include "app/shell/helper/HelperClient.h"
#include "app/shell/model/ShellEnvironment.h"
#include "app/shell/model/Toast.h"
#include "app/shell/model/VolumeSpace.h"
#include "engine/apps/ScanEnvironment.h"
#include "engine/removal/Cleaner.h"

namespace lumora::app {

class AccessWatch;
class AppUpdates;
class RulesUpdates;

class AppModel : public QObject {
    Q_OBJECT

  public:
    static constexpr double awayThreshold = 3.0;
    static constexpr double toastLifetime = 4.0;
    static constexpr double inventoryLifetime = 30.0;

    AppModel(std::shared_ptr<const engine::Database> bundled, ShellEnvironment environment,
             QObject* parent = nullptr);
    ~AppModel() override;

    // State.
    AppSection section() const { return section_; }
    bool isActive() const { return isActive_; }
    bool cameBackFromAway() const { return cameBackFromAway_; }
    bool showOnboarding() const { return showOnboarding_; }
    const std::optional<Toast>& toast() const { return toast_; }
    int removalsInFlight() const { return removalsInFlight_; }
    int removalGeneration() const { return removalGeneration_; }
    bool dryRun() const { return false; }
    const std::optional<Sandbox>& sandbox() const { return env_.sandbox; }
    const std::shared_ptr<const engine::Database>& database() const { return database_; }
    const std::shared_ptr<const engine::Database>& bundledDatabase() const { return bundled_; }
    HelperClient& helper() { return *helper_; }
    ShellSound& sound() { return *env_.sound; }
    SettingsStore& settings() { return env_.settings; }
    const ShellEnvironment& environment() const { return env_; }
    // The one reading of the mounted volumes' free space; read again as each removal ends.
    VolumeSpace& volumeSpace() { return *volumeSpace_; }
    // The rules configuration of this run; none in test mode.
    const std::optional<RulesConfiguration>& rulesConfiguration() const { return env_.rules; }

    // Stored settings.
    bool soundEnabled() const { return soundEnabled_; }
    void setSoundEnabled(bool on);
    bool confirmBeforeDelete() const { return confirmBeforeDelete_; }
    void setConfirmBeforeDelete(bool on);
    engine::RemovalMode junkRemoval() const { return junkRemoval_; }
    void setJunkRemoval(engine::RemovalMode mode);
    engine::RemovalMode otherRemoval() const { return otherRemoval_; }
    void setOtherRemoval(engine::RemovalMode mode);
    const std::vector<std::string>& exclusions() const { return exclusions_; }
    void setExclusions(std::vector<std::string> exclusions);
    bool diskShowsHidden() const { return diskShowsHidden_; }
    void setDiskShowsHidden(bool on);
    bool diskLargeRows() const { return diskLargeRows_; }
    void setDiskLargeRows(bool on);
    const std::string& language() const { return language_; }
    void setLanguage(std::string language);
    bool languageChanged() const { return languageChanged_; }

    // Activation, from the application's state.
    void applicationBecameActive();
    void applicationResignedActive();
    // Follows the GUI application's active state from now on.
    void observeApplicationState();

    // Services for the sections.
    SectionModel& sectionModel(AppSection section);
    RulesUpdates& rulesUpdates();
    AppUpdates& updates();
    bool isBusy();
    void select(AppSection section);
    // Shows a toast of that kind; with the folders that held items just moved to the Trash, it
    // offers to open their Trash.
    void showToast(const std::string& text, ToastKind kind,
                   std::vector<std::string> trashedFrom = {});
    engine::Cleaner makeCleaner(engine::RemovalMode mode, engine::RemovalScope scope);
    // What a cleaner made for `mode` does: test mode deletes for good whatever was chosen, so
    // that panels and toasts say what is done.
    engine::RemovalMode carriedOut(engine::RemovalMode mode) const;
    void scanEnvironment(std::function<void(engine::ScanEnvironment)> done);
    void cachedInventory(std::function<void(const engine::AppInventory&)> done);
    // The next scan environment lists the installed applications afresh.
    void forgetInventory() { inventory_.reset(); }
    std::string home() const;
    std::string systemRoot() const;
    std::vector<std::string> runningBundleIDs() const;
    std::vector<std::string> protectedPaths() const;
    std::string ownBundleID() const;
    // Where test mode's tools write their call logs; none outside test mode.
    std::optional<std::string> callLogFolder() const;
    // Starts the program again with this run's arguments once no removal is in flight, and ends
    // this one once the new run's window has shown; a toast says so when the new run cannot be
    // started or ends before showing its window, and this one goes on.
    void relaunch();
    bool relaunchWaiting() const { return relaunchWaiting_; }
    // The new run has started and this one waits for its window.
    bool relaunching() const { return relaunching_; }
    void finishOnboarding();
    // Whether the application holds Full Disk Access: the last answer of the probe of the real
    // home (true before its first), which is asked again off the GUI thread.
    bool hasFullDiskAccess();
    // That probe (or the environment's stand-in, answered at once).
    AccessWatch& fullDiskAccess() { return *fullDiskAccess_; }

  signals:
    void sectionChanged();
    void isActiveChanged();
    void showOnboardingChanged();
    void toastChanged();
    void soundEnabledChanged();
    void confirmBeforeDeleteChanged();
    void junkRemovalChanged();
    void otherRemovalChanged();
    void exclusionsChanged();
    void diskShowsHiddenChanged();
    void diskLargeRowsChanged();
    void languageSettingChanged();
    void languageChangedChanged();
    void removalsInFlightChanged();
    void relaunchWaitingChanged();
    void relaunchingChanged();
    void busyChanged();

  private:
    struct InventoryTask;
    void loadSettings();
    std::unique_ptr<AccessWatch> makeFullDiskAccess();
    void setToast(std::optional<Toast> toast);
    void setRemovalsInFlight(int count);
    void startRelaunch();
    // Stores the value and signals only a change.
    template <class T>
    void assign(T& field, T value, void (AppModel::*changed)()) {
        if (field == value) return;
        field = std::move(value);
        (this->*changed)();
    }

    ShellEnvironment env_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // weakly held by removal tokens
    AppSection section_ = AppSection::junk;
    bool isActive_ = true;
    std::optional<double> resignedAt_;
    bool cameBackFromAway_ = false;
    bool showOnboarding_ = true;
    std::optional<Toast> toast_;
    bool soundEnabled_ = true;
    bool confirmBeforeDelete_ = true;
    engine::RemovalMode junkRemoval_ = engine::RemovalMode::deletion;
    engine::RemovalMode otherRemoval_ = engine::RemovalMode::trash;
    std::vector<std::string> exclusions_;
    bool diskShowsHidden_ = false;
    bool diskLargeRows_ = false;
    std::string language_;
    std::string runningLanguage_;  // the language this process shows, chosen at launch
    bool languageChanged_ = false;
    std::shared_ptr<const engine::Database> bundled_;
    std::shared_ptr<const engine::Database> database_;
    std::unique_ptr<HelperClient> helper_;
    std::unique_ptr<VolumeSpace> volumeSpace_;
    std::unique_ptr<AccessWatch> fullDiskAccess_;
    std::map<AppSection, std::unique_ptr<SectionModel>> sections_;
    std::unique_ptr<RulesUpdates> rulesUpdates_;
    std::unique_ptr<AppUpdates> updates_;
    int removalGeneration_ = 0;
    std::shared_ptr<InventoryTask> inventory_;
    double inventoryTaken_ = 0;
    int removalsInFlight_ = 0;
    bool relaunchWaiting_ = false;
    bool relaunching_ = false;
};

}  // namespace lumora::app
