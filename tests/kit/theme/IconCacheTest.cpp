#include "app/kit/theme/IconCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/kit/theme/FileIcon.h"
#include "app/kit/theme/IconReads.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace lumora::app {
namespace {

// Each path gets its own one-pixel image; fetches are counted per path. A path may be held: its
// fetch waits until the test lets it go.
class CountingFetcher {
  public:
    IconCache::Fetcher fetcher() {
        return [this](const QString& path) {
            std::unique_lock guard(lock_);
            ++fetches_[path];
            changed_.notify_all();
            changed_.wait(guard, [&] { return !held_.contains(path); });
            return imageOf(path);
        };
    }
    static QImage imageOf(const QString& path) {
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(static_cast<uint>(qHash(path)));
        return image;
    }
    int fetches(const QString& path) {
        std::lock_guard guard(lock_);
        return fetches_[path];
    }
    std::size_t fetchedPaths() {
        std::lock_guard guard(lock_);
        return fetches_.size();
    }
    void hold(const QString& path) {
        std::lock_guard guard(lock_);
        held_.insert(path);
    }
    void release(const QString& path) {
        std::lock_guard guard(lock_);
        held_.erase(path);
        changed_.notify_all();
    }
    bool awaitFetch(const QString& path) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, std::chrono::seconds(20),
                                 [&] { return fetches_[path] > 0; });
    }

  private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::map<QString, int> fetches_;
    std::set<QString> held_;
};

// Answers kept as they come, from whichever thread.
class Answers {
  public:
    IconCache::Answer answer(const QString& asked) {
        return [this, asked](const QImage& icon) {
            std::lock_guard guard(lock_);
            got_.emplace_back(asked, icon);
            changed_.notify_all();
        };
    }
    // Waits for `count` answers in all.
    bool await(std::size_t count) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, std::chrono::seconds(20),
                                 [&] { return got_.size() >= count; });
    }
    std::vector<std::pair<QString, QImage>> got() {
        std::lock_guard guard(lock_);
        return got_;
    }

  private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::pair<QString, QImage>> got_;
};

std::shared_ptr<IconReads> localReads() {
    return std::make_shared<IconReads>(
        4, [](const std::string&) { return std::optional<std::string>("/"); });
}

// The icon, asked and waited for.
QImage iconOf(IconCache& cache, const QString& path) {
    Answers answers;
    cache.icon(path, answers.answer(path));
    EXPECT_TRUE(answers.await(1)) << path.toStdString();
    return answers.got().empty() ? QImage() : answers.got().front().second;
}

QString pathOf(int i) {
    return QStringLiteral("/Users/u/Документы/file %1.txt").arg(i);
}

TEST(IconCache, HoldsFourHundredAndFetchesAnEvictedIconAgain) {
    CountingFetcher counter;
    IconCache cache(counter.fetcher(), localReads());
    EXPECT_EQ(IconCache::defaultLimit, 400u);
    const QImage first = iconOf(cache, pathOf(0));
    for (int i = 1; i < 400; ++i) iconOf(cache, pathOf(i));
    EXPECT_EQ(cache.size(), 400u);
    // A hit answers at once, on the asking thread, without a fetch; now the most recent.
    std::optional<QImage> hit;
    cache.icon(pathOf(0), [&hit](const QImage& icon) { hit = icon; });
    ASSERT_TRUE(hit);
    EXPECT_EQ(*hit, first);
    EXPECT_EQ(counter.fetches(pathOf(0)), 1);

    iconOf(cache, pathOf(400));  // the 401st distinct icon evicts the least recent one
    EXPECT_EQ(cache.size(), 400u);
    EXPECT_TRUE(cache.contains(pathOf(0)));
    EXPECT_FALSE(cache.contains(pathOf(1)));
    EXPECT_FALSE(cache.cached(pathOf(1)));

    const QImage again = iconOf(cache, pathOf(1));  // shown again: fetched anew, same picture
    EXPECT_EQ(counter.fetches(pathOf(1)), 2);
    EXPECT_EQ(again, CountingFetcher::imageOf(pathOf(1)));
    EXPECT_EQ(cache.cached(pathOf(0)), first);
}

