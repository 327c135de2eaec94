// The large files model over the shell's fakes: settings in memory, a clock moved by hand,
// background work on threads and GUI work run by the test, passes that play a script, volumes,
// folders and rights the test sets, and a home folder in a temporary Mac-like tree whose files
// the real cleaner removes in test mode.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesSection.h"
#include "shell/ShellFixture.h"
#include "support/MacTree.h"

namespace lumora::app::testing {

// The two passes. Each, while held, waits until released or stopped; the walk then sends its
// reports (also after a stop, as a walk's last report comes after it) and returns its files.
class ScriptedPasses {
  public:
    std::vector<engine::LargeFile> quick;
    std::vector<engine::LargeFile> deep;
    std::vector<std::string> notAnswering;  // the walk's skipped places
    std::vector<engine::LargeFilesScanner::Progress> reports;

    // The passes keep the script alive while their threads run.
    static void install(const std::shared_ptr<ScriptedPasses>& self, LargeFilesServices& services) {
        services.quickScan = [self](const LargeFilesServices::Places& places,
                                    const engine::ScanEnvironment&, std::stop_token stop) {
            return self->run(true, places, stop, nullptr);
        };
        services.deepScan = [self](const LargeFilesServices::Places& places,
                                   const engine::ScanEnvironment&,
                                   const engine::LargeFilesScanner::ProgressHandler& onProgress,
                                   std::stop_token stop) {
            std::vector<engine::LargeFile> files = self->run(false, places, stop, &onProgress);
            std::lock_guard guard(self->lock_);
            return engine::LargeFilesScanner::Findings{std::move(files), self->notAnswering};
        };
    }
    void holdQuick(bool on) { set(heldQuick_, on); }
    void holdDeep(bool on) { set(heldDeep_, on); }
    bool awaitFinished(int quick, int deep) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, std::chrono::seconds(20),
                                 [&] { return quickDone_ >= quick && deepDone_ >= deep; });
    }
    int quickStarted() {
        std::lock_guard guard(lock_);
        return quickStarted_;
    }
    bool awaitDeepStarted(int count) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, std::chrono::seconds(20),
                                 [&] { return deepStarted_ >= count; });
    }
    std::vector<std::vector<std::string>> placesAsked() {
        std::lock_guard guard(lock_);
        return places_;
    }

  private:
    void set(bool& flag, bool on) {
        std::lock_guard guard(lock_);
        flag = on;
        changed_.notify_all();
    }
    std::vector<engine::LargeFile> run(
        bool isQuick, const LargeFilesServices::Places& places, std::stop_token stop,
        const engine::LargeFilesScanner::ProgressHandler* onProgress) {
        std::stop_callback wake(stop, [this] {
            std::lock_guard inner(lock_);
            changed_.notify_all();
        });
        std::vector<engine::LargeFile> found;
        std::vector<engine::LargeFilesScanner::Progress> sent;
        {
            std::unique_lock guard(lock_);
            std::vector<std::string> ids;
            for (const engine::Volume& v : places) ids.push_back(v.id());
            places_.push_back(ids);
            ++(isQuick ? quickStarted_ : deepStarted_);
            changed_.notify_all();
            bool& held = isQuick ? heldQuick_ : heldDeep_;
            changed_.wait(guard, [&] { return !held || stop.stop_requested(); });
            found = isQuick ? quick : deep;
            sent = reports;
        }
        if (onProgress)
            for (const auto& report : sent) (*onProgress)(report);
        std::lock_guard guard(lock_);
        ++(isQuick ? quickDone_ : deepDone_);
        changed_.notify_all();
        return found;
    }

    std::mutex lock_;
    std::condition_variable changed_;
    bool heldQuick_ = false;
    bool heldDeep_ = false;
    int quickDone_ = 0;
    int deepDone_ = 0;
    int deepStarted_ = 0;
    int quickStarted_ = 0;
    std::vector<std::vector<std::string>> places_;
};

// A picker whose answer the test gives.
class FakePicker : public FolderPicker {
  public:
    std::vector<QString> labels;
    Answer pending;
    void pick(const FolderRequest& request, Answer answer) override {
        EXPECT_FALSE(request.multiple);
        labels.push_back(request.acceptLabel);
        pending = std::move(answer);
    }
    void answer(std::optional<std::string> folder) {
        std::optional<QList<QUrl>> urls;
        if (folder) urls = QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(*folder))};
        std::exchange(pending, nullptr)(urls);
    }
};

