// What the uninstaller's list screen shows besides the detail pane: the Full Disk Access notice,
// the sort control, the select-unused and clear-selection buttons, the application rows (keyed
// by the bundle's path, each with its check, caption, colours, size and entry delay), the empty
// line of a search without a match, and the action bar; and what each control does. Everything
// is recomputed from the model whenever it changes. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "app/kit/controls/KeyedListModel.h"
#include "app/sections/uninstaller/UninstallerModel.h"
#include "app/sections/uninstaller/UninstallerRows.h"

namespace lumora::app {

class UninstallerListScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::UninstallerModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool showsAccessNotice READ showsAccessNotice NOTIFY changed)
    Q_PROPERTY(QString accessNotice READ accessNotice CONSTANT)
    Q_PROPERTY(QString accessButton READ accessButton CONSTANT)
    // The disks the list could not be read from, named; empty when every disk answered.
    Q_PROPERTY(QString notAnswering READ notAnswering NOTIFY changed)
    Q_PROPERTY(QVariantList sortOptions READ sortOptions CONSTANT)
    Q_PROPERTY(QString sort READ sort NOTIFY changed)
    Q_PROPERTY(QString selectUnusedTitle READ selectUnusedTitle NOTIFY changed)
    Q_PROPERTY(bool selectUnusedEnabled READ selectUnusedEnabled NOTIFY changed)
    Q_PROPERTY(bool showsClearSelection READ showsClearSelection NOTIFY changed)
    Q_PROPERTY(QString clearSelectionTitle READ clearSelectionTitle CONSTANT)
    Q_PROPERTY(lumora::app::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool showsNothingFound READ showsNothingFound NOTIFY changed)
    // "Ничего не найдено" under a search or filter; where there are no applications at all, the
    // folders they were looked for in.
    Q_PROPERTY(QString nothingFound READ nothingFound NOTIFY changed)
    Q_PROPERTY(QString systemAppTip READ systemAppTip CONSTANT)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(QString buttonTitle READ buttonTitle CONSTANT)
    Q_PROPERTY(bool actionEnabled READ actionEnabled NOTIFY changed)

  public:
    explicit UninstallerListScreen(QObject* parent = nullptr);

    UninstallerModel* model() const { return model_; }
    void setModel(UninstallerModel* model);

    bool showsAccessNotice() const;
    static QString accessNotice();
    static QString accessButton();
    QString notAnswering() const;
    static QVariantList sortOptions();
    QString sort() const;
    QString selectUnusedTitle() const;
    bool selectUnusedEnabled() const;
    bool showsClearSelection() const;
    static QString clearSelectionTitle();
    KeyedRows<UninstallerAppLine>* rows() { return &rows_; }
    bool showsNothingFound() const;
    QString nothingFound() const;
    static QString systemAppTip();
    QString caption() const;
    QString total() const;
    static QString buttonTitle();
    bool actionEnabled() const;

    // The notice's button: the settings pane, or a toast saying this system has none.
    Q_INVOKABLE void askForAccess();
    Q_INVOKABLE void chooseSort(const QString& sort);
    Q_INVOKABLE void selectUnused();
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void toggleApp(const QString& id);
    Q_INVOKABLE void focus(const QString& id);
    Q_INVOKABLE void remove();

  signals:
    void modelChanged();
    void changed();

  private:
    void update();
    double now() const;

    QPointer<UninstallerModel> model_;
    KeyedRows<UninstallerAppLine> rows_;
    UninstallSelection summary_;  // computed once per change, not per row
    int unusedCount_ = 0;         // likewise: each counts calendar days for every application
};

}  // namespace lumora::app
