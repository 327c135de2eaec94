// Where a row of the storage browser takes its icon from, as an image source of the kit's icon
// cache, judged by the listing's kind and name alone: the row's path is never looked at, since
// its file system may not answer. Folders, packages other than applications and the ".." row
// show the folder icon; an application its own icon; files and links a document's icon by their
// extension (lower-cased; one per extension), without extension the generic document's.
//
// Aliases are recognised through an injected answerer, cached per path; the cache is emptied
// when it would hold more than 5000 answers. This system has no alias files: the default
// answerer always says no. GUI thread only.
#pragma once

#include <QHash>
#include <QString>

#include <functional>

#include "engine/storage/DiskEntry.h"

namespace lumora::app::storage {

class AliasCache {
  public:
    static constexpr qsizetype limit = 5000;
    using Answerer = std::function<bool(const QString& path)>;

    explicit AliasCache(Answerer answerer = [](const QString&) { return false; });
    bool isAlias(const QString& path);
    qsizetype size() const { return answers_.size(); }

  private:
    Answerer answerer_;
    QHash<QString, bool> answers_;
};

class RowIcons {
  public:
    explicit RowIcons(AliasCache aliases = AliasCache()) : aliases_(std::move(aliases)) {}
    // The path, or the name that is no path, whose icon the entry shows.
    QString iconPath(const engine::DiskEntry& entry);
    // The image source for it.
    QString iconSource(const engine::DiskEntry& entry);

  private:
    AliasCache aliases_;
};

// The same by the kind alone, never reading an application's own icon from its bundle: for
// pictures drawn on the GUI thread (the path bar's folders, the confirmation's items).
QString kindIconSource(const engine::DiskEntry& entry);
QString crumbIconSource(const QString& folder);

// The shared one of the section.
RowIcons& rowIcons();

// The extension of a name the platform's way, lower-cased: "gz" of "a.tar.gz", none of ".bashrc".
QString lowerExtension(const QString& path);

}  // namespace lumora::app::storage
