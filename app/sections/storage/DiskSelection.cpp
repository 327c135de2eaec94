/*
 * Computes the next selection from the current one without changing the state passed in; the
 * caller keeps what comes back. `clickKind` turns keyboard modifiers into a click kind, `clicked`
 * applies it, and `stepped` does the matching work for a key press. Both see the table through two
 * lookups, path to position and position to path, and build their Shift selections with `range`.
 */
#include "app/sections/storage/DiskSelection.h"

#include <Qt>

#include <algorithm>

namespace lumora::app {

namespace {

using PositionOf = std::function<int(const std::string&)>;
using PathAt = std::function<std::string(int)>;

// The paths from the anchor to the path, both included, in table order; the path alone when
// the anchor is not in the table.
std::set<std::string> range(const PositionOf& positionOf, const PathAt& pathAt,
                            const std::optional<std::string>& anchor, const std::string& path) {
    // With the anchor at row 5 and the path at row 2, `to` is 2 and `from` is 5; the swap lets the
    // loop take rows 2, 3, 4 and 5. A path that is not in the table gives an empty range.
    int to = positionOf(path);
    int from = anchor ? positionOf(*anchor) : -1;
    if (to < 0) return {};
    if (from < 0) return {path};
    if (from > to) std::swap(from, to);
    std::set<std::string> out;
    for (int i = from; i <= to; ++i) out.insert(pathAt(i));
    return out;
}

}  // namespace

DiskSelectionState clicked(const DiskSelectionState& state, const std::vector<std::string>& order,
                           const std::string& path, DiskClick kind) {
    auto positionOf = [&order](const std::string& p) {
        auto found = std::find(order.begin(), order.end(), p);
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    auto pathAt = [&order](int i) { return order[static_cast<std::size_t>(i)]; };
    return clicked(state, positionOf, pathAt, path, kind);
}

DiskSelectionState clicked(const DiskSelectionState& state, const PositionOf& positionOf,
                           const PathAt& pathAt, const std::string& path, DiskClick kind) {
    switch (kind) {
        case DiskClick::plain:
            return {{path}, path};
        case DiskClick::toggle: {
            DiskSelectionState next = state;
            // `erase` tells whether the path was selected; if it was not, it is added instead.
            if (!next.paths.erase(path)) next.paths.insert(path);
            next.anchor = path;
            return next;
        }
        case DiskClick::range:
            // The anchor stays put, so successive Shift clicks pivot on the same row; without one,
            // the clicked row becomes the anchor.
            return {range(positionOf, pathAt, state.anchor, path),
                    state.anchor ? state.anchor : path};
        case DiskClick::addRange: {
            DiskSelectionState next = state;
            for (const std::string& p : range(positionOf, pathAt, state.anchor, path))
                next.paths.insert(p);
            if (!next.anchor) next.anchor = path;
            return next;
        }
    }
    return state;
}

DiskStepped stepped(const DiskSelectionState& state, const std::optional<std::string>& cursor,
                    int count, const PositionOf& positionOf, const PathAt& pathAt, DiskStep step,
                    bool extend) {
    if (count <= 0) return {state, {}};
    const int at = cursor ? positionOf(*cursor) : -1;
    int to = 0;
    switch (step) {
        case DiskStep::up:
            to = at < 0 ? count - 1 : std::max(at - 1, 0);
            break;
        case DiskStep::down:
            to = at < 0 ? 0 : std::min(at + 1, count - 1);
            break;
        case DiskStep::first:
            to = 0;
            break;
        case DiskStep::last:
            to = count - 1;
            break;
    }
    const std::string reached = pathAt(to);
    if (!extend) return {{{reached}, reached}, reached};
    std::optional<std::string> anchor = state.anchor;
    // An anchor missing from the table gives way to the cursor's row, or to the row reached when
    // the cursor is not a row either. With the cursor on row 2 of a longer table and no anchor,
    // Shift+Down reaches row 3 and selects rows 2 and 3.
    if (!anchor || positionOf(*anchor) < 0) anchor = at < 0 ? reached : *cursor;
    return {{range(positionOf, pathAt, anchor, reached), anchor}, reached};
}

DiskClick clickKind(int modifiers) {
    const bool ctrl = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    const bool shift = modifiers & Qt::ShiftModifier;
    if (ctrl && shift) return DiskClick::addRange;
    if (shift) return DiskClick::range;
    if (ctrl) return DiskClick::toggle;
    return DiskClick::plain;
}

}  // namespace lumora::app
