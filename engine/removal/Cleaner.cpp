#include "engine/removal/Cleaner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/Localization.h"
#include "helper-protocol/AnchoredFiles.h"
#include "helper-protocol/BusyTrashes.h"
#include "helper-protocol/LaunchJobFacts.h"
#include "helper-protocol/LaunchJobPolicy.h"
#include "helper-protocol/RemovalChecks.h"
#include "helper-protocol/ResolvedFolder.h"
#include "helper-protocol/SafetyPolicy.h"
#include "helper-protocol/StorageRemovalPolicy.h"
#include "helper-protocol/UserVolumes.h"
#include "platform/AccountHome.h"
#include "platform/AccountHomes.h"
#include "platform/FileProbe.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
namespace AnchoredFiles = helper_protocol::AnchoredFiles;

constexpr std::string_view protectedReason = Localization::key("Путь защищён от удаления");
constexpr std::string_view needsHelperReason =
    Localization::key("Нужен помощник для системных папок");
// The helper's words for a path it would refuse.
constexpr std::string_view notAllowedReason = "Path is not allowed";
// The platform's text for a write that failed for no known reason.
constexpr std::string_view writeFailedReason = "The file couldn’t be saved.";

// A list that any program could have written must not name another job to be unloaded; such a
// list is still removed, only without the unload.
bool mayUnload(const std::string& label, const std::string& plistPath) {
    return helper_protocol::SafetyPolicy::userLaunchJobUnloadAllowed(
        label, helper_protocol::LaunchJobFacts::read(plistPath));
}

// A target's parent folder, resolved once, or why it could not be.
struct Parent {
    std::optional<helper_protocol::ResolvedFolder> resolved;
    std::string failure;     // the reason, when not resolved
    int failureCode = 0;     // its errno
    bool untrusted = false;  // a link on the way belongs to neither root nor the user
};

// Whether nothing is at `p` itself, a symbolic link not followed.
bool isGone(const std::string& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

Parent resolveParent(const std::string& p, uid_t user) {
    Parent parent;
    try {
        parent.resolved = helper_protocol::resolveFolder(path::parent(p), user);
    } catch (const helper_protocol::UntrustedLink&) {
        parent.untrusted = true;
    } catch (const AnchoredFiles::Failure& failure) {
        parent.failure = failure.errorDescription();
        parent.failureCode = failure.code();
    }
    return parent;
}

// Follows the removal of one user target for good: stops between its files when asked, and
// moves the progress through the target's share by the bytes removed against its size, at
// most once per interval. Fractions are (index + part) / total, as the targets' own are, so
// that they stay in order with them.
class TargetProgress final : public AnchoredFiles::RemovalWatch {
  public:
    using Clock = std::chrono::steady_clock;

    TargetProgress(const Cleaner::Progress& onProgress, std::stop_token stop, double index,
                   double total, std::int64_t size, Clock::duration interval)
        : onProgress_(onProgress),
          stop_(std::move(stop)),
          index_(index),
          total_(total),
          size_(size),
          interval_(interval),
          lastReport_(Clock::now()) {}

    bool stopRequested() override { return stopped_ = stop_.stop_requested(); }
    // Whether it stopped the removal part-way.
    bool stopped() const { return stopped_; }
    // Whether any entry was removed, and the bytes they freed.
    bool removedAny() const { return removedAny_; }
    std::int64_t removedBytes() const { return removedBytes_; }

    void removed(std::int64_t bytes) override {
        removedAny_ = true;
        removedBytes_ += bytes;
        if (!onProgress_ || size_ <= 0) return;
        // The whole share is reported by what comes next, once the target is done.
        double part = static_cast<double>(removedBytes_) / static_cast<double>(size_);
        if (part >= 1.0 || part <= reportedPart_) return;
        Clock::time_point now = Clock::now();
        if (now - lastReport_ < interval_) return;
        lastReport_ = now;
        reportedPart_ = part;
        onProgress_((index_ + part) / total_);
    }

  private:
    const Cleaner::Progress& onProgress_;
    std::stop_token stop_;
    double index_, total_;
    std::int64_t size_;
    Clock::duration interval_;
    Clock::time_point lastReport_;
    std::int64_t removedBytes_ = 0;
    double reportedPart_ = 0;
    bool stopped_ = false;
    bool removedAny_ = false;
};

// Counts what a removal for good frees, never stopping it.
class Tally final : public AnchoredFiles::RemovalWatch {
  public:
    bool stopRequested() override { return false; }
    void removed(std::int64_t freed) override { bytes += freed; }

    std::int64_t bytes = 0;
};

}  // namespace

