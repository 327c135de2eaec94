/*
 * Connects the storage section's view to a DiskModel: it turns the model's state into plain values
 * a view can show, and passes clicks, keys and menu choices back as model calls. Reads go straight
 * to the model when asked, while the crumbs, the disk rows and the open menu's subject are kept
 * here and need refreshing or releasing. Model signals come back as one broad changed signal, with
 * separate signals for places and crumbs. Without a model, queries that need one fall back to a
 * plain value and actions do nothing. A row menu takes two steps: menuFor records what the menu is
 * about, and runMenu later acts on that record.
 */
#include "app/sections/storage/DiskScreen.h"

#include <QCoreApplication>

#include "app/kit/text/Lumora.h"
#include "app/kit/theme/AppSection.h"
#include "app/kit/theme/FileIcon.h"
#include "app/sections/storage/DiskContentCase.h"
#include "app/sections/storage/DiskMenuItems.h"
#include "app/sections/storage/DiskRowPieces.h"
#include "app/sections/storage/DiskSizeText.h"
#include "app/sections/storage/DiskSortChoice.h"
#include "app/sections/storage/DiskToolbarRules.h"
#include "app/sections/storage/FolderSummary.h"
#include "app/sections/storage/PathCrumbs.h"
#include "app/sections/storage/PlacePresentation.h"
#include "app/sections/storage/RowIcons.h"
#include "app/sections/storage/SelectionBar.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/FileManagerToast.h"
#include "app/shell/model/SettingsPaneToast.h"
#include "app/shell/model/ShellText.h"
#include "app/shell/runtime/ShellSound.h"
#include "app/shell/settings/SettingsStore.h"

