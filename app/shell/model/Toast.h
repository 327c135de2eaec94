// A transient message of the root view. Its kind says what it reports, each with a mark of its
// own: something done, something to know, something that failed. Only a removal into the
// Trash offers to open it: the toast then holds the folders the trashed items lay in, so that
// the button opens the Trash of their file system rather than always the home one.
#pragma once

#include <string>
#include <vector>

namespace lumora::app {

enum class ToastKind { done, information, failure };

struct Toast {
    std::string id;  // a random UUID
    std::string text;
    ToastKind kind = ToastKind::done;
    std::vector<std::string> trashedFrom;  // folders, each once, in the order removed
    bool offersTrash() const { return !trashedFrom.empty(); }
    bool operator==(const Toast&) const = default;
};

// The folders that held `paths` (the removed items), each once, in order.
std::vector<std::string> foldersHolding(const std::vector<std::string>& paths);

}  // namespace lumora::app
