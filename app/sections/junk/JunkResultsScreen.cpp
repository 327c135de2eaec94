/*
 * Turns the junk model's results into cards, rows and texts for QML, and passes the user's actions
 * back to the model. The model's results, selection and search signals each run update(), which
 * rebuilds both lists and then emits changed(), whereupon bindings read the text getters again,
 * straight from the model. Row actions find their entry by key in rowEntries_, which update()
 * refills along with the rows, while card actions find their category in the model by its raw
 * value. The functions in the junk namespace hold no state and work out layout, delays and
 * wording.
 */
#include "app/sections/junk/JunkResultsScreen.h"

#include <QCoreApplication>
#include <QFont>

#include <algorithm>

#include "app/kit/controls/RowValue.h"
#include "app/kit/text/CountText.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/text/SkippedDisks.h"
#include "app/kit/text/WordFit.h"
#include "app/kit/theme/FileIcon.h"
#include "app/kit/theme/Metrics.h"
#include "app/kit/theme/Palette.h"
#include "app/kit/theme/Theme.h"
#include "app/sections/junk/JunkMetrics.h"
#include "app/sections/junk/JunkPresentation.h"
#include "app/shell/desktop/Workspace.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/FileManagerToast.h"

namespace lumora::app {
namespace {

QString raw(engine::JunkCategoryID id) {
    // The length is passed along, so the raw value needs no terminating null.
    return QString::fromLatin1(engine::rawValue(id).data(), engine::rawValue(id).size());
}

// A size dims to 48 % when nothing of it is checked.
QColor sizeColor(CheckState state) {
    return colors::text(state == CheckState::off ? 0.48 : 1.0);
}

}  // namespace

namespace junk {

QString Row::id() const {
    // The depth keeps a top-level entry apart from a child with the same id.
    return QString::fromStdString(entry.id()) + QStringLiteral("/") + QString::number(depth);
}

std::vector<Row> detailRows(const engine::JunkCategory& category,
                            const std::set<std::string>& expanded) {
    std::vector<Row> rows;
    for (const engine::JunkEntry& entry : category.entries) {
        rows.push_back({entry, 0, std::nullopt});
        // A leaf or a closed group gives one row. An open group with three children gives four:
        // itself at depth 0 and the children at depth 1. Nothing deeper is listed.
        if (entry.isLeaf() || !expanded.contains(entry.id())) continue;
        for (const engine::JunkEntry& child : entry.children)
            rows.push_back({child, 1, std::nullopt});
    }
    return rows;
}

// Gives exactly one row for each hit, in the same order; update() relies on this when it pairs
// list[i] with hits[i].
std::vector<Row> hitRows(const std::vector<JunkSearchHit>& hits) {
    std::vector<Row> rows;
    for (const JunkSearchHit& hit : hits) {
        QString caption = title(hit.category);
        if (hit.parent) caption += QStringLiteral(" › ") + QString::fromStdString(*hit.parent);
        rows.push_back({hit.entry, 0, caption});
    }
    return rows;
}

double checkInset(int depth) {
    return depth == 0 ? -6 : 34;
}

QList<JunkRowIcon> entryIcons(const engine::JunkEntry& entry) {
    auto icon = [](const std::string& path, double size, double offset) {
        const QString shown = QString::fromStdString(path);
        return JunkRowIcon{shown, fileIconSource(shown), size, offset};
    };
    using Case = engine::JunkEntryKind::Case;
    switch (entry.kind.kind()) {
        case Case::app:
            // An application without a known bundle path falls through to the icon of the entry's
            // own path at the end.
            if (entry.kind.asApp()->appURL)
                return {icon(*entry.kind.asApp()->appURL, junk::rowIconSize, 0)};
            break;
        case Case::vendor: {
            const std::vector<std::string>& urls = entry.kind.asVendor()->appURLs;
            if (urls.empty()) break;
            // A single icon fills the row's icon size. Several are drawn at 20 points, each 4
            // further in, and at most three are used: with five paths the offsets are 8, 4 and 0,
            // and the farthest edge is at 20 + 8 = 28, the width of the frame.
            const double size = urls.size() == 1 ? junk::rowIconSize : 20;
            QList<JunkRowIcon> icons;
            // Last first, so the first lies on top.
            for (int i = static_cast<int>(std::min<std::size_t>(urls.size(), 3)) - 1; i >= 0; --i)
                icons << icon(urls[static_cast<std::size_t>(i)], size, 4.0 * i);
            return icons;
        }
        case Case::system:
            return {icon("/System/Library/CoreServices/Finder.app", junk::rowIconSize, 0)};
        case Case::developerTools:
            return {icon("/System/Applications/Utilities/Terminal.app", junk::rowIconSize, 0)};
        default:
            break;
    }
    // An entry that carries just the url, so that id() gives a bare path even for a group, whose
    // own id starts with "group:".
    engine::JunkEntry plain;
    plain.url = entry.url;
    return {icon(plain.id(), junk::rowIconSize, 0)};
}

QString rowTitle(const engine::JunkEntry& entry) {
    // A single leaf of this kind keeps its own title; the common name is for the group.
    if (entry.kind.kind() == engine::JunkEntryKind::Case::developerTools && !entry.isLeaf())
        return Lumora::tr("Инструменты разработчика");
    return QString::fromStdString(entry.title);
}

std::pair<QString, QString> notePill(const engine::JunkEntry& entry) {
    if (!entry.ownerNote) return {};
    // Every note other than sharedComponent is worded as an old version, so a new value of
    // JunkOwnerNote needs a branch of its own here.
    if (*entry.ownerNote == engine::JunkOwnerNote::sharedComponent)
        return {
            Lumora::tr("Общий компонент"),
            Lumora::tr("Библиотека, которую встраивают многие программы разных производителей")};
    return {Lumora::tr("Старая версия"),
            Lumora::tr("Файлы прежних версий этой программы: новая версия ими не пользуется")};
}

double cardDelay(int index) {
    // Card 3 waits 0.08 + 0.105 = 0.185; from card 12 on the delay stays at 0.5, so a long column
    // does not keep its last cards back.
    return 0.08 + 0.035 * std::min(index, 12);
}

double detailRowDelay(int index) {
    // Grows up to row 14, then stays at 0.1 + 0.392 = 0.492.
    return 0.1 + 0.028 * std::min(index, 14);
}

double hitRowDelay(int index) {
    // Shorter steps than in the detail list: the delay ends at 0.05 + 0.28 = 0.33 from row 14 on.
    return 0.05 + 0.02 * std::min(index, 14);
}

QString detailCounts(int checked, int all, std::int64_t bytes) {
    return Lumora::tr("%1 из %2 выбрано · %3")
        .arg(countText(checked), countText(all), sizeText(bytes));
}

QString searchSummary(const QString& text, int hits, std::int64_t bytes) {
    // One arg() for all three: a search text holding "%2" must not be filled in turn.
    return Lumora::tr("«%1» · найдено %2 · %3").arg(text, countText(hits), sizeText(bytes));
}

}  // namespace junk

JunkResultsScreen::JunkResultsScreen(QObject* parent) : QObject(parent) {}

void JunkResultsScreen::setModel(JunkModel* model) {
    // model_ is a QPointer and turns null when the model is destroyed, so the getters test it each
    // time instead of once here.
    if (model == model_) return;
    // Cuts all connections from the old model to this screen, so that it can no longer trigger
    // updates after the switch.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        for (void (JunkModel::*signal)() : std::initializer_list<void (JunkModel::*)()>{
                 &JunkModel::resultsChanged, &JunkModel::selectionChanged,
                 &JunkModel::searchChanged})
            connect(model_, signal, this, &JunkResultsScreen::update);
    }
    // update() also runs when the model was set to null; it then empties both lists and the
    // getters fall back to their defaults.
    emit modelChanged();
    update();
}

