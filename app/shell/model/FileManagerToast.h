// Showing items in the file manager and opening the Trash never do nothing silently: where no
// file manager opens them, a toast says so, the same words in every section.
#pragma once

#include <string>
#include <vector>

namespace lumora::app {

class AppModel;

// Shows the items, selected, in the file manager, or says that nothing could, also when that is
// known only once the file manager has answered; answers whether they were shown as far as is
// known at once. Nothing to show asks nothing and says nothing.
bool revealInFileManager(AppModel& app, std::vector<std::string> paths);

// Opens each folder (a Trash) in the file manager, or says once that the Trash could not be
// opened, also when that is known only once a folder's opener has answered; answers whether all
// opened as far as is known at once.
bool openTrashFolders(AppModel& app, const std::vector<std::string>& folders);

}  // namespace lumora::app
