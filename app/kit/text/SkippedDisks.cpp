/*
 * Builds one sentence from the places passed over: the overload for paths shortens the home in
 * each and hands the results to the other, which sorts and joins them.
 */
#include "app/kit/text/SkippedDisks.h"

#include <utility>

#include "app/kit/text/HomeTilde.h"
#include "app/kit/text/ListOrder.h"
#include "app/kit/text/ListText.h"
#include "app/kit/text/Lumora.h"

namespace lumora::app {

QString skippedDisksText(QStringList shownPlaces) {
    if (shownPlaces.isEmpty()) return {};
    // The list is a by-value parameter, so the caller's order is untouched.
    sortInListOrder(shownPlaces);
    return Lumora::tr("Диск не отвечает, пропущено: %1").arg(listText(shownPlaces));
}

QString skippedDisksText(const std::vector<std::string>& places, const std::string& home) {
    QStringList shown;
    for (const std::string& place : places)
        shown << QString::fromStdString(tildeForEveryHome(place, home));
    return skippedDisksText(std::move(shown));
}

}  // namespace lumora::app
