// The storage browser's model over fakes: a disk browser whose listings the test writes and may
// hold back, measuring streams the test feeds, volumes, a volume watcher and an ejector the test
// answers for, routes and rights by path, and a cleaner whose report the test writes. The shell
// around it is the shell's fixture: a clock moved by hand, GUI work run by the test.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "app/sections/storage/DiskModel.h"
#include "app/sections/storage/DiskSection.h"
#include "engine/removal/Cleaner.h"
#include "shell/ShellFixture.h"

namespace lumora::app::testing {

using engine::DiskEntry;
using Kind = engine::DiskEntry::Kind;

inline DiskEntry diskEntry(const std::string& path, Kind kind = Kind::folder, std::int64_t size = 0,
                           int rank = 0, bool hidden = false) {
    DiskEntry e;
    e.path = path;
    e.name = path.substr(path.rfind('/') + 1);
    e.kind = kind;
    e.size = kind == Kind::file || kind == Kind::symlink ? size : 0;
    e.nameRank = rank;
    e.isHidden = hidden || e.name.starts_with(".");
    return e;
}

inline engine::Volume diskVolume(const std::string& path, const std::string& name,
                                 bool startup = false, bool readOnly = false) {
    engine::Volume v;
    v.url = path == "/" ? "/" : path + "/";
    v.name = name;
    v.totalBytes = 1000;
    v.availableBytes = 400;
    v.isStartup = startup;
    v.isReadOnly = readOnly;
    v.isEjectable = !startup;
    return v;
}

inline engine::DiskMeasurement measured(
    const std::string& path, std::int64_t bytes, bool complete = true,
    std::unordered_map<std::string, engine::DiskSize> folders = {}) {
    return engine::DiskMeasurement{path, engine::DiskSize{bytes, complete}, std::move(folders)};
}

inline std::vector<std::string> paths(const std::vector<engine::DiskRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.entry.path);
    return out;
}

// A measuring stream the test feeds; `next` blocks until it does.
class FakeMeasuring : public DiskMeasuring {
  public:
    explicit FakeMeasuring(std::vector<std::string> paths) : paths(std::move(paths)) {}
    std::optional<engine::DiskMeasurement> next() override {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [&] { return !queue_.empty() || ended_; });
        if (queue_.empty()) return std::nullopt;
        auto m = std::move(queue_.front());
        queue_.pop_front();
        return m;
    }
    void cancel() override {
        std::lock_guard guard(lock_);
        cancelled = true;
        ended_ = true;
        changed_.notify_all();
    }
    void push(engine::DiskMeasurement m) {
        std::lock_guard guard(lock_);
        queue_.push_back(std::move(m));
        changed_.notify_all();
    }
    void finish() {
        std::lock_guard guard(lock_);
        ended_ = true;
        changed_.notify_all();
    }
    bool wasCancelled() const {
        std::lock_guard guard(lock_);
        return cancelled;
    }

    const std::vector<std::string> paths;

  private:
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::deque<engine::DiskMeasurement> queue_;
    bool ended_ = false;
    bool cancelled = false;
};

// Listings by folder: entries, or none for a folder that cannot be read; a held folder answers
// when the test lets it go.
class FakeDisk {
  public:
    std::vector<DiskEntry> list(const std::string& folder) {
        std::unique_lock guard(lock_);
        ++listings_[folder];
        changed_.notify_all();
        changed_.wait(guard, [&] { return !held_.contains(folder); });
        auto found = folders_.find(folder);
        if (found == folders_.end() || !found->second)
            throw std::runtime_error("cannot list " + folder);
        return *found->second;
    }
    // Waits while `path` is held: a question about it that the test lets answer.
    void pass(const std::string& path) {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [&] { return !held_.contains(path); });
    }
    void set(const std::string& folder, std::optional<std::vector<DiskEntry>> entries) {
        std::lock_guard guard(lock_);
        folders_[folder] = std::move(entries);
    }
    void hold(const std::string& folder) {
        std::lock_guard guard(lock_);
        held_.insert(folder);
    }
    void release(const std::string& folder) {
        std::lock_guard guard(lock_);
        held_.erase(folder);
        changed_.notify_all();
    }
    void releaseAll() {
        std::lock_guard guard(lock_);
        held_.clear();
        changed_.notify_all();
    }
    // Waits until the folder was asked for `count` times (its listings run on threads of their
    // own).
    void awaitListings(const std::string& folder, int count) {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [&] { return listings_[folder] >= count; });
    }
    int listings(const std::string& folder) const {
        std::lock_guard guard(lock_);
        auto found = listings_.find(folder);
        return found == listings_.end() ? 0 : found->second;
    }

  private:
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::map<std::string, std::optional<std::vector<DiskEntry>>> folders_;
    std::set<std::string> held_;
    std::map<std::string, int> listings_;
};