// However often a path is asked while its fetch is out, it is fetched once, and every asker is
// answered when it comes; the asker is never held.
TEST(IconCache, APathAskedWhileItsFetchIsOutIsFetchedOnce) {
    CountingFetcher counter;
    IconCache cache(counter.fetcher(), localReads());
    const QString slow = pathOf(7);
    counter.hold(slow);
    Answers answers;
    for (int i = 0; i < 5; ++i) cache.icon(slow, answers.answer(slow));
    ASSERT_TRUE(counter.awaitFetch(slow));
    cache.icon(slow, answers.answer(slow));
    EXPECT_TRUE(answers.got().empty());
    counter.release(slow);
    ASSERT_TRUE(answers.await(6));
    for (const auto& [asked, icon] : answers.got()) EXPECT_EQ(icon, CountingFetcher::imageOf(slow));
    EXPECT_EQ(counter.fetches(slow), 1);
}

// Asked from several threads at once (Qt's image reader and the GUI thread do), icons of a kind
// and by extension all come back drawn, and the cache keeps its bound.
TEST(IconCache, AnswersSeveralThreadsAtOnce) {
    IconCache cache([](const QString& path) { return fileIcon(path, 16); }, localReads(), 50);
    std::atomic<int> blank = 0;
    std::vector<std::thread> askers;
    for (int t = 0; t < 4; ++t)
        askers.emplace_back([&cache, &blank, t] {
            for (int i = 0; i < 300; ++i) {
                const QString name =
                    i % 3 == 0 ? genericIconName(FileIconKind::folder)
                               : documentIconName(QStringLiteral("f.e%1").arg((i + t) % 80));
                if (iconOf(cache, name).isNull()) ++blank;
            }
        });
    for (std::thread& asker : askers) asker.join();
    EXPECT_EQ(blank, 0);
    EXPECT_LE(cache.size(), 50u);
}

TEST(IconCache, KeysArePlainPaths) {
    CountingFetcher counter;
    IconCache cache(counter.fetcher(), localReads());
    iconOf(cache, "/tmp/a b");
    iconOf(cache, "/tmp/a%20b");
    EXPECT_EQ(counter.fetchedPaths(), 2u);
}

// A place whose mount stops answering and answers again when the test says, counting how often
// the way there is asked.
class SwitchedPlace {
  public:
    IconReads::Place place() {
        return [this](const std::string&) -> std::optional<std::string> {
            ++asked_;
            if (stopped_) return std::nullopt;
            return "/";
        };
    }
    void stop() { stopped_ = true; }
    void answer() { stopped_ = false; }
    int asked() const { return asked_; }

  private:
    std::atomic<bool> stopped_ = false;
    std::atomic<int> asked_ = 0;
};

