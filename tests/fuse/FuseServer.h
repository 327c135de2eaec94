// The FUSE protocol as the tests' file systems speak it, over /dev/fuse with no library: a
// connection mounted at a folder, the loop that reads each request, the framing of answers, and
// what every one of them answers alike (the start, the requests that want no answer, the
// records of a folder listing, a volume's figures). A file system says only what differs: its
// answer to each request.
#pragma once

#include <linux/fuse.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::testing::fuse {

// The most a write carries, in bytes.
inline constexpr std::uint32_t largestWrite = 65536;

// A connection mounted at `point` as file system `type` ("fuse.<name>") from `source`, its root
// of mode `rootMode` (octal, as the kernel reads it) and owned by the caller, with `options`
// beyond the connection's own ("allow_other,..."; may be empty). Where it fails, `device` is -1
// and `error` says why.
struct Connection {
    int device = -1;
    std::string error;
};
Connection mount(const std::string& point, const char* source, const char* type,
                 const char* rootMode, const std::string& options);

// The records of a folder listing that a read of `room` bytes holds.
class Listing {
  public:
    explicit Listing(std::uint32_t room) : room_(room) {}
    // Adds an entry; `next` is the offset a read goes on from after it. False, and nothing
    // added, once the read is full.
    bool add(std::string_view name, std::uint64_t node, std::uint32_t type, std::uint64_t next);
    const std::vector<char>& bytes() const { return bytes_; }

  private:
    std::uint32_t room_;
    std::vector<char> bytes_;
};

// The fixed part of a request's argument, as `In`.
template <class In>
In argument(const char* bytes) {
    In in;
    std::memcpy(&in, bytes, sizeof in);
    return in;
}

// The figures of a volume half full, of a million 4 KiB blocks.
fuse_statfs_out halfFullVolume(std::uint32_t longestName);

class Server {
  public:
    // Answers the connection `device`; of the features the kernel offers at the start, those in
    // `features` are taken (FUSE_PARALLEL_DIROPS ...).
    explicit Server(int device, std::uint32_t features = 0)
        : device_(device), features_(features) {}
    virtual ~Server() = default;
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Answers each request until the connection ends (unmounted) or `wake` can be read.
    void serve(int wake);

  protected:
    // The answer to a request after the start, but for those that want none (FORGET,
    // BATCH_FORGET, INTERRUPT); `argument` follows the header.
    virtual void answer(const fuse_in_header& in, const char* argument) = 0;
    // Called before each wait for a request: does what has fallen due, and says how long the wait
    // may last, in milliseconds (-1: as long as it takes).
    virtual int beforeWait() { return -1; }

    void reply(std::uint64_t unique, int error, const void* data = nullptr, std::size_t size = 0);
    template <class Out>
    void reply(std::uint64_t unique, const Out& out) {
        reply(unique, 0, &out, sizeof out);
    }
    void reply(std::uint64_t unique, const Listing& listing) {
        reply(unique, 0, listing.bytes().data(), listing.bytes().size());
    }

  private:
    void start(const fuse_in_header& in, const char* argument);

    int device_;
    std::uint32_t features_;
};

}  // namespace lumora::testing::fuse
