// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "position/position_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "position/binary_file.h"
#include "tests/harness/printed_row.h"
#include "tests/harness/test_folder.h"

namespace {

using quil::position::BinaryFile;
using quil::position::isReachable;
using quil::position::loadPosition;
using quil::position::positionPath;
using quil::position::saveFailureLine;
using quil::position::savePosition;
using quil::position::SaveResult;
using quil::position::ScreenArea;
using Bytes = std::vector<std::uint8_t>;

// 1500.0f and 2250.5f, little-endian.
const Bytes kLeft1500 = {0x00, 0x80, 0xBB, 0x44};
const Bytes kTop2250Half = {0x00, 0xA8, 0x0C, 0x45};

// Gives each test a folder of its own and the path of the position file in it. The byte helpers
// read and write that file without the code under test, so its layout is checked independently.
class PositionFileTest : public testing::Test {
  protected:
    void SetUp() override { path_ = positionPath(dir_); }

    static void writeFile(const std::string& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A file that cannot be opened gives no bytes, the same as an empty one, so tests about a
    // missing file ask the file system instead.
    static Bytes readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Gives neighbouring bytes different values from 0xA0 up, so a byte that was moved, lost or
    // overwritten shows in a comparison.
    static Bytes counting(std::size_t size) {
        Bytes bytes(size);
        for (std::size_t i = 0; i < size; ++i) {
            bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
        }
        return bytes;
    }
    // This is the layout of the file: the left value in bytes 0 to 3, five bytes of no meaning,
    // the top value in bytes 9 to 12. The argument must hold at least 13 bytes, because the copies
    // do not check.
    static Bytes withValues(Bytes bytes) {
        std::copy(kLeft1500.begin(), kLeft1500.end(), bytes.begin());
        std::copy(kTop2250Half.begin(), kTop2250Half.end(), bytes.begin() + 9);
        return bytes;
    }

    // Must stay declared before dir_: members are initialised in the order of declaration, and
    // dir_ asks this one for its root.
    quil::harness::TestFolder folder_;
    std::string dir_ = folder_.root().string();
    std::string path_;
    // Anchors a failed load must leave as they are.
    float anchorX_ = -1.0f;
    float anchorY_ = -2.0f;

    void expectAnchorsUntouched() const {
        EXPECT_EQ(anchorX_, -1.0f);
        EXPECT_EQ(anchorY_, -2.0f);
    }
};

TEST(PositionPathTest, NamesTheFileInTheDirectory) {
    // No directory gives no path. Joining the name on regardless would point at the root folder.
    EXPECT_EQ(positionPath(""), "");
    EXPECT_EQ(positionPath("/"), "/quilnorth.dat");
    EXPECT_EQ(positionPath("/home/ann/.local/state"), "/home/ann/.local/state/quilnorth.dat");
    EXPECT_EQ(positionPath("/data/state/"), "/data/state/quilnorth.dat");
    EXPECT_EQ(positionPath("/data//state/"), "/data//state/quilnorth.dat");
}

TEST_F(PositionFileTest, FirstSaveWritesThirteenBytesWithZerosBetweenTheValues) {
    ASSERT_TRUE(savePosition(path_, 1500.0f, 2250.5f));

    EXPECT_EQ(readFile(path_), withValues(Bytes(13, 0)));
}

TEST_F(PositionFileTest, LoadReadsBothValuesAndIgnoresTheBytesBetween) {
    // The filler is 0xFF here and zero after a first save, so a load that cared about the bytes
    // between would show it.
    Bytes bytes = withValues(Bytes(13, 0xFF));
    writeFile(path_, bytes);

    ASSERT_TRUE(loadPosition(path_, anchorX_, anchorY_));
    EXPECT_EQ(anchorX_, 1500.0f);
    EXPECT_EQ(anchorY_, 2250.5f);
    // Loading must not write, not even to tidy the filler.
    EXPECT_EQ(readFile(path_), bytes);
}

TEST_F(PositionFileTest, LongerFileKeepsItsLengthAndOtherBytes) {
    writeFile(path_, counting(40));

    ASSERT_TRUE(loadPosition(path_, anchorX_, anchorY_));
    ASSERT_TRUE(savePosition(path_, 1500.0f, 2250.5f));

    EXPECT_EQ(readFile(path_), withValues(counting(40)));
}

TEST_F(PositionFileTest, SaveReplacesEarlierValues) {
    ASSERT_TRUE(savePosition(path_, -7.0f, 9.0f));
    ASSERT_TRUE(savePosition(path_, 1500.0f, 2250.5f));

    EXPECT_EQ(readFile(path_), withValues(Bytes(13, 0)));
}

class ShortFileTest : public PositionFileTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(ShortFileTest, IsNotAppliedAndTheNextSaveCompletesIt) {
    const std::size_t size = GetParam();
    writeFile(path_, counting(size));

