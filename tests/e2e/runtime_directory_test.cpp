// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_test.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

using RuntimeDirectoryTest = ProgramTest;

const std::string kMoved = "the lock and the socket are in ";

// A name that is no UTF-8 is the folder it names: the lock and the socket lie there, and a
// second start finds the first through it.
TEST_F(RuntimeDirectoryTest, NameThatIsNoUtf8IsUsedByItsBytes) {
    const std::filesystem::path latin1 = workDir() / "caf\xe9";
    std::filesystem::create_directory(latin1);
    std::filesystem::permissions(latin1, std::filesystem::perms::owner_all);
    setProgramVariable("XDG_RUNTIME_DIR", latin1.string());
    ChildProcess& first = launch();
    ASSERT_FALSE(waitForWindow(first).empty());
    EXPECT_TRUE(std::filesystem::exists(latin1 / "sevrondale-quilnorth.lock"));
    EXPECT_TRUE(waitUntil([&] {
        return std::filesystem::exists(
            std::filesystem::symlink_status(latin1 / "sevrondale-quilnorth.socket"));
    }));
    ChildProcess& second = launch();
    EXPECT_EQ(describeExit(second.waitForExit(kPatience)), "exit 0");
    EXPECT_EQ(outputOf(second), "");
    // Qt's own look-ups may still try a folder of the replacement characters (and warn where
    // the confinement refuses it); nothing of the calculator's goes there.
    for (const auto& entry : std::filesystem::directory_iterator(workDir())) {
        if (entry.path().filename().string().find("\xef\xbf\xbd") != std::string::npos) {
            EXPECT_TRUE(std::filesystem::is_empty(entry.path())) << entry.path();
        }
    }
}

// A runtime directory that the user may not keep private sends the lock and the socket to Qt's
// fallback; one line says where they went, and a second start finds the first there.
TEST_F(RuntimeDirectoryTest, UnusableDirectorySaysOnceWhereTheLockWent) {
    const struct {
        const char* what;
        int mode;
        bool anotherUsers;
    } cases[] = {
        {"open to everyone", 0777, false},
        {"another user's", 0700, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.anotherUsers && ::geteuid() != 0) {
            continue;  // only root can give a folder to another user
        }
        const std::filesystem::path given = workDir() / (std::string("run-") + c.what);
        std::filesystem::create_directory(given);
        ASSERT_EQ(::chmod(given.c_str(), static_cast<mode_t>(c.mode)), 0);
        if (c.anotherUsers) {
            ASSERT_EQ(::chown(given.c_str(), 65534, 65534), 0);
        }
        setProgramVariable("XDG_RUNTIME_DIR", given.string());
        ChildProcess& first = launch();
        ASSERT_FALSE(waitForWindow(first).empty());
        const std::string said = outputOf(first);
        const std::string line =
            "sevrondale-quilnorth: the runtime directory " + given.string() + " cannot be used: ";
        const auto at = said.find(line + kMoved);
        ASSERT_NE(at, std::string::npos) << said;
        EXPECT_EQ(said.find(kMoved, at + line.size() + 1), std::string::npos) << said;
        const auto end = said.find('\n', at);
        const std::filesystem::path used =
            said.substr(at + line.size() + kMoved.size(), end - at - line.size() - kMoved.size());
        EXPECT_TRUE(std::filesystem::exists(used / "sevrondale-quilnorth.lock")) << used;
        EXPECT_TRUE(std::filesystem::is_empty(given));

        ChildProcess& second = launch();
        EXPECT_EQ(describeExit(second.waitForExit(kPatience)), "exit 0");
        first.stop();
        EXPECT_EQ(describeExit(first.waitForExit(kPatience)), "exit 0");
    }
}

}  // namespace
}  // namespace quil::e2e
