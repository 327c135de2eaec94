#pragma once
// Whether the sidebar water looks any different: its silhouette, the poses of its floating
// badges and its tint compared with an earlier picture. A change below a step in device pixels
// (by default a quarter, which does not show) does not count. Compared with the last picture that
// changed, slow drifts count once they add up to the step; compared with the last frame, a
// change tells whether the water still moves a step a frame.
#include "app/kit/art/ArtClock.h"
#include "app/kit/water/LiquidMask.h"

#include <QSizeF>
#include <vector>

namespace lumora::app::water {

// A floating badge as drawn: moved by `offset`, turned by `angle` radians about its centre,
// `reach` points from its centre to its farthest corner.
struct SeenPose {
    QSizeF offset;
    double angle = 0;
    double reach = 0;
};

class SeenMotion {
  public:
    // The step below which a change does not show, in device pixels.
    static constexpr double unseenStep = ArtClock::unseenStep;
    // Water moving less than this a frame is as good as still, in device pixels.
    static constexpr double settleStep = 1;

    enum class Against { lastChange, lastFrame };

    explicit SeenMotion(double step = unseenStep, Against against = Against::lastChange)
        : step_(step), against_(against) {}

    // Whether this picture differs by the step from the one it is compared with; the picture
    // compared with next is remembered. `devicePixelRatio` device pixels make a point. The first
    // picture after forget() counts.
    bool changed(const LiquidMask& mask, const std::vector<SeenPose>& poses, double murk,
                 double devicePixelRatio);
    void forget() { known_ = false; }

  private:
    bool differs(const LiquidMask& mask, const std::vector<SeenPose>& poses, double murk,
                 double devicePixelRatio) const;
    void remember(const LiquidMask& mask, const std::vector<SeenPose>& poses, double murk);

    double step_;
    Against against_;
    bool known_ = false;
    QSize size_;
    std::vector<float> mask_;
    std::vector<SeenPose> poses_;
    double murk_ = 0;
};

}  // namespace lumora::app::water