    EXPECT_FALSE(loadPosition(path_, anchorX_, anchorY_));
    expectAnchorsUntouched();
    EXPECT_EQ(readFile(path_), counting(size));

    ASSERT_TRUE(savePosition(path_, 1500.0f, 2250.5f));
    // Builds what the save should leave: the old bytes where there were some, zeros up to 13, and
    // the two values on top. From 9 old bytes, 4 to 8 survive as 0xA4 to 0xA8; from 3 old bytes
    // none do, as the left value covers them.
    Bytes expected(13, 0);
    std::copy_n(counting(size).begin(), size, expected.begin());
    EXPECT_EQ(readFile(path_), withValues(expected));
    EXPECT_TRUE(loadPosition(path_, anchorX_, anchorY_));
}

// The sizes sit at the edges of the layout: empty, one byte short of the left value, the left
// value complete, everything before the top value, and one byte short of the whole.
INSTANTIATE_TEST_SUITE_P(Sizes, ShortFileTest, testing::Values(0, 3, 4, 9, 12),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return "Bytes" + std::to_string(info.param);
                         });

TEST_F(PositionFileTest, MissingFileIsNotLoadedNorCreated) {
    EXPECT_FALSE(loadPosition(path_, anchorX_, anchorY_));
    expectAnchorsUntouched();
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(PositionFileTest, ReadOnlyFileLoadsButIsNotSaved) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write any file";
    }
    const Bytes bytes = withValues(Bytes(13, 0));
    writeFile(path_, bytes);
    // Takes away the owner's write permission, so that reading works and writing fails.
    ASSERT_EQ(::chmod(path_.c_str(), 0400), 0);

    ASSERT_TRUE(loadPosition(path_, anchorX_, anchorY_));
    EXPECT_EQ(anchorX_, 1500.0f);
    EXPECT_FALSE(savePosition(path_, -7.0f, 9.0f));
    EXPECT_EQ(readFile(path_), bytes);
}

// A save never writes through a link: its target keeps its bytes, a missing one is not made.
TEST_F(PositionFileTest, LinkInPlaceOfTheFileIsRefusedAndLeftAlone) {
    const Bytes precious = {'p', 'r', 'e', 'c', 'i', 'o', 'u', 's', '\n'};
    writeFile(dir_ + "/precious", precious);
    for (const char* target : {"/precious", "/nowhere"}) {
        SCOPED_TRACE(target);
        ASSERT_EQ(::symlink((dir_ + target).c_str(), path_.c_str()), 0);

        EXPECT_EQ(savePosition(path_, 1500.0f, 2250.5f).error, ELOOP);
        EXPECT_TRUE(std::filesystem::is_symlink(path_));
        // Removes the link and not its target, which frees the path for the next link and leaves
        // the target to be checked after the loop.
        ASSERT_EQ(::unlink(path_.c_str()), 0);
    }
    EXPECT_EQ(readFile(dir_ + "/precious"), precious);
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/nowhere"));
}

// A save never writes into a file through a second name of it, nor into another user's file:
// both keep their bytes, and the line says why the place was not kept.
TEST_F(PositionFileTest, SecondNameOrAnotherUsersFileIsLeftAlone) {
    // Exactly 13 bytes, the size of a complete position file, so that the load further down
    // succeeds and only the save is refused.
    const Bytes precious = {'p', 'r', 'e', 'c', 'i', 'o', 'u', 's', '!', '!', '!', '!', '\n'};
    const std::string other = dir_ + "/other";
    const struct {
        const char* what;
        bool needsRoot;
        std::function<bool()> prepare;
        int error;
        const char* reason;
    } cases[] = {
        {"hard link", false, [&] { return ::link(other.c_str(), path_.c_str()) == 0; },
         BinaryFile::kSecondName, "a second name of another file (a hard link), left alone"},
        {"another user's file", true,
         [&] {
             writeFile(path_, precious);
             return ::chown(path_.c_str(), 65534, 65534) == 0;
         },
         BinaryFile::kNotTheUsers, "another user's file, left alone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0) {
            continue;  // only root can give a file to another user
        }
        writeFile(other, precious);
        // Runs after the other file is written, because a hard link needs an existing file. From
        // then on the two paths name the same file, so a write through one would show in both
        // reads below.
        ASSERT_TRUE(c.prepare());

        const SaveResult result = savePosition(path_, 1500.0f, 2250.5f);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(readFile(path_), precious);
        EXPECT_EQ(readFile(other), precious);
        EXPECT_EQ(saveFailureLine(path_, result),
                  "sevrondale-quilnorth: the window's place was not kept: " + path_ + ": " +
                      c.reason + "\n");
        // Only saving is refused for such a file; loading from it still works.
        ASSERT_TRUE(loadPosition(path_, anchorX_, anchorY_));
        // The path must be free again, since making a hard link fails where a name already exists.
        ASSERT_EQ(::unlink(path_.c_str()), 0);
    }
}

