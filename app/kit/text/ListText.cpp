/*
 * Joins names with a translated separator, or cuts the list short and counts the rest.
 */
#include "app/kit/text/ListText.h"

#include "app/kit/text/CountText.h"
#include "app/kit/text/Lumora.h"

namespace lumora::app {

QString listText(const QStringList& items) {
    return items.join(Lumora::tr(", ", "between the items of a list in a sentence"));
}

QString listTextUpTo(const QStringList& items, int shown) {
    if (items.size() <= shown) return listText(items);
    // One arg call fills both places, so a "%2" inside a name stays as it is.
    return Lumora::tr("%1 и ещё %2")
        .arg(listText(items.mid(0, shown)), countText(items.size() - shown));
}

}  // namespace lumora::app
