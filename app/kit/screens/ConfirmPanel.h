#pragma once
// One entry of the confirmation layer: a section's request and the panel the card shows while it
// is raised. Both are required; a panel that loads without either is reported as an error (it
// could never show), never passed over in silence.
#include "app/kit/screens/ConfirmRequest.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlParserStatus>

namespace lumora::app {

class ConfirmPanel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(
        lumora::app::ConfirmRequest* request READ request WRITE setRequest NOTIFY changed REQUIRED)
    Q_PROPERTY(QQmlComponent* component READ component WRITE setComponent NOTIFY changed REQUIRED)

  public:
    using QObject::QObject;

    ConfirmRequest* request() const { return request_; }
    void setRequest(ConfirmRequest* request);
    QQmlComponent* component() const { return component_; }
    void setComponent(QQmlComponent* component);

    void classBegin() override {}
    void componentComplete() override;

  signals:
    void changed();

  private:
    QPointer<ConfirmRequest> request_;
    QPointer<QQmlComponent> component_;
};

}  // namespace lumora::app
