#pragma once
// The icon a file manager shows for a path, without ever opening the file: a bundle's own icon
// where Qt reads its format, else the freedesktop icon theme's icon for the MIME type its name's
// extension gives (its generic icon next), else a generic document, folder or application icon
// from the theme, and without a theme the kit's own generic symbol. Never a null image.
// The path is the shown path (not percent-encoded); only a stat tells a folder from a file.
// A path's icon asks its file system (a stat, a bundle's Info.plist and icon file), which may
// never answer: it is fetched on the icon reads' threads (IconCache), never on the GUI thread.
// Where no file is to be looked at, the icon is asked for by a name that is no path: a kind's
// generic name, or a document's by its name's extension.
#include <QImage>
#include <QString>

namespace lumora::app {

enum class FileIconKind { document, folder, application, executable };

QImage fileIcon(const QString& path, int size = 64);

// What the path is shown as: a kind's generic name that kind, any other name that is no path a
// document, a ".app" name an application (present or not), an existing folder a folder,
// anything else a document. Only a path is ever looked at on disk.
FileIconKind fileIconKind(const QString& path);

// The name that asks for the generic icon of a kind where a path is expected. It is no path (a
// path begins with "/"), so no file's own icon is ever taken for it.
QString genericIconName(FileIconKind kind);
// The name that asks for the icon of a document named `fileName` (a name or a path), by its
// extension alone (lower-cased; none for ".bashrc"); no path, so nothing is looked at on disk.
QString documentIconName(const QString& fileName);
// Whether the name (or path) is an application's: it ends in ".app", whatever the case.
bool namesApplication(const QString& fileName);
// The same for an item that holds others (a folder, a package), by its name alone: an
// application's generic icon for a ".app" name, else a folder's.
QString containerIconName(const QString& fileName);

// The image source that shows the path's icon through the shared cache ("image://fileicon/"
// and the path percent-encoded, so "#", "?" and "%" in names survive the URL).
QString fileIconSource(const QString& path);
// The path back from the provider's id.
QString fileIconPath(const QString& id);

}  // namespace lumora::app
