// The large files section's model: the places the user can search and which are chosen, the
// files of the last scan, the filter in force with its list and totals, the ticked files, and
// the removal of the ticked files.
//
// A scan has two passes over the chosen places, both off the GUI thread: the quick pass (the
// file index; it finds nothing where there is none) shown no sooner than 1.4 s after it began,
// then the walk of the disk, whose new files join the list while it is shown ("refining"). Each
// scan has a generation: results and progress of a scan that was stopped or left come back as
// queued calls and are dropped. Leaving the section during the walk keeps the list as it stands,
// unless it is empty: a walk that never ended gives no empty answer, so the intro comes back.
// Removal runs through the application's cleaner; files it removes never come back from a walk
// still running. Each setter signals only a real change.
//
// What is removed is always the ticked files among those shown: ticks hidden by the filter stay,
// neither counted nor removed. A list of more than `inlineWork` files is filtered, ordered,
// ticked or unticked whole, tallied and gathered for the confirm off the GUI thread, on the
// program's own threads; each such result comes back as a queued call of its generation and is
// dropped when a later change came first (a click in the meantime wins), and what it replaces is
// let go off the GUI thread too. So is the end of a removal: what its report says is worked out
// where it ran, and the files it offers for good from a large list off the GUI thread, shown only
// while the scan, the results and the absence of a panel it was worked out for still hold. The
// list's order is `largefiles::orderForList`. The application model makes the model on first use
// and keeps it for the run. A picked folder may lie on a network mount that stops answering:
// whether it is still there and its capacity when picked are asked on threads of their own
// (`DetachedReads`), one question per folder out at a time, the user's rights on the ticked files
// one question per mount (`RightsQuestions`), as is whether no Trash can be had for them and
// whether their mount is read-only, and the places and the panel follow the answers. GUI thread
// only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "app/kit/screens/ConfirmRequest.h"
#include "app/kit/sound/SoundCue.h"
#include "app/sections/largefiles/FolderCapacity.h"
#include "app/sections/largefiles/LargeFilesFilter.h"
#include "app/sections/largefiles/LargeFilesListing.h"
#include "app/sections/largefiles/RightsQuestions.h"
#include "app/shell/desktop/FolderPicker.h"
#include "app/shell/model/SectionModel.h"
#include "app/shell/runtime/DetachedReads.h"
#include "app/shell/runtime/OffThreadWork.h"
#include "engine/apps/ScanEnvironment.h"
#include "engine/junk/LargeFilesScanner.h"
#include "engine/records/LargeFile.h"
#include "engine/records/Volume.h"
#include "engine/removal/CleanReport.h"
#include "engine/removal/Cleaner.h"

namespace lumora::app {

class AppModel;
class FolderDialogPicker;

// What the model takes from outside, so tests can stand fakes in. The mounted volumes come from
// the application's one reading of them (`VolumeSpace`).
struct LargeFilesServices {
    using Files = std::vector<engine::LargeFile>;
    using Places = std::vector<engine::Volume>;
    // Both ask the folder's file system, and may block as long as it does not answer.
    std::function<bool(const std::string&)> exists;
    std::function<FolderCapacity(const std::string&)> capacity;
    std::shared_ptr<FolderPicker> picker;
    // The two passes; blocking, run off the GUI thread, early out on a stop.
    std::function<Files(const Places&, const engine::ScanEnvironment&, std::stop_token)> quickScan;
    std::function<engine::LargeFilesScanner::Findings(
        const Places&, const engine::ScanEnvironment&,
        const engine::LargeFilesScanner::ProgressHandler&, std::stop_token)>
        deepScan;
    // True when the user's own rights cannot remove the item that way.
    std::function<bool(const std::string&, engine::RemovalMode)> notDeletableByUser;
    // The mount point a folder's path lies on; asks no file system. None: one mount for all.
    RightsQuestions::MountOf mountOf;
    // Blocking: whether the user's own moves can be known to find no Trash for the items of the
    // folder, the home Trash being the one given; none: never known.
    std::function<bool(const std::string& folder, const std::string& homeTrash)> noTrash;
    // Blocking: whether the folder lies on a mount that is read-only (its own flags, whether or
    // not a listed volume holds it), which root cannot write either; none: never.
    std::function<bool(const std::string& folder)> readOnly;
    // Blocking: the cleaner's run over the targets; none runs the cleaner itself.
    std::function<engine::CleanReport(const engine::Cleaner& cleaner,
                                      const std::vector<engine::CleanTarget>& targets)>
        clean;

