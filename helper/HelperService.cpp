#include "helper/HelperService.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>

#include "helper-protocol/AnchoredFiles.h"
#include "helper-protocol/BusyTrashes.h"
#include "helper-protocol/CallerAccess.h"
#include "helper-protocol/HelperConstants.h"
#include "helper-protocol/LaunchJobFacts.h"
#include "helper-protocol/LaunchJobPlan.h"
#include "helper-protocol/LaunchJobPolicy.h"
#include "helper-protocol/LookupBudget.h"
#include "helper-protocol/OwnFiles.h"
#include "helper-protocol/RemovalBatch.h"
#include "helper-protocol/RemovalChecks.h"
#include "helper-protocol/ResolvedFolder.h"
#include "helper-protocol/SafetyPolicy.h"
#include "helper-protocol/StorageRemovalPolicy.h"
#include "helper-protocol/TCCResetPolicy.h"
#include "platform/PathRules.h"
#include "platform/Sha256.h"
#include "platform/Text.h"

namespace lumora::helper {
namespace {

namespace path = platform::path;
using helper_protocol::RemovalFailure;
using helper_protocol::RemovalFailureKind;
using helper_protocol::AnchoredFiles::Failure;

// How long a look-up out of time is watched for a sign that it still moves on.
constexpr std::chrono::milliseconds lateGrace{500};

// A failed system call as a removal's answer: its text, short (where it names the item `name`,
// by cutting the name), and the kind of its errno.
RemovalFailure failureOf(const Failure& failure, std::string_view name = {}) {
    return {helper_protocol::RemovalBatch::shortened(failure.errorDescription(), name),
            helper_protocol::removalFailureKindOf(failure.code())};
}

// The answers a look-up may give, never destroyed: a look-up left asleep in a file system that
// stopped answering may wake and give one while the process exits.
const RemovalFailure& refusedPath =
    *new RemovalFailure{pathNotAllowed, RemovalFailureKind::protectedPath};

// The parent folder of a path, resolved once and opened for the caller within `budget`, or why
// it could not be: a folder missing, or no folder, is gone; a file system that no longer answers
// is unreachable; anyone else's link on the way, or a folder past the look-up's bounds (too
// many links, too long a path, the request's steps spent), is the path policy's refusal.
struct ParentLookup {
    std::optional<helper_protocol::ResolvedFolder> folder;
    RemovalFailure failure;  // when there is no folder
};

// With `caller`, a folder on the way they could not have searched is refused as well, telling
// nothing of what lies beyond.
ParentLookup resolvedParent(const std::string& p, uid_t client,
                            helper_protocol::LookupBudget& budget,
                            const helper_protocol::CallerAccess::Caller* caller = nullptr) {
    try {
        return {helper_protocol::resolveFolder(path::parent(p), client, budget, caller), {}};
    } catch (const helper_protocol::UntrustedLink&) {
        return {std::nullopt, refusedPath};
    } catch (const helper_protocol::ClosedToCaller&) {
        return {std::nullopt, refusedPath};
    } catch (const Failure& failure) {
        RemovalFailure answer = failureOf(failure);
        if (failure.code() == ENOTDIR) answer.kind = RemovalFailureKind::gone;
        if (answer.kind != RemovalFailureKind::gone &&
            answer.kind != RemovalFailureKind::unreachable)
            answer = refusedPath;
        return {std::nullopt, std::move(answer)};
    } catch (const std::exception&) {
        return {std::nullopt, refusedPath};
    }
}

// Whether the entry `name` of `folder` is still the item the helper examined there. Nothing
// there, or nothing that can be examined, tells no change: the removal then answers for itself.
bool stillExamined(const helper_protocol::ResolvedFolder& folder, const std::string& name,
                   const platform::ItemIdentity& examined) {
    std::optional<platform::ItemIdentity> now =
        platform::ItemIdentity::at(folder.folder.get(), name);
    return !now || examined.describes(*now);
}

const RemovalFailure& changedAnswer = *new RemovalFailure{itemChanged, RemovalFailureKind::changed};

// The answer for a name at which the helper found nothing before the question: whatever stands
// there now was never examined, and is left.
RemovalFailure nothingExamined(const helper_protocol::ResolvedFolder& folder,
                               const std::string& name) {
    if (platform::ItemIdentity::at(folder.folder.get(), name)) return changedAnswer;
    const int error = errno;
    return failureOf(Failure("stat " + platform::text::lossyUTF8(name), error), name);
}

// A resolved folder as it was found: which folder it was and a digest of its real path, so that
// the removal can tell it is reached again by the same path; the path itself only while an item
// of it may be named in the question (see Plan).
struct FolderMark {
    dev_t device = 0;
    ino_t inode = 0;
    std::string pathDigest;
    std::string path;

