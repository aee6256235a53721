// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "face.h"
#include "program_test.h"
#include "tests/harness/log_tail.h"
#include "tests/harness/needed_locales.h"
#include "tests/harness/position_bytes.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

constexpr Point kStored{300, 200};
const std::string kPrecious = "precious\n";

// What lies at the position file's place before the start.
enum class Place {
    Nothing,
    File,
    ReadOnlyFile,
    ReadOnlyDirectory,
    LinkToAFile,
    DanglingLink,
    SecondNameOfAFile,
    AnotherUsersFile,
    NoHome
};

// A save that cannot be done: the window still closes, the file keeps what it held (or stays
// absent), nothing is written through a link, and one line on stderr names the file.
struct RefusedSave {
    const char* name;
    Place place;
    const char* fault = nullptr;  // a strace fault for the running program's calls
    const char* locale = "en_US.UTF-8";
    const char* reason = nullptr;  // the reason the line gives after the file, where it is checked
};

void PrintTo(const RefusedSave& save, std::ostream* out) {
    *out << save.name;
}

std::string homeOfTheOtherUser() {
    const passwd* entry = ::getpwuid(ProgramTest::otherUser());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

class SaveFaultTest : public ProgramTest {
  protected:
    // For the starts after it: the leak check of a sanitizer build cannot run under strace.
    void allowTracing() {
        if (const char* options = std::getenv("ASAN_OPTIONS")) {
            setProgramVariable("ASAN_OPTIONS", std::string(options) + ":detect_leaks=0");
        }
    }

    // After runUnprivileged(): the program may read the state directory but write nothing there.
    void closeTheStateDirectory() const {
        std::filesystem::permissions(
            stateDir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }

    // Makes the calls the fault names fail in the running program from now on.
    void inject(const ChildProcess& program, const std::string& fault) {
        const auto log = workDir() / "strace.log";
        tracer_ = std::make_unique<ChildProcess>(
            SpawnRequest{{"strace", "-f", "-o", "/dev/null", "-e", "inject=" + fault, "-p",
                          std::to_string(program.pid())},
                         x().environment(),
                         log.string()});
        ASSERT_TRUE(waitUntil([&] {
            return harness::textOf(log).find("attached") != std::string::npos;
        })) << harness::textOf(log);
    }

    // Drags the window away from where it opened and ends the program as a logout would.
    void moveAndEnd(ChildProcess& program) {
        const std::string window = waitForWindow(program);
        ASSERT_FALSE(window.empty());
        ASSERT_TRUE(dragBy(window, face::kBackgroundBottomLeft, {40, 30}));
        program.stop();
        EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    }

  private:
    std::unique_ptr<ChildProcess> tracer_;
};

class RefusedSaveTest : public SaveFaultTest, public testing::WithParamInterface<RefusedSave> {
  protected:
    // Where the save goes.
    std::filesystem::path prepare(Place place) {
        std::filesystem::path target = positionFile();
        switch (place) {
            case Place::Nothing:
                break;
            case Place::File:
            case Place::ReadOnlyFile:
                writeBytes(positionFile(), positionBytes(kStored));
                break;
            case Place::ReadOnlyDirectory:
                break;
            case Place::LinkToAFile:
                std::ofstream(workDir() / "precious") << kPrecious;
                std::filesystem::create_symlink(workDir() / "precious", positionFile());
                break;
            case Place::DanglingLink:
                std::filesystem::create_symlink(workDir() / "nowhere", positionFile());
                break;
            case Place::SecondNameOfAFile:
                std::ofstream(workDir() / "precious") << kPrecious;
                std::filesystem::create_hard_link(workDir() / "precious", positionFile());
                break;
            case Place::AnotherUsersFile:
                writeBytes(positionFile(), positionBytes(kStored));
                break;
            case Place::NoHome:
                setProgramVariable("HOME", "");
                setProgramVariable("XDG_STATE_HOME", "");
                target =
                    std::filesystem::path(homeOfTheOtherUser()) / ".local/state" / "quilnorth.dat";
                break;
        }
        runUnprivileged();
        if (place == Place::ReadOnlyFile) {
            std::filesystem::permissions(positionFile(), std::filesystem::perms::owner_read);
        }
        if (place == Place::ReadOnlyDirectory) {
            closeTheStateDirectory();
        }
        if (place == Place::AnotherUsersFile) {
            // Root's, open to everyone, in the state directory of the calculator's user 65534.
            std::filesystem::permissions(positionFile(), std::filesystem::perms::all);
            if (::chown(positionFile().c_str(), 0, 0) != 0) {
                throw std::runtime_error("cannot give " + positionFile().string() + " to root");
            }
        }
        return target;
    }
};

TEST_P(RefusedSaveTest, WindowClosesFileIsLeftAloneAndTheLogSaysWhy) {
    const RefusedSave& p = GetParam();
    // The save goes to the home that the password database gives, which must be one that
    // nobody has, as 65534's.
    if (p.place == Place::NoHome && std::filesystem::exists(homeOfTheOtherUser())) {
        GTEST_SKIP() << "the save would go to the real home " << homeOfTheOtherUser()
                     << "; as root the test runs the calculator as user 65534";
    }
    if (const std::string missing = harness::missingLocale({p.locale}); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    if (p.place == Place::AnotherUsersFile && ::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the file to another user";
    }
    const std::filesystem::path target = prepare(p.place);
    const auto before = readBytes(positionFile());
    const bool placed = p.place == Place::File || p.place == Place::ReadOnlyFile ||
                        p.place == Place::AnotherUsersFile;
    if (p.fault != nullptr) {
        allowTracing();
    }

    ChildProcess& program = launch(p.locale);
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    if (placed) {
        EXPECT_TRUE(waitForPlace(window, kStored))
            << "opened at " << placeOf(window).value_or(Point{});
    }
    if (p.fault != nullptr) {
        inject(program, p.fault);
    }
    moveAndEnd(program);

    EXPECT_EQ(readBytes(positionFile()), before);
    const bool precious = p.place == Place::LinkToAFile || p.place == Place::SecondNameOfAFile;
    EXPECT_EQ(harness::textOf(workDir() / "precious"), precious ? kPrecious : "");
    EXPECT_FALSE(std::filesystem::exists(workDir() / "nowhere"));
    EXPECT_FALSE(std::filesystem::exists("/quilnorth.dat"));
    const std::string output = outputOf(program);
    const std::string notKept = std::string_view(p.locale).starts_with("pl")
                                    ? "nie zachowano położenia okna: "
                                    : "the window's place was not kept: ";
    const std::string said =
        notKept + target.string() + (p.reason != nullptr ? std::string(": ") + p.reason : "");
    EXPECT_NE(output.find(said), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Saves, RefusedSaveTest,
    testing::Values(RefusedSave{"ReadOnlyFile", Place::ReadOnlyFile, nullptr, "en_US.UTF-8",
                                "Permission denied\n"},
                    RefusedSave{"ReadOnlyDirectory", Place::ReadOnlyDirectory},
                    RefusedSave{"LinkToAFile", Place::LinkToAFile},
                    RefusedSave{"DanglingLink", Place::DanglingLink},
                    RefusedSave{"SecondNameOfAFile", Place::SecondNameOfAFile, nullptr,
                                "en_US.UTF-8",
                                "a second name of another file (a hard link), left alone\n"},
                    RefusedSave{"AnotherUsersFile", Place::AnotherUsersFile, nullptr, "en_US.UTF-8",
                                "another user's file, left alone\n"},
                    RefusedSave{"NoHomeAnywhere", Place::NoHome},
                    RefusedSave{"ReadOnlyFileInPolish", Place::ReadOnlyFile, nullptr, "pl_PL.UTF-8",
                                "Brak dostępu\n"},
                    RefusedSave{"FullDisk", Place::File, "pwrite64:error=ENOSPC"},
                    RefusedSave{"FullDiskForANewFile", Place::Nothing, "pwrite64:error=ENOSPC"},
                    RefusedSave{"FailingFlushOfANewFile", Place::Nothing, "fdatasync:error=EIO"}),
    [](const testing::TestParamInfo<RefusedSave>& info) { return std::string(info.param.name); });

// The report of a failed save goes to a stderr whose reader has gone: it fails, and the program
// still ends well.
TEST_F(SaveFaultTest, FailedSaveReportedIntoAPipeWithoutReaderEndsWell) {
    runUnprivileged();
    closeTheStateDirectory();
    leaveStderrWithoutReader();
    ChildProcess& program = launch();
    moveAndEnd(program);
    EXPECT_FALSE(readBytes(positionFile()));
}

// A state directory whose name holds a newline: the report stays one line.
TEST_F(SaveFaultTest, ReportOfAPathWithANewlineStaysOneLine) {
    runUnprivileged();
    closeTheStateDirectory();
    setProgramVariable("XDG_STATE_HOME", (stateDir() / "two\nlines").string());
    ChildProcess& program = launch();
    moveAndEnd(program);
    EXPECT_EQ(outputOf(program),
              "sevrondale-quilnorth: the window's place was not kept: " + stateDir().string() +
                  "/two\\nlines/quilnorth.dat: Permission denied\n");
}

// The place goes to the disk in one write: a failure of any later write cannot split it.
TEST_F(SaveFaultTest, PlaceIsWrittenWholeAtOnce) {
    writeBytes(positionFile(), positionBytes(kStored, 0x77));
    allowTracing();
    ChildProcess& program = launch();
    ASSERT_FALSE(waitForWindow(program).empty());
    inject(program, "pwrite64:error=ENOSPC:when=2+");
    moveAndEnd(program);

    EXPECT_EQ(readBytes(positionFile()), positionBytes(kStored + Point{40, 30}, 0x77));
    EXPECT_EQ(outputOf(program).find("not kept"), std::string::npos) << outputOf(program);
}

}  // namespace
}  // namespace quil::e2e
