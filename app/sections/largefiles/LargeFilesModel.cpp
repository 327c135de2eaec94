// The large files model's state, places, filters and ticks.
#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/kit/text/HomeTilde.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <utility>

#include "app/kit/text/Lumora.h"
#include "app/sections/largefiles/LargeFilesTask.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellSound.h"
#include "platform/PathRules.h"

namespace lumora::app {
namespace {

// Keeps three things in step: the places to search, the found files as the filter shows them, and
// the ticks with their count and bytes. A change of files or ticks is queued and replayed on a
// copy, at once for a short list and off the GUI thread for a long one, and the result is then
// swapped in. Version counters for the list and the ticks travel with that work, so a tally made
// from older input is recognised and counted again or dropped. The places are rebuilt from the
// mounted volumes and the picked folders, whose presence is asked separately and may be answered
// much later.
constexpr const char* phaseNames[] = {"intro", "scanning", "results"};

}  // namespace

LargeFilesModel::LargeFilesModel(AppModel& app, Services services, QObject* parent)
    : SectionModel(parent),
      app_(app),
      services_(std::move(services)),
      folderReads_(app.environment().dispatcher),
      rightsQuestions_(app.environment().dispatcher, services_.mountOf),
      listWork_(app.environment().dispatcher),
      tickWork_(app.environment().dispatcher),
      tallyWork_(app.environment().dispatcher),
      confirmWork_(app.environment().dispatcher),
      offerWork_(app.environment().dispatcher) {
    // The switch starts from the application's own removal mode; later changes through the setter
    // stay in this model.
    deleteImmediately_ = app_.otherRemoval() == engine::RemovalMode::deletion;
    // Past the intro the places stay as they were when the scan began, so a volume that comes or
    // goes does not alter the choice behind a running scan or its results.
    connect(&app_.volumeSpace(), &VolumeSpace::changed, this, [this] {
        if (phase_ != Phase::intro) return;
        lookAtPickedFolders();
        placesFromReading();
    });
    loadVolumes();
}

LargeFilesModel::~LargeFilesModel() {
    if (task_) task_->cancel();
}

bool LargeFilesModel::testMode() const {
    return app_.sandbox().has_value();
}

QObject* LargeFilesModel::folderPicker() const {
    // A cross-cast: the picker interface need not be a QObject itself, and a missing picker or one
    // that is no QObject gives null.
    return dynamic_cast<QObject*>(services_.picker.get());
}

void LargeFilesModel::play(SoundCue cue) const {
    app_.sound().play(cue);
}

QString LargeFilesModel::phaseName() const {
    // The enum's value is the index, so the names must stay in the order of `Phase`: scanning is 1
    // and gives "scanning".
    return QString::fromLatin1(phaseNames[static_cast<int>(phase_)]);
}

std::string_view LargeFilesModel::phase() const {
    return phaseNames[static_cast<int>(phase_)];
}

QUrl LargeFilesModel::view() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Lumora/LargeFiles/LargeFilesSectionView.qml"));
}

// --- Setters ---

void LargeFilesModel::setPhase(Phase phase) {
    if (phase == phase_) return;
    // Read before the phase changes, since busy is derived from it. Scanning to results signals
    // both changes, intro to results only the phase.
    const bool wasBusy = isBusy();
    phase_ = phase;
    emit phaseChanged();
    if (wasBusy != isBusy()) emit busyChanged();
}

void LargeFilesModel::setVolumes(std::vector<engine::Volume> volumes,
                                 std::set<std::string> selected) {
    if (volumes == volumes_ && selected == selectedVolumes_) return;
    volumes_ = std::move(volumes);
    selectedVolumes_ = std::move(selected);
    emit volumesChanged();
}

void LargeFilesModel::setProgressState(double progress, int count, std::int64_t bytes,
                                       std::string path) {
    // The four values share one signal, so a report that repeats them all wakes no binding.
    if (progress == progress_ && count == foundCount_ && bytes == foundBytes_ &&
        path == currentPath_)
        return;
    progress_ = progress;
    foundCount_ = count;
    foundBytes_ = bytes;
    currentPath_ = std::move(path);
    emit progressChanged();
}

void LargeFilesModel::setRefining(bool on) {
    if (on == refining_) return;
    refining_ = on;
    emit refiningChanged();
}

