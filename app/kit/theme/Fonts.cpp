/*
 * Loads the font files held in the program's resources and gives the family names.
 */
#include "app/kit/theme/Fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace lumora::app::fonts {

bool registerBundled() {
    static const bool loaded = [] {
        const QDir folder(":/lumora/fonts");
        const QStringList files = folder.entryList(QDir::Files);
        // An empty or absent folder counts as a failure.
        bool all = !files.isEmpty();
        for (const QString& file : files) {
            // The load stands before "&& all" so that one failed face does not keep the later ones
            // from being registered.
            all = QFontDatabase::addApplicationFont(folder.filePath(file)) >= 0 && all;
        }
        return all;
    }();
    return loaded;
}

QString system() {
    return QStringLiteral("Inter");
}
QString monospaced() {
    return QStringLiteral("JetBrains Mono");
}
QString rounded() {
    return QStringLiteral("Comfortaa");
}
QString numeric() {
    return monospaced();
}

}  // namespace lumora::app::fonts
