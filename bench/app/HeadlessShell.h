// A section model's bench without a window: the shell's fakes on a scratch root (home at
// root/home, no helper listening, no sound), and the tests' dispatcher, whose GUI-thread work
// waits until the bench's thread, standing in for the GUI thread, runs it, timed. Header only,
// for the benches over the shell's fakes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/ShellSound.h"
#include "shell/ShellFakes.h"
#include "support/BenchTiming.h"

namespace lumora::bench {

// The tests' dispatcher, with each piece of GUI work timed as it runs.
class QueuedDispatcher : public app::testing::TestDispatcher {
  public:
    void main(std::function<void()> work) override {
        TestDispatcher::main([this, work = std::move(work)] {
            const Clock::time_point start = Clock::now();
            work();
            lastMs_ = milliseconds(start);
        });
    }
    // Waits for the next piece of GUI work, runs it and answers how long that took, in ms.
    double runOne() {
        while (!awaitMain()) {
        }
        return lastMs_;
    }

  private:
    double lastMs_ = 0;
};

class SilentSound : public app::ShellSound {
  public:
    void setEnabled(bool) override {}
    void playTap() override {}
    void play(app::SoundCue) override {}
};

// The fakes an application model needs, on `root`; they outlive the model made over them.
struct HeadlessShell {
    explicit HeadlessShell(std::string scratch) : root(std::move(scratch)) {}

    // The environment over these fakes, with no section yet.
    app::ShellEnvironment environment() {
        return app::ShellEnvironment{
            settings,
            *clock,
            dispatcher,
            log,
            workspace,
            std::make_shared<SilentSound>(),
            std::make_shared<app::testing::FakeHelperService>(),
            app::HelperCaller({root + "/none.sock", root + "/none"}, clock),
            app::MainBundle{root + "/lumora", root, {{"CFBundleIdentifier", "com.bench"}}, {}},
            root + "/home",
            app::Sandbox{root + "/home", root},
            {},
            {},
            {},
            {},
            {},
            app::engineInventoryScan(),
            {},
            {}};
    }

    std::string root;
    app::testing::MemorySettings settings;
    std::shared_ptr<app::testing::FakeClock> clock = std::make_shared<app::testing::FakeClock>();
    QueuedDispatcher dispatcher;
    app::testing::RecordingLog log;
    app::testing::FakeWorkspace workspace;
};

}  // namespace lumora::bench