    // The engine's scanner at 50 MB, the system's folders and rights, and the picker.
    static LargeFilesServices system(std::shared_ptr<FolderPicker> picker);
};

class LargeFilesModel : public SectionModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application model")
    Q_PROPERTY(QString phase READ phaseName NOTIFY phaseChanged)
    // Lowered without a cue by the confirm overlay, which plays its own.
    Q_PROPERTY(bool confirming READ confirming WRITE setConfirming NOTIFY confirmingChanged)
    // The confirmation, for the confirmation layer.
    Q_PROPERTY(lumora::app::ConfirmRequest* confirmRequest READ confirmRequest CONSTANT)
    Q_PROPERTY(bool deleteImmediately READ deleteImmediately WRITE setDeleteImmediately NOTIFY
                   deleteImmediatelyChanged)
    Q_PROPERTY(QObject* folderPicker READ folderPicker CONSTANT)

  public:
    enum class Phase { intro, scanning, results };
    using Filter = LargeFilesFilter;
    using Services = LargeFilesServices;

    static constexpr std::int64_t threshold = 50'000'000;
    static constexpr double minimumQuickSeconds = 1.4;
    static constexpr double quickProgress = 0.92;  // shown eased over quickProgressMs
    static constexpr int quickProgressMs = 1300;
    // Lists and ticks larger than this are worked on off the GUI thread.
    static constexpr std::size_t inlineWork = 3000;

    LargeFilesModel(AppModel& app, Services services, QObject* parent = nullptr);
    ~LargeFilesModel() override;

    // State.
    Phase currentPhase() const { return phase_; }
    const std::vector<engine::Volume>& volumes() const { return volumes_; }
    const std::set<std::string>& selectedVolumes() const { return selectedVolumes_; }
    const std::vector<engine::LargeFile>& files() const { return *files_; }
    Filter filter() const { return filter_; }
    const std::set<std::string>& checked() const { return *checked_; }
    bool deleteImmediately() const { return deleteImmediately_; }
    // What a removal does now: it deletes for good when the switch says so, the files offered
    // for good while they are, and in test mode, whose cleaner always deletes.
    bool removesForGood() const;
    // The files the Trash could not take, offered by the confirm panel for deletion for good
    // while it asks, and their bytes; empty otherwise.
    const std::vector<engine::LargeFile>& offeredForGood() const { return *offeredForGood_; }
    std::int64_t offeredBytes() const { return offeredBytes_; }
    double progress() const { return progress_; }
    std::int64_t foundBytes() const { return foundBytes_; }
    int foundCount() const { return foundCount_; }
    const std::string& currentPath() const { return currentPath_; }
    // The places the last walk skipped because their file system did not answer; empty until
    // a walk ends.
    const std::vector<std::string>& notAnswering() const { return notAnswering_; }
    bool confirming() const { return confirming_; }
    ConfirmRequest* confirmRequest() { return &confirmRequest_; }
    bool refining() const { return refining_; }
    // Whether the ended walk's files are still being listed (off the GUI thread for a large list):
    // until they are, the list says nothing of what the walk found.
    bool listingWalk() const { return walkMerged_; }
    bool deleting() const { return deleting_; }
    int pendingPrivileged() const { return pendingPrivileged_; }
    // The ticked files the helper removes, since the user may not: judged off the GUI thread at
    // the removal's request (a mount may stop answering), empty until the answer comes. A file
    // the removal starts without an answer for is judged in the removal's own run.
    const std::vector<std::string>& pendingHelperPaths() const { return pendingHelperPaths_; }
    // Whether the panel's removal is for good only because no Trash can be had for any of its
    // files, as the user's own move would find: asked of their mounts off the GUI thread at the
    // removal's request, false until every mount answered so.
    bool pendingWithoutTrash() const;
    // How many of the panel's files lie on a mount that is read-only: asked of their mounts off
    // the GUI thread at the removal's request, one question per mount, 0 until they answer. Such
    // files are never the helper's; a removal leaves them, its failure saying the disk is
    // read-only. A panel all of whose files are so closes once known, its toast saying so.
    int pendingReadOnly() const { return pendingReadOnly_; }
    // What those files hold: bytes the removal does not free. 0 for an offer for good.
    std::int64_t pendingReadOnlyBytes() const { return pendingReadOnlyBytes_; }
    const std::map<Filter, std::int64_t>& filterSizes() const { return filterSizes_; }
    const std::vector<engine::LargeFile>& shown() const { return *shown_; }
    // The same list, shared: a new list is a new one.
    const largefiles::FileList& shownList() const { return shown_; }
    std::int64_t shownBytes() const { return shownBytes_; }
    const std::vector<engine::Volume>& pickedFolders() const { return pickedFolders_; }
    // Whether a removal took the file while the walk ran.
    bool removedDuringRefine(const std::string& id) const;
    bool hasTask() const { return task_ != nullptr; }
    AppModel& app() const { return app_; }
    bool testMode() const;
    QObject* folderPicker() const;

