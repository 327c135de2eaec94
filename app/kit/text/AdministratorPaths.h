// The paths an administrator's prompt will be about, as a confirm panel names them before the
// prompt comes: the first four, then how many more (" и ещё <n>", trimmed).
#pragma once

#include <QString>
#include <QStringList>

namespace lumora::app::AdministratorPaths {

QStringList shown(const QStringList& paths);

// Empty when every path is shown.
QString more(const QStringList& paths);

}  // namespace lumora::app::AdministratorPaths
