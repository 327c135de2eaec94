// The privacy section's model: whether the privacy databases may be read, the permissions of
// both stores grouped by category, the category selection and the search, re-reading after a
// change, and the revoke flow (confirmation, resets in flight, the notice after a failure).
//
// Reads and resets run off the GUI thread through the privacy engine and the reset runners;
// their results come back as queued calls on the GUI thread. A scan's progress and result are
// dropped once the scan has been stopped (the phase left `loading`) or replaced by a newer one;
// a loading screen stays up at least `minimumLoadingSeconds`. A reload asked for while one runs
// returns at once and leaves one follow-up pass, which runs when the running one ends, so a
// reset is never judged by a read made before it. In test mode the databases lie below the
// sandbox, clients are located through the sandbox's inventory and a revoke only records its
// call in "tccutil-calls.log" in the sandbox root, hiding the permission for the rest of the
// run. Each setter signals only a real change. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/kit/screens/ConfirmRequest.h"
#include "app/kit/sound/SoundCue.h"
#include "app/sections/privacy/PrivacyEngine.h"
#include "app/sections/privacy/PrivacyRunners.h"
#include "app/shell/model/AccessWatch.h"
#include "app/shell/model/SectionModel.h"
#include "engine/privacy/PrivacyScanner.h"
#include "engine/privacy/ProcessLaunching.h"

namespace lumora::app {

class AppModel;

// The banner after a failed or ineffective reset, with the category it is about.
struct PrivacyNotice {
    std::string text;
    std::optional<engine::PrivacyCategory> category;
    bool operator==(const PrivacyNotice&) const = default;
};

// The runners of one reset: the user store's, and the system store's when there is one.
struct PrivacyRunners {
    std::shared_ptr<const engine::TCCResetRunning> user;
    std::shared_ptr<const engine::TCCResetRunning> system;
};

class PrivacyModel : public SectionModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application model")
    Q_PROPERTY(QString phase READ phaseName NOTIFY phaseChanged)
    Q_PROPERTY(bool hasAccess READ hasAccess NOTIFY hasAccessChanged)
    // Lowered without a cue by the confirm overlay, which plays its own.
    Q_PROPERTY(bool confirming READ confirming WRITE setConfirming NOTIFY confirmingChanged)
    // The confirmation, for the confirmation layer.
    Q_PROPERTY(lumora::app::ConfirmRequest* confirmRequest READ confirmRequest CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchChanged)

  public:
    enum class Phase { intro, loading, list };
    using Notice = PrivacyNotice;
    using Runners = PrivacyRunners;

    static constexpr double minimumLoadingSeconds = 0.8;
    static constexpr const char* callLogName = "tccutil-calls.log";

    struct Services {
        std::shared_ptr<const PrivacyEngine> engine;
        // Runs the reset tool for user-store permissions.
        std::shared_ptr<const engine::ProcessLaunching> launcher;
        // The privileged reset of a system-store permission.
        HelperTCCRunner::Call helperReset;
    };

    PrivacyModel(AppModel& app, Services services, QObject* parent = nullptr);

    // State.
    Phase currentPhase() const { return phase_; }
    const std::vector<engine::PrivacyGroup>& groups() const { return groups_; }
    const engine::TCCFailures& failures() const { return failures_; }
    const std::optional<std::string>& selectedID() const { return selectedID_; }
    bool hasAccess() const { return hasAccess_; }
    const std::set<engine::TCCStore>& readStores() const { return readStores_; }
    bool confirming() const { return confirming_; }
    ConfirmRequest* confirmRequest() { return &confirmRequest_; }
    const std::optional<engine::PrivacyItem>& pending() const { return pending_; }
    const std::set<std::string>& resetting() const { return resetting_; }
    const std::optional<Notice>& notice() const { return notice_; }
    const std::set<std::string>& simulated() const { return simulated_; }
    bool reloading() const { return reloading_; }
    AppModel& app() const { return app_; }
    bool testMode() const;
    // Where the user's and the system's privacy databases lie for this run.
    std::string userDatabase() const;
    std::string systemDatabase() const;

    QString phaseName() const;
    QString searchText() const { return QString::fromStdString(search_); }
    void setSearchText(const QString& text) { setSearch(text.toStdString()); }
    void setConfirming(bool on);

    // What the shell reads of every section.
    bool isBusy() const override { return phase_ == Phase::loading; }
    std::string_view phase() const override;
    std::string search() const override { return search_; }
    void setSearch(const std::string& text) override;
    QUrl view() const override;

