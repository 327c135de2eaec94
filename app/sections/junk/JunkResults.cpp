// The junk model's results: focus, search, and the selection's totals over the findings.
#include <QString>

#include <algorithm>

#include "app/sections/junk/JunkListOrder.h"
#include "app/sections/junk/JunkModel.h"
#include "app/shell/model/AppModel.h"
#include "platform/Text.h"

namespace lumora::app {
namespace {

// Spaces and tabs at both ends go; line breaks stay.
std::string trimmedBlanks(const std::string& text) {
    const QString s = QString::fromStdString(text);
    // Separator_Space takes in the space and the no-break space but not the tab, a control
    // character, so the tab is named on its own.
    auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    // The second loop stops at first, so a text of blanks alone gives a length of 0 and an empty
    // result.
    qsizetype first = 0, last = s.size();
    while (first < last && blank(s[first])) ++first;
    while (last > first && blank(s[last - 1])) --last;
    return s.mid(first, last - first).toStdString();
}

// The entry's path as its id writes it: a group's id is "group:<title>:<path>".
std::string plainPath(const engine::JunkEntry& entry) {
    // The prefix is cut by length, so a colon in the title does no harm: title "Foo" and path "/a"
    // make "group:Foo:/a", and 6 + 3 + 1 = 10 characters go.
    const std::string id = entry.id();
    return entry.isLeaf() ? id : id.substr(std::string("group:").size() + entry.title.size() + 1);
}

bool matches(const engine::JunkEntry& entry, const std::string& query) {
    // The query must already be in lower case and not empty, since an empty one is found in every
    // text; searchHits() sees to both.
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
    return selection_.allChecked(allLeaves());
}

std::int64_t JunkModel::checkedBytes() const {
    return selection_.checkedBytes(allLeaves());
}

int JunkModel::needsHelper() const {
    // Test mode is asked first, so the helper's status is not read there.
    if (testMode() || app_.helper().status().takesRequests()) return 0;
    return selection_.checkedNeedingPrivileges(allLeaves());
}

std::vector<std::string> JunkModel::pathsThroughHelper() const {
    return selection_.checkedPathsNeedingPrivileges(allLeaves());
}

// The pointer leads into categories_ and holds until that list changes. A focusedCategory_ missing
// from the results stays stored, and the first category stands in for it.
const engine::JunkCategory* JunkModel::focused() const {
    if (categories_.empty()) return nullptr;
    auto found =
        std::find_if(categories_.begin(), categories_.end(),
                     [this](const engine::JunkCategory& c) { return c.id == focusedCategory_; });
    return found != categories_.end() ? &*found : &categories_.front();
}

CheckState JunkModel::selectionState(const std::vector<engine::JunkEntry>& entries) const {
    return selection_.state(entries);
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
            // A matching group stands for its children, which are then not listed, so no size
            // counts twice in a sum over the hits.
            if (matches(entry, query)) {
                hits.push_back({entry, category.id, std::nullopt});
                continue;
            }
            for (const engine::JunkEntry& child : entry.children)
                if (matches(child, query)) hits.push_back({child, category.id, entry.title});
        }
    }
    // Stable, so hits that compare equal keep the order of their categories.
    std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        return junk::listedBefore(a.entry, b.entry);
    });
    return hits;
}

int JunkModel::hitCount(engine::JunkCategoryID category, const std::vector<SearchHit>& hits) {
    return static_cast<int>(std::count_if(hits.begin(), hits.end(), [category](const SearchHit& h) {
        return h.category == category;
    }));
}

// The change is made on a copy and handed over whole through setSelection(); the result of
// toggle() picks the sound.
void JunkModel::toggle(const std::vector<engine::JunkEntry>& entries) {
    JunkSelection next = selection_;
    play(next.toggle(entries) ? SoundCue::checkOff : SoundCue::checkOn);
    setSelection(std::move(next));
}

void JunkModel::toggleAll() {
    JunkSelection next = selection_;
    play(next.toggleAll(allLeaves()) ? SoundCue::checkOff : SoundCue::checkOn);
    setSelection(std::move(next));
}

void JunkModel::focus(engine::JunkCategoryID category) {
    // Compares the stored category, not focused(): choosing the first category while it merely
    // stands in still stores it and signals.
    if (focusedCategory_ == category) return;
    play(SoundCue::tap);
    focusedCategory_ = category;
    emit resultsChanged();
}

void JunkModel::toggleExpanded(const engine::JunkEntry& entry) {
    JunkSelection next = selection_;
    next.toggleExpanded(entry);
    setSelection(std::move(next));
}

}  // namespace lumora::app
