/*
 * Turns changes of the mount table into mount, unmount and rename events. An observation owns a
 * thread that sleeps until the kernel flags the table, rereads it and compares it with the
 * previous text. The resulting events are posted through the dispatcher, where the callback runs.
 * Dropping the observation clears a flag shared with the posted tasks, wakes the thread and joins
 * it. The comparison needs no thread and works on two lists of records alone.
 */
#include "app/sections/storage/MountWatcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>
#include <utility>

#include "app/shell/runtime/Dispatcher.h"
#include "platform/AccountHome.h"
#include "platform/FileProbe.h"

namespace lumora::app {

namespace {

// Rewinds first because the same descriptor serves all readings and the previous one left it at
// the end.
std::string readAll(int fd) {
    std::string text;
    char buffer[8192];
    ::lseek(fd, 0, SEEK_SET);
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// The changes between two texts of the table, the homes judged as the volume list judges them,
// at every reading as they are.
std::vector<VolumeEvent> eventsBetween(std::string_view last, std::string_view now) {
    const std::vector<platform::MountRecord> before = platform::MountTable::parse(last);
    const std::vector<platform::MountRecord> after = platform::MountTable::parse(now);
    // The homes are judged against the new records, and that one judgement filters both lists, so
    // a changed judgement alone does not look like a mount or an unmount.
    return volumeEvents(before, after,
                        platform::AccountHomes::judged(platform::accountHome(),
                                                       platform::FileProbe::system(), after));
}

// One watching thread: it ends when the observation is dropped (the event file descriptor is
// signalled) and is joined then.
class Watch {
  public:
    Watch(Dispatcher& dispatcher, const std::string& table,
          std::function<void(const VolumeEvent&)> changed)
        : wake_(::eventfd(0, EFD_CLOEXEC)), table_(::open(table.c_str(), O_RDONLY | O_CLOEXEC)) {
        // If either descriptor could not be opened no thread starts: the observation exists but
        // reports nothing, and the destructor closes whichever one did open.
        if (wake_ < 0 || table_ < 0) return;
        // The baseline is read before the thread starts, so a mount made once the constructor has
        // returned shows up as a difference.
        std::string last = readAll(table_);
        // The tasks hold their own reference to the flag, because one may still be queued after
        // this object is gone.
        auto alive = alive_;
        thread_ =
            std::thread([this, &dispatcher, last, changed = std::move(changed), alive]() mutable {
                for (;;) {
                    pollfd fds[2] = {{table_, POLLPRI, 0}, {wake_, POLLIN, 0}};
                    // Waits without a timeout; a failed call, such as one interrupted by a signal,
                    // is simply repeated.
                    if (::poll(fds, 2, -1) < 0) continue;
                    // Stopping is checked before the table, so a pending change does not delay the
                    // join.
                    if (fds[1].revents) return;
                    // The kernel may raise POLLERR along with POLLPRI for a changed table; poll
                    // reports POLLERR without being asked for it.
                    if (!(fds[0].revents & (POLLPRI | POLLERR))) continue;
                    std::string now = readAll(table_);
                    for (VolumeEvent& event : eventsBetween(last, now))
                        dispatcher.main([changed, alive, event = std::move(event)] {
                            // Read when the task runs, not when it is posted, so events queued
                            // before the observation was dropped are discarded. The flag is a
                            // plain bool, so the drop belongs on the thread that runs these tasks.
                            if (*alive) changed(event);
                        });
                    // The next comparison starts from this text. A volume mounted and unmounted
                    // between two readings therefore leaves no event.
                    last = std::move(now);
                }
            });
    }
    ~Watch() {
        *alive_ = false;
        // The thread must be joined before the descriptors are closed, or it could poll a closed
        // or reused number.
        if (thread_.joinable()) {
            std::uint64_t one = 1;
            [[maybe_unused]] ssize_t n = ::write(wake_, &one, sizeof one);
            thread_.join();
        }
        if (wake_ >= 0) ::close(wake_);
        if (table_ >= 0) ::close(table_);
    }

  private:
    int wake_;
    int table_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::thread thread_;
};

}  // namespace

std::vector<VolumeEvent> volumeEvents(const std::vector<platform::MountRecord>& before,
                                      const std::vector<platform::MountRecord>& after,
                                      std::string_view home) {
    return volumeEvents(before, after, platform::AccountHomes::written(home));
}

// Mount points decide what appeared or vanished; the device number serves only to pair the two.
// With 8:17 gone from /media/a and new at /media/b, the result is one rename carrying /media/b and
// then /media/a.
std::vector<VolumeEvent> volumeEvents(const std::vector<platform::MountRecord>& before,
                                      const std::vector<platform::MountRecord>& after,
                                      const platform::AccountHomes& homes) {
    auto visibleBefore = platform::MountTable::userVisible(before, homes);
    auto visibleAfter = platform::MountTable::userVisible(after, homes);
    auto points = [](const std::vector<platform::MountRecord>& records) {
        std::set<std::string> out;
        for (const auto& r : records) out.insert(r.mountPoint);
        return out;
    };
    const std::set<std::string> was = points(visibleBefore), is = points(visibleAfter);
    // These point into the two visible lists, which must stay unchanged until the events are
    // built.
    std::vector<const platform::MountRecord*> gone, added;
    for (const auto& r : visibleBefore)
        if (!is.contains(r.mountPoint)) gone.push_back(&r);
    for (const auto& r : visibleAfter)
        if (!was.contains(r.mountPoint)) added.push_back(&r);

    std::vector<VolumeEvent> renames, unmounts, mounts;
    for (const platform::MountRecord* old : gone) {
        auto moved = std::find_if(added.begin(), added.end(), [old](const auto* r) {
            return r && r->major == old->major && r->minor == old->minor;
        });
        // A matched entry is nulled so that it pairs once and is not reported as a mount too. If a
        // device leaves two points and appears at one, the first becomes a rename and the second
        // an unmount.
        if (moved != added.end()) {
            renames.push_back({VolumeEvent::Kind::renamed, (*moved)->mountPoint, old->mountPoint});
            *moved = nullptr;
        } else {
            unmounts.push_back({VolumeEvent::Kind::unmounted, old->mountPoint, {}});
        }
    }
    for (const platform::MountRecord* r : added)
        if (r) mounts.push_back({VolumeEvent::Kind::mounted, r->mountPoint, {}});
    renames.insert(renames.end(), unmounts.begin(), unmounts.end());
    renames.insert(renames.end(), mounts.begin(), mounts.end());
    return renames;
}

std::vector<VolumeEvent> volumeEvents(std::string_view before, std::string_view after,
                                      std::string_view home) {
    return volumeEvents(platform::MountTable::parse(before), platform::MountTable::parse(after),
                        home);
}

MountWatcher::MountWatcher(Dispatcher& dispatcher, std::string table)
    : dispatcher_(dispatcher), table_(std::move(table)) {}

std::shared_ptr<void> MountWatcher::observe(std::function<void(const VolumeEvent&)> changed) {
    // The erased pointer still destroys a Watch, so releasing the last copy blocks until the
    // thread has ended. The dispatcher is held by reference and must outlive the observation.
    return std::make_shared<Watch>(dispatcher_, table_, std::move(changed));
}

}  // namespace lumora::app
