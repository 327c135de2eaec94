// The settings section's model: the tab column and the general tab's own settings (sounds,
// removal modes, confirmation, interface language and the restart it asks for), the excluded
// folders, and the program's version and build for the about tab. Every value lives in the
// application model or the stored settings; this model reads, assigns and plays the cues.
//
// A control already in the chosen state changes, writes and plays nothing; a changed setting
// plays `click`, except sounds switched on, which play `scanFinished` (sounds switched off play
// nothing, and nothing is heard from then on). Choosing another language stores it for the next
// launch and offers the restart, which waits while a removal runs and says "Перезапуск…" until
// the new run's window has shown. Folders are excluded through
// the folder picker, several at once, with `checkOn` once the chooser was not cancelled (also
// when every chosen folder was excluded already); removing one plays `checkOff`. Properties
// signal together.
// GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>

#include <memory>

#include "app/sections/settings/SettingsTab.h"
#include "app/shell/desktop/FolderPicker.h"
#include "app/shell/model/SectionModel.h"

namespace lumora::app {

class SettingsModel : public SectionModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application model")
    // SettingsTabItem values in the column's order.
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    // The raw value of the tab shown.
    Q_PROPERTY(QString tab READ tab NOTIFY changed)
    Q_PROPERTY(bool soundEnabled READ soundEnabled NOTIFY changed)
    // The segmented picker's [{value, title}]: "delete" then "trash".
    Q_PROPERTY(QVariantList removalOptions READ removalOptions CONSTANT)
    Q_PROPERTY(QString junkRemoval READ junkRemoval NOTIFY changed)
    Q_PROPERTY(QString otherRemoval READ otherRemoval NOTIFY changed)
    Q_PROPERTY(bool confirmBeforeDelete READ confirmBeforeDelete NOTIFY changed)
    // SettingsLanguage values in the menu's order.
    Q_PROPERTY(QVariantList languages READ languages NOTIFY changed)
    Q_PROPERTY(QString languageLabel READ languageLabel NOTIFY changed)
    Q_PROPERTY(bool languageChanged READ languageChanged NOTIFY changed)
    Q_PROPERTY(QString restartTitle READ restartTitle NOTIFY changed)
    Q_PROPERTY(bool restartEnabled READ restartEnabled NOTIFY changed)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString build READ build CONSTANT)
    // "Версия 1.0 (7)" under the program's name.
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    // The exclusions card: ExclusionCardRow values, the folders then the add button, divided.
    Q_PROPERTY(QVariantList exclusionCard READ exclusionCard NOTIFY changed)
    // What the view's folder dialog answers to (the kit's chooser, where the portal is not there).
    Q_PROPERTY(QObject* folderPicker READ folderPicker CONSTANT)

  public:
    explicit SettingsModel(AppModel& app, std::shared_ptr<FolderPicker> picker = nullptr);

    AppModel& app() const { return app_; }
    QUrl view() const override;

    static QVariantList tabs();
    SettingsTab currentTab() const;
    QString tab() const;
    bool soundEnabled() const;
    static QVariantList removalOptions();
    QString junkRemoval() const;
    QString otherRemoval() const;
    bool confirmBeforeDelete() const;
    QVariantList languages() const;
    QString languageLabel() const;
    bool languageChanged() const;
    QString restartTitle() const;
    bool restartEnabled() const;
    // "CFBundleShortVersionString" and "CFBundleVersion", "—" when absent.
    QString version() const;
    QString build() const;
    QString versionLine() const;
    QVariantList exclusionCard() const;
    QObject* folderPicker() const;

    Q_INVOKABLE void chooseTab(const QString& raw);
    Q_INVOKABLE void setSound(bool on);
    Q_INVOKABLE void chooseJunkRemoval(const QString& raw);
    Q_INVOKABLE void chooseOtherRemoval(const QString& raw);
    Q_INVOKABLE void setConfirm(bool on);
    Q_INVOKABLE void chooseLanguage(const QString& code);
    Q_INVOKABLE void restart();
    // Opens the folder chooser; the chosen folders not yet excluded are appended.
    Q_INVOKABLE void addExclusions();
    Q_INVOKABLE void removeExclusion(const QString& path);

  signals:
    void changed();

  private:
    void click();
    QString infoText(const char* key) const;

    AppModel& app_;
    std::shared_ptr<FolderPicker> picker_;
};

}  // namespace lumora::app
