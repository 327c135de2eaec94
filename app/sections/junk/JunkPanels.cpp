/*
 * Turns the junk model's state into what three modal panels show, and passes their button presses
 * back to it. Free functions in `junk` build texts and the quit button from plain values, and the
 * QObject classes call them with the current model's data. Texts and button states are computed on
 * read and not stored, so `changed` has to tell the views to read again; the waiting rows are
 * instead rebuilt in update(). The model is held through a QPointer and may be null, which the
 * methods check before using it.
 */
#include "app/sections/junk/JunkPanels.h"

#include <QCoreApplication>

#include <algorithm>

#include "app/kit/text/AdministratorPaths.h"
#include "app/kit/text/CountText.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/theme/FileIcon.h"
#include "app/sections/junk/JunkPresentation.h"
#include "app/shell/desktop/FullDiskAccess.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/SettingsPaneToast.h"

namespace lumora::app {
namespace junk {

// Adds up the leaves whose id is in the model's planned set, so the lines follow the plan and not
// the current ticks. An id that occurs in two categories counts in both lines.
QVariantList confirmLines(const JunkModel& model) {
    QVariantList lines;
    for (const engine::JunkCategory& category : model.categories()) {
        std::int64_t bytes = 0;
        for (const engine::JunkEntry& leaf : category.leaves())
            if (model.planned().contains(leaf.id())) bytes += leaf.size;
        // A category whose planned items all measure 0 gets no line, the same as one with nothing
        // planned.
        if (bytes > 0)
            lines << QVariant::fromValue(
                JunkConfirmLine{.title = title(category.id), .size = sizeText(bytes)});
    }
    return lines;
}

QString confirmTitle(std::int64_t total) {
    return Lumora::tr("Очистить %1?").arg(sizeText(total));
}

// Any mode other than deletion gets the Trash text, so a mode added to the enum lands there too
// unless it has its own branch.
QString removalNote(engine::RemovalMode mode) {
    return mode == engine::RemovalMode::deletion ? Lumora::tr("Файлы будут удалены без Корзины.")
                                                 : Lumora::tr("Файлы будут перемещены в Корзину.");
}

QString helperBanner(int needsHelper) {
    if (needsHelper < 1) return {};
    return Lumora::tr("Системных объектов без помощника не удалить: %1. Они будут пропущены.")
        .arg(countText(needsHelper));
}

// One application still open turns the whole button into force quit, enabled even while others are
// closing. Otherwise it is a plain quit: with two applications, one closing and one not, it is
// enabled, and once both are closing it is disabled.
QuitButton quitButton(const std::vector<JunkWaitingApp>& apps) {
    const bool anyStillOpen =
        std::any_of(apps.begin(), apps.end(), [](const JunkWaitingApp& a) { return a.stillOpen; });
    if (anyStillOpen)
        return {Lumora::tr("Завершить принудительно"), true,
                Lumora::tr("Программы закроются сразу: несохранённые изменения пропадут"), true};
    // all_of is true for an empty list, so without applications the button is disabled.
    const bool allClosing =
        std::all_of(apps.begin(), apps.end(), [](const JunkWaitingApp& a) { return a.closing; });
    return {Lumora::tr("Закрыть сейчас"), !allClosing, QString(), false};
}

// stillOpen wins over closing: an application with both flags set asks to be closed by hand, and
// update() drops its spinner by the same rule.
QString waitingStatus(const JunkWaitingApp& app) {
    if (app.stillOpen) return Lumora::tr("Не закрылась — закройте её вручную");
    if (app.closing) return Lumora::tr("Закрывается…");
    return {};
}

}  // namespace junk

// --- Confirm sheet ---

void JunkConfirmSheet::setModel(JunkModel* model) {
    if (model == model_) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        for (void (JunkModel::*signal)() : std::initializer_list<void (JunkModel::*)()>{
                 &JunkModel::plannedChanged, &JunkModel::resultsChanged,
                 &JunkModel::selectionChanged, &JunkModel::confirmingChanged})
            connect(model_, signal, this, &JunkConfirmSheet::changed);
        // The removal setting belongs to the application model, so its signal is connected
        // separately; it is what refreshes the note.
        connect(&model_->app(), &AppModel::junkRemovalChanged, this, &JunkConfirmSheet::changed);
    }
    emit changed();
}

QString JunkConfirmSheet::title() const {
    return junk::confirmTitle(model_ ? model_->plannedSummary() : 0);
}

QVariantList JunkConfirmSheet::lines() const {
    return model_ ? junk::confirmLines(*model_) : QVariantList();
}

