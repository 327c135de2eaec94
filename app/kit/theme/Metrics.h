#pragma once
// Sizes the whole interface shares, in points: the text sizes of the type ramp. The views take
// every size and position by name, from here or from their own section's metrics, never as a
// bare number, so a size has one home and one name.
#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace lumora::app {

class Metrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double textSmall MEMBER textSmall CONSTANT)
    Q_PROPERTY(double textCaption MEMBER textCaption CONSTANT)
    Q_PROPERTY(double textBody MEMBER textBody CONSTANT)
    Q_PROPERTY(double textLabel MEMBER textLabel CONSTANT)
    Q_PROPERTY(double textSubhead MEMBER textSubhead CONSTANT)
    Q_PROPERTY(double textHeading MEMBER textHeading CONSTANT)
    Q_PROPERTY(double textTitle MEMBER textTitle CONSTANT)

  public:
    using QObject::QObject;

    const double textSmall = 11;    // small print: units, hints under a value
    const double textCaption = 12;  // captions, secondary lines, pills
    const double textBody = 13;     // row titles, body text, buttons
    const double textLabel = 14;    // emphasised labels, the primary button
    const double textSubhead = 15;  // card titles, panel subheads
    const double textHeading = 17;  // panel and sheet headings
    const double textTitle = 20;    // screen titles
};

}  // namespace lumora::app
