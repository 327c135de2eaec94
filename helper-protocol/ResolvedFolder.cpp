#include "helper-protocol/ResolvedFolder.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol {
namespace {

using platform::FileDescriptor;
namespace path = platform::path;

// As many links as the kernel follows in one look-up.
constexpr int linkLimit = 40;
// The longest path the kernel takes, its closing NUL aside.
constexpr std::size_t pathLimit = PATH_MAX - 1;

// What is left to walk: the path asked and, above it, the body of each link being followed, the
// innermost last, each with how far it has been read. As the kernel's, at most 41 texts of less
// than PATH_MAX bytes.
class Pending {
  public:
    explicit Pending(std::string_view asked) { push(std::string(asked)); }

    void push(std::string text) {
        texts_.push_back({std::move(text), 0});
        ++changes_;
    }

    // The next name; none once everything has been walked.
    std::optional<std::string> next() {
        while (!texts_.empty()) {
            Text& top = texts_.back();
            top.skipSlashes();
            if (top.at == top.text.size()) {
                texts_.pop_back();
                ++changes_;
                continue;
            }
            std::size_t end = std::min(top.text.find('/', top.at), top.text.size());
            std::string name = top.text.substr(top.at, end - top.at);
            top.at = end;
            return name;
        }
        return std::nullopt;
    }

    // What is left, where it is the rest of one text and holds only plain names ("." and ".."
    // are the walk's own steps); none otherwise.
    std::optional<std::string_view> plainRest() {
        std::optional<std::string_view> rest;
        for (Text& t : texts_) {
            t.skipSlashes();
            if (t.at == t.text.size()) continue;
            if (rest) return std::nullopt;
            rest = std::string_view(t.text).substr(t.at);
        }
        if (!rest) return std::nullopt;
        for (const std::string& name : path::components(*rest))
            if (name == "." || name == "..") return std::nullopt;
        return rest;
    }

    void clear() { texts_.clear(); }

    // Counts every text begun or read to its end.
    std::size_t changes() const { return changes_; }

  private:
    struct Text {
        std::string text;
        std::size_t at;
        void skipSlashes() {
            while (at < text.size() && text[at] == '/') ++at;
        }
    };
    std::vector<Text> texts_;
    std::size_t changes_ = 0;
};

struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    bool of(const struct stat& st) const { return st.st_dev == device && st.st_ino == inode; }
};

// One walk: the folder reached so far, its path ("" for the root), and each folder on that path
// from the root down by its identity and where its name begins in the path.
class Walker {
  public:
    Walker(const std::string& asked, uid_t user, LookupBudget& budget,
           const CallerAccess::Caller* searcher)
        : shownPath_(platform::text::lossyUTF8(asked)),
          user_(user),
          budget_(budget),
          searcher_(searcher && searcher->uid != 0 ? searcher : nullptr),
          pending_(asked),
          // The kernel's walk of many names at once cannot tell which folders it searched.
          kernelWalks_(searcher_ == nullptr) {}

