// A modal alert of the application: a message, an informative text and its buttons, first
// the default one. The window shows it (Alert.qml) and reports the button chosen, once.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

namespace lumora::app {

class Alert : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application")
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString informativeText READ informativeText CONSTANT)
    Q_PROPERTY(QStringList buttons READ buttons CONSTANT)

  public:
    Alert(QString message, QString informativeText, QStringList buttons, QObject* parent = nullptr)
        : QObject(parent),
          message_(std::move(message)),
          informativeText_(std::move(informativeText)),
          buttons_(std::move(buttons)) {}

    QString message() const { return message_; }
    QString informativeText() const { return informativeText_; }
    QStringList buttons() const { return buttons_; }

    // The button at `index` was chosen; later choices are ignored.
    Q_INVOKABLE void choose(int index) {
        if (answered_ || index < 0 || index >= buttons_.size()) return;
        answered_ = true;
        emit chosen(index);
    }

  signals:
    void chosen(int index);

  private:
    QString message_, informativeText_;
    QStringList buttons_;
    bool answered_ = false;
};

}  // namespace lumora::app
