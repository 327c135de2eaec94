/*
 * Builds the application's state from the environment and the stored settings, then changes it
 * through setters that both store the key and signal a real change. Activation, the toast and the
 * count of removals go through the same assign, which sets the member before it signals, so a slot
 * reads the new value. A relaunch held back by a removal starts from setRemovalsInFlight when the
 * count falls below one. Full disk access is read as the last answer of an AccessWatch.
 */
#include "app/shell/model/AppModel.h"

#include <QGuiApplication>

#include "app/shell/desktop/FullDiskAccess.h"
#include "app/shell/model/AccessWatch.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellSound.h"
#include "app/shell/settings/SettingsStore.h"
#include "app/shell/updates/AppUpdates.h"
#include "app/shell/updates/RulesUpdates.h"

namespace lumora::app {

AppModel::AppModel(std::shared_ptr<const engine::Database> bundled, ShellEnvironment environment,
                   QObject* parent)
    : QObject(parent), env_(std::move(environment)), bundled_(std::move(bundled)) {
    // Test mode keeps to its sandbox: no rules folder of the real home, no network.
    if (env_.sandbox) env_.rules.reset();
    helper_ = std::make_unique<HelperClient>(env_.helperService, env_.helperCaller, env_.clock,
                                             env_.dispatcher, env_.log);
    volumeSpace_ = std::make_unique<VolumeSpace>(env_.clock, env_.dispatcher, env_.mountedVolumes);
    fullDiskAccess_ = makeFullDiskAccess();
    // Asked already here, so that a detached probe may have answered by the time a section wants
    // to know.
    fullDiskAccess_->ask();
    // Comes after the sandbox check above, so test mode passes no rules configuration and has the
    // bundled database to go by.
    database_ = RulesConfiguration::activeDatabase(bundled_, env_.rules, env_.log);
    loadSettings();
    // The sound takes the stored choice, so this has to follow loadSettings.
    env_.sound->setEnabled(soundEnabled_);
}

// Defined here because the header only declares AccessWatch, AppUpdates and RulesUpdates, and
// unique_ptr needs the complete types to delete them.
AppModel::~AppModel() = default;

void AppModel::loadSettings() {
    SettingsStore& s = env_.settings;
    soundEnabled_ = s.boolean("sound").value_or(true);
    confirmBeforeDelete_ = s.boolean("confirm").value_or(true);
    // The two modes fall back in opposite ways: here anything but "trash", a missing key included,
    // means deletion, while below anything but "delete" means the Trash.
    junkRemoval_ = s.string("junkRemoval") == "trash" ? engine::RemovalMode::trash
                                                      : engine::RemovalMode::deletion;
    otherRemoval_ = s.string("otherRemoval") == "delete" ? engine::RemovalMode::deletion
                                                         : engine::RemovalMode::trash;
    exclusions_ = s.strings("exclusions").value_or(std::vector<std::string>{});
    language_ = env_.bundle.preferredLocalization(env_.userLanguages);
    // Fixed for the life of the process; setLanguage compares against it to tell whether a
    // relaunch is needed.
    runningLanguage_ = language_;
    diskShowsHidden_ = s.boolean("diskHidden").value_or(false);
    diskLargeRows_ = s.boolean("diskLargeRows").value_or(false);
    // The key holds the opposite of the member: with nothing stored, onboarding shows.
    showOnboarding_ = !s.boolean("onboarded").value_or(false);
}

void AppModel::setSoundEnabled(bool on) {
    // The signal goes out before the key is stored and the sound switched, so a directly connected
    // slot should read soundEnabled(), not the store.
    assign(soundEnabled_, on, &AppModel::soundEnabledChanged);
    env_.settings.set("sound", on);
    env_.sound->setEnabled(on);
}

void AppModel::setConfirmBeforeDelete(bool on) {
    assign(confirmBeforeDelete_, on, &AppModel::confirmBeforeDeleteChanged);
    env_.settings.set("confirm", on);
}

void AppModel::setJunkRemoval(engine::RemovalMode mode) {
    assign(junkRemoval_, mode, &AppModel::junkRemovalChanged);
    env_.settings.set("junkRemoval", std::string(engine::rawValue(mode)));
}

void AppModel::setOtherRemoval(engine::RemovalMode mode) {
    assign(otherRemoval_, mode, &AppModel::otherRemovalChanged);
    env_.settings.set("otherRemoval", std::string(engine::rawValue(mode)));
}

void AppModel::setExclusions(std::vector<std::string> exclusions) {
    // Stored first, since the next line moves the list away.
    env_.settings.set("exclusions", exclusions);
    assign(exclusions_, std::move(exclusions), &AppModel::exclusionsChanged);
}

void AppModel::setDiskShowsHidden(bool on) {
    assign(diskShowsHidden_, on, &AppModel::diskShowsHiddenChanged);
    env_.settings.set("diskHidden", on);
}

void AppModel::setDiskLargeRows(bool on) {
    assign(diskLargeRows_, on, &AppModel::diskLargeRowsChanged);
    env_.settings.set("diskLargeRows", on);
}

void AppModel::setLanguage(std::string language) {
    // Stored as a list of one, and before the move below empties the argument.
    env_.settings.set("AppleLanguages", std::vector<std::string>{language});
    assign(language_, std::move(language), &AppModel::languageSettingChanged);
    // The running process keeps its language; another choice takes effect after a relaunch, and
    // coming back to the running one needs none.
    assign(languageChanged_, language_ != runningLanguage_, &AppModel::languageChangedChanged);
    // A restart waiting for a removal is no longer wanted either.
    if (!languageChanged_) assign(relaunchWaiting_, false, &AppModel::relaunchWaitingChanged);
}

void AppModel::applicationBecameActive() {
    // Resigned at 100.0 and active again at 103.0 is 3.0 seconds, which counts as away; 102.9 does
    // not. Before the first resignation there is no time to compare, and the result is false.
    bool away = resignedAt_ && env_.clock.now() - *resignedAt_ >= awayThreshold;
    // Set before isActiveChanged fires, so its slots can already ask whether the user was away.
    cameBackFromAway_ = away;
    assign(isActive_, true, &AppModel::isActiveChanged);
}

void AppModel::applicationResignedActive() {
    resignedAt_ = env_.clock.now();
    assign(isActive_, false, &AppModel::isActiveChanged);
}

void AppModel::observeApplicationState() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Without a GUI application nothing is followed, and isActive_ stays as it was.
    if (!application) return;
    connect(application, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                // Only the first step out of the active state counts as resigning: going on from
                // inactive to hidden leaves resignedAt_ alone, so the time away is measured from
                // its start.
                if (state == Qt::ApplicationActive)
                    applicationBecameActive();
                else if (isActive_)
                    applicationResignedActive();
            });
}

