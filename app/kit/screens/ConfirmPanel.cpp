/*
 * Stores one confirmation entry's request and component, announcing a real change of either
 * through the same signal.
 */
#include "app/kit/screens/ConfirmPanel.h"

#include <QQmlInfo>

namespace lumora::app {

void ConfirmPanel::setRequest(ConfirmRequest* request) {
    if (request == request_) return;
    request_ = request;
    emit changed();
}

void ConfirmPanel::setComponent(QQmlComponent* component) {
    if (component == component_) return;
    component_ = component;
    emit changed();
}

// QML calls this once the object's initial property values are in place, so a null here was not
// just early.
void ConfirmPanel::componentComplete() {
    if (!request_) qmlWarning(this) << "ConfirmPanel has no request: its panel can never show";
    if (!component_) qmlWarning(this) << "ConfirmPanel has no component: its request shows nothing";
}

}  // namespace lumora::app