// Files may grow to 4 bytes only while it lives.
class FileSizeLimit {
  public:
    // By default SIGXFSZ ends the process when a file grows past the limit. With the signal
    // ignored the write fails with EFBIG instead, which is what the test looks for. The handler
    // that was there before is kept for the destructor.
    FileSizeLimit() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Starts from the present limits and lowers only the soft one. With the hard limit
        // unchanged, an ordinary user can raise the soft one back afterwards.
        rlimit limit = previous_;
        limit.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A copy would have a destructor of its own and restore the limit while the first object still
    // relies on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Restores the limit before the signal, the reverse of the constructor, so the low limit is
    // never in force while the signal could end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, signal_);
    }

  private:
    rlimit previous_{};
    void (*signal_)(int);
};

TEST_F(PositionFileTest, NewFileWhoseWriteFailsIsRemovedAgainWithTheFoldersItsSaveMade) {
    FileSizeLimit limit;

    EXPECT_EQ(savePosition(path_, 1500.0f, 2250.5f).error, EFBIG);
    EXPECT_FALSE(std::filesystem::exists(path_));
    // This save has to make three folders before it can open the file. When the write then fails
    // they must go as well, up to the first one it made.
    EXPECT_EQ(savePosition(positionPath(dir_ + "/home/.local/state"), 1500.0f, 2250.5f).error,
              EFBIG);
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/home"));
}

