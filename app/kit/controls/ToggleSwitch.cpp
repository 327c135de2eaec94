#include "app/kit/controls/ToggleSwitch.h"

#include <QCoreApplication>

namespace lumora::app {

void SwitchModel::setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    emit isOnChanged();
}

QString SwitchModel::accessibilityValue() const {
    return on_ ? QCoreApplication::translate("ToggleSwitch", "включено")
               : QCoreApplication::translate("ToggleSwitch", "выключено");
}

void SwitchModel::press() {
    setIsOn(!on_);
    emit userChanged();
}

}  // namespace lumora::app
