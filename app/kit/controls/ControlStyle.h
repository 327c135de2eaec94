#pragma once
// Colours and decisions of the small controls: card backgrounds, pill, segmented picker, toggle
// switch and notice banner.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

namespace lumora::app {

struct CardLook {
    double fill;    // white opacity behind the content
    double border;  // white opacity of the 1-point inner hairline over it
    bool operator==(const CardLook&) const = default;
};
CardLook cardLook();      // cards and tiles: 0.04 / 0.075
CardLook listCardLook();  // the sections' main panels: 0.028 / 0.06

double segmentTextOpacity(bool selected);  // 1 / 0.64
QColor switchTrack(bool on, const QColor& accent);
// The banner shows its button only with both a title and an action.
bool bannerShowsButton(bool hasTitle, bool hasAction);

class ControlStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(QColor listCardFill READ listCardFill CONSTANT)
    Q_PROPERTY(QColor listCardBorder READ listCardBorder CONSTANT)
    Q_PROPERTY(QColor pickerTrack READ pickerTrack CONSTANT)
    Q_PROPERTY(QColor pickerHighlight READ pickerHighlight CONSTANT)
    Q_PROPERTY(QColor pickerHighlightShadow READ pickerHighlightShadow CONSTANT)
    Q_PROPERTY(QColor knob READ knob CONSTANT)
    Q_PROPERTY(QColor knobShadow READ knobShadow CONSTANT)
    Q_PROPERTY(QColor bannerFill READ bannerFill CONSTANT)

  public:
    using QObject::QObject;
    static QColor cardFill();
    static QColor cardBorder();
    static QColor listCardFill();
    static QColor listCardBorder();
    static QColor pickerTrack();
    static QColor pickerHighlight();
    static QColor pickerHighlightShadow();
    static QColor knob();
    static QColor knobShadow();
    static QColor bannerFill();
    Q_INVOKABLE static double segmentTextOpacity(bool selected);
    Q_INVOKABLE static QColor switchTrack(bool on, const QColor& accent);
    Q_INVOKABLE static bool bannerShowsButton(const QString& title, const QVariant& action);
};

}  // namespace lumora::app
