#pragma once
// Names a user reads, put in the order every list shows names (`platform::text::standardSortKey`:
// the interface language's letters, numbers by value, names the collator finds equal by their code
// points). One collation key per name, so that a long list's sort compares bytes. Any thread.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/LocalizedText.h"

namespace lumora::app {

void sortInListOrder(QStringList& names);

// Items put in that order by the name `nameOf` gives each; items of one name keep their order.
template <class List, class NameOf>
void sortInListOrder(List& items, const NameOf& nameOf) {
    using Item = typename List::value_type;
    std::vector<std::pair<std::string, Item>> keyed;
    keyed.reserve(static_cast<std::size_t>(items.size()));
    for (Item& item : items) {
        const QString name = nameOf(item);
        keyed.emplace_back(platform::text::standardSortKey(name.toStdString()), std::move(item));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    items.clear();
    for (auto& [key, item] : keyed) items.push_back(std::move(item));
}

}  // namespace lumora::app
