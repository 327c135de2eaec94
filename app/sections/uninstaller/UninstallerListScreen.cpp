/*
 * Turns the uninstaller model's state into what the list screen's QML shows, and passes the user's
 * actions back to the model. The model's change signals lead to update(), which rebuilds the
 * selection summary, the unused count and the rows, then emits changed() so that bindings read
 * their getters again. Some getters use those cached values, others ask the model directly. The
 * actions don't touch the rows themselves: a click changes the model, and its signals bring the
 * result back through update().
 */
#include "app/sections/uninstaller/UninstallerListScreen.h"

#include <QCoreApplication>

#include <set>

#include "app/kit/controls/RowValue.h"
#include "app/kit/controls/SegmentedPicker.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/text/SkippedDisks.h"
#include "app/kit/theme/FileIcon.h"
#include "app/kit/theme/Palette.h"
#include "app/sections/uninstaller/UninstallerPresentation.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/SettingsPaneToast.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellSound.h"

namespace lumora::app {
namespace {

// Takes a text held in a variable, which Qt's string extraction can't see, so the caller must mark
// the literal with QT_TRANSLATE_NOOP under the same "Lumora" context.
QString localized(const char* text) {
    return Lumora::tr(text);
}

}  // namespace

UninstallerListScreen::UninstallerListScreen(QObject* parent) : QObject(parent) {}

// Accepts null, which empties the screen. The old model's connections are dropped first; otherwise
// its changes would go on triggering rebuilds here.
void UninstallerListScreen::setModel(UninstallerModel* model) {
    if (model == model_) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        for (void (UninstallerModel::*signal)() :
             {&UninstallerModel::appsChanged, &UninstallerModel::revisionChanged,
              &UninstallerModel::sortChanged, &UninstallerModel::focusChanged,
              &UninstallerModel::uninstallingChanged, &UninstallerModel::fullDiskAccessChanged})
            connect(model_, signal, this, &UninstallerListScreen::update);
        // These signals are declared by SectionModel, hence a second loop with that class's
        // pointer type.
        for (void (SectionModel::*signal)() :
             {&SectionModel::phaseChanged, &SectionModel::searchChanged})
            connect(model_, signal, this, &UninstallerListScreen::update);
    }
    emit modelChanged();
    // Runs for a null model too, clearing the rows and figures the previous one left.
    update();
}

double UninstallerListScreen::now() const {
    return model_ ? model_->app().environment().clock.now() : 0;
}

// Starts from empty values, so without a model the rows, summary and count all end up cleared.
void UninstallerListScreen::update() {
    QList<UninstallerAppLine> rows;
    summary_ = {};
    unusedCount_ = 0;
    if (model_) {
        summary_ = model_->selectionSummary();
        unusedCount_ = static_cast<int>(model_->unusedApps().size());
        // Read once, so that every row counts its days since last use from the same moment.
        const double today = now();
        platform::CalendarDays calendar;
        const std::optional<UninstallerAppEntry> focused = model_->focusedApp();
        int index = 0;
        for (const UninstallerAppEntry& e : model_->visibleApps()) {
            const QString id = QString::fromStdString(e.id());
            const QString name = QString::fromStdString(e.app.name);
            const CheckState state = model_->checkState(e.id());
            const uninstaller::RowCaption caption =
                uninstaller::rowCaption(e, e.daysSinceLastUse(today, calendar));
            // The key is the entry's id, while the object ids are built from the name. A size that
            // is still unknown leaves measured false. Any check state but off gives the size the
            // full text colour. The delay follows the visible position: the first row passes 0,
            // the second 1.
            rows << UninstallerAppLine{
                .key = id,
                .objectId = QStringLiteral("uninstaller.app.") + name,
                .checkId = QStringLiteral("uninstaller.app.%1.check").arg(name),
                .name = name,
                .icon = fileIconSource(id),
                .isSystem = e.app.isSystem,
                .isRunning = e.isRunning,
                .caption = caption.text,
                .captionColor = caption.color,
                .measured = e.size.has_value(),
                .size = uninstaller::sizeText(e.size),
                .sizeColor = state == CheckState::off ? colors::text(0.64) : colors::text(),
                .checkState = static_cast<int>(state),
                .focused = focused && focused->id() == e.id(),
                .appearDelay = uninstaller::appRowDelay(index++)};
        }
    }
    // The rows must be in place before changed() goes out, because showsNothingFound() reads their
    // count when bindings refresh.
    rows_.setRows(std::move(rows));
    emit changed();
}

