// The junk model's results: selection, expansion, focus, search and the totals.
#include <QString>

#include <algorithm>

#include "app/sections/junk/JunkModel.h"
#include "app/shell/model/AppModel.h"
#include "platform/Text.h"

namespace lumora::app {
namespace {

// Spaces and tabs at both ends go; line breaks stay.
std::string trimmedBlanks(const std::string& text) {
    const QString s = QString::fromStdString(text);
    auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype first = 0, last = s.size();
    while (first < last && blank(s[first])) ++first;
    while (last > first && blank(s[last - 1])) --last;
    return s.mid(first, last - first).toStdString();
}

// The entry's path as its id writes it: a group's id is "group:<title>:<path>".
std::string plainPath(const engine::JunkEntry& entry) {
    const std::string id = entry.id();
    return entry.isLeaf() ? id : id.substr(std::string("group:").size() + entry.title.size() + 1);
}

bool matches(const engine::JunkEntry& entry, const std::string& query) {
    return platform::text::lower(entry.title).find(query) != std::string::npos ||
           platform::text::lower(plainPath(entry)).find(query) != std::string::npos;
}

}  // namespace

std::vector<engine::JunkEntry> JunkModel::allLeaves() const {
    std::vector<engine::JunkEntry> leaves;
    for (const engine::JunkCategory& category : categories_) {
        std::vector<engine::JunkEntry> more = category.leaves();
        leaves.insert(leaves.end(), more.begin(), more.end());
    }
    return leaves;
}

bool JunkModel::allChecked() const {
    if (checked_.empty()) return false;
    for (const engine::JunkEntry& leaf : allLeaves())
        if (!leaf.isGray && !checked_.contains(leaf.id())) return false;
    return true;
}

std::int64_t JunkModel::checkedBytes() const {
    std::int64_t total = 0;
    for (const engine::JunkEntry& leaf : allLeaves())
        if (checked_.contains(leaf.id())) total += leaf.size;
    return total;
}

int JunkModel::needsHelper() const {
    if (testMode() || app_.helper().status().takesRequests()) return 0;
    int count = 0;
    for (const engine::JunkEntry& leaf : allLeaves())
        if (leaf.needsPrivileges && checked_.contains(leaf.id())) ++count;
    return count;
}

const engine::JunkCategory* JunkModel::focused() const {
    if (categories_.empty()) return nullptr;
    auto found =
        std::find_if(categories_.begin(), categories_.end(),
                     [this](const engine::JunkCategory& c) { return c.id == focusedCategory_; });
    return found != categories_.end() ? &*found : &categories_.front();
}

CheckState JunkModel::selectionState(const std::vector<engine::JunkEntry>& entries) const {
    const auto count =
        std::count_if(entries.begin(), entries.end(),
                      [this](const engine::JunkEntry& e) { return checked_.contains(e.id()); });
    if (count == 0) return CheckState::off;
    return count == static_cast<std::ptrdiff_t>(entries.size()) ? CheckState::on
                                                                : CheckState::mixed;
}

bool JunkModel::isSearching() const {
    return !trimmedBlanks(search_).empty();
}

std::vector<JunkSearchHit> JunkModel::searchHits() const {
    const std::string query = platform::text::lower(trimmedBlanks(search_));
    std::vector<SearchHit> hits;
    if (query.empty()) return hits;
    for (const engine::JunkCategory& category : categories_) {
        for (const engine::JunkEntry& entry : category.entries) {
            if (matches(entry, query)) {
                hits.push_back({entry, category.id, std::nullopt});
                continue;
            }
            for (const engine::JunkEntry& child : entry.children)
                if (matches(child, query)) hits.push_back({child, category.id, entry.title});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        return a.entry.size > b.entry.size;
    });
    return hits;
}

int JunkModel::hitCount(engine::JunkCategoryID category, const std::vector<SearchHit>& hits) {
    return static_cast<int>(std::count_if(hits.begin(), hits.end(), [category](const SearchHit& h) {
        return h.category == category;
    }));
}

void JunkModel::toggle(const std::vector<engine::JunkEntry>& entries) {
    const bool uncheck = selectionState(entries) == CheckState::on;
    play(uncheck ? SoundCue::checkOff : SoundCue::checkOn);
    std::set<std::string> checked = checked_;
    for (const engine::JunkEntry& entry : entries) {
        if (uncheck)
            checked.erase(entry.id());
        else
            checked.insert(entry.id());
    }
    setChecked(std::move(checked));
}

void JunkModel::toggleAll() {
    const bool wasAll = allChecked();
    play(wasAll ? SoundCue::checkOff : SoundCue::checkOn);
    std::set<std::string> checked;
    if (!wasAll)
        for (const engine::JunkEntry& leaf : allLeaves())
            if (!leaf.isGray) checked.insert(leaf.id());
    setChecked(std::move(checked));
}

void JunkModel::focus(engine::JunkCategoryID category) {
    if (focusedCategory_ == category) return;
    play(SoundCue::tap);
    focusedCategory_ = category;
    emit resultsChanged();
}

void JunkModel::toggleExpanded(const engine::JunkEntry& entry) {
    std::set<std::string> expanded = expanded_;
    if (!expanded.erase(entry.id())) expanded.insert(entry.id());
    setExpanded(std::move(expanded));
}

}  // namespace lumora::app
