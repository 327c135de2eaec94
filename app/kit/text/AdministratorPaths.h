// The paths an administrator's prompt will be about, as a confirm panel names them before the
// prompt comes: the first four, each cut as a panel quotes a path, then how many more
// (" и ещё <n>", trimmed). The paths are the helper's, as the models hold them.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace lumora::app::AdministratorPaths {

QStringList shown(const std::vector<std::string>& paths);

// Empty when every path is shown.
QString more(const std::vector<std::string>& paths);

}  // namespace lumora::app::AdministratorPaths
