/*
 * Turns the startup model into the values QML binds to and passes the views' actions back to it.
 * The getters keep no copies but read the model when asked, so one `changed` signal, raised for
 * the model's and the helper's signals alike, refreshes them together. Without a model they still
 * answer, with the intro screen and neutral values. Actions go into the model, whose signals then
 * bring the new state back here.
 */
#include "app/sections/startup/StartupScreen.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/kit/controls/RowValue.h"
#include "app/kit/controls/SegmentedPicker.h"
#include "app/kit/screens/IntroScreen.h"
#include "app/kit/screens/ProgressSteps.h"
#include "app/kit/text/CountText.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/theme/FileIcon.h"
#include "app/sections/startup/StartupPresentation.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/FileManagerToast.h"
#include "app/shell/runtime/ShellSound.h"

namespace lumora::app {
namespace {

QString q(const std::string& value) {
    return QString::fromStdString(value);
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new one; the return after it covers a value outside the enumeration.
ProgressStep::Status stepStatus(startup::LoadingStep::Status status) {
    switch (status) {
        case startup::LoadingStep::Status::waiting:
            return ProgressStep::Waiting;
        case startup::LoadingStep::Status::running:
            return ProgressStep::Running;
        case startup::LoadingStep::Status::done:
            return ProgressStep::Done;
    }
    return ProgressStep::Waiting;
}

// How the item's icon is drawn: faint without an application of its own, faint and grey when
// off.
struct Icon {
    QString file;
    double opacity = 1;
    double saturation = 1;
};

// The two dimming factors multiply: an item with its own file that is off gets 1.0 × 0.75 = 0.75,
// one without a file that is on 0.6, and one without a file that is off 0.6 × 0.75 = 0.45.
// Saturation depends on the on state alone.
Icon icon(const engine::StartupItem& item, const std::optional<std::string>& file) {
    const bool on = startup::isOn(item);
    return {file ? q(*file) : genericIconName(FileIconKind::executable),
            (file ? 1.0 : 0.6) * (on ? 1.0 : 0.75), on ? 1.0 : 0.2};
}

}  // namespace

void StartupScreen::setModel(StartupModel* model) {
    if (model == model_) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &SectionModel::phaseChanged, this, &StartupScreen::changed);
        connect(model_, &SectionModel::searchChanged, this, &StartupScreen::changed);
        // These six pointers share one type, as a braced list needs; the two above are named
        // through SectionModel, which makes them another type.
        for (auto signal : {&StartupModel::itemsChanged, &StartupModel::filterChanged,
                            &StartupModel::progressChanged, &StartupModel::switchingChanged,
                            &StartupModel::noticeChanged, &StartupModel::pendingChanged})
            connect(model_, signal, this, &StartupScreen::changed);
        // noticeSettings() reads the helper's status, which can change while the model stays as it
        // is.
        connect(&model_->app().helper(), &HelperClient::statusChanged, this,
                &StartupScreen::changed);
    }
    // Both are emitted for a null model too, so bindings let go of the old model's values.
    emit modelChanged();
    emit changed();
}

QString StartupScreen::screen() const {
    return model_ ? model_->phaseName() : QStringLiteral("intro");
}

QString StartupScreen::introTitle() {
    return Lumora::tr("Автозапуск");
}

QString StartupScreen::introText() {
    return Lumora::tr(
        "Показывает всё, что запускается само: при входе в систему, в фоне и при загрузке "
        "компьютера — агенты, службы и объекты входа программ.");
}

QVariantList StartupScreen::introFeatures() {
    return {QVariant::fromValue(IntroFeature::make(
                QStringLiteral("power"), Lumora::tr("Включить и выключить"),
                Lumora::tr("Агенты и службы выключаются, а их файлы остаются на месте — "
                           "включить обратно можно в любой момент."))),
            QVariant::fromValue(IntroFeature::make(
                QStringLiteral("exclamationmark.triangle"), Lumora::tr("Сломанные и лишние"),
                Lumora::tr("Видно, какой программе принадлежит каждый объект и какие остались от "
                           "удалённых программ.")))};
}

QString StartupScreen::introButton() {
    return Lumora::tr("Показать автозапуск");
}

