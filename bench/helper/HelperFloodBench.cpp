// The helper's peak memory under a flood of hostile frames sent at once from several accounts.
//
//   HelperFloodBench --uids U1,U2,U3,U4 --helper PROGRAM [--rounds N] [--kind NAME]
//   HelperFloodBench --uids U1,U2,U3,U4 --socket PATH --pid PID [--kind NAME]
//
// Run as root. With --helper, a fresh helper is started for each round (5) of each kind, as the
// helper program's test starts it: on a socket in a private folder, serving this program as its
// client, so each peak is its own. The median of the rounds follows them, since how many frames
// are parsed at the same instant varies from round to round. With --socket and --pid, a helper
// already running there is measured (it must serve this program); its peak only rises, so name
// one kind per start of it.
//
// For each kind, one child per uid takes that account and opens its connections (8 each; 4 for
// "empty strings, 4 each"), each proven served by a version request; all of them wait at one
// barrier, then each sends one hostile frame (1 MiB at most) at the same moment. When every
// connection has its answer or was closed, the helper's VmHWM is read. Besides the frames of
// countless tiny items: one long string, one long key, and a removal of one path of 1 040 000
// bytes (whose answer would still fit in a frame; polkit's details were once built from it).
// Each is refused once read, so what they cost beyond the frames themselves shows against the
// tiny items', which are refused as they are parsed. Printed per round: the idle peak (a helper
// that answered one request), the peak with every connection open, the peak after the flood, how
// the connections ended, and whether the helper still answers. Name the kind with --kind and the
// accounts with --uids: one account sends 8 long-path removals, four send 32. Also printed:
// what the helper still holds (VmRSS) once every answer has come; "largest removals" sends
// removals of as many long paths as a frame holds.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "helper-protocol/HelperFrame.h"
#include "tests/support/HostileFrames.h"

namespace HelperFrame = lumora::helper_protocol::HelperFrame;
using namespace std::chrono_literals;

namespace {

struct Kind {
    std::string name;
    std::string payload;
    int perAccount;
};

struct Options {
    std::vector<uid_t> uids;
    std::string helper;  // a program to start per round
    std::string socket;  // or a helper running here
    pid_t pid = -1;
    std::string kind;  // all when empty
    int rounds = 5;    // fresh helpers per kind
};

// How the connections of one flood ended.
struct Outcome {
    int answered = 0;
    int closed = 0;
    int silent = 0;    // neither within the wait
    int unserved = 0;  // never served before the flood
};

long statusKiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
    return -1;
}

long peakKiB(pid_t pid) {
    return statusKiB(pid, "VmHWM:");
}