    static std::optional<FolderMark> of(const helper_protocol::ResolvedFolder& folder) {
        struct stat st {};
        if (::fstat(folder.folder.get(), &st) != 0) return std::nullopt;
        return FolderMark{st.st_dev, st.st_ino, platform::sha256Hex(folder.path), {}};
    }
    // Whether `folder` is the folder marked, reached by the same path.
    bool same(const helper_protocol::ResolvedFolder& folder) const {
        struct stat st {};
        return ::fstat(folder.folder.get(), &st) == 0 && st.st_dev == device &&
               st.st_ino == inode && platform::sha256Hex(folder.path) == pathDigest;
    }
};

// A parent folder as found before the question: marked, or why it could not be.
struct FoundFolder {
    std::optional<FolderMark> mark;
    RemovalFailure failure = refusedPath;  // when there is no mark
};

// Why an item is refused before the question, if it is.
enum class Refusal { none, folder, policy, nameTooLong, changed };

// An item of a removal as the administrator is asked about it: the path sent, and the item it
// names in its parent folder as resolved before the question; the folder as found, so that the
// removal can tell it is the folder approved, and the item the helper examined there itself,
// the only one the approval lets it take.
struct PlannedItem {
    const std::string* sent;
    const FoundFolder* folder;
    const std::optional<platform::ItemIdentity>* listed;
    // What stood at the name when the helper looked; none where nothing could be examined.
    std::optional<platform::ItemIdentity> examined;
    Refusal refusal = Refusal::folder;
    // The caller could have removed it alone: reached by the path sent, in a folder the caller
    // may change, the caller's own and no folder. Only such an item may go unnamed.
    bool callersOwn = false;

    const FolderMark* mark() const { return folder->mark ? &*folder->mark : nullptr; }
    std::string_view name() const { return std::string_view(*sent).substr(sent->rfind('/') + 1); }
    // Its folder as sent; the folder reached where it is the caller's own (`reachedAsSent`).
    std::string_view folderSent() const {
        return std::string_view(*sent).substr(0, std::max<std::size_t>(sent->rfind('/'), 1));
    }
    AskedPath asked() const {
        if (!folder->mark) return {*sent, *sent};
        return {callersOwn ? folderSent() : std::string_view(folder->mark->path), *sent, name()};
    }
    std::optional<RemovalFailure> refused() const {
        switch (refusal) {
            case Refusal::none:
                return std::nullopt;
            case Refusal::folder:
                return folder->failure;
            case Refusal::policy:
                return refusedPath;
            case Refusal::nameTooLong:
                return RemovalFailure{nameTooLongThere, RemovalFailureKind::nameTooLong};
            case Refusal::changed:
                return changedAnswer;
        }
        return refusedPath;
    }
};

// The caller's rights: their uid with the groups of their passwd entry.
helper_protocol::CallerAccess::Caller callerOf(uid_t client, const HelperEnvironment& environment) {
    std::optional<UserEntry> entry = environment.users(client);
    return {client, entry ? entry->group : fallbackTrashGroup,
            entry ? entry->groups : std::vector<gid_t>{}};
}

// Whether the route's policy lets the path sent be removed, its folder resolved to the path given.
using PathJudge = std::function<bool(const std::string& sent, const std::string& resolvedParent)>;

// Each path's item, its parent folder resolved and looked at once for the paths that share it,
// within the request's `budget`, in the order the folders first come; once the caller has gone,
// nothing more is looked up. Each item is judged where its folder is found: by the policy on
// that folder's real path, by whether its name fits, and by what the helper finds at it, which
// is kept and must be what the caller sent. Of each folder, its mark is kept; its real path only
// while the folder holds an item that is to be named and no more need naming than a question
// names (a request with more is refused unasked), so the look-up holds few paths however many
// folders it finds.
class Plan {
  public:
    Plan(const std::vector<const std::string*>& paths,
         const std::vector<const std::optional<platform::ItemIdentity>*>& listed,
         const helper_protocol::CallerAccess::Caller& caller, const PathJudge& allowed,
         helper_protocol::LookupBudget& budget) {
        items.reserve(paths.size());
        std::vector<std::pair<FoundFolder*, std::vector<std::size_t>>> byFolder;
        std::map<const FoundFolder*, std::size_t> at;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            items.push_back({paths[i], nullptr, listed[i], std::nullopt});
            FoundFolder* folder = &folders_[items.back().folderSent()];
            items.back().folder = folder;
            auto [known, added] = at.try_emplace(folder, byFolder.size());
            if (added) byFolder.push_back({folder, {}});
            byFolder[known->second].second.push_back(i);
        }
        helper_protocol::CallerAccess::Passable passable;
        for (auto& [folder, members] : byFolder) {
            if (budget.givenUp()) break;
            find(*folder, members, caller, allowed, budget, passable);
        }
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    std::vector<PlannedItem> items;

