// The storage browser model's state, its places and volumes, and ejection.
#include "app/sections/storage/DiskModel.h"

#include <QCoreApplication>
#include <QUrl>

#include "app/kit/text/Lumora.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellSound.h"
#include "app/shell/runtime/ShellTask.h"
#include "engine/removal/Cleaner.h"
#include "engine/storage/StoragePlaces.h"
#include "platform/PathRules.h"

namespace lumora::app {

namespace path = platform::path;

DiskModel::DiskModel(AppModel& app, Services services, QObject* parent)
    : SectionModel(parent),
      app_(app),
      services_(std::move(services)),
      tableRowsModel_(std::make_unique<DiskRowsModel>()),
      folder_(app.home()),
      reads_(app.environment().dispatcher) {
    tableRowsModel_->showSelection(selection_.get());
    tableRowsModel_->setDiscard([this](DiskTable table) {
        discard(std::move(table.rows));
        discard(std::move(table.positions));
    });
    connect(&app_.volumeSpace(), &VolumeSpace::changed, this, [this] {
        buildPlaces();
        leaveVanishedVolume();
    });
    refreshPlaces();
    if (services_.watcher) {
        std::weak_ptr<int> life = life_;
        watching_ = services_.watcher->observe([this, life](const VolumeEvent& event) {
            if (life.lock()) volumeChanged(event);
        });
    }
}

bool DiskModel::testMode() const {
    return app_.sandbox().has_value();
}

QUrl DiskModel::view() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Storage/DiskSectionView.qml"));
}

void DiskModel::play(SoundCue cue) const {
    app_.sound().play(cue);
}

void DiskModel::setFolder(const std::string& folder) {
    if (folder_ == folder) return;
    folder_ = folder;
    emit folderChanged();
}

void DiskModel::setShowsPlaces(bool on) {
    if (showsPlaces_ == on) return;
    showsPlaces_ = on;
    emit showsPlacesChanged();
}

void DiskModel::setLoading(bool on) {
    if (loading_ == on) return;
    loading_ = on;
    emit loadingChanged();
}

void DiskModel::setMeasuring(bool on) {
    if (measuring_ == on) return;
    measuring_ = on;
    emit measuringChanged();
}

void DiskModel::setUnreadable(bool on, bool notAnswering) {
    notAnswering &= on;
    if (unreadable_ == on && notAnswering_ == notAnswering) return;
    unreadable_ = on;
    notAnswering_ = notAnswering;
    emit unreadableChanged();
}

void DiskModel::setHistory(std::vector<std::string> back, std::vector<std::string> forward) {
    if (back == backStack_ && forward == forwardStack_) return;
    backStack_ = std::move(back);
    forwardStack_ = std::move(forward);
    emit historyChanged();
}

void DiskModel::setConfirming(bool on) {
    if (confirming_ == on) return;
    confirming_ = on;
    emit confirmingChanged();
    // A confirm lowered lets its entries go: nothing tallies what no panel shows.
    if (!on) setPendingDeletion({});
}

void DiskModel::setPendingDeletion(std::vector<engine::DiskEntry> entries) {
    if (replacePending(std::make_shared<const std::vector<engine::DiskEntry>>(std::move(entries))))
        emit pendingChanged();
}

bool DiskModel::replacePending(Entries entries) {
    // Large ones are not compared entry by entry: a new one counts as a change.
    const bool large = entries->size() > inlineComposition;
    if (!large && *entries == *pendingDeletion_) return false;
    discard(std::exchange(pendingDeletion_, std::move(entries)));
    ++pendingVersion_;  // whatever reads them next reads them tallied afresh
    pendingForGood_ = false;
    return true;
}

QString DiskModel::folderText() const {
    return QString::fromStdString(folder_);
}
QString DiskModel::folderTitle() const {
    return QString::fromStdString(title(folder_));
}

std::string DiskModel::systemRootPath() const {
    return app_.systemRoot();
}

std::string DiskModel::dataHome() const {
    // Test mode's Trash lies in the sandbox, as its cleaner's does.
    if (testMode() || services_.dataHome.empty())
        return path::appending(app_.home(), ".local/share");
    return services_.dataHome;
}

std::string DiskModel::trashFolder() const {
    return path::appending(engine::StoragePlaces::trash(app_.home(), dataHome()), "files");
}

std::optional<engine::StorageZone> DiskModel::zoneOf(const std::string& p) const {
    return engine::StoragePlaces::zone(p, app_.home(), dataHome());
}

void DiskModel::refreshPlaces() {
    app_.volumeSpace().read();
    // The home's places are looked at on the disk when asked, not with each reading of the
    // volumes (those come every few seconds), and off the GUI thread: a home on a network that
    // stopped answering would hold the window. One look is out at a time.
    const std::string home = app_.home();
    const std::string applications = testMode() ? path::appending(systemRootPath(), "Applications")
                                                : std::string("/Applications");
    std::string dataHome =
        testMode() ? path::appending(home, ".local/share") : engine::dataHomeFromEnvironment();
    using Places = std::pair<std::vector<engine::StoragePlace>, std::vector<engine::StoragePlace>>;
    reads_.ask<Places>(
        placesLook,
        [home, applications, dataHome, trash = trashFolder()] {
            std::vector<engine::StoragePlace> locations =
                engine::StoragePlaces::locations(home, dataHome);
            // The Trash place opens on the trashed items themselves, not on their bookkeeping.
            for (engine::StoragePlace& place : locations)
                if (place.kind == engine::StoragePlace::Kind::trash) place.url = trash;
            return Places{engine::StoragePlaces::favorites(home, applications),
                          std::move(locations)};
        },
        [this](Places places) { placesFrom(std::move(places.first), std::move(places.second)); });
    buildPlaces();  // the volumes known now beside the home's places last seen
}

