// A temporary folder for one test, removed with everything in it when the test ends.
#pragma once

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

class TestFolder {
  public:
    TestFolder() {
        char name[] = "/tmp/lumora-engine-XXXXXX";
        if (!mkdtemp(name)) throw std::runtime_error("mkdtemp failed");
        root_ = name;
    }
    ~TestFolder() {
        nftw(
            root_.c_str(),
            [](const char* p, const struct stat*, int, FTW*) { return ::remove(p), 0; }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return root_; }
    std::string at(const std::string& relative) const { return root_ + "/" + relative; }

    // Makes the folder and its missing parents; answers its full path.
    std::string folder(const std::string& relative) const {
        std::string full = root_;
        std::size_t start = 0;
        while (start < relative.size()) {
            std::size_t slash = relative.find('/', start);
            if (slash == std::string::npos) slash = relative.size();
            full += "/" + relative.substr(start, slash - start);
            mkdir(full.c_str(), 0755);
            start = slash + 1;
        }
        return full;
    }

    // Makes a file of `bytes` bytes (its parents too); answers its full path.
    std::string file(const std::string& relative, std::size_t bytes = 0) const {
        std::size_t slash = relative.rfind('/');
        if (slash != std::string::npos) folder(relative.substr(0, slash));
        std::string full = at(relative);
        int fd = open(full.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) throw std::runtime_error("cannot create " + full);
        std::string data(bytes, 'x');
        if (write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size())) {
            close(fd);
            throw std::runtime_error("cannot write " + full);
        }
        close(fd);
        return full;
    }

    // Makes a symbolic link to `target`; answers the link's full path.
    std::string link(const std::string& target, const std::string& relative) const {
        std::string full = at(relative);
        if (symlink(target.c_str(), full.c_str()) != 0)
            throw std::runtime_error("cannot link " + full);
        return full;
    }

  private:
    std::string root_;
};
