// What the permission list shows: the category column (one row per visible group, "Ничего не
// найдено" when a search hides every group, the location row), and the detail of the current
// selection: its header, the notice, the note on an unreadable system store, the automation
// note and one row per permission with its title, subtitle, icon, trailing control, tool tip
// and menu. Rows are addressed by their tag. The list re-reads the stores when the user comes
// back after being away. Properties change together, signalled once. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "app/sections/privacy/PrivacyModel.h"

namespace lumora::app {

class PrivacyListScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::PrivacyModel* model READ model WRITE setModel NOTIFY modelChanged)
    // {id, title, symbol, count, selected, delay, light, dark}
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(QVariantMap location READ location NOTIFY changed)
    Q_PROPERTY(bool nothingFound READ nothingFound NOTIFY changed)
    Q_PROPERTY(QString nothingFoundText READ nothingFoundText CONSTANT)
    Q_PROPERTY(QString selection READ selection NOTIFY changed)
    Q_PROPERTY(bool isLocation READ isLocation NOTIFY changed)
    // {id, title, symbol, light, dark, subtitle}
    Q_PROPERTY(QVariantMap detail READ detail NOTIFY changed)
    Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
    Q_PROPERTY(QString locationNote READ locationNote CONSTANT)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString failureNote READ failureNote NOTIFY changed)
    Q_PROPERTY(QString automationNote READ automationNote NOTIFY changed)
    // {tag, title, subtitle, icon, iconDimmed, hasTarget, targetLabel, targetIcon,
    //  targetDimmed, isApple, inFlight, canRevoke, tip, canReveal, copyTitle, delay}
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString revokeTitle READ revokeTitle CONSTANT)
    Q_PROPERTY(QString revealTitle READ revealTitle CONSTANT)

  public:
    using QObject::QObject;

    PrivacyModel* model() const { return model_; }
    void setModel(PrivacyModel* model);

    QVariantList categories() const;
    QVariantMap location() const;
    bool nothingFound() const;
    static QString nothingFoundText();
    QString selection() const;
    bool isLocation() const;
    QVariantMap detail() const;
    static QString settingsTitle();
    static QString locationNote();
    QString notice() const;
    QString failureNote() const;
    QString automationNote() const;
    QVariantList rows() const;
    static QString revokeTitle();
    static QString revealTitle();

    // A category row's action: the tap and the new selection, nothing for the selected one.
    Q_INVOKABLE void select(const QString& id);
    // The detail header's button: the selected category's System Settings pane.
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void revoke(const QString& tag);
    Q_INVOKABLE void openRowSettings(const QString& tag);
    Q_INVOKABLE void reveal(const QString& tag);
    Q_INVOKABLE void copyID(const QString& tag);

    // The application became active: reloads when the user was away long enough.
    void applicationActiveChanged();

  signals:
    void modelChanged();
    void changed();

  private:
    std::optional<engine::PrivacyItem> item(const QString& tag) const;
    engine::PrivacyCategory detailCategory() const;

    QPointer<PrivacyModel> model_;
};

}  // namespace lumora::app
