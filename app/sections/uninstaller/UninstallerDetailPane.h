// What the uninstaller's detail pane shows of the focused application: its header (icon, name,
// version line, mode pill), the four figures, the notice, the items header with the select-all
// button, and the item rows (keyed by the item's path, each with its check or lock, icon, name,
// badges with their tips, location with the home written "~", helper lock and size); and what
// each control does. Empty while no application is focused. Recomputed from the model whenever
// it changes. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/kit/controls/KeyedListModel.h"
#include "app/sections/uninstaller/UninstallerModel.h"
#include "app/sections/uninstaller/UninstallerRows.h"

namespace lumora::app {

class UninstallerDetailPane : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::UninstallerModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // The focused application's id: a new one cross-fades the pane and replays the rows.
    Q_PROPERTY(QString focusKey READ focusKey NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QString versionLine READ versionLine NOTIFY changed)
    Q_PROPERTY(QString pillText READ pillText NOTIFY changed)
    Q_PROPERTY(QColor pillTextColor READ pillTextColor NOTIFY changed)
    Q_PROPERTY(QColor pillBackground READ pillBackground NOTIFY changed)
    // Four UninstallerTile values: total, application, data and caches, last launch.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString noticeSymbol READ noticeSymbol NOTIFY changed)
    Q_PROPERTY(QString itemCount READ itemCount NOTIFY changed)
    Q_PROPERTY(bool showsToggle READ showsToggle NOTIFY changed)
    Q_PROPERTY(QString toggleTitle READ toggleTitle NOTIFY changed)
    // The related items are still being searched for.
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    Q_PROPERTY(lumora::app::KeyedListModel* items READ items CONSTANT)
    Q_PROPERTY(QString likelyTitle READ likelyTitle CONSTANT)
    Q_PROPERTY(QString sharedTitle READ sharedTitle CONSTANT)
    Q_PROPERTY(QString helperTip READ helperTip CONSTANT)
    Q_PROPERTY(QString revealTitle READ revealTitle CONSTANT)

  public:
    explicit UninstallerDetailPane(QObject* parent = nullptr);

    UninstallerModel* model() const { return model_; }
    void setModel(UninstallerModel* model);

    bool shown() const { return focused_.has_value(); }
    QString focusKey() const;
    QString name() const;
    QString icon() const;
    QString versionLine() const;
    QString pillText() const { return pill_.text; }
    QColor pillTextColor() const { return pill_.textColor; }
    QColor pillBackground() const { return pill_.background; }
    QVariantList tiles() const;
    QString notice() const;
    QString noticeSymbol() const;
    QString itemCount() const;
    bool showsToggle() const;
    QString toggleTitle() const;
    bool searching() const;
    KeyedRows<UninstallerItemLine>* items() { return &items_; }
    static QString likelyTitle();
    static QString sharedTitle();
    static QString helperTip();
    static QString revealTitle();

    // How many figures stand in a row `rowWidth` wide: four, or two by two where a title in
    // the interface font would not fit a quarter (the titles are the same for every
    // application).
    Q_INVOKABLE int figureColumns(double rowWidth) const;
    Q_INVOKABLE void toggleFocused();
    Q_INVOKABLE void toggleItem(const QString& id);
    // Shows the item in the file manager.
    Q_INVOKABLE void reveal(const QString& id);

  signals:
    void modelChanged();
    void changed();

  private:
    void update();
    const std::vector<engine::RelatedItem>& focusedItems() const;
    double now() const;

    struct Pill {
        QString text;
        QColor textColor, background;
    };

    QPointer<UninstallerModel> model_;
    std::optional<UninstallerAppEntry> focused_;
    CheckState state_ = CheckState::off;
    Pill pill_;
    KeyedRows<UninstallerItemLine> items_;
};

}  // namespace lumora::app
