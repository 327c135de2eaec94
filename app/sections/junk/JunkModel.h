// The junk cleaning section's model: the screen's phase, the findings of the last scan, the
// user's selection and search, a clean with its merged report, and the wait for applications
// that hold part of a clean back.
//
// Scans and removals run off the GUI thread (the scan source, the cleaner); their reports come
// back as queued calls on the GUI thread and are dropped once the run that sent them has been
// stopped or replaced. Each setter signals only a real change. The application model makes
// the model on first use and keeps it for the run; the model keeps a reference back to it for
// sounds, scan environments, cleaners, test mode and the helper's status. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "app/kit/controls/CheckState.h"
#include "app/kit/screens/ConfirmRequest.h"
#include "app/kit/sound/SoundCue.h"
#include "app/sections/junk/JunkSelection.h"
#include "app/sections/junk/JunkWaitingList.h"
#include "app/shell/model/SectionModel.h"
#include "engine/junk/JunkCategory.h"
#include "engine/junk/JunkScanEngine.h"
#include "engine/removal/CleanReport.h"
#include "engine/removal/CleanTarget.h"
#include "platform/RunningApplications.h"

namespace lumora::app {

class AppModel;
class ShellTask;

// One row of the progress screen.
struct JunkStep {
    enum class Status { waiting, running, done };
    engine::JunkCategoryID id;
    Status status = Status::waiting;
    std::int64_t size = 0;
    bool operator==(const JunkStep&) const = default;
};

// One search result; the same path found in two categories gives two hits.
struct JunkSearchHit {
    engine::JunkEntry entry;
    engine::JunkCategoryID category;
    std::optional<std::string> parent;  // the owner group's title, none at the top level
    // "<entry id>@<category raw value>".
    std::string id() const;
    bool operator==(const JunkSearchHit&) const = default;
};

// The scan the model runs: the categories its progress steps show, in order, and the blocking
// scan itself (reports through the handler, one at a time and in order; stops early on request).
struct JunkScanSource {
    using Scan = std::function<std::vector<engine::JunkCategory>(
        const engine::ScanEnvironment&, const engine::JunkScanEngine::ProgressHandler&,
        std::stop_token)>;
    std::vector<engine::JunkCategoryID> steps;
    Scan scan;

    // The scan engine over these scanners, one step per scanner.
    static JunkScanSource engine(std::vector<std::shared_ptr<const engine::JunkScanner>> scanners);
};

class JunkModel : public SectionModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application model")
    Q_PROPERTY(QString phase READ phaseName NOTIFY phaseChanged)
    // Lowered without a cue by the confirm overlay, which plays its own.
    Q_PROPERTY(
        bool askingConsent READ askingConsent WRITE setAskingConsent NOTIFY askingConsentChanged)
    Q_PROPERTY(bool confirming READ confirming WRITE setConfirming NOTIFY confirmingChanged)
    // The consent prompt and the clean's confirmation, for the confirmation layer.
    Q_PROPERTY(lumora::app::ConfirmRequest* consentRequest READ consentRequest CONSTANT)
    Q_PROPERTY(lumora::app::ConfirmRequest* confirmRequest READ confirmRequest CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchChanged)

  public:
    enum class Phase { intro, scanning, results, cleaning, waitingForApps, done };
    using Step = JunkStep;
    using SearchHit = JunkSearchHit;
    using WaitingApp = JunkWaitingApp;
    using ClosedApp = JunkClosedApp;

    static constexpr double minimumCleanSeconds = 2.2;
    static constexpr double recheckSeconds = 1;
    static constexpr double stillOpenSeconds = 8;
    static constexpr double creepRate = 0.25;     // the unmeasured step's estimate 1 − e^(−rt)
    static constexpr double runningShare = 0.95;  // of its share a running step may fill

    struct Services {
        JunkScanSource scan;
        // Whether the places guarded for Full Disk Access can be read, as last found; it asks
        // no file system on the GUI thread.
        std::function<bool()> fullDiskAccess;
    };

