#include "platform/FileProbe.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

using lumora::platform::FileProbe;

namespace {

TEST(FileProbe, SystemProbeResolvesAndExaminesWithoutFollowing) {
    char tmpl[] = "/tmp/lumora-probe-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;
    ASSERT_EQ(mkdir((dir + "/real").c_str(), 0755), 0);
    ASSERT_EQ(symlink((dir + "/real").c_str(), (dir + "/link").c_str()), 0);
    const FileProbe& probe = FileProbe::system();

    EXPECT_EQ(probe.realPath(dir + "/link"), probe.realPath(dir + "/real"));
    EXPECT_EQ(probe.realPath(dir + "/missing"), std::nullopt);
    ASSERT_TRUE(probe.lstat(dir + "/link"));
    EXPECT_TRUE(probe.lstat(dir + "/link")->isSymlink());
    EXPECT_TRUE(probe.stat(dir + "/link")->isDirectory());
    EXPECT_EQ(probe.lstat(dir + "/missing"), std::nullopt);

    unlink((dir + "/link").c_str());
    rmdir((dir + "/real").c_str());
    rmdir(dir.c_str());
}

}  // namespace