QString StartupScreen::verb() {
    return Lumora::tr("Ищу автозапуск");
}

double StartupScreen::progress() const {
    return model_ ? startup::loadingProgress(model_->readKinds(), model_->stateRead()) : 0;
}

QString StartupScreen::amount() const {
    return startup::loadingAmount(model_ ? model_->readKinds() : std::set<engine::StartupKind>());
}

QString StartupScreen::path() const {
    return startup::loadingPath(model_ ? model_->readKinds() : std::set<engine::StartupKind>());
}

QVariantList StartupScreen::steps() const {
    QList<ProgressStepRow> list;
    // Without a model the list is empty; with one, all five steps are there from the start.
    if (!model_) return {};
    for (const auto& step : startup::loadingSteps(model_->readKinds(), model_->stateRead()))
        list << ProgressStepRow{
            .id = q(step.id), .title = step.title, .status = stepStatus(step.status)};
    return rowValues(list);
}

// The segments are listed even without a model, each with a count of 0.
QVariantList StartupScreen::filterOptions() const {
    QList<PickerOption> list;
    for (engine::StartupFilter filter : engine::allStartupFilters)
        list << PickerOption{
            .value = QString::fromLatin1(engine::rawValue(filter).data()),
            .title = startup::filterLabel(filter, model_ ? model_->count(filter) : 0)};
    return rowValues(list);
}

QString StartupScreen::filter() const {
    return QString::fromLatin1(
        engine::rawValue(model_ ? model_->filter() : engine::StartupFilter::all).data());
}

// Unknown raw values are ignored, and so is the filter already in force: a picker writing back the
// value it has just read causes neither a sound nor a model change.
void StartupScreen::setFilter(const QString& raw) {
    const std::optional<engine::StartupFilter> filter = engine::startupFilter(raw.toStdString());
    if (!model_ || !filter || *filter == model_->filter()) return;
    model_->play(SoundCue::tap);
    model_->setFilter(*filter);
}

QString StartupScreen::loginItemsTitle() {
    return Lumora::tr("Объекты входа в Настройках");
}

QString StartupScreen::notice() const {
    return model_ && model_->notice() ? q(*model_->notice()) : QString();
}

// Depends on the helper, not on which notice is up: any status but enabled offers the way to
// Settings. Test mode never does, in line with helperNotice(), which asks for no helper there.
bool StartupScreen::noticeSettings() const {
    return model_ && !model_->testMode() &&
           model_->app().helper().status().kind != HelperStatus::Kind::enabled;
}

QString StartupScreen::noticeSettingsTitle() {
    return Lumora::tr("Открыть Настройки");
}

// Works from its arguments alone, without the model. The delay stays 0 because it depends on the
// row's place in its group; groups() fills it in.
StartupItemRow StartupScreen::row(const engine::StartupItem& item, const std::string& home,
                                  bool switching, const std::optional<std::string>& iconFile) {
    const bool on = startup::isOn(item);
    // The three menu flags below are looked up in this list, so what a row's menu offers is
    // decided in startup::menu alone.
    const QStringList entries = startup::menu(item);
    const Icon picture = icon(item, iconFile);
    // Designated initializers must follow the order in which StartupItemRow declares its fields.
    return {
        .id = q(item.id),
        .tag = startup::rowTag(item),
        .name = q(item.name),
        .subtitle = startup::subtitle(item, home),
        .path = startup::filePath(item),
        .label = q(item.label.value_or("")),
        .broken = item.isBroken,
        .needsAdmin = item.needsAdmin(),
        .showsDot = item.label && item.source != engine::StartupSource::legacyLoginItem,
        .loaded = item.isLoaded,
        .dotTip = item.isLoaded ? Lumora::tr("Сейчас загружен") : Lumora::tr("Сейчас не загружен"),
        .on = on,
        .state = on ? Lumora::tr("Включён") : Lumora::tr("Выключен"),
        .control = startup::control(item, switching),
        .switchTitle = on ? Lumora::tr("Выключить") : Lumora::tr("Включить"),
        .switchEnabled = !switching,
        .menuSwitch = entries.contains("switchOff") || entries.contains("switchOn"),
        .menuSettings = entries.contains("openSettings"),
        .menuCopyLabel = entries.contains("copyLabel"),
        .icon = picture.file,
        .iconOpacity = picture.opacity,
        .iconSaturation = picture.saturation,
    };
}