void JunkResultsScreen::update() {
    QList<JunkCardRow> cards;
    QList<JunkEntryRow> rows;
    // Cleared before the rows are built because entryRow() fills it again; keys of rows no longer
    // listed thus stop working.
    rowEntries_.clear();
    if (model_) {
        // Searched once and handed to every card, so that the cards do not each search anew.
        // Without a search the hits are empty.
        const std::vector<JunkSearchHit> hits = model_->searchHits();
        const bool searching = model_->isSearching();
        // While searching, a category without hits gets no card. The index is the number of cards
        // so far, not the place in the model, so the delays run on without gaps.
        for (const engine::JunkCategory& category : model_->categories())
            if (!searching || JunkModel::hitCount(category.id, hits) > 0)
                cards << cardRow(category, static_cast<int>(cards.size()), hits);
        if (searching) {
            // The key comes from the hit's own id and not from Row::id(), as the detail rows' keys
            // do; the "/0" is the depth that hitRows() gives each row.
            const std::vector<junk::Row> list = junk::hitRows(hits);
            for (std::size_t i = 0; i < list.size(); ++i)
                rows << entryRow(list[i], QString::fromStdString(hits[i].id()) + "/0",
                                 junk::hitRowDelay(static_cast<int>(i)));
        } else if (const engine::JunkCategory* focused = model_->focused()) {
            const std::vector<junk::Row> list = junk::detailRows(*focused, model_->expanded());
            for (std::size_t i = 0; i < list.size(); ++i)
                rows << entryRow(list[i], list[i].id(), junk::detailRowDelay(static_cast<int>(i)));
        }
    }
    // Both lists are replaced before changed() goes out, so a binding that reacts to it finds rows
    // and texts of the same state.
    cards_.setRows(std::move(cards));
    rows_.setRows(std::move(rows));
    emit changed();
}

