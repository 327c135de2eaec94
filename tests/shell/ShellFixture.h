// An application model over fakes: settings in memory, a clock moved by hand, background work
// on threads and GUI work run by the test, a desktop that records what it was asked, section
// models whose busy state the test sets, and a helper that is never reached.
#pragma once

#include <gtest/gtest.h>

#include <QThreadPool>

#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellSound.h"
#include "engine/rules/Database.h"
#include "shell/FakeHelper.h"
#include "shell/ShellFakes.h"

namespace lumora::app::testing {

class RecordingSound : public ShellSound {
  public:
    std::vector<bool> enabled;
    int taps = 0;
    std::vector<SoundCue> cues;
    void setEnabled(bool on) override { enabled.push_back(on); }
    void playTap() override { ++taps; }
    void play(SoundCue cue) override { cues.push_back(cue); }
};

class FakeSection : public SectionModel {
  public:
    bool busy = false;
    int scansCancelled = 0;
    std::string shownPhase = "intro";
    std::string searchText;
    bool waitingApps = false;
    int resets = 0;
    std::vector<std::string> searchWrites;

    bool isBusy() const override { return busy; }
    void cancelScan() override { ++scansCancelled; }
    std::string_view phase() const override { return shownPhase; }
    std::string search() const override { return searchText; }
    void setSearch(const std::string& text) override {
        searchWrites.push_back(text);
        if (text == searchText) return;
        searchText = text;
        emit searchChanged();
    }
    // Returns to the intro as the sections do, keeping the search.
    void resetToIntro() override {
        ++resets;
        setPhase("intro");
    }
    bool hasWaitingApps() const override { return waitingApps; }

    void setBusy(bool on) {
        busy = on;
        emit busyChanged();
    }
    void setPhase(const std::string& phase) {
        if (phase == shownPhase) return;
        shownPhase = phase;
        emit phaseChanged();
    }
    void setWaitingApps(bool on) {
        waitingApps = on;
        emit waitingAppsChanged();
    }
};

// Waits for the work a model left on the dispatcher's threads, which may still read the test's
// fakes and sandbox: a fixture calls it before its members go.
inline void joinBackgroundWork(QtDispatcher& dispatcher) {
    dispatcher.settle();
    QThreadPool::globalInstance()->waitForDone();
}

inline std::shared_ptr<const engine::Database> databaseOfVersion(const std::string& version) {
    engine::Database::Contents contents;
    contents.version = version;
    return std::make_shared<const engine::Database>(std::move(contents));
}

class ShellFixture : public ::testing::Test {
  protected:
    ~ShellFixture() override { finishBackgroundWork(); }
    // Drops the model, which stops its work, and waits for every background thread: what that
    // work uses must outlive it. A fixture with more members calls it first in its destructor.
    void finishBackgroundWork() {
        model_.reset();
        dispatcher.joinBackground();
    }
    ShellEnvironment environment() {
        ShellEnvironment env{
            settings,      *clock,
            dispatcher,    log,
            workspace,     sound,
            helperService, HelperCaller(helperEndpoint.value_or(helper.nowhere()), clock),
            bundle,        realHome,
            sandbox,       {"--flag"},
            {"ru-RU"},     {},
            rules,         rulesCheck,
            inventoryScan, updateFramework,
            fullDiskAccess};
        env.mountedVolumes = listedVolumes(mountedVolumes);
        for (AppSection section : allSections)
            env.sections[section] = [this, section](AppModel&) {
                auto model = std::make_unique<FakeSection>();
                made.push_back(section);
                sections[section] = model.get();
                return model;
            };
        return env;
    }
    AppModel& model() {
        if (!model_) {
            model_ = std::make_unique<AppModel>(bundled, environment());
            settleHelperRead();
        }
        return *model_;
    }
    // Lets the helper client's reads of the service state under way answer, the first one
    // (made with the model) included, so that a test starts from a known status.
    void settleHelperRead() {
        while (model_->helper().statusPending())
            if (!dispatcher.awaitMain()) return ADD_FAILURE() << "the helper's state never came";
    }
    // Runs the GUI thread's work until the volumes' reading under way has completed.
    void settleVolumes() {
        while (model_->volumeSpace().isReading())
            if (!dispatcher.awaitMain()) return ADD_FAILURE() << "the volumes never came";
    }
    // Reads the helper service's state again and waits until the status has taken it.
    void syncHelper() {
        model().helper().syncStatus();
        settleHelperRead();
    }

    // The helper every request goes to; by default one where nothing listens.
    std::optional<helper_protocol::HelperEndpoint> helperEndpoint;
    std::string realHome = "/home/user";
    MemorySettings settings;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    TestDispatcher dispatcher;
    RecordingLog log;
    FakeWorkspace workspace;
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<FakeHelperService> helperService = std::make_shared<FakeHelperService>();
    FakeHelper helper;
    MainBundle bundle{"/opt/lumora/lumora",
                      "/opt/lumora/resources",
                      {{"CFBundleIdentifier", "com.zelto.Lumora"}, {"CFBundleVersion", "7"}},
                      {"ru", "de"}};
    std::optional<Sandbox> sandbox;
    std::optional<RulesConfiguration> rules;
    RulesCheck rulesCheck;
    std::vector<std::string> inventoryScans;
    InventoryScan inventoryScan = [this](const std::string& home, const std::string& root,
                                         bool useLaunchServices) {
        inventoryScans.push_back(home + " " + root + (useLaunchServices ? " +ls" : " -ls"));
        return engine::AppInventory();
    };
    UpdateFramework updateFramework;
    // The Full Disk Access probe's stand-in, answered at once; none: the real probe of
    // `realHome`, whose answer comes on the GUI thread's queue among the steps a test counts.
    std::function<bool()> fullDiskAccess = [] { return true; };
    // The mounted volumes every free-space figure reads; none: no volumes.
    std::function<std::vector<engine::Volume>()> mountedVolumes;
    std::shared_ptr<const engine::Database> bundled = databaseOfVersion("2024.1");
    std::vector<AppSection> made;
    std::map<AppSection, FakeSection*> sections;
    std::unique_ptr<AppModel> model_;
};

}  // namespace lumora::app::testing