void DiskModel::buildPlaces() {
    placesFrom(favorites_, locations_);
}

void DiskModel::placesFrom(std::vector<engine::StoragePlace> favorites,
                           std::vector<engine::StoragePlace> locations) {
    std::vector<engine::Volume> volumes = engine::Volume::ordered(app_.volumeSpace().volumes());
    if (const auto& sandbox = app_.sandbox()) {
        // Test mode shows the startup volume only, standing at the sandbox's root.
        std::vector<engine::Volume> kept;
        for (const engine::Volume& v : volumes) {
            if (!v.isStartup) continue;
            engine::Volume inSandbox = v;
            inSandbox.url = sandbox->root;
            inSandbox.isReadOnly = inSandbox.isEjectable = inSandbox.isNetwork = false;
            kept.push_back(std::move(inSandbox));
        }
        volumes = std::move(kept);
    }
    engine::VolumeEjections ejections = ejections_;
    ejections.keep(volumes);
    std::vector<engine::StoragePlace> disks = engine::StoragePlaces::disks(volumes);
    if (volumes == volumes_ && ejections == ejections_ && favorites == favorites_ &&
        locations == locations_ && disks == disks_)
        return;
    volumes_ = std::move(volumes);
    ejections_ = std::move(ejections);
    favorites_ = std::move(favorites);
    locations_ = std::move(locations);
    disks_ = std::move(disks);
    emit placesChanged();
}

std::optional<engine::Volume> DiskModel::currentVolume() const {
    if (auto found = engine::Volume::containing(folder_, volumes_)) return found;
    if (testMode() && !volumes_.empty()) return volumes_.front();
    return std::nullopt;
}

bool DiskModel::onReadOnlyDisk() const {
    // The items are on the mount the folder leads to, not the one its text names: a home reached
    // through a link into another disk is that disk's. That mount's own flags, as the listing
    // read them, hold whether or not a listed disk holds it (a kernel file system mounted in the
    // home is none).
    if (readOnlyHere_) return *readOnlyHere_;
    std::optional<engine::Volume> volume;
    if (resolvedFolder_) volume = engine::Volume::containing(*resolvedFolder_, volumes_);
    if (!volume) volume = currentVolume();
    return volume && volume->isReadOnly;
}

std::optional<engine::StoragePlace> DiskModel::currentPlace() const {
    std::vector<engine::StoragePlace> all = favorites_;
    all.insert(all.end(), locations_.begin(), locations_.end());
    all.insert(all.end(), disks_.begin(), disks_.end());
    return engine::StoragePlaces::deepest(folder_, all);
}

void DiskModel::volumeChanged(const VolumeEvent& event) {
    // Whichever volume went (unmounted here or by another program), its folders leave the
    // history and its sizes the cache; the browsed one also sends the browser home.
    std::set<std::string> gone;
    if (event.kind == VolumeEvent::Kind::unmounted) gone.insert(path::plain(event.path));
    if (event.kind == VolumeEvent::Kind::renamed) gone.insert(path::plain(event.oldPath));
    for (const std::string& p : gone) volumeGone(p);
    refreshPlaces();
}

void DiskModel::leaveVanishedVolume() {
    // A reading without the browsed volume, however it went, also leaves it.
    const bool stillThere = std::any_of(volumes_.begin(), volumes_.end(),
                                        [this](auto& v) { return v.id() == browsedVolume_; });
    if (!stillThere) volumeGone(browsedVolume_);
}

void DiskModel::volumeGone(const std::string& p) {
    if (p == "/") return;
    auto outside = [&p](std::vector<std::string> stack) {
        std::erase_if(stack, [&p](const std::string& url) { return path::isAtOrInside(url, p); });
        return stack;
    };
    setHistory(outside(backStack_), outside(forwardStack_));
    cache_.forget(p);
    if (path::isAtOrInside(folder_, p)) list(app_.home(), std::nullopt, false);
}

void DiskModel::eject(const engine::Volume& volume) {
    const std::string id = volume.id();
    if (!ejections_.begin(id)) return;
    emit placesChanged();
    play(SoundCue::tap);
    if (browsedVolume_ == id) stopMeasuring();
    std::weak_ptr<int> life = life_;
    // Not kept: an ejection once asked for runs to its end.
    auto task = std::make_shared<ShellTask>();
    app_.environment().clock.sleep(ejectDelay, task, [this, life, volume, id] {
        if (!life.lock() || !services_.ejector) return;
        services_.ejector->eject(
            volume, [this, life, volume, id](std::optional<std::string> error) {
                if (!life.lock()) return;
                if (!error) {
                    // The system's "will unmount" comes from our own ejection only.
                    volumeGone(id);
                    refreshPlaces();
                    return;
                }
                ejections_.end(id);
                emit placesChanged();
                app_.showToast(
                    Lumora::tr("Не удалось извлечь «%1»: %2")
                        .arg(QString::fromStdString(volume.name), QString::fromStdString(*error))
                        .toStdString(),
                    ToastKind::failure);
                if (browsedVolume_ == id && active_) startMeasuring(0, true);
                refreshPlaces();
            });
    });
}

}  // namespace lumora::app
