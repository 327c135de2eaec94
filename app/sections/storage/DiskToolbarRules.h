// The storage browser toolbar's icon buttons: their titles, symbols and identifiers, when each
// is usable, and how a disabled one is dimmed. A disabled button takes neither clicks nor its
// shortcut.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace lumora::app::storage {

enum class ToolbarButton { places, back, forward, up, refresh };

struct ToolbarButtonInfo {
    ToolbarButton button;
    QString title;  // tool tip and accessible name
    QString symbol;
    QString identifier;
    QString shortcut;  // empty when none
};

// The five buttons in the toolbar's order.
std::vector<ToolbarButtonInfo> toolbarButtons();

struct ToolbarInput {
    bool backEmpty = true;
    bool forwardEmpty = true;
    std::string folder;     // the browsed folder's path
    std::string crumbRoot;  // the root of its volume
    bool loading = false;
};
bool toolbarEnabled(ToolbarButton button, const ToolbarInput& input);
// The symbol's opacity: 0.64 enabled, 0.48 × 0.5 disabled.
double toolbarOpacity(bool enabled);

}  // namespace lumora::app::storage
