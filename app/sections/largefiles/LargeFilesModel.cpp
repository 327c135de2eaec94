// The large files model's state, places, filters and ticks.
#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/kit/text/HomeTilde.h"

#include <QUrl>

#include <algorithm>
#include <array>

#include "app/kit/text/Lumora.h"
#include "app/sections/largefiles/LargeFilesTask.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellSound.h"
#include "engine/removal/FreedSpace.h"
#include "platform/PathRules.h"

namespace lumora::app {
namespace {

constexpr const char* phaseNames[] = {"intro", "scanning", "results"};

}  // namespace

LargeFilesModel::LargeFilesModel(AppModel& app, Services services, QObject* parent)
    : SectionModel(parent),
      app_(app),
      services_(std::move(services)),
      folderReads_(app.environment().dispatcher) {
    deleteImmediately_ = app_.otherRemoval() == engine::RemovalMode::deletion;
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
    return dynamic_cast<QObject*>(services_.picker.get());
}

void LargeFilesModel::play(SoundCue cue) const {
    app_.sound().play(cue);
}

QString LargeFilesModel::phaseName() const {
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

void LargeFilesModel::setFiles(std::vector<engine::LargeFile> files) {
    files_ = std::move(files);
    refreshFilters();
}

void LargeFilesModel::setChecked(std::set<std::string> checked) {
    if (checked == checked_) return;
    checked_ = std::move(checked);
    tallyTicks();
    emit selectionChanged();
}

void LargeFilesModel::setAllChecked(std::set<std::string> checked, bool all) {
    if (checked == checked_) return;
    checked_ = std::move(checked);
    checkedCount_ = all ? static_cast<int>(shown_.size()) : 0;
    engine::FreedSpace freed;
    if (all)
        for (const engine::LargeFile& file : shown_) freed.add(file.size, file.listed);
    checkedBytes_ = freed.bytes();
    emit selectionChanged();
}

bool LargeFilesModel::ticked(const engine::LargeFile& file) const {
    // A path without a trailing "/" is its own id: no copy is made to look it up.
    if (file.url.size() > 1 && file.url.back() == '/') return checked_.contains(file.id());
    return checked_.contains(file.url);
}

void LargeFilesModel::tallyTicks() {
    ++tickTallies_;
    checkedCount_ = 0;
    engine::FreedSpace freed;
    if (!checked_.empty())
        for (const engine::LargeFile& file : shown_)
            if (ticked(file)) {
                ++checkedCount_;
                freed.add(file.size, file.listed);
            }
    checkedBytes_ = freed.bytes();
}

bool LargeFilesModel::sharesItsBytes(const engine::LargeFile& file) {
    using Kind = platform::ItemIdentity::Kind;
    if (!file.listed || file.listed->kind != Kind::file) return false;
    if (!sharedNames_) {
        std::set<std::pair<dev_t, ino_t>> seen, shared;
        for (const engine::LargeFile& f : shown_)
            if (f.listed && f.listed->kind == Kind::file &&
                !seen.emplace(f.listed->device, f.listed->inode).second)
                shared.emplace(f.listed->device, f.listed->inode);
        sharedNames_ = std::move(shared);
    }
    return sharedNames_->contains({file.listed->device, file.listed->inode});
}

void LargeFilesModel::setProgressState(double progress, int count, std::int64_t bytes,
                                       std::string path) {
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
    if (!on) offeredForGood_.clear();  // the offer ends with its panel, however it closes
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
        const std::string id = folder.id();
        // A look still under way answers for this one too.
        folderReads_.ask<bool>(
            "exists\n" + id, [exists = services_.exists, id] { return exists(id); },
            [this, id](bool there) {
                const bool changed =
                    there ? vanishedFolders_.erase(id) > 0 : vanishedFolders_.insert(id).second;
                if (changed && phase_ == Phase::intro) placesFromReading();
            });
    }
}

void LargeFilesModel::placesFromReading() {
    std::vector<engine::Volume> mounted = engine::Volume::ordered(app_.volumeSpace().volumes());
    // Read-only volumes hold nothing to remove.
    std::erase_if(mounted, [this](const engine::Volume& v) {
        return v.isReadOnly || (testMode() && !v.isStartup);
    });
    std::vector<engine::Volume> places = mounted;
    for (const engine::Volume& folder : pickedFolders_) {
        const bool shadowed =
            std::any_of(mounted.begin(), mounted.end(),
                        [&](const engine::Volume& v) { return v.id() == folder.id(); });
        if (!shadowed && !vanishedFolders_.contains(folder.id())) places.push_back(folder);
    }
    std::set<std::string> selected = selectedVolumes_;
    if (selected.empty()) {
        auto startup = std::find_if(places.begin(), places.end(),
                                    [](const engine::Volume& v) { return v.isStartup; });
        if (startup != places.end()) selected.insert(startup->id());
    }
    std::erase_if(selected, [&](const std::string& id) {
        return std::none_of(places.begin(), places.end(),
                            [&](const engine::Volume& v) { return v.id() == id; });
    });
    setVolumes(std::move(places), std::move(selected));
}

void LargeFilesModel::toggleVolume(const engine::Volume& volume) {
    std::set<std::string> selected = selectedVolumes_;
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
    std::weak_ptr<int> life = life_;
    services_.picker->pick({Lumora::tr("Искать здесь"), false},
                           [this, life](std::optional<QList<QUrl>> urls) {
                               if (!life.lock() || !urls || urls->isEmpty()) return;
                               std::optional<std::string> folder = localFolderPath(urls->front());
                               if (!folder) return;
                               while (folder->size() > 1 && folder->back() == '/')
                                   folder->pop_back();
                               addPickedFolder(*folder);
                           });
}

bool LargeFilesModel::mayPick(const std::string& folder) const {
    const std::optional<Sandbox>& sandbox = app_.sandbox();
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
    std::erase_if(pickedFolders_, [&](const engine::Volume& v) { return v.id() == id; });
    pickedFolders_.push_back(entry);
    vanishedFolders_.erase(id);
    std::vector<engine::Volume> places = volumes_;
    std::erase_if(places, [&](const engine::Volume& v) { return v.id() == id; });
    places.push_back(entry);
    std::set<std::string> selected = selectedVolumes_;
    selected.insert(id);
    setVolumes(std::move(places), std::move(selected));
    play(SoundCue::checkOn);
}

// --- Filters and ticks ---

void LargeFilesModel::refreshFilters() {
    const Filter::Cutoffs cutoffs(app_.environment().clock.now());
    const auto& filters = Filter::allCases();
    std::array<std::int64_t, 13> totals{};
    std::array<bool, 13> matched{};
    for (const engine::LargeFile& file : files_)
        for (std::size_t i = 0; i < filters.size(); ++i)
            if (filters[i].matches(file, cutoffs)) {
                totals[i] += file.size;
                matched[i] = true;
            }
    std::map<Filter, std::int64_t> sizes;
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (matched[i]) sizes.emplace(filters[i], totals[i]);
    filterSizes_ = std::move(sizes);
    applyFilter(cutoffs);
}

void LargeFilesModel::applyFilter(const Filter::Cutoffs& cutoffs) {
    std::vector<engine::LargeFile> shown;
    shown.reserve(files_.size());
    std::int64_t bytes = 0;
    for (const engine::LargeFile& file : files_) {
        if (!filter_.matches(file, cutoffs)) continue;
        bytes += file.size;
        shown.push_back(file);
    }
    shown_ = std::move(shown);
    shownBytes_ = bytes;
    shownCutoffs_ = cutoffs;
    sharedNames_.reset();
    tallyTicks();
    emit filesChanged();
}

void LargeFilesModel::setFilter(Filter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    applyFilter(Filter::Cutoffs(app_.environment().clock.now()));
}

void LargeFilesModel::select(Filter filter) {
    if (filter == filter_) return;
    play(SoundCue::tap);
    setFilter(filter);
}

void LargeFilesModel::toggle(const engine::LargeFile& file) {
    // One tick changes the kept count and bytes by its file alone, without a pass over the list.
    const std::string id = file.id();
    const bool on = !checked_.contains(id);
    play(on ? SoundCue::checkOn : SoundCue::checkOff);
    if (on)
        checked_.insert(id);
    else
        checked_.erase(id);
    if (!filter_.matches(file, shownCutoffs_)) {
        // A tick the filter hides is counted nowhere.
    } else if (sharesItsBytes(file)) {
        tallyTicks();
    } else {
        checkedCount_ += on ? 1 : -1;
        checkedBytes_ += on ? file.size : -file.size;
    }
    emit selectionChanged();
}

bool LargeFilesModel::allChecked() const {
    return !shown_.empty() && static_cast<std::size_t>(checkedCount_) == shown_.size();
}

void LargeFilesModel::toggleAll() {
    if (allChecked()) {
        play(SoundCue::checkOff);
        // Every tick is a shown one: nothing stays ticked, without a look-up per file.
        if (checked_.size() == shown_.size()) return setAllChecked({}, false);
        std::set<std::string> checked = checked_;
        for (const engine::LargeFile& file : shown_) checked.erase(file.id());
        return setAllChecked(std::move(checked), false);
    }
    play(SoundCue::checkOn);
    // Made from the ids in order, a set costs a step per id rather than a search.
    std::vector<std::string> ids;
    ids.reserve(shown_.size());
    for (const engine::LargeFile& file : shown_) ids.push_back(file.id());
    std::sort(ids.begin(), ids.end());
    std::set<std::string> checked;
    for (std::string& id : ids) checked.emplace_hint(checked.end(), std::move(id));
    for (const std::string& id : checked_) checked.insert(id);  // ticks the filter hides stay
    setAllChecked(std::move(checked), true);
}

std::vector<engine::LargeFile> LargeFilesModel::checkedFiles() const {
    std::vector<engine::LargeFile> files;
    for (const engine::LargeFile& file : shown_)
        if (ticked(file)) files.push_back(file);
    return files;
}

std::string LargeFilesModel::homeRelative(const std::string& path) const {
    return tildeForEveryHome(path, app_.home());
}

}  // namespace lumora::app