    ResolvedFolder resolve() {
        root_ = FileDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat st;
        if (!root_ || ::fstat(root_.get(), &st) != 0) fail(errno);
        rootIdentity_ = {st.st_dev, st.st_ino};
        for (;;) {
            if (walkRestAtOnce()) break;
            std::optional<std::string> name = pending_.next();
            if (!name) break;
            // Every name taken from a text costs a step, "." and ".." at the root too: a link's
            // body of nothing else would otherwise be walked for free, however often.
            step();
            if (*name == "..")
                leave();
            else if (*name != ".")
                enter(*name);
        }
        // The folder reached is where the item's own name is looked up next: judged as every
        // folder on the way.
        searchHere();
        FileDescriptor folder(::openat(here(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder) fail(errno);
        return {path_.empty() ? "/" : path_, std::move(folder)};
    }

  private:
    struct Level {
        Identity identity;
        std::size_t nameAt;
        std::optional<bool> searchable;  // by the searcher, once asked
    };

    [[noreturn]] void fail(int code) const {
        throw AnchoredFiles::Failure("open " + shownPath_, code);
    }

    void step() {
        if (!budget_.step()) fail(budget_.givenUp() ? ECANCELED : ELOOP);
    }

    int here() const { return here_ ? here_.get() : root_.get(); }

    // Before a name is looked up in the folder reached: the searcher could have done so. Where
    // they could not, nothing found there is told, only that the path is closed to them.
    void searchHere() {
        if (!searcher_) return;
        std::optional<bool>& known = levels_.empty() ? rootSearchable_ : levels_.back().searchable;
        if (!known) {
            struct stat st;
            if (::fstat(here(), &st) != 0) fail(errno);
            known = CallerAccess::couldSearch(here(), st, *searcher_);
        }
        if (!*known) throw ClosedToCaller("open " + shownPath_, EACCES);
    }

    void toRoot() {
        here_ = FileDescriptor();
        path_.clear();
        levels_.clear();
    }

    // The entry `name` of the folder reached, a link included, so that what is examined is what
    // is followed.
    void enter(const std::string& name) {
        searchHere();
        FileDescriptor entry(::openat(here(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat st;
        if (!entry || ::fstat(entry.get(), &st) != 0) fail(errno);
        if (S_ISLNK(st.st_mode)) return follow(entry, name, st);
        if (!S_ISDIR(st.st_mode)) fail(ENOTDIR);
        if (path_.size() + 1 + name.size() > pathLimit) fail(ENAMETOOLONG);
        levels_.push_back({{st.st_dev, st.st_ino}, path_.size(), std::nullopt});
        path_ += '/';
        path_ += name;
        here_ = std::move(entry);
    }

    void follow(const FileDescriptor& link, const std::string& name, const struct stat& st) {
        if (st.st_uid != 0 && st.st_uid != user_)
            throw UntrustedLink("follow " + platform::text::lossyUTF8(
                                                path::appending(path_.empty() ? "/" : path_, name)),
                                EPERM);
        if (++linksFollowed_ > linkLimit) fail(ELOOP);
        std::string body(PATH_MAX, '\0');
        ssize_t n = ::readlinkat(link.get(), "", body.data(), body.size());
        if (n < 0) fail(errno);
        // A body that fills the buffer may have been cut.
        if (static_cast<std::size_t>(n) >= body.size()) fail(ENAMETOOLONG);
        body.resize(static_cast<std::size_t>(n));
        if (body.empty()) fail(ENOENT);
        if (body.front() == '/') toRoot();
        pending_.push(std::move(body));
    }

    // Back to the parent of the folder reached, which must be the folder walked through before
    // it: one moved meanwhile would leave the path naming another folder than the one opened.
    void leave() {
        if (levels_.empty()) return;  // the root is its own parent
        searchHere();
        FileDescriptor parent(::openat(here(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat st;
        if (!parent || ::fstat(parent.get(), &st) != 0) fail(errno);
        const Identity& expected =
            levels_.size() >= 2 ? levels_[levels_.size() - 2].identity : rootIdentity_;
        if (!expected.of(st)) fail(EAGAIN);
        path_.resize(levels_.back().nameAt);
        levels_.pop_back();
        here_ = levels_.empty() ? FileDescriptor() : std::move(parent);
    }

    // Where only plain names of one text are left, the kernel walks them in one call that
    // refuses a link anywhere on the way (ELOOP): then they are walked name by name up to the
    // link, and tried again once the link's body has been read. Any other failure is left for
    // the walk name by name to find and tell. True when the walk is done.
    bool walkRestAtOnce() {
        if (!kernelWalks_ || pending_.changes() == triedAt_) return false;
        triedAt_ = pending_.changes();
        std::optional<std::string_view> rest = pending_.plainRest();
        if (!rest) return false;
        std::vector<std::string> names = path::components(*rest);
        std::size_t added = 0;
        for (const std::string& name : names) added += 1 + name.size();
        if (path_.size() + added > pathLimit) return false;
        step();
        struct open_how how = {};
        how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
        how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const std::string relative(*rest);
        long fd = ::syscall(SYS_openat2, here(), relative.c_str(), &how, sizeof how);
        if (fd < 0) {
            kernelWalks_ = errno == ELOOP;
            return false;
        }
        here_ = FileDescriptor(static_cast<int>(fd));
        for (const std::string& name : names) {
            path_ += '/';
            path_ += name;
        }
        levels_.clear();  // nothing is left to walk back up through
        pending_.clear();
        return true;
    }

    const std::string shownPath_;
    const uid_t user_;
    LookupBudget& budget_;
    const CallerAccess::Caller* const searcher_;
    Pending pending_;
    FileDescriptor root_;
    Identity rootIdentity_;
    FileDescriptor here_;  // none at the root
    std::string path_;
    std::vector<Level> levels_;
    std::optional<bool> rootSearchable_;
    int linksFollowed_ = 0;
    bool kernelWalks_;
    std::size_t triedAt_ = 0;
};

}  // namespace

ResolvedFolder resolveFolder(const std::string& p, uid_t user, LookupBudget& budget,
                             const CallerAccess::Caller* searcher) {
    if (p.empty() || p.front() != '/' || p.find('\0') != std::string::npos)
        throw AnchoredFiles::Failure("open", EINVAL);
    if (p.size() > pathLimit)
        throw AnchoredFiles::Failure("open " + platform::text::lossyUTF8(p), ENAMETOOLONG);
    return Walker(p, user, budget, searcher).resolve();
}

ResolvedFolder resolveFolder(const std::string& p, uid_t user) {
    LookupBudget budget;
    return resolveFolder(p, user, budget);
}

}  // namespace lumora::helper_protocol
