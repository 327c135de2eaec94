/*
 * Decides how a confirmation panel answers its buttons and Escape, and works out its card's scale
 * and colours. ConfirmLatch turns presses into cancel and confirm signals; once its pressed flag
 * is set, nothing here clears it. ConfirmStyle passes the decisions and colours on to QML, with
 * Escape routes as plain integers.
 */
#include "app/kit/screens/ConfirmButtons.h"

#include "app/kit/theme/Palette.h"

#include <QJSValue>
#include <QVariant>

namespace lumora::app {
namespace confirm {

// Cancel wins when a panel has both a cancel route and its own escape action.
EscapeRoute escapeRoute(bool cancelOnEscape, bool hasEscape) {
    if (cancelOnEscape) return EscapeRoute::cancelButton;
    return hasEscape ? EscapeRoute::escapeAction : EscapeRoute::overlay;
}

// A card 800 high in a room of 600 is scaled to 0.75.
double cardFit(double height, double room) {
    if (height <= 0 || room <= 0 || height <= room) return 1;
    return room / height;
}

QColor confirmFill(bool destructive, const QColor& accent) {
    return destructive ? QColor(217, 60, 63) : accent;
}

QColor confirmText(bool destructive) {
    return destructive ? QColor(Qt::white) : colors::base();
}

}  // namespace confirm

void ConfirmLatch::setKeepsOpen(bool keepsOpen) {
    if (keepsOpen == keepsOpen_) return;
    keepsOpen_ = keepsOpen;
    emit keepsOpenChanged();
}

void ConfirmLatch::latch() {
    pressed_ = true;
    emit pressedChanged();
}

void ConfirmLatch::pressCancel() {
    if (pressed_) return;
    // Latched before the signal goes out, so a handler that presses again at once gets nothing.
    latch();
    emit cancel();
}

void ConfirmLatch::pressConfirm() {
    if (pressed_) return;
    // Left unlatched, a panel that stays open can be confirmed again and can still be cancelled.
    if (!keepsOpen_) latch();
    emit confirm();
}

QColor ConfirmStyle::cancelFill() {
    return colors::white(0.1);
}
QColor ConfirmStyle::backdropMaterial() {
    return QColor(58, 60, 66, 46);
}
QColor ConfirmStyle::backdropDim() {
    return colors::black(0.52);
}
QColor ConfirmStyle::backdrop() {
    QColor veil = backdropMaterial();
    veil.setAlphaF(veil.alphaF() * backdropMaterialOpacity());
    const QColor dim = backdropDim();
    // Source-over blending: the veil shows only through what the dim leaves. A dim of 0.52 over a
    // veil of about 0.072 gives about 0.555.
    const double alpha = dim.alphaF() + veil.alphaF() * (1 - dim.alphaF());
    const auto channel = [&](double top, double under) {
        // QColor channels are not premultiplied, hence the division by the joint alpha.
        return (top * dim.alphaF() + under * veil.alphaF() * (1 - dim.alphaF())) / alpha;
    };
    return QColor::fromRgbF(channel(dim.redF(), veil.redF()), channel(dim.greenF(), veil.greenF()),
                            channel(dim.blueF(), veil.blueF()), alpha);
}
QColor ConfirmStyle::cardFill() {
    return QColor(25, 27, 33);
}
QColor ConfirmStyle::cardBorder() {
    return colors::white(0.1);
}
QColor ConfirmStyle::cardShadow() {
    return colors::black(0.5);
}
QColor ConfirmStyle::confirmFill(bool destructive, const QColor& accent) {
    return confirm::confirmFill(destructive, accent);
}
QColor ConfirmStyle::confirmText(bool destructive) {
    return confirm::confirmText(destructive);
}
int ConfirmStyle::escapeRoute(bool cancelOnEscape, const QVariant& escape) {
    // A JavaScript undefined or null also arrives as a QJSValue, so only a callable one counts as
    // an action.
    const bool hasEscape = escape.canConvert<QJSValue>() && escape.value<QJSValue>().isCallable();
    return int(confirm::escapeRoute(cancelOnEscape, hasEscape));
}

}  // namespace lumora::app