namespace lumora::app {
namespace {

using namespace storage;

// The model's paths are std::string, the view's are QString. toStdString encodes as UTF-8, so
// names outside ASCII keep their characters.
std::string path(const QString& text) {
    return text.toStdString();
}

// Gives the notice as a short text key, empty for none. The key for protectedItems is "protected",
// so it cannot be derived from the enumerator's name. The switch has no default, which lets a
// compiler warn about an enumerator added without a key; the last return covers a value outside
// the enum.
QString noticeName(SelectionNotice notice) {
    switch (notice) {
        case SelectionNotice::none:
            return {};
        case SelectionNotice::needsHelper:
            return QStringLiteral("needsHelper");
        case SelectionNotice::readOnly:
            return QStringLiteral("readOnly");
        case SelectionNotice::protectedItems:
            return QStringLiteral("protected");
    }
    return {};
}

}  // namespace

// A menu opened over a large selection may still hold it; it is handed to the model here rather
// than simply dropped with the members.
DiskScreen::~DiskScreen() {
    letGoOfMenuSelection();
}

// Swaps the model and keeps appear and disappear paired: the old model is told to disappear before
// the pointer changes, and the new one appears only if the screen is shown.
void DiskScreen::setModel(DiskModel* model) {
    if (model_ == model) return;
    if (model_ && shown_) model_->disappear();
    model_ = model;
    // A view may be shown before its model arrives: the model appears when it does.
    if (model_ && shown_) {
        // The width may have been reported before there was a model, when sectionWidth could only
        // store it. For example, shown() and then sectionWidth(900) leave 900 in width_, and it is
        // applied here once the latch has forgotten its earlier answers.
        model_->appear();
        latch_.reset();
        if (width_) sectionWidth(*width_);
    }
    // The connections, crumbs and disk rows move to the new model before the signals go out, so a
    // slot that reads this screen in reply finds the new state.
    watch();
    folderMayHaveChanged();
    updateDisks();
    emit modelChanged();
    emit changed();
    emit placesChanged();
}

// Rebuilds the connections from nothing. The old ones are kept in watched_ and cut first;
// otherwise a replaced model would go on driving this screen, and a second call for the same model
// would report each change twice.
void DiskScreen::watch() {
    for (const QMetaObject::Connection& c : watched_) disconnect(c);
    watched_.clear();
    if (!model_) return;
    // Connects signal to signal: whatever the sender reports is passed on as changed, with no slot
    // in between. The loops below can list the signals in braces because those in one list share a
    // single member pointer type.
    auto all = [this](auto signal, auto sender) {
        watched_.push_back(connect(sender, signal, this, &DiskScreen::changed));
    };
    DiskModel* m = model_;
    for (auto signal :
         {&DiskModel::folderChanged, &DiskModel::placesChanged, &DiskModel::showsPlacesChanged,
          &DiskModel::rowsChanged, &DiskModel::selectionChanged, &DiskModel::sortChanged,
          &DiskModel::loadingChanged, &DiskModel::measuringChanged, &DiskModel::unreadableChanged,
          &DiskModel::historyChanged, &DiskModel::confirmingChanged, &DiskModel::pendingChanged,
          &DiskModel::sizeEpochChanged})
        all(signal, m);
    AppModel* app = &m->app();
    for (auto signal : {&AppModel::diskLargeRowsChanged, &AppModel::diskShowsHiddenChanged,
                        &AppModel::otherRemovalChanged})
        all(signal, app);
    // These two signals are also in the list above and so have a second connection, for state that
    // changed alone does not refresh. A new folder matters to the places because placeRows marks
    // the current place as selected, and to the crumbs because they follow the folder.
    for (auto signal : {&DiskModel::placesChanged, &DiskModel::folderChanged})
        watched_.push_back(connect(m, signal, this, [this] {
            emit placesChanged();
            updateDisks();
            folderMayHaveChanged();
        }));
}

void DiskScreen::play(SoundCue cue) const {
    if (model_) model_->app().sound().play(cue);
}

// --- The section and its selection bar

bool DiskScreen::showsPlaces() const {
    return model_ && model_->showsPlaces();
}

bool DiskScreen::confirming() const {
    return model_ && model_->confirming();
}

// The bar reads the selection's kept tally: nothing here goes through the selection itself.
bool DiskScreen::selectionShown() const {
    return model_ && model_->selectionCount() > 0;
}

QString DiskScreen::selectionCaption() const {
    return model_ ? storage::selectionCaption(model_->selectionCount()) : QString();
}

// Reads the size from the kept tally, so the cost does not grow with the selection. The partial
// flag goes to the text together with the bytes, since the sum may not cover everything selected.
QString DiskScreen::selectionTotal() const {
    if (!model_) return {};
    const DiskModel::SelectionSize& size = model_->selectionTally().size;
    return selectionSizeText(size.bytes, size.partial);
}

QString DiskScreen::removeTitle() const {
    return model_ ? removeButtonTitle(model_->selectionMode()) : QString();
}

bool DiskScreen::removeEnabled() const {
    return model_ && model_->selectionDeletable();
}

SelectionNotice DiskScreen::selectionNotice() const {
    if (!model_ || model_->selectionCount() == 0) return SelectionNotice::none;
    // Nothing to say while the routes of a large selection are being worked out.
    if (model_->selectionTally().routesPending) return SelectionNotice::none;
    // Whether the helper is needed is asked only when deletion is refused; for a deletable
    // selection the short circuit skips that call and passes false.
    const bool canDelete = model_->selectionDeletable();
    return storage::selectionNotice(canDelete, !canDelete && model_->selectionNeedsHelper(),
                                    model_->onReadOnlyDisk());
}

QString DiskScreen::notice() const {
    return noticeName(selectionNotice());
}

QString DiskScreen::noticeText() const {
    return storage::noticeText(selectionNotice());
}

QString DiskScreen::lockText() const {
    return lockToolTip(model_ && model_->onReadOnlyDisk());
}

// Leaves room under the content for the selection bar: 96 while at least one item is selected, 8
// otherwise.
double DiskScreen::bottomMargin() const {
    return selectionShown() ? 96 : 8;
}

// The flag is set even without a model, because setModel reads it to decide whether a model that
// arrives later should appear at once.
void DiskScreen::shown() {
    shown_ = true;
    latch_.reset();
    if (model_) model_->appear();
}

void DiskScreen::hidden() {
    shown_ = false;
    latch_.reset();
    if (model_) model_->disappear();
}

// Stores the width before checking for a model, so that setModel can replay it. The latch may give
// no answer for a width, and then the places column stays as it is, including when the user has
// toggled it with the toolbar button.
void DiskScreen::sectionWidth(double width) {
    width_ = width;
    if (!model_) return;
    if (std::optional<bool> shows = latch_.width(width)) model_->setShowsPlaces(*shows);
}

// Does nothing while a confirmation is already up, so a repeated key or click cannot start a
// second request over the first. The other removal and selection commands below keep to the same
// rule.
void DiskScreen::removeSelection() {
    if (model_ && !model_->confirming()) model_->requestSelectionDeletion();
}

// The tab is stored before the section is selected, so the settings already have the right tab
// when they are brought up.
void DiskScreen::openHelperSettings() {
    if (!model_) return;
    AppModel& app = model_->app();
    app.settings().set("settingsTab", std::string("general"));
    app.select(AppSection::settings);
}

// --- The places column

QList<DiskPlaceRow> DiskScreen::placeRows(const std::vector<engine::StoragePlace>& places,
                                          bool disks) const {
    // Callers must have checked model_, which is used here without a test. The current place is
    // fetched once, ahead of the loop, and compared by id, so a place listed in two groups is
    // marked as selected in both.
    QList<DiskPlaceRow> list;
    std::optional<engine::StoragePlace> current = model_->currentPlace();
    for (const engine::StoragePlace& place : places) {
        // Eject state is worked out only for the disks group. The same ejectable volume listed
        // among favorites or locations gets no eject control, and so the plain trailing padding.
        bool ejectable = disks && place.volume && place.volume->isEjectable;
        bool ejecting = disks && model_->ejections().contains(place.id());
        DiskPlaceRow row{
            .key = qtext(place.id()),
            .rowId = placeRowId(place),
            .path = qtext(place.id()),
            .title = placeTitle(place),
            .symbol = placeSymbol(place),
            .toolTip = placeToolTip(place),
            .selected = current && current->id() == place.id(),
            .hasVolume = place.volume.has_value(),
            .readOnly = isReadOnly(place),
            .showsCapacity = showsCapacity(place),
            .ejectable = ejectable,
            .ejecting = ejecting,
            .trailingPadding = ejectable ? ejectTrailingPadding : plainTrailingPadding,
            .usedFraction = place.volume ? capacityFill(*place.volume, 1) : 0,
            .freeLine = place.volume ? freeSpaceLine(*place.volume) : QString(),
            .capacityToolTip = place.volume ? capacityToolTip(*place.volume) : QString()};
        list.append(row);
    }
    return list;
}

QVariantList DiskScreen::places() const {
    QVariantList groups;
    if (!model_) return groups;
    auto values = [](const QList<DiskPlaceRow>& rows) {
        QVariantList list;
        for (const DiskPlaceRow& row : rows) list.append(QVariant::fromValue(row));
        return list;
    };
    // An empty favorites group is left out altogether. The next group is then the first one and
    // takes no gap above it; with favorites present it takes placeGroupGap.
    bool hasFavorites = !model_->favorites().empty();
    if (hasFavorites)
        groups.append(QVariant::fromValue(
            DiskPlaceGroup{.title = Lumora::tr("Избранное"),
                           .top = 0,
                           .rows = values(placeRows(model_->favorites(), false))}));
    groups.append(
        QVariant::fromValue(DiskPlaceGroup{.title = Lumora::tr("Места"),
                                           .top = hasFavorites ? placeGroupGap : 0,
                                           .rows = values(placeRows(model_->locations(), false))}));
    // The disk rows themselves come from `disks`, keyed, so that mounts and ejections animate.
    groups.append(
        QVariant::fromValue(DiskPlaceGroup{.title = Lumora::tr("Диски"),
                                           .top = placeGroupGap,
                                           .rows = values(placeRows(model_->disks(), true)),
                                           .keyed = true}));
    return groups;
}

// Must run whenever the model's disks or the current place may have changed, as disks_ keeps its
// own copy of the rows. Without a model the list is emptied, so no rows of a former model stay on
// show.
void DiskScreen::updateDisks() {
    disks_.setRows(model_ ? placeRows(model_->disks(), true) : QList<DiskPlaceRow>{});
}

void DiskScreen::openPlace(const QString& place) {
    if (model_) model_->open(path(place));
}

// The view knows a disk only by its id, so the volume is looked up again among the present disks.
// An id that is gone by now, or a disk that is not ejectable, matches nothing and the call has no
// effect.
void DiskScreen::ejectPlace(const QString& place) {
    if (!model_) return;
    for (const engine::StoragePlace& disk : model_->disks())
        if (qtext(disk.id()) == place && disk.volume && disk.volume->isEjectable)
            model_->eject(*disk.volume);
}

void DiskScreen::revealPlace(const QString& place) {
    if (model_) revealInFileManager(model_->app(), {path(place)});
}

// --- Header and toolbar

QString DiskScreen::title() const {
    return model_ ? model_->folderTitle() : QString();
}

// Enabled state and opacity both come from one ToolbarInput, taken once for the whole row. press
// builds its input from the same five values, so what looks disabled here is also refused there.
QVariantList DiskScreen::toolbarButtons() const {
    QVariantList list;
    if (!model_) return list;
    ToolbarInput input{model_->backStack().empty(), model_->forwardStack().empty(),
                       model_->folder(), model_->crumbRoot(), model_->loading()};
    for (const ToolbarButtonInfo& info : storage::toolbarButtons()) {
        bool enabled = toolbarEnabled(info.button, input);
        list.append(QVariant::fromValue(DiskToolbarButton{.title = info.title,
                                                          .symbol = info.symbol,
                                                          .identifier = info.identifier,
                                                          .shortcut = info.shortcut,
                                                          .enabled = enabled,
                                                          .opacity = toolbarOpacity(enabled)}));
    }
    return list;
}

bool DiskScreen::largeRows() const {
    return model_ && model_->app().diskLargeRows();
}

bool DiskScreen::showsHidden() const {
    return model_ && model_->app().diskShowsHidden();
}

QString DiskScreen::sortTitle() const {
    return model_ ? storage::sortTitle(model_->sort().key) : QString();
}

int DiskScreen::sortKey() const {
    return model_ ? static_cast<int>(model_->sort().key) : 0;
}

bool DiskScreen::sortAscending() const {
    return model_ && model_->sort().ascending;
}

void DiskScreen::press(const QString& button) {
    if (!model_) return;
    ToolbarInput input{model_->backStack().empty(), model_->forwardStack().empty(),
                       model_->folder(), model_->crumbRoot(), model_->loading()};
    // The button is found by its identifier and its enabled rule is checked again, so a press that
    // reaches a disabled button is ignored. An unknown identifier matches nothing.
    for (const ToolbarButtonInfo& info : storage::toolbarButtons()) {
        if (info.identifier != button || !toolbarEnabled(info.button, input)) continue;
        switch (info.button) {
            case ToolbarButton::places:
                model_->setShowsPlaces(!model_->showsPlaces());
                break;
            case ToolbarButton::back:
                model_->goBack();
                break;
            case ToolbarButton::forward:
                model_->goForward();
                break;
            case ToolbarButton::up:
                model_->goUp();
                break;
            case ToolbarButton::refresh:
                model_->refresh();
                break;
        }
    }
}

void DiskScreen::chooseLargeRows(bool on) {
    // Choosing the value already in force returns early, so neither the sound nor a change report
    // follows. showHidden does the same.
    if (!model_ || model_->app().diskLargeRows() == on) return;
    play(SoundCue::click);
    model_->app().setDiskLargeRows(on);
}

void DiskScreen::toggleHidden() {
    if (model_) showHidden(!model_->app().diskShowsHidden());
}

void DiskScreen::showHidden(bool on) {
    if (!model_ || model_->app().diskShowsHidden() == on) return;
    // Goes through the model, not straight to the app setting as chooseLargeRows does: hidden
    // files change which rows there are, while large rows change only how they look.
    model_->setShowsHidden(on);
    play(SoundCue::click);
}

void DiskScreen::chooseSortKey(int key) {
    if (!model_) return;
    // The key is cast without a range check, so it must be a SortKey value, such as sortKey()
    // returns. No sort from sortFromMenu means the choice changes nothing: no sound is played and
    // the model is left alone.
    if (std::optional<engine::DiskSort> sort = sortFromMenu(model_->sort(), SortKey(key))) {
        play(SoundCue::tap);
        model_->setSort(*sort);
    }
}

void DiskScreen::chooseSortDirection(bool ascending) {
    if (model_) model_->setSort(sortWithDirection(model_->sort(), ascending));
}

// Unlike the menu, a header click always ends in setSort. The click is first interpreted against
// the current sort, and the same copy of that sort is then used to make the new one.
void DiskScreen::headerClicked(int key) {
    if (!model_) return;
    engine::DiskSort current = model_->sort();
    play(SoundCue::tap);
    model_->setSort(sortFromHeader(current, headerClick(current, SortKey(key))));
}

// --- The path bar

void DiskScreen::folderMayHaveChanged() {
    // Titles are compared as well as paths, because a crumb can get another title while its path
    // stays. If both are equal nothing is emitted, which spares the view a rebuild of the crumb
    // row. The two lists are replaced together, as crumbRow uses one index for both.
    std::vector<std::string> paths = model_ ? model_->crumbs() : std::vector<std::string>{};
    QStringList titles;
    for (const std::string& crumb : paths) titles.append(qtext(model_->title(crumb)));
    if (paths == crumbPaths_ && titles == crumbTitles_) return;
    crumbPaths_ = std::move(paths);
    crumbTitles_ = std::move(titles);
    emit crumbsChanged();
}

void DiskScreen::setCrumbsWidth(double width) {
    if (crumbsWidth_ == width) return;
    crumbsWidth_ = width;
    emit crumbsChanged();
}

QVariantList DiskScreen::crumbRow() const {
    QVariantList row;
    // The variant lists what fits the width: an index for a crumb shown, nothing for the fold that
    // stands for hidden ones. With 5 crumbs and a variant of 0, nothing, 4, the row is crumb 0, a
    // fold menu with the crumbs menuIndices names, and crumb 4, which is current because 4 equals
    // 5 - 1.
    CrumbVariant variant = visibleVariant(crumbTitles_, crumbsWidth_, fontMeasurer());
    int count = static_cast<int>(crumbPaths_.size());
    for (const std::optional<int>& index : variant) {
        if (!index) {
            QVariantList menu;
            for (int hidden : menuIndices(variant, count))
                menu.append(QVariant::fromValue(DiskCrumbMenuItem{
                    .title = crumbTitles_[hidden], .path = qtext(crumbPaths_[hidden])}));
            DiskCrumb fold;
            fold.menu = true;
            fold.items = menu;
            row.append(QVariant::fromValue(fold));
            continue;
        }
        QString crumbPath = qtext(crumbPaths_[*index]);
        row.append(QVariant::fromValue(DiskCrumb{.menu = false,
                                                 .items = {},
                                                 .index = *index,
                                                 .title = crumbTitles_[*index],
                                                 .path = crumbPath,
                                                 .icon = crumbIconSource(crumbPath),
                                                 .current = *index == count - 1,
                                                 .font = crumbFont(*index == count - 1)}));
    }
    return row;
}

bool DiskScreen::busy() const {
    return model_ && (model_->measuring() || model_->loading());
}

QString DiskScreen::summary() const {
    // While another folder's listing is under way, the figures are still the last folder's.
    if (!model_ || model_->rowsFolder() != model_->folder()) return {};
    return folderSummary(model_->itemCount(), model_->total(), model_->hiddenCount(),
                         model_->app().diskShowsHidden());
}

void DiskScreen::openPath(const QString& folder) {
    if (model_) model_->open(path(folder));
}

// --- The content

QString DiskScreen::content() const {
    if (!model_) return {};
    return contentCaseName(
        contentCase({model_->unreadable(), model_->loading(), model_->rows().empty(),
                     model_->app().diskLargeRows(), model_->notAnswering()}));
}

Placeholder DiskScreen::placeholder() const {
    if (!model_) return {};
    // Built from the same inputs as content(), except that large rows is passed as false: the
    // placeholder's text should not depend on the row layout.
    DiskContentCase shown = contentCase({model_->unreadable(), model_->loading(),
                                         model_->rows().empty(), false, model_->notAnswering()});
    return storage::placeholder(shown, model_->hiddenCount());
}

QFont DiskScreen::sizedFont(const QString& family, double pixels, bool semibold) {
    return storage::sizedFont(family, pixels, semibold);
}

DiskTexts DiskScreen::texts() {
    // The column names come from the same sortTitle function as the sort button's caption, so the
    // two cannot drift apart. The pending label likewise serves both pending and measuringSize.
    return {.hiddenFiles = Lumora::tr("Скрытые файлы"),
            .sort = Lumora::tr("Сортировка"),
            .ascending = Lumora::tr("По возрастанию"),
            .descending = Lumora::tr("По убыванию"),
            .list = Lumora::tr("Список"),
            .large = Lumora::tr("Крупно"),
            .measuring = Lumora::tr("Считаю размеры…"),
            .pending = pendingLabel(),
            .eject = Lumora::tr("Извлечь"),
            .readOnly = Lumora::tr("Только для чтения"),
            .reveal = Lumora::tr("Показать в папке"),
            .needsHelperToolTip = needsHelperToolTip(),
            .admin = Lumora::tr("Удаление с правами администратора"),
            .iCloud = Lumora::tr("Они удалятся и из iCloud Drive — на всех ваших устройствах."),
            .measuringSize = pendingLabel(),
            .cancel = Lumora::tr("Отмена"),
            .name = storage::sortTitle(SortKey::name),
            .size = storage::sortTitle(SortKey::size),
            .modified = storage::sortTitle(SortKey::modified)};
}

void DiskScreen::askForAccess() {
    if (!model_) return;
    askForFullDiskAccess(model_->app());
}

// --- Rows

DiskRowLook DiskScreen::rowPieces(const QString& rowPath, double, bool) {
    if (!model_) return {};
    const DiskRowsModel& rows = model_->tableRowsModel();
    // The lookup is by the rows the view sees. During a reported change of rows, a path not yet
    // inserted gives none, and the row gets an empty look instead of another row's data.
    const std::optional<ViewRow> at = rows.indexOf(path(rowPath));
    if (!at) return {};
    const engine::DiskRow& row = rows.at(*at);
    std::int64_t total = model_->total().bytes;
    std::optional<double> tableFill = sizeBarFill(row.size, total, tableBar);
    std::optional<double> largeFill = sizeBarFill(row.size, total, largeBar);
    // The ".." row counts as having a route without asking the model, since it is a link to the
    // parent and not an entry to be removed.
    bool hasRoute = row.entry.isParentLink() || model_->route(row.entry).has_value();
    QString dateText = rowDateText(row);
    // The second line of a file or folder is its date: worked out once.
    QString secondLine = dateText.isEmpty() ? rowSecondLine(row) : dateText;
    // The date text is moved out below, which is why secondLine was made from it beforehand as a
    // value of its own.
    return {.name = rowName(row),
            .icon = rowIcons().iconSource(row.entry),
            .sizeText = rowSizeText(row),
            .sizeToolTip = rowSizeToolTip(row),
            .pending = row.isPending(),
            .barOpacity = sizeBarOpacity(row),
            .tableFill = tableFill.value_or(0),
            .largeFill = largeFill.value_or(0),
            .dateText = std::move(dateText),
            .secondLine = std::move(secondLine),
            .isProtected = rowProtected(row, hasRoute),
            .opacity = rowOpacity(row)};
}

void DiskScreen::clickRow(const QString& rowPath, int modifiers) {
    if (model_) model_->click(path(rowPath), clickKind(modifiers));
}

void DiskScreen::activateRow(const QString& rowPath) {
    if (!model_) return;
    std::string clicked = path(rowPath);
    // Activating a selected row opens the whole selection; activating any other row opens that row
    // alone. With a and b selected, activating a opens both, while activating c opens only c. The
    // selection itself is not changed here.
    SelectedPaths paths = model_->selection();
    if (!paths.contains(clicked)) paths = {clicked};
    model_->openSelection(paths);
}

DiskMenuChoices DiskScreen::menuFor(const QString& rowPath) {
    DiskMenuChoices items;
    if (!model_) return items;
    std::string clicked = path(rowPath);
    // The record of the previous menu is dropped before the new one is made. Were an old
    // menuSelection_ left behind, runMenu would take the large selection's path and act on the
    // wrong items.
    menuIds_.clear();
    menuEntries_.clear();
    letGoOfMenuSelection();
    std::vector<DiskMenuItem> menu;
    const bool overSelection = !clicked.empty() && model_->selection().contains(clicked);
    if (overSelection && model_->selection().size() > DiskModel::inlineComposition) {
        // A large selection is not gone through here: the menu says what the selection bar
        // says of it, and its items act on it as it is now.
        menuSelection_ = model_->sharedSelection();
        menu = diskMenu(std::size_t(model_->selectionCount()), false, model_->selectionDeletable());
    } else {
        // An empty path means the menu was not opened on a row: the ids stay empty and the menu is
        // made for no entries. Otherwise the menu covers the selection if the row belongs to it,
        // or else just the row.
        if (!clicked.empty())
            menuIds_ = overSelection ? model_->selection().toSet() : DiskModel::Selection{clicked};
        menuEntries_ = model_->selectedEntries(menuIds_);
        menu = diskMenu(menuEntries_, model_->canDelete(menuIds_));
    }
    // Sorts the menu's list into named slots for the view. An action absent from the list leaves
    // its slot as it was default-made, and dividers have no slot.
    for (const DiskMenuItem& item : menu) {
        DiskMenuChoice choice{.shown = true,
                              .title = item.title,
                              .enabled = item.enabled,
                              .destructive = item.destructive,
                              .shortcut = item.shortcut};
        switch (item.action) {
            case DiskMenuItem::Action::open:
                items.open = choice;
                break;
            case DiskMenuItem::Action::reveal:
                items.reveal = choice;
                break;
            case DiskMenuItem::Action::remove:
                items.remove = choice;
                break;
            case DiskMenuItem::Action::divider:
                break;
        }
    }
    return items;
}

void DiskScreen::runMenu(const QString& action) {
    if (!model_) return;
    // Whether menuSelection_ is set tells which kind of menu menuFor made. It is let go only after
    // the action has run, because the action reads through it.
    if (menuSelection_) {
        runMenuOverSelection(action);
        return letGoOfMenuSelection();
    }
    // Open needs exactly one entry here. The entries and ids are those recorded when the menu was
    // made, so a selection changed in the meantime does not alter what the action applies to.
    if (action == "open" && menuEntries_.size() == 1) model_->activate(menuEntries_.front());
    if (action == "reveal") model_->reveal(menuEntries_);
    if (action == "remove" && !model_->confirming()) model_->requestDeletion(menuIds_);
}

void DiskScreen::runMenuOverSelection(const QString& action) {
    if (action == "reveal") model_->revealSelection(*menuSelection_);
    if (action != "remove" || model_->confirming()) return;
    // Still the selection shown: removed as the selection bar's button removes it, its entries
    // gathered off the GUI thread.
    if (model_->selection().sameAs(*menuSelection_))
        model_->requestSelectionDeletion();
    else
        model_->requestDeletion(menuSelection_->toSet());
}

// The model gets the held selection to dispose of. The reset then leaves the member empty in
// either case, with or without a model, which runMenu reads as an ordinary menu; calling this
// twice does no harm.
void DiskScreen::letGoOfMenuSelection() {
    if (model_) model_->discard(std::move(menuSelection_));
    menuSelection_.reset();
}

void DiskScreen::openSelection() {
    if (model_ && !model_->confirming()) model_->openSelection(model_->selection());
}

void DiskScreen::selectAll() {
    if (model_ && !model_->confirming()) model_->selectAll();
}

void DiskScreen::moveSelection(int key, int modifiers) {
    if (!model_ || model_->confirming()) return;
    // Any key without a step returns from the switch, so the optional is always filled by the time
    // it is read below.
    std::optional<DiskStep> step;
    switch (key) {
        case Qt::Key_Up:
            step = DiskStep::up;
            break;
        case Qt::Key_Down:
            step = DiskStep::down;
            break;
        case Qt::Key_Home:
            step = DiskStep::first;
            break;
        case Qt::Key_End:
            step = DiskStep::last;
            break;
        default:
            return;
    }
    // The model may have no row to step to, and then the view is not told to move. The number sent
    // is a position among the rows the view sees, where ".." counts as row 0 when present.
    if (std::optional<ViewRow> row = model_->step(*step, modifiers & Qt::ShiftModifier))
        emit cursorMoved(row->value);
}

void DiskScreen::clearSelection() {
    if (model_) model_->setSelection({});
}

}  // namespace lumora::app