    // The ticked files among those shown, in list order, and their bytes (what removing them
    // frees: a file with several names counted once). The count and bytes are kept as the ticks
    // and the list change, so that reading them costs nothing.
    std::vector<engine::LargeFile> checkedFiles() const;
    std::int64_t checkedBytes() const { return checkedBytes_; }
    int checkedCount() const { return checkedCount_; }
    // `shown` is not empty and every shown file is ticked.
    bool allChecked() const;
    // How many times the ticks were tallied over the list, for tests.
    int tickTallies() const { return tickTallies_; }
    // Whether a list, ticks, a tally or the confirm's files are still being made off the GUI
    // thread.
    bool settling() const;

    QString phaseName() const;
    void setConfirming(bool on);
    void setDeleteImmediately(bool on);

    // What the shell reads of every section.
    bool isBusy() const override { return phase_ == Phase::scanning; }
    std::string_view phase() const override;
    QUrl view() const override;

    // Places: the volumes read again, then the places made from them. At the intro the places
    // follow every later reading of the volumes too. With no place ticked, the startup volume
    // is ticked, or where it is no place (mounted read-only), the disk holding the home.
    Q_INVOKABLE void loadVolumes();
    void toggleVolume(const engine::Volume& volume);
    Q_INVOKABLE void pickFolder();

    // Filters and ticks.
    void setFilter(Filter filter);
    void select(Filter filter);
    void toggle(const engine::LargeFile& file);
    Q_INVOKABLE void toggleAll();

    // Scanning.
    Q_INVOKABLE void startScan();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void resetToIntro() override;
    void cancelScan() override;
    void applyProgress(const engine::LargeFilesScanner::Progress& report);
    void merge(std::vector<engine::LargeFile> added);

    // Removal.
    Q_INVOKABLE void requestRemoval();
    Q_INVOKABLE void cancelConfirm();
    Q_INVOKABLE void startRemoval();

    // The path with the home folder written "~" wherever the home is followed by "/" or ends it.
    std::string homeRelative(const std::string& path) const;

  signals:
    void volumesChanged();    // volumes, selectedVolumes
    void filesChanged();      // files, filter, filterSizes, shown, shownBytes
    void selectionChanged();  // checked
    void progressChanged();   // progress, foundBytes, foundCount, currentPath
    void notAnsweringChanged();
    void refiningChanged();
    void deletingChanged();  // deleting, pendingPrivileged, pendingHelperPaths, pendingReadOnly
    void confirmingChanged();
    void deleteImmediatelyChanged();
    void withoutTrashChanged();  // pendingWithoutTrash, and so removesForGood

  private:
    struct Task;

