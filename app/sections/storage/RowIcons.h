// Where a row of the storage browser takes its icon from, as an image source of the kit's icon
// cache. Folders, packages, links and aliases show their own path's icon. Plain files share one
// icon per extension (lower-cased, possibly empty): the first file met with an extension lends
// its path, so the theme is asked once per extension; a file without extension shows the generic
// data icon. The ".." row shows the folder icon.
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
    // The path whose icon the entry shows.
    QString iconPath(const engine::DiskEntry& entry);
    // The image source for it.
    QString iconSource(const engine::DiskEntry& entry);

  private:
    AliasCache aliases_;
    QHash<QString, QString> byExtension_;  // extension → the path that lends its icon
};

// The shared one of the section.
RowIcons& rowIcons();

// The extension of a name the platform's way, lower-cased: "gz" of "a.tar.gz", none of ".bashrc".
QString lowerExtension(const QString& path);

}  // namespace lumora::app::storage
