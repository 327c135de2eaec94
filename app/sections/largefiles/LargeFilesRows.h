// The typed rows of the large files screens: a place of the intro's picker, a line of the filter
// sidebar (a header or a filter with its total), and a file of the list.
//
// The file rows are read from the model's shown files as the view asks for them, so that a list
// of ten thousand files costs only the rows on screen; a list is told apart from the last by
// being another shared list, not by its paths. Keyed by the file's id.
//
// A new list replaces the rows (a new filter always does), except one of the same filter that only
// drops files, keeping the others' order (a removal): those rows alone are taken out, and the
// others' values are read again. A change of ticks only tells the view that the "checked" role
// changed. GUI thread only.
#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

#include "app/sections/largefiles/LargeFilesModel.h"

namespace lumora::app {

struct LargeFilesPlaceRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString objectId MEMBER objectId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString usage MEMBER usage)
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(double fraction MEMBER fraction)
    Q_PROPERTY(int checkState MEMBER checkState)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(bool divider MEMBER divider)

  public:
    QString key;  // the volume's id
    QString objectId;
    QString name;
    QString usage;
    QString total;
    double fraction = 0;
    int checkState = 0;
    QString symbol;
    bool divider = false;  // a line above: every place but the first
    bool operator==(const LargeFilesPlaceRow&) const = default;
};

struct LargeFilesFilterRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString objectId MEMBER objectId)
    Q_PROPERTY(bool header MEMBER header)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(bool selected MEMBER selected)

  public:
    QString key;  // the filter's identifier, a header's "header.<n>"
    QString objectId;
    bool header = false;
    QString title;
    QString size;
    bool selected = false;
    bool operator==(const LargeFilesFilterRow&) const = default;
};

struct LargeFileRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString objectId MEMBER objectId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString folder MEMBER folder)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString lastOpened MEMBER lastOpened)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(bool checked MEMBER checked)
    Q_PROPERTY(double appearDelay MEMBER appearDelay)

  public:
    QString key;  // the file's path
    QString objectId;
    QString name;
    QString folder;
    QString path;
    QString icon;  // by the file's name: the file itself is never looked at
    QString lastOpened;
    QString size;
    bool checked = false;
    double appearDelay = 0;
    bool operator==(const LargeFileRow&) const = default;
};

class LargeFilesRows : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

  public:
    enum Role {
        key = Qt::UserRole + 1,
        objectId,
        name,
        folder,
        path,
        icon,
        lastOpened,
        size,
        checked,
        delay
    };

    using QAbstractListModel::QAbstractListModel;

    void setModel(LargeFilesModel* model);
    // The model's shown files changed.
    void filesChanged();
    // The model's ticks changed.
    void ticksChanged();

    int count() const;
    // Every role of one row.
    LargeFileRow row(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void countChanged();

  private:
    // Beyond this many runs of rows taken out, a removal's list is shown as a new one.
    static constexpr int maxRemovedRuns = 64;
    bool removeOnly(const largefiles::FileList& list);

    QPointer<LargeFilesModel> model_;
    largefiles::FileList list_;        // the list the view was last told of
    LargeFilesFilter filter_;          // and the filter it was shown by
    std::vector<std::size_t> taking_;  // while rows are taken out: each row's place in `list_`
};

}  // namespace lumora::app