std::string dataHomeFromEnvironment() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    return dataHome && dataHome[0] == '/' ? dataHome : "";
}

// One call of `clean`: the report it builds and what it reports to.
class Cleaner::Run {
  public:
    Run(const Cleaner& cleaner, const Progress& onProgress, std::stop_token stop)
        : cleaner_(cleaner),
          onProgress_(onProgress),
          stop_(std::move(stop)),
          home_(path::plain(cleaner.home_)) {}

    CleanReport clean(const std::vector<CleanTarget>& targets) {
        std::vector<const CleanTarget*> userTargets, privilegedTargets;
        for (const CleanTarget& target : targets)
            (target.needsPrivileges ? privilegedTargets : userTargets).push_back(&target);
        double total = targets.empty() ? 1.0 : static_cast<double>(targets.size());

        for (std::size_t i = 0; i < userTargets.size(); ++i) {
            if (stop_.stop_requested()) return cancelled();
            progress(static_cast<double>(i) / total);
            TargetProgress watch(onProgress_, stop_, static_cast<double>(i), total,
                                 userTargets[i]->size, cleaner_.system_.progressInterval);
            removeAsUser(*userTargets[i], watch);
            if (watch.stopped()) return cancelled();
        }
        if (!privilegedTargets.empty()) {
            if (stop_.stop_requested()) return cancelled();
            if (cleaner_.dryRun_)
                judgeForHelper(privilegedTargets);
            else if (!cleaner_.privileged_)
                for (const CleanTarget* target : privilegedTargets)
                    fail(*target, Localization::text(needsHelperReason), FailureKind::needsHelper);
            else if (!removeWithHelper(privilegedTargets))
                return cancelled();
        }
        progress(1.0);
        return std::move(report_);
    }

  private:
    // ---- the user's own rights ----

    void removeAsUser(const CleanTarget& target, TargetProgress& watch) {
        std::string p = path::plain(target.url);
        Parent parent = resolveParent(p, user_);
        if (!userMayRemove(p, parent)) {
            if (std::optional<FailureKind> kind = folderFailure(p, parent, target.action))
                return fail(target, parent.failure, *kind);
            return fail(target, Localization::text(protectedReason), FailureKind::protectedPath);
        }
        const CleanAction& action = target.action;
        if (cleaner_.dryRun_) return count(target);

        switch (action.kind()) {
            case CleanAction::Kind::deleteSimulator:
                if (runTool(cleaner_.system_.xcrun, {"simctl", "delete", action.payload()}))
                    return count(target);
                return fail(target, std::string(writeFailedReason));
            case CleanAction::Kind::unloadLaunchJob:
                // A job that was not loaded is no failure: only the property list's removal
                // decides. Once the job is unloaded its list goes too, whatever a stop says.
                // A list put in the listed one's place names no job of the user's choosing.
                if (!stillListed(target, seenNow(target, parent))) return changed(target);
                if (mayUnload(action.payload(), p))
                    runTool(cleaner_.system_.launchctl,
                            {"bootout", "gui/" + std::to_string(user_) + "/" + action.payload()});
                return removeInProcess(target, p, parent, nullptr);
            case CleanAction::Kind::removeItem:
                return removeInProcess(target, p, parent, &watch);
        }
    }

    // The path and its resolved twin must both pass. In the cleaning scope a parent that
    // cannot be opened fails the removal later, with its reason.
    bool userMayRemove(const std::string& p, const Parent& parent) {
        if (parent.untrusted) return false;
        if (scopeOf(p) == RemovalScope::cleaning) {
            if (!userRemovalAllowed(p, homes(), path::plain(cleaner_.system_.macRoot)))
                return false;
            return !parent.resolved ||
                   userRemovalAllowed(
                       helper_protocol::SafetyPolicy::resolvedTwin(p, parent.resolved->path),
                       twinHomes(), realMacRoot());
        }
        return parent.resolved && storageRoute(p, parent.resolved->path);
    }

