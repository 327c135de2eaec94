#pragma once
// The floating action bar's decisions. It shows its caption, total and button state together,
// once per update; the update animates on the theme spring only when the total changed in it
// (rolling digits, the bar's width), never for a caption or enabled change alone. The caption
// column is at least 120 points wide, so shorter totals leave the accessory and button in place.
// The button glows in the accent only while enabled.
#include "app/kit/screens/UpdateBatch.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QQmlParserStatus>

namespace lumora::app {

namespace actionBar {
inline constexpr double captionMinWidth = 120;
QColor buttonShadow(bool enabled, const QColor& accent);  // accent 0.35, or clear
}  // namespace actionBar

class ActionBarModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY inputChanged)
    Q_PROPERTY(QString total READ total WRITE setTotal NOTIFY inputChanged)
    Q_PROPERTY(bool actionEnabled READ actionEnabled WRITE setActionEnabled NOTIFY inputChanged)
    Q_PROPERTY(bool animated READ animated NOTIFY animatedChanged)
    Q_PROPERTY(QString shownCaption READ shownCaption NOTIFY shownChanged)
    Q_PROPERTY(QString shownTotal READ shownTotal NOTIFY shownChanged)
    Q_PROPERTY(bool shownEnabled READ shownEnabled NOTIFY shownChanged)

  public:
    explicit ActionBarModel(QObject* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QString total() const { return total_; }
    void setTotal(const QString& total);
    bool actionEnabled() const { return enabled_; }
    void setActionEnabled(bool enabled);

    bool animated() const { return animated_; }
    QString shownCaption() const { return shownCaption_; }
    QString shownTotal() const { return shownTotal_; }
    bool shownEnabled() const { return shownEnabled_; }

    void classBegin() override {}
    void componentComplete() override { batch_.ready(); }

  signals:
    void inputChanged();
    void animatedChanged();
    void shownChanged();

  private:
    void show(bool animated);

    QString caption_, total_;
    bool enabled_ = true;
    bool animated_ = false;
    QString shownCaption_, shownTotal_;
    bool shownEnabled_ = true;
    UpdateBatch batch_;
};

class ActionBarStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double captionMinWidth READ captionMinWidth CONSTANT)
    Q_PROPERTY(QColor barShadow READ barShadow CONSTANT)

  public:
    using QObject::QObject;
    static double captionMinWidth() { return actionBar::captionMinWidth; }
    static QColor barShadow();
    Q_INVOKABLE static QColor buttonShadow(bool enabled, const QColor& accent) {
        return actionBar::buttonShadow(enabled, accent);
    }
};

}  // namespace lumora::app
