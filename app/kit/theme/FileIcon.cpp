#include "app/kit/theme/FileIcon.h"

#include "app/kit/theme/Symbols.h"
#include "platform/PropertyList.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

#include <mutex>

namespace lumora::app {
namespace {

constexpr std::int64_t infoPlistLimit = 1 << 20;
constexpr std::int64_t iconFileLimit = 32 << 20;

// The icon theme to look in: the desktop's own when it names one that has the generic icons,
// else the first installed theme that does (a session without a desktop, or offscreen, where Qt
// knows neither a theme nor the freedesktop folders that hold them).
void chooseIconTheme() {
    static const bool chosen = [] {
        const QString generic = QStringLiteral("text-x-generic");
        if (!QIcon::themeName().isEmpty() && QIcon::hasThemeIcon(generic)) return true;
        QStringList paths = QIcon::themeSearchPaths();
        QStringList folders =
            QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                      QStandardPaths::LocateDirectory);
        folders.prepend(QDir::homePath() + QStringLiteral("/.icons"));
        for (const QString& folder : folders)
            if (!paths.contains(folder) && QFileInfo(folder).isDir()) paths << folder;
        QIcon::setThemeSearchPaths(paths);
        const QString before = QIcon::themeName();
        for (const QString& root : QIcon::themeSearchPaths()) {
            const QDir folder(root);
            for (const QString& theme : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                if (!QFileInfo::exists(folder.filePath(theme + "/index.theme"))) continue;
                QIcon::setThemeName(theme);
                if (QIcon::hasThemeIcon(generic)) return true;
            }
        }
        QIcon::setThemeName(before);
        return false;
    }();
    (void)chosen;
}

QImage themed(const QStringList& names, int size) {
    // Qt's icon loader is not safe across threads, and icons are asked for on the GUI thread
    // and on Qt's image reader alike. Only the theme's own files are read under the lock.
    static std::mutex loader;
    std::lock_guard guard(loader);
    chooseIconTheme();
    for (const QString& name : names) {
        if (name.isEmpty()) continue;
        const QIcon icon = QIcon::fromTheme(name);
        if (icon.isNull()) continue;
        QImage image = icon.pixmap(size, size).toImage();
        if (!image.isNull()) return image;
    }
    return {};
}

// The bundle's own icon: Contents/Info.plist's CFBundleIconFile in Contents/Resources, when Qt
// has a reader for its format. Only regular files are read, never blocking on a pipe that
// carries one of those names.
QImage bundleIcon(const QString& bundle, int size) {
    const std::optional<std::string> info = platform::readRegularFile(
        (bundle + "/Contents/Info.plist").toStdString(), {.sizeLimit = infoPlistLimit});
    const auto plist = info ? platform::PropertyList::parse(*info) : std::nullopt;
    const platform::PropertyList* file = plist ? plist->value("CFBundleIconFile") : nullptr;
    if (!file || !file->string() || file->string()->empty()) return {};
    QString name = QString::fromStdString(*file->string());
    if (name.contains('/')) return {};
    if (QFileInfo(name).suffix().isEmpty()) name += ".icns";
    const std::optional<std::string> bytes = platform::readRegularFile(
        (bundle + "/Contents/Resources/" + name).toStdString(), {.sizeLimit = iconFileLimit});
    if (!bytes) return {};
    QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, QFileInfo(name).suffix().toLatin1());
    if (!reader.canRead()) return {};
    reader.setScaledSize(QSize(size, size));
    return reader.read();
}

QString genericSymbol(FileIconKind kind) {
    switch (kind) {
        case FileIconKind::folder:
            return QStringLiteral("folder.fill");
        case FileIconKind::application:
        case FileIconKind::executable:
            return QStringLiteral("square.grid.2x2");
        case FileIconKind::document:
            break;
    }
    return QStringLiteral("doc.text");
}

constexpr FileIconKind allKinds[] = {FileIconKind::document, FileIconKind::folder,
                                     FileIconKind::application, FileIconKind::executable};

}  // namespace

QString genericIconName(FileIconKind kind) {
    switch (kind) {
        case FileIconKind::folder:
            return QStringLiteral("generic:folder");
        case FileIconKind::application:
            return QStringLiteral("generic:application");
        case FileIconKind::executable:
            return QStringLiteral("generic:executable");
        case FileIconKind::document:
            break;
    }
    return QStringLiteral("generic:document");
}

QString documentIconName(const QString& fileName) {
    const QString name = fileName.mid(fileName.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString generic = genericIconName(FileIconKind::document);
    if (dot <= 0 || dot == name.size() - 1) return generic;
    return generic + name.mid(dot).toLower();
}

bool namesApplication(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".app"), Qt::CaseInsensitive);
}

QString containerIconName(const QString& fileName) {
    return genericIconName(namesApplication(fileName) ? FileIconKind::application
                                                      : FileIconKind::folder);
}

FileIconKind fileIconKind(const QString& path) {
    for (FileIconKind kind : allKinds)
        if (path == genericIconName(kind)) return kind;
    if (!path.startsWith(u'/')) return FileIconKind::document;
    QString name = path;
    while (name.endsWith('/') && name.size() > 1) name.chop(1);
    if (namesApplication(name)) return FileIconKind::application;
    return QFileInfo(name).isDir() ? FileIconKind::folder : FileIconKind::document;
}

QImage fileIcon(const QString& path, int size) {
    // Never destroyed: an icon read left running at exit may still ask.
    static const auto& mimes = *new const QMimeDatabase();
    const FileIconKind kind = fileIconKind(path);
    QImage image;
    switch (kind) {
        case FileIconKind::application:
            if (path != genericIconName(kind)) image = bundleIcon(path, size);
            if (image.isNull())
                image = themed({"application-x-executable", "application-x-generic"}, size);
            break;
        case FileIconKind::executable:
            image = themed({"application-x-executable", "application-x-generic"}, size);
            break;
        case FileIconKind::folder:
            image = themed({"folder", "inode-directory"}, size);
            break;
        case FileIconKind::document: {
            // By the name alone: the file is never opened to sniff its content.
            const QMimeType type =
                mimes.mimeTypeForFile(QFileInfo(path).fileName(), QMimeDatabase::MatchExtension);
            image = themed({type.iconName(), type.genericIconName(), "text-x-generic", "unknown"},
                           size);
            break;
        }
    }
    if (!image.isNull()) return image;
    return symbolImage(genericSymbol(kind), QSize(size, size), QColor(243, 244, 246, 200));
}

QString fileIconSource(const QString& path) {
    return QStringLiteral("image://fileicon/") + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

QString fileIconPath(const QString& id) {
    return QUrl::fromPercentEncoding(id.toUtf8());
}

}  // namespace lumora::app
