#pragma once
// The wordmark of the sidebar: a small live washer icon, 9 points before the product name in two
// adjoining runs, a lighter regular one and a full-strength semibold one, in the rounded face at
// 16 points with −0.2 points of kerning. One accessibility element named after the product.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

namespace lumora::app {

class BrandMark : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString leadingRun READ leadingRun CONSTANT)
    Q_PROPERTY(QString trailingRun READ trailingRun CONSTANT)
    Q_PROPERTY(QColor leadingColor READ leadingColor CONSTANT)
    Q_PROPERTY(QColor trailingColor READ trailingColor CONSTANT)
    Q_PROPERTY(qreal fontSize READ fontSize CONSTANT)
    Q_PROPERTY(qreal kerning READ kerning CONSTANT)
    Q_PROPERTY(qreal iconSize READ iconSize CONSTANT)
    Q_PROPERTY(qreal spacing READ spacing CONSTANT)

  public:
    using QObject::QObject;
    static QString name();
    // "Lum" + "ora": the name's first syllable lighter.
    static QString leadingRun();
    static QString trailingRun();
    static QColor leadingColor();
    static QColor trailingColor();
    static qreal fontSize() { return 16; }
    static qreal kerning() { return -0.2; }
    static qreal iconSize() { return 26; }
    static qreal spacing() { return 9; }
};

}  // namespace lumora::app