// The setting goes through carriedOut() first, so the note describes the mode that returns, which
// may differ from the setting.
QString JunkConfirmSheet::note() const {
    return model_ ? junk::removalNote(model_->app().carriedOut(model_->app().junkRemoval()))
                  : QString();
}

QString JunkConfirmSheet::helperBanner() const {
    return model_ ? junk::helperBanner(model_->needsHelper()) : QString();
}

// Returns nothing as soon as one item lacks its helper, so the banner and the administrator paths
// cannot show together. Both path getters go through here and share that rule.
std::vector<std::string> JunkConfirmSheet::throughHelper() const {
    if (!model_ || model_->needsHelper() > 0) return {};
    return model_->pathsThroughHelper();
}

QStringList JunkConfirmSheet::adminPaths() const {
    return AdministratorPaths::shown(throughHelper());
}

QString JunkConfirmSheet::adminMore() const {
    return AdministratorPaths::more(throughHelper());
}

void JunkConfirmSheet::cancel() {
    if (!model_) return;
    model_->play(SoundCue::failure);
    model_->cancelConfirm();
}

void JunkConfirmSheet::confirm() {
    if (model_) model_->startCleaning();
}

// --- Consent prompt ---

void JunkConsent::setModel(JunkModel* model) {
    if (model == model_) return;
    // The sender is the application model, not the junk model, so the connection is kept by handle
    // and dropped through it. On the first call the handle is empty and disconnecting it does
    // nothing.
    disconnect(active_);
    model_ = model;
    if (model_)
        active_ = connect(&model_->app(), &AppModel::isActiveChanged, this,
                          &JunkConsent::applicationActiveChanged);
    emit modelChanged();
}

// The signal also fires when the application loses focus, hence the isActive() test. Coming back
// from the system settings while the question is up triggers the recheck.
void JunkConsent::applicationActiveChanged() {
    if (model_ && model_->askingConsent() && model_->app().isActive()) model_->recheckConsent();
}

// Leaves askingConsent alone, so the prompt is still up when the user returns and
// applicationActiveChanged() can recheck.
void JunkConsent::grant() {
    if (model_ && model_->askingConsent())
        sayWhenNoSettingsPane(model_->app(),
                              openFullDiskAccessSettings(model_->app().environment().workspace));
}

void JunkConsent::skip() {
    if (model_) model_->continueAfterConsent();
}

void JunkConsent::escape() {
    if (model_) model_->cancelConsent();
}

// --- Waiting applications ---

JunkWaitingPanel::JunkWaitingPanel(QObject* parent) : QObject(parent) {}

void JunkWaitingPanel::setModel(JunkModel* model) {
    if (model == model_) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) connect(model_, &JunkModel::waitingAppsChanged, this, &JunkWaitingPanel::update);
    // Runs for a null model too, which empties the rows and leaves the button disabled.
    update();
}

void JunkWaitingPanel::update() {
    QList<JunkWaitingRow> rows;
    if (model_) {
        for (const JunkWaitingApp& app : model_->waitingApps()) {
            const QString id = QString::fromStdString(app.id);
            rows << JunkWaitingRow{.key = id,
                                   .name = QString::fromStdString(app.name),
                                   .status = junk::waitingStatus(app),
                                   .warning = app.stillOpen,
                                   .spinning = app.closing && !app.stillOpen,
                                   .sizeText = junk::sizeText(app.totalSize()),
                                   .icon = app.appURL
                                               ? fileIconSource(QString::fromStdString(*app.appURL))
                                               : QString(),
                                   .objectId = QStringLiteral("junk.waiting.") + id};
        }
    }
    // Rows are replaced before `changed` goes out, so a view that rereads the button finds rows
    // from the same state.
    apps_.setRows(std::move(rows));
    emit changed();
}

junk::QuitButton JunkWaitingPanel::button() const {
    return junk::quitButton(model_ ? model_->waitingApps() : std::vector<JunkWaitingApp>());
}

QString JunkWaitingPanel::quitTitle() const {
    return button().title;
}

bool JunkWaitingPanel::quitEnabled() const {
    return button().enabled;
}

QString JunkWaitingPanel::quitTooltip() const {
    return button().tooltip;
}

// Checks the button state again because QML can invoke this whatever the button shows. The same
// state picks the call, so the action matches the title on display.
void JunkWaitingPanel::quit() {
    if (!model_ || !button().enabled) return;
    if (button().forces)
        model_->forceQuitStillOpen();
    else
        model_->quitWaitingApps();
}

void JunkWaitingPanel::leave() {
    if (model_) model_->skipWaitingApps();
}

}  // namespace lumora::app