    void play(SoundCue cue) const;
    void setPhase(Phase phase);
    void setVolumes(std::vector<engine::Volume> volumes, std::set<std::string> selected);
    // The places from the application's last reading of the volumes and the picked folders.
    void placesFromReading();
    // Asks whether each picked folder is still there; the places follow the answers.
    void lookAtPickedFolders();
    // A change of the found files, or of the ticks (given the shown files too), made on a copy.
    using FileChange = std::function<void(std::vector<engine::LargeFile>&)>;
    using TickChange =
        std::function<void(largefiles::Ticks&, const std::vector<engine::LargeFile>& shown)>;
    struct Listed;
    struct Ticked;
    // The found files changed by `change` (with `added` files more, for the choice of thread),
    // then listed again. Changes not yet applied are all made, in order, by the next listing.
    void changeFiles(FileChange change, std::size_t added = 0);
    // Lets the changes go off the GUI thread: a walk's files may be held by them alone.
    void dropFileChanges();
    // The list made again from the found files, the changes waiting and the filter in force.
    void relistFiles(std::size_t added = 0);
    void applyListed(Listed& listed);
    // The ticks changed by `change`. A sweeping change (every shown file ticked or none) gives
    // way to a click that comes before it is made.
    void changeTicks(TickChange change, bool sweeping);
    void applyTicked(Ticked& ticked);
    // The ticks, written in place: copied first while work off the GUI thread reads them.
    largefiles::Ticks& ownTicks();
    void setTally(const largefiles::TickTally& tally);
    // The ticked files among those shown, counted and sized in one pass.
    void tallyTicks();
    // Whether another shown file is a name of the same file as `file`, whose bytes a tick of
    // either then counts once: such a tick is tallied over the list, any other by its own size.
    bool sharesItsBytes(const engine::LargeFile& file) const;
    // The confirm's files gathered, then the panel, or the removal when none is asked for.
    void confirmGathered(largefiles::Gathered& gathered);
    void setProgressState(double progress, int count, std::int64_t bytes, std::string path);
    void setRefining(bool on);
    void setDeleting(bool on, int pendingPrivileged);
    bool mayPick(const std::string& folder) const;
    void addPickedFolder(const std::string& folder);
    void placePickedFolder(const std::string& folder, const FolderCapacity& capacity);
    int privilegedCount() const;
    void setPendingHelperPaths(std::vector<std::string> paths);
    // Asks off the GUI thread which of the files, by folder, the user's rights cannot remove the
    // way a removal does now, one question per mount out at a time; each answer adds to the
    // pending helper paths unless a later request or a removal came first.
    void judgeRights(std::shared_ptr<const largefiles::FolderIds> byFolder);
    // Asks off the GUI thread, one question per mount, whether the user's own moves would find no
    // Trash for any of the files; when every mount says so, the panel's removal is for good.
    void askTrash(std::shared_ptr<const largefiles::FolderIds> byFolder);
    // Asks off the GUI thread, one question per mount, which of the files' folders lie on a
    // read-only mount; their files leave the pending helper paths and count as read-only, with
    // what `bytes` says they hold (none for an offer, whose panel says no size of them).
    void askReadOnly(std::shared_ptr<const largefiles::FolderIds> byFolder,
                     std::shared_ptr<const largefiles::FolderBytes> bytes = nullptr);
    // Whether the file's folder was found on a read-only mount.
    bool onReadOnlyMount(const std::string& id) const;
    // What the folder's files of the panel hold, as gathered for it; 0 when not known.
    std::int64_t askedBytes(const std::string& folder) const;
    // The panel whose every file lies on a read-only mount closes, a toast saying they stay.
    void closeReadOnlyPanel();
    // A folder's answer taken: its helper paths among those still awaited join `paths`.
    void takeRights(const RightsQuestions::Judged& answer, std::vector<std::string>& paths);
    // The rights awaited and judged start again, the old let go off the GUI thread.
    void forgetRights();
    // A file a removal found changed since it was listed, as listed again: none when large files
    // would not list what is there now.
    struct Relisted {
        std::string id;
        std::optional<engine::LargeFile> file;
    };
    void relist(std::shared_ptr<const std::vector<Relisted>> relisted);
    // What a removal's report says for the list, the offer and the toast.
    struct RemovalEnd;
    static RemovalEnd endOf(const engine::CleanReport& report, bool movedToTrash);
    void finishRemoval(RemovalEnd& end);
    // Files the Trash could not take (`forGood`, plain paths), among those ticked, are offered
    // for deletion for good by the confirm panel, which names them; the ticks and the switch stay
    // as the user set them.
    void offerForGood(std::shared_ptr<const std::set<std::string>> forGood);
    void showOffer(largefiles::Offer& offer);
    // Runs `work` on the GUI thread later, while this model lives and the scan is current.
    std::function<void(std::function<void()>)> deliverer(const std::shared_ptr<Task>& task);
    void runQuickPass(const std::shared_ptr<Task>& task, std::vector<engine::Volume> places,
                      engine::ScanEnvironment env);
    void showQuickResults(const std::shared_ptr<Task>& task, std::vector<engine::Volume> places,
                          engine::ScanEnvironment env, std::vector<engine::LargeFile> found);
    void finishDeepPass(engine::LargeFilesScanner::Findings found);
    void setNotAnswering(std::vector<std::string> places);
    void cancelTask(bool clear);

