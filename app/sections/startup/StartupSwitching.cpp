// The startup model's switching: the request of a row's switch, the confirmation of switching a
// system-wide job off, the helper check, the switch itself and its feedback.
#include <QCoreApplication>

#include <unistd.h>

#include "app/kit/text/Lumora.h"
#include "app/sections/startup/HelperLaunchJobSwitch.h"
#include "app/sections/startup/StartupModel.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "engine/startup/SimulatedLaunchJobSwitch.h"
#include "engine/startup/SystemLaunchctl.h"

namespace lumora::app {
namespace {

std::string text(const char* source) {
    return Lumora::tr(source).toStdString();
}

QString q(const std::string& value) {
    return QString::fromStdString(value);
}

// Switched off: launchd's override when it has one, else the property list's own flag.
bool isSwitchedOff(const engine::StartupItem& item) {
    // The override has the same sense as disabledInPlist, true for off: an override of false keeps
    // a job on though its property list says disabled.
    return item.override.value_or(item.disabledInPlist);
}

}  // namespace

void StartupModel::requestToggle(const QString& id) {
    const std::string wanted = id.toStdString();
    auto found = std::find_if(items_.begin(), items_.end(),
                              [&](const engine::StartupItem& item) { return item.id == wanted; });
    if (found != items_.end()) requestToggle(*found);
}

// Only launch jobs that are neither blocked nor already switching get through. Switching off a job
// that needs the administrator stops at the confirmation, and confirmToggle() goes on from there;
// the other switches go straight to toggle().
void StartupModel::requestToggle(const engine::StartupItem& item) {
    if (item.toggleBlock || item.source != engine::StartupSource::launchJob ||
        switching_.count(item.id))
        return;
    const bool off = isSwitchedOff(item);
    if (!off && item.needsAdmin()) {
        play(SoundCue::notice);
        setPending(item);
        setConfirming(true);
        return;
    }
    // The new state is the opposite of the current one: a job that is off (true) gets enabled, one
    // that is on (false) disabled.
    toggle(item, off);
}

void StartupModel::confirmToggle() {
    // A second confirm (a repeated Return) must not start a second switch of the same item.
    if (!confirming_ || !pending_ || switching_.count(pending_->id)) return;
    setConfirming(false);
    // Only switching off is ever confirmed, so enable is false here.
    toggle(*pending_, false);
}

// Gives the reason why a switch cannot start, or nothing when the helper is enabled or not needed.
// The kinds that break out of the switch share the text after it.
std::optional<std::string> StartupModel::helperNotice(const engine::StartupItem& item) const {
    if (!item.needsAdmin() || testMode()) return std::nullopt;
    switch (app_.helper().status().kind) {
        case HelperStatus::Kind::enabled:
            return std::nullopt;
        case HelperStatus::Kind::outdated:
            return text(QT_TRANSLATE_NOOP(
                "Lumora",
                "Помощник устарел: обновите его в Настройках, чтобы переключать системные агенты и "
                "службы."));
        case HelperStatus::Kind::notInstalled:
        case HelperStatus::Kind::needsApproval:
        case HelperStatus::Kind::unavailable:
            break;
    }
    return text(QT_TRANSLATE_NOOP(
        "Lumora", "Для системных агентов и служб нужен помощник: установите его в Настройках."));
}

engine::StartupToggler StartupModel::makeToggler() {
    const std::uint32_t uid = ::getuid();
    if (testMode()) {
        // The result is not used; the call comes before sandboxLaunchd_ is read. The toggler and
        // the simulated switch then share that one object.
        launchctl();
        return {app_.sandbox()->home, app_.sandbox()->root, uid, sandboxLaunchd_,
                std::make_shared<engine::SimulatedLaunchJobSwitch>(app_.sandbox()->root, uid,
                                                                   sandboxLaunchd_)};
    }
    // Stays null unless the helper is enabled; the toggler is then built without a privileged
    // switch.
    std::shared_ptr<const engine::LaunchJobSwitching> privileged;
    if (app_.helper().status().kind == HelperStatus::Kind::enabled)
        privileged = std::make_shared<HelperLaunchJobSwitch>(app_.helper().caller());
    return {app_.home(), "/", uid, std::make_shared<engine::SystemLaunchctl>(true), privileged};
}

void StartupModel::toggle(const engine::StartupItem& item, bool enable) {
    setNotice(std::nullopt);
    // The id stays in switching_ until applyOutcome() or the blocked branch below takes it out.
    // Every ending has to do so, or requestToggle() would refuse the item from then on.
    insertSwitching(item.id);
    if (std::optional<std::string> blocked = helperNotice(item)) {
        play(SoundCue::failure);
        removeSwitching(item.id);
        setNotice(std::move(blocked));
        return;
    }
    std::weak_ptr<Life> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    // makeToggler() runs in the capture list, on the calling thread, so the background job has its
    // own toggler, item and function and does not read the model. The dispatcher is held by
    // reference and must outlive the job.
    dispatcher.background(
        [this, life, &dispatcher, toggler = makeToggler(), item, enable, run = services_.toggle] {
            engine::StartupToggleOutcome outcome = run(toggler, enable, item);
            dispatcher.main([this, life, item, enable, outcome] {
                // The model may be gone by now, so nothing may be used through `this` before this
                // check.
                if (!life.lock()) return;
                // The feedback waits for a state pass that read launchd after this switch.
                reload([this, item, enable, outcome] { applyOutcome(item, enable, outcome); });
            });
        });
}

// Success returns from inside the switch; the other kinds only choose a message and share the
// sound, the release of the item and the notice at the end.
void StartupModel::applyOutcome(const engine::StartupItem& item, bool enable,
                                const engine::StartupToggleOutcome& outcome) {
    std::string message;
    switch (outcome.kind()) {
        case engine::StartupToggleOutcome::Kind::done:
            removeSwitching(item.id);
            announceSwitched(item, enable);
            return;
        case engine::StartupToggleOutcome::Kind::notAllowed:
            message =
                text(QT_TRANSLATE_NOOP("Lumora", "Этот объект нельзя переключить из Lumora."));
            break;
        case engine::StartupToggleOutcome::Kind::needsHelper:
            message = text(QT_TRANSLATE_NOOP(
                "Lumora",
                "Для системных агентов и служб нужен помощник: установите его в Настройках."));
            break;
        case engine::StartupToggleOutcome::Kind::failed:
            // The two-argument arg() fills both places in one pass, so a "%2" inside the item's
            // name stays as it is.
            message = Lumora::tr("Не получилось переключить «%1»: %2")
                          .arg(q(item.name), q(outcome.text()))
                          .toStdString();
            break;
    }
    play(SoundCue::failure);
    removeSwitching(item.id);
    setNotice(std::move(message));
}

void StartupModel::announceSwitched(const engine::StartupItem& item, bool enabled) {
    play(enabled ? SoundCue::click : SoundCue::success);
    // QT_TRANSLATE_NOOP marks both literals for extraction; tr() looks up the chosen one at run
    // time.
    const char* phrase = enabled ? QT_TRANSLATE_NOOP("Lumora", "Включено: %1")
                                 : QT_TRANSLATE_NOOP("Lumora", "Выключено: %1");
    app_.showToast(Lumora::tr(phrase).arg(q(item.name)).toStdString(), ToastKind::done);
}

}  // namespace lumora::app
