#pragma once
// The three-state tick of list rows and groups, what its mark shows in the section's accent, and
// what a screen reader hears.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

namespace lumora::app {

class Check : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("an enumeration")

  public:
    enum class State { on, mixed, off };
    Q_ENUM(State)
};
using CheckState = Check::State;

namespace checks {
QColor fill(CheckState state, const QColor& accent);    // accent, or clear when off
QColor stroke(CheckState state, const QColor& accent);  // accent, or white 0.34 when off
QString glyph(CheckState state);                        // "checkmark", "minus", none when off
QColor shadow(CheckState state);                        // black 0.18, or clear when off
QString accessibilityValue(CheckState state);  // "выбрано", "частично", "не выбрано"
}  // namespace checks

class CheckStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // QML names enumeration values with a capital; these stand for on, mixed and off.
    Q_PROPERTY(lumora::app::Check::State stateOn READ stateOn CONSTANT)
    Q_PROPERTY(lumora::app::Check::State stateMixed READ stateMixed CONSTANT)
    Q_PROPERTY(lumora::app::Check::State stateOff READ stateOff CONSTANT)

  public:
    using QObject::QObject;
    static Check::State stateOn() { return Check::State::on; }
    static Check::State stateMixed() { return Check::State::mixed; }
    static Check::State stateOff() { return Check::State::off; }
    Q_INVOKABLE static QString accessibilityValue(lumora::app::Check::State state);
};

}  // namespace lumora::app
