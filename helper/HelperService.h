// The helper's service for one accepted connection, bound to the calling process (its uid,
// pid and start time) for its whole life: every path and launch job is judged, and every Trash
// chosen, for that uid, whose home is the one of its passwd entry.
//
// Every request that changes the machine is first authorised for the calling process
// (CallerAuthorization); without that nothing of it is done and the refusal is its answer, for
// every path of a removal. A request that comes once the process that connected has exited (its
// socket handed to a child) is refused before polkit is asked; so is, item by item, whatever
// would be refused right after the approval: a path the policy refuses on its form alone
// (relative, "/", a trailing "/", an empty, "." or ".." component) or on its text as sent, both
// before any file system is asked; one whose parent folder does not resolve (answered as the
// folder's failure: `gone`, `unreachable`, or `protectedPath` for anyone else's link on the way,
// a folder on the way the caller could not search themselves, or a folder past the look-up's
// bounds, the item's own folder judged as every folder on the way, by the caller's reach), one
// the shared policy refuses where its folder resolves (`protectedPath`), a name
// longer than its folder's file system takes (`nameTooLong`); no administrator is asked about
// what could never be done, and the caller learns nothing of what lies where they could not
// look. Each folder is resolved once for its items and its path held once; the look-ups of a
// request, before asking and again after, each take at most a LookupBudget. The look-up before
// asking runs on a thread of its own in the environment's LookupRoom, at most `lookupTime`: one
// not done by then (a file system that stopped answering) answers every item `unreachable`
// (`notAnswering`), but one still moving on once its time is up (the helper's own threads took
// the time, not a file system), which answers `tooBusy`; one not begun for want of the account's
// places asks no file system and answers every item, on whatever disk, `unreachable` with
// `placesHeld` (an unload, that text). What is done after the approval (the look-up again and the
// removals, the unload) takes a place of the same room and is waited for until it ends, never
// cut off; not begun for want of the account's places, nothing is done and every item is
// answered the same. A caller that hangs up
// before the question is not looked up for any further, no one is asked, and every item is
// answered as given up. One withdrawn while it waits for the decision (its reply's
// DecisionWait) is refused whatever the decision. A removal's question names what would be
// removed: each item in its parent folder as resolved before asking, the path sent beside it
// where they differ. Every item the caller could not have removed alone (CallerAccess:
// another's, in a folder the caller may not change, a folder, or reached through a link) is
// named, before the caller's own; only the caller's own may be summed up as how many more.
// Where those to be named are more than a question names, no one is asked and each item is
// answered `tooManyToName`, to be sent again in parts (RemovalBatch). After the approval an item
// is removed only from that same folder reached by the same path (else `changed`), and is judged
// again with the shared policy, whatever the application checked. Before the question the helper
// examines each item itself where its folder resolves, and one that is not what the application
// listed there is answered `changed` unasked; the approval binds what it examined, never what
// was sent: after it, on every route (for good, to the Trash, an unload), only that item is
// taken, and another (put in its place while the question was out) is left and answered
// `changed`, as where it is opened; a name where nothing stood before the question takes nothing.
// Of the folders looked up, only the real paths of those whose items the question may name are
// held until it is asked (the others by a digest), however many folders a request reaches. Replies
// carry nothing for success and one English text per failure, with its kind for a removal (the
// refusal of the authoriser is `notAllowed`, the refusal of the path policy `protectedPath`, a
// failed system call the kind of its errno). An unload whose property list is not the one listed
// does nothing and answers `itemChanged`, before the question where it is seen then. Before its
// question an unload is looked up as a removal's item is, in the LookupRoom within `lookupTime`:
// its path policy is judged on the text sent, then on its folder as resolved, every folder on the
// way and its own judged by the caller's reach, before the property list is examined; what the
// caller could not have looked up is answered as a job not allowed, there or missing alike, and a
// look-up not done in time as a removal's is. After the approval, a failure met inside a folder of
// the item that the caller could not list is told without any name. A move to the
// Trash hands the item to the caller, so one the caller could not read with their own rights is not
// moved (`notReadable`), nor one for which no Trash may be had by the file-system rules of
// AnchoredFiles (`noTrash`): either can only be deleted for good. Removals act on the item's name
// inside its parent folder as resolved once and opened (following only root's and the caller's
// symbolic links). A removal stops between items once no one awaits its answer (the application
// hung up, or gave the request up): what is left is not touched. A launch-job switch answers from a
// thread of its own; the service waits for those threads when it goes.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "helper-protocol/LookupBudget.h"
#include "helper-protocol/LumoraHelperProtocol.h"
#include "helper-protocol/PeerCheck.h"
#include "helper-protocol/UserVolumes.h"
#include "helper/CallerAuthorization.h"
#include "helper/HelperTools.h"
#include "helper/LookupRoom.h"
#include "helper/MotionSensor.h"
#include "helper/UserDatabase.h"
#include "platform/AccountHomes.h"
#include "platform/FileProbe.h"