    // Access and scanning. Access is read off the GUI thread, as the store may lie on a home
    // that stopped answering: `recheckAccess` asks again, and `hasAccess` follows the answer,
    // with a click when access comes. `start` goes on once an answer newer than the tap came.
    Q_INVOKABLE void recheckAccess();
    Q_INVOKABLE void start();
    Q_INVOKABLE void resetToIntro() override;
    // Re-reads both stores while the list shows; `done` runs once this call's part is over
    // (at once when it only left a follow-up pass).
    void reload(std::function<void()> done = {});
    Q_INVOKABLE void reloadNow() { reload(); }

    // Selection and search.
    std::vector<engine::PrivacyGroup> visibleGroups() const;
    std::string currentSelection() const;
    std::optional<engine::PrivacyGroup> selectedGroup() const;
    void select(const std::string& id);

    // Revoking.
    void requestReset(const engine::PrivacyItem& item);
    Q_INVOKABLE void cancelConfirm() { setConfirming(false); }
    Q_INVOKABLE void confirmReset();
    bool helperMissing(const engine::PrivacyItem& item) const;
    Runners makeRunners() const;

    // Stores a read result, hiding the permissions revoked in test mode.
    void apply(const std::vector<engine::PrivacyGroup>& groups,
               const engine::TCCFailures& failures);
    // Plays a cue through the application's sound.
    void play(SoundCue cue) const;

  signals:
    void hasAccessChanged();
    void groupsChanged();  // groups, failures
    void selectionChanged();
    void readStoresChanged();
    void confirmingChanged();
    void pendingChanged();
    void resettingChanged();
    void noticeChanged();
    void reloadingChanged();

  private:
    struct ScanRun;
    using ScannerReady = std::function<void(std::shared_ptr<const engine::PrivacyScanner>)>;

    void setPhase(Phase phase);
    void setHasAccess(bool on);
    // The Full Disk Access probe; in test mode, the sandbox store's own.
    AccessWatch& access();
    void accessAnswered();
    void scan();
    void setReadStores(std::set<engine::TCCStore> stores);
    void setNotice(std::optional<Notice> notice);
    void setPending(std::optional<engine::PrivacyItem> item);
    void setResetting(std::set<std::string> ids);
    void setReloading(bool on);
    void later(std::function<void()> work);
    void background(std::function<void()> work, std::function<void()> then);

    void makeScanner(ScannerReady ready);
    void readStore(const std::shared_ptr<ScanRun>& run, std::size_t index);
    void groupEntries(const std::shared_ptr<ScanRun>& run);
    void finishScan(const std::shared_ptr<ScanRun>& run);
    bool isCurrent(const std::shared_ptr<ScanRun>& run) const;
    void reloadPass(std::function<void()> done);

    void resetDone(const engine::PrivacyItem& item, const engine::TCCResetOutcome& outcome,
                   bool test);
    void checkAfterReset(const engine::PrivacyItem& item);
    void failReset(const engine::PrivacyItem& item, const std::string& text);
    void succeedReset(const engine::PrivacyItem& item);
    void removeResetting(const std::string& id);

    AppModel& app_;
    Services services_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // weakly held by queued work
    engine::PrivacyClientResolver::KnownName knownName_;

    Phase phase_ = Phase::intro;
    std::vector<engine::PrivacyGroup> groups_;
    engine::TCCFailures failures_;
    std::optional<std::string> selectedID_;
    std::string search_;
    bool hasAccess_ = false;
    bool accessKnown_ = false;                  // an answer came: access coming from then on clicks
    bool startAsked_ = false;                   // a tap on start waits for the answer newer than it
    std::unique_ptr<AccessWatch> storeAccess_;  // test mode: is the sandbox's store readable
    std::set<engine::TCCStore> readStores_;
    bool confirming_ = false;
    ConfirmRequest confirmRequest_{this, &PrivacyModel::confirming, &PrivacyModel::setConfirming,
                                   &PrivacyModel::confirmingChanged};
    std::optional<engine::PrivacyItem> pending_;
    std::set<std::string> resetting_;
    std::optional<Notice> notice_;
    std::set<std::string> simulated_;
    bool reloading_ = false;
    bool reloadAgain_ = false;
    std::shared_ptr<ScanRun> scan_;
};

}  // namespace lumora::app
