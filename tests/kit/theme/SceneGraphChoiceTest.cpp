// The renderers that rasterise on the CPU, by the names their OpenGL drivers give; the device
// folders that list a GPU.
#include "app/kit/theme/SceneGraphChoice.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <vector>

namespace lumora::app {
namespace {

TEST(SceneGraphChoice, CpuRasterisersAreToldFromGpus) {
    struct Case {
        const char* renderer;
        bool cpu;
    };
    // Matching ignores case, as the LLVMPIPE row shows. "LLVM" alone must not count, since the AMD
    // driver names it too: "navi23, LLVM 15.0.6" is still a GPU. An empty name counts as no CPU
    // rasteriser.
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

TEST(SceneGraphChoice, GpuIsListedByRenderNodesAndNvidiaDevices) {
    struct Case {
        const char* name;
        std::vector<const char*> entries;  // paths under the device folder
        bool gpu;
    };
    // A GPU needs a numbered entry: renderD128 or nvidia0 is enough, while card0, nvidiactl and a
    // bare renderD are not.
    const Case cases[] = {
        {"no dri folder", {"null", "tty0"}, false},
        {"display only", {"dri/card0", "dri/by-path"}, false},
        {"render node", {"dri/card0", "dri/renderD128"}, true},
        {"render node alone", {"dri/renderD129"}, true},
        {"nvidia", {"nvidiactl", "nvidia0"}, true},
        {"nvidia control only", {"nvidiactl", "nvidia-modeset"}, false},
        {"render node name without number", {"dri/renderD"}, false},
    };
    for (const Case& c : cases) {
        // A new folder for each case, removed at the end of the iteration, keeps entries of one
        // case out of the next.
        QTemporaryDir dev;
        const std::string folder = dev.path().toStdString();
        for (const char* entry : c.entries) {
            const std::filesystem::path path = std::filesystem::path(folder) / entry;
            // Entries such as dri/card0 need their dri folder before the file can be created.
            std::filesystem::create_directories(path.parent_path());
            // The temporary stream closes the file within this statement, before the folder is
            // examined. These are ordinary files, so detection has to go by name and not by device
            // type.
            std::ofstream(path).put('\n');
        }
        EXPECT_EQ(listsGpu(folder), c.gpu) << c.name;
    }
    // A folder that doesn't exist gives false and no exception.
    EXPECT_FALSE(listsGpu("/nonexistent/lumora-dev"));
}

}  // namespace
}  // namespace lumora::app
