/*
 * Turns the privacy model's groups and selection into rows and texts for the list. Changes in the
 * model lead to `update`, which rebuilds the two keyed lists and then emits `changed`; the header,
 * notes and notice are computed when read. Row actions arrive with a permission id, which `item`
 * looks up again in the selected group, so an id that is no longer there does nothing. Coming back
 * to the application can also make the model reload.
 */
#include "app/sections/privacy/PrivacyListScreen.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "app/kit/text/CountText.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/privacy/PrivacyPresentation.h"
#include "app/shell/desktop/FullDiskAccess.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/FileManagerToast.h"
#include "app/shell/model/SettingsPaneToast.h"
#include "engine/privacy/PrivacyCatalog.h"

namespace lumora::app {
namespace {

// Looks up texts marked with QT_TRANSLATE_NOOP, which only tags a literal for extraction and
// leaves the translation to run time.
QString viewText(const char* text) {
    return Lumora::tr(text);
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Fills only what follows from the category itself; count, selection and delay are left for the
// callers that need them.
PrivacyCategoryRow categoryRow(const engine::PrivacyCategory& category) {
    const auto colors = privacy::categoryColors(category.id);
    return {.key = q(category.id),
            .title = q(category.title),
            .symbol = q(category.symbol),
            .light = colors[0],
            .dark = colors[1]};
}

}  // namespace

PrivacyListScreen::PrivacyListScreen(QObject* parent) : QObject(parent) {}

void PrivacyListScreen::setModel(PrivacyModel* model) {
    if (model == model_) return;
    // There are connections to two senders, the model and its application model, and both must be
    // cut, or the old pair would go on refreshing this screen.
    if (model_) {
        disconnect(model_, nullptr, this, nullptr);
        disconnect(&model_->app(), nullptr, this, nullptr);
    }
    model_ = model;
    if (model_) {
        for (auto signal : {&PrivacyModel::groupsChanged, &PrivacyModel::selectionChanged,
                            &PrivacyModel::noticeChanged, &PrivacyModel::resettingChanged})
            connect(model_, signal, this, &PrivacyListScreen::update);
        // Connected apart because the braced list above deduces a single member pointer type, and
        // this signal is named through another class.
        connect(model_, &SectionModel::searchChanged, this, &PrivacyListScreen::update);
        connect(&model_->app(), &AppModel::isActiveChanged, this,
                &PrivacyListScreen::applicationActiveChanged);
    }
    emit modelChanged();
    // Also runs for a null model, which empties both lists.
    update();
}

void PrivacyListScreen::update() {
    // Both lists are replaced before the signal, so whoever reacts to `changed` finds rows that
    // match the other properties.
    categories_.setRows(categoryRows());
    rows_.setRows(permissionRows());
    emit changed();
}

QList<PrivacyCategoryRow> PrivacyListScreen::categoryRows() const {
    QList<PrivacyCategoryRow> list;
    if (!model_) return list;
    const std::string selected = model_->currentSelection();
    int index = 0;
    for (const engine::PrivacyGroup& group : model_->visibleGroups()) {
        PrivacyCategoryRow row = categoryRow(group.category);
        row.count = static_cast<qlonglong>(group.appCount());
        row.selected = group.id() == selected;
        // The index counts visible groups only: the first one shown gets the delay for 0, the next
        // for 1, whatever the search has hidden between them.
        row.delay = privacy::categoryRowDelay(index++);
        list << row;
    }
    return list;
}

PrivacyCategoryRow PrivacyListScreen::location() const {
    PrivacyCategoryRow row = categoryRow(engine::PrivacyCatalog::location());
    row.selected = isLocation();
    return row;
}

// An empty list counts as a failed search only when there is search text; with no text it stays
// false.
bool PrivacyListScreen::nothingFound() const {
    return model_ && !model_->search().empty() && model_->visibleGroups().empty();
}

QString PrivacyListScreen::nothingFoundText() {
    return Lumora::tr("Ничего не найдено");
}

QString PrivacyListScreen::selection() const {
    return model_ ? q(model_->currentSelection()) : QString();
}

// No model counts as the location page. Code that has seen false here may therefore dereference
// `model_`, as `detailSubtitle` does.
bool PrivacyListScreen::isLocation() const {
    return !model_ || model_->currentSelection() == engine::PrivacyCatalog::location().id;
}

// Falls back to location both without a model and when the selection has no group.
engine::PrivacyCategory PrivacyListScreen::detailCategory() const {
    if (model_)
        if (auto group = model_->selectedGroup()) return group->category;
    return engine::PrivacyCatalog::location();
}

PrivacyDetailHeader PrivacyListScreen::detail() const {
    const PrivacyCategoryRow category = categoryRow(detailCategory());
    return {.title = category.title,
            .symbol = category.symbol,
            .light = category.light,
            .dark = category.dark,
            .subtitle = detailSubtitle()};
}

QString PrivacyListScreen::detailSubtitle() const {
    if (isLocation()) return Lumora::tr("Хранятся отдельно от остальных разрешений");
    const auto group = model_->selectedGroup();
    // Counts programs by the group's `appCount`, not by its rows; a selection whose group is gone
    // shows 0.
    return Lumora::tr("Программ с доступом: %1")
        .arg(countText(group ? static_cast<std::int64_t>(group->appCount()) : 0));
}

QString PrivacyListScreen::settingsTitle() {
    return Lumora::tr("Открыть в Системных настройках");
}

QString PrivacyListScreen::locationNote() {
    return viewText(QT_TRANSLATE_NOOP(
        "Lumora",
        "Система ведёт список геолокации в своей закрытой базе: Lumora не может ни показать, "
        "ни изменить его."));
}

QString PrivacyListScreen::notice() const {
    return model_ && model_->notice() ? q(model_->notice()->text) : QString();
}

QString PrivacyListScreen::failureNote() const {
    // Only a failure of the system store is told here; one in another store leaves the note empty.
    if (!model_ || !model_->failures().contains(engine::TCCStore::system)) return {};
    return viewText(QT_TRANSLATE_NOOP(
        "Lumora",
        "Системная база разрешений не прочиталась: запись экрана, полный доступ к диску и "
        "универсальный доступ могут быть неполными."));
}

QString PrivacyListScreen::automationNote() const {
    if (isLocation() || detailCategory().id != "automation") return {};
    return Lumora::tr("Запрет отзывает у программы управление всеми программами из списка сразу.");
}

QList<PrivacyPermissionRow> PrivacyListScreen::permissionRows() const {
    QList<PrivacyPermissionRow> list;
    if (!model_) return list;
    const auto group = model_->selectedGroup();
    // Location or a selection without a group gives no permission rows.
    if (!group) return list;
    int index = 0;
    for (const engine::PrivacyItem& item : group->items) {
        // An empty block means the permission can be revoked; otherwise the same value disables
        // revoking and supplies the tool tip.
        const auto block = item.resetBlock();
        const QString modified =
            item.entry.lastModified ? privacy::modifiedText(*item.entry.lastModified) : QString();
        // Optional parts are tested before each dereference, so a permission without a target gets
        // empty target texts and an undimmed icon. `inFlight` matches by permission id, which is
        // why a change in the resetting set also rebuilds the rows. `canReveal` uses the same two
        // conditions as `reveal`.
        const PrivacyPermissionRow row{
            .key = q(item.id()),
            .tag = privacy::rowTag(item),
            .title = privacy::rowTitle(item),
            .subtitle = privacy::rowSubtitle(item, modified),
            .icon = privacy::clientIcon(item.client),
            .iconDimmed = privacy::clientIconDimmed(item.client),
            .hasTarget = item.target.has_value(),
            .targetLabel = item.target ? privacy::targetLabel(*item.target) : QString(),
            .targetIcon = item.target ? privacy::clientIcon(*item.target) : QString(),
            .targetDimmed = item.target && privacy::clientIconDimmed(*item.target),
            .isApple = item.client.isApple(),
            .inFlight = model_->resetting().contains(item.id()),
            .canRevoke = !block.has_value(),
            .tip = block ? privacy::blockedExplanation(*block) : QString(),
            .canReveal = item.client.iconURL.has_value() && item.client.isInstalled,
            .copyTitle = item.client.kind == engine::PrivacyClient::Kind::path
                             ? Lumora::tr("Скопировать путь")
                             : Lumora::tr("Скопировать bundle ID"),
            .delay = privacy::permissionRowDelay(index++)};
        list << row;
    }
    return list;
}

QString PrivacyListScreen::revokeTitle() {
    return Lumora::tr("Запретить");
}

QString PrivacyListScreen::revealTitle() {
    return Lumora::tr("Показать в папке");
}

// Searches the selected group only, so an id from another category is not found. The result is a
// copy and stays valid if the groups change while an action runs.
std::optional<engine::PrivacyItem> PrivacyListScreen::item(const QString& id) const {
    if (!model_) return std::nullopt;
    const std::string wanted = id.toStdString();
    if (const auto group = model_->selectedGroup())
        for (const engine::PrivacyItem& item : group->items)
            if (item.id() == wanted) return item;
    return std::nullopt;
}

void PrivacyListScreen::select(const QString& id) {
    // Choosing the current category again returns before the sound.
    if (!model_ || id.toStdString() == model_->currentSelection()) return;
    model_->play(SoundCue::tap);
    model_->select(id.toStdString());
}

void PrivacyListScreen::openSettings() {
    if (model_) openPane(detailCategory());
}

void PrivacyListScreen::revoke(const QString& id) {
    if (auto found = item(id)) model_->requestReset(*found);
}

void PrivacyListScreen::openRowSettings(const QString& id) {
    if (auto found = item(id)) openPane(found->service.category);
}

// Needs a non-null `model_`: `openSettings` tests it, and `openRowSettings` gets here only after
// `item` found something through it.
void PrivacyListScreen::openPane(const engine::PrivacyCategory& category) {
    AppModel& app = model_->app();
    sayWhenNoSettingsPane(app, openPrivacySettings(app.environment().workspace, category));
}

void PrivacyListScreen::reveal(const QString& id) {
    auto found = item(id);
    // Checked again at the time of the click, since the row may have been built from earlier data.
    if (found && found->client.iconURL && found->client.isInstalled)
        revealInFileManager(model_->app(), {*found->client.iconURL});
}

// Copies the client's id for paths and bundle IDs alike; only the menu title differs by kind.
void PrivacyListScreen::copyID(const QString& id) {
    if (auto found = item(id))
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(q(found->client.id));
}

void PrivacyListScreen::applicationActiveChanged() {
    // The signal comes on losing focus as well as on gaining it, so the active state is tested
    // first, and `cameBackFromAway` is asked only once the application is active.
    if (model_ && model_->app().isActive() && model_->app().cameBackFromAway()) model_->reload();
}

}  // namespace lumora::app
