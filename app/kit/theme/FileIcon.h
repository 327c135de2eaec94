#pragma once
// The icon a file manager shows for a path, without ever opening the file: a bundle's own icon
// where Qt reads its format, else the freedesktop icon theme's icon for the MIME type its name's
// extension gives (its generic icon next), else a generic document, folder or application icon
// from the theme, and without a theme the kit's own generic symbol. Never a null image.
// The path is the shown path (not percent-encoded); only a stat tells a folder from a file.
// Where no file stands for the icon, a kind's generic icon is asked for by its generic name.
#include <QImage>
#include <QString>

namespace lumora::app {

enum class FileIconKind { document, folder, application, executable };

QImage fileIcon(const QString& path, int size = 64);

// What the path is shown as: a kind's generic name that kind, a ".app" name an application
// (present or not), an existing folder a folder, anything else a document.
FileIconKind fileIconKind(const QString& path);

// The name that asks for the generic icon of a kind where a path is expected. It is no path (a
// path begins with "/"), so no file's own icon is ever taken for it.
QString genericIconName(FileIconKind kind);

// The image source that shows the path's icon through the shared cache ("image://fileicon/"
// and the path percent-encoded, so "#", "?" and "%" in names survive the URL).
QString fileIconSource(const QString& path);
// The path back from the provider's id.
QString fileIconPath(const QString& id);

}  // namespace lumora::app
