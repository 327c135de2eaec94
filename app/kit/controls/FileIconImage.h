#pragma once
// A path's icon from the shared icon cache, painted at the item's size with a saturation: 1 as
// the icon is, 0 all grey, in between each colour moved that far from its grey. Qt Quick 6.4 has
// no colour effect that the software renderer draws, so the picture is painted; it is made again
// only when the path or the saturation changes. An icon the cache does not hold yet is read off
// the GUI thread and painted once it comes; until then the item is empty. GUI thread only.
#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>

#include "app/kit/theme/IconTicket.h"

namespace lumora::app {

// The image with every pixel's colour moved towards its luminance (Rec. 709 weights) so that
// `saturation` of its distance stays; alpha is kept.
QImage withSaturation(const QImage& image, double saturation);

class FileIconImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A path, or a kind's generic name (FileIcon.h).
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY changed)
    Q_PROPERTY(qreal saturation READ saturation WRITE setSaturation NOTIFY changed)

  public:
    explicit FileIconImage(QQuickItem* parent = nullptr);
    QString path() const { return path_; }
    void setPath(const QString& path);
    qreal saturation() const { return saturation_; }
    void setSaturation(qreal saturation);
    void paint(QPainter* painter) override;

  signals:
    void changed();

  private:
    void refresh();

    QString path_;
    qreal saturation_ = 1;
    QImage icon_;     // the path's icon as the cache gave it; null until it comes
    QImage picture_;  // the icon at the saturation; null without one
    IconTicket ticket_{this};
};

}  // namespace lumora::app