// The folders there are on disk: set by the test, asked about off the GUI thread.
class ExistingFolders {
  public:
    ExistingFolders& operator=(std::set<std::string> folders) {
        std::lock_guard guard(lock_);
        folders_ = std::move(folders);
        return *this;
    }
    void insert(const std::string& folder) {
        std::lock_guard guard(lock_);
        folders_.insert(folder);
    }
    void erase(const std::string& folder) {
        std::lock_guard guard(lock_);
        folders_.erase(folder);
    }
    bool contains(const std::string& folder) const {
        std::lock_guard guard(lock_);
        return folders_.contains(folder);
    }

  private:
    mutable std::mutex lock_;
    std::set<std::string> folders_;
};

// The items the user's rights cannot remove: set by the test, asked off the GUI thread. Each
// ask notes the thread it ran on and the item; while held, an ask waits until let go (at most
// 20 s).
class UserRights {
  public:
    UserRights& operator=(std::set<std::string> paths) {
        std::lock_guard guard(lock_);
        paths_ = std::move(paths);
        return *this;
    }
    // The asks keep the rights alive while their threads run.
    static void install(const std::shared_ptr<UserRights>& self, LargeFilesServices& services) {
        services.notDeletableByUser = [self](const std::string& path, engine::RemovalMode mode) {
            return self->ask(path, mode);
        };
    }
    // Items the user may move to the Trash but not remove for good (a package holding root's
    // folder).
    void forGoodOnly(std::set<std::string> paths) {
        std::lock_guard guard(lock_);
        forGoodOnly_ = std::move(paths);
    }
    void hold(bool on) {
        std::lock_guard guard(lock_);
        held_ = on;
        changed_.notify_all();
    }
    bool awaitAsked(std::size_t count) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, std::chrono::seconds(20),
                                 [&] { return threads_.size() >= count; });
    }
    std::vector<std::thread::id> askedOn() {
        std::lock_guard guard(lock_);
        return threads_;
    }
    // The thread each item was last asked on.
    std::map<std::string, std::thread::id> askedBy() {
        std::lock_guard guard(lock_);
        return askedBy_;
    }

  private:
    bool ask(const std::string& path, engine::RemovalMode mode) {
        std::unique_lock guard(lock_);
        threads_.push_back(std::this_thread::get_id());
        askedBy_[path] = std::this_thread::get_id();
        changed_.notify_all();
        changed_.wait_for(guard, std::chrono::seconds(20), [&] { return !held_; });
        return paths_.contains(path) ||
               (mode == engine::RemovalMode::deletion && forGoodOnly_.contains(path));
    }

    std::mutex lock_;
    std::condition_variable changed_;
    std::set<std::string> paths_;
    std::set<std::string> forGoodOnly_;
    bool held_ = false;
    std::vector<std::thread::id> threads_;
    std::map<std::string, std::thread::id> askedBy_;
};

inline engine::Volume volume(const std::string& path, const std::string& name, bool startup,
                             std::int64_t total = 500'000'000'000,
                             std::int64_t available = 200'000'000'000) {
    engine::Volume v;
    v.url = path == "/" ? "/" : path + "/";
    v.name = name;
    v.totalBytes = total;
    v.availableBytes = available;
    v.isInternal = true;
    v.isStartup = startup;
    return v;
}

class LargeFilesFixture : public ShellFixture {
  public:
    using ShellFixture::clock;
    using ShellFixture::dispatcher;
    using ShellFixture::helperService;
    using ShellFixture::model;
    using ShellFixture::sandbox;
    using ShellFixture::settings;
    using ShellFixture::settleHelperRead;
    using ShellFixture::settleVolumes;
    using ShellFixture::sound;

