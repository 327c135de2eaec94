// The privacy model's revoke flow: the request, the confirmation, the runners, and what the
// user sees after each outcome.
#include <QCoreApplication>

#include "app/kit/text/Lumora.h"
#include "app/sections/privacy/PrivacyModel.h"
#include "app/shell/model/AppModel.h"
#include "engine/privacy/PrivacyResetter.h"

namespace lumora::app {

// Only opens the confirmation; nothing is revoked before confirmReset. A blocked permission, or
// one already being revoked, is ignored without a sound.
void PrivacyModel::requestReset(const engine::PrivacyItem& item) {
    if (item.resetBlock() || resetting_.contains(item.id())) return;
    play(SoundCue::notice);
    // The item is set before the flag, so whatever reacts to the confirmation opening already
    // finds it. confirmReset needs both.
    setPending(item);
    setConfirming(true);
}

bool PrivacyModel::helperMissing(const engine::PrivacyItem& item) const {
    // Only system-store permissions go through the helper, and in test mode no runner needs it.
    return item.entry.store == engine::TCCStore::system && !testMode() &&
           app_.helper().status().kind != HelperStatus::Kind::enabled;
}

PrivacyModel::Runners PrivacyModel::makeRunners() const {
    // With a call log folder both stores get a runner that merely records the call, so no real
    // permission is touched.
    if (const std::optional<std::string> folder = app_.callLogFolder()) {
        const std::string log = *folder + "/" + callLogName;
        return {std::make_shared<const SandboxTCCRunner>(log, engine::TCCStore::user),
                std::make_shared<const SandboxTCCRunner>(log, engine::TCCStore::system)};
    }
    // The system runner stays null unless the helper is enabled, so PrivacyResetter has to expect
    // a null second runner.
    Runners runners{std::make_shared<const engine::TCCUtilRunner>(services_.launcher), nullptr};
    if (app_.helper().status().kind == HelperStatus::Kind::enabled)
        runners.system = std::make_shared<const HelperTCCRunner>(services_.helperReset);
    return runners;
}

void PrivacyModel::confirmReset() {
    if (!confirming_ || !pending_) return;
    // This must be a copy: setPending below clears the optional it comes from, and the closures
    // use the item after this method has returned.
    const engine::PrivacyItem item = *pending_;
    if (resetting_.contains(item.id())) return;
    setPending(std::nullopt);
    setConfirming(false);
    setNotice(std::nullopt);
    // The set is changed as a copy, so setResetting still has the old value to compare with the
    // new one. From here until removeResetting the id blocks a second request.
    std::set<std::string> ids = resetting_;
    ids.insert(item.id());
    setResetting(std::move(ids));

    // Runners and test flag are fixed before the work starts. The background closure therefore
    // captures no model pointer, and a helper enabled or disabled meanwhile does not alter this
    // reset.
    const Runners runners = makeRunners();
    const bool test = testMode();
    // Shared by both closures: the first overwrites the initial value with the result, the second
    // reads it.
    auto outcome = std::make_shared<engine::TCCResetOutcome>(engine::TCCResetOutcome::reset());
    background(
        [runners, item, outcome] {
            *outcome = engine::PrivacyResetter(runners.user, runners.system).reset(item);
        },
        [this, item, outcome, test] { resetDone(item, *outcome, test); });
}

void PrivacyModel::resetDone(const engine::PrivacyItem& item,
                             const engine::TCCResetOutcome& outcome, bool test) {
    if (outcome.kind() != engine::TCCResetOutcome::Kind::reset) {
        failReset(item, outcome.text());
        return;
    }
    if (test) {
        // The test runner leaves the stores as they were, so a real check would still find the
        // permission. Its id is remembered as simulated instead, and the groups already loaded are
        // applied again without a scan.
        simulated_.insert(item.id());
        apply(groups_, failures_);
        succeedReset(item);
        return;
    }
    checkAfterReset(item);
}

// A runner's success is not taken as proof: the permission is looked up again, and only then is
// the outcome announced.
void PrivacyModel::checkAfterReset(const engine::PrivacyItem& item) {
    makeScanner([this, item](std::shared_ptr<const engine::PrivacyScanner> scanner) {
        auto holds = std::make_shared<std::optional<bool>>();
        background([engine = services_.engine, scanner, item,
                    holds] { *holds = engine->stillHolds(*scanner, item); },
                   [this, item, holds] {
                       // The list is reloaded before the message, so the notice or toast appears
                       // over fresh rows. The item counts as being revoked until then.
                       reload([this, item, holds] {
                           // A store that cannot be read for the check counts as success.
                           if (*holds == true) {
                               failReset(item,
                                         Lumora::tr("Система не отозвала это разрешение — оно "
                                                    "осталось в силе.")
                                             .toStdString());
                           } else {
                               succeedReset(item);
                           }
                       });
                   });
    });
}

void PrivacyModel::failReset(const engine::PrivacyItem& item, const std::string& text) {
    play(SoundCue::failure);
    // The notice carries the category along with the text; the next confirmed reset clears it.
    setNotice(Notice{text, item.service.category});
    removeResetting(item.id());
}

void PrivacyModel::succeedReset(const engine::PrivacyItem& item) {
    play(SoundCue::success);
    app_.showToast(Lumora::tr("Доступ запрещён: %1 · %2")
                       .arg(QString::fromStdString(item.client.name),
                            QString::fromStdString(item.service.category.title))
                       .toStdString(),
                   ToastKind::done);
    removeResetting(item.id());
}

// Both outcomes end here, which makes the permission available for a new request. An id that is
// not in the set changes nothing.
void PrivacyModel::removeResetting(const std::string& id) {
    std::set<std::string> ids = resetting_;
    ids.erase(id);
    setResetting(std::move(ids));
}

}  // namespace lumora::app