  private:
    void find(FoundFolder& found, const std::vector<std::size_t>& members,
              const helper_protocol::CallerAccess::Caller& caller, const PathJudge& allowed,
              helper_protocol::LookupBudget& budget,
              helper_protocol::CallerAccess::Passable& passable) {
        const std::string& sent = *items[members.front()].sent;
        ParentLookup parent = resolvedParent(sent, caller.uid, budget, &caller);
        if (!parent.folder) {
            found.failure = std::move(parent.failure);
            return;
        }
        found.mark = FolderMark::of(*parent.folder);
        if (!found.mark) {
            const int error = errno;
            found.failure = failureOf(Failure("stat " + path::parent(sent), error));
            return;
        }
        const int fd = parent.folder->folder.get();
        const bool reachedAsSent = parent.folder->path == items[members.front()].folderSent();
        std::optional<bool> changeable;  // asked once, where an item needs it
        bool named = false;              // an item of the folder is to be named
        for (std::size_t i : members) {
            PlannedItem& item = items[i];
            const std::string name(item.name());
            if (!allowed(*item.sent, parent.folder->path)) {
                item.refusal = Refusal::policy;
                continue;
            }
            // The file system itself says whether it could hold such a name (in bytes on most,
            // in characters on some).
            std::optional<platform::ExaminedItem> there = platform::ExaminedItem::at(fd, name);
            if (!there && errno == ENAMETOOLONG) {
                item.refusal = Refusal::nameTooLong;
                continue;
            }
            if (there) item.examined = there->identity;
            // What the caller sent must be what is there; once asked, only that is taken.
            if (there && *item.listed && !(*item.listed)->describes(there->identity)) {
                item.refusal = Refusal::changed;
                continue;
            }
            item.refusal = Refusal::none;
            if (there && reachedAsSent &&
                helper_protocol::CallerAccess::ownsNonFolder(there->status, caller)) {
                if (!changeable)
                    changeable = helper_protocol::CallerAccess::couldChange(fd, caller, &passable);
                item.callersOwn = *changeable;
            }
            if (!item.callersOwn && ++toName_ <= AuthorizationDetails::pathBudget) named = true;
        }
        if (named) found.mark->path = std::move(parent.folder->path);
        // More to name than a question names: no question, so no path is shown.
        if (toName_ > AuthorizationDetails::pathBudget && !pathsDropped_) {
            for (auto& [sentFolder, folder] : folders_)
                if (folder.mark) std::string().swap(folder.mark->path);
            pathsDropped_ = true;
        }
    }

    // By the folder sent; the keys are views into the paths sent, which outlive the plan.
    std::map<std::string_view, FoundFolder> folders_;
    std::size_t toName_ = 0;  // items found that are to be named
    bool pathsDropped_ = false;
};

// The look-up before the question, owned by the thread that runs it, which may outlive the
// request: its own copy of the paths and of what was listed at each, its budget, its Plan.
struct LookupBeforeQuestion {
    LookupBeforeQuestion(std::vector<std::string> sent, helper_protocol::ListedItems listedThere,
                         std::function<bool()> awaited)
        : paths(std::move(sent)),
          listed(std::move(listedThere)),
          budget(helper_protocol::LookupBudget::requestSteps, [this, awaited = std::move(awaited)] {
              // Asked before each folder and every so many steps: a sign it moves on.
              std::lock_guard guard(lateLock);
              ++progress;
              moved.notify_all();
              return !late && awaited();
          }) {}

    void run(const helper_protocol::CallerAccess::Caller& caller, const PathJudge& allowed) {
        std::vector<const std::string*> sent;
        std::vector<const std::optional<platform::ItemIdentity>*> there;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            sent.push_back(&paths[i]);
            there.push_back(&listed[i]);
        }
        plan.emplace(sent, there, caller, allowed, budget);
        std::lock_guard guard(lateLock);
        finished = true;
        moved.notify_all();
    }

    // Once its time is up: whether it ends within `grace` after all, or else whether it still
    // moves on (the helper was busy: its own threads took the time) or is held in one call (a
    // file system on its way does not answer).
    enum class Late { finished, moving, held };
    Late watch(std::chrono::milliseconds grace) {
        std::unique_lock guard(lateLock);
        const std::uint64_t seen = progress;
        moved.wait_for(guard, grace, [&] { return finished || progress != seen; });
        if (finished) return Late::finished;
        return progress != seen ? Late::moving : Late::held;
    }

    // The request stopped waiting for it: from now on it looks nothing more up, and asks after
    // the caller no more.
    void leave() {
        std::lock_guard guard(lateLock);
        late = true;
    }