class FakeWatcher : public VolumeWatcher {
  public:
    std::shared_ptr<void> observe(std::function<void(const VolumeEvent&)> changed) override {
        handler = std::move(changed);
        return std::make_shared<int>(0);
    }
    std::function<void(const VolumeEvent&)> handler;
};

class FakeEjector : public VolumeEjector {
  public:
    void eject(const engine::Volume& volume,
               std::function<void(std::optional<std::string>)> done) override {
        ejected.push_back(volume.id());
        answers.push_back(std::move(done));
    }
    std::vector<std::string> ejected;
    std::vector<std::function<void(std::optional<std::string>)>> answers;
};

class DiskFixture : public ShellFixture {
  public:
    using ShellFixture::clock;
    using ShellFixture::dispatcher;
    using ShellFixture::helperService;
    using ShellFixture::sandbox;
    using ShellFixture::sound;

    DiskFixture() {
        realHome = "/home/u";
        mountedVolumes = [this] { return mounted; };
    }
    ~DiskFixture() override {
        disk.releaseAll();
        {
            std::lock_guard guard(streamsLock);
            for (auto& s : streams) s->finish();
        }
        finishBackgroundWork();
    }

    DiskServices services() {
        DiskServices s;
        s.list = [this](const std::string& folder) {
            if (notAnswering.contains(folder))
                throw std::system_error(EHOSTUNREACH, std::generic_category(), folder);
            return disk.list(folder);
        };
        s.resolved = [this](const std::string& p) -> std::optional<std::string> {
            disk.pass(p);
            if (notAnswering.contains(p))
                throw std::system_error(EHOSTUNREACH, std::generic_category(), p);
            if (auto found = links.find(p); found != links.end()) return found->second;
            return p;
        };
        s.isDirectory = [this](const std::string& p) { return directories.contains(p); };
        s.readOnly = [this](const std::string& folder) -> std::optional<bool> {
            auto found = readOnlyMounts.find(folder);
            if (found == readOnlyMounts.end()) return std::nullopt;
            return found->second;
        };
        s.removals = [this](const std::vector<std::string>& paths, const std::string&,
                            const std::string&, const std::optional<std::string>&,
                            const std::vector<std::string>&) {
            std::vector<std::optional<engine::DiskRemoval>> answers;
            for (const std::string& p : paths) {
                ++routeQuestions;
                auto found = routes.find(p);
                answers.push_back(found != routes.end() ? found->second
                                                        : engine::DiskRemoval::user);
            }
            return answers;
        };
        s.noTrash = [this](const std::string& folder, const std::string&) {
            return withoutTrash.contains(folder);
        };
        s.measure = [this](std::vector<std::string> paths, int) {
            auto stream = std::make_shared<FakeMeasuring>(std::move(paths));
            std::lock_guard guard(streamsLock);
            streams.push_back(stream);
            return std::shared_ptr<DiskMeasuring>(stream);
        };
        s.notDeletableByUser = [this](const std::string& p, engine::RemovalMode mode) {
            std::unique_lock guard(rightsLock);
            rightsAskedOn.push_back(std::this_thread::get_id());
            rightsReleased.wait(guard, [this] { return !rightsHeld; });
            return notDeletable.contains(p) ||
                   (mode == engine::RemovalMode::deletion && notEmptiable.contains(p));
        };
        s.clean = [this](const engine::Cleaner& cleaner,
                         const std::vector<engine::CleanTarget>& targets) {
            std::lock_guard guard(cleanLock);
            cleanModes.push_back(cleaner.mode());
            cleaned.push_back(targets);
            return cleanScript(targets);
        };
        s.dataHome = realHome + "/.local/share";
        s.helperStatus = [this] { return helperStatus; };
        s.watcher = watcher;
        s.ejector = ejector;
        return s;
    }

    DiskModel& model() {
        if (!model_) {
            ShellEnvironment env = environment();
            env.sections[AppSection::disk] = [this](AppModel& app) {
                return std::make_unique<DiskModel>(app, services());
            };
            model_ = std::make_unique<AppModel>(bundled, std::move(env));
            settleHelperRead();
            diskModel(*model_);
            settleVolumes();
        }
        return *diskModel(*model_);
    }
    AppModel& app() {
        model();
        return *model_;
    }

