/*
 * Turns the model's state into the texts, flags and rows a view binds to, and passes the view's
 * actions back to the model. Most getters compute their value on each read; only the sidebar and
 * file rows are held here and have to be refreshed. A change of files goes through update(), which
 * refreshes both sets of rows before it emits changed(), while lighter model signals skip the
 * sidebar. The actions emit nothing themselves, so the view learns of their effect through the
 * model's signals. Having no model is a normal state: getters fall back to defaults and actions do
 * nothing.
 */
#include "app/sections/largefiles/LargeFilesResultsScreen.h"

#include <QCoreApplication>

#include "app/kit/text/LocaleCase.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/FileManagerToast.h"
#include "app/shell/runtime/ShellSound.h"

namespace lumora::app {
namespace {}  // namespace

LargeFilesResultsScreen::LargeFilesResultsScreen(QObject* parent) : QObject(parent) {}

void LargeFilesResultsScreen::setModel(LargeFilesModel* model) {
    // Setting the same model again would connect its signals a second time, and each change would
    // then be handled twice.
    if (model == model_) return;
    // Drops every connection from the old model to this object, the lambda's included, since
    // `this` is its context.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &LargeFilesModel::filesChanged, this, &LargeFilesResultsScreen::update);
        // Ticks change neither the sidebar totals nor which files are listed, so only the
        // "checked" role and the plain properties are refreshed.
        connect(model_, &LargeFilesModel::selectionChanged, this, [this] {
            rows_.ticksChanged();
            emit changed();
        });
        for (void (LargeFilesModel::*signal)() :
             {&LargeFilesModel::progressChanged, &LargeFilesModel::refiningChanged,
              &LargeFilesModel::notAnsweringChanged, &LargeFilesModel::deletingChanged,
              &LargeFilesModel::deleteImmediatelyChanged, &LargeFilesModel::volumesChanged,
              // The offer for good ends with its panel: the button says the switch's way again.
              &LargeFilesModel::confirmingChanged, &LargeFilesModel::withoutTrashChanged})
            connect(model_, signal, this, &LargeFilesResultsScreen::changed);
    }
    // The rows switch before modelChanged() is emitted, so a handler that reads them there already
    // gets the new model's files.
    rows_.setModel(model_);
    emit modelChanged();
    // The other properties notify through changed(), not modelChanged(), so the switch needs a
    // full update too, also when the new model is null.
    update();
}

void LargeFilesResultsScreen::update() {
    updateFilters();
    rows_.filesChanged();
    emit changed();
}

void LargeFilesResultsScreen::updateFilters() {
    QList<LargeFilesFilterRow> rows;
    int header = 0;
    for (const largefiles::FilterGroup& group : largefiles::filterGroups()) {
        // Counts untitled groups as well, so a header's key follows its group's position: if the
        // first group has no title, the first header is "header.2".
        ++header;
        if (group.title)
            rows << LargeFilesFilterRow{.key = QStringLiteral("header.%1").arg(header),
                                        .objectId = QString(),
                                        .header = true,
                                        .title = upperCased(*group.title),
                                        .size = QString(),
                                        .selected = false};
        for (const largefiles::FilterItem& item : group.items) {
            const QString id = QString::fromStdString(item.filter.identifier());
            // A filter without an entry in the model's totals keeps its row and shows the text for
            // zero bytes.
            std::int64_t bytes = 0;
            if (model_) {
                auto found = model_->filterSizes().find(item.filter);
                if (found != model_->filterSizes().end()) bytes = found->second;
            }
            rows << LargeFilesFilterRow{.key = id,
                                        .objectId = QStringLiteral("largeFiles.filter.") + id,
                                        .header = false,
                                        .title = item.title,
                                        .size = largefiles::sizeText(bytes),
                                        .selected = model_ && model_->filter() == item.filter};
        }
    }
    filters_.setRows(std::move(rows));
}

QString LargeFilesResultsScreen::title() const {
    return largefiles::filterTitle(model_ ? model_->filter() : LargeFilesFilter());
}

QString LargeFilesResultsScreen::summary() const {
    if (!model_) return {};
    return largefiles::summary(static_cast<int>(model_->shown().size()), model_->shownBytes(),
                               largefiles::scopeText(model_->volumes(), model_->selectedVolumes()));
}

