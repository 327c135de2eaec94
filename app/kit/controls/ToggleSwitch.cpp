/*
 * Holds an on or off state, announces it only when it differs from the last, and words it for
 * screen readers.
 */
#include "app/kit/controls/ToggleSwitch.h"

#include <QCoreApplication>

#include "app/kit/text/Lumora.h"

namespace lumora::app {

void SwitchModel::setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    emit isOnChanged();
}

QString SwitchModel::accessibilityValue() const {
    return on_ ? Lumora::tr("включено") : Lumora::tr("выключено");
}

void SwitchModel::press() {
    emit requested(!on_);
}

}  // namespace lumora::app
