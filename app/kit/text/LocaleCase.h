#pragma once
// Upper case as the interface language writes it: through the default locale, which the
// interface language puts in force at start-up, so that Turkish "i" becomes "İ" and German "ß"
// becomes "SS". JavaScript's toUpperCase() and QString::toUpper() know no locale.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace lumora::app {

QString upperCased(const QString& text);

class LocaleCase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;
    Q_INVOKABLE static QString upper(const QString& text) { return upperCased(text); }
};

}  // namespace lumora::app
