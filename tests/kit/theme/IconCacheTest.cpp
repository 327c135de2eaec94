#include "app/kit/theme/IconCache.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <map>

namespace lumora::app {
namespace {

// Each path gets its own one-pixel image; fetches are counted per path.
class CountingFetcher {
  public:
    IconCache::Fetcher fetcher() {
        return [this](const QString& path) {
            ++fetches[path];
            QImage image(1, 1, QImage::Format_RGB32);
            image.fill(static_cast<uint>(qHash(path)));
            return image;
        };
    }
    std::map<QString, int> fetches;
};

QString pathOf(int i) {
    return QStringLiteral("/Users/u/Документы/file %1.txt").arg(i);
}

TEST(IconCache, HoldsFourHundredAndFetchesAnEvictedIconAgain) {
    CountingFetcher counter;
    IconCache cache(counter.fetcher());
    EXPECT_EQ(IconCache::defaultLimit, 400u);
    const QImage first = cache.icon(pathOf(0));
    for (int i = 1; i < 400; ++i) cache.icon(pathOf(i));
    EXPECT_EQ(cache.size(), 400u);
    cache.icon(pathOf(0));  // a hit: no fetch, and now the most recent
    EXPECT_EQ(counter.fetches[pathOf(0)], 1);

    cache.icon(pathOf(400));  // the 401st distinct icon evicts the least recent one
    EXPECT_EQ(cache.size(), 400u);
    EXPECT_TRUE(cache.contains(pathOf(0)));
    EXPECT_FALSE(cache.contains(pathOf(1)));

    const QImage again = cache.icon(pathOf(1));  // shown again: fetched anew, same picture
    EXPECT_EQ(counter.fetches[pathOf(1)], 2);
    EXPECT_EQ(again, CountingFetcher().fetcher()(pathOf(1)));
    EXPECT_EQ(cache.icon(pathOf(0)), first);
}

TEST(IconCache, KeysArePlainPaths) {
    CountingFetcher counter;
    IconCache cache(counter.fetcher());
    cache.icon("/tmp/a b");
    cache.icon("/tmp/a%20b");
    EXPECT_EQ(counter.fetches.size(), 2u);
}

TEST(FileIcon, AnswersForAnyPathWithoutCrashing) {
    QTemporaryDir dir;
    // The icon theme may be absent on a build machine: the answer is then a null image.
    const QImage image = fileIcon(dir.filePath("missing.txt"));
    EXPECT_TRUE(image.isNull() || image.width() > 0);
}

}  // namespace
}  // namespace lumora::app
