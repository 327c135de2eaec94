#pragma once
// What of a one-line text moves when it changes: the characters both versions begin with stay,
// the rest of the old text leaves and the rest of the new one comes in (rolling digits: "12,4 ГБ"
// to "12,9 ГБ" rolls "4 ГБ" into "9 ГБ").
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace lumora::app {

// The number of leading UTF-16 units both texts share, never splitting a surrogate pair.
int stableLength(const QString& before, const QString& after);

class TextChange : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;
    Q_INVOKABLE static int stableLength(const QString& before, const QString& after) {
        return app::stableLength(before, after);
    }
};

}  // namespace lumora::app
