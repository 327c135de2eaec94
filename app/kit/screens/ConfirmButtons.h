#pragma once
// The cancel and confirm pair at the foot of every confirmation panel, and the look of the
// confirmation layer. A press on either button latches both against a second press, except the
// confirm button of a panel that stays open after confirming; Escape presses cancel, or runs the
// panel's own escape action, or is left to the overlay. A destructive confirm button is red with
// white text, any other one takes the section's accent with dark text.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

namespace lumora::app {

namespace confirm {

enum class EscapeRoute { cancelButton, escapeAction, overlay };
EscapeRoute escapeRoute(bool cancelOnEscape, bool hasEscape);

QColor confirmFill(bool destructive, const QColor& accent);
QColor confirmText(bool destructive);
// The scale a card of `height` is drawn at to lie whole within `room`: 1 where it fits (or
// where nothing is laid out yet), else smaller, so that its top and its buttons stay in sight.
double cardFit(double height, double room);

}  // namespace confirm

class ConfirmLatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool keepsOpen READ keepsOpen WRITE setKeepsOpen NOTIFY keepsOpenChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

  public:
    using QObject::QObject;
    bool keepsOpen() const { return keepsOpen_; }
    void setKeepsOpen(bool keepsOpen);
    bool pressed() const { return pressed_; }

    // A press of a button: latches (unless a keeps-open confirm), then runs its action; nothing
    // once latched.
    Q_INVOKABLE void pressCancel();
    Q_INVOKABLE void pressConfirm();

  signals:
    void keepsOpenChanged();
    void pressedChanged();
    void cancel();
    void confirm();

  private:
    void latch();

    bool keepsOpen_ = false;
    bool pressed_ = false;
};

class ConfirmStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor cancelFill READ cancelFill CONSTANT)
    Q_PROPERTY(QColor backdropDim READ backdropDim CONSTANT)
    Q_PROPERTY(QColor backdrop READ backdrop CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(QColor cardShadow READ cardShadow CONSTANT)
    Q_PROPERTY(int routeCancelButton READ routeCancelButton CONSTANT)
    Q_PROPERTY(int routeEscapeAction READ routeEscapeAction CONSTANT)
    Q_PROPERTY(int routeOverlay READ routeOverlay CONSTANT)

  public:
    using QObject::QObject;
    static QColor cancelFill();
    // The window's ultra-thin material stands in as the frosted glass's veil.
    static QColor backdropMaterial();
    static double backdropMaterialOpacity() { return 0.4; }
    static QColor backdropDim();
    // The veil at its opacity with the dim over it, as the one colour they make together.
    static QColor backdrop();
    static QColor cardFill();
    static QColor cardBorder();
    static QColor cardShadow();
    static int routeCancelButton() { return int(confirm::EscapeRoute::cancelButton); }
    static int routeEscapeAction() { return int(confirm::EscapeRoute::escapeAction); }
    static int routeOverlay() { return int(confirm::EscapeRoute::overlay); }
    Q_INVOKABLE static QColor confirmFill(bool destructive, const QColor& accent);
    Q_INVOKABLE static QColor confirmText(bool destructive);
    Q_INVOKABLE static int escapeRoute(bool cancelOnEscape, const QVariant& escape);
    Q_INVOKABLE static double cardFit(double height, double room) {
        return confirm::cardFit(height, room);
    }
};

}  // namespace lumora::app