    const std::vector<std::string> paths;
    const helper_protocol::ListedItems listed;  // one per path
    std::mutex lateLock;
    bool late = false;
    std::condition_variable moved;
    std::uint64_t progress = 0;  // under lateLock
    bool finished = false;       // likewise
    helper_protocol::LookupBudget budget;
    std::optional<Plan> plan;  // once run
};

// Runs `lookup` on a thread of the environment's LookupRoom for `client`, within its time. None
// once it is done; else what every item is answered: not begun for want of the account's places,
// that they are held (`unreachable`, whatever disk the item lies on); held in one call past its
// time (a file system on its way does not answer), `unreachable`; still moving on once its time
// was up (the helper's own work took the time), `helperBusy`.
std::optional<RemovalFailure> runBeforeQuestion(const std::shared_ptr<LookupBeforeQuestion>& lookup,
                                                const helper_protocol::CallerAccess::Caller& caller,
                                                PathJudge allowed, uid_t client,
                                                const HelperEnvironment& environment) {
    const LookupRoom::Outcome outcome = environment.lookups->run(
        client, std::chrono::steady_clock::now() + environment.lookupTime,
        [lookup, caller, allowed = std::move(allowed)] { lookup->run(caller, allowed); });
    if (outcome == LookupRoom::Outcome::done) return std::nullopt;
    if (outcome == LookupRoom::Outcome::noRoom)
        return RemovalFailure{placesHeld, RemovalFailureKind::unreachable};
    const LookupBeforeQuestion::Late late = lookup->watch(lateGrace);
    if (late == LookupBeforeQuestion::Late::finished) return std::nullopt;
    lookup->leave();
    if (late == LookupBeforeQuestion::Late::moving)
        return RemovalFailure{tooBusy, RemovalFailureKind::helperBusy};
    return RemovalFailure{notAnswering, RemovalFailureKind::unreachable};
}

// The mount table a request reads: for the storage route's judgement, or to choose a Trash.
std::vector<platform::MountRecord> mountsFor(bool storageRoute, bool toTrash,
                                             const HelperEnvironment& environment) {
    return storageRoute || toTrash ? environment.files->mounts()
                                   : std::vector<platform::MountRecord>{};
}

// The caller's home and the other accounts' as the storage route judges them by `mounts`:
// resolved, or (`resolving` false) the other accounts' homes by the account database and the
// table alone. None is needed off the storage route.
platform::AccountHomes homesOf(bool storageRoute, const std::optional<std::string>& home,
                               const std::vector<platform::MountRecord>& mounts,
                               const HelperEnvironment& environment, bool resolving = true) {
    if (!storageRoute || !home) return {};
    return resolving ? platform::AccountHomes::judged(*home, *environment.files, mounts)
                     : platform::AccountHomes::listed(*home, *environment.files, mounts);
}

std::string realOrSame(const std::string& p) {
    char buffer[PATH_MAX];
    return ::realpath(p.c_str(), buffer) ? std::string(buffer) : p;
}

}  // namespace

std::optional<std::string> HelperEnvironment::bundleHolding(const std::string& executable) {
    std::size_t at = executable.rfind(".app/");
    if (at == std::string::npos) return std::nullopt;
    return executable.substr(0, at) + ".app";
}

HelperService::HelperService(const helper_protocol::PeerCheck::Peer& caller,
                             std::shared_ptr<const HelperEnvironment> environment)
    : caller_(caller), clientUID_(caller.uid), environment_(std::move(environment)) {}

HelperService::~HelperService() {
    std::lock_guard guard(tasksLock_);
    for (Task& t : tasks_) t.thread.join();
}

std::optional<std::string> HelperService::clientHome() const {
    std::optional<UserEntry> entry = environment_->users(clientUID_);
    // Only a real folder counts: an empty, relative or root home would make everything "home".
    if (!entry || entry->home.size() < 2 || entry->home.front() != '/') return std::nullopt;
    return entry->home;
}

std::optional<std::string> HelperService::refusal(helper_protocol::HelperOperation op,
                                                  const AuthorizationDetails& details,
                                                  helper_protocol::DecisionWait* wait) const {
    std::optional<std::string_view> action = actionFor(op);
    if (!action) return std::nullopt;
    // The socket outlived the process that connected (handed to a child): no one to ask for.
    if (helper_protocol::PeerCheck::processGone(caller_))
        return refusalText(AuthorizationAnswer::callerGone);
    if (!environment_->authorize) return refusalText(AuthorizationAnswer::unavailable);
    if (wait) wait->begin();
    AuthorizationAnswer answer =
        environment_->authorize(caller_, *action, details, authorizationTimeout(op), wait);
    if (wait && !wait->end()) answer = AuthorizationAnswer::withdrawn;
    if (answer == AuthorizationAnswer::authorized) return std::nullopt;
    return refusalText(answer);
}

std::vector<std::string> HelperService::ownFiles() const {
    std::vector<std::string> files = helper_protocol::OwnFiles::protectedPaths(
        environment_->ownApplicationBundlePath
            ? std::optional<std::string_view>(*environment_->ownApplicationBundlePath)
            : std::nullopt);
    // The same list the application protects.
    for (std::string& f : helper_protocol::OwnFiles::installedFiles())
        files.push_back(std::move(f));
    files.insert(files.end(), environment_->installedFiles.begin(),
                 environment_->installedFiles.end());
    return files;
}

