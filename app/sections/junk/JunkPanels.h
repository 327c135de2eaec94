// The junk section's three modal panels as their views show them: the confirm sheet before a
// clean (its title, lines per category, removal note, helper banner or else the items the helper
// will remove, so the administrator's prompt that follows is announced), the consent prompt
// before a scan without Full Disk Access, and the waiting-applications panel (one row per
// held-back application and a quit button that turns into force quit). GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <string>
#include <vector>

#include "app/kit/controls/KeyedListModel.h"
#include "app/sections/junk/JunkModel.h"
#include "app/sections/junk/JunkRows.h"
#include "engine/removal/RemovalMode.h"

namespace lumora::app {

namespace junk {
// Categories with planned bytes above 0, in category order, as JunkConfirmLine values.
QVariantList confirmLines(const JunkModel& model);
QString confirmTitle(std::int64_t total);
QString removalNote(engine::RemovalMode mode);
// Empty when no checked item needs the missing helper.
QString helperBanner(int needsHelper);

// The quit button of the waiting panel.
struct QuitButton {
    QString title;
    bool enabled;
    QString tooltip;
    bool forces;  // force quits the applications still open
};
QuitButton quitButton(const std::vector<JunkWaitingApp>& apps);
// A waiting application's line under its name: none, closing, or still open.
QString waitingStatus(const JunkWaitingApp& app);
}  // namespace junk

class JunkConfirmSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::JunkModel* model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString helperBanner READ helperBanner NOTIFY changed)
    // Empty while the helper banner shows.
    Q_PROPERTY(QStringList adminPaths READ adminPaths NOTIFY changed)
    Q_PROPERTY(QString adminMore READ adminMore NOTIFY changed)

  public:
    using QObject::QObject;
    JunkModel* model() const { return model_; }
    void setModel(JunkModel* model);
    QString title() const;
    QVariantList lines() const;
    QString note() const;
    QString helperBanner() const;
    QStringList adminPaths() const;
    QString adminMore() const;

    // Cancel: the failure cue, the panel closes.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void confirm();

  signals:
    void changed();

  private:
    // The items the helper will remove; none while it cannot.
    std::vector<std::string> throughHelper() const;

    QPointer<JunkModel> model_;
};

class JunkConsent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::JunkModel* model READ model WRITE setModel NOTIFY modelChanged)

  public:
    using QObject::QObject;
    JunkModel* model() const { return model_; }
    void setModel(JunkModel* model);

    // "Выдать доступ": the settings, while the question is up; the prompt stays.
    Q_INVOKABLE void grant();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void escape();

  signals:
    void modelChanged();

  private:
    void applicationActiveChanged();

    QPointer<JunkModel> model_;
    QMetaObject::Connection active_;
};

class JunkWaitingPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::JunkModel* model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(lumora::app::KeyedListModel* apps READ apps CONSTANT)
    Q_PROPERTY(QString quitTitle READ quitTitle NOTIFY changed)
    Q_PROPERTY(bool quitEnabled READ quitEnabled NOTIFY changed)
    Q_PROPERTY(QString quitTooltip READ quitTooltip NOTIFY changed)

  public:
    explicit JunkWaitingPanel(QObject* parent = nullptr);
    JunkModel* model() const { return model_; }
    void setModel(JunkModel* model);
    KeyedRows<JunkWaitingRow>* apps() { return &apps_; }
    QString quitTitle() const;
    bool quitEnabled() const;
    QString quitTooltip() const;

    Q_INVOKABLE void quit();
    Q_INVOKABLE void leave();

  signals:
    void changed();

  private:
    void update();
    junk::QuitButton button() const;

    QPointer<JunkModel> model_;
    KeyedRows<JunkWaitingRow> apps_;
};

}  // namespace lumora::app
