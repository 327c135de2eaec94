#include "app/kit/text/ListText.h"

#include "app/kit/text/Lumora.h"

namespace lumora::app {

QString listText(const QStringList& items) {
    return items.join(Lumora::tr(", ", "between the items of a list in a sentence"));
}

}  // namespace lumora::app
