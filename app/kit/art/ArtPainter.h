#pragma once
// The painter of an animated picture, which tells the parts that stand still from the parts that
// move; it may paint the still parts alone (a backdrop that is drawn once). A still part looks the
// same in every frame of one scene (the same picture, variant and device size); with a cache the
// painter draws it once into an image, cropped to what it covers, and copies that image in later
// frames, so a frame paints only what moves. Parts are matched by the order of the still() calls,
// so a picture marks the same parts still in every frame of a scene. Without a cache every part is
// painted directly. Composited images equal the directly painted parts up to rounding, since
// painting over is associative.
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <QTransform>
#include <functional>
#include <vector>

namespace lumora::app::art {

// The images of one scene's still parts, kept by a canvas between its frames.
class StillParts {
  public:
    // Starts a frame of `scene`: the images of another scene are dropped.
    void beginScene(const QString& scene);
    bool empty() const { return parts_.empty(); }
    std::size_t size() const { return parts_.size(); }
    // How many times a still part, a sprite or a clip was drawn into an image since this began.
    int drawings() const { return drawings_; }

  private:
    friend class ArtPainter;
    struct Part {
        QImage image;  // device pixels, cropped
        QPoint offset;
    };
    // A sprite's image or a layer's clip coverage, drawn with `device` (the painter's device
    // transform at the time) and valid while it stays the same.
    struct Image {
        QImage image;
        QPoint origin;  // the device pixel of the image's top left
        QTransform device;
    };
    QString scene_;
    std::vector<Part> parts_;
    std::vector<Image> images_;
    int drawings_ = 0;
};

struct Layer;

class ArtPainter {
  public:
    enum class Parts { all, stillOnly };

    explicit ArtPainter(QPainter& painter, StillParts* cache = nullptr, Parts parts = Parts::all)
        : painter_(painter), cache_(cache), parts_(parts), order_(&ownOrder_) {}

    // Paints a still part with the painter's current transform and hints, or copies its image.
    void still(const std::function<void(QPainter&)>& part);
    // Paints a moving part, unless only the still ones are painted.
    void moving(const std::function<void(QPainter&)>& part);
    // A part that moves only when `moves` holds.
    void part(bool moves, const std::function<void(QPainter&)>& part);
    // A moving sprite: `shape`, which lies within `bounds` (drawing units), drawn once into an
    // image at the painter's current transform; each frame that image is placed moved by
    // `motion` (in drawing units, before the painter's transform) at `opacity`.
    void sprite(const QRectF& bounds, const QTransform& motion,
                const std::function<void(QPainter&)>& shape, double opacity = 1);
    // A moving layer (see paintLayer) whose content may place sprites; the coverage of its clip,
    // is drawn once. The layer is composed where it rests and placed moved by `motion`, so its
    // clip moves with it.
    void layer(const Layer& layer, const std::function<void(ArtPainter&)>& content,
               const QTransform& motion = {});

  private:
    struct Order {
        std::size_t parts = 0, images = 0;
    };
    // The painter of a layer's content: the same cache, counted on from the outer painter.
    ArtPainter(QPainter& painter, const ArtPainter& outer)
        : painter_(painter), cache_(outer.cache_), parts_(outer.parts_), order_(outer.order_) {}

    StillParts::Part record(const std::function<void(QPainter&)>& part) const;
    void copy(const StillParts::Part& part);
    // The cached image at the next place in order when it was drawn with the painter's device
    // transform; else drawn again by `draw`.
    const StillParts::Image& image(const std::function<StillParts::Image()>& draw);
    // Draws `drawn` moved by `motion` (in drawing units) at `opacity`.
    void place(const StillParts::Image& drawn, const QTransform& motion, double opacity);

    QPainter& painter_;
    StillParts* cache_;
    Parts parts_;
    Order ownOrder_;
    Order* order_;
    StillParts::Image uncached_;
};

}  // namespace lumora::app::art
