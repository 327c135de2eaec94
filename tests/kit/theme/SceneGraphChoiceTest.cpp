// The renderers that rasterise on the CPU, by the names their OpenGL drivers give.
#include "app/kit/theme/SceneGraphChoice.h"

#include <gtest/gtest.h>

namespace lumora::app {
namespace {

TEST(SceneGraphChoice, CpuRasterisersAreToldFromGpus) {
    struct Case {
        const char* renderer;
        bool cpu;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"virgl (Mesa)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isSoftwareRasteriser(c.renderer), c.cpu) << c.renderer;
}

}  // namespace
}  // namespace lumora::app
