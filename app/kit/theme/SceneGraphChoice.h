#pragma once
// Which renderer draws the windows' scene graph. Qt Quick's OpenGL renderer redraws the whole
// window for every frame, which a GPU does for nothing but a driver that rasterises on the CPU
// (Mesa's llvmpipe, softpipe, swrast; no GPU at all) pays for with a core at 30 frames a
// second; the software renderer redraws only what changed. So the software one is chosen
// there, and on the offscreen platform; a renderer the user asked for (QT_QUICK_BACKEND,
// QSG_RHI_BACKEND) is kept.
#include <string_view>

namespace lumora::app {

// True for an OpenGL renderer name (GL_RENDERER) of a rasteriser that runs on the CPU.
bool isSoftwareRasteriser(std::string_view renderer);

enum class SceneGraph { gpu, software };

// Call after the QGuiApplication is made and before the first window: probes the OpenGL
// renderer (a context on an offscreen surface) unless the platform or the user decides, and sets
// Qt Quick's graphics API for the software renderer when it is chosen.
SceneGraph chooseSceneGraph();

}  // namespace lumora::app
