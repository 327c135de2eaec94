#include "app/sections/storage/RowIcons.h"

#include <QDir>

#include "app/kit/theme/FileIcon.h"
#include "app/shell/model/ShellText.h"

namespace lumora::app::storage {
namespace {

// A name without extension stands for the generic data type: the theme's icon for
// application/octet-stream.
const QString genericData = QStringLiteral("/data");

}  // namespace

AliasCache::AliasCache(Answerer answerer) : answerer_(std::move(answerer)) {}

bool AliasCache::isAlias(const QString& path) {
    auto found = answers_.constFind(path);
    if (found != answers_.constEnd()) return *found;
    bool answer = answerer_(path);
    if (answers_.size() > limit) answers_.clear();
    answers_.insert(path, answer);
    return answer;
}

QString lowerExtension(const QString& path) {
    qsizetype slash = path.lastIndexOf(u'/');
    QString name = path.mid(slash + 1);
    qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0 || dot == name.size() - 1) return {};
    return name.mid(dot + 1).toLower();
}

QString RowIcons::iconPath(const engine::DiskEntry& entry) {
    if (entry.isParentLink()) return QDir::homePath();
    QString path = qtext(entry.path);
    if (entry.kind != engine::DiskEntry::Kind::file) return path;
    QString extension = lowerExtension(path);
    if (extension.isEmpty() && aliases_.isAlias(path)) return path;
    auto found = byExtension_.constFind(extension);
    if (found != byExtension_.constEnd()) return *found;
    QString lender = extension.isEmpty() ? genericData : path;
    byExtension_.insert(extension, lender);
    return lender;
}

QString RowIcons::iconSource(const engine::DiskEntry& entry) {
    return fileIconSource(iconPath(entry));
}

RowIcons& rowIcons() {
    static RowIcons icons;
    return icons;
}

}  // namespace lumora::app::storage