    JunkModel(AppModel& app, Services services, QObject* parent = nullptr);
    ~JunkModel() override;

    // State.
    Phase currentPhase() const { return phase_; }
    const std::vector<engine::JunkCategory>& categories() const { return categories_; }
    const std::vector<Step>& steps() const { return steps_; }
    double progress() const { return progress_; }
    std::int64_t foundBytes() const { return foundBytes_; }
    const std::string& currentPath() const { return currentPath_; }
    const JunkSelection& selection() const { return selection_; }
    const std::set<std::string>& checked() const { return selection_.checked(); }
    const std::set<std::string>& expanded() const { return selection_.expanded(); }
    std::optional<engine::JunkCategoryID> focusedCategory() const { return focusedCategory_; }
    const std::optional<engine::CleanReport>& report() const { return report_; }
    const std::vector<std::string>& skippedForRunningApps() const { return skipped_; }
    // The disks the last scan passed over because they did not answer.
    const std::vector<std::string>& notAnswering() const { return notAnswering_; }
    const std::vector<WaitingApp>& waitingApps() const { return waiting_.apps(); }
    const std::vector<ClosedApp>& closedByUs() const { return waiting_.closedByUs(); }
    bool stopping() const { return stopping_; }
    bool askingConsent() const { return askingConsent_; }
    bool confirming() const { return confirming_; }
    ConfirmRequest* consentRequest() { return &consentRequest_; }
    ConfirmRequest* confirmRequest() { return &confirmRequest_; }
    const std::set<std::string>& planned() const { return planned_; }
    int deferredCleaning() const { return deferredCleaning_; }
    bool isRunning() const { return task_ != nullptr; }
    bool isWaitingLoopRunning() const { return waitingTask_ != nullptr; }
    bool isObservingTerminations() const { return quitObserver_ != nullptr; }
    AppModel& app() const { return app_; }
    bool testMode() const;

    QString phaseName() const;
    QString searchText() const { return QString::fromStdString(search_); }
    void setSearchText(const QString& text) { setSearch(text.toStdString()); }
    void setAskingConsent(bool on);
    void setConfirming(bool on);

    // What the shell reads of every section.
    bool isBusy() const override;
    std::string_view phase() const override;
    std::string search() const override { return search_; }
    void setSearch(const std::string& text) override;
    bool hasWaitingApps() const override;
    QUrl view() const override;

    // Scanning.
    Q_INVOKABLE void scanTapped();
    Q_INVOKABLE void recheckConsent();
    Q_INVOKABLE void continueAfterConsent();
    Q_INVOKABLE void cancelConsent();
    void startScan(bool skipsConsentPlaces);
    void applyProgress(const engine::JunkScanEngine::Progress& report);
    void finishScan(std::vector<engine::JunkCategory> categories);
    Q_INVOKABLE void stop();
    Q_INVOKABLE void resetToIntro() override;
    Q_INVOKABLE void reset();

    // Results, selection and search.
    std::vector<engine::JunkEntry> allLeaves() const;
    bool allChecked() const;
    std::int64_t checkedBytes() const;
    int needsHelper() const;
    // The ticked items the helper removes.
    std::vector<std::string> pathsThroughHelper() const;
    const engine::JunkCategory* focused() const;
    CheckState selectionState(const std::vector<engine::JunkEntry>& entries) const;
    bool isSearching() const;
    std::vector<SearchHit> searchHits() const;
    static int hitCount(engine::JunkCategoryID category, const std::vector<SearchHit>& hits);
    void toggle(const std::vector<engine::JunkEntry>& entries);
    Q_INVOKABLE void toggleAll();
    void focus(engine::JunkCategoryID category);
    void toggleExpanded(const engine::JunkEntry& entry);

