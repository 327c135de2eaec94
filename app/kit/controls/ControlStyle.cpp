/*
 * Supplies the colours and text opacities of cards, the picker, the switch and the banner. Plain
 * functions hold the choices that depend on a state, and the ControlStyle methods wrap them or
 * return fixed tints.
 */
#include "app/kit/controls/ControlStyle.h"

#include "app/kit/theme/Palette.h"

#include <QJSValue>
#include <QVariant>

namespace lumora::app {

// The first number is the fill's white opacity, the second the border's.
CardLook cardLook() {
    return {0.04, 0.075};
}
CardLook listCardLook() {
    return {0.028, 0.06};
}
double segmentTextOpacity(bool selected) {
    return selected ? 1.0 : 0.64;
}
QColor switchTrack(bool on, const QColor& accent) {
    return on ? accent : colors::white(0.2);
}
bool bannerShowsButton(bool hasTitle, bool hasAction) {
    return hasTitle && hasAction;
}

QColor ControlStyle::cardFill() {
    return colors::white(cardLook().fill);
}
QColor ControlStyle::cardBorder() {
    return colors::white(cardLook().border);
}
QColor ControlStyle::listCardFill() {
    return colors::white(listCardLook().fill);
}
QColor ControlStyle::listCardBorder() {
    return colors::white(listCardLook().border);
}
QColor ControlStyle::pickerTrack() {
    return colors::white(0.06);
}
QColor ControlStyle::pickerHighlight() {
    return colors::white(0.14);
}
QColor ControlStyle::pickerHighlightShadow() {
    return colors::black(0.25);
}
QColor ControlStyle::knob() {
    return QColor(Qt::white);
}
QColor ControlStyle::knobShadow() {
    return colors::black(0.3);
}
// Takes the warning colour and replaces only its alpha, so the tint follows the palette.
QColor ControlStyle::bannerFill() {
    QColor c = colors::warning();
    c.setAlphaF(0.1f);
    return c;
}
// Without app:: the call would find this method again and never return.
double ControlStyle::segmentTextOpacity(bool selected) {
    return app::segmentTextOpacity(selected);
}
QColor ControlStyle::switchTrack(bool on, const QColor& accent) {
    return app::switchTrack(on, accent);
}
// An action counts only if it holds a callable script value: an unset variant or a plain string
// gives no button, and neither does a function with an empty title.
bool ControlStyle::bannerShowsButton(const QString& title, const QVariant& action) {
    const bool hasAction =
        action.canConvert<QJSValue>() ? action.value<QJSValue>().isCallable() : false;
    return app::bannerShowsButton(!title.isEmpty(), hasAction);
}

}  // namespace lumora::app