void LargeFilesModel::setDeleting(bool on, int pendingPrivileged) {
    if (on == deleting_ && pendingPrivileged == pendingPrivileged_) return;
    deleting_ = on;
    pendingPrivileged_ = pendingPrivileged;
    emit deletingChanged();
}

void LargeFilesModel::setConfirming(bool on) {
    if (on == confirming_) return;
    confirming_ = on;
    // The offer ends with its panel, however it closes, and so does a removal for good for want
    // of a Trash, with any answer still to come about it.
    if (!on) {
        withoutTrash_ = false;
        // Answers belong to the ask with this number, so counting it up leaves an answer to the
        // closed panel without a match.
        ++trashAsks_;
        listWork_.letGo(std::exchange(readOnlyBytesOf_, nullptr));
    }
    if (!on && !offeredForGood_->empty()) {
        // An empty list takes its place, not null, because `offeredForGood()` dereferences the
        // pointer unchecked.
        listWork_.letGo(std::exchange(offeredForGood_,
                                      std::make_shared<const std::vector<engine::LargeFile>>()));
        offeredBytes_ = 0;
    }
    emit confirmingChanged();
}

void LargeFilesModel::setDeleteImmediately(bool on) {
    if (on == deleteImmediately_) return;
    deleteImmediately_ = on;
    emit deleteImmediatelyChanged();
}

// --- Places ---

void LargeFilesModel::loadVolumes() {
    app_.volumeSpace().read();
    lookAtPickedFolders();
    placesFromReading();
}

void LargeFilesModel::lookAtPickedFolders() {
    if (!services_.exists) return;
    for (const engine::Volume& folder : pickedFolders_) {
        // The question runs away from the GUI thread, so it gets copies of the function and the id
        // and does not touch the model. The prefix keeps it apart from the capacity question about
        // the same folder.
        const std::string id = folder.id();
        // A look still under way answers for this one too.
        folderReads_.ask<bool>(
            "exists\n" + id, [exists = services_.exists, id] { return exists(id); },
            [this, id](bool there) {
                // True only when the answer differs from the last one: erase gives 1 if the folder
                // was thought gone, insert succeeds if it was thought there. A second "there" in a
                // row erases 0 and rebuilds nothing.
                const bool changed =
                    there ? vanishedFolders_.erase(id) > 0 : vanishedFolders_.insert(id).second;
                // The answer is remembered in every phase, but the places are remade only at the
                // intro; otherwise the next `loadVolumes` makes use of it.
                if (changed && phase_ == Phase::intro) placesFromReading();
            });
    }
}

void LargeFilesModel::placesFromReading() {
    std::vector<engine::Volume> mounted = engine::Volume::ordered(app_.volumeSpace().volumes());
    // Read-only volumes hold nothing to remove.
    std::erase_if(mounted, [this](const engine::Volume& v) {
        // In test mode the startup volume is the one mounted volume kept; picked folders are added
        // below, already held to the sandbox by `mayPick`.
        return v.isReadOnly || (testMode() && !v.isStartup);
    });
    std::vector<engine::Volume> places = mounted;
    for (const engine::Volume& folder : pickedFolders_) {
        // A picked folder with the id of a mounted volume is left out, so no place is listed twice
        // and the two do not share one tick.
        const bool shadowed =
            std::any_of(mounted.begin(), mounted.end(),
                        [&](const engine::Volume& v) { return v.id() == folder.id(); });
        if (!shadowed && !vanishedFolders_.contains(folder.id())) places.push_back(folder);
    }
    std::set<std::string> selected = selectedVolumes_;
    // The default is for an empty choice alone; a choice the user has made is not added to.
    if (selected.empty()) {
        auto startup = std::find_if(places.begin(), places.end(),
                                    [](const engine::Volume& v) { return v.isStartup; });
        if (startup != places.end()) {
            selected.insert(startup->id());
        } else if (auto home = engine::Volume::containing(app_.home(), mounted)) {
            // A startup volume mounted read-only holds nothing to remove: the disk of the
            // user's own files is searched instead.
            selected.insert(home->id());
        }
    }
    // Ticks of places that are gone are removed after the default was chosen. With A and B ticked
    // and B unmounted, A remains; with B alone ticked, nothing is, and the next rebuild applies
    // the default.
    std::erase_if(selected, [&](const std::string& id) {
        return std::none_of(places.begin(), places.end(),
                            [&](const engine::Volume& v) { return v.id() == id; });
    });
    setVolumes(std::move(places), std::move(selected));
}

