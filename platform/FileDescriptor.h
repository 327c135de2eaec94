// Sole owner of an open file descriptor: closes it when it goes out of scope.
//
// Move-only. Closing never changes errno, so a failing call's errno survives the clean-up of
// the descriptors around it.
#pragma once

namespace lumora::platform {

class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    explicit operator bool() const { return valid(); }

    // Gives up ownership without closing.
    int release();
    // Closes the current descriptor, if any, and takes fd.
    void reset(int fd = -1);

  private:
    int fd_ = -1;
};

}  // namespace lumora::platform
