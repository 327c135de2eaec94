#include "engine/removal/Cleaner.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/Localization.h"
#include "helper-protocol/AnchoredFiles.h"
#include "helper-protocol/LaunchJobFacts.h"
#include "helper-protocol/LaunchJobPolicy.h"
#include "helper-protocol/RemovalChecks.h"
#include "helper-protocol/StorageRemovalPolicy.h"
#include "platform/FileProbe.h"
#include "platform/PathRules.h"

namespace lumora::kit {
namespace {

namespace path = platform::path;
namespace AnchoredFiles = xpc::AnchoredFiles;

constexpr std::string_view protectedReason = "Путь защищён от удаления";
constexpr std::string_view needsHelperReason = "Нужен помощник для системных папок";
// The helper's words for a path it would refuse, and for a launch job it will not touch.
constexpr std::string_view notAllowedReason = "Path is not allowed";
constexpr std::string_view launchJobNotAllowedReason = "Launch job is not allowed";
// The platform's text for a write that failed for no known reason.
constexpr std::string_view writeFailedReason = "The file couldn’t be saved.";

std::optional<std::string> resolvedParent(const std::string& p) {
    return platform::FileProbe::system().realPath(path::parent(p));
}

std::string currentUsersHome() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found)
        return found->pw_dir;
    return {};
}

// The label is one a user job may carry and the one its property list declares: a list that
// any program could have written must not name another job to be unloaded.
bool isTheListsOwnLabel(const std::string& label, const std::string& plistPath) {
    if (!xpc::SafetyPolicy::launchLabelAllowed(label)) return false;
    std::optional<std::string> declared = xpc::LaunchJobFacts::read(plistPath).label;
    return declared && *declared == label;
}

}  // namespace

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
            removeAsUser(*userTargets[i]);
        }
        if (!privilegedTargets.empty()) {
            if (stop_.stop_requested()) return cancelled();
            if (cleaner_.dryRun_)
                judgeForHelper(privilegedTargets);
            else if (!cleaner_.privileged_)
                for (const CleanTarget* target : privilegedTargets)
                    fail(*target, Localization::text(needsHelperReason));
            else if (!removeWithHelper(privilegedTargets))
                return cancelled();
        }
        progress(1.0);
        return std::move(report_);
    }

  private:
    // ---- the user's own rights ----

    void removeAsUser(const CleanTarget& target) {
        std::string p = path::plain(target.url);
        if (!userMayRemove(p)) return fail(target, Localization::text(protectedReason));
        const CleanAction& action = target.action;
        if (action.kind() == CleanAction::Kind::unloadLaunchJob &&
            !isTheListsOwnLabel(action.payload(), p))
            return fail(target, std::string(launchJobNotAllowedReason));
        if (cleaner_.dryRun_) return count(target);

        switch (action.kind()) {
            case CleanAction::Kind::deleteSimulator:
                if (runTool(cleaner_.system_.xcrun, {"simctl", "delete", action.payload()}))
                    return count(target);
                return fail(target, std::string(writeFailedReason));
            case CleanAction::Kind::unloadLaunchJob:
                // A job that was not loaded is no failure: only the property list's removal
                // decides.
                runTool(cleaner_.system_.launchctl,
                        {"bootout", "gui/" + std::to_string(::getuid()) + "/" + action.payload()});
                return removeInProcess(target, p);
            case CleanAction::Kind::removeItem:
                return removeInProcess(target, p);
        }
    }

    bool userMayRemove(const std::string& p) const {
        if (cleaner_.scope_ == RemovalScope::cleaning)
            return xpc::SafetyPolicy::userRemovalAllowed(p, home_);
        std::optional<std::string> parent = resolvedParent(p);
        return parent &&
               xpc::StorageRemovalPolicy::route(p, *parent, home_, cleaner_.protectedPaths_)
                   .has_value();
    }

    // Removes or trashes the item through its real parent folder, the item itself (a link
    // included) never followed.
    void removeInProcess(const CleanTarget& target, const std::string& p) {
        std::string parentPath = path::parent(p);
        errno = 0;
        std::optional<std::string> parent = platform::FileProbe::system().realPath(parentPath);
        int resolveError = errno != 0 ? errno : ENOENT;
        try {
            if (!parent) throw AnchoredFiles::Failure("open " + parentPath, resolveError);
            std::string name = path::lastComponent(p);
            if (cleaner_.mode_ == RemovalMode::trash)
                AnchoredFiles::moveToTrash(name, *parent, trashHome(), ::getuid(), ::getgid());
            else
                AnchoredFiles::remove(name, *parent);
        } catch (const AnchoredFiles::Failure& failure) {
            return fail(target, failure.errorDescription());
        }
        count(target);
    }

    const std::string& trashHome() {
        if (!trashHome_) {
            std::string home = cleaner_.system_.trashHome.empty() ? currentUsersHome()
                                                                  : cleaner_.system_.trashHome;
            trashHome_ = platform::FileProbe::system().realPath(home).value_or(home);
        }
        return *trashHome_;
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
            std::string parentPath = path::parent(p);
            std::string parent =
                platform::FileProbe::system().realPath(parentPath).value_or(parentPath);
            bool passes =
                cleaner_.scope_ == RemovalScope::storage
                    ? xpc::StorageRemovalPolicy::route(p, parent, home_, cleaner_.protectedPaths_)
                          .has_value()
                    : xpc::SafetyPolicy::privilegedRemovalAllowed(p, parent, home_);
            if (passes)
                count(*target);
            else
                fail(*target, std::string(notAllowedReason));
        }
    }

    // Launch daemons one by one, then everything else in one batch. False when cancelled.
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
            std::optional<std::string> error = executor.unloadLaunchDaemon(
                target->action.payload(), path::plain(target->url), toTrash);
            if (error)
                fail(*target, *error);
            else
                count(*target);
        }
        if (batch.empty()) return true;
        if (stop_.stop_requested()) return false;

        std::vector<std::string> paths;
        for (const CleanTarget* target : batch) paths.push_back(path::plain(target->url));
        PrivilegedExecutor::Failures failures = cleaner_.scope_ == RemovalScope::storage
                                                    ? executor.removeChosen(paths, toTrash)
                                                    : executor.removeItems(paths, toTrash);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            auto failure = failures.find(paths[i]);
            if (failure != failures.end())
                fail(*batch[i], failure->second);
            else
                count(*batch[i]);
        }
        return true;
    }

    // ---- the report ----

    void count(const CleanTarget& target) {
        report_.removedBytes += target.size;
        report_.removedCount += 1;
        report_.removed.push_back(path::plain(target.url));
    }

    void fail(const CleanTarget& target, std::string reason) {
        report_.failures.push_back({path::plain(target.url), std::move(reason)});
    }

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
    std::optional<std::string> trashHome_;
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

}  // namespace lumora::kit