    AppModel& app_;
    Services services_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // weakly held by queued work

    std::shared_ptr<Task> task_;
    std::uint64_t generation_ = 0;  // of the latest scan
    Phase phase_ = Phase::intro;
    std::vector<engine::Volume> volumes_;
    std::set<std::string> selectedVolumes_;
    largefiles::FileList files_ = std::make_shared<const std::vector<engine::LargeFile>>();
    std::vector<FileChange> fileChanges_;  // made by the listing under way
    bool walkMerged_ = false;              // a walk's files among them: a bubble when it adds
    Filter filter_;
    std::shared_ptr<largefiles::Ticks> checked_ = std::make_shared<largefiles::Ticks>();
    struct PendingTicks {
        TickChange change;
        bool sweeping = false;
    };
    std::vector<PendingTicks> tickChanges_;  // made by the ticking under way
    int checkedCount_ = 0;
    std::int64_t checkedBytes_ = 0;
    int tickTallies_ = 0;
    // What the list shown was filtered with, and the files it shows under several names.
    Filter::Cutoffs shownCutoffs_{0};
    std::set<std::pair<dev_t, ino_t>> sharedNames_;
    // Counted up with each new list shown and each change of the ticks: what off-thread work
    // was made from.
    std::uint64_t listVersion_ = 0;
    std::uint64_t ticksVersion_ = 0;
    // The confirm's files, gathered at the request from the list and ticks of these versions.
    largefiles::FileList confirmFiles_;
    std::pair<std::uint64_t, std::uint64_t> confirmVersions_{0, 0};
    bool deleteImmediately_ = false;
    double progress_ = 0;
    std::int64_t foundBytes_ = 0;
    int foundCount_ = 0;
    std::string currentPath_;
    std::vector<std::string> notAnswering_;
    bool confirming_ = false;
    ConfirmRequest confirmRequest_{this, &LargeFilesModel::confirming,
                                   &LargeFilesModel::setConfirming,
                                   &LargeFilesModel::confirmingChanged};
    bool refining_ = false;
    bool deleting_ = false;
    int pendingPrivileged_ = 0;
    std::vector<std::string> pendingHelperPaths_;
    // The ticked files whose rights have an answer, and those of the request whose answer is
    // awaited, by folder, each folder's ids sorted.
    std::map<std::string, std::vector<std::shared_ptr<const std::vector<std::string>>>>
        judgedRights_;
    largefiles::FolderIds awaitedRights_;
    engine::RemovalMode rightsMode_ = engine::RemovalMode::trash;  // the way they were judged for
    // How many folders of the panel's files have not yet had their mount say it holds no Trash
    // for them (each answers once per ask), the ask, and whether every one said so.
    std::size_t trashAwaited_ = 0;
    std::uint64_t trashAsks_ = 0;
    bool withoutTrash_ = false;
    // The folders whose mount said it is read-only, as it last said; the panel's folders whose
    // mount has not yet answered, and how many of its files were found on a read-only mount.
    std::map<std::string, bool> readOnlyFolders_;
    largefiles::FolderIds readOnlyAwaited_;
    int pendingReadOnly_ = 0;
    std::int64_t pendingReadOnlyBytes_ = 0;
    std::shared_ptr<const largefiles::FolderBytes> readOnlyBytesOf_;  // the asked folders' bytes
    int readOnlyAsked_ = 0;  // the files of the panel asked about
    largefiles::FileList offeredForGood_ = std::make_shared<const std::vector<engine::LargeFile>>();
    std::int64_t offeredBytes_ = 0;
    std::map<Filter, std::int64_t> filterSizes_;
    largefiles::FileList shown_ = files_;
    std::int64_t shownBytes_ = 0;
    std::vector<engine::Volume> pickedFolders_;
    std::set<std::string> vanishedFolders_;  // picked folders not there at the last look
    // The plain paths each removal took while the walk ran.
    std::vector<std::shared_ptr<const std::set<std::string>>> removedDuringRefine_;
    DetachedReads folderReads_;
    RightsQuestions rightsQuestions_;
    OffThreadWork listWork_;
    OffThreadWork tickWork_;
    OffThreadWork tallyWork_;
    OffThreadWork confirmWork_;
    OffThreadWork offerWork_;
};

}  // namespace lumora::app