QString LargeFilesResultsScreen::notAnswering() const {
    if (!model_) return {};
    QStringList places;
    for (const std::string& place : model_->notAnswering())
        places << QString::fromStdString(model_->homeRelative(place));
    return largefiles::notAnsweringText(places);
}

bool LargeFilesResultsScreen::refining() const {
    return model_ && model_->refining();
}

QString LargeFilesResultsScreen::refiningText() {
    return Lumora::tr("Досканирую пакеты и скрытые папки…");
}

QString LargeFilesResultsScreen::walkPath() const {
    return model_ ? QString::fromStdString(model_->currentPath()) : QString();
}

QString LargeFilesResultsScreen::walkAmount() const {
    return largefiles::progressAmount(model_ ? model_->foundBytes() : 0);
}

QString LargeFilesResultsScreen::toggleAllTitle() const {
    return model_ && model_->allChecked() ? Lumora::tr("Снять все") : Lumora::tr("Выбрать все");
}

bool LargeFilesResultsScreen::toggleAllEnabled() const {
    return model_ && !model_->shown().empty();
}

QString LargeFilesResultsScreen::content() const {
    // Listed files win over a running walk: three files while refining give "list", none while
    // refining give "walking", and none with no walk give "empty".
    if (model_ && !model_->shown().empty()) return QStringLiteral("list");
    // The walk's progress, not "no files", until an ended walk's files are listed too.
    const bool walking = refining() || (model_ && model_->listingWalk());
    return walking ? QStringLiteral("walking") : QStringLiteral("empty");
}

QString LargeFilesResultsScreen::listKey() const {
    // Depends on the filter alone, so ticks and removals leave the key as it was.
    return QString::fromStdString(model_ ? model_->filter().identifier() : "all");
}

QString LargeFilesResultsScreen::caption() const {
    return largefiles::caption(model_ ? model_->checkedCount() : 0);
}

QString LargeFilesResultsScreen::total() const {
    return largefiles::sizeText(model_ ? model_->checkedBytes() : 0);
}

QString LargeFilesResultsScreen::buttonTitle() const {
    return largefiles::actionTitle(model_ && model_->removesForGood());
}

bool LargeFilesResultsScreen::actionEnabled() const {
    // Off while a removal runs, so a second one can't be started from the button, and off while
    // nothing is ticked.
    return model_ && !model_->deleting() && model_->checkedCount() > 0;
}

bool LargeFilesResultsScreen::deleteImmediately() const {
    return model_ && model_->deleteImmediately();
}

// Searches only the files shown now, so the id of a file that has left the list gives null. The
// result points into the model's list: use it at once and don't keep it.
const engine::LargeFile* LargeFilesResultsScreen::shownFile(const QString& id) const {
    if (!model_) return nullptr;
    const std::string key = id.toStdString();
    for (const engine::LargeFile& file : model_->shown())
        // The path is the id unless it ends with "/": no copy is made per file to compare.
        if (file.url == key || (!file.url.empty() && file.url.back() == '/' && file.id() == key))
            return &file;
    return nullptr;
}

void LargeFilesResultsScreen::selectFilter(const QString& identifier) {
    if (!model_) return;
    // Matches by the same identifier the sidebar rows carry as their key; a string that fits no
    // filter leaves the selection alone.
    for (const LargeFilesFilter& filter : LargeFilesFilter::allCases())
        if (QString::fromStdString(filter.identifier()) == identifier)
            return model_->select(filter);
}

void LargeFilesResultsScreen::toggleAll() {
    if (model_) model_->toggleAll();
}

void LargeFilesResultsScreen::toggleRow(const QString& id) {
    if (const engine::LargeFile* file = shownFile(id)) model_->toggle(*file);
}

void LargeFilesResultsScreen::revealRow(const QString& id) {
    // Also covers a missing model, for which shownFile() returns null, so `model_` can be used
    // below.
    if (!shownFile(id)) return;
    revealInFileManager(model_->app(), {id.toStdString()});
}

void LargeFilesResultsScreen::remove() {
    if (model_) model_->requestRemoval();
}

void LargeFilesResultsScreen::setDeleteImmediately(bool on) {
    if (!model_) return;
    model_->setDeleteImmediately(on);
    // The sound is reached through the model's app, so without a model there is no click either.
    model_->app().sound().play(SoundCue::click);
}

}  // namespace lumora::app
