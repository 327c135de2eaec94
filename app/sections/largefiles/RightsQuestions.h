// Which of the files a removal is about to take the user's own rights cannot remove, asked of
// their file systems off the GUI thread, one question per mount.
//
// The folders are sorted by the mount their path lies on (the walk that listed the files follows
// no link) and each mount is asked one question, on a thread of its own, about every file of its
// folders: a mount that stopped answering holds that one thread, and the others answer. The
// sorting and the threads' start happen on the dispatcher's background threads, so asking costs
// the GUI thread one hand-over however many folders there are. One question per key (the way of
// the removal and the mount) is out at a time: asking again while it is out asks nothing about
// that mount, and its folders are left to whoever asked; whether it was out is judged as of the
// ask, however late the sorting of that ask runs. Each answer comes back on the GUI thread,
// a mount's folders together, while this object lives; an answer that comes later touches
// nothing. GUI thread only; the dispatcher outlives this object.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/sections/largefiles/LargeFilesListing.h"

namespace lumora::app {

class Dispatcher;

class RightsQuestions {
  public:
    // Whether the user's rights cannot remove the file; may block as long as its mount does. Each
    // mount's question calls a copy of its own, on one thread.
    using Judge = std::function<bool(const std::string& id)>;
    // The mount point a folder's path lies on; asks no file system.
    using MountOf = std::function<std::string(const std::string& folder)>;
    // One folder of a mount that answered: its ids as asked, and those the user may not remove.
    struct Judged {
        std::string folder;
        std::shared_ptr<const std::vector<std::string>> ids;
        std::set<std::string> notDeletable;
    };
    using Answer = std::function<void(const std::vector<Judged>& folders)>;

    RightsQuestions(Dispatcher& dispatcher, MountOf mountOf);
    ~RightsQuestions();
    RightsQuestions(const RightsQuestions&) = delete;
    RightsQuestions& operator=(const RightsQuestions&) = delete;

    // Asks about the files of `folders`, one question per mount under the key `way` + the
    // mount, unless that key's question is still out.
    void ask(const std::string& way, std::shared_ptr<const largefiles::FolderIds> folders,
             Judge judge, Answer answer);

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

}  // namespace lumora::app