    // The storage policy judges an item by its resolved folder. An item whose folder could not
    // be resolved, where the policy would allow it as it is written, fails for that reason: gone
    // with its folder, or on a file system that no longer answers. None for any other.
    std::optional<FailureKind> folderFailure(const std::string& p, const Parent& parent,
                                             const CleanAction& action) {
        if (action.kind() != CleanAction::Kind::removeItem || parent.resolved || parent.untrusted ||
            scopeOf(p) != RemovalScope::storage || !storageRoute(p, path::parent(p)))
            return std::nullopt;
        if (failureKindOf(parent.failureCode) == FailureKind::unreachable)
            return FailureKind::unreachable;
        if (isGone(p)) return FailureKind::gone;
        return std::nullopt;
    }

    const platform::FileProbe& probe() const {
        return cleaner_.system_.probe ? *cleaner_.system_.probe : platform::FileProbe::system();
    }

    // The homes a run judges by, judged at its first item that needs them.
    const platform::AccountHomes& homes() {
        if (!homes_) homes_ = platform::AccountHomes::judged(home_, probe());
        return *homes_;
    }

    // The same, the home also reached where its folders resolve, as the twins are written.
    const platform::AccountHomes& twinHomes() {
        if (!twinHomes_) twinHomes_ = homes().reachedAlsoAt(realHome());
        return *twinHomes_;
    }

    // Whether the storage policy routes `p`, whose folder resolves to `folder`, at all.
    bool storageRoute(const std::string& p, const std::string& folder) {
        const std::vector<platform::MountRecord> records = probe().mounts();
        return helper_protocol::StorageRemovalPolicy::route(
                   p, folder, homes(), cleaner_.protectedPaths_,
                   helper_protocol::UserVolumes::Table(records, homes()), probe())
            .has_value();
    }

    // The policy's answer, and in test mode the "/Applications" rule read below the folder
    // standing for "/": a path there is judged as the Mac path it stands for.
    static bool userRemovalAllowed(const std::string& p, const platform::AccountHomes& homes,
                                   const std::string& macRoot) {
        if (helper_protocol::SafetyPolicy::userRemovalAllowed(p, homes)) return true;
        if (macRoot.empty() || macRoot == "/" || !path::isInside(p, macRoot)) return false;
        const std::string standsFor = p.substr(macRoot.size());
        return path::isInside(helper_protocol::SafetyPolicy::folded(standsFor), "/applications") &&
               helper_protocol::SafetyPolicy::userRemovalAllowed(standsFor, homes);
    }

    // The folder standing for "/" as the twins are written: resolved as their parents are.
    const std::string& realMacRoot() {
        if (!realMacRoot_) {
            const std::string root = path::plain(cleaner_.system_.macRoot);
            realMacRoot_ = root;
            if (!root.empty()) {
                try {
                    realMacRoot_ = helper_protocol::resolveFolder(root, user_).path;
                } catch (const AnchoredFiles::Failure&) {
                    // An unreadable root keeps its written form; its twins then fail to match.
                }
            }
        }
        return *realMacRoot_;
    }

    // The home folder as the twins are written: resolved as their parents are.
    const std::string& realHome() {
        if (!realHome_) {
            try {
                realHome_ = helper_protocol::resolveFolder(home_, user_).path;
            } catch (const AnchoredFiles::Failure&) {
                realHome_ = home_;
            }
        }
        return *realHome_;
    }

