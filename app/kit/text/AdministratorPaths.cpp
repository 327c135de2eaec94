/*
 * Quotes the first paths of a list and words the count of the rest; both functions split at
 * shownCount, so together they cover the list.
 */
#include "app/kit/text/AdministratorPaths.h"

#include "app/kit/text/CountText.h"
#include "app/kit/text/ElidedName.h"
#include "app/kit/text/Lumora.h"

namespace lumora::app::AdministratorPaths {
namespace {

constexpr std::size_t shownCount = 4;

}  // namespace

QStringList shown(const std::vector<std::string>& paths) {
    QStringList list;
    for (std::size_t i = 0; i < paths.size() && i < shownCount; ++i)
        list.append(elidedName(QString::fromStdString(paths[i]), pathLength));
    return list;
}

QString more(const std::vector<std::string>& paths) {
    // Also keeps the unsigned subtraction below from wrapping. Seven paths give "и ещё 3".
    if (paths.size() <= shownCount) return {};
    return Lumora::tr(" и ещё %1")
        .arg(countText(static_cast<std::int64_t>(paths.size() - shownCount)))
        .trimmed();
}

}  // namespace lumora::app::AdministratorPaths
