// The uninstaller section's model: the installed applications with their measured sizes and last
// use, the list as searched and sorted, the focused application, each application's related
// files found on demand, the check marks (shared items follow the applications that share them),
// and the uninstall, which quits running applications, removes bundles first and spares the
// files of every application that stays.
//
// Engine work (measuring, searching, cleaning) runs off the GUI thread through the services; its
// answers come back as queued calls on the GUI thread, and those of a load that was reset or
// replaced are dropped. Each setter signals only a real change. The application model makes the
// model on first use and keeps it for the run; the model keeps a reference back to it for
// sounds, the clock, scan environments, cleaners, toasts, test mode and the helper's status.
// GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/kit/controls/CheckState.h"
#include "app/kit/screens/ConfirmRequest.h"
#include "app/kit/sound/SoundCue.h"
#include "app/sections/uninstaller/UninstallPlan.h"
#include "app/sections/uninstaller/UninstallToast.h"
#include "app/sections/uninstaller/UninstallerAppEntry.h"
#include "app/sections/uninstaller/UninstallerServices.h"
#include "app/shell/model/SectionModel.h"
#include "engine/apps/ScanEnvironment.h"
#include "engine/removal/CleanReport.h"
#include "engine/uninstall/RelatedItem.h"
#include "platform/RunningApplications.h"

