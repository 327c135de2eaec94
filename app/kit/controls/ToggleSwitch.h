#pragma once
// The toggle switch's logic: it shows the value its owner gives; a press asks the owner for the
// other value and changes nothing itself, so what shows is always what the owner answered. A
// screen reader hears "включено" or "выключено".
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
    // The user asks for `on`; the owner decides and writes back what it holds.
    void requested(bool on);

  private:
    bool on_ = false;
};

}  // namespace lumora::app
