// What the large files results screen shows: the filter sidebar (headers and one row per filter
// with its total), the card's title, summary and the walk's line, the list of shown files, the
// empty state, the places the walk skipped, and the action bar; and what each control does. File
// rows are keyed by the file's id and read as the view shows them, sidebar rows by the filter's
// identifier (headers by "header.<n>"). Everything is recomputed from the model whenever it
// changes. GUI thread only.
//
// While the walk still runs and nothing is listed yet (on a system without a file index, the
// whole first part of a scan), the card shows the walk's progress instead of the empty state.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/kit/controls/KeyedListModel.h"
#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesRows.h"

namespace lumora::app {

class LargeFilesResultsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::LargeFilesModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(lumora::app::KeyedListModel* filters READ filters CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    // The places the walk skipped because their disk did not answer; empty when none.
    Q_PROPERTY(QString notAnswering READ notAnswering NOTIFY changed)
    Q_PROPERTY(bool refining READ refining NOTIFY changed)
    Q_PROPERTY(QString refiningText READ refiningText CONSTANT)
    Q_PROPERTY(QString walkPath READ walkPath NOTIFY changed)
    Q_PROPERTY(QString walkAmount READ walkAmount NOTIFY changed)
    Q_PROPERTY(QString toggleAllTitle READ toggleAllTitle NOTIFY changed)
    // Off while nothing is listed: there is nothing to tick.
    Q_PROPERTY(bool toggleAllEnabled READ toggleAllEnabled NOTIFY changed)
    // "list", "empty" or "walking".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(QString listKey READ listKey NOTIFY changed)
    Q_PROPERTY(lumora::app::LargeFilesRows* rows READ rows CONSTANT)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY changed)
    Q_PROPERTY(bool actionEnabled READ actionEnabled NOTIFY changed)
    Q_PROPERTY(bool deleteImmediately READ deleteImmediately NOTIFY changed)

  public:
    explicit LargeFilesResultsScreen(QObject* parent = nullptr);

    LargeFilesModel* model() const { return model_; }
    void setModel(LargeFilesModel* model);

    KeyedRows<LargeFilesFilterRow>* filters() { return &filters_; }
    QString title() const;
    QString summary() const;
    QString notAnswering() const;
    bool refining() const;
    static QString refiningText();
    QString walkPath() const;
    QString walkAmount() const;
    QString toggleAllTitle() const;
    bool toggleAllEnabled() const;
    QString content() const;
    QString listKey() const;
    LargeFilesRows* rows() { return &rows_; }
    QString caption() const;
    QString total() const;
    QString buttonTitle() const;
    bool actionEnabled() const;
    bool deleteImmediately() const;

    Q_INVOKABLE void selectFilter(const QString& identifier);
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void toggleRow(const QString& id);
    // Shows the file in the file manager.
    Q_INVOKABLE void revealRow(const QString& id);
    Q_INVOKABLE void remove();
    // The switch: the mode of the next removal, with a click.
    Q_INVOKABLE void setDeleteImmediately(bool on);

  signals:
    void modelChanged();
    void changed();

  private:
    void update();
    void updateFilters();
    const engine::LargeFile* shownFile(const QString& id) const;

    QPointer<LargeFilesModel> model_;
    KeyedRows<LargeFilesFilterRow> filters_;
    LargeFilesRows rows_;
};

}  // namespace lumora::app
