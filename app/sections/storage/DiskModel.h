// The storage browser's model: one folder at a time with its measured sizes, the places column
// (favourite folders, locations, mounted volumes), Back and Forward history, background
// measurement of folder sizes, ejecting volumes and removing items by the route the path-safety
// policy allows.
//
// Listing, measuring, large compositions and removal run off the GUI thread and come back as
// queued calls; a listing whose folder is no longer the browsed one is dropped. A large folder
// is composed once at a time: a composition whose generation is no longer the latest is shown
// only when it lacks nothing but sizes merged since, and the folder is then composed again from
// what is current; any other is dropped. What asks a file system (listing, measuring,
// judging rights, removing, following a link) runs on threads of the program's own that nothing
// waits for, one question per folder or item out at a time, since a mount that stopped answering
// holds its thread for good; the GUI thread asks a file system nothing. Measured sizes are merged
// at most every 0.25 s and stay cached by path across navigation. Each setter signals only a real
// change. The application model makes the model on first use and keeps it for the run. GUI thread
// only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/kit/screens/ConfirmRequest.h"
#include "app/kit/sound/SoundCue.h"
#include "app/sections/storage/DiskRowsModel.h"
#include "app/sections/storage/DiskSelection.h"
#include "app/sections/storage/DiskServices.h"
#include "app/sections/storage/SelectedPaths.h"
#include "app/shell/model/RemovalCountsText.h"
#include "app/shell/model/SectionModel.h"
#include "app/shell/runtime/DetachedReads.h"
#include "engine/core/DiskSize.h"
#include "engine/records/Volume.h"
#include "engine/removal/CleanReport.h"
#include "engine/removal/RemovalMode.h"
#include "engine/storage/DiskEntry.h"
#include "engine/storage/DiskRemoval.h"
#include "engine/storage/DiskRow.h"
#include "engine/storage/DiskSizeCache.h"
#include "engine/storage/DiskSort.h"
#include "engine/storage/StoragePlace.h"
#include "engine/storage/VolumeEjections.h"

namespace lumora::engine {
class Cleaner;
}