    // Removes or trashes the item from the folder that was judged, the item itself (a link
    // included) never followed. A removal for good follows `watch` when there is one; the item
    // it stops part-way is neither counted nor failed, and one that fails part-way is a failure
    // that says what it freed.
    void removeInProcess(const CleanTarget& target, const std::string& p, const Parent& parent,
                         TargetProgress* watch) {
        if (!parent.resolved)
            return fail(target, parent.failure, failureKindOf(parent.failureCode));
        const helper_protocol::ResolvedFolder& folder = *parent.resolved;
        std::string name = path::lastComponent(p);
        const platform::ItemIdentity* listed = target.listed ? &*target.listed : nullptr;
        std::int64_t freed = 0;
        Tally tally;
        try {
            if (cleaner_.mode_ == RemovalMode::trash)
                AnchoredFiles::moveToTrashAt(name, folder.folder.get(), folder.path, homeTrash(),
                                             user_, ::getgid(), nullptr, listed, &freed,
                                             &busyTrashes_);
            else if (!watch)
                AnchoredFiles::removeAt(name, folder.folder.get(), tally, listed);
            else if (!AnchoredFiles::removeAt(name, folder.folder.get(), *watch, listed))
                return;
            if (cleaner_.mode_ == RemovalMode::deletion)
                freed = watch ? watch->removedBytes() : tally.bytes;
        } catch (const AnchoredFiles::NoTrash& failure) {
            return fail(target, failure.errorDescription(), FailureKind::noTrash);
        } catch (const AnchoredFiles::Changed&) {
            return changed(target);
        } catch (const AnchoredFiles::TrashBusy& failure) {
            return fail(target, failure.errorDescription(), FailureKind::trashBusy);
        } catch (const AnchoredFiles::NameRefused& failure) {
            return fail(target, failure.errorDescription(), FailureKind::nameRefused);
        } catch (const AnchoredFiles::Failure& failure) {
            if (watch && watch->removedAny())
                return failPartly(target, failure, watch->removedBytes());
            return fail(target, failure.errorDescription(), failureKindOf(failure.code()));
        }
        count(target, freed);
    }

    // The target's entry of its resolved folder as it is now; none where nothing can be examined.
    static std::optional<platform::ExaminedItem> seenNow(const CleanTarget& target,
                                                         const Parent& parent) {
        if (!parent.resolved) return std::nullopt;
        return platform::ExaminedItem::at(parent.resolved->folder.get(),
                                          path::lastComponent(path::plain(target.url)));
    }

    // Whether the item seen now is still the item listed. Nothing there, or nothing that can be
    // examined, tells no change: the removal then answers for itself.
    static bool stillListed(const CleanTarget& target,
                            const std::optional<platform::ExaminedItem>& now) {
        return !target.listed || !now || target.listed->describes(now->identity);
    }

    // The user's home Trash: in the data folder of the user's environment when there is one,
    // else in the home folder; with the home folder, where the account's lock folder lies.
    AnchoredFiles::HomeTrash homeTrash() {
        const CleanerSystem& system = cleaner_.system_;
        bool inDataHome = !system.dataHome.empty();
        // Asked once a run: the home is worked out only while a folder is still to be resolved.
        const auto home = [&system] {
            return system.trashHome.empty() ? platform::accountHome() : system.trashHome;
        };
        if (!trashBase_)
            trashBase_ =
                helper_protocol::resolveFolder(inDataHome ? system.dataHome : home(), user_);
        if (inDataHome && !homeBase_) {
            // Without it, the locks of a stick's Trash stay where they are on the stick.
            try {
                homeBase_ = helper_protocol::resolveFolder(home(), user_);
            } catch (const AnchoredFiles::Failure&) {
                homeBase_ = helper_protocol::ResolvedFolder{};
            }
        }
        const int homeFolder = inDataHome && homeBase_->folder ? homeBase_->folder.get() : -1;
        return {trashBase_->folder.get(),
                inDataHome ? AnchoredFiles::dataTrashName : AnchoredFiles::trashName, homeFolder,
                trashBase_->path};
    }

    // Whether the tool ran and exited with status 0. The run is not ended by cancellation,
    // only by its time-out.
    bool runTool(const std::string& tool, const std::vector<std::string>& arguments) const {
        std::optional<ProcessRunner::Result> result = ProcessRunner::run(
            tool, arguments, cleaner_.system_.toolTimeout, ProcessRunner::ErrorOutput::discard,
            false, stop_, cleaner_.system_.killGrace);
        return result && result->status == 0;
    }

    // ---- the helper ----