namespace {

// A failure while the item `name` of `parent` was removed, as the caller may read it: where a
// folder of the item is one they could not list, the failure may have met one of its entries,
// whose name is not theirs to learn, so it is told without any name.
Failure toldToCaller(const Failure& failure, const helper_protocol::ResolvedFolder& parent,
                     const std::string& name, const helper_protocol::CallerAccess::Caller& caller) {
    if (helper_protocol::CallerAccess::couldListWhole(parent.folder.get(), name, caller))
        return failure;
    const std::string& operation = failure.operation();
    return Failure(operation.substr(0, operation.find(' ')), failure.code());
}

// The removal step: the item `name` of `parent` removed for good, or moved into the Trash of
// the caller whose home is `home`, where the helper may choose the Trash by the file systems of
// `mounts`. Only the item `examined` before the question: anything else there is left, and
// answered as changed before anything else is judged of it; the removal compares it again where
// it opens the item, and the move where it has moved it. What the caller could not read is not
// moved to their Trash. None on success, else the failure: its text, short so that the answer
// always fits in one frame, and its kind. With `busy`, the Trashes the request found busy, not
// waited for again.
std::optional<RemovalFailure> removeItem(const std::string& name,
                                         const helper_protocol::ResolvedFolder& parent,
                                         const std::optional<platform::ItemIdentity>& examined,
                                         bool toTrash, const std::optional<std::string>& home,
                                         uid_t client, const HelperEnvironment& environment,
                                         std::vector<platform::MountRecord> mounts,
                                         helper_protocol::BusyTrashes* busy = nullptr) {
    if (!examined) return nothingExamined(parent, name);
    if (!stillExamined(parent, name, *examined)) return changedAnswer;
    const platform::ItemIdentity* compared = &*examined;
    try {
        if (!toTrash) {
            helper_protocol::AnchoredFiles::removeAt(name, parent.folder.get(), compared);
            return std::nullopt;
        }
        if (!home) return trashNotFound;
        helper_protocol::AnchoredFiles::ForCaller forCaller{std::move(mounts),
                                                            callerOf(client, environment)};
        const gid_t trashGroupID = forCaller.caller.group;
        if (!helper_protocol::CallerAccess::couldRead(parent.folder.get(), name, forCaller.caller))
            return RemovalFailure(notReadableByCaller, RemovalFailureKind::notReadable);
        const std::string homePath = realOrSame(*home);
        platform::FileDescriptor homeFolder =
            helper_protocol::AnchoredFiles::openDirectory(homePath);
        helper_protocol::AnchoredFiles::moveToTrashAt(
            name, parent.folder.get(), parent.path,
            helper_protocol::AnchoredFiles::HomeTrash{
                homeFolder.get(), helper_protocol::AnchoredFiles::trashName, -1, homePath},
            client, trashGroupID, &forCaller, compared, nullptr, busy);
        return std::nullopt;
    } catch (const helper_protocol::AnchoredFiles::NoTrash& failure) {
        return RemovalFailure(
            helper_protocol::RemovalBatch::shortened(failure.errorDescription(), name),
            RemovalFailureKind::noTrash);
    } catch (const helper_protocol::AnchoredFiles::Changed&) {
        return changedAnswer;
    } catch (const helper_protocol::AnchoredFiles::TrashBusy& failure) {
        return RemovalFailure(
            helper_protocol::RemovalBatch::shortened(failure.errorDescription(), name),
            RemovalFailureKind::trashBusy);
    } catch (const helper_protocol::AnchoredFiles::NameRefused& failure) {
        return RemovalFailure(
            helper_protocol::RemovalBatch::shortened(failure.errorDescription(), name),
            RemovalFailureKind::nameRefused);
    } catch (const Failure& failure) {
        return failureOf(toldToCaller(failure, parent, name, callerOf(client, environment)), name);
    } catch (const std::exception& e) {
        return helper_protocol::RemovalBatch::shortened(e.what());
    }
}

}  // namespace

void HelperService::removeItems(
    const std::vector<std::string>& paths, const helper_protocol::ListedItems& listed, bool toTrash,
    helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) {
    remove(paths, listed, toTrash, Route::privileged, std::move(reply));
}

void HelperService::removeChosenItems(
    const std::vector<std::string>& paths, const helper_protocol::ListedItems& listed, bool toTrash,
    helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) {
    remove(paths, listed, toTrash, Route::chosen, std::move(reply));
}

bool HelperService::allowedAt(const std::string& p, const std::string& resolvedParent, Route route,
                              const std::optional<std::string>& home,
                              const platform::AccountHomes& homes,
                              const std::vector<std::string>& own,
                              const helper_protocol::UserVolumes::Table& mounts) {
    bool allowed =
        route == Route::privileged
            ? helper_protocol::SafetyPolicy::privilegedRemovalAllowed(p, resolvedParent, home)
            : home && helper_protocol::StorageRemovalPolicy::route(p, resolvedParent, homes, own,
                                                                   mounts);
    return allowed && !helper_protocol::OwnFiles::isProtected(p, resolvedParent, own);
}

