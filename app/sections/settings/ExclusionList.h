// The excluded folders as the settings edit and show them.
//
// Chosen folders come as URLs: each local one becomes its path as given (not percent-encoded)
// with one trailing "/" dropped ("/" itself stays "/"); other URLs are dropped. Adding keeps, in
// the chooser's order, each path not already excluded (plain comparison), so no path is stored
// twice. Removing drops every entry equal to the path and keeps the order of the others. A row
// shows its path with the home folder abbreviated to "~": the home itself, or the home followed
// by "/" at the start; anything else, a look-alike prefix or the home further in, shows in full.
#pragma once

#include <QList>
#include <QUrl>

#include <string>
#include <vector>

namespace lumora::app::settings {

std::vector<std::string> chosenFolders(const QList<QUrl>& urls);
std::vector<std::string> withAdded(std::vector<std::string> list,
                                   const std::vector<std::string>& chosen);
std::vector<std::string> without(std::vector<std::string> list, const std::string& path);
std::string displayedPath(const std::string& path, const std::string& home);

}  // namespace lumora::app::settings
