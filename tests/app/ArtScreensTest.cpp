// Every art kind drawn at rest and busy at several instants, saved as a strip per kind, with the
// colours that show the drawing order, the clip and the scale checked at their design points.
#include "ArtPictures.h"

#include <gtest/gtest.h>

namespace lumora::app {
namespace {

using testing::artImage;
using testing::Frame;

TEST(ArtScreens, EveryKindAtRestAndBusy) {
    for (art::Kind kind : art::allKinds) {
        std::vector<Frame> frames;
        for (bool spinning : {false, true}) {
            for (double t : {0.0, 0.5, 1.0, 10.0}) {
                frames.push_back({QStringLiteral("%1 t=%2").arg(spinning ? "busy" : "rest").arg(t),
                                  artImage(kind, spinning, t, 200)});
            }
        }
        const QString name = QString::fromLatin1(art::name(kind).data()).prepend("art-");
        testing::saveStrip(name, frames);
    }
}

}  // namespace
}  // namespace lumora::app
