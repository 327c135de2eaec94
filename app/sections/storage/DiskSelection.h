// The table's selection rules: a plain click selects one row, a Ctrl click toggles one, a Shift
// click selects the range from the anchor (the last plain or Ctrl click) to the row, Ctrl+Shift
// adds that range; "select all" takes every row. The keys move a cursor (the row last clicked or
// stepped to): Up and Down by one row, Home and End to either end, selecting the row reached, or
// with Shift the range from the anchor to it. Rows are given by path in table order. Each rule
// costs what it changes: the paths selected before are shared, not copied.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/sections/storage/SelectedPaths.h"

namespace lumora::app {

enum class DiskClick { plain, toggle, range, addRange };
enum class DiskStep { up, down, first, last };

struct DiskSelectionState {
    SelectedPaths paths;
    std::optional<std::string> anchor;
    bool operator==(const DiskSelectionState&) const = default;
};

// The selection after a click on `path` among `order`.
DiskSelectionState clicked(const DiskSelectionState& state, const std::vector<std::string>& order,
                           const std::string& path, DiskClick kind);
// The same over a table given by a row's position (-1: not a row) and the path at a position.
DiskSelectionState clicked(const DiskSelectionState& state,
                           const std::function<int(const std::string&)>& positionOf,
                           const std::function<std::string(int)>& pathAt, const std::string& path,
                           DiskClick kind);

struct DiskStepped {
    DiskSelectionState state;
    std::string cursor;  // empty when there is no row
};
// The selection after a key among `count` rows, the cursor at `cursor` (none, or not a row: Down
// and Home start at the first row, Up and End at the last).
DiskStepped stepped(const DiskSelectionState& state, const std::optional<std::string>& cursor,
                    int count, const std::function<int(const std::string&)>& positionOf,
                    const std::function<std::string(int)>& pathAt, DiskStep step, bool extend);

// The click kind from Qt's keyboard modifiers (Ctrl, Shift; Meta counts as Ctrl).
DiskClick clickKind(int modifiers);

}  // namespace lumora::app