    void judgeForHelper(const std::vector<const CleanTarget*>& targets) {
        for (const CleanTarget* target : targets) {
            std::string p = path::plain(target->url);
            // The helper refuses a link of anyone else on the way; a parent that cannot be
            // resolved is judged as written.
            Parent resolved = resolveParent(p, user_);
            std::string parent = resolved.resolved ? resolved.resolved->path : path::parent(p);
            bool passes = false;
            if (!resolved.untrusted && scopeOf(p) == RemovalScope::storage)
                passes = storageRoute(p, parent);
            else if (!resolved.untrusted)
                passes = helper_protocol::SafetyPolicy::privilegedRemovalAllowed(p, parent, home_);
            if (passes)
                count(*target);
            else
                fail(*target, std::string(notAllowedReason), FailureKind::protectedPath);
        }
    }

    // Launch daemons one by one, then everything else in one batch. False when cancelled.
    // Each item is compared with what was listed just before its request goes, and one that
    // changed is not sent; the helper is sent what was listed too, and compares it again where
    // it opens the item after the administrator's approval. What it finds changed is counted
    // as changed here.
    bool removeWithHelper(const std::vector<const CleanTarget*>& targets) {
        PrivilegedExecutor& executor = *cleaner_.privileged_;
        bool toTrash = cleaner_.mode_ == RemovalMode::trash;
        std::vector<const CleanTarget*> batch;
        for (const CleanTarget* target : targets) {
            if (target->action.kind() != CleanAction::Kind::unloadLaunchJob) {
                batch.push_back(target);
                continue;
            }
            if (stop_.stop_requested()) return false;
            std::optional<platform::ExaminedItem> now = seenByUser(*target);
            if (!stillListed(*target, now)) {
                changed(*target);
                continue;
            }
            std::optional<std::string> error = executor.unloadLaunchDaemon(
                target->action.payload(), path::plain(target->url), target->listed, toTrash);
            // The helper leaves a property list that is not the one listed, and says so in words.
            if (error && !stillListed(*target, seenByUser(*target)))
                changed(*target);
            else if (error)
                fail(*target, *error);
            else
                count(*target, sizeForHelper(*target, now));
        }
        if (batch.empty()) return true;
        if (stop_.stop_requested()) return false;

        // The helper judges each item by the policy it was judged by here.
        std::vector<const CleanTarget*> chosen, found;
        for (const CleanTarget* target : batch)
            (scopeOf(path::plain(target->url)) == RemovalScope::storage ? chosen : found)
                .push_back(target);
        if (!chosen.empty()) sendToHelper(chosen, true, toTrash);
        if (found.empty()) return true;
        if (!chosen.empty() && stop_.stop_requested()) return false;
        sendToHelper(found, false, toTrash);
        return true;
    }

