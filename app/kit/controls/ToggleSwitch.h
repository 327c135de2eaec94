#pragma once
// The toggle switch's logic: a press flips the value once and then reports the change; a screen
// reader hears "включено" or "выключено".
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace lumora::app {

class SwitchModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)
    Q_PROPERTY(QString accessibilityValue READ accessibilityValue NOTIFY isOnChanged)

  public:
    using QObject::QObject;
    bool isOn() const { return on_; }
    void setIsOn(bool on);
    QString accessibilityValue() const;
    Q_INVOKABLE void press();

  signals:
    void isOnChanged();
    void userChanged();

  private:
    bool on_ = false;
};

}  // namespace lumora::app
