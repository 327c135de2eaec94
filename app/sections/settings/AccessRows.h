// What the settings' access rows say: the helper row's subtitle (an outdated helper's text
// first, else the registration error as it came, else none) and its trailing part by status
// (the green dot with "Установлен · 1.6" for a current helper, else the button of the next
// step).
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "app/shell/helper/HelperStatus.h"

namespace lumora::app::settings {

struct HelperRow {
    QString subtitle;    // empty: the title alone
    bool current;        // the status indicator instead of a button
    QString statusText;  // beside the indicator
    QString button;      // the button's title
    bool operator==(const HelperRow&) const = default;
};

HelperRow helperRow(const HelperStatus& status, const std::optional<std::string>& visibleError);

}  // namespace lumora::app::settings
