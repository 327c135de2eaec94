// What the junk results screen shows: the category column (its header button and one card per
// category, or per category with hits while searching), the right pane (the focused category's
// detail, the search hits, or nothing), the rows of its list, and the action bar; and what each
// control does. Rows and cards are keyed lists: a row's key is the entry's id, "/" and its depth
// (a search hit's key adds "@" and its category), a card's key its category's raw value.
// Everything is recomputed from the junk model whenever it changes. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>

#include "app/kit/controls/KeyedListModel.h"
#include "app/sections/junk/JunkModel.h"
#include "app/sections/junk/JunkRows.h"

namespace lumora::app {

namespace junk {

// One line of a results list.
struct Row {
    engine::JunkEntry entry;
    int depth = 0;
    std::optional<QString> caption;
    // "<entry id>/<depth>".
    QString id() const;
};

// The detail list of a category: each entry, and under an expanded group its children.
std::vector<Row> detailRows(const engine::JunkCategory& category,
                            const std::set<std::string>& expanded);
// Search hits as rows, captioned with the category's title and " › " and the parent's title.
std::vector<Row> hitRows(const std::vector<JunkSearchHit>& hits);
// The check box's leading inset: children sit 40 points further right.
double checkInset(int depth);
// The icons of an entry: paths with their size and offset in the 28-point
// frame, drawn last first (the first on top).
QList<JunkRowIcon> entryIcons(const engine::JunkEntry& entry);
// "Инструменты разработчика" for a group of developer tools, else the entry's own title.
QString rowTitle(const engine::JunkEntry& entry);
// The owner note's pill text and tooltip; empty without a note.
std::pair<QString, QString> notePill(const engine::JunkEntry& entry);
// Appear delays: cards, detail rows and search rows.
double cardDelay(int index);
double detailRowDelay(int index);
double hitRowDelay(int index);
// "<checked> из <all> выбрано · <size>".
QString detailCounts(int checked, int all, std::int64_t bytes);
// "«<text>» · найдено <n> · <size>".
QString searchSummary(const QString& text, int hits, std::int64_t bytes);

}  // namespace junk

class JunkResultsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::app::JunkModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString toggleAllTitle READ toggleAllTitle NOTIFY changed)
    // The disks the scan passed over, named; empty when every disk answered.
    Q_PROPERTY(QString notAnswering READ notAnswering NOTIFY changed)
    // Off while there is nothing to select.
    Q_PROPERTY(bool toggleAllEnabled READ toggleAllEnabled NOTIFY changed)
    // What stands where the right pane would be when the scan found nothing; empty otherwise.
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(lumora::app::KeyedListModel* cards READ cards CONSTANT)
    // "detail", "search" or "" (nothing found).
    Q_PROPERTY(QString pane READ pane NOTIFY changed)
    Q_PROPERTY(QString detailKey READ detailKey NOTIFY changed)
    Q_PROPERTY(QString detailTitle READ detailTitle NOTIFY changed)
    Q_PROPERTY(QString detailBlurb READ detailBlurb NOTIFY changed)
    Q_PROPERTY(QString detailToggleTitle READ detailToggleTitle NOTIFY changed)
    Q_PROPERTY(QString detailCounts READ detailCounts NOTIFY changed)
    Q_PROPERTY(QString searchSummary READ searchSummary NOTIFY changed)
    Q_PROPERTY(QString selectFoundTitle READ selectFoundTitle NOTIFY changed)
    Q_PROPERTY(bool selectFoundEnabled READ selectFoundEnabled NOTIFY changed)
    // The key the list's stagger restarts on: the focused category, or the search text.
    Q_PROPERTY(QString listKey READ listKey NOTIFY changed)
    Q_PROPERTY(lumora::app::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(bool cleanEnabled READ cleanEnabled NOTIFY changed)

  public:
    explicit JunkResultsScreen(QObject* parent = nullptr);

    JunkModel* model() const { return model_; }
    void setModel(JunkModel* model);

    QString toggleAllTitle() const;
    QString notAnswering() const;
    bool toggleAllEnabled() const;
    QString emptyTitle() const;
    KeyedRows<JunkCardRow>* cards() { return &cards_; }
    QString pane() const;
    QString detailKey() const;
    QString detailTitle() const;
    QString detailBlurb() const;
    QString detailToggleTitle() const;
    QString detailCounts() const;
    QString searchSummary() const;
    QString selectFoundTitle() const;
    bool selectFoundEnabled() const;
    QString listKey() const;
    KeyedRows<JunkEntryRow>* rows() { return &rows_; }
    QString total() const;
    bool cleanEnabled() const;

    // The pixel size of a card's title `width` wide: the label size where each of its words fits
    // a line, else smaller, down to the caption size, so that it breaks only between words.
    Q_INVOKABLE int cardTitleSize(const QString& title, double width) const;

    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void toggleCategory(const QString& raw);
    Q_INVOKABLE void tapCard(const QString& raw);
    Q_INVOKABLE void toggleDetail();
    Q_INVOKABLE void selectFound();
    Q_INVOKABLE void toggleRow(const QString& key);
    Q_INVOKABLE void expandRow(const QString& key);
    Q_INVOKABLE void revealRow(const QString& key);
    Q_INVOKABLE void clean();

  signals:
    void modelChanged();
    void changed();

  private:
    void update();
    JunkCardRow cardRow(const engine::JunkCategory& category, int index,
                        const std::vector<JunkSearchHit>& hits) const;
    // Also remembers the row's entry for its actions.
    JunkEntryRow entryRow(const junk::Row& row, const QString& key, double delay);
    std::vector<engine::JunkEntry> found() const;
    const engine::JunkCategory* category(const QString& raw) const;

    QPointer<JunkModel> model_;
    KeyedRows<JunkCardRow> cards_;
    KeyedRows<JunkEntryRow> rows_;
    std::map<QString, engine::JunkEntry> rowEntries_;  // by row key
};

}  // namespace lumora::app