void HelperService::remove(const std::vector<std::string>& requested,
                           const helper_protocol::ListedItems& requestedListed, bool toTrash,
                           Route route,
                           helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) {
    // A path the rules refuse on its form alone, or on its text as sent, is refused before any
    // file system is asked, and before anyone is asked about it.
    helper_protocol::RemovalFailures failures;
    const std::optional<std::string> home = clientHome();
    const std::vector<std::string> own = ownFiles();
    // The mount table the storage route judges every path by, read and prepared once before the
    // question, and once again after it.
    // The caller's home (from the account database, never from the caller), resolved as the
    // policy always resolved it, and the other accounts' as the database and the table give
    // them: a refusal here is final, so it refuses no more than the look-up's judgement, where
    // their folders are resolved too.
    std::vector<platform::MountRecord> records =
        mountsFor(route == Route::chosen, false, *environment_);
    const platform::AccountHomes listedHomes =
        homesOf(route == Route::chosen, home, records, *environment_, false);
    auto mounts = std::make_shared<const helper_protocol::UserVolumes::Table>(std::move(records),
                                                                              listedHomes);
    std::vector<std::string> paths;
    helper_protocol::ListedItems listed;
    for (std::size_t i = 0; i < requested.size(); ++i) {
        const std::string& p = requested[i];
        if (helper_protocol::SafetyPolicy::isNormalized(p) &&
            allowedAt(p, path::parent(p), route, home, listedHomes, own, *mounts)) {
            paths.push_back(p);
            listed.push_back(i < requestedListed.size() ? requestedListed[i] : std::nullopt);
        } else {
            failures[p] = refusedPath;
        }
    }
    // Nothing to do needs no one's approval.
    if (paths.empty()) {
        reply(std::move(failures));
        return;
    }
    // Looked up on a thread of its own, so that a file system that stops answering holds that
    // thread and a place of this caller's account, and this request only until its time is up.
    // The thread may outlive the request: what it judges by is its own.
    const helper_protocol::CallerAccess::Caller caller = callerOf(clientUID_, *environment_);
    auto lookup = std::make_shared<LookupBeforeQuestion>(std::move(paths), std::move(listed),
                                                         reply.awaitedTest());
    // The homes resolved once, by the look-up's one thread, at its first path.
    auto resolvedHomes = std::make_shared<std::optional<platform::AccountHomes>>();
    PathJudge allowed = [route, home, own, mounts, resolvedHomes, environment = environment_](
                            const std::string& p, const std::string& folder) {
        if (!*resolvedHomes)
            *resolvedHomes = homesOf(route == Route::chosen, home, mounts->records, *environment);
        return allowedAt(p, folder, route, home, **resolvedHomes, own, *mounts);
    };
    if (std::optional<RemovalFailure> unanswered =
            runBeforeQuestion(lookup, caller, std::move(allowed), clientUID_, *environment_)) {
        for (const std::string& p : lookup->paths) failures[p] = *unanswered;
        reply(std::move(failures));
        return;
    }
    const Plan& planned = *lookup->plan;
    // Whoever asked hung up while it was looked up: no one is asked about it.
    if (lookup->budget.givenUp()) {
        for (const std::string& p : lookup->paths) failures[p] = givenUp;
        reply(std::move(failures));
        return;
    }
    // What would be refused right after the question is refused before it: a folder that does
    // not resolve, a path the policy refuses where its folder resolves, a name its file system
    // could not hold, an item that is not the one the caller sent.
    std::vector<const PlannedItem*> kept;
    for (const PlannedItem& item : planned.items) {
        if (std::optional<RemovalFailure> refused = item.refused())
            failures[*item.sent] = std::move(*refused);
        else
            kept.push_back(&item);
    }
    if (kept.empty()) {
        reply(std::move(failures));
        return;
    }
    // The administrator is asked about what would be removed: each item in its folder as
    // resolved now, the path sent beside it where a link on the way leads elsewhere. Every item
    // the caller could not have removed alone is named, before the caller's own; where those
    // are more than a question names, no one is asked, and the request is to come in parts.
    std::vector<AskedPath> asked;
    asked.reserve(kept.size());
    for (const PlannedItem* item : kept)
        if (!item->callersOwn) asked.push_back(item->asked());
    if (asked.size() > AuthorizationDetails::pathBudget) {
        for (const PlannedItem* item : kept)
            failures[*item->sent] = {moreThanAQuestionNames, RemovalFailureKind::tooManyToName};
        reply(std::move(failures));
        return;
    }
    for (const PlannedItem* item : kept)
        if (item->callersOwn) asked.push_back(item->asked());
    std::optional<std::string> refused =
        refusal(route == Route::privileged ? helper_protocol::HelperOperation::removeItems
                                           : helper_protocol::HelperOperation::removeChosenItems,
                AuthorizationDetails::of(toTrash ? "move to the Trash" : "remove for good",
                                         asked.size(), asked),
                reply.decision());
    if (refused) {
        for (const PlannedItem* item : kept)
            failures[*item->sent] = {*refused, RemovalFailureKind::notAllowed};
        reply(std::move(failures));
        return;
    }
    // Done in the account's room, as the look-up before the question was: a file system that
    // stops answering meanwhile holds a place of this account only. A removal under way is never
    // cut off: it is waited for until it ends.
    const LookupRoom::Outcome removal = environment_->lookups->runToEnd(clientUID_, [&] {
        // Read once again for the rest of the request: the mounts the storage route judges by
        // may have changed meanwhile, and a Trash is chosen by file system, not by mount.
        std::vector<platform::MountRecord> recordsNow =
            mountsFor(route == Route::chosen, toTrash, *environment_);
        const platform::AccountHomes homesNow =
            homesOf(route == Route::chosen, home, recordsNow, *environment_);
        const helper_protocol::UserVolumes::Table mountsNow(std::move(recordsNow), homesNow);
        // Each item's folder is resolved again, once for the items of one folder one after another,
        // within a budget of the same size.
        helper_protocol::LookupBudget lookupAgain(helper_protocol::LookupBudget::requestSteps,
                                                  [&reply] { return reply.awaited(); });
        const FoundFolder* resolvedFor = nullptr;
        ParentLookup parent;
        bool awaited = true;
        // A Trash found busy is waited for once in a request: its other items are refused at once.
        helper_protocol::BusyTrashes busy;
        for (const PlannedItem* item : kept) {
            const std::string& p = *item->sent;
            // The approval may have taken long: whoever asked may be gone by now.
            if (awaited) awaited = reply.awaited();
            if (!awaited) {
                failures[p] = givenUp;
                continue;
            }
            if (item->folder != resolvedFor) {
                parent = resolvedParent(p, clientUID_, lookupAgain, &caller);
                resolvedFor = item->folder;
            }
            if (!parent.folder) {
                failures[p] = parent.failure;
                continue;
            }
            if (!item->mark()->same(*parent.folder)) {
                failures[p] = {folderChanged, RemovalFailureKind::changed};
                continue;
            }
            // Judged again, by the mounts as they are now.
            if (!allowedAt(p, parent.folder->path, route, home, homesNow, own, mountsNow)) {
                failures[p] = refusedPath;
                continue;
            }
            std::optional<RemovalFailure> failure = removeItem(
                path::lastComponent(p), *parent.folder, item->examined, toTrash, home, clientUID_,
                *environment_, toTrash ? mountsNow.records : std::vector<platform::MountRecord>{},
                &busy);
            if (failure) failures[p] = std::move(*failure);
        }
    });
    if (removal == LookupRoom::Outcome::noRoom)
        for (const PlannedItem* item : kept)
            failures[*item->sent] = {placesHeld, RemovalFailureKind::unreachable};
    reply(std::move(failures));
}

