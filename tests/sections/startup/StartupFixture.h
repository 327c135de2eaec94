// The startup model over the shell's fakes, with a scripted scanner: it reports its steps (each
// waiting until the GUI thread has applied it), may move the clock on as a slow scan would, and
// answers its items; state passes and switches go through a small launchd of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

#include "app/sections/startup/StartupSection.h"
#include "shell/ShellFixture.h"

namespace lumora::app::testing {

struct ScriptedStartup {
    std::vector<std::optional<engine::StartupKind>> steps{
        engine::StartupKind::userAgent, engine::StartupKind::systemAgent,
        engine::StartupKind::systemDaemon, engine::StartupKind::loginItem, std::nullopt};
    std::vector<engine::StartupItem> result;
    double takes = 0;  // seconds a scan moves the clock on
    std::shared_ptr<FakeClock> clock;
    engine::StartupToggleOutcome outcome = engine::StartupToggleOutcome::done();

    // Filled by the model's GUI work: steps it has applied.
    std::atomic<int> applied{0};

    std::mutex lock;
    std::vector<int> appliedAfterStep;  // `applied` right after each step call returned
    std::vector<engine::StartupScanner> scanners;
    std::map<std::string, bool> launchd;  // label -> disabled, as switches left it
    int passes = 0;
    struct Switch {
        std::string id;
        bool enable;
        bool privileged;
        const engine::LaunchctlRunning* launchctl;
    };
    std::vector<Switch> switches;

    StartupServices services(std::shared_ptr<const LegacyLoginItems> legacy) {
        StartupServices s;
        s.scan = [this](const engine::StartupScanner& scanner,
                        const engine::StartupScanner::Step& step) {
            {
                std::lock_guard guard(lock);
                scanners.push_back(scanner);
            }
            for (const auto& kind : steps) {
                step(kind);
                std::lock_guard guard(lock);
                appliedAfterStep.push_back(applied.load());
            }
            clock->setNow(clock->now() + takes);
            return result;
        };
        s.state = [this](const engine::StartupScanner&, std::vector<engine::StartupItem> items) {
            std::lock_guard guard(lock);
            ++passes;
            for (auto& item : items) {
                auto found = item.label ? launchd.find(*item.label) : launchd.end();
                if (found != launchd.end()) item.override = found->second;
            }
            return items;
        };
        s.toggle = [this](const engine::StartupToggler& toggler, bool enable,
                          const engine::StartupItem& item) {
            std::lock_guard guard(lock);
            switches.push_back(
                {item.id, enable, toggler.privileged != nullptr, toggler.launchctl.get()});
            if (outcome.kind() == engine::StartupToggleOutcome::Kind::done && item.label)
                launchd[*item.label] = !enable;
            return outcome;
        };
        s.legacyLoginItems = std::move(legacy);
        return s;
    }
};

class CountingLegacy : public LegacyLoginItems {
  public:
    mutable std::atomic<int> reads{0};
    std::vector<std::string> read() const override {
        ++reads;
        return {"/Applications/Old.app"};
    }
};

class StartupFixture : public ShellFixture {
  public:
    using ShellFixture::clock;
    using ShellFixture::dispatcher;
    using ShellFixture::helperService;
    using ShellFixture::model;
    using ShellFixture::sandbox;
    using ShellFixture::sound;

    // The scripted engine work must outlive the threads that run it.
    ~StartupFixture() override { finishBackgroundWork(); }

    StartupModel& startup() {
        if (!model_) {
            script.clock = clock;
            ShellEnvironment env = environment();
            env.sections[AppSection::startup] = [this](AppModel& app) {
                auto made = std::make_unique<StartupModel>(app, script.services(legacy));
                QObject::connect(made.get(), &StartupModel::progressChanged,
                                 [this] { ++script.applied; });
                return made;
            };
            model_ = std::make_unique<AppModel>(bundled, std::move(env));
        }
        return *startupModel(*model_);
    }

    void runUntil(const std::function<bool()>& done) {
        while (!done())
            if (!dispatcher.awaitMain()) return ADD_FAILURE() << "nothing more came";
    }
    // A scan run to the list, its loading screen's shortest showing over.
    void scanToList() {
        startup().load();
        runUntil([this] { return clock->pending() > 0 || listed(); });
        clock->advance(StartupModel::minimumLoadingSeconds);
        dispatcher.runMain();
        ASSERT_TRUE(listed());
    }
    bool listed() { return startup().currentPhase() == StartupModel::Phase::list; }
    // Waits until no switch is in flight and no pass runs.
    void settle() {
        runUntil([this] { return startup().switching().empty() && !startup().reloading(); });
    }
    int count(SoundCue cue) const {
        return static_cast<int>(std::count(sound->cues.begin(), sound->cues.end(), cue));
    }
    std::vector<SoundCue> cues() const { return sound->cues; }

    static engine::StartupItem job(const std::string& label, engine::StartupKind kind,
                                   bool disabled = false, bool broken = false) {
        engine::StartupItem item;
        const std::string folder =
            kind == engine::StartupKind::systemDaemon  ? "/Library/LaunchDaemons"
            : kind == engine::StartupKind::systemAgent ? "/Library/LaunchAgents"
                                                       : "/home/user/Library/LaunchAgents";
        item.url = folder + "/" + label + ".plist";
        item.id = std::string(engine::rawValue(kind)) + ":" + item.url;
        item.kind = kind;
        item.label = label;
        item.name = label;
        item.disabledInPlist = disabled;
        item.isBroken = broken;
        return item;
    }

    ScriptedStartup script;
    std::shared_ptr<CountingLegacy> legacy = std::make_shared<CountingLegacy>();
};

// One more fixture for a case of a table.
class StartupCase : public StartupFixture {
  public:
    void TestBody() override {}
};

}  // namespace lumora::app::testing