JunkCardRow JunkResultsScreen::cardRow(const engine::JunkCategory& category, int index,
                                       const std::vector<JunkSearchHit>& hits) const {
    const std::vector<engine::JunkEntry> leaves = category.leaves();
    const CheckState state = model_->selectionState(leaves);
    const bool searching = model_->isSearching();
    // Counts leaves, not entries: a group with five children adds five to the total and, with two
    // of them checked, two to the count.
    const int checked = static_cast<int>(std::count_if(
        leaves.begin(), leaves.end(),
        [this](const engine::JunkEntry& e) { return model_->checked().contains(e.id()); }));
    // A search changes just the subtitle's count; the size and the check box still speak for the
    // whole category, not for its hits.
    const QString subtitle =
        searching
            ? Lumora::tr("Совпадений: %1").arg(countText(JunkModel::hitCount(category.id, hits)))
            : Lumora::tr("%1 из %2 выбрано")
                  .arg(countText(checked), countText(static_cast<std::int64_t>(leaves.size())));
    const Gradient gradient = junk::gradient(category.id);
    const engine::JunkCategory* focused = model_->focused();
    // No card is marked as focused during a search, because the right pane then shows hits from
    // all categories. The check state goes to QML as a plain int.
    return {.key = raw(category.id),
            .title = junk::title(category.id),
            .symbol = junk::symbol(category.id),
            .gradientLight = gradient.light,
            .gradientDark = gradient.dark,
            .subtitle = subtitle,
            .sizeText = junk::sizeText(category.totalSize()),
            .sizeColor = sizeColor(state),
            .checkState = static_cast<int>(state),
            .focused = !searching && focused && focused->id == category.id,
            .delay = junk::cardDelay(index),
            .objectId = QStringLiteral("junk.category.") + raw(category.id)};
}

JunkEntryRow JunkResultsScreen::entryRow(const junk::Row& row, const QString& key, double delay) {
    const engine::JunkEntry& e = row.entry;
    // Taken over the entry's leaves, so a group's box and the dimming of its size follow its
    // children.
    const CheckState state = model_->selectionState(e.leaves());
    const bool expanded = model_->expanded().contains(e.id());
    const auto [pill, tooltip] = junk::notePill(e);
    // A copy, so the row's actions work on the entry as it was listed and do not point into the
    // model's categories. Of two rows with the same key, the later one would replace the earlier
    // here.
    rowEntries_[key] = e;
    return {.key = key,
            .title = junk::rowTitle(e),
            .caption = row.caption.value_or(QString()),
            .depth = row.depth,
            .checkState = static_cast<int>(state),
            .checkInset = junk::checkInset(row.depth),
            .sizeText = junk::sizeText(e.size),
            .sizeColor = sizeColor(state),
            .hasChildren = !e.isLeaf(),
            .expanded = expanded,
            .expandTitle = expanded ? Lumora::tr("Скрыть") : Lumora::tr("Показать"),
            .chevronAngle = expanded ? 180.0 : 0.0,
            .pill = pill,
            .pillTooltip = tooltip,
            .gray = e.isGray,
            .needsPrivileges = e.needsPrivileges,
            .icons = rowValues(junk::entryIcons(e)),
            .delay = delay};
}