    // Cleaning.
    Q_INVOKABLE void requestClean();
    Q_INVOKABLE void cancelConfirm() { setConfirming(false); }
    Q_INVOKABLE void startCleaning();
    std::int64_t plannedSummary() const;
    std::vector<engine::JunkEntry> cleaningPlan();
    void setCleaningProgress(double p);
    void finishCleaning(const engine::CleanReport& report);

    // Waiting for applications to quit.
    Q_INVOKABLE void quitWaitingApps();
    Q_INVOKABLE void forceQuitStillOpen();
    Q_INVOKABLE void skipWaitingApps();
    void recheckWaitingApps();

    // Plays a cue through the application's sound.
    void play(SoundCue cue) const;

  signals:
    void progressChanged();   // steps, progress, foundBytes, currentPath
    void resultsChanged();    // categories, focusedCategory
    void selectionChanged();  // checked, expanded
    void reportChanged();     // report, skippedForRunningApps
    void askingConsentChanged();
    void confirmingChanged();
    void plannedChanged();
    void stoppingChanged();

  private:
    struct Task;
    struct CleanGroup;
    struct CleanRun;

    bool mayStartScan() const;
    void setPhase(Phase phase);
    // The progress screen's values, changed together.
    void showProgress(double progress, std::int64_t found, std::string path,
                      std::vector<Step> steps);
    void setProgressState(double progress, std::int64_t found, std::string path);
    void setSelection(JunkSelection selection);
    void setChecked(std::set<std::string> checked);
    void setNotAnswering(std::vector<std::string> places);
    void setCategories(std::vector<engine::JunkCategory> categories,
                       std::optional<engine::JunkCategoryID> focus);
    void setReport(std::optional<engine::CleanReport> report);
    void setWaiting(JunkWaitingList waiting);
    void setSkipped(std::vector<std::string> names);
    void setStopping(bool on);
    void setPlanned(std::set<std::string> planned);
    // Runs `work` on the GUI thread later, while this model lives.
    void later(std::function<void()> work);

    std::vector<CleanGroup> cleanGroups(const std::vector<engine::JunkEntry>& plan) const;
    void cleanNextGroup(const std::shared_ptr<CleanRun>& run);
    void cleanGroupsDone(const std::shared_ptr<CleanRun>& run);
    void endCleanRun(const std::shared_ptr<CleanRun>& run);
    void endStoppedClean(const engine::CleanReport& report);
    void removeCleaned(const std::set<std::string>& paths);
    std::vector<platform::RunningApplication> runningInstances(const std::string& bundleID) const;

    void beginWaiting();
    void scheduleRecheck();
    void forceQuit(const std::string& bundleID);
    void finishWaitingIfDone();
    void finishWaiting();
    void reopenClosedApps();

    AppModel& app_;
    Services services_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // weakly held by queued work

    std::shared_ptr<Task> task_;
    Phase phase_ = Phase::intro;
    std::vector<engine::JunkCategory> categories_;
    std::vector<Step> steps_;
    double progress_ = 0;
    std::int64_t foundBytes_ = 0;
    std::string currentPath_;
    JunkSelection selection_;
    std::optional<engine::JunkCategoryID> focusedCategory_;
    std::optional<engine::CleanReport> report_;
    std::string search_;
    std::vector<std::string> skipped_;
    std::vector<std::string> notAnswering_;
    JunkWaitingList waiting_;
    bool stopping_ = false;
    bool askingConsent_ = false;
    int deferredCleaning_ = 0;
    std::shared_ptr<void> quitObserver_;
    std::shared_ptr<ShellTask> waitingTask_;
    std::optional<engine::JunkCategoryID> stepCategory_;
    double stepStartedAt_ = 0;
    bool confirming_ = false;
    ConfirmRequest consentRequest_{this, &JunkModel::askingConsent, &JunkModel::setAskingConsent,
                                   &JunkModel::askingConsentChanged};
    ConfirmRequest confirmRequest_{this, &JunkModel::confirming, &JunkModel::setConfirming,
                                   &JunkModel::confirmingChanged};
    std::set<std::string> planned_;
};

}  // namespace lumora::app
