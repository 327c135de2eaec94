// The settings' view of the two update objects: the general tab's updates section and the about
// tab's "Программа" card, with their actions. Both re-render when the objects change: a rules
// check that downloads a database or reports newer rules shows its row at once.
//
// A switch flipped to a new state stores it through its object (the rules switch starting or
// cancelling the daily loop) and plays `click`; one already in that state does nothing. "Проверить"
// and "Обновить" ask the updater to check, every time, and do nothing without one. "Перезапустить"
// relaunches the program. The last check is shown in the current locale and the system's time
// zone unless another is set. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QVariantList>

#include "app/sections/settings/SettingsModel.h"

namespace lumora::app {

class SettingsUpdates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::SettingsModel* model READ model WRITE setModel NOTIFY modelChanged)
    // The updates card: UpdateCardRow values, "switch" and "checkNow" pieces with dividers
    // between them; empty: no section.
    Q_PROPERTY(QVariantList updatesCard READ updatesCard NOTIFY changed)
    // The "Программа" card: UpdateCardRow values, "database", "pending" and "newer" pieces with
    // dividers between them.
    Q_PROPERTY(QVariantList aboutCard READ aboutCard NOTIFY changed)

  public:
    using QObject::QObject;

    SettingsModel* model() const { return model_; }
    void setModel(SettingsModel* model);
    void setTimeZone(const QTimeZone& zone) { zone_ = zone; }

    QVariantList updatesCard() const;
    QVariantList aboutCard() const;

    // id: "settings.updates.check", "settings.updates.install" or "settings.updates.rules".
    Q_INVOKABLE void setSwitch(const QString& id, bool on);
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void restart();

  signals:
    void modelChanged();
    void changed();

  private:
    QPointer<SettingsModel> model_;
    QTimeZone zone_ = QTimeZone::systemTimeZone();
};

}  // namespace lumora::app