void AppModel::setToast(std::optional<Toast> toast) {
    assign(toast_, std::move(toast), &AppModel::toastChanged);
}

void AppModel::setRemovalsInFlight(int count) {
    assign(removalsInFlight_, count, &AppModel::removalsInFlightChanged);
    if (relaunchWaiting_ && removalsInFlight_ < 1) {
        // Cleared before the start, so a later change of the count cannot start a second relaunch.
        assign(relaunchWaiting_, false, &AppModel::relaunchWaitingChanged);
        startRelaunch();
    }
}

std::unique_ptr<AccessWatch> AppModel::makeFullDiskAccess() {
    // An environment with its own probe is answered within ask() itself, on the calling thread.
    if (env_.fullDiskAccess)
        return std::make_unique<AccessWatch>(env_.dispatcher, env_.fullDiskAccess,
                                             AccessWatch::Runs::atOnce);
    // The lambda holds a copy of the home path and not the model, since a detached probe may
    // outlive it.
    return std::make_unique<AccessWatch>(
        env_.dispatcher, [home = env_.realHome] { return app::hasFullDiskAccess(home); },
        AccessWatch::Runs::detached);
}

bool AppModel::hasFullDiskAccess() {
    fullDiskAccess_->ask();
    // With a detached probe this is the answer from before the ask above; the new one comes with
    // answered().
    return fullDiskAccess_->answer().value_or(true);
}

void AppModel::finishOnboarding() {
    assign(showOnboarding_, false, &AppModel::showOnboardingChanged);
}

}  // namespace lumora::app
