// What the startup section's views show for the model: the screen of the phase, the intro's and
// loading screen's texts and numbers, the filter segments with their counts, the notice, the
// groups with their rows, the empty state, and the switch-off confirmation. Every text and state
// comes from here; the views only lay out and bind. Properties change together, signalled once
// per change of the model. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <optional>

#include "app/sections/startup/StartupModel.h"
#include "app/sections/startup/StartupRows.h"

namespace lumora::app {

class StartupScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::StartupModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString screen READ screen NOTIFY changed)  // "intro", "loading" or "list"
    Q_PROPERTY(QString introTitle READ introTitle CONSTANT)
    Q_PROPERTY(QString introText READ introText CONSTANT)
    Q_PROPERTY(QVariantList introFeatures READ introFeatures CONSTANT)
    Q_PROPERTY(QString introButton READ introButton CONSTANT)
    Q_PROPERTY(QString verb READ verb CONSTANT)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString amount READ amount NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)
    // The progress screen's steps and the filter picker's segments, as the kit's controls read
    // them: [{id, title, status, size}] and [{value, title}].
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(QVariantList filterOptions READ filterOptions NOTIFY changed)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY changed)
    Q_PROPERTY(QString loginItemsTitle READ loginItemsTitle CONSTANT)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(bool noticeSettings READ noticeSettings NOTIFY changed)
    Q_PROPERTY(QString noticeSettingsTitle READ noticeSettingsTitle CONSTANT)
    // StartupGroupRow values.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(lumora::app::StartupConfirmPanel confirm READ confirm NOTIFY changed)

  public:
    using QObject::QObject;

    StartupModel* model() const { return model_; }
    void setModel(StartupModel* model);

    QString screen() const;
    static QString introTitle();
    static QString introText();
    static QVariantList introFeatures();
    static QString introButton();
    static QString verb();
    double progress() const;
    QString amount() const;
    QString path() const;
    QVariantList steps() const;
    QVariantList filterOptions() const;
    QString filter() const;
    void setFilter(const QString& raw);
    static QString loginItemsTitle();
    QString notice() const;
    bool noticeSettings() const;
    static QString noticeSettingsTitle();
    QVariantList groups() const;
    bool empty() const;
    QString emptySymbol() const;
    QString emptyText() const;
    // The pending item's panel; not shown without one.
    StartupConfirmPanel confirm() const;

    // One row as the list shows it, its icon `iconFile`'s (none: the generic icon).
    static StartupItemRow row(const engine::StartupItem& item, const std::string& home,
                              bool switching, const std::optional<std::string>& iconFile);

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void toggle(const QString& id);
    // The row's switch asks for `on`: the item is switched only when it is not so already.
    Q_INVOKABLE void switchTo(const QString& id, bool on);
    Q_INVOKABLE void confirmSwitch();
    Q_INVOKABLE void cancelSwitch();
    Q_INVOKABLE void openLoginItems();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void reveal(const QString& path);
    Q_INVOKABLE void copy(const QString& text);
    // The application came back after the user was away: re-read launchd's state.
    Q_INVOKABLE void cameBack();

  signals:
    void modelChanged();
    void changed();

  private:
    QPointer<StartupModel> model_;
};

}  // namespace lumora::app