void LargeFilesModel::toggleVolume(const engine::Volume& volume) {
    std::set<std::string> selected = selectedVolumes_;
    // Erase tells how many ids it removed: 1 means the place was ticked and now is not, 0 means it
    // has to be ticked. The work is done on a copy so that `setVolumes` can see the difference and
    // signal it.
    if (selected.erase(volume.id())) {
        play(SoundCue::checkOff);
    } else {
        play(SoundCue::checkOn);
        selected.insert(volume.id());
    }
    setVolumes(volumes_, std::move(selected));
}

void LargeFilesModel::pickFolder() {
    if (!services_.picker) return;
    // The dialog may answer after the model is gone. The callback tries this weak token before it
    // touches `this`; both happen on the GUI thread, so the model cannot go in between.
    std::weak_ptr<int> life = life_;
    services_.picker->pick({Lumora::tr("Искать здесь"), false},
                           [this, life](std::optional<QList<QUrl>> urls) {
                               if (!life.lock() || !urls || urls->isEmpty()) return;
                               std::optional<std::string> folder = localFolderPath(urls->front());
                               if (!folder) return;
                               // Trailing slashes would make a second id for the same folder:
                               // "/data//" becomes "/data". The size check keeps the root "/" from
                               // becoming empty.
                               while (folder->size() > 1 && folder->back() == '/')
                                   folder->pop_back();
                               addPickedFolder(*folder);
                           });
}

bool LargeFilesModel::mayPick(const std::string& folder) const {
    const std::optional<Sandbox>& sandbox = app_.sandbox();
    // Without a sandbox the application is not in test mode, and any folder may be picked.
    if (!sandbox) return true;
    return platform::path::isAtOrInside(folder, sandbox->home) ||
           platform::path::isAtOrInside(folder, sandbox->root);
}

void LargeFilesModel::addPickedFolder(const std::string& folder) {
    // Test mode searches and removes only inside its sandbox, never the real disk.
    if (!mayPick(folder)) {
        app_.showToast(
            Lumora::tr("В тестовом режиме можно выбрать только папку песочницы").toStdString(),
            ToastKind::information);
        return;
    }
    // The folder joins the places once its file system has told its capacity.
    folderReads_.ask<FolderCapacity>(
        "capacity\n" + folder, [capacity = services_.capacity, folder] { return capacity(folder); },
        [this, folder](FolderCapacity capacity) { placePickedFolder(folder, capacity); });
}

void LargeFilesModel::placePickedFolder(const std::string& folder, const FolderCapacity& capacity) {
    engine::Volume entry;
    entry.url = folder;
    entry.name = platform::path::lastComponent(folder);
    entry.totalBytes = capacity.totalBytes;
    entry.availableBytes = capacity.availableBytes;
    entry.isInternal = true;
    const std::string id = entry.id();
    // Picking a folder again replaces its entry, with the fresh capacity, and moves it to the end.
    std::erase_if(pickedFolders_, [&](const engine::Volume& v) { return v.id() == id; });
    pickedFolders_.push_back(entry);
    // An earlier look may have found the folder gone; unless that is forgotten, the next rebuild
    // would leave it out.
    vanishedFolders_.erase(id);
    // The current places are extended, not rebuilt from the reading, so the other places and their
    // ticks stay untouched.
    std::vector<engine::Volume> places = volumes_;
    std::erase_if(places, [&](const engine::Volume& v) { return v.id() == id; });
    places.push_back(entry);
    std::set<std::string> selected = selectedVolumes_;
    selected.insert(id);
    setVolumes(std::move(places), std::move(selected));
    play(SoundCue::checkOn);
}

// --- Filters and ticks ---

bool LargeFilesModel::settling() const {
    // The work on an offer for good is not counted here.
    return listWork_.pending() || tickWork_.pending() || tallyWork_.pending() ||
           confirmWork_.pending();
}