    LargeFilesServices services() {
        LargeFilesServices s;
        s.exists = [this](const std::string& path) { return existing.contains(path); };
        s.capacity = [](const std::string&) { return FolderCapacity{1'000'000'000, 400'000'000}; };
        s.picker = picker;
        ScriptedPasses::install(script, s);
        UserRights::install(rights, s);
        s.mountOf = mountOf;
        s.noTrash = [this](const std::string& folder, const std::string&) {
            std::lock_guard guard(trashLock);
            trashAsked.push_back(folder);
            return withoutTrash.contains(folder);
        };
        s.readOnly = [this](const std::string& folder) {
            std::lock_guard guard(trashLock);
            return readOnlyFolders.contains(folder);
        };
        if (cleanScript)
            s.clean = [this](const engine::Cleaner& cleaner,
                             const std::vector<engine::CleanTarget>& targets) {
                std::lock_guard guard(cleanLock);
                cleanModes.push_back(cleaner.mode());
                return cleanScript(targets);
            };
        return s;
    }

    // An ask still held lets go, and the model's reads off the GUI thread, which use this
    // fixture's fakes, end before those do.
    ~LargeFilesFixture() override {
        rights->hold(false);
        finishBackgroundWork();
    }

    LargeFilesModel& large() {
        if (!model_) {
            ShellEnvironment env = environment();
            env.realHome = mac.homeFolder();
            env.mountedVolumes = listedVolumes([this] { return mounted; });
            env.sections[AppSection::largeFiles] = [this](AppModel& app) {
                return std::make_unique<LargeFilesModel>(app, services());
            };
            model_ = std::make_unique<AppModel>(bundled, std::move(env));
            largeFilesModel(*model_);
            settleVolumes();
        }
        return *largeFilesModel(*model_);
    }

    void runUntil(const std::function<bool()>& done) {
        while (!done())
            if (!dispatcher.awaitMain()) return ADD_FAILURE() << "nothing more came";
    }
    // Waits until every look at a picked folder has ended, and applies the answers.
    void settleFolders() {
        dispatcher.joinBackground();
        dispatcher.runMain();
    }
    // Runs the GUI thread's work until `count` quick passes have begun (at most 20 s).
    void awaitQuickStarted(int count) {
        for (int turn = 0; turn < 20'000 && passes.quickStarted() < count; ++turn) {
            dispatcher.runMain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GE(passes.quickStarted(), count);
    }
    // A scan whose quick pass returns at once, shown after the minimum time; the walk is held.
    void scanToResults() {
        passes.holdDeep(true);
        // A shown view keeps a timer of its own for the volumes' reading; the scan's comes on top.
        large();
        settleVolumes();
        const std::size_t idle = clock->pending();
        large().startScan();
        runUntil([this, idle] { return clock->pending() > idle; });
        clock->advance(LargeFilesModel::minimumQuickSeconds);
        dispatcher.runMain();
        ASSERT_EQ(large().currentPhase(), LargeFilesModel::Phase::results);
    }
    // The held walk let go and its end applied.
    void finishWalk() {
        passes.holdDeep(false);
        runUntil([this] { return !large().refining(); });
    }

    // A found file under the temporary home, made on disk with `size` bytes.
    engine::LargeFile file(const std::string& relative, std::int64_t size,
                           engine::FileKind kind = engine::FileKind::movie,
                           std::optional<double> lastOpened = std::nullopt) {
        mac.file(lumora::testing::MacTree::home, relative, 16);
        engine::LargeFile f;
        f.url = mac.path(lumora::testing::MacTree::home, relative);
        f.size = size;
        f.kind = kind;
        f.lastOpened = lastOpened;
        f.volumeID = "/";
        return f;
    }

    std::vector<SoundCue> cues() const { return sound->cues; }
    int count(SoundCue cue) const {
        return static_cast<int>(std::count(sound->cues.begin(), sound->cues.end(), cue));
    }

    lumora::testing::MacTree mac;
    std::shared_ptr<ScriptedPasses> script = std::make_shared<ScriptedPasses>();
    ScriptedPasses& passes = *script;
    std::shared_ptr<FakePicker> picker = std::make_shared<FakePicker>();
    std::vector<engine::Volume> mounted{volume("/media/usb", "USB", false),
                                        volume("/", "Macintosh HD", true)};
    ExistingFolders existing;
    std::shared_ptr<UserRights> rights = std::make_shared<UserRights>();
    // The mount a folder lies on, for the rights' questions; none: one mount for all.
    RightsQuestions::MountOf mountOf;
    UserRights& notDeletable = *rights;
    // Folders for whose files no Trash can be had, and the folders asked about.
    std::set<std::string> withoutTrash;
    std::mutex trashLock;
    std::vector<std::string> trashAsked;
    // Folders on a mount that is read-only, as its own flags say.
    std::set<std::string> readOnlyFolders;
    // Stands in for the cleaner's run when set; the modes of the cleaners it was given.
    std::function<engine::CleanReport(const std::vector<engine::CleanTarget>&)> cleanScript;
    std::mutex cleanLock;
    std::vector<engine::RemovalMode> cleanModes;
};

class LargeFilesCase : public LargeFilesFixture {
  public:
    void TestBody() override {}
};

}  // namespace lumora::app::testing