bool eventually(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

constexpr std::chrono::milliseconds shortRetry{20};

// A path asked while its mount does not answer is answered nothing yet, nor kept: its mount is
// asked again now and then, and once it answers the asker gets the picture, fetched once.
TEST(IconCache, AnIconWhoseMountDidNotAnswerComesOnceItAnswers) {
    CountingFetcher counter;
    SwitchedPlace mount;
    IconCache cache(counter.fetcher(), std::make_shared<IconReads>(2, mount.place()),
                    IconCache::defaultLimit, shortRetry);
    const QString path = pathOf(3);
    mount.stop();
    Answers answers;
    cache.icon(path, answers.answer(path));
    ASSERT_TRUE(eventually([&] { return mount.asked() >= 3; }));  // asked again and again
    EXPECT_TRUE(answers.got().empty());
    EXPECT_EQ(cache.fetching(), 1u);
    EXPECT_EQ(counter.fetches(path), 0);

    mount.answer();
    ASSERT_TRUE(answers.await(1));
    EXPECT_EQ(answers.got().front().second, CountingFetcher::imageOf(path));
    EXPECT_EQ(counter.fetches(path), 1);
    EXPECT_TRUE(cache.contains(path));
    EXPECT_TRUE(eventually([&] { return cache.fetching() == 0; }));
}

// An asker that no longer wants the icon (an image gone from the screen) is forgotten: its path
// is asked no more and nothing is answered.
TEST(IconCache, APathNoLongerWantedIsAskedNoMore) {
    CountingFetcher counter;
    SwitchedPlace mount;
    IconCache cache(counter.fetcher(), std::make_shared<IconReads>(2, mount.place()),
                    IconCache::defaultLimit, shortRetry);
    mount.stop();
    std::atomic<bool> wanted = true;
    std::atomic<int> answered = 0;
    cache.icon(
        pathOf(4), [&](const QImage&) { ++answered; }, [&] { return wanted.load(); });
    ASSERT_TRUE(eventually([&] { return mount.asked() >= 2; }));
    wanted = false;
    EXPECT_TRUE(eventually([&] { return cache.fetching() == 0; }));
    const int asked = mount.asked();
    mount.answer();
    // Another path of the mount comes; the forgotten one was not asked with it.
    EXPECT_FALSE(iconOf(cache, pathOf(5)).isNull());
    EXPECT_EQ(mount.asked(), asked + 1);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(counter.fetches(pathOf(4)), 0);
}

int inked(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 32;
    return count;
}

// Whatever the path, present or not, and with or without an icon theme: a picture with ink.
TEST(FileIcon, EveryPathGetsAVisibleIconOfItsKind) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Folder");
    QDir(dir.path()).mkpath("Real.app/Contents");
    struct Case {
        QString path;
        FileIconKind kind;
    };
    const std::vector<Case> cases = {
        {dir.filePath("missing.txt"), FileIconKind::document},
        {dir.filePath("no extension"), FileIconKind::document},
        {dir.filePath("<b>x.log"), FileIconKind::document},
        {dir.filePath("archive.tar.gz"), FileIconKind::document},
        {dir.filePath("Folder"), FileIconKind::folder},
        {dir.filePath("Folder/"), FileIconKind::folder},
        {dir.filePath("Real.app"), FileIconKind::application},
        {"/System/Library/CoreServices/Finder.app", FileIconKind::application},
        {genericIconName(FileIconKind::executable), FileIconKind::executable},
        {genericIconName(FileIconKind::application), FileIconKind::application},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileIconKind(c.path), c.kind) << c.path.toStdString();
        const QImage image = fileIcon(c.path, 32);
        ASSERT_FALSE(image.isNull()) << c.path.toStdString();
        EXPECT_GT(inked(image), 60) << c.path.toStdString();
    }
}

// With an icon theme installed, documents get their type's icon by the name's extension.
TEST(FileIcon, TheThemeGivesEachTypeItsOwnIcon) {
    if (!QIcon::hasThemeIcon("text-x-generic")) (void)fileIcon("/x.txt");  // chooses a theme
    if (!QIcon::hasThemeIcon("text-x-generic") || !QIcon::hasThemeIcon("folder"))
        GTEST_SKIP() << "no freedesktop icon theme installed";
    EXPECT_NE(fileIcon("/a/b.txt", 32), fileIcon("/a/b.png", 32));
    EXPECT_EQ(fileIcon("/a/b.txt", 32), fileIcon("/c/d.txt", 32));
    // A program without a file of its own shows the generic executable icon, not a document's.
    EXPECT_NE(fileIcon(genericIconName(FileIconKind::executable), 32), fileIcon("/a/b.plist", 32));
}

// The file is never opened: a named pipe (which would block a reader) answers at once.
TEST(FileIcon, NeverOpensTheFile) {
    QTemporaryDir dir;
    const QByteArray pipe = QFile::encodeName(dir.filePath("song.mp3"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    std::atomic<bool> answered{false};
    // Should a reader block on the pipe, a writer opens it after a while to let the test end.
    std::thread release([&] {
        for (int i = 0; i < 30 && !answered; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (answered) return;
        const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    const auto start = std::chrono::steady_clock::now();
    const QImage image = fileIcon(QString::fromLocal8Bit(pipe), 32);
    answered = true;
    release.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(image.isNull());
}

// Names with URL characters reach the provider whole, as the image loader hands them over.
TEST(FileIcon, SourcesKeepEveryCharacterOfThePath) {
    for (const QString& path :
         {QStringLiteral("/Users/u/report #2?.pdf"), QStringLiteral("/Users/u/100% done.txt"),
          QStringLiteral("/Users/u/Документы/a%20b"), QStringLiteral("/Users/u/<b>x.log")}) {
        const QUrl url(fileIconSource(path));
        ASSERT_EQ(url.scheme(), "image") << path.toStdString();
        // The id the image loader passes on: the URL without scheme and host, its leading "/"
        // dropped, in Qt's default (pretty) decoding.
        const QString id = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
        EXPECT_EQ(fileIconPath(id), path);
    }
}

}  // namespace
}  // namespace lumora::app