// What a listing made: the found files and what the filter shows of them, with the ticks' tally
// when the ticks it was made with are still those in force.
struct LargeFilesModel::Listed {
    largefiles::FileList files;
    largefiles::Listing listing;
    Filter::Cutoffs cutoffs{0};
    largefiles::TickTally tally;
    // The ticks' version the tally was counted with; `applyListed` uses the tally only if it is
    // still the current one.
    std::uint64_t ticksVersion = 0;
    bool grew = false;  // more files than before the changes
};

void LargeFilesModel::changeFiles(FileChange change, std::size_t added) {
    // The change stays queued until a listing that includes it is applied. If a second change
    // comes first, the new listing starts again from the unchanged `files_` and makes both, in
    // order.
    fileChanges_.push_back(std::move(change));
    relistFiles(added);
}

void LargeFilesModel::dropFileChanges() {
    if (fileChanges_.empty()) return;
    listWork_.letGo(
        std::make_shared<const std::vector<FileChange>>(std::exchange(fileChanges_, {})));
}

void LargeFilesModel::relistFiles(std::size_t added) {
    // Everything the work needs is captured by value or as a shared pointer to const, never
    // `this`, so it can run on another thread while the model goes on changing.
    auto work = [files = files_, changes = fileChanges_, filter = filter_,
                 cutoffs = Filter::Cutoffs(app_.environment().clock.now()),
                 ticks = std::shared_ptr<const largefiles::Ticks>(checked_),
                 version = ticksVersion_] {
        Listed made{files, {}, cutoffs, {}, version, false};
        // The found list is shared and const, so changes are made on a copy. A mere change of
        // filter has none and reuses the list as it is.
        if (!changes.empty()) {
            std::vector<engine::LargeFile> changed = *files;
            for (const FileChange& change : changes) change(changed);
            // Compares the net size: 10 files with 3 added and 1 removed make 12 and count as
            // grown, 2 added and 2 removed do not.
            made.grew = changed.size() > files->size();
            made.files = std::make_shared<const std::vector<engine::LargeFile>>(std::move(changed));
        }
        made.listing = largefiles::listed(*made.files, filter, cutoffs);
        made.tally = largefiles::tallied(*made.listing.shown, *ticks);
        return made;
    };
    // 2,800 files with 200 added are 3,000 and are listed at once; 2,900 with 200 go off the
    // thread. While a listing is under way a short list goes there too, so that the new run
    // replaces the old one instead of being overwritten by it.
    if (listWork_.pending() || files_->size() + added > inlineWork)
        return listWork_.run<Listed>(std::move(work), [this](Listed& l) { applyListed(l); });
    // What the listing replaces may be a whole earlier list: it goes off the GUI thread.
    auto listed = std::make_shared<Listed>(work());
    applyListed(*listed);
    listWork_.letGo(std::move(listed));
}

void LargeFilesModel::applyListed(Listed& l) {
    // The queued changes are already in `l.files`; left in the queue, the next listing would make
    // them a second time.
    dropFileChanges();
    // Read and cleared together, so a walk sounds its bubble at most once and `listingWalk()` is
    // already false when `filesChanged` is heard.
    const bool walked = std::exchange(walkMerged_, false);
    // What is replaced goes with the result, off the GUI thread.
    std::swap(files_, l.files);
    std::swap(shown_, l.listing.shown);
    std::swap(filterSizes_, l.listing.filterSizes);
    std::swap(sharedNames_, l.listing.sharedNames);
    shownBytes_ = l.listing.shownBytes;
    shownCutoffs_ = l.cutoffs;
    // Raised before any new tally starts, so that the tally carries the version of the list just
    // swapped in.
    ++listVersion_;
    // If a click came while the list was being made, say ticks 7 became 8, the tally that came
    // along counts the old ticks and is made again.
    if (l.ticksVersion == ticksVersion_) {
        ++tickTallies_;
        setTally(l.tally);
    } else {
        tallyTicks();
    }
    emit filesChanged();
    if (walked && l.grew) play(SoundCue::bubble);
}

void LargeFilesModel::setTally(const largefiles::TickTally& tally) {
    // A tally still under way is older than the one being set and must not replace it later.
    tallyWork_.drop();
    checkedCount_ = tally.count;
    checkedBytes_ = tally.bytes;
}