namespace lumora::app {

class AppModel;

// What an uninstall selection would remove: the applications that go whole, the items of the
// others, and the bytes of every chosen item.
struct UninstallSelection {
    std::vector<UninstallerAppEntry> apps;
    int folderCount = 0;
    std::int64_t bytes = 0;
    bool operator==(const UninstallSelection&) const = default;
};

class UninstallerModel : public SectionModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application model")
    Q_PROPERTY(QString phase READ phaseName NOTIFY phaseChanged)
    Q_PROPERTY(QString sort READ sortName WRITE setSortName NOTIFY sortChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(int loadedCount READ loadedCount NOTIFY progressChanged)
    Q_PROPERTY(QString focusedID READ focusedAppID NOTIFY focusChanged)
    Q_PROPERTY(bool confirming READ confirming WRITE setConfirming NOTIFY confirmingChanged)
    // The confirmation, for the confirmation layer.
    Q_PROPERTY(lumora::app::ConfirmRequest* confirmRequest READ confirmRequest CONSTANT)
    Q_PROPERTY(bool uninstalling READ uninstalling NOTIFY uninstallingChanged)
    Q_PROPERTY(bool scannedWithoutFullDiskAccess READ scannedWithoutFullDiskAccess NOTIFY
                   fullDiskAccessChanged)
    // Rises with every change of the check marks, related items or searches in flight: bindings
    // that call the check and loading queries read it to be evaluated again.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

  public:
    enum class Phase { intro, loading, list };
    enum class Sort { size, name, lastUsed };
    using AppEntry = UninstallerAppEntry;
    using Selection = UninstallSelection;

    static constexpr int quitPolls = 25;
    static constexpr double quitPollSeconds = 0.2;

    // What the uninstall task has learnt by its end.
    struct Removal {
        std::vector<UninstallPlan> plans;
        std::set<std::string> skipped;   // ids of whole plans whose application did not quit
        std::set<std::string> excluded;  // skipped, and ids of plans whose bundle stayed
        engine::CleanReport bundles;
        engine::CleanReport folders;
        engine::RemovalMode mode = engine::RemovalMode::trash;
    };

    UninstallerModel(AppModel& app, UninstallerServices services, QObject* parent = nullptr);
    ~UninstallerModel() override;

    // The application model it reports to.
    AppModel& app() const { return app_; }

    // State.
    Phase currentPhase() const { return phase_; }
    const std::optional<engine::ScanEnvironment>& environment() const { return environment_; }
    const std::set<std::string>& loadingItems() const { return loadingItems_; }
    const std::vector<AppEntry>& apps() const { return apps_; }
    const std::optional<std::string>& focusedID() const { return focusedID_; }
    Sort sort() const { return sort_; }
    double progress() const { return progress_; }
    int loadedCount() const { return loadedCount_; }
    const std::map<std::string, std::vector<engine::RelatedItem>>& related() const {
        return related_;
    }
    const std::set<std::string>& checked() const { return checked_; }
    const std::set<std::string>& autoShared() const { return autoShared_; }
    bool confirming() const { return confirming_; }
    ConfirmRequest* confirmRequest() { return &confirmRequest_; }
    bool uninstalling() const { return uninstalling_; }
    bool scannedWithoutFullDiskAccess() const { return withoutFullDiskAccess_; }
    // A load is under way (its measurements not all back).
    bool isLoading() const { return load_ != nullptr; }
    int revision() const { return revision_; }
    bool testMode() const;

    QString phaseName() const;
    QString sortName() const;
    void setSortName(const QString& name);
    void setSort(Sort sort);
    QString searchText() const { return QString::fromStdString(search_); }
    void setSearchText(const QString& text) { setSearch(text.toStdString()); }
    QString focusedAppID() const;
    void setConfirming(bool on);

    // What the shell reads of every section.
    bool isBusy() const override { return phase_ == Phase::loading; }
    std::string_view phase() const override;
    std::string search() const override { return search_; }
    void setSearch(const std::string& text) override;
    QUrl view() const override;

    // The list.
    Q_INVOKABLE void load();
    Q_INVOKABLE void resetToIntro() override;
    std::vector<AppEntry> visibleApps() const;
    std::optional<AppEntry> focusedApp() const;
    Q_INVOKABLE void focus(const QString& id) { focus(id.toStdString()); }
    void focus(const std::string& id);

    // Related files and check marks.
    void loadRelated(const std::string& id, bool checking);
    Q_INVOKABLE bool isLoadingItems(const QString& id) const {
        return loadingItems_.contains(id.toStdString());
    }
    CheckState checkState(const std::string& id) const;
    Q_INVOKABLE lumora::app::Check::State checkStateOfApp(const QString& id) const {
        return checkState(id.toStdString());
    }
    Q_INVOKABLE bool isItemChecked(const QString& id) const {
        return checked_.contains(id.toStdString());
    }
    Q_INVOKABLE void toggleApp(const QString& id) { toggleApp(id.toStdString()); }
    void toggleApp(const std::string& id);
    void setApp(const std::string& id, bool checked);
    Q_INVOKABLE void toggleItem(const QString& id);
    void toggleItem(const engine::RelatedItem& item);
    void setItem(const engine::RelatedItem& item, bool checked);
    void syncSharedItems();
    std::vector<std::string> sharingAppNames(const engine::RelatedItem& item) const;
    Q_INVOKABLE void clearSelection();
    std::vector<AppEntry> unusedApps() const;
    Q_INVOKABLE void selectUnused();
    std::vector<AppEntry> selectedApps() const;
    Selection selectionSummary() const;
    int itemsNeedingHelper() const;
    // The chosen items the helper removes, in selection order.
    std::vector<std::string> pathsThroughHelper() const;

    // The uninstall.
    Q_INVOKABLE void requestUninstall();
    Q_INVOKABLE void startUninstall();
    Q_INVOKABLE void cancelConfirm() { setConfirming(false); }
    // Asks every instance of the identifiers to quit and polls until they are gone; `done` gets
    // the identifiers still running after the last poll.
    void quitRunningApps(const std::vector<std::string>& bundleIDs,
                         std::function<void(std::set<std::string>)> done);
    void finishUninstall(const Removal& removal);
    // Takes the applications removed whole out of the list and the removed items out of the
    // related lists (an item that was held back or failed stays listed), empties the check marks
    // and moves the focus off a removed application, searching the new one's items.
    void applyUninstall(const std::vector<UninstallPlan>& plans,
                        const std::set<std::string>& excluded,
                        const std::set<std::string>& removedPaths);

    // Plays a cue through the application's sound.
    void play(SoundCue cue) const;

  signals:
    void sortChanged();
    void progressChanged();  // progress, loadedCount
    void appsChanged();      // apps, and the sizes in them
    void focusChanged();
    void confirmingChanged();
    void uninstallingChanged();
    void fullDiskAccessChanged();
    void revisionChanged();  // related, checked, autoShared, loadingItems

  private:
    struct Load;
    struct Uninstall;

    double now() const;
    void setPhase(Phase phase);
    void setApps(std::vector<AppEntry> apps);
    void setProgress(int loaded, double progress);
    void setFocusedID(std::optional<std::string> id);
    void setUninstalling(bool on);
    void setScannedWithoutFullDiskAccess(bool on);
    // Stores the check marks and related items and signals the revision when they changed.
    void setSelection(std::set<std::string> checked, std::set<std::string> autoShared);
    void bumpRevision();

    void beginLoad(const std::shared_ptr<Load>& load, engine::ScanEnvironment env);
    void applySize(const std::shared_ptr<Load>& load, const std::string& url, std::int64_t bytes);
    void finishLoad();
    void storeRelated(const std::string& id, std::vector<engine::RelatedItem> items, bool checking);
    const AppEntry* entry(const std::string& id) const;
    std::vector<engine::RelatedItem> chosenItems(const std::string& id) const;
    std::vector<platform::RunningApplication> runningInstances(const std::string& bundleID) const;
    void pollQuitting(std::vector<std::string> bundleIDs, int poll,
                      std::shared_ptr<std::function<void(std::set<std::string>)>> done);

    std::vector<UninstallPlan> plans() const;
    // The uninstall once the helper's status is fresh: the cleaner, then the quitting.
    void beginUninstall(const std::shared_ptr<Uninstall>& run);
    void afterQuitting(const std::shared_ptr<Uninstall>& run, std::set<std::string> stillRunning);
    void afterBundles(const std::shared_ptr<Uninstall>& run, engine::CleanReport report);

    AppModel& app_;
    UninstallerServices services_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // weakly held by queued work

    std::optional<engine::ScanEnvironment> environment_;
    std::set<std::string> loadingItems_;
    Phase phase_ = Phase::intro;
    std::vector<AppEntry> apps_;
    std::optional<std::string> focusedID_;
    Sort sort_ = Sort::size;
    std::string search_;
    double progress_ = 0;
    int loadedCount_ = 0;
    std::map<std::string, std::vector<engine::RelatedItem>> related_;
    std::set<std::string> checked_;
    std::set<std::string> autoShared_;
    bool confirming_ = false;
    ConfirmRequest confirmRequest_{this, &UninstallerModel::confirming,
                                   &UninstallerModel::setConfirming,
                                   &UninstallerModel::confirmingChanged};
    bool uninstalling_ = false;
    bool withoutFullDiskAccess_ = false;
    std::shared_ptr<Load> load_;  // the load whose answers are wanted; none when it is over
    int listGeneration_ = 0;      // rises with every load: searches of an older list are dropped
    int revision_ = 0;
};

}  // namespace lumora::app
