/*
 * Connects the settings views to the application model and the stored settings. Getters read the
 * current value on each call, and choosers ignore an unchanged choice, assign the new one and play
 * a cue. Views learn of changes through the single changed signal, which the constructor relays
 * from the application model's own signals; the tab is the exception and is signalled here. Folder
 * picking is asynchronous and ends in a callback.
 */
#include "app/sections/settings/SettingsModel.h"

#include <QCoreApplication>
#include <QPointer>

#include "app/kit/controls/RowValue.h"
#include "app/kit/controls/SegmentedPicker.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/settings/ExclusionList.h"
#include "app/sections/settings/InterfaceLanguages.h"
#include "app/sections/settings/SettingsCard.h"
#include "app/sections/settings/SettingsRows.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/ShellText.h"
#include "app/shell/runtime/ShellSound.h"
#include "app/shell/settings/SettingsStore.h"

namespace lumora::app {
namespace {

// The key under which the chosen tab is stored; renaming it would lose the tab users have saved.
constexpr const char* tabKey = "settingsTab";

QString localized(const char* text) {
    return Lumora::tr(text);
}

// Gives nothing for a string that is no removal mode, which lets the choosers below ignore it.
std::optional<engine::RemovalMode> mode(const QString& raw) {
    return engine::removalModeFromRawValue(raw.toStdString());
}

}  // namespace

SettingsModel::SettingsModel(AppModel& app, std::shared_ptr<FolderPicker> picker)
    : app_(app), picker_(std::move(picker)) {
    // Signal to signal connections: a setting shown through changed needs its application model
    // signal in this list, or the views keep the old value. The model holds app_ by reference, so
    // the application model must outlive it.
    for (auto signal : {&AppModel::soundEnabledChanged, &AppModel::junkRemovalChanged,
                        &AppModel::exclusionsChanged, &AppModel::otherRemovalChanged,
                        &AppModel::confirmBeforeDeleteChanged, &AppModel::languageSettingChanged,
                        &AppModel::languageChangedChanged, &AppModel::relaunchWaitingChanged,
                        &AppModel::relaunchingChanged})
        connect(&app_, signal, this, &SettingsModel::changed);
}

QUrl SettingsModel::view() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Settings/SettingsView.qml"));
}

QVariantList SettingsModel::tabs() {
    QVariantList list;
    for (SettingsTab tab : allSettingsTabs) {
        SettingsTabInfo i = info(tab);
        list.append(QVariant::fromValue(SettingsTabItem{
            .raw = qtext(i.raw), .title = localized(i.title), .symbol = qtext(i.symbol)}));
    }
    return list;
}

SettingsTab SettingsModel::currentTab() const {
    std::optional<std::string> stored = app_.settings().string(tabKey);
    // The view points into stored, which therefore has to stay alive through this call; with no
    // stored value the function gets nullopt and picks the tab itself.
    return settingsTabFromStored(stored ? std::optional<std::string_view>(*stored) : std::nullopt);
}

QString SettingsModel::tab() const {
    return qtext(info(currentTab()).raw);
}

// Looks the raw value up among the known tabs, so an unknown one falls out of the loop and nothing
// is stored or played.
void SettingsModel::chooseTab(const QString& raw) {
    for (SettingsTab tab : allSettingsTabs) {
        if (qtext(info(tab).raw) != raw) continue;
        if (tab == currentTab()) return;
        click();
        app_.settings().set(tabKey, std::string(info(tab).raw));
        // The tab lives in the settings store, which none of the relayed signals covers, so it is
        // signalled by hand, after the write so that views read the new tab.
        emit changed();
        return;
    }
}

bool SettingsModel::soundEnabled() const {
    return app_.soundEnabled();
}

void SettingsModel::setSound(bool on) {
    if (on == app_.soundEnabled()) return;
    app_.setSoundEnabled(on);  // the engine follows before the cue below
    if (on) app_.sound().play(SoundCue::scanFinished);
}

// The values must be raw strings that mode() accepts, otherwise choosing an option would do
// nothing. The second argument of tr tells this text apart from the same words used elsewhere and
// is part of the translation lookup.
QVariantList SettingsModel::removalOptions() {
    return rowValues(
        QList<PickerOption>{{QStringLiteral("delete"), Lumora::tr("Сразу")},
                            {QStringLiteral("trash"), Lumora::tr("В Корзину", "removal mode")}});
}

QString SettingsModel::junkRemoval() const {
    return qtext(engine::rawValue(app_.junkRemoval()));
}

QString SettingsModel::otherRemoval() const {
    return qtext(engine::rawValue(app_.otherRemoval()));
}

