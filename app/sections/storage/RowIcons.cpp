/*
 * Chooses a name or path for an entry's icon and turns it into an image source. The entry's kind
 * is tried first, and the extension matters only for files and links. The alias answerer is asked
 * just for files without an extension, and its answers are kept by path.
 */
#include "app/sections/storage/RowIcons.h"

#include "app/kit/theme/FileIcon.h"
#include "app/shell/model/ShellText.h"

namespace lumora::app::storage {
AliasCache::AliasCache(Answerer answerer) : answerer_(std::move(answerer)) {}

bool AliasCache::isAlias(const QString& path) {
    auto found = answers_.constFind(path);
    if (found != answers_.constEnd()) return *found;
    bool answer = answerer_(path);
    // Emptied before the insert, so the newest answer survives the clearing.
    if (answers_.size() > limit) answers_.clear();
    answers_.insert(path, answer);
    return answer;
}

QString lowerExtension(const QString& path) {
    qsizetype slash = path.lastIndexOf(u'/');
    QString name = path.mid(slash + 1);
    qsizetype dot = name.lastIndexOf(u'.');
    // A dot at 0 marks a hidden name and -1 means no dot, so both yield no extension, as does a
    // trailing dot: "a." gives none.
    if (dot <= 0 || dot == name.size() - 1) return {};
    return name.mid(dot + 1).toLower();
}

QString RowIcons::iconPath(const engine::DiskEntry& entry) {
    using Kind = engine::DiskEntry::Kind;
    // The parent link is tested before the kind, so ".." gets the folder icon whatever its kind.
    const QString folder = genericIconName(FileIconKind::folder);
    if (entry.isParentLink()) return folder;
    QString path = qtext(entry.path);
    switch (entry.kind) {
        case Kind::folder:
            return folder;
        case Kind::package:
            return namesApplication(path) ? path : folder;
        case Kind::symlink:
            break;
        case Kind::file:
            // The extension is tested first, so a name such as "a.txt" never reaches the answerer.
            if (lowerExtension(path).isEmpty() && aliases_.isAlias(path)) return path;
            break;
    }
    return documentIconName(path);
}

QString RowIcons::iconSource(const engine::DiskEntry& entry) {
    return fileIconSource(iconPath(entry));
}

QString crumbIconSource(const QString& folder) {
    return fileIconSource(containerIconName(folder));
}

QString kindIconSource(const engine::DiskEntry& entry) {
    if (entry.kind == engine::DiskEntry::Kind::package) return crumbIconSource(qtext(entry.path));
    // A temporary with the default answerer, so the shared alias cache is neither read nor filled.
    return RowIcons().iconSource(entry);
}

RowIcons& rowIcons() {
    static RowIcons icons;
    return icons;
}

}  // namespace lumora::app::storage