QString JunkResultsScreen::notAnswering() const {
    return model_ ? skippedDisksText(model_->notAnswering(), model_->app().home()) : QString();
}

QString JunkResultsScreen::toggleAllTitle() const {
    // Covers the leaves of all categories, also those hidden by a search. Without a model it
    // offers to select.
    return model_ && model_->allChecked() ? Lumora::tr("Снять все") : Lumora::tr("Выбрать все");
}

bool JunkResultsScreen::toggleAllEnabled() const {
    return model_ && !model_->categories().empty();
}

QString JunkResultsScreen::emptyTitle() const {
    // Stays empty during a search, even when there are no categories, because pane() then answers
    // "search" and the right pane is in use.
    if (!model_ || !model_->categories().empty() || model_->isSearching()) return {};
    return Lumora::tr("Мусор не найден");
}

QString JunkResultsScreen::pane() const {
    if (!model_) return {};
    // The search comes before the focus, which is kept meanwhile and shows again once the search
    // text is cleared.
    if (model_->isSearching()) return QStringLiteral("search");
    return model_->focused() ? QStringLiteral("detail") : QString();
}

QString JunkResultsScreen::detailKey() const {
    // Like the other detail getters, goes through focused(), so with results but no valid choice
    // it speaks of the first category.
    const engine::JunkCategory* focused = model_ ? model_->focused() : nullptr;
    return focused ? raw(focused->id) : QString();
}

QString JunkResultsScreen::detailTitle() const {
    const engine::JunkCategory* focused = model_ ? model_->focused() : nullptr;
    return focused ? junk::title(focused->id) : QString();
}

QString JunkResultsScreen::detailBlurb() const {
    const engine::JunkCategory* focused = model_ ? model_->focused() : nullptr;
    return focused ? junk::blurb(focused->id) : QString();
}

QString JunkResultsScreen::detailToggleTitle() const {
    const engine::JunkCategory* focused = model_ ? model_->focused() : nullptr;
    // A partly checked category still offers to select all; the title turns only when every leaf
    // is checked.
    return focused && model_->selectionState(focused->leaves()) == CheckState::on
               ? Lumora::tr("Снять все")
               : Lumora::tr("Выбрать все");
}

QString JunkResultsScreen::detailCounts() const {
    const engine::JunkCategory* focused = model_ ? model_->focused() : nullptr;
    if (!focused) return {};
    int checked = 0, all = 0;
    std::int64_t bytes = 0;
    // With leaves of 10, 20 and 30 bytes and the first two checked, this gives 2 of 3 and 30
    // bytes.
    for (const engine::JunkEntry& leaf : focused->leaves()) {
        ++all;
        if (!model_->checked().contains(leaf.id())) continue;
        ++checked;
        bytes += leaf.size;
    }
    return junk::detailCounts(checked, all, bytes);
}

QString JunkResultsScreen::searchSummary() const {
    if (!model_) return {};
    const std::vector<JunkSearchHit> hits = model_->searchHits();
    std::int64_t total = 0;
    // Adds up all hits, checked or not. A matching group is one hit with its whole size.
    for (const JunkSearchHit& hit : hits) total += hit.entry.size;
    return junk::searchSummary(model_->searchText(), static_cast<int>(hits.size()), total);
}

// Breaks the hits down into leaves, so selecting a found group reaches its children although the
// search lists only the group.
std::vector<engine::JunkEntry> JunkResultsScreen::found() const {
    std::vector<engine::JunkEntry> leaves;
    if (!model_) return leaves;
    for (const JunkSearchHit& hit : model_->searchHits()) {
        std::vector<engine::JunkEntry> more = hit.entry.leaves();
        leaves.insert(leaves.end(), more.begin(), more.end());
    }
    return leaves;
}

QString JunkResultsScreen::selectFoundTitle() const {
    const std::vector<engine::JunkEntry> leaves = found();
    // all_of is true for an empty list; without the first test the title would offer to deselect
    // when nothing was found.
    const bool all = !leaves.empty() && std::all_of(leaves.begin(), leaves.end(), [this](auto& e) {
        return model_->checked().contains(e.id());
    });
    return all ? Lumora::tr("Снять найденное") : Lumora::tr("Выбрать найденное");
}

