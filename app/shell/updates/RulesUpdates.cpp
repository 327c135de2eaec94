/*
 * Runs the rules check as a chain that renews itself: start makes one ShellTask, pass sleeps or
 * calls check, and each sleep leads to another pass with the same task. check works through the
 * dispatcher's background side and returns on its main side, where the outcome is stored before
 * the next sleep is set. loop_ is both the running flag and the cancel handle.
 */
#include "app/shell/updates/RulesUpdates.h"

#include <QPointer>

#include <algorithm>
#include <exception>

#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellLog.h"
#include "app/shell/settings/SettingsStore.h"

namespace lumora::app {

RulesUpdates::RulesUpdates(AppModel& app) : app_(app) {
    enabled_ = app_.settings().boolean("rulesUpdates").value_or(true);
    std::optional<std::int64_t> level = app_.settings().integer("rulesNewerLevel");
    // A stored 2 leaves the level empty; 3 is taken.
    if (level && *level >= lowestNewerLevel) newerLevel_ = level;
}

RulesUpdates::~RulesUpdates() {
    if (loop_) loop_->cancel();
}

void RulesUpdates::setEnabled(bool on) {
    app_.settings().set("rulesUpdates", on);
    if (enabled_ != on) {
        enabled_ = on;
        emit isEnabledChanged();
    }
    if (!on) {
        if (loop_) loop_->cancel();
        // Cleared so that start can make a fresh task; the old chain holds its own cancelled task
        // and stops at its next pass.
        loop_.reset();
    } else {
        start();
    }
}

void RulesUpdates::start() {
    // An existing loop_ makes a repeated start do nothing, so two chains never run side by side.
    if (!enabled_ || !app_.rulesConfiguration() || loop_) return;
    loop_ = std::make_shared<ShellTask>();
    pass(loop_);
}

void RulesUpdates::pass(const std::shared_ptr<ShellTask>& loop) {
    if (loop->isCancelled()) return;
    ShellClock& clock = app_.environment().clock;
    QPointer<RulesUpdates> self(this);
    auto next = [self, loop] {
        if (self) self->pass(loop);
    };
    // With no stored time the default puts `due` far in the past, so the first pass checks at
    // once.
    double checked =
        app_.settings().date("rulesChecked").value_or(SettingDate{distantPast}).secondsSince1970;
    double due = checked + day;
    double now = clock.now();
    // Checked at 1,000,000 means due at 1,086,400; at 1,086,370 only 30 s remain, so the sleep is
    // 60 s.
    if (due > now) return clock.sleep(std::max(due - now, shortestWait), loop, next);
    // A failure stores no time, so the pass an hour later finds the check still due.
    check([self, loop, next, &clock](bool succeeded) {
        if (self) clock.sleep(succeeded ? day : retryAfterFailure, loop, next);
    });
}

void RulesUpdates::check(std::function<void(bool)> done) {
    const std::optional<RulesConfiguration>& configuration = app_.rulesConfiguration();
    if (!configuration) return done(false);
    Dispatcher& dispatcher = app_.environment().dispatcher;
    QPointer<RulesUpdates> self(this);
    // The worker gets copies of what it needs and leaves this object alone; the dispatcher is held
    // by reference and must outlive the work.
    dispatcher.background([&dispatcher, self, configuration = *configuration,
                           run = app_.environment().rulesCheck, bundled = app_.bundledDatabase(),
                           done = std::move(done)] {
        std::optional<engine::RulesUpdater::Outcome> outcome;
        std::string failure;
        try {
            outcome = run(configuration, *bundled);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        dispatcher.main([self, outcome, failure, done] {
            // Once the object is gone, `done` is not called.
            if (!self) return;
            if (outcome) {
                self->applyOutcome(outcome->installed, outcome->newerLevel);
            } else {
                self->app_.environment().log.write(LogCategory::rules, LogLevel::error,
                                                   "rules check failed: " + failure);
            }
            done(outcome.has_value());
        });
    });
}

void RulesUpdates::applyOutcome(const std::optional<std::string>& installed,
                                std::optional<std::int64_t> newerLevel) {
    SettingsStore& settings = app_.settings();
    settings.set("rulesChecked", SettingDate{app_.environment().clock.now()});
    if (newerLevel_ != newerLevel) {
        newerLevel_ = newerLevel;
        emit newerLevelChanged();
    }
    if (newerLevel)
        settings.set("rulesNewerLevel", *newerLevel);
    else
        settings.remove("rulesNewerLevel");
    // A check that installed nothing keeps the pending version of an earlier one.
    if (installed) {
        if (pending_ != installed) {
            pending_ = installed;
            emit pendingChanged();
        }
        app_.environment().log.write(LogCategory::rules, LogLevel::info,
                                     "downloaded rules " + *installed + " for the next launch");
    }
}

}  // namespace lumora::app
