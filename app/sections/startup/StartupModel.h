// The startup items section's model: the scan of everything that starts by itself with its
// progress by kind, the items with their launchd state, the search and the list filter, the
// state passes that re-read launchd, and switching launch jobs with its confirmation, notice
// and toast.
//
// The scan, the state passes and the switches run off the GUI thread; every change of state
// happens on it. Each scan step is applied on the GUI thread before the scanner goes on. A
// scan shows its loading screen at least `minimumLoadingSeconds` on the shell's clock; a
// result that arrives once the loading screen has been left is dropped. State passes never
// overlap: one asked for while another runs runs once more after it, and whoever asked is
// answered after that pass, so a switch's feedback always follows a pass that read launchd
// after the switch. In test mode one simulated launchctl, logging to "launchctl-calls.log" in
// the test root, serves every scan, pass and switch of the model's life. Setters signal only
// a real change. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "app/kit/screens/ConfirmRequest.h"
#include "app/kit/sound/SoundCue.h"
#include "app/sections/startup/LegacyLoginItems.h"
#include "app/shell/model/SectionModel.h"
#include "engine/startup/SimulatedLaunchctl.h"
#include "engine/startup/StartupFilter.h"
#include "engine/startup/StartupGroup.h"
#include "engine/startup/StartupScanner.h"
#include "engine/startup/StartupToggleOutcome.h"
#include "engine/startup/StartupToggler.h"

namespace lumora::app {

class AppModel;
class ShellTask;

// The engine work the model runs, each blocking and called off the GUI thread.
struct StartupServices {
    using Scan = std::function<std::vector<engine::StartupItem>(
        const engine::StartupScanner&, const engine::StartupScanner::Step&)>;
    using State = std::function<std::vector<engine::StartupItem>(const engine::StartupScanner&,
                                                                 std::vector<engine::StartupItem>)>;
    using Toggle = std::function<engine::StartupToggleOutcome(
        const engine::StartupToggler&, bool enable, const engine::StartupItem&)>;
    Scan scan;
    State state;
    Toggle toggle;
    std::shared_ptr<const LegacyLoginItems> legacyLoginItems;

    // The engine's scanner and toggler, and the reader of this system's login items.
    static StartupServices engine();
};

class StartupModel : public SectionModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application model")
    Q_PROPERTY(QString phase READ phaseName NOTIFY phaseChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchChanged)
    Q_PROPERTY(bool confirming READ confirming WRITE setConfirming NOTIFY confirmingChanged)
    // The confirmation, for the confirmation layer.
    Q_PROPERTY(lumora::app::ConfirmRequest* confirmRequest READ confirmRequest CONSTANT)

  public:
    enum class Phase { intro, loading, list };
    static constexpr double minimumLoadingSeconds = 0.8;
    static constexpr const char* callLogName = "launchctl-calls.log";

    StartupModel(AppModel& app, StartupServices services, QObject* parent = nullptr);
    ~StartupModel() override;

    // State.
    Phase currentPhase() const { return phase_; }
    const std::vector<engine::StartupItem>& items() const { return items_; }
    // The application whose icon the item shows, as looked for with the last scan or state
    // pass (iconApplication); none: the generic icon.
    std::optional<std::string> iconFile(const std::string& id) const;
    engine::StartupFilter filter() const { return filter_; }
    const std::set<engine::StartupKind>& readKinds() const { return readKinds_; }
    bool stateRead() const { return stateRead_; }
    const std::set<std::string>& switching() const { return switching_; }
    bool confirming() const { return confirming_; }
    ConfirmRequest* confirmRequest() { return &confirmRequest_; }
    const std::optional<engine::StartupItem>& pending() const { return pending_; }
    const std::optional<std::string>& notice() const { return notice_; }
    bool reloading() const { return reloading_; }
    const std::shared_ptr<engine::SimulatedLaunchctl>& sandboxLaunchd() const {
        return sandboxLaunchd_;
    }
    const std::optional<engine::StartupScanner>& scanner() const { return scanner_; }
    AppModel& app() const { return app_; }
    bool testMode() const;

    QString phaseName() const;
    QString searchText() const { return QString::fromStdString(search_); }
    void setSearchText(const QString& text) { setSearch(text.toStdString()); }
    void setFilter(engine::StartupFilter filter);
    void setConfirming(bool on);

