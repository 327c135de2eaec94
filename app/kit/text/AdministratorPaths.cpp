#include "app/kit/text/AdministratorPaths.h"

#include "app/kit/text/Lumora.h"

namespace lumora::app::AdministratorPaths {
namespace {

constexpr qsizetype shownCount = 4;

}  // namespace

QStringList shown(const QStringList& paths) {
    return paths.mid(0, shownCount);
}

QString more(const QStringList& paths) {
    if (paths.size() <= shownCount) return {};
    return Lumora::tr(" и ещё %1").arg(paths.size() - shownCount).trimmed();
}

}  // namespace lumora::app::AdministratorPaths
