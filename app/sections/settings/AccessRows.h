// What the settings' access rows say: the helper row's subtitle (an outdated helper's text
// first, else the failure's text in the interface language, else none) and its trailing part by
// status (the green dot with "Установлен · 1.7" for a current helper, else the button of the
// next step).
#pragma once

#include <QString>

#include <optional>

#include "app/shell/helper/HelperFailure.h"
#include "app/shell/helper/HelperStatus.h"

namespace lumora::app::settings {

struct HelperRow {
    QString subtitle;    // empty: the title alone
    bool current;        // the status indicator instead of a button
    QString statusText;  // beside the indicator
    QString button;      // the button's title
    bool operator==(const HelperRow&) const = default;
};

// `failure`: the registration error to show, or why none can be tried here.
HelperRow helperRow(const HelperStatus& status, const std::optional<HelperFailure>& failure);

}  // namespace lumora::app::settings