namespace {

// Whether the property list `p`, whose folder resolves to `resolvedParent`, lies where an unload
// may take it from: a launch folder of the system's reached as itself, where the helper may
// remove, and none of the program's own files.
bool launchListAllowedAt(const std::string& p, const std::string& resolvedParent,
                         const std::optional<std::string>& home,
                         const std::vector<std::string>& own) {
    return helper_protocol::SafetyPolicy::privilegedLaunchFolder(
               helper_protocol::SafetyPolicy::resolvedTwin(p, resolvedParent)) &&
           helper_protocol::SafetyPolicy::privilegedRemovalAllowed(p, resolvedParent, home) &&
           !helper_protocol::OwnFiles::isProtected(p, resolvedParent, own);
}

// A removal's refusal before the question, as an unload answers it: whatever lies where the
// caller may not look, or the policy refuses, is answered alike, as a job not allowed.
std::string unloadRefusal(const RemovalFailure& refused) {
    if (refused.kind == RemovalFailureKind::unreachable) return notAnswering;
    if (refused.kind == RemovalFailureKind::changed) return itemChanged;
    return launchJobNotAllowed;
}

}  // namespace

void HelperService::unloadLaunchDaemon(
    const std::string& label, const std::string& plistPath,
    const std::optional<platform::ItemIdentity>& listed, bool toTrash,
    helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) {
    // As a removal's: the path policy on the text as sent, before any file system is asked.
    const std::optional<std::string> home = clientHome();
    const std::vector<std::string> own = ownFiles();
    if (!helper_protocol::SafetyPolicy::isNormalized(plistPath) ||
        !launchListAllowedAt(plistPath, path::parent(plistPath), home, own)) {
        reply(launchJobNotAllowed);
        return;
    }
    // The property list is examined before the question, looked up as a removal's items are:
    // the approval is for what stands there then, which must be the one the caller sent, and
    // only that is unloaded and removed.
    const helper_protocol::CallerAccess::Caller caller = callerOf(clientUID_, *environment_);
    auto lookup = std::make_shared<LookupBeforeQuestion>(std::vector<std::string>{plistPath},
                                                         helper_protocol::ListedItems{listed},
                                                         reply.awaitedTest());
    PathJudge allowed = [home, own](const std::string& p, const std::string& folder) {
        return launchListAllowedAt(p, folder, home, own);
    };
    if (std::optional<RemovalFailure> unanswered =
            runBeforeQuestion(lookup, caller, std::move(allowed), clientUID_, *environment_)) {
        reply(std::move(unanswered->text));
        return;
    }
    if (lookup->budget.givenUp()) {
        reply(givenUp);
        return;
    }
    // A launch folder that is not there tells nothing: the unload is refused after the question.
    const PlannedItem& planned = lookup->plan->items.front();
    std::optional<RemovalFailure> refusedEarly = planned.refused();
    if (refusedEarly && refusedEarly->kind != RemovalFailureKind::gone) {
        reply(unloadRefusal(*refusedEarly));
        return;
    }
    const std::string name = path::lastComponent(plistPath);
    const std::optional<FolderMark> mark =
        planned.mark() ? std::optional<FolderMark>(*planned.mark()) : std::nullopt;
    const std::optional<platform::ItemIdentity> examined = planned.examined;
    lookup.reset();
    if (std::optional<std::string> refused =
            refusal(helper_protocol::HelperOperation::unloadLaunchDaemon,
                    AuthorizationDetails::of("unload a launch daemon", 1, {&plistPath, 1}),
                    reply.decision())) {
        reply(*refused);
        return;
    }
    // After the approval, in the account's room as a removal's work.
    const LookupRoom::Outcome unload = environment_->lookups->runToEnd(clientUID_, [&] {
        helper_protocol::LookupBudget lookupAgain(helper_protocol::LookupBudget::requestSteps,
                                                  reply.awaitedTest());
        const std::optional<helper_protocol::ResolvedFolder> parent =
            resolvedParent(plistPath, clientUID_, lookupAgain, &caller).folder;
        // Another folder, or another property list than the one examined, names no job of the
        // caller's choosing.
        if (parent &&
            (!mark || !mark->same(*parent) ||
             (examined ? !stillExamined(*parent, name, *examined)
                       : platform::ItemIdentity::at(parent->folder.get(), name).has_value()))) {
            reply(itemChanged);
            return;
        }
        helper_protocol::LaunchJobFacts facts = helper_protocol::LaunchJobFacts::read(plistPath);
        std::optional<helper_protocol::PrivilegedLaunchFolder> folder;
        if (!parent ||
            !helper_protocol::SafetyPolicy::privilegedLaunchJobUnloadAllowed(label, facts) ||
            !launchListAllowedAt(plistPath, parent->path, home, own) ||
            !(folder = helper_protocol::SafetyPolicy::privilegedLaunchFolder(plistPath))) {
            reply(launchJobNotAllowed);
            return;
        }
        // Whether the job was loaded, or the boot-out worked, does not stop the removal.
        environment_->tools.runLaunchctl(
            {"bootout", helper_protocol::LaunchJobPlan::target(folder->domain(clientUID_), label)});
        std::optional<RemovalFailure> failure =
            removeItem(name, *parent, examined, toTrash, home, clientUID_, *environment_,
                       mountsFor(false, toTrash, *environment_));
        reply(failure ? helper_protocol::ErrorText(std::move(failure->text)) : std::nullopt);
    });
    if (unload == LookupRoom::Outcome::noRoom) reply(placesHeld);
}