    // What the shell reads of every section.
    bool isBusy() const override { return phase_ == Phase::loading; }
    std::string_view phase() const override;
    std::string search() const override { return search_; }
    void setSearch(const std::string& text) override;
    QUrl view() const override;

    // The scan.
    Q_INVOKABLE void load();
    Q_INVOKABLE void resetToIntro() override;
    // Re-reads launchd's state of the listed items; `done` runs once the pass that serves this
    // request has been applied, or at once when no pass can run (not listing, nothing listed,
    // never scanned).
    void reload(std::function<void()> done = {});
    std::vector<engine::StartupGroup> visibleGroups() const;
    int count(engine::StartupFilter filter) const;
    Q_INVOKABLE void openLoginItemsSettings();

    // Switching.
    void requestToggle(const engine::StartupItem& item);
    Q_INVOKABLE void requestToggle(const QString& id);
    Q_INVOKABLE void confirmToggle();
    Q_INVOKABLE void cancelConfirm() { setConfirming(false); }
    void toggle(const engine::StartupItem& item, bool enable);
    engine::StartupToggler makeToggler();
    std::optional<std::string> helperNotice(const engine::StartupItem& item) const;
    void announceSwitched(const engine::StartupItem& item, bool enabled);

    // The first of the item's program's application and its owner's application that exists.
    // It asks the file system, so it runs with the scans, off the GUI thread.
    static std::optional<std::string> iconApplication(const engine::StartupItem& item);

    // The launchctl runner of scans and state passes: the simulated one in test mode (made on
    // first use), else the real one that only reads.
    std::shared_ptr<const engine::LaunchctlRunning> launchctl();

    void play(SoundCue cue) const;

  signals:
    void itemsChanged();
    void filterChanged();
    void progressChanged();  // readKinds, stateRead
    void switchingChanged();
    void confirmingChanged();
    void pendingChanged();
    void noticeChanged();
    void reloadingChanged();

  private:
    struct Life;
    using IconFiles = std::map<std::string, std::string>;  // by item id

    static IconFiles iconFiles(const std::vector<engine::StartupItem>& items);
    void setPhase(Phase phase);
    void setItems(std::vector<engine::StartupItem> items, IconFiles icons);
    void setNotice(std::optional<std::string> notice);
    void setReloading(bool on);
    void setPending(std::optional<engine::StartupItem> item);
    void insertSwitching(const std::string& id);
    void removeSwitching(const std::string& id);
    void applyStep(std::optional<engine::StartupKind> kind);
    void finishScan(std::vector<engine::StartupItem> found, IconFiles icons);
    bool mayReload() const;
    void runPass();
    void endPass(std::vector<engine::StartupItem> items, IconFiles icons);
    void applyOutcome(const engine::StartupItem& item, bool enable,
                      const engine::StartupToggleOutcome& outcome);
    // Runs `work` on the GUI thread and waits until it has run (or the model is going away);
    // never called on the GUI thread.
    void onGuiAndWait(std::function<void()> work) const;
    // Runs `work` on the GUI thread later, while this model lives.
    void later(std::function<void()> work) const;

    AppModel& app_;
    StartupServices services_;
    std::shared_ptr<Life> life_;
    std::shared_ptr<ShellTask> sleeps_;

    Phase phase_ = Phase::intro;
    std::vector<engine::StartupItem> items_;
    IconFiles iconFiles_;
    std::string search_;
    engine::StartupFilter filter_ = engine::StartupFilter::all;
    std::set<engine::StartupKind> readKinds_;
    bool stateRead_ = false;
    std::set<std::string> switching_;
    bool confirming_ = false;
    ConfirmRequest confirmRequest_{this, &StartupModel::confirming, &StartupModel::setConfirming,
                                   &StartupModel::confirmingChanged};
    std::optional<engine::StartupItem> pending_;
    std::optional<std::string> notice_;
    std::shared_ptr<engine::SimulatedLaunchctl> sandboxLaunchd_;
    std::optional<engine::StartupScanner> scanner_;
    bool reloading_ = false;
    bool passAgain_ = false;
    std::vector<std::function<void()>> passWaiters_;  // answered when the running pass ends
    std::vector<std::function<void()>> nextWaiters_;  // answered after the pass asked for meanwhile
};

}  // namespace lumora::app
