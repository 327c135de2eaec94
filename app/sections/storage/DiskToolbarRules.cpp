/*
 * Describes the storage toolbar's buttons and decides from a snapshot of the browser's state which
 * of them respond. Nothing is remembered between calls, so an answer holds only for the input it
 * was given.
 */
#include "app/sections/storage/DiskToolbarRules.h"

#include <QCoreApplication>

#include "app/kit/text/Lumora.h"

namespace lumora::app::storage {
namespace {

// A lone "/" is kept, since stripping it would leave an empty path. One slash at most is removed:
// "/a//" becomes "/a/".
std::string withoutTrailingSlash(std::string path) {
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::vector<ToolbarButtonInfo> toolbarButtons() {
    return {
        {ToolbarButton::places, Lumora::tr("Боковая панель"), "sidebar.left", "disk.places", {}},
        {ToolbarButton::back, Lumora::tr("Назад"), "chevron.left", "disk.back", "Ctrl+["},
        {ToolbarButton::forward, Lumora::tr("Вперёд"), "chevron.right", "disk.forward", "Ctrl+]"},
        {ToolbarButton::up, Lumora::tr("На уровень выше"), "arrow.up", "disk.up", "Ctrl+Up"},
        {ToolbarButton::refresh, Lumora::tr("Обновить"), "arrow.clockwise", "disk.refresh",
         "Ctrl+R"},
    };
}

bool toolbarEnabled(ToolbarButton button, const ToolbarInput& input) {
    switch (button) {
        case ToolbarButton::places:
            return true;
        case ToolbarButton::back:
            return !input.backEmpty;
        case ToolbarButton::forward:
            return !input.forwardEmpty;
        case ToolbarButton::up:
            // Only the folder is normalised, so crumbRoot must come without a trailing slash:
            // "/media/usb/" equals "/media/usb" and disables the button.
            return withoutTrailingSlash(input.folder) != input.crumbRoot;
        case ToolbarButton::refresh:
            return !input.loading;
    }
    return false;
}

double toolbarOpacity(bool enabled) {
    // Disabled works out at 0.24.
    return enabled ? 0.64 : 0.48 * 0.5;
}

}  // namespace lumora::app::storage
