#pragma once
// One horizontal band of the sidebar water's picture: shows the rows of the canvas's picture that
// its frame covers, one image pixel to a device pixel. It repaints only when told to, so a window
// recomposes only the bands where the water changed.
#include <QImage>
#include <QQuickPaintedItem>

namespace lumora::app {

class WaterBand : public QQuickPaintedItem {
    Q_OBJECT

  public:
    // `picture` is the whole canvas's picture, the band's parent's size in points times its
    // device pixel ratio; it outlives the band.
    WaterBand(const QImage& picture, QQuickItem* parent);

    void paint(QPainter* painter) override;

  private:
    const QImage& picture_;
};

}  // namespace lumora::app
