/*
 * Sorts plain strings by taking each as its own name.
 */
#include "app/kit/text/ListOrder.h"

namespace lumora::app {

void sortInListOrder(QStringList& names) {
    sortInListOrder(names, [](const QString& name) { return name; });
}

}  // namespace lumora::app
