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

  private:
    friend class ArtPainter;
    struct Part {
        QImage image;  // device pixels, cropped
        QPoint offset;
    };
    QString scene_;
    std::vector<Part> parts_;
};

class ArtPainter {
  public:
    enum class Parts { all, stillOnly };

    explicit ArtPainter(QPainter& painter, StillParts* cache = nullptr, Parts parts = Parts::all)
        : painter_(painter), cache_(cache), parts_(parts) {}

    // Paints a still part with the painter's current transform and hints, or copies its image.
    void still(const std::function<void(QPainter&)>& part);
    // Paints a moving part, unless only the still ones are painted.
    void moving(const std::function<void(QPainter&)>& part);
    // A part that moves only when `moves` holds.
    void part(bool moves, const std::function<void(QPainter&)>& part);

  private:
    StillParts::Part record(const std::function<void(QPainter&)>& part) const;
    void copy(const StillParts::Part& part);

    QPainter& painter_;
    StillParts* cache_;
    Parts parts_;
    std::size_t next_ = 0;
};

}  // namespace lumora::app::art
