// What one list of found files is made of, worked out in one pass so that it can be made off the
// GUI thread for a large list: the totals of every filter, the files the filter in force shows
// with their bytes, and which of them are names of one file (whose bytes a tick counts once);
// the tally of the ticks among the shown files; the ticks with every shown file ticked or none;
// the ticked files grouped by folder for the questions about the user's rights; and the files a
// removal offers for good. Pure functions of their arguments, callable from any thread.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/sections/largefiles/LargeFilesFilter.h"
#include "engine/records/LargeFile.h"

namespace lumora::app::largefiles {

using FileList = std::shared_ptr<const std::vector<engine::LargeFile>>;
using Ticks = std::set<std::string>;

struct Listing {
    std::map<LargeFilesFilter, std::int64_t> filterSizes;  // the filters with files only
    FileList shown;
    std::int64_t shownBytes = 0;
    // The files shown under several names, by device and inode.
    std::set<std::pair<dev_t, ino_t>> sharedNames;
};
Listing listed(const std::vector<engine::LargeFile>& files, const LargeFilesFilter& filter,
               const LargeFilesFilter::Cutoffs& cutoffs);

// The ticked files among those shown: how many, and what removing them frees.
struct TickTally {
    int count = 0;
    std::int64_t bytes = 0;
    bool operator==(const TickTally&) const = default;
};
bool ticked(const engine::LargeFile& file, const Ticks& ticks);
TickTally tallied(const std::vector<engine::LargeFile>& shown, const Ticks& ticks);
// Every shown file ticked: its tally is the whole list's.
TickTally tallyOfAll(const std::vector<engine::LargeFile>& shown);

// `ticks` with every shown file ticked, or with none of them; ticks the filter hides stay.
Ticks withAllTicked(const std::vector<engine::LargeFile>& shown, const Ticks& ticks);
Ticks withNoneTicked(const std::vector<engine::LargeFile>& shown, const Ticks& ticks);

// The ticked files among those shown, in list order, with their ids by folder, each folder's
// sorted, and what removing each folder's files frees.
using FolderIds = std::map<std::string, std::shared_ptr<const std::vector<std::string>>>;
using FolderBytes = std::map<std::string, std::int64_t>;
struct Gathered {
    FileList files;
    FolderIds byFolder;
    std::shared_ptr<const FolderBytes> bytesByFolder;
};
FolderIds byFolder(const std::vector<engine::LargeFile>& files);
Gathered gathered(const std::vector<engine::LargeFile>& shown, const Ticks& ticks);

// The files of the list still ticked whose ids are in `forGood` (those only a removal for good
// takes), in list order, as the list holds them; their bytes, and their ids by folder.
struct Offer {
    FileList files;
    std::int64_t bytes = 0;
    std::shared_ptr<const FolderIds> byFolder;
};
Offer offered(const std::vector<engine::LargeFile>& files, const Ticks& ticks,
              const std::set<std::string>& forGood);

}  // namespace lumora::app::largefiles