    void runUntil(const std::function<bool()>& done) {
        while (!done())
            if (!dispatcher.awaitMain()) return ADD_FAILURE() << "nothing more came";
    }
    // Lists the folder and applies the listing.
    void browse(const std::string& folder) {
        disk.set(folder, listingOf(folder));
        model().list(folder, std::nullopt, false);
        runUntil([this] { return !model().loading(); });
    }
    std::optional<std::vector<DiskEntry>> listingOf(const std::string& folder) {
        auto found = tree.find(folder);
        if (found == tree.end()) return std::nullopt;
        return found->second;
    }
    // The listing applied, as the section shows it on screen.
    void appearAt(const std::string& folder) {
        for (auto& [path, entries] : tree) disk.set(path, entries);
        model().list(folder, std::nullopt, false);
        runUntil([this] { return !model().loading(); });
        model().appear();
        runUntil([this] { return !model().loading(); });
        // The volumes' reading and the look at the places answer on the GUI thread too: done
        // now, they are not taken for what a test awaits there next.
        settleVolumes();
        settlePlaces();
    }
    void settlePlaces() {
        while (model().placesPending())
            if (!dispatcher.awaitMain()) return ADD_FAILURE() << "the places never came";
    }
    std::shared_ptr<FakeMeasuring> lastStream() {
        std::lock_guard guard(streamsLock);
        return streams.empty() ? nullptr : streams.back();
    }
    std::size_t streamCount() {
        std::lock_guard guard(streamsLock);
        return streams.size();
    }
    // Waits until measuring has started its stream after the delay.
    std::shared_ptr<FakeMeasuring> startedStream() {
        const std::size_t before = streamCount();
        clock->advance(DiskModel::measureDelay);
        return streamCount() > before ? lastStream() : nullptr;
    }
    // Feeds measurements and lets them arrive on the GUI thread (not yet merged).
    void feed(const std::shared_ptr<FakeMeasuring>& stream,
              std::vector<engine::DiskMeasurement> ms) {
        const std::size_t count = ms.size();
        settleVolumes();  // so that each turn awaited below is a measurement's
        settlePlaces();
        for (auto& m : ms) stream->push(std::move(m));
        for (std::size_t i = 0; i < count; ++i)
            if (!dispatcher.awaitMain()) return ADD_FAILURE() << "a measurement never came";
    }
    std::vector<std::string> reveals() const {
        std::vector<std::string> out;
        for (const std::string& line : workspace.asked)
            if (line.starts_with("reveal")) out.push_back(line);
        return out;
    }
    int count(SoundCue cue) const {
        return static_cast<int>(std::count(sound->cues.begin(), sound->cues.end(), cue));
    }

    std::map<std::string, std::vector<DiskEntry>> tree;
    FakeDisk disk;
    std::vector<engine::Volume> mounted{diskVolume("/", "Диск", true),
                                        diskVolume("/media/usb", "USB")};
    std::map<std::string, std::string> links;
    std::set<std::string> directories;
    // Whether the mount a folder leads to is read-only, as its own flags say; none told for the
    // others.
    std::map<std::string, bool> readOnlyMounts;
    std::set<std::string> notAnswering;  // paths whose disk does not answer
    std::map<std::string, std::optional<engine::DiskRemoval>> routes;
    // Counted by the policy's questions, which may run on two threads at once.
    std::atomic<int> routeQuestions{0};
    std::set<std::string> notDeletable;
    // Folders the user may move to the Trash but not empty: only for good, not the user's.
    std::set<std::string> notEmptiable;
    // Folders for whose items no Trash can be had, as their listing finds.
    std::set<std::string> withoutTrash;
    std::mutex rightsLock;
    std::vector<std::thread::id> rightsAskedOn;  // the thread of each question of rights
    // While held, questions of rights wait (a mount that stopped answering).
    bool rightsHeld = false;
    std::condition_variable rightsReleased;
    void holdRights(bool held) {
        std::lock_guard guard(rightsLock);
        rightsHeld = held;
        rightsReleased.notify_all();
    }
    std::size_t rightsAsked() {
        std::lock_guard guard(rightsLock);
        return rightsAskedOn.size();
    }
    std::mutex streamsLock;
    std::vector<std::shared_ptr<FakeMeasuring>> streams;
    std::mutex cleanLock;
    std::vector<engine::RemovalMode> cleanModes;
    std::vector<std::vector<engine::CleanTarget>> cleaned;
    // By default every target goes, with its size.
    std::function<engine::CleanReport(const std::vector<engine::CleanTarget>&)> cleanScript =
        [](const std::vector<engine::CleanTarget>& targets) {
            engine::CleanReport report;
            for (const auto& t : targets) {
                report.removed.push_back(t.url);
                report.removedBytes += t.size;
                ++report.removedCount;
            }
            return report;
        };
    HelperStatus helperStatus = HelperStatus::of(HelperStatus::Kind::enabled);
    std::shared_ptr<FakeWatcher> watcher = std::make_shared<FakeWatcher>();
    std::shared_ptr<FakeEjector> ejector = std::make_shared<FakeEjector>();
};

}  // namespace lumora::app::testing