// What the helper still holds once every answer has come and its threads have had a moment to
// end their requests.
long residentKiB(pid_t pid) {
    std::this_thread::sleep_for(1s);
    return statusKiB(pid, "VmRSS:");
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string ownExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::string frameOf(const std::string& payload) {
    return HelperFrame::encode(payload).value_or(std::string());
}

int connectTo(const std::string& path, std::chrono::seconds wait) {
    int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (s < 0 || ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (s >= 0) ::close(s);
        return -1;
    }
    timeval limit{static_cast<time_t>(wait.count()), 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return s;
}

bool sendAll(int s, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        ssize_t n = ::send(s, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

enum class Ending { answered, closed, silent };

// Reads one whole frame: answered, or the helper closed the connection, or nothing came.
Ending awaitFrame(int s) {
    HelperFrame::Reader reader;
    std::string payload;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::recv(s, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || (n < 0 && errno == ECONNRESET)) return Ending::closed;
        if (n < 0) return Ending::silent;
        reader.append(std::string_view(buffer, static_cast<std::size_t>(n)));
        if (reader.next(payload) != HelperFrame::Reader::Status::incomplete)
            return Ending::answered;
    }
}

const std::string& versionFrame() {
    static const std::string frame = frameOf(R"({"id":1,"op":"versionWithReply:","args":{}})");
    return frame;
}

// A connection the helper serves, proven by its answer to a version request. A place may be
// held a moment longer by a connection just closed, so a refusal is tried again a few times.
int servedConnection(const std::string& socket) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        int s = connectTo(socket, 10s);
        if (s >= 0 && sendAll(s, versionFrame()) && awaitFrame(s) == Ending::answered) return s;
        if (s >= 0) ::close(s);
        std::this_thread::sleep_for(50ms);
    }
    return -1;
}

bool becomeAccount(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    gid_t gid = entry ? entry->pw_gid : static_cast<gid_t>(uid);
    return ::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0 &&
           ::setresuid(uid, uid, uid) == 0;
}

// One account's part, in a child: its connections, each sending `frame` once `go` reaches its
// end. Says it is ready on `ready`, then writes its Outcome to `results`.
[[noreturn]] void floodAs(uid_t uid, const std::string& socket, const std::string& frame,
                          int connections, int go, int ready, int results) {
    Outcome outcome;
    std::vector<int> served;
    if (becomeAccount(uid)) {
        for (int i = 0; i < connections; ++i)
            if (int s = servedConnection(socket); s >= 0) served.push_back(s);
    } else {
        std::fprintf(stderr, "cannot become uid %u: %s\n", static_cast<unsigned>(uid),
                     std::strerror(errno));
    }
    outcome.unserved = connections - static_cast<int>(served.size());
    std::vector<Ending> endings(served.size(), Ending::silent);
    std::vector<std::thread> senders;
    for (std::size_t i = 0; i < served.size(); ++i) {
        senders.emplace_back([&, i] {
            timeval wait{120, 0};  // the helper before its budget took seconds per frame
            ::setsockopt(served[i], SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
            char c;
            while (::read(go, &c, 1) < 0 && errno == EINTR) {
            }
            endings[i] = sendAll(served[i], frame) ? awaitFrame(served[i]) : Ending::closed;
        });
    }
    (void)!::write(ready, "r", 1);
    for (auto& t : senders) t.join();
    for (Ending e : endings) {
        if (e == Ending::answered) ++outcome.answered;
        if (e == Ending::closed) ++outcome.closed;
        if (e == Ending::silent) ++outcome.silent;
    }
    (void)!::write(results, &outcome, sizeof outcome);
    ::_exit(0);
}

// Sends `frame` from every account at once; returns when every connection has ended its part.
Outcome flood(const Options& options, const std::string& socket, const Kind& kind, pid_t helper,
              long& peakWithConnectionsOpen) {
    const std::string frame = frameOf(kind.payload);
    int go[2], ready[2], results[2];
    if (::pipe2(go, O_CLOEXEC) != 0 || ::pipe2(ready, O_CLOEXEC) != 0 ||
        ::pipe2(results, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    std::vector<pid_t> children;
    for (uid_t uid : options.uids) {
        pid_t child = ::fork();
        if (child == 0) {
            // The barrier opens only when the parent closes the one write end left.
            ::close(go[1]);
            floodAs(uid, socket, frame, kind.perAccount, go[0], ready[1], results[1]);
        }
        if (child > 0) children.push_back(child);
    }
    ::close(ready[1]);
    ::close(results[1]);
    for (std::size_t i = 0; i < children.size(); ++i) {
        char c;
        if (::read(ready[0], &c, 1) != 1) break;
    }
    peakWithConnectionsOpen = peakKiB(helper);
    ::close(go[1]);
    Outcome all;
    Outcome one;
    while (::read(results[0], &one, sizeof one) == sizeof one) {
        all.answered += one.answered;
        all.closed += one.closed;
        all.silent += one.silent;
        all.unserved += one.unserved;
    }
    for (pid_t child : children) ::waitpid(child, nullptr, 0);
    ::close(go[0]);
    ::close(ready[0]);
    ::close(results[0]);
    return all;
}

bool answersVersion(const std::string& socket) {
    int s = servedConnection(socket);
    if (s < 0) return false;
    ::close(s);
    return true;
}

// A helper started as the program test starts it: on its own socket, serving this program.
pid_t startHelper(const std::string& program, const std::string& socket) {
    const std::string client = ownExecutable();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(program.c_str(), program.c_str(), "--socket", socket.c_str(), "--client",
                client.c_str(), nullptr);
        ::_exit(127);
    }
    for (int i = 0; i < 500 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(10ms);
    return pid;
}

void stopHelper(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

std::vector<Kind> kinds(const std::string& only) {
    using lumora::testing::HostileFrames::all;
    std::vector<Kind> out;
    std::string strings;
    for (auto& [what, json] : all(HelperFrame::maximumSize)) {
        if (std::string(what) == "empty strings") strings = json;
        out.push_back({what, std::move(json), 8});
    }
    out.push_back({"empty strings, 4 each", strings, 4});
    // One token of a frame's length.
    auto filled = [](const std::string& head, const std::string& end, char c, std::size_t size) {
        return head + std::string(size - head.size() - end.size(), c) + end;
    };
    out.push_back({"one long string",
                   filled(R"({"id":1,"op":"versionWithReply:","args":{"a":")", "\"}}", 'x',
                          HelperFrame::maximumSize),
                   8});
    out.push_back({"one long key",
                   filled(R"({"id":1,"op":"versionWithReply:","args":{")", "\":1}}", 'k',
                          HelperFrame::maximumSize),
                   8});
    const std::string removal = R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":)"
                                R"({"toTrash":false,"paths":["/)";
    // The path: "/" and 1 039 999 bytes more.
    out.push_back(
        {"long-path removals", filled(removal, "\"]}}", 'p', removal.size() + 1'039'999 + 4), 8});
    // As many paths of 300 bytes as a frame holds with their answer, each in a folder of its own
    // that is not there, each with the identity a listing found.
    std::string paths, listed;
    for (int i = 0; i < 1'200; ++i) {
        paths += (i ? ",\"" : "\"") + std::string("/usr/local/share/") + std::string(300, 'q') +
                 std::to_string(i) + "/x\"";
        listed += std::string(i ? "," : "") + R"({"device":1,"inode":)" + std::to_string(i + 2) +
                  R"(,"kind":"file","size":0})";
    }
    out.push_back({"largest removals",
                   R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"toTrash":false,)"
                   R"("paths":[)" +
                       paths + R"(],"listed":[)" + listed + "]}}",
                   8});
    if (only.empty()) return out;
    std::vector<Kind> chosen;
    for (auto& k : out)
        if (k.name == only) chosen.push_back(std::move(k));
    return chosen;
}

std::string mib(long kib) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", kib / 1024.0);
    return text;
}

