#pragma once
// The icon a file manager shows for a path, without ever opening the file: a bundle's own icon
// where Qt reads its format, else the freedesktop icon theme's icon for the MIME type its name's
// extension gives (its generic icon next), else a generic document, folder or application icon
// from the theme, and without a theme the kit's own generic symbol. Never a null image.
// The path is the shown path (not percent-encoded); only a stat tells a folder from a file.
#include <QImage>
#include <QString>

namespace lumora::app {

enum class FileIconKind { document, folder, application };

QImage fileIcon(const QString& path, int size = 64);

// What the path is shown as: a ".app" name is an application (present or not), an existing
// folder a folder, anything else a document.
FileIconKind fileIconKind(const QString& path);

// The image source that shows the path's icon through the shared cache ("image://fileicon/"
// and the path percent-encoded, so "#", "?" and "%" in names survive the URL).
QString fileIconSource(const QString& path);
// The path back from the provider's id.
QString fileIconPath(const QString& id);

}  // namespace lumora::app