namespace lumora::helper {

// What the services of one helper process share.
struct HelperEnvironment {
    UserDatabase users = systemUserEntry;
    // The application bundle holding the helper, when it lies in one.
    std::optional<std::string> ownApplicationBundlePath;
    // Further files of the program beyond the installation's (OwnFiles::installedFiles), which
    // are always protected.
    std::vector<std::string> installedFiles;
    HelperTools tools;
    // Decides the requests that change the machine; none refuses them all.
    Authorizer authorize;
    MotionSensor* motion = nullptr;
    // The mount table and the "/Volumes" entries the storage route reads.
    const platform::FileProbe* files = &platform::FileProbe::system();
    // Where removals and unloads look their paths up before the question, and for how long at
    // most.
    std::shared_ptr<LookupRoom> lookups = std::make_shared<LookupRoom>();
    std::chrono::milliseconds lookupTime = helper_protocol::LookupBudget::requestTime;

    // The innermost ".app" folder on the executable's path, if any.
    static std::optional<std::string> bundleHolding(const std::string& executable);
};

inline constexpr const char* pathNotAllowed = "Path is not allowed";
inline constexpr const char* trashNotFound = "The Trash of this user was not found";
inline constexpr const char* launchJobNotAllowed = "Launch job is not allowed";
inline constexpr const char* programReplaceable =
    "The job's program could be replaced by another user: not turning it on";
inline constexpr const char* resetNotAllowed = "Permission reset is not allowed";
inline constexpr const char* givenUp = "Not removed: the request was given up";
inline constexpr const char* folderChanged =
    "Not removed: its folder is no longer the one the administrator was asked about";
inline constexpr const char* itemChanged = "Changed since it was listed";
inline constexpr const char* nameTooLongThere =
    "Not removed: its name is longer than its file system takes";
inline constexpr const char* moreThanAQuestionNames =
    "Not asked: more of its items need naming than one question shows; send fewer at a time";
inline constexpr const char* notAnswering =
    "Not asked: a file system on its way did not answer in time";
inline constexpr const char* tooBusy =
    "Not asked: the helper was too busy to look it up in time; send it again, or fewer at a time";
inline constexpr const char* placesHeld =
    "Not done: this account's earlier requests still wait on a file system that does not answer";
inline constexpr const char* notReadableByCaller =
    "Not moved to the Trash: the caller could not read it; it can only be deleted for good";
// The primary group of a Trash whose user has no passwd entry any more.
inline constexpr gid_t fallbackTrashGroup = 20;

class HelperService : public helper_protocol::LumoraHelperProtocol {
  public:
    HelperService(const helper_protocol::PeerCheck::Peer& caller,
                  std::shared_ptr<const HelperEnvironment> environment);
    // A caller known by its uid alone.
    HelperService(std::uint32_t clientUID, std::shared_ptr<const HelperEnvironment> environment)
        : HelperService(helper_protocol::PeerCheck::Peer{clientUID, 0, 0}, std::move(environment)) {
    }
    ~HelperService() override;

    std::uint32_t clientUID() const { return clientUID_; }
    bool motionOn() const { return motionOn_; }

    void removeItems(
        const std::vector<std::string>& paths, const helper_protocol::ListedItems& listed,
        bool toTrash,
        helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) override;
    void removeChosenItems(
        const std::vector<std::string>& paths, const helper_protocol::ListedItems& listed,
        bool toTrash,
        helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply) override;
    void unloadLaunchDaemon(
        const std::string& label, const std::string& plistPath,
        const std::optional<platform::ItemIdentity>& listed, bool toTrash,
        helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) override;
    void version(helper_protocol::OneShotReply<std::string> reply) override;
    void setMotionSensor(bool enabled, helper_protocol::OneShotReply<bool> reply) override;
    void resetPrivacyPermission(
        const std::string& service, const std::string& bundleID,
        helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) override;
    void setLaunchJob(const std::string& label, const std::string& plistPath, bool enabled,
                      helper_protocol::OneShotReply<helper_protocol::ErrorText> reply) override;

    // The connection has ended: its use of the motion sensor is withdrawn, at most once.
    void connectionEnded();

  private:
    enum class Route { privileged, chosen };
    void remove(const std::vector<std::string>& paths, const helper_protocol::ListedItems& listed,
                bool toTrash, Route route,
                helper_protocol::OneShotReply<helper_protocol::RemovalFailures> reply);
    std::optional<std::string> clientHome() const;
    // Whether the route's policy and the program's own files let `p`, whose parent folder
    // resolves to `resolvedParent`, be removed; the storage route judges by `mounts`, the
    // mount table as the request read it.
    // `homes`: the caller's home and the other accounts' as the storage route judges them.
    static bool allowedAt(const std::string& p, const std::string& resolvedParent, Route route,
                          const std::optional<std::string>& home,
                          const platform::AccountHomes& homes, const std::vector<std::string>& own,
                          const helper_protocol::UserVolumes::Table& mounts);
    std::vector<std::string> ownFiles() const;
    // None when the calling process may have `op` done, else the refusal text. While it waits
    // for the decision, the request may be withdrawn through `wait`.
    std::optional<std::string> refusal(helper_protocol::HelperOperation op,
                                       const AuthorizationDetails& details,
                                       helper_protocol::DecisionWait* wait) const;

    const helper_protocol::PeerCheck::Peer caller_;
    const std::uint32_t clientUID_;
    const std::shared_ptr<const HelperEnvironment> environment_;
    bool motionOn_ = false;
    // Launch-job switches still answering; finished ones are joined when the next one starts.
    struct Task {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex tasksLock_;
    std::vector<Task> tasks_;
};

}  // namespace lumora::helper