bool JunkResultsScreen::selectFoundEnabled() const {
    return !found().empty();
}

QString JunkResultsScreen::listKey() const {
    if (!model_) return {};
    // The prefixes keep a search for a category's raw value apart from that category's own list.
    // Each change of the search text gives a new key.
    return model_->isSearching() ? QStringLiteral("search:") + model_->searchText()
                                 : QStringLiteral("category:") + detailKey();
}

QString JunkResultsScreen::total() const {
    return junk::sizeText(model_ ? model_->checkedBytes() : 0);
}

bool JunkResultsScreen::cleanEnabled() const {
    // Goes by bytes, not by count, so checked entries that add up to zero bytes leave the button
    // off.
    return model_ && model_->checkedBytes() > 0;
}

// The pointer leads into the model's categories and must not be kept past a change of them. An
// unknown raw value gives null, and the card actions then do nothing.
const engine::JunkCategory* JunkResultsScreen::category(const QString& rawValue) const {
    if (!model_) return nullptr;
    for (const engine::JunkCategory& c : model_->categories())
        if (raw(c.id) == rawValue) return &c;
    return nullptr;
}

int JunkResultsScreen::cardTitleSize(const QString& title, double width) const {
    const Metrics metrics;
    // The words are measured in the theme's family at medium weight; a title drawn in another font
    // could break inside a word at the size returned.
    QFont font(Theme::fontFamily());
    font.setPixelSize(static_cast<int>(metrics.textLabel));
    font.setWeight(QFont::Medium);
    return wordFittingPixelSize(title, font, width, static_cast<int>(metrics.textCaption));
}

void JunkResultsScreen::toggleAll() {
    if (model_) model_->toggleAll();
}

void JunkResultsScreen::toggleCategory(const QString& rawValue) {
    // A category is found only when there is a model, so model_ needs no test of its own here.
    if (const engine::JunkCategory* c = category(rawValue)) model_->toggle(c->leaves());
}

void JunkResultsScreen::tapCard(const QString& rawValue) {
    const engine::JunkCategory* c = category(rawValue);
    if (!c) return;
    // Copied out first, so that focus() does not depend on a pointer into the categories after
    // setSearch() has sent its changes around.
    const engine::JunkCategoryID id = c->id;
    // The search has to end, or pane() would go on showing hits instead of the category just
    // tapped.
    if (model_->isSearching()) model_->setSearch({});
    model_->focus(id);
}

void JunkResultsScreen::toggleDetail() {
    if (const engine::JunkCategory* focused = model_ ? model_->focused() : nullptr)
        model_->toggle(focused->leaves());
}

void JunkResultsScreen::selectFound() {
    const std::vector<engine::JunkEntry> leaves = found();
    // found() is empty without a model, so this test covers that case as well.
    if (!leaves.empty()) model_->toggle(leaves);
}

void JunkResultsScreen::toggleRow(const QString& key) {
    auto row = rowEntries_.find(key);
    // A key that is no longer listed is ignored.
    if (row != rowEntries_.end()) model_->toggle(row->second.leaves());
}

void JunkResultsScreen::expandRow(const QString& key) {
    auto row = rowEntries_.find(key);
    if (row == rowEntries_.end()) return;
    // A copy, not a reference: toggling can bring the model's signals back into update(), which
    // clears rowEntries_ and would destroy the entry while it is in use.
    const engine::JunkEntry entry = row->second;
    model_->play(SoundCue::tap);
    model_->toggleExpanded(entry);
}

void JunkResultsScreen::revealRow(const QString& key) {
    auto row = rowEntries_.find(key);
    if (row == rowEntries_.end()) return;
    // The whole selection in one request: a group of hundreds opens its folders once each.
    std::vector<std::string> paths;
    // Takes the leaves' paths, so a group reveals its children and not itself.
    for (const engine::JunkEntry& leaf : row->second.leaves()) paths.push_back(leaf.url);
    revealInFileManager(model_->app(), paths);
}

void JunkResultsScreen::clean() {
    if (model_) model_->requestClean();
}

}  // namespace lumora::app