void HelperService::version(helper_protocol::OneShotReply<std::string> reply) {
    reply(std::string(helper_protocol::HelperConstants::version));
}

void HelperService::setMotionSensor(bool enabled, helper_protocol::OneShotReply<bool> reply) {
    // A repeated wish changes nothing and is not written again.
    if (enabled == motionOn_) {
        reply(true);
        return;
    }
    motionOn_ = enabled;
    reply(environment_->motion && environment_->motion->change(enabled));
}

void HelperService::connectionEnded() {
    if (!motionOn_) return;
    motionOn_ = false;
    if (environment_->motion) environment_->motion->change(false);
}

void HelperService::resetPrivacyPermission(
    const std::string& service, const std::string& bundleID,
    helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) {
    if (std::optional<std::string> refused =
            refusal(helper_protocol::HelperOperation::resetPrivacyPermission,
                    AuthorizationDetails::of("reset a privacy permission", 1,
                                             std::span<const std::string>{}),
                    reply.decision())) {
        reply(*refused);
        return;
    }
    std::optional<std::vector<std::string>> arguments =
        helper_protocol::TCCResetPolicy::arguments(service, bundleID);
    if (!arguments) {
        reply(resetNotAllowed);
        return;
    }
    reply(environment_->tools.runTccutil(*arguments));
}

void HelperService::setLaunchJob(const std::string& label, const std::string& plistPath,
                                 bool enabled,
                                 helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) {
    if (!helper_protocol::SafetyPolicy::isNormalized(plistPath)) {
        reply(launchJobNotAllowed);
        return;
    }
    if (std::optional<std::string> refused = refusal(
            helper_protocol::HelperOperation::setLaunchJob,
            AuthorizationDetails::of(enabled ? "switch a launch job on" : "switch a launch job off",
                                     1, {&plistPath, 1}),
            reply.decision())) {
        reply(*refused);
        return;
    }
    helper_protocol::LaunchJobFacts facts = helper_protocol::LaunchJobFacts::read(plistPath);
    std::optional<helper_protocol::PrivilegedLaunchFolder> folder =
        helper_protocol::SafetyPolicy::privilegedLaunchFolder(plistPath);
    if (!helper_protocol::SafetyPolicy::privilegedLaunchJobToggleAllowed(label, facts) || !folder) {
        reply(launchJobNotAllowed);
        return;
    }
    if (enabled && !helper_protocol::SafetyPolicy::privilegedLaunchJobEnableAllowed(label, facts,
                                                                                    clientUID_)) {
        reply(programReplaceable);
        return;
    }
    std::string domain = folder->domain(clientUID_);
    std::lock_guard guard(tasksLock_);
    std::erase_if(tasks_, [](Task& t) {
        if (!*t.done) return false;
        t.thread.join();
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread(
        [environment = environment_, domain, label, plistPath, enabled, reply, done] {
            reply(helper_protocol::LaunchJobPlan::apply(
                domain, label, plistPath, enabled,
                [&environment](const std::vector<std::string>& arguments) {
                    return environment->tools.runLaunchctl(arguments);
                }));
            *done = true;
        });
    tasks_.push_back({std::move(thread), std::move(done)});
}

}  // namespace lumora::helper
