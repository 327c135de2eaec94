#pragma once
// Which renderer draws the windows' scene graph. Qt Quick's OpenGL renderer redraws the whole
// window for every frame, which a GPU does for nothing but a driver that rasterises on the CPU
// (Mesa's llvmpipe, softpipe, swrast; no GPU at all) pays for with a core at 30 frames a
// second; the software renderer redraws only what changed. So the software one is chosen
// there, and on the offscreen platform; a renderer the user asked for (QT_QUICK_BACKEND,
// QSG_RHI_BACKEND) is kept. Asking OpenGL for its renderer loads the driver, which stays in
// memory (some 50 MB for Mesa's llvmpipe), so a machine whose /dev lists no GPU is not asked.
#include <string_view>

namespace lumora::app {

// True for an OpenGL renderer name (GL_RENDERER) of a rasteriser that runs on the CPU.
bool isSoftwareRasteriser(std::string_view renderer);

// Whether the device folder (/dev) lists a GPU a driver can render with: a DRM render node
// (dri/renderD*) or an NVIDIA device (nvidia0, ...). Display-only devices (dri/card*) do not count.
bool listsGpu(std::string_view deviceFolder);

enum class SceneGraph { gpu, software };

// Call after the QGuiApplication is made and before the first window: probes the OpenGL
// renderer (a context on an offscreen surface) unless the platform, the user or the absence of a
// GPU decides, and sets
// Qt Quick's graphics API for the software renderer when it is chosen.
SceneGraph chooseSceneGraph();

}  // namespace lumora::app
