#include "app/sections/storage/DiskSelection.h"

#include <Qt>

#include <algorithm>

namespace lumora::app {

namespace {

// The paths from the anchor to the path, both included, in table order; the path alone when
// the anchor is not in the table.
std::set<std::string> range(const std::vector<std::string>& order,
                            const std::optional<std::string>& anchor, const std::string& path) {
    auto to = std::find(order.begin(), order.end(), path);
    auto from = anchor ? std::find(order.begin(), order.end(), *anchor) : order.end();
    if (to == order.end()) return {};
    if (from == order.end()) return {path};
    if (from > to) std::swap(from, to);
    return std::set<std::string>(from, to + 1);
}

}  // namespace

DiskSelectionState clicked(const DiskSelectionState& state, const std::vector<std::string>& order,
                           const std::string& path, DiskClick kind) {
    switch (kind) {
        case DiskClick::plain:
            return {{path}, path};
        case DiskClick::toggle: {
            DiskSelectionState next = state;
            if (next.paths.erase(path) == 0) next.paths.insert(path);
            next.anchor = path;
            return next;
        }
        case DiskClick::range:
            return {range(order, state.anchor, path), state.anchor ? state.anchor : path};
        case DiskClick::addRange: {
            DiskSelectionState next = state;
            next.paths.merge(range(order, state.anchor, path));
            if (!next.anchor) next.anchor = path;
            return next;
        }
    }
    return state;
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