void LargeFilesModel::tallyTicks() {
    // This path sends no signal, as the callers send their own afterwards; the path off the thread
    // has to signal when its answer arrives.
    if (shown_->size() <= inlineWork && checked_->size() <= inlineWork && !tallyWork_.pending()) {
        ++tickTallies_;
        return setTally(largefiles::tallied(*shown_, *checked_));
    }
    struct Tally {
        largefiles::TickTally tally;
        std::uint64_t list = 0, ticks = 0;
    };
    tallyWork_.run<Tally>(
        [shown = shown_, ticks = std::shared_ptr<const largefiles::Ticks>(checked_),
         list = listVersion_, version = ticksVersion_] {
            return Tally{largefiles::tallied(*shown, *ticks), list, version};
        },
        [this](Tally& t) {
            // Both versions must still hold: a count over an earlier list or earlier ticks would
            // put a wrong number beside the files shown.
            if (t.list != listVersion_ || t.ticks != ticksVersion_) return;
            ++tickTallies_;
            setTally(t.tally);
            emit selectionChanged();
        });
}

// What a ticking made: the ticks and their tally over the list it was made on.
struct LargeFilesModel::Ticked {
    std::shared_ptr<largefiles::Ticks> ticks;
    largefiles::TickTally tally;
    std::uint64_t listVersion = 0;
};

void LargeFilesModel::changeTicks(TickChange change, bool sweeping) {
    tickChanges_.push_back({std::move(change), sweeping});
    auto work = [shown = shown_, ticks = std::shared_ptr<const largefiles::Ticks>(checked_),
                 changes = tickChanges_, version = listVersion_] {
        Ticked made{std::make_shared<largefiles::Ticks>(*ticks), {}, version};
        // Order matters: a file unticked after everything was ticked must end unticked. Each
        // change sees the ticks as the one before left them.
        for (const PendingTicks& pending : changes) pending.change(*made.ticks, *shown);
        made.tally = largefiles::tallied(*shown, *made.ticks);
        return made;
    };
    // The ticks are measured too, since those the filter hides are copied as well: 10 files shown
    // with 5,000 ticks still go off the thread.
    if (tickWork_.pending() || shown_->size() > inlineWork || checked_->size() > inlineWork)
        return tickWork_.run<Ticked>(std::move(work), [this](Ticked& t) { applyTicked(t); });
    Ticked ticked = work();
    applyTicked(ticked);
}

void LargeFilesModel::applyTicked(Ticked& t) {
    // A removal's changes may hold the last of what it took.
    if (!tickChanges_.empty())
        tickWork_.letGo(
            std::make_shared<const std::vector<PendingTicks>>(std::exchange(tickChanges_, {})));
    std::swap(checked_, t.ticks);
    ++ticksVersion_;
    // The tally was counted over the list captured at the start; if another list has been shown
    // since, the ticks still hold but their count does not.
    if (t.listVersion == listVersion_) {
        ++tickTallies_;
        setTally(t.tally);
    } else {
        tallyTicks();
    }
    emit selectionChanged();
}

largefiles::Ticks& LargeFilesModel::ownTicks() {
    // Copy on write: work under way may be reading the same set. New shares are taken on the GUI
    // thread, so a count of 1 cannot rise before the write, and one that falls meanwhile costs no
    // more than a needless copy.
    if (checked_.use_count() > 1) checked_ = std::make_shared<largefiles::Ticks>(*checked_);
    return *checked_;
}

bool LargeFilesModel::sharesItsBytes(const engine::LargeFile& file) const {
    using Kind = platform::ItemIdentity::Kind;
    // A file without a recorded identity, or an item that is not a plain file, is sized by itself.
    if (!file.listed || file.listed->kind != Kind::file) return false;
    // Device and inode together name one file on disk, however many hard links lead to it.
    return sharedNames_.contains({file.listed->device, file.listed->inode});
}

void LargeFilesModel::setFilter(Filter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    relistFiles();
}

void LargeFilesModel::select(Filter filter) {
    // Tested here as well as in `setFilter`, so that choosing the filter already in force makes no
    // sound.
    if (filter == filter_) return;
    play(SoundCue::tap);
    setFilter(filter);
}

