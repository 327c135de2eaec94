// What the permission list shows: the category column (one row per visible group, "Ничего не
// найдено" when a search hides every group, the location row), and the detail of the current
// selection: its header, the notice, the note on an unreadable system store, the automation
// note and one row per permission with its title, subtitle, icon, trailing control, tool tip
// and menu. Rows are keyed and acted on by their permission's id. The list re-reads the stores when
// the user comes back after being away. Properties change together, signalled once. GUI thread
// only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/kit/controls/KeyedListModel.h"
#include "app/sections/privacy/PrivacyModel.h"
#include "app/sections/privacy/PrivacyRows.h"

namespace lumora::app {

class PrivacyListScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::PrivacyModel* model READ model WRITE setModel NOTIFY modelChanged)
    // PrivacyCategoryRow values, one per visible group.
    Q_PROPERTY(lumora::app::KeyedListModel* categories READ categories CONSTANT)
    Q_PROPERTY(lumora::app::PrivacyCategoryRow location READ location NOTIFY changed)
    Q_PROPERTY(bool nothingFound READ nothingFound NOTIFY changed)
    Q_PROPERTY(QString nothingFoundText READ nothingFoundText CONSTANT)
    Q_PROPERTY(QString selection READ selection NOTIFY changed)
    Q_PROPERTY(bool isLocation READ isLocation NOTIFY changed)
    Q_PROPERTY(lumora::app::PrivacyDetailHeader detail READ detail NOTIFY changed)
    Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
    Q_PROPERTY(QString locationNote READ locationNote CONSTANT)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString failureNote READ failureNote NOTIFY changed)
    Q_PROPERTY(QString automationNote READ automationNote NOTIFY changed)
    // PrivacyPermissionRow values, keyed by their permission's id.
    Q_PROPERTY(lumora::app::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString revokeTitle READ revokeTitle CONSTANT)
    Q_PROPERTY(QString revealTitle READ revealTitle CONSTANT)

  public:
    explicit PrivacyListScreen(QObject* parent = nullptr);

    PrivacyModel* model() const { return model_; }
    void setModel(PrivacyModel* model);

    KeyedRows<PrivacyCategoryRow>* categories() { return &categories_; }
    PrivacyCategoryRow location() const;
    bool nothingFound() const;
    static QString nothingFoundText();
    QString selection() const;
    bool isLocation() const;
    PrivacyDetailHeader detail() const;
    static QString settingsTitle();
    static QString locationNote();
    QString notice() const;
    QString failureNote() const;
    QString automationNote() const;
    KeyedRows<PrivacyPermissionRow>* rows() { return &rows_; }
    static QString revokeTitle();
    static QString revealTitle();

    // A category row's action: the tap and the new selection, nothing for the selected one.
    Q_INVOKABLE void select(const QString& id);
    // The detail header's button: the selected category's System Settings pane.
    Q_INVOKABLE void openSettings();
    // A row's actions, by its key (the permission's id).
    Q_INVOKABLE void revoke(const QString& id);
    Q_INVOKABLE void openRowSettings(const QString& id);
    Q_INVOKABLE void reveal(const QString& id);
    Q_INVOKABLE void copyID(const QString& id);

    // The application became active: reloads when the user was away long enough.
    void applicationActiveChanged();

  signals:
    void modelChanged();
    void changed();

  private:
    // Refreshes both lists, then says the properties changed.
    void update();
    QList<PrivacyCategoryRow> categoryRows() const;
    QList<PrivacyPermissionRow> permissionRows() const;
    std::optional<engine::PrivacyItem> item(const QString& id) const;
    engine::PrivacyCategory detailCategory() const;
    // The category's System Settings pane, or the toast that this system has none.
    void openPane(const engine::PrivacyCategory& category);
    QString detailSubtitle() const;

    QPointer<PrivacyModel> model_;
    KeyedRows<PrivacyCategoryRow> categories_;
    KeyedRows<PrivacyPermissionRow> rows_;
};

}  // namespace lumora::app
