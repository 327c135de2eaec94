#include "app/kit/text/ListOrder.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/LocalizedText.h"

namespace lumora::app {

void sortInListOrder(QStringList& names) {
    std::vector<std::pair<std::string, QString>> keyed;
    keyed.reserve(static_cast<std::size_t>(names.size()));
    for (QString& name : names)
        keyed.emplace_back(platform::text::standardSortKey(name.toStdString()), std::move(name));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    names.clear();
    for (auto& [key, name] : keyed) names.push_back(std::move(name));
}

}  // namespace lumora::app
