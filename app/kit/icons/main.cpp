// Renders the application icon into the freedesktop icon theme's sizes:
//   lumora-icons OUTDIR NAME SIZE...
// writes OUTDIR/hicolor/<SIZE>x<SIZE>/apps/<NAME>.png for each size. Run by the build.
#include "app/kit/art/AquaIcon.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTDIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    // Paths and gradients on an image need no window system: no application object.
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool number = false;
        const int side = QByteArray(argv[i]).toInt(&number);
        if (!number || side < 1 || side > 4096) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(side);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
        if (!QDir().mkpath(folder) || !lumora::app::art::aquaIconImage(side).save(file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
