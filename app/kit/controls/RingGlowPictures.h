#pragma once
// The two pictures a progress ring's glow is drawn from (RingGlow), for one look of the ring: the
// whole ring's glow and a half ring's. Blurring them takes longer than a frame has, so they are
// made away from the thread that paints (by default on a detached thread of their own, never on
// Qt's global pool, which painting shares) and kept for the program: a progress screen made again
// (each scan makes one) finds its ring's pictures made. A look is made once however often it is
// asked while its making is out; at most `kept` looks are held, the oldest made going first.
// Nothing waits for a making, quitting included. Safe from any thread.
#include <QColor>
#include <QImage>
#include <QPen>
#include <QRectF>

#include <functional>
#include <memory>

class QPainterPath;

namespace lumora::app {

// A blurred picture and where its top-left corner lies.
struct GlowPicture {
    QImage image;
    QPointF at;
};

// The glow of `outline` stroked with `pen`, in `color` blurred by `radius`, where it lies.
GlowPicture blurredStroke(const QPainterPath& outline, const QPen& pen, const QColor& color,
                          double radius);

class RingGlowPictures {
  public:
    // What the pictures depend on: the ring's circle, its pen and its glow.
    struct Look {
        QRectF box;
        qreal width = 0;
        Qt::PenCapStyle cap = Qt::FlatCap;
        Qt::PenJoinStyle join = Qt::MiterJoin;
        QRgb color = 0;
        double radius = 0;
        bool operator==(const Look& other) const;
    };
    struct Pictures {
        GlowPicture whole, half;
    };
    // Runs a making; it must own nothing but what it is given.
    using Run = std::function<void(std::function<void()> making)>;
    static constexpr std::size_t kept = 8;

    // The pictures made on detached threads.
    RingGlowPictures();
    explicit RingGlowPictures(Run run);
    ~RingGlowPictures();
    RingGlowPictures(const RingGlowPictures&) = delete;
    RingGlowPictures& operator=(const RingGlowPictures&) = delete;

    // The pictures of `look` when made. Else none: their making is started unless it is out,
    // and `made` (if any) runs on the making's thread once they are.
    std::shared_ptr<const Pictures> find(const Look& look, std::function<void()> made = {});

  private:
    struct State;
    // Shared with the makings out, which may outlive this object.
    std::shared_ptr<State> state_;
};

// The shared pictures, made on first use; never destroyed, as a making may still be out when the
// program ends.
RingGlowPictures& ringGlowPictures();

}  // namespace lumora::app