void LargeFilesModel::toggle(const engine::LargeFile& file) {
    // A click wins over ticking or unticking all that is not made yet.
    std::erase_if(tickChanges_, [](const PendingTicks& p) { return p.sweeping; });
    const std::string id = file.id();
    // Judged by the ticks in force, not by changes still waiting, so the click turns over what the
    // user sees.
    const bool on = !largefiles::ticked(file, *checked_);
    play(on ? SoundCue::checkOn : SoundCue::checkOff);
    // What is left in the queue is not sweeping. Writing the tick directly would let the queued
    // run, made from the earlier ticks, swap it away again.
    if (!tickChanges_.empty()) {
        // Changes a removal made wait for their turn: this one follows them.
        return changeTicks(
            [id, on](largefiles::Ticks& ticks, const auto&) {
                if (on)
                    ticks.insert(id);
                else
                    ticks.erase(id);
            },
            false);
    }
    // A sweep taken out of the queue above may still be running; its result would overwrite this
    // click.
    tickWork_.drop();
    // One tick changes the kept count and bytes by its file alone, without a pass over the list.
    if (on)
        ownTicks().insert(id);
    else
        ownTicks().erase(id);
    ++ticksVersion_;
    // The cutoffs are those the list was made with, not fresh ones, so a file near an age limit is
    // judged as it was when listed.
    if (!filter_.matches(file, shownCutoffs_)) {
        // A tick the filter hides is counted nowhere.
    } else if (sharesItsBytes(file) || tallyWork_.pending() || listWork_.pending()) {
        // Its own size is not enough here. Ticking the second name of an 80 MB file whose first is
        // ticked frees nothing more, and while a list or tally is under way the kept numbers are
        // no base to add to.
        tallyTicks();
    } else {
        // With 4 files of 300 MB ticked, ticking one of 60 MB gives 5 and 360 MB; unticking it
        // takes the same away.
        checkedCount_ += on ? 1 : -1;
        checkedBytes_ += on ? file.size : -file.size;
    }
    emit selectionChanged();
}

bool LargeFilesModel::allChecked() const {
    // The kept count covers shown files only, so equal numbers mean that every one is ticked. An
    // empty list counts as not all ticked.
    return !shown_->empty() && static_cast<std::size_t>(checkedCount_) == shown_->size();
}

void LargeFilesModel::toggleAll() {
    // Decided once and handed to the change below, so a run that comes later does what the sound
    // announced.
    const bool all = allChecked();
    play(all ? SoundCue::checkOff : SoundCue::checkOn);
    // Every tick a shown one: nothing stays ticked, without a look-up per file.
    if (all && checked_->size() == shown_->size() && !tickWork_.pending()) {
        // Equal sizes prove that no tick is hidden by the filter. With 3 files shown and 5 ticked,
        // two are hidden and have to stay, so that case takes the longer way below.
        listWork_.letGo(std::exchange(checked_, std::make_shared<largefiles::Ticks>()));
        ++ticksVersion_;
        setTally({});
        return emit selectionChanged();
    }
    if (shown_->size() <= inlineWork && checked_->size() <= inlineWork && !tickWork_.pending()) {
        // What every file ticked, or none, tallies to is known without a pass over the ticks.
        checked_ = std::make_shared<largefiles::Ticks>(
            all ? largefiles::withNoneTicked(*shown_, *checked_)
                : largefiles::withAllTicked(*shown_, *checked_));
        ++ticksVersion_;
        setTally(all ? largefiles::TickTally{} : largefiles::tallyOfAll(*shown_));
        return emit selectionChanged();
    }
    // The change gets the list captured with the run, not the one shown by the time it is made.
    // Marked as sweeping, it is withdrawn if a single click comes first.
    changeTicks(
        [all](largefiles::Ticks& ticks, const std::vector<engine::LargeFile>& shown) {
            ticks = all ? largefiles::withNoneTicked(shown, ticks)
                        : largefiles::withAllTicked(shown, ticks);
        },
        true);
}

std::vector<engine::LargeFile> LargeFilesModel::checkedFiles() const {
    std::vector<engine::LargeFile> files;
    // Walking the shown list, not the ticks, gives the list's order and leaves out ticks the
    // filter hides. It is a full pass on the caller's thread; the count and bytes alone are kept
    // ready.
    for (const engine::LargeFile& file : *shown_)
        if (largefiles::ticked(file, *checked_)) files.push_back(file);
    return files;
}

std::string LargeFilesModel::homeRelative(const std::string& path) const {
    return tildeForEveryHome(path, app_.home());
}

}  // namespace lumora::app
