#pragma once
// Whether the sidebar water looks any different: its silhouette, the poses of its floating
// badges and its tint compared with the picture last seen change. A change below a quarter of a
// device pixel does not show, so it does not count; the picture that did change becomes the one
// compared with next. Slow drifts therefore count once they add up to a quarter of a pixel.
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

    // Whether this picture differs visibly from the last one that did; if so it is remembered.
    // `devicePixelRatio` device pixels make a point. The first picture after forget() counts.
    bool changed(const LiquidMask& mask, const std::vector<SeenPose>& poses, double murk,
                 double devicePixelRatio);
    void forget() { known_ = false; }

  private:
    bool differs(const LiquidMask& mask, const std::vector<SeenPose>& poses, double murk,
                 double step) const;
    void remember(const LiquidMask& mask, const std::vector<SeenPose>& poses, double murk);

    bool known_ = false;
    QSize size_;
    std::vector<float> mask_;
    std::vector<SeenPose> poses_;
    double murk_ = 0;
};

}  // namespace lumora::app::water