namespace lumora::app {

class AppModel;
class ShellTask;

class DiskModel : public SectionModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application model")
    Q_PROPERTY(QString folder READ folderText NOTIFY folderChanged)
    Q_PROPERTY(QString title READ folderTitle NOTIFY folderChanged)
    Q_PROPERTY(bool showsPlaces READ showsPlaces WRITE setShowsPlaces NOTIFY showsPlacesChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool measuring READ measuring NOTIFY measuringChanged)
    Q_PROPERTY(bool unreadable READ unreadable NOTIFY unreadableChanged)
    Q_PROPERTY(bool notAnswering READ notAnswering NOTIFY unreadableChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY rowsChanged)
    Q_PROPERTY(int hiddenCount READ hiddenCount NOTIFY rowsChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY historyChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY historyChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    // Lowered without a cue by the confirm overlay, which plays its own.
    Q_PROPERTY(bool confirming READ confirming WRITE setConfirming NOTIFY confirmingChanged)
    // The confirmation, for the confirmation layer.
    Q_PROPERTY(lumora::app::ConfirmRequest* confirmRequest READ confirmRequest CONSTANT)
    Q_PROPERTY(int sizeEpoch READ sizeEpoch NOTIFY sizeEpochChanged)
    Q_PROPERTY(QObject* tableRows READ tableRowsObject CONSTANT)

  public:
    using Services = DiskServices;
    using Selection = std::set<std::string>;

    struct Composition {
        std::vector<engine::DiskRow> rows;
        std::int64_t total = 0;
        bool complete = true;
        int hidden = 0;
        int pending = 0;
        std::vector<int> entryOf;  // each row's place among the entries
        bool operator==(const Composition&) const = default;
    };
    struct SelectionSize {
        std::int64_t bytes = 0;
        bool partial = false;
        bool operator==(const SelectionSize&) const = default;
    };
    // What the selection bar and the confirm panel read of a set of items, in one pass: how many
    // the listing holds, their size (what removing them frees: a file with several names counted
    // once), how many nobody may remove, how many only the helper, how many only a removal for
    // good; and, for the items awaiting confirmation, those the helper takes.
    struct Tally {
        std::int64_t found = 0;
        SelectionSize size;
        std::int64_t unrouted = 0;
        std::int64_t privileged = 0;
        std::int64_t forGoodOnly = 0;
        // The routes of a large selection are still being worked out off the GUI thread.
        bool routesPending = false;
        std::vector<std::string> throughHelper;
    };
    // One target of a removal and whether its size is known (a file's, or a measured folder's).
    struct PreparedItem {
        engine::CleanTarget target;
        bool known = false;
    };
    // What a removal's report says of the items it was given, in plain paths: worked out where
    // the removal ran, so that a large one's end costs the GUI thread little.
    struct RemovalEnd {
        std::unordered_map<std::string, std::int64_t> freed;  // path: the bytes it freed
        std::vector<std::string> forgotten;                   // whose totals are no longer known
        std::set<std::string> removed;
        std::set<std::string> pruned;   // removed, or gone before the removal came to them
        std::set<std::string> changed;  // no longer what was listed
        bool partly = false;            // a folder partly removed, to be measured again
        std::size_t gone = 0;
        std::vector<std::string> holding;  // the folders that held what went
        std::vector<FailureCount> failures;
        std::set<std::string> forGood;  // what only a removal for good takes
        // The same in the order of the removal's items, the table's when it was confirmed: the
        // order its offer names them in, as the panel before it did.
        std::vector<std::string> forGoodInOrder;
        // The folders it changed beside its items (a Trash that took them, the records' folder of
        // a Trash they left): their totals and those above them are no longer known.
        std::vector<std::string> changedBeside;
    };
    // Plain paths; shared unchanged once made, so a tally off the GUI thread reads it as it is.
    using ForGoodOnly = std::shared_ptr<const std::set<std::string>>;

    static constexpr std::size_t inlineComposition = 3000;
    // A tally of more items than this is made off the GUI thread, where the routes of the whole
    // listing are learnt once, in one go; the last tally of the same items stands meanwhile.
    static constexpr std::size_t inlineTally = inlineComposition;
    // Routes a selection lacks beyond this many are worked out off the GUI thread, in one go.
    static constexpr std::size_t inlineRoutes = 1000;
    // A selection change of up to this many rows (before and after) reports each row flipped.
    static constexpr std::size_t flipReports = 64;
    static constexpr double measureDelay = 0.3;
    static constexpr double flushInterval = 0.25;
    static constexpr double staleRowsDelay = 0.15;
    static constexpr double ejectDelay = 0.3;

    DiskModel(AppModel& app, Services services, QObject* parent = nullptr);
    ~DiskModel() override;

    // State.
    AppModel& app() const { return app_; }
    const std::string& folder() const { return folder_; }
    const std::vector<engine::Volume>& volumes() const { return volumes_; }
    const std::vector<engine::StoragePlace>& favorites() const { return favorites_; }
    const std::vector<engine::StoragePlace>& locations() const { return locations_; }
    const std::vector<engine::StoragePlace>& disks() const { return disks_; }
    const engine::VolumeEjections& ejections() const { return ejections_; }
    bool showsPlaces() const { return showsPlaces_; }
    const std::vector<engine::DiskRow>& rows() const { return *rows_; }
    const SelectedPaths& selection() const { return *selection_; }
    engine::DiskSort sort() const { return sort_; }
    bool loading() const { return loading_; }
    bool measuring() const { return measuring_; }
    bool unreadable() const { return unreadable_; }
    // Unreadable because the folder's disk does not answer.
    bool notAnswering() const { return notAnswering_; }
    engine::DiskSize total() const { return total_; }
    int itemCount() const { return itemCount_; }
    int hiddenCount() const { return hiddenCount_; }
    const std::vector<std::string>& backStack() const { return backStack_; }
    const std::vector<std::string>& forwardStack() const { return forwardStack_; }
    bool confirming() const { return confirming_; }
    ConfirmRequest* confirmRequest() { return &confirmRequest_; }
    const std::vector<engine::DiskEntry>& pendingDeletion() const { return *pendingDeletion_; }
    std::optional<engine::StorageZone> pendingZone() const { return pendingZone_; }
    int sizeEpoch() const { return sizeEpoch_; }
    const std::string& rowsFolder() const { return rowsFolder_; }
    const std::vector<engine::DiskEntry>& entries() const { return *entries_; }
    const engine::DiskSizeCache& cache() const { return cache_; }
    const std::optional<std::string>& resolvedFolder() const { return resolvedFolder_; }
    int rebuildGeneration() const { return rebuildGeneration_; }
    // How many compositions of a large folder were made off the GUI thread (with a listing or
    // on their own), and how many of those on their own are still out.
    int compositions() const { return compositions_; }
    int compositionsOut() const { return compositionsOut_; }
    bool active() const { return active_; }
    const std::string& browsedVolume() const { return browsedVolume_; }
    bool testMode() const;

    void setShowsPlaces(bool on);
    void setSelection(SelectedPaths selection);
    void setSort(engine::DiskSort sort);
    void setConfirming(bool on);
    // The views' own edit of the entries awaiting confirmation.
    void setPendingDeletion(std::vector<engine::DiskEntry> entries);

    // Places and volumes: the volumes read again (for every free-space figure; their figures
    // follow when the reading completes) and the home's places looked at.
    void refreshPlaces();
    // Whether the home's places are being looked at.
    bool placesPending() const { return reads_.isOut(placesLook); }
    void volumeGone(const std::string& path);
    void eject(const engine::Volume& volume);
    std::optional<engine::Volume> currentVolume() const;
    // Whether the folder shown lies on a disk mounted read-only: once listed, the mount where the
    // folder leads, as its listing read it, listed or not; where that was not told, the listed
    // disk that holds where the folder leads, else the one its path names.
    bool onReadOnlyDisk() const;
    std::optional<engine::StoragePlace> currentPlace() const;
    std::string systemRootPath() const;
    // The places from the application's last reading of the volumes; the home's places as last
    // looked at (`refreshPlaces`).
    void buildPlaces();
    void placesFrom(std::vector<engine::StoragePlace> favorites,
                    std::vector<engine::StoragePlace> locations);
    // Leaves the browsed volume when the last reading no longer holds it.
    void leaveVanishedVolume();
    // What the volume watcher reports.
    void volumeChanged(const VolumeEvent& event);

    // Listing and navigation.
    void list(const std::string& folder, std::optional<std::string> select, bool keepSelection);
    Q_INVOKABLE void appear();
    // The view has left the screen: nothing measures until it comes back.
    Q_INVOKABLE void disappear();
    void open(const std::string& folder);
    bool canOpen(const std::string& folder) const;
    Q_INVOKABLE void goUp();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    static std::optional<std::string> childOnTheWay(const std::string& target,
                                                    const std::string& current);
    Q_INVOKABLE void refresh();
    void activate(const engine::DiskEntry& entry);
    // Shows the entries in the file manager together; the folder shown for none.
    void reveal(const std::vector<engine::DiskEntry>& entries);
    // Enter on the rows of `paths`: ".." alone goes up, one entry is activated, several are
    // revealed together.
    void openSelection(const SelectedPaths& paths);
    // The menu's «Показать в папке» over the rows of `paths`: `reveal` of their entries.
    void revealSelection(const SelectedPaths& paths);
    std::string title(const std::string& folder) const;
    std::string crumbRoot() const;
    std::vector<std::string> crumbs() const;
    const engine::DiskEntry* entry(const std::string& path) const;

    // Rows, sorting and selection.
    void rebuild();
    // A listing of distinct paths (the first of a path named twice stands) with its index.
    static std::pair<std::shared_ptr<const std::vector<engine::DiskEntry>>,
                     std::shared_ptr<const std::unordered_map<std::string_view, int>>>
    listingOf(std::vector<engine::DiskEntry> entries);
    static Composition compose(const std::vector<engine::DiskEntry>& entries,
                               const engine::DiskSizeCache& cache, engine::DiskSort sort,
                               bool showsHidden);
    void apply(const Composition& composition);
    void setShowsHidden(bool show);
    std::optional<engine::DiskRow> parentRow() const;
    std::vector<engine::DiskRow> tableRows() const;
    Selection tableSelection() const;
    std::vector<engine::DiskEntry> selectedEntries(const Selection& paths) const;
    std::vector<engine::DiskEntry> selectedEntries(const SelectedPaths& paths) const;
    // The selection itself, shared unchanged, for a view that acts on it later as it is now; the
    // view lets go of it through `discard`, since it may be the last to hold a large one.
    std::shared_ptr<const SelectedPaths> sharedSelection() const { return selection_; }
    // Lets go of a large value off the GUI thread.
    void discard(std::shared_ptr<const void> value);
    // The table's selection (without ".."): how many, and its tally. The tally is made once per
    // change of the selection, the listing, the sizes or what is known of the routes; reading it
    // again costs nothing.
    std::int64_t selectionCount() const;
    const Tally& selectionTally();
    // What the selection bar says of the table's selection, from its tally.
    bool selectionDeletable();
    bool selectionNeedsHelper();
    engine::RemovalMode selectionMode();
    // How many tallies of the table's selection and of the pending items were made.
    int tallies() const { return tallies_; }
    // The table's clicks: plain, Ctrl (toggle) and Shift (range from the anchor).
    void click(const std::string& path, DiskClick kind);
    // Every row; a large table's selection is made off the GUI thread and lands a moment later,
    // of the rows then shown.
    Q_INVOKABLE void selectAll();
    // Whether the selection is still being made off the GUI thread: every row, or what the
    // listing still shows of it.
    bool selecting() const;
    // The table's keys: Up, Down, Home and End (with Shift: extending); where the view sees the
    // cursor row, none when there is none.
    std::optional<ViewRow> step(DiskStep step, bool extend);
    DiskRowsModel& tableRowsModel() { return *tableRowsModel_; }
    QObject* tableRowsObject() const { return tableRowsModel_.get(); }

    // Measuring.
    void startMeasuring(double delay, bool immediately);
    void stopMeasuring();
    void flushArrived();
    SelectionSize selectionSize(const Selection& paths);
    SelectionSize pendingSize();
    // The items awaiting confirmation, tallied once per change as the selection is.
    const Tally& pendingTally();

    // Removal.
    std::optional<engine::DiskRemoval> route(const engine::DiskEntry& entry);
    // An allowed item the helper removes: its route is the helper's, or the user may not
    // delete it. The user's rights are judged off the GUI thread (`judgeRights`): until they
    // are known, an item of the user's route counts as the user's.
    bool throughHelper(const engine::DiskEntry& entry);
    bool canDelete(const Selection& paths);
    bool needsHelper(const Selection& paths);
    // What Delete does with the items of the folder shown: for good in a Trash, and for items
    // only a removal for good can take; else the removal setting's. With none, the folder's.
    engine::RemovalMode deletionMode(const Selection& paths = {}) const;
    // The pending removal's, the same way.
    engine::RemovalMode pendingMode();
    // Whether the pending removal is for good only because no Trash can be had for the items of
    // the folder shown (as the move would find, known from its listing).
    bool pendingWithoutTrash() const;
    void requestDeletion(const Selection& paths);
    // The table's selection, as the selection bar's button asks, by its tally. Asked while the
    // selection is still being made, or the routes of a large one worked out, the confirm comes
    // once they are, for the selection then made, unless the user changed it meanwhile.
    void requestSelectionDeletion();
    // Whether Delete waits for the selection's routes.
    bool deletionWaiting() const { return deleteAsked_.has_value(); }
    // Lowers the confirm panel, which lets the entries awaiting confirmation go.
    Q_INVOKABLE void cancelConfirm();
    Q_INVOKABLE void deleteItems();  // the confirm panel's `delete()`
    // Judges off the GUI thread whether the user's rights reach the entries of the user's route
    // the pending removal's way (for good: a folder with everything in it), then tells the
    // confirm panel; while the folder's question is still out, nothing more is asked.
    void judgeRights(const std::vector<engine::DiskEntry>& entries);
    void forgetRights();
    static RemovalEnd endOf(const engine::CleanReport& report,
                            const std::vector<PreparedItem>& items, engine::RemovalMode mode);
    // The sizes, rows, selection, places and toast after a removal in `folderPath`; a large
    // listing, selection or removal is settled off the GUI thread.
    void finishRemoval(const engine::CleanReport& report, std::shared_ptr<const RemovalEnd> end,
                       const std::string& folderPath, engine::RemovalMode mode);
    // The rows shown again, and what their sizes lack measured afresh while the view is shown.
    void remeasure();
    // Blocking: the Trash folders a removal to the Trash moved the removed items into.
    static std::vector<std::string> trashesTaking(const engine::CleanReport& report,
                                                  engine::RemovalMode mode, const std::string& home,
                                                  const std::string& dataHome);
    // Items the Trash could not take (only a removal for good can), as the listing holds them,
    // remembered with the removal's end: offered at once for deletion for good through the
    // confirm panel while their folder is shown.
    void offerForGood(std::vector<engine::DiskEntry> offered, const std::string& folderPath);

    // What the shell reads of every section.
    QUrl view() const override;

    // For the views.
    QString folderText() const;
    QString folderTitle() const;
    bool canGoBack() const { return !backStack_.empty(); }
    bool canGoForward() const { return !forwardStack_.empty(); }
    bool canGoUp() const { return folder_ != crumbRoot(); }

  signals:
    void folderChanged();
    void placesChanged();  // volumes, favorites, locations, disks, ejections
    void showsPlacesChanged();
    void rowsChanged();  // rows, rowsFolder, total, itemCount, hiddenCount
    void selectionChanged();
    void sortChanged();
    void loadingChanged();
    void measuringChanged();
    void unreadableChanged();  // unreadable, notAnswering
    void historyChanged();     // backStack, forwardStack
    void confirmingChanged();
    // pendingDeletion, pendingZone, which of them the helper takes, and which items only a
    // removal for good takes
    void pendingChanged();
    void sizeEpochChanged();

  private:
    struct Listing;
    struct Measurement;
    class MeasureStop;

    // A tally of the entries `each` visits (with a function called per entry).
    template <class Visit>
    Tally tallyEach(const Visit& each, bool pending);
    // Of a `Selection` or the `SelectedPaths`.
    template <class Paths>
    Tally tallyOf(const Paths& paths);
    bool helperNeeded(const Tally& tally);
    bool deletable(const Tally& tally);
    // Works out the routes of the listing's entries at `indices` off the GUI thread, then tallies
    // again; one question per listing out at a time.
    void askRoutes(std::vector<int> indices);
    // What a kept tally was made from: it holds while they are the same.
    struct TallyStamp {
        std::weak_ptr<const std::vector<engine::DiskEntry>> entries;
        std::uint64_t items = 0;  // the selection's or the pending items' version
        std::uint64_t sizes = 0;
        std::uint64_t routes = 0;
        std::uint64_t rights = 0;
        bool holds(const TallyStamp& now) const;
        // Made of the same listing and the same items.
        bool sameItems(const TallyStamp& now) const;
    };
    TallyStamp stampOf(std::uint64_t items) const;
    // A large tally: what off the GUI thread reads, and what comes back.
    struct TallySource;
    struct TallyMade;
    // The kept tally of the selection's or the pending items (`pending`), asked off the GUI
    // thread when `now` is not what the one out was asked for.
    const Tally& tallyOff(bool pending, const TallyStamp& now);
    void askTally(bool pending, const TallyStamp& now);
    void tallyCame(bool pending, const TallyStamp& asked, TallyMade made);
    // The selection's tally, handed to the confirm of the same items while it holds.
    void shareSelectionTally();
    // Opens the confirm that Delete asked for while the routes were being worked out.
    void deleteWhenReady();
    // The item's route among the listing's learnt routes; none when they are not learnt.
    std::optional<std::optional<engine::DiskRemoval>> learntRoute(const std::string& path) const;
    // Whether the helper takes the item, as its rights were judged; none when not judged.
    std::optional<bool> judgedRights(const std::string& path) const;
    using Entries = std::shared_ptr<const std::vector<engine::DiskEntry>>;
    // Asks to confirm the removal of the entries, which are the table's selection when
    // `selected`.
    void confirm(Entries chosen, bool selected = false);
    // The entries awaiting confirmation become `entries`; false when they were the same already.
    bool replacePending(Entries entries);
    // A large selection handed to the confirm panel: its entries are gathered in table order off
    // the GUI thread, and asked to confirm unless the selection or the rows changed.
    void confirmLargeSelection();
    // The selection becomes `selection`; `flipped`, when known, the paths that changed.
    void replaceSelection(SelectedPaths selection,
                          std::optional<std::vector<std::string>> flipped = std::nullopt);
    // Drops from the selection what the listing does not show: hidden items while they are not
    // shown, and with `unlisted` what it does not list. A large selection is looked through off
    // the GUI thread, and only what it drops is taken from it here.
    void keepShown(bool unlisted);
    struct Unshown;
    void unshownCame(std::uint64_t asked, std::uint64_t version, bool unlisted, Unshown& unshown);
    // The entries of a large selection, gathered off the GUI thread as `selectedEntries` gathers
    // them; then, while the folder they were gathered in is still shown, the only one activated
    // when `activates`, else all of them revealed.
    void openLargeSelection(const SelectedPaths& paths, bool activates);
    struct Gathered;
    void revealPaths(std::vector<std::string>& paths);
    // Whether `seen` is the listing shown.
    bool isListing(const std::weak_ptr<const std::vector<engine::DiskEntry>>& seen) const;

    // The items of a removal, each with its route's target and whether its size is known; those
    // of the user's route whose rights were not judged yet in `unjudged`. `routeOf` and
    // `helperTakes` answer for an entry.
    template <class RouteOf, class HelperTakes>
    static std::vector<PreparedItem> prepareItems(const std::vector<engine::DiskEntry>& entries,
                                                  const engine::DiskSizeCache& cache,
                                                  const RouteOf& routeOf,
                                                  const HelperTakes& helperTakes,
                                                  std::vector<std::size_t>& unjudged);
    // Runs the removal of the prepared items, confirmed in `folderPath`, off the GUI thread, then
    // finishes it.
    void runRemoval(std::shared_ptr<engine::Cleaner> cleaner, std::vector<PreparedItem> items,
                    std::vector<std::size_t> unjudged, engine::RemovalMode mode,
                    const std::string& folderPath);
    // A large removal: its items prepared off the GUI thread from what is known now.
    void runLargeRemoval(std::shared_ptr<engine::Cleaner> cleaner, engine::RemovalMode mode);
    // The listing, the sizes and the selection without what a removal took: worked out from
    // them as they are when asked, and taken while they still are.
    struct Settled;
    static Settled settledOf(const RemovalEnd& end, bool prunes, engine::DiskSizeCache cache,
                             Entries entries, std::shared_ptr<const SelectedPaths> selection,
                             ForGoodOnly forGoodOnly);
    // What only a removal for good takes once the end is in: what it removed no longer, what it
    // found only a removal for good takes too. The same set when nothing changes.
    static ForGoodOnly forGoodAfter(const RemovalEnd& end, ForGoodOnly before);
    // What only a removal for good takes, to offer, when settled at once.
    std::optional<std::vector<engine::DiskEntry>> settle(std::shared_ptr<const RemovalEnd> end,
                                                         const std::string& folderPath);
    void takeSettled(Settled& settled, const RemovalEnd& end, const std::string& folderPath);
    // Removals' ends out off the GUI thread: sizes are merged once they are taken.
    int settling_ = 0;

    void play(SoundCue cue) const;
    void setFolder(const std::string& folder);
    void setLoading(bool on);
    void setMeasuring(bool on);
    void setUnreadable(bool on, bool notAnswering = false);
    void setRows(std::vector<engine::DiskRow> rows);
    // Brings the table's list model to `tableRows` and the selection.
    void syncTable();
    void setHistory(std::vector<std::string> back, std::vector<std::string> forward);
    // The listing's folders a measurement may size: shown ones first, then hidden ones, each in
    // listing order. Made with the listing off the GUI thread where it can be.
    using Measurable = std::shared_ptr<const std::vector<std::string>>;
    static Measurable measurableOf(const std::vector<engine::DiskEntry>& entries);
    void setEntries(std::vector<engine::DiskEntry> entries);
    // Without `measurable`, it is worked out when a measurement first asks for it.
    void setEntries(std::shared_ptr<const std::vector<engine::DiskEntry>> entries,
                    std::shared_ptr<const std::unordered_map<std::string_view, int>> index,
                    Measurable measurable = nullptr);
    // A composition whose rows and table are made; `change` and `equal` were worked out against
    // `baseRows` and `baseTable`, and hold while those are still the ones shown.
    struct Prepared {
        Composition totals;  // without its rows
        std::shared_ptr<const std::vector<engine::DiskEntry>> entries;
        std::shared_ptr<const std::unordered_map<std::string_view, int>> index;
        bool showsHidden = false;
        DiskTable table;
        std::shared_ptr<const std::vector<engine::DiskRow>> baseRows;
        DiskTable baseTable;
        bool sameRows = false;  // the base's rows are the same listing's, filtered alike
        std::optional<DiskTableChange> change;
        std::optional<bool> equal;
        engine::DiskSort sort = engine::DiskSort::byDefault();  // what it was composed by
        bool sizesBehind = false;  // sizes were merged since: its total is not the folder's
    };
    // Shows the composition; rows that list a new listing keep the selection to it.
    void publish(const Prepared& prepared);
    // Composes the large folder off the GUI thread; `composed` takes the answer.
    void composeLarge();
    void composed(int generation, Prepared& prepared);
    // Whether the composition differs from what is current only by sizes merged since.
    bool onlySizesBehind(const Prepared& prepared) const;
    // Whether rows of `entries` entries, or the folder's table shown, are too many to compose or
    // compare on the GUI thread.
    bool large(std::size_t entries) const;
    // Whether the change `prepared` holds was worked out against the table shown.
    bool planned(const Prepared& prepared) const;
    // Lets go of the tables a composition was planned against, off the GUI thread.
    void letGo(Prepared& prepared);
    // What the table shown is, for a composition worked out off the GUI thread to plan against.
    Prepared base(bool showsHidden) const;
    // Composes off the GUI thread, with the rows, their positions and the change from `base`.
    static void prepare(Prepared& base, const engine::DiskSizeCache& cache, engine::DiskSort sort);
    struct ListingResult;
    void applyListing(const std::shared_ptr<Listing>& listing, ListingResult result);
    // Lists the folder off the GUI thread for the listing under way.
    void askListing(const std::string& path);
    void dropStaleRows(const std::string& path);
    void stepHistory(std::vector<std::string>& from, std::vector<std::string>& to);
    void measureArrived(engine::DiskMeasurement measurement);
    void measureEnded(const std::shared_ptr<Measurement>& measurement);
    engine::RemovalMode modeFor(std::optional<engine::StorageZone> zone) const;
    std::optional<engine::StorageZone> zoneOf(const std::string& path) const;
    engine::RemovalMode modeOf(const std::vector<engine::DiskEntry>& entries,
                               std::optional<engine::StorageZone> zone) const;
    std::string dataHome() const;
    std::string trashFolder() const;
    // The rights known are those of removals `mode`'s way; others are forgotten.
    void rightsFor(engine::RemovalMode mode);
    // Blocking: the Trash records of items deleted for good from a Trash; the records' folders
    // that lost one.
    static std::vector<std::string> forgetTrashInfo(const std::vector<std::string>& removed,
                                                    const std::string& home,
                                                    const std::string& dataHome);

    AppModel& app_;
    Services services_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // weakly held by queued work
    std::shared_ptr<void> watching_;
    std::shared_ptr<void> spaceWatch_;  // the volumes read every few seconds while shown
    std::unique_ptr<DiskRowsModel> tableRowsModel_;

    std::string folder_;
    std::vector<engine::Volume> volumes_;
    std::vector<engine::StoragePlace> favorites_;
    std::vector<engine::StoragePlace> locations_;
    std::vector<engine::StoragePlace> disks_;
    engine::VolumeEjections ejections_;
    bool showsPlaces_ = true;
    std::shared_ptr<const std::vector<engine::DiskRow>> rows_ =
        std::make_shared<const std::vector<engine::DiskRow>>();
    // Shared unchanged once made, so a tally off the GUI thread reads it as it is.
    std::shared_ptr<const SelectedPaths> selection_ = std::make_shared<const SelectedPaths>();
    std::uint64_t selectionVersion_ = 0;
    std::uint64_t pendingVersion_ = 0;
    // Routes added, items only a removal for good takes, rights judged or forgotten.
    std::uint64_t routesVersion_ = 0;
    std::uint64_t rightsVersion_ = 0;
    std::optional<TallyStamp> selectionStamp_, pendingStamp_;
    // What the large tallies out were asked for.
    std::optional<TallyStamp> selectionAsked_, pendingAsked_;
    Tally selectionTally_, pendingTally_;
    // The selection's version when Delete was pressed before its routes were in, and when a
    // large table's select all was last asked.
    std::optional<std::uint64_t> deleteAsked_, allAsked_;
    // The look through the selection for what the listing does not show that is out, if any.
    std::optional<std::uint64_t> keptAsked_;
    std::uint64_t keptLooks_ = 0;
    int tallies_ = 0;
    std::optional<std::string> anchor_;  // where a Shift click's range starts
    std::optional<std::string> cursor_;  // the row the keys move from
    engine::DiskSort sort_ = engine::DiskSort::byDefault();
    bool loading_ = false;
    bool measuring_ = false;
    bool unreadable_ = false;
    bool notAnswering_ = false;
    engine::DiskSize total_;
    int itemCount_ = 0;
    int hiddenCount_ = 0;
    std::vector<std::string> backStack_;
    std::vector<std::string> forwardStack_;
    bool confirming_ = false;
    ConfirmRequest confirmRequest_{this, &DiskModel::confirming, &DiskModel::setConfirming,
                                   &DiskModel::confirmingChanged};
    // Shared unchanged once made, so a large one is made and let go of off the GUI thread.
    std::shared_ptr<const std::vector<engine::DiskEntry>> pendingDeletion_ =
        std::make_shared<const std::vector<engine::DiskEntry>>();
    std::optional<engine::StorageZone> pendingZone_;
    ForGoodOnly forGoodOnly_ = std::make_shared<const std::set<std::string>>();
    // The items awaiting confirmation are an offer for good: each only a removal for good takes,
    // known before their tally is made.
    bool pendingForGood_ = false;
    int sizeEpoch_ = 0;
    std::string rowsFolder_;
    // What `rows_` were composed from: the same listing and filter give the same rows.
    std::shared_ptr<const std::vector<engine::DiskEntry>> rowsEntries_;
    bool rowsShowHidden_ = false;
    std::shared_ptr<const std::vector<engine::DiskEntry>> entries_ =
        std::make_shared<const std::vector<engine::DiskEntry>>();
    Measurable measurable_;  // of `entries_`; none until made
    // Keyed by views of the paths in `entries_`, made with it.
    std::shared_ptr<const std::unordered_map<std::string_view, int>> index_ =
        std::make_shared<const std::unordered_map<std::string_view, int>>();
    engine::DiskSizeCache cache_;
    std::optional<std::string> resolvedFolder_;
    // The user's own moves find no Trash for the items of the folder shown, as its listing found.
    bool noTrashHere_ = false;
    // Whether the mount that holds the folder shown is read-only, as its listing read it; none
    // until then, or where it was not told.
    std::optional<bool> readOnlyHere_;
    std::unordered_map<std::string, std::optional<engine::DiskRemoval>> routes_;
    // The routes of every entry of a large listing, by its place in `entries_`, learnt off the
    // GUI thread in one go; none until then.
    using ListingRoutes = std::vector<std::optional<engine::DiskRemoval>>;
    std::shared_ptr<const ListingRoutes> listingRoutes_;
    // Answered once per listing and way of removal (`rightsMode_`), so the confirm panel names
    // what the removal then sends.
    std::unordered_map<std::string, bool> throughHelper_;
    // A large pending removal's judged rights, made off the GUI thread and shared unchanged.
    using Answers = std::unordered_map<std::string, bool>;
    std::shared_ptr<const Answers> judged_;
    engine::RemovalMode rightsMode_ = engine::RemovalMode::trash;
    std::shared_ptr<Listing> listTask_;
    std::uint64_t folderVisits_ = 0;  // each folder shown counts one: a late answer names its own
    std::set<std::string> relisted_;  // folders asked for again while their listing was out
    std::shared_ptr<Measurement> measureTask_;
    std::uint64_t measurements_ = 0;  // names each measurement's reading apart
    std::shared_ptr<ShellTask> flushTask_;
    std::vector<engine::DiskMeasurement> arrived_;
    int rebuildGeneration_ = 0;
    int compositions_ = 0;
    int compositionsOut_ = 0;    // at most one
    bool composeAgain_ = false;  // the rows were asked for while a composition was out
    int seenRemovals_ = 0;
    bool active_ = false;
    std::string browsedVolume_ = "/";
    // Listings, judgements of rights, measurements, links followed and the look at the places:
    // each may wait on a mount that stopped answering, so each runs on a thread of its own, and
    // one per folder or item is out at once.
    DetachedReads reads_;
    static constexpr char placesLook[] = "places";  // the key of the look at the places
};

}  // namespace lumora::app