// Nothing is emitted here: the views hear of the change through the relayed application model
// signal. The same holds for the other setters that assign to app_.
void SettingsModel::chooseJunkRemoval(const QString& raw) {
    std::optional<engine::RemovalMode> chosen = mode(raw);
    if (!chosen || *chosen == app_.junkRemoval()) return;
    app_.setJunkRemoval(*chosen);
    click();
}

void SettingsModel::chooseOtherRemoval(const QString& raw) {
    std::optional<engine::RemovalMode> chosen = mode(raw);
    if (!chosen || *chosen == app_.otherRemoval()) return;
    app_.setOtherRemoval(*chosen);
    click();
}

bool SettingsModel::confirmBeforeDelete() const {
    return app_.confirmBeforeDelete();
}

void SettingsModel::setConfirm(bool on) {
    if (on == app_.confirmBeforeDelete()) return;
    app_.setConfirmBeforeDelete(on);
    click();
}

QVariantList SettingsModel::languages() const {
    QVariantList list;
    for (const InterfaceLanguage& language : interfaceLanguages)
        list.append(
            QVariant::fromValue(SettingsLanguage{.code = qtext(language.code),
                                                 .name = qtext(language.name),
                                                 .checked = language.code == app_.language()}));
    return list;
}

QString SettingsModel::languageLabel() const {
    return QString::fromStdString(app::languageLabel(app_.language()));
}

bool SettingsModel::languageChanged() const {
    return app_.languageChanged();
}

void SettingsModel::chooseLanguage(const QString& code) {
    std::string chosen = code.toStdString();
    if (chosen == app_.language()) return;
    app_.setLanguage(std::move(chosen));
    click();
}

// Relaunching is tested first, so its text wins if both flags are set; either flag also disables
// the button.
QString SettingsModel::restartTitle() const {
    if (app_.relaunching()) return Lumora::tr("Перезапуск…");
    return app_.relaunchWaiting() ? Lumora::tr("Перезапуск после удаления…")
                                  : Lumora::tr("Перезапустить");
}

bool SettingsModel::restartEnabled() const {
    return !app_.relaunchWaiting() && !app_.relaunching();
}

void SettingsModel::restart() {
    app_.relaunch();
}

QString SettingsModel::infoText(const char* key) const {
    std::optional<std::string> value = app_.environment().bundle.infoString(key);
    return value ? QString::fromStdString(*value) : QStringLiteral("—");
}

QString SettingsModel::version() const {
    return infoText("CFBundleShortVersionString");
}

QString SettingsModel::build() const {
    return infoText("CFBundleVersion");
}

QString SettingsModel::versionLine() const {
    // Both values go into one arg call, which fills the placeholders in a single pass, so a "%2"
    // inside the version text would not be replaced.
    return Lumora::tr("Версия %1 (%2)").arg(version(), build());
}

// Two folders give five pieces: folder, divider, folder, divider, add. With no exclusions the add
// button stands alone without a divider.
QVariantList SettingsModel::exclusionCard() const {
    QList<ExclusionCardRow> rows;
    for (const std::string& path : app_.exclusions())
        rows.append({.kind = QStringLiteral("folder"),
                     .path = QString::fromStdString(path),
                     .shown = QString::fromStdString(
                         settings::displayedPath(path, app_.environment().realHome))});
    rows.append({.kind = QStringLiteral("add")});
    return settings::separated(rows);
}

QObject* SettingsModel::folderPicker() const {
    // Null when there is no picker or when the picker is not a QObject, so the view must handle
    // null. picker_ keeps the ownership.
    return dynamic_cast<QObject*>(picker_.get());
}

void SettingsModel::addExclusions() {
    if (!picker_) return;
    // The chooser may answer after this model is gone; the QPointer is then null and the callback
    // returns before touching app_.
    QPointer<SettingsModel> self(this);
    picker_->pick({Lumora::tr("Исключить"), true}, [self](std::optional<QList<QUrl>> urls) {
        if (!self || !urls) return;  // cancelled: nothing changes, nothing plays
        AppModel& app = self->app_;
        app.sound().play(SoundCue::checkOn);
        // The exclusions are read when the answer arrives, not when the chooser opens, so changes
        // made in between are kept.
        app.setExclusions(settings::withAdded(app.exclusions(), settings::chosenFolders(*urls)));
    });
}

void SettingsModel::removeExclusion(const QString& path) {
    app_.sound().play(SoundCue::checkOff);
    // Takes the path in its stored form; one that matches no entry leaves the list's contents as
    // they were.
    app_.setExclusions(settings::without(app_.exclusions(), path.toStdString()));
}

void SettingsModel::click() {
    app_.sound().play(SoundCue::click);
}

}  // namespace lumora::app
