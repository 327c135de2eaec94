#pragma once
// The full-window background: the base colour and one tinted layer per section, cross-fading from
// the previous section's tint to the current one (see ThemeBackgroundState).
#include "app/kit/theme/ThemeBackgroundState.h"

#include <QtQml/qqmlregistration.h>
#include <QElapsedTimer>
#include <QQuickPaintedItem>
#include <QTimer>

namespace lumora::app {

class ThemeBackground : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY sectionChanged)

  public:
    explicit ThemeBackground(QQuickItem* parent = nullptr);

    QString section() const;
    void setSection(const QString& raw);
    void paint(QPainter* painter) override;

    // Paints one section's layer into a rectangle of the given size.
    static void paintLayer(QPainter* painter, AppSection section, QSizeF size);

  signals:
    void sectionChanged();

  protected:
    void componentComplete() override;

  private:
    double now() const;

    AppSection section_ = AppSection::junk;
    ThemeBackgroundState state_;
    QElapsedTimer clock_;
    QTimer frames_;
};

}  // namespace lumora::app
