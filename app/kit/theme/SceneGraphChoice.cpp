/*
 * Decides between GPU and software drawing by asking the cheapest questions first: the
 * environment, the platform's name, the entries of the device folder, and only then a real OpenGL
 * context. Each failure along the way, such as an unreadable folder or a context that cannot be
 * made, counts as having no GPU, so the answer falls to software.
 */
#include "app/kit/theme/SceneGraphChoice.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace lumora::app {
namespace {

std::string lower(std::string_view text) {
    std::string folded(text);
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can hold.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

// The OpenGL renderer's name, empty when no context can be made.
std::string openGLRenderer() {
    QOpenGLContext context;
    if (!context.create()) return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    // glGetString needs a current context, and the offscreen surface provides one without a
    // window.
    if (!surface.isValid() || !context.makeCurrent(&surface)) return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    // The string belongs to the driver, so it is copied while the context is still current.
    std::string renderer = name ? name : "";
    context.doneCurrent();
    return renderer;
}

// Whether `folder` holds an entry whose name begins with `prefix` and goes on with what `rest`
// accepts.
template <typename Rest>
bool holdsEntry(const std::filesystem::path& folder, std::string_view prefix, Rest rest) {
    std::error_code error;
    // With the error_code overloads a missing or unreadable folder does not throw; it ends the
    // loop and counts as holding no match.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && rest(std::string_view(name).substr(prefix.size())))
            return true;
    }
    return false;
}

bool startsWithDigit(std::string_view text) {
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
}

}  // namespace

bool listsGpu(std::string_view deviceFolder) {
    const std::filesystem::path dev(deviceFolder);
    // The digit after the prefix is what tells a device from its helpers: nvidia0 counts,
    // nvidiactl does not.
    return holdsEntry(dev / "dri", "renderD", startsWithDigit) ||
           holdsEntry(dev, "nvidia", startsWithDigit);
}

bool isSoftwareRasteriser(std::string_view renderer) {
    static constexpr std::array<std::string_view, 5> cpuRasterisers = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"};
    const std::string name = lower(renderer);
    // The name is searched anywhere and in lower case, since drivers add details around it:
    // "LLVMpipe (LLVM)" matches "llvmpipe".
    return std::any_of(cpuRasterisers.begin(), cpuRasterisers.end(),
                       [&](std::string_view cpu) { return name.find(cpu) != std::string::npos; });
}

SceneGraph chooseSceneGraph() {
    // Either variable being set is enough, whatever its value; the API is then only read, not
    // changed.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
        qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return QQuickWindow::graphicsApi() == QSGRendererInterface::Software ? SceneGraph::software
                                                                             : SceneGraph::gpu;
    bool software = QGuiApplication::platformName() == QLatin1String("offscreen");
    if (!software && !listsGpu("/dev")) software = true;
    if (!software) {
        const std::string renderer = openGLRenderer();
        software = renderer.empty() || isSoftwareRasteriser(renderer);
    }
    if (!software) return SceneGraph::gpu;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return SceneGraph::software;
}

}  // namespace lumora::app