    void sendToHelper(const std::vector<const CleanTarget*>& targets, bool chosen, bool toTrash) {
        PrivilegedExecutor& executor = *cleaner_.privileged_;
        std::vector<const CleanTarget*> batch;
        std::vector<std::int64_t> sizes;
        for (const CleanTarget* target : targets) {
            std::optional<platform::ExaminedItem> now = seenByUser(*target);
            if (!stillListed(*target, now)) {
                changed(*target);
                continue;
            }
            batch.push_back(target);
            sizes.push_back(sizeForHelper(*target, now));
        }
        if (batch.empty()) return;
        std::vector<std::string> paths;
        PrivilegedExecutor::Listed listed;
        for (const CleanTarget* target : batch) {
            paths.push_back(path::plain(target->url));
            listed.push_back(target->listed);
        }
        PrivilegedExecutor::Failures failures = chosen
                                                    ? executor.removeChosen(paths, listed, toTrash)
                                                    : executor.removeItems(paths, listed, toTrash);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            auto failure = failures.find(paths[i]);
            if (failure != failures.end())
                fail(*batch[i], failure->second.reason, failure->second.kind);
            else
                count(*batch[i], sizes[i]);
        }
    }

    // An item the helper is to take, as the user sees it just before the helper is asked.
    std::optional<platform::ExaminedItem> seenByUser(const CleanTarget& target) {
        return seenNow(target, resolveParent(path::plain(target.url), user_));
    }

    // What the helper frees by taking the item: a file's allocated bytes as it is now; anything
    // else as listed, since the user may not see all that a folder holds.
    static std::int64_t sizeForHelper(const CleanTarget& target,
                                      const std::optional<platform::ExaminedItem>& now) {
        if (!now || !S_ISREG(now->status.st_mode)) return target.size;
        return static_cast<std::int64_t>(now->status.st_blocks) * 512;
    }

    // ---- the policy of each item ----

    // The cleaner's scope, but where large files' items lie on a user's volume, the storage
    // browser's.
    RemovalScope scopeOf(const std::string& p) {
        if (cleaner_.scope_ != RemovalScope::cleaningAndVolumes) return cleaner_.scope_;
        return onUserVolume(p) ? RemovalScope::storage : RemovalScope::cleaning;
    }

    bool onUserVolume(const std::string& p) {
        std::optional<std::string> normal = helper_protocol::StorageRemovalPolicy::normalized(p);
        if (!normal) return false;
        if (!mounts_) mounts_ = probe().mounts();
        return helper_protocol::UserVolumes::place(*normal, *mounts_).kind ==
               helper_protocol::UserVolumes::Placement::Kind::inside;
    }

    // ---- the report ----

    // Removed, having freed `freed` bytes as measured where it went; without a measure (a dry
    // run, a simulator's tool), the size listed.
    void count(const CleanTarget& target, std::int64_t freed) {
        report_.removedBytes += freed;
        report_.removedCount += 1;
        report_.removed.push_back(path::plain(target.url));
    }
    void count(const CleanTarget& target) { count(target, target.size); }

    // A failure for want of the item, with nothing at its path now, is no failure: the item
    // was gone already. Something still there (a folder whose inside changed meanwhile) fails.
    // An item the helper found changed is counted with those found changed here.
    void fail(const CleanTarget& target, std::string reason,
              FailureKind kind = FailureKind::other) {
        if (kind == FailureKind::changed) return changed(target);
        std::string p = path::plain(target.url);
        if (kind == FailureKind::gone && isGone(p))
            return report_.alreadyGone.push_back(std::move(p));
        report_.failures.push_back({std::move(p), std::move(reason), kind});
    }

    // What is left of the item stays where it was, whatever its failure's kind says: the bytes
    // that went are credited, the item is not counted as removed.
    void failPartly(const CleanTarget& target, const AnchoredFiles::Failure& failure,
                    std::int64_t freedBytes) {
        report_.removedBytes += freedBytes;
        report_.failures.push_back({path::plain(target.url), failure.errorDescription(),
                                    failureKindOf(failure.code()), true, freedBytes});
    }
    // Not the item listed: left where it is, neither removed nor failed.
    void changed(const CleanTarget& target) { report_.changed.push_back(path::plain(target.url)); }

    void progress(double fraction) const {
        if (onProgress_) onProgress_(fraction);
    }

    CleanReport cancelled() {
        report_.cancelled = true;
        return std::move(report_);
    }

    const Cleaner& cleaner_;
    const Progress& onProgress_;
    std::stop_token stop_;
    std::string home_;
    uid_t user_ = ::getuid();
    std::optional<std::string> realHome_;
    std::optional<platform::AccountHomes> homes_;
    std::optional<platform::AccountHomes> twinHomes_;
    std::optional<std::string> realMacRoot_;
    std::optional<helper_protocol::ResolvedFolder> trashBase_;
    // A Trash this run found busy is not waited for again: its other items are refused at once.
    helper_protocol::BusyTrashes busyTrashes_;
    std::optional<helper_protocol::ResolvedFolder> homeBase_;   // with a data folder of its own
    std::optional<std::vector<platform::MountRecord>> mounts_;  // read once, when first asked
    CleanReport report_;
};

Cleaner::Cleaner(RemovalMode mode, bool dryRun, std::string home,
                 std::shared_ptr<PrivilegedExecutor> privileged, RemovalScope scope,
                 std::vector<std::string> protectedPaths, std::shared_ptr<RemovalActivity> activity,
                 System system)
    : mode_(mode),
      dryRun_(dryRun),
      home_(std::move(home)),
      privileged_(std::move(privileged)),
      scope_(scope),
      protectedPaths_(std::move(protectedPaths)),
      activity_(std::move(activity)),
      system_(std::move(system)) {}

CleanReport Cleaner::clean(const std::vector<CleanTarget>& targets, const Progress& onProgress,
                           std::stop_token stop) const {
    return Run(*this, onProgress, std::move(stop)).clean(targets);
}

}  // namespace lumora::engine