TEST(SaveFailureLineTest, NamesTheFileAndTheReason) {
    // A newline in a path is written as a backslash and an n, so one failure always stays one
    // line. With an empty path the line speaks of the missing state directory instead of a file.
    const struct {
        const char* what;
        std::string path;
        int error;
        std::string line;
    } cases[] = {
        {"system reason", "/s/quilnorth.dat", EACCES,
         "sevrondale-quilnorth: the window's place was not kept: /s/quilnorth.dat: "
         "Permission denied\n"},
        {"path escaped", "/s\n/quilnorth.dat", EACCES,
         "sevrondale-quilnorth: the window's place was not kept: /s\\n/quilnorth.dat: "
         "Permission denied\n"},
        {"reason of its own", "/s/quilnorth.dat", BinaryFile::kNotRegular,
         "sevrondale-quilnorth: the window's place was not kept: /s/quilnorth.dat: "
         "not a regular file\n"},
        {"no directory", "", ENOENT,
         "sevrondale-quilnorth: the window's place was not kept: no state directory (no "
         "XDG_STATE_HOME, no home)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(saveFailureLine(c.path, {c.error}), c.line);
    }
}

// Every word of the program's own goes through the caller's wording, each in its context; the
// system's reason comes from the C library.
TEST(SaveFailureLineTest, TheCallerWordsEveryTextOfTheProgramsOwn) {
    // Puts marks around every text it is given, so any words that did not pass through the wording
    // stand out by having none.
    const quil::runtime::Wording marked = [](const quil::runtime::TranslatableText& text) {
        return std::string("<") + text.context + "|" + text.source + ">";
    };
    const std::string notKept =
        "<PositionFile|sevrondale-quilnorth: the window's place was not kept: >";
    EXPECT_EQ(saveFailureLine("/s/quilnorth.dat", {BinaryFile::kNotRegular}, marked),
              notKept + "/s/quilnorth.dat: <BinaryFile|not a regular file>\n");
    // The system's reason has no marks, and neither has the path: only the program's own words are
    // passed to the wording.
    EXPECT_EQ(saveFailureLine("/s/quilnorth.dat", {EACCES}, marked),
              notKept + "/s/quilnorth.dat: Permission denied\n");
    // ENOENT with an empty path gives the program's own sentence, not the system's text for that
    // error.
    EXPECT_EQ(saveFailureLine("", {ENOENT}, marked),
              notKept + "<PositionFile|no state directory (no XDG_STATE_HOME, no home)>\n");
}

// The line names the cause: a link, which is never followed, and a file where a folder should be,
// named itself.
TEST(SaveFailureLineTest, NamesALinkAndAFolderThatIsNone) {
    EXPECT_EQ(saveFailureLine("/s/quilnorth.dat", {ELOOP}),
              "sevrondale-quilnorth: the window's place was not kept: /s/quilnorth.dat: a symbolic "
              "link, which is not followed\n");
    // When the result names a folder, that folder takes the place of the file's path in the line.
    EXPECT_EQ(saveFailureLine("/s/quilnorth.dat", {ENOTDIR, "/s"}),
              "sevrondale-quilnorth: the window's place was not kept: /s: not a folder\n");
}

TEST_F(PositionFileTest, WithoutADirectoryNothingIsKept) {
    EXPECT_FALSE(savePosition(positionPath(""), 1500.0f, 2250.5f));
    EXPECT_FALSE(loadPosition(positionPath(""), anchorX_, anchorY_));
    // Guards against an empty directory slipping through as the root folder.
    EXPECT_FALSE(std::filesystem::exists("/quilnorth.dat"));
}

TEST_F(PositionFileTest, DirectoryNamedLikeTheFileFailsBothWays) {
    // A folder now has the file's name, so there is something at the path that can be neither read
    // nor written as a position.
    ASSERT_EQ(::mkdir(path_.c_str(), 0700), 0);

    EXPECT_FALSE(loadPosition(path_, anchorX_, anchorY_));
    expectAnchorsUntouched();
    EXPECT_FALSE(savePosition(path_, 1500.0f, 2250.5f));
    EXPECT_TRUE(std::filesystem::is_directory(path_));
}

TEST_F(PositionFileTest, FileInPlaceOfTheDirectoryFailsBothWays) {
    writeFile(dir_ + "/state", {1, 2});
    const std::string path = positionPath(dir_ + "/state");

    const SaveResult saved = savePosition(path, 1500.0f, 2250.5f);
    EXPECT_EQ(saved.error, ENOTDIR);
    // Besides the error, the result names the part of the path that is in the way, which the
    // failure line can then show.
    EXPECT_EQ(saved.folder, dir_ + "/state");
    EXPECT_FALSE(loadPosition(path, anchorX_, anchorY_));
    expectAnchorsUntouched();
    // The parentheses around the bytes are needed: the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces.
    EXPECT_EQ(readFile(dir_ + "/state"), (Bytes{1, 2}));
}

TEST_F(PositionFileTest, SaveCreatesTheMissingDirectoriesOwnerOnly) {
    // Fixes the umask so that the modes do not depend on who runs the test. Under 022 a folder
    // made with 0777 would end up as 0755 and fail; under a umask of 077 it would pass as 0700 by
    // chance.
    const mode_t previous = ::umask(022);
    const std::string path = positionPath(dir_ + "/home/.local/state");
    // The outcome is stored and asserted only after the umask is back, because a failed assertion
    // leaves the test at once.
    const bool saved = static_cast<bool>(savePosition(path, 1500.0f, 2250.5f));
    ::umask(previous);

    ASSERT_TRUE(saved);
    EXPECT_EQ(readFile(path), withValues(Bytes(13, 0)));
    for (const char* level : {"/home", "/home/.local", "/home/.local/state"}) {
        SCOPED_TRACE(level);
        struct stat status {};
        ASSERT_EQ(::stat((dir_ + level).c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        // Keeps the permission and special bits and drops the file type, which is checked on its
        // own above.
        EXPECT_EQ(status.st_mode & 07777, 0700u);
    }
}

struct RoundTripCase {
    const char* name;
    // Both values are given as bit patterns, which can name a NaN with a payload or a negative
    // zero exactly.
    std::uint32_t left;
    std::uint32_t top;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
    using quil::test::hex;
    quil::test::printRow(out, {quil::test::literal(c.name), hex(c.left, 8), hex(c.top, 8)});
}

class RoundTripTest : public PositionFileTest, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTripTest, KeepsEveryBit) {
    const RoundTripCase& c = GetParam();
    ASSERT_TRUE(savePosition(path_, std::bit_cast<float>(c.left), std::bit_cast<float>(c.top)));

    ASSERT_TRUE(loadPosition(path_, anchorX_, anchorY_));
    // Compared as bits, because a NaN never equals itself as a float and 0.0 equals -0.0, so a
    // lost sign would go unnoticed.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(anchorX_), c.left);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(anchorY_), c.top);
    EXPECT_EQ(readFile(path_).size(), 13u);
}

// Infinities and NaNs must come back too: the file keeps whatever it is given, and whether a place
// is usable is judged by isReachable.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundTripTest,
    testing::Values(RoundTripCase{"Zeros", 0x00000000, 0x80000000},
                    RoundTripCase{"OddTwips", 0x44BB8800, 0xC5610400},  // 1500.25, -3600.25
                    RoundTripCase{"EveryByteDifferent", 0x12345678, 0x9ABCDEF0},
                    RoundTripCase{"Extremes", 0x7F7FFFFF, 0xFF7FFFFF},
                    RoundTripCase{"Subnormals", 0x00000001, 0x807FFFFF},
                    RoundTripCase{"Infinities", 0x7F800000, 0xFF800000},
                    RoundTripCase{"NaNsWithPayloads", 0x7FC12345, 0xFFE00001}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

// Two screens side by side, the right one smaller and lower; a window 4000 twips wide whose
// title strip is 300 twips high and needs 480 twips of its width on a screen.
constexpr ScreenArea kScreens[] = {{0, 0, 28800, 15600}, {28800, 600, 19200, 14400}};
constexpr quil::position::TitleStrip kStrip{4000, 300, 480};

struct ReachCase {
    const char* name;
    float left;
    float top;
    bool reachable;
};

void PrintTo(const ReachCase& c, std::ostream* out) {
    using quil::test::exact;
    quil::test::printRow(out, {quil::test::literal(c.name), exact(c.left), exact(c.top),
                               quil::test::boolean(c.reachable)});
}

class ReachableTest : public testing::TestWithParam<ReachCase> {};

TEST_P(ReachableTest, NeedsFiniteValuesAndAGrabbableTitleStrip) {
    const ReachCase& c = GetParam();
    EXPECT_EQ(isReachable(c.left, c.top, kStrip, kScreens), c.reachable);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The edges are exact. At left -3520 the window still has 480 of its 4000 twips on the first
// screen, at -3521 only 479. A strip at 15300 ends at 15600, the bottom of that screen, and one
// twip lower it is cut. The screens end at 48000, so 47520 leaves 480 there and 47985 only 15. At
// left 30000 only the second screen counts, which reaches from 600 to 15000, so a top of 300 is
// above it. NaN and infinity are refused in either coordinate.
INSTANTIATE_TEST_SUITE_P(
    Places, ReachableTest,
    testing::Values(
        ReachCase{"InsideFirstScreen", 1500, 2250, true},
        ReachCase{"GripLeftOfTheLeftEdge", -3520, 100, true},
        ReachCase{"TooLittleLeftOfTheLeftEdge", -3521, 100, false},
        ReachCase{"StripAtTheBottom", 100, 15300, true},
        ReachCase{"StripCutByTheBottom", 100, 15301, false},
        ReachCase{"StripAtTheTop", 100, 0, true}, ReachCase{"StripCutByTheTop", 100, -1, false},
        ReachCase{"AcrossBothScreens", 27000, 1000, true},
        ReachCase{"OnSecondScreenOnly", 30000, 10000, true},
        ReachCase{"GripAtTheRightEnd", 47520, 1000, true},
        ReachCase{"OnePixelColumnAtTheRightEnd", 47985, 1000, false},
        ReachCase{"LeftEdgeAtTheRightEnd", 48000, 1000, false},
        ReachCase{"TouchingTheLeftEdge", -4000, 100, false},
        ReachCase{"TouchingTheTopEdge", 100, -5000, false},
        ReachCase{"WhollyLeft", -10000, 100, false}, ReachCase{"WhollyBelow", 100, 20000, false},
        ReachCase{"StripAboveTheLowerSecondScreen", 30000, 300, false},
        ReachCase{"AboveTheLowerSecondScreen", 30000, -4500, false},
        ReachCase{"BelowTheLowerSecondScreen", 30000, 15000, false},
        ReachCase{"FarAway", 3e38f, -3e38f, false}, ReachCase{"NaNLeft", kNaN, 100, false},
        ReachCase{"NaNTop", 100, kNaN, false}, ReachCase{"InfiniteLeft", kInf, 100, false},
        ReachCase{"NegativeInfiniteLeft", -kInf, 100, false},
        ReachCase{"InfiniteTop", 100, kInf, false},
        ReachCase{"NegativeInfiniteTop", 100, -kInf, false}),
    [](const testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

TEST(ReachableWithoutScreensTest, IsNeverReachable) {
    // The same place is reachable in the table above, so here only the empty list of screens can
    // be the reason.
    EXPECT_FALSE(isReachable(1500, 2250, kStrip, {}));
}

}  // namespace