bool UninstallerListScreen::showsAccessNotice() const {
    return model_ && model_->scannedWithoutFullDiskAccess();
}

QString UninstallerListScreen::notAnswering() const {
    if (!model_ || !model_->environment()) return {};
    const std::set<std::string>& silent = model_->environment()->inventory.notAnswering();
    return skippedDisksText({silent.begin(), silent.end()}, model_->app().home());
}

QString UninstallerListScreen::accessNotice() {
    return localized(QT_TRANSLATE_NOOP(
        "Lumora",
        "Без полного доступа к диску часть связанных файлов в защищённых папках не найдена — "
        "размеры могут быть меньше настоящих."));
}

QString UninstallerListScreen::accessButton() {
    return Lumora::tr("Открыть Настройки");
}

QVariantList UninstallerListScreen::sortOptions() {
    return rowValues(QList<PickerOption>{{QStringLiteral("size"), Lumora::tr("Размер")},
                                         {QStringLiteral("name"), Lumora::tr("Имя")},
                                         {QStringLiteral("lastUsed"), Lumora::tr("Запуск")}});
}

// Without a model this falls back to "size", which matches the first entry of sortOptions().
QString UninstallerListScreen::sort() const {
    return model_ ? model_->sortName() : QStringLiteral("size");
}

QString UninstallerListScreen::selectUnusedTitle() const {
    return uninstaller::selectUnusedTitle(unusedCount_);
}

bool UninstallerListScreen::selectUnusedEnabled() const {
    return unusedCount_ > 0;
}

bool UninstallerListScreen::showsClearSelection() const {
    return model_ && !model_->checked().empty();
}

QString UninstallerListScreen::clearSelectionTitle() {
    return Lumora::tr("Снять выбор");
}

bool UninstallerListScreen::showsNothingFound() const {
    return rows_.count() == 0;
}

// Looks at all applications, not just the visible ones: with 40 installed and a search matching
// none, the plain no-match line appears; the folders are named only when the whole list is empty.
QString UninstallerListScreen::nothingFound() const {
    if (model_ && model_->apps().empty())
        return Lumora::tr("Программ не нашлось: в /Applications и ~/Applications их нет");
    return Lumora::tr("Ничего не найдено");
}

QString UninstallerListScreen::systemAppTip() {
    return Lumora::tr("Системная программа");
}

QString UninstallerListScreen::caption() const {
    return uninstaller::selectionCaption(static_cast<int>(summary_.apps.size()),
                                         summary_.folderCount);
}

QString UninstallerListScreen::total() const {
    return uninstaller::sizeText(summary_.bytes);
}

QString UninstallerListScreen::buttonTitle() {
    return Lumora::tr("Удалить");
}

// Needs at least one byte selected, so a selection that adds up to 0 keeps the button off, as does
// an uninstall already under way.
bool UninstallerListScreen::actionEnabled() const {
    return model_ && summary_.bytes >= 1 && !model_->uninstalling();
}

void UninstallerListScreen::askForAccess() {
    if (!model_) return;
    askForFullDiskAccess(model_->app());
}

void UninstallerListScreen::chooseSort(const QString& sort) {
    if (!model_) return;
    model_->play(SoundCue::tap);
    model_->setSortName(sort);
}

void UninstallerListScreen::selectUnused() {
    if (model_) model_->selectUnused();
}

void UninstallerListScreen::clearSelection() {
    if (!model_) return;
    model_->play(SoundCue::checkOff);
    model_->clearSelection();
}

void UninstallerListScreen::toggleApp(const QString& id) {
    if (model_) model_->toggleApp(id);
}

void UninstallerListScreen::focus(const QString& id) {
    if (model_) model_->focus(id);
}

// Checks actionEnabled() again, so a call arriving while the button should be off does nothing.
void UninstallerListScreen::remove() {
    if (model_ && actionEnabled()) model_->requestUninstall();
}

}  // namespace lumora::app