QVariantList StartupScreen::groups() const {
    QVariantList list;
    if (!model_) return list;
    const std::string home = model_->app().home();
    for (const engine::StartupGroup& group : model_->visibleGroups()) {
        QVariantList rows;
        for (const engine::StartupItem& item : group.items) {
            // The row shows its spinner and a disabled switch for as long as the item's id is in
            // switching().
            StartupItemRow entry =
                row(item, home, model_->switching().count(item.id) > 0, model_->iconFile(item.id));
            // The size before the append is the row's position, and rows starts empty for each
            // group: the first row gets 0.06 s, the third 0.06 + 2 × 0.03 = 0.12 s.
            entry.delay = startup::appearDelay(static_cast<int>(rows.size()));
            rows << QVariant::fromValue(entry);
        }
        list << QVariant::fromValue(
            StartupGroupRow{.kind = QString::fromLatin1(engine::rawValue(group.kind).data()),
                            .symbol = startup::groupSymbol(group.kind),
                            .title = startup::groupTitle(group.kind),
                            .count = countText(static_cast<std::int64_t>(group.items.size())),
                            .explanation = startup::groupExplanation(group.kind),
                            .rows = rows});
    }
    return list;
}

bool StartupScreen::empty() const {
    return model_ && model_->visibleGroups().empty();
}

// Meant for when no group is visible: items that exist all the same give the search symbol, no
// items at all the section's own. emptyText() splits the same way.
QString StartupScreen::emptySymbol() const {
    return model_ && !model_->items().empty() ? QStringLiteral("magnifyingglass")
                                              : QStringLiteral("power");
}

QString StartupScreen::emptyText() const {
    return model_ && !model_->items().empty()
               ? Lumora::tr("Ничего не найдено")
               : Lumora::tr("Сторонние программы ничего не запускают автоматически");
}

StartupConfirmPanel StartupScreen::confirm() const {
    // The panel follows pending(), not the confirming flag.
    if (!model_ || !model_->pending()) return {};
    const engine::StartupItem& item = *model_->pending();
    const Icon picture = icon(item, model_->iconFile(item.id));
    return {.shown = true,
            .title = startup::confirmTitle(item),
            .text = startup::explanation(item),
            .ok = Lumora::tr("Выключить", "confirm"),
            .cancel = Lumora::tr("Отмена"),
            .icon = picture.file,
            .iconOpacity = picture.opacity,
            .iconSaturation = picture.saturation};
}

void StartupScreen::start() {
    if (model_) model_->load();
}

void StartupScreen::stop() {
    if (!model_) return;
    model_->play(SoundCue::tap);
    model_->resetToIntro();
}

void StartupScreen::toggle(const QString& id) {
    if (model_) model_->requestToggle(id);
}

// An id that is not in the list does nothing, and neither does a request for the current state:
// switchTo(id, true) on an item already on sends nothing, where toggle() would ask to switch it
// off.
void StartupScreen::switchTo(const QString& id, bool on) {
    if (!model_) return;
    const std::string wanted = id.toStdString();
    for (const engine::StartupItem& item : model_->items()) {
        if (item.id != wanted) continue;
        if (startup::isOn(item) != on) model_->requestToggle(item);
        return;
    }
}

void StartupScreen::confirmSwitch() {
    if (model_) model_->confirmToggle();
}

void StartupScreen::cancelSwitch() {
    if (!model_) return;
    model_->play(SoundCue::failure);
    model_->cancelConfirm();
}

void StartupScreen::openLoginItems() {
    if (model_) model_->openLoginItemsSettings();
}

void StartupScreen::openSettings() {
    if (model_) model_->app().select(AppSection::settings);
}

void StartupScreen::reveal(const QString& path) {
    if (model_) revealInFileManager(model_->app(), {path.toStdString()});
}

void StartupScreen::copy(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void StartupScreen::cameBack() {
    if (model_ && model_->app().cameBackFromAway()) model_->reload();
}

}  // namespace lumora::app