void report(const Kind& kind, std::size_t accounts, long idle, long open, long peak, long after,
            const Outcome& o, bool stillAnswers) {
    std::printf(
        "%-24s %zu x %d frames  idle %9s  open %9s  peak %9s (%ld kB)  resident after %9s  "
        "answered %d closed %d silent %d unserved %d  helper still answers: %s\n",
        kind.name.c_str(), accounts, kind.perAccount, mib(idle).c_str(), mib(open).c_str(),
        mib(peak).c_str(), peak, mib(after).c_str(), o.answered, o.closed, o.silent, o.unserved,
        stillAnswers ? "yes" : "no");
    std::fflush(stdout);
}

std::optional<Options> parse(int argc, char** argv) try {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i], value = argv[i + 1];
        if (option == "--uids") {
            std::stringstream list(value);
            for (std::string uid; std::getline(list, uid, ',');)
                o.uids.push_back(static_cast<uid_t>(std::stoul(uid)));
        } else if (option == "--helper") {
            o.helper = value;
        } else if (option == "--socket") {
            o.socket = value;
        } else if (option == "--pid") {
            o.pid = std::stoi(value);
        } else if (option == "--rounds") {
            o.rounds = std::max(1, std::stoi(value));
        } else if (option == "--kind") {
            o.kind = value;
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || o.uids.empty()) return std::nullopt;
    if (o.helper.empty() == (o.socket.empty() || o.pid <= 0)) return std::nullopt;
    for (uid_t uid : o.uids)
        if (uid == 0) return std::nullopt;
    return o;
} catch (const std::logic_error&) {  // a number that does not read as one
    return std::nullopt;
}

int measureRunning(const Options& options, const std::vector<Kind>& chosen) {
    long idle = peakKiB(options.pid);
    for (const Kind& kind : chosen) {
        long open = 0;
        Outcome o = flood(options, options.socket, kind, options.pid, open);
        report(kind, options.uids.size(), idle, open, peakKiB(options.pid),
               residentKiB(options.pid), o, answersVersion(options.socket));
    }
    return 0;
}

// A fresh helper for one round of `kind`: its peak after the flood, or -1 when it never answered.
long freshRound(const Options& options, const std::string& socket, const Kind& kind) {
    pid_t helper = startHelper(options.helper, socket);
    long peak = -1;
    if (helper > 0 && answersVersion(socket)) {
        long idle = peakKiB(helper);
        long open = 0;
        Outcome o = flood(options, socket, kind, helper, open);
        peak = peakKiB(helper);
        if (peak < 0) std::fprintf(stderr, "the helper ended during the flood\n");
        if (peak >= 0)
            report(kind, options.uids.size(), idle, open, peak, residentKiB(helper), o,
                   answersVersion(socket));
    } else {
        std::fprintf(stderr, "the helper at %s does not answer\n", options.helper.c_str());
    }
    if (helper > 0) stopHelper(helper);
    std::filesystem::remove(socket);
    return peak;
}

int measureFresh(const Options& options, const std::vector<Kind>& chosen) {
    char pattern[] = "/tmp/lumora-flood-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 1;
    ::chmod(pattern, 0755);  // the accounts reach the socket inside
    const std::string socket = std::string(pattern) + "/helper.sock";
    int status = 0;
    for (const Kind& kind : chosen) {
        std::vector<long> peaks;
        for (int round = 0; round < options.rounds && status == 0; ++round) {
            long peak = freshRound(options, socket, kind);
            if (peak < 0) status = 1;
            peaks.push_back(peak);
        }
        if (status != 0) break;
        std::sort(peaks.begin(), peaks.end());
        std::printf("%-24s median peak %s (%ld kB), from %s to %s over %d rounds\n",
                    kind.name.c_str(), mib(peaks[peaks.size() / 2]).c_str(),
                    peaks[peaks.size() / 2], mib(peaks.front()).c_str(), mib(peaks.back()).c_str(),
                    options.rounds);
    }
    std::filesystem::remove_all(pattern);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s --uids U1,U2,... (--helper PROGRAM [--rounds N] | --socket PATH "
                     "--pid PID) [--kind NAME]\n",
                     argv[0]);
        return 2;
    }
    if (::geteuid() != 0) {
        std::fprintf(stderr, "run as root: the helper is root's, the accounts are taken here\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    std::vector<Kind> chosen = kinds(options->kind);
    if (chosen.empty()) {
        std::fprintf(stderr, "no kind named \"%s\"\n", options->kind.c_str());
        return 2;
    }
    std::printf("load average: %s\n", loadAverage().c_str());
    std::printf("helper: %s\n",
                options->helper.empty() ? options->socket.c_str() : options->helper.c_str());
    return options->helper.empty() ? measureRunning(*options, chosen)
                                   : measureFresh(*options, chosen);
}
