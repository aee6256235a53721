// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "position/binary_file.h"
#include "runtime/state_directory.h"
#include "tests/harness/printed_row.h"
#include "tests/harness/test_folder.h"

namespace {

using quil::position::BinaryFile;
using Bytes = std::vector<std::uint8_t>;
using Four = std::array<std::uint8_t, 4>;

// The test's folder, with the paths in it as the functions under test take them.
class TemporaryDirectory : public quil::harness::TestFolder {
  public:
    // The name may hold several levels and doubled or trailing slashes, which reach the function
    // under test unchanged. It must be relative, since joining an absolute path would drop the
    // root.
    std::string operator/(const std::string& name) const { return (root() / name).string(); }
    std::string path() const { return root().string(); }
};

// Replaces what the file held. The stream is closed on return, so the bytes are in the file before
// a test opens it by another way.
void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// An absent file reads as empty too, so an empty result alone does not prove that the file exists.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each byte tells its own offset: the one at offset 9, which is position 10 for BinaryFile, is
// 0xA9. The values would wrap to zero after 96 bytes; the tests use 16 at most.
Bytes counting(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    return bytes;
}

// The mask drops the file type and keeps the set-id and sticky bits, so an unexpected one of those
// fails the comparison as well. If stat fails, the zeroed status gives 0, which matches none of
// the expected modes.
mode_t permissionsOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// The count includes the descriptor the iterator itself holds on the folder. That one is there in
// each call, so only the difference between two counts means anything.
std::size_t openDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// Sets a known umask for the test and restores the previous one.
class UmaskGuard {
  public:
    // The call sets the new mask and returns the old one, so there is no separate read. The mask
    // belongs to the whole process, and guards that overlap must end in reverse order.
    explicit UmaskGuard(mode_t mask) : previous_(::umask(mask)) {}
    // A copy would put the old mask back a second time, possibly after another guard had set its
    // own.
    UmaskGuard(const UmaskGuard&) = delete;
    UmaskGuard& operator=(const UmaskGuard&) = delete;
    ~UmaskGuard() { ::umask(previous_); }

  private:
    mode_t previous_;
};

// --- state directory ---

struct StateDirectoryCase {
    // Becomes part of the test's name, so it has to be unique in the suite and made of letters and
    // digits.
    const char* name;
    // A null pointer stands for an unset variable, an empty string for one that is set to nothing;
    // both must lead to the home folder.
    const char* xdgStateHome;
    const char* home;
    // Empty where neither variable gives an absolute path.
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const StateDirectoryCase& c, std::ostream* out) {
    using quil::test::literal;
    quil::test::printRow(
        out, {literal(c.name), literal(c.xdgStateHome), literal(c.home), literal(c.expected)});
}

class StateDirectoryTest : public testing::TestWithParam<StateDirectoryCase> {};

// An absolute first value is taken as it stands, doubled slashes included. Otherwise an absolute
// home gets .local/state appended, with a slash between only if it does not end in one:
// "/home/ann/" gives "/home/ann/.local/state". A relative path counts as no value.
TEST_P(StateDirectoryTest, FollowsXdgStateHomeThenHome) {
    const StateDirectoryCase& c = GetParam();
    EXPECT_EQ(quil::runtime::stateDirectoryFrom(c.xdgStateHome, c.home), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, StateDirectoryTest,
    testing::Values(StateDirectoryCase{"AbsoluteXdg", "/data/state", "/home/ann", "/data/state"},
                    StateDirectoryCase{"AbsoluteXdgWithoutHome", "/data/state", nullptr,
                                       "/data/state"},
                    StateDirectoryCase{"RelativeXdgIgnored", "data/state", "/home/ann",
                                       "/home/ann/.local/state"},
                    StateDirectoryCase{"EmptyXdg", "", "/home/ann", "/home/ann/.local/state"},
                    StateDirectoryCase{"UnsetXdg", nullptr, "/home/ann", "/home/ann/.local/state"},
                    StateDirectoryCase{"HomeWithTrailingSlash", nullptr, "/home/ann/",
                                       "/home/ann/.local/state"},
                    StateDirectoryCase{"RootAsHome", nullptr, "/", "/.local/state"},
                    StateDirectoryCase{"XdgWithDoubledAndTrailingSlashes", "/data//state/",
                                       "/home/ann", "/data//state/"},
                    StateDirectoryCase{"HomeWithDoubledSlashes", nullptr, "/home//ann//",
                                       "/home//ann//.local/state"},
                    StateDirectoryCase{"RelativeXdgWithoutHome", "data/state", nullptr, ""},
                    StateDirectoryCase{"RelativeHome", nullptr, "home/ann", ""},
                    StateDirectoryCase{"BothEmpty", "", "", ""},
                    StateDirectoryCase{"Neither", nullptr, nullptr, ""}),
    [](const testing::TestParamInfo<StateDirectoryCase>& info) { return info.param.name; });

// --- directory creation ---

TEST(MakeDirectoriesTest, CreatesEveryMissingLevelOwnerOnly) {
    // Under this mask a plain 0777 request would give 0755, so 0700 below shows that the function
    // itself asks for owner-only folders.
    UmaskGuard umask(022);
    TemporaryDirectory dir;
    const std::string deepest = dir / "one/two/three";

    ASSERT_TRUE(quil::runtime::makeDirectories(deepest));

    // Doubled and trailing slashes must not count as levels of their own.
    ASSERT_TRUE(quil::runtime::makeDirectories(dir / "four//five/"));

    for (const std::string& level :
         {dir / "one", dir / "one/two", deepest, dir / "four", dir / "four/five"}) {
        SCOPED_TRACE(level);
        EXPECT_TRUE(std::filesystem::is_directory(level));
        EXPECT_EQ(permissionsOf(level), 0700u);
    }
}

TEST(MakeDirectoriesTest, LeavesExistingDirectoriesAsTheyAre) {
    TemporaryDirectory dir;
    ASSERT_EQ(::mkdir((dir / "open").c_str(), 0700), 0);
    // The mode given to mkdir is cut by the umask, the one given to chmod is not, so the folder
    // has 0755 wherever the test runs.
    ASSERT_EQ(::chmod((dir / "open").c_str(), 0755), 0);

    EXPECT_TRUE(quil::runtime::makeDirectories(dir / "open"));
    EXPECT_TRUE(quil::runtime::makeDirectories(dir / "open/"));
    EXPECT_TRUE(quil::runtime::makeDirectories(dir / "open//inner"));
    // An empty path names nothing to make and counts as success.
    EXPECT_TRUE(quil::runtime::makeDirectories(""));
    EXPECT_EQ(permissionsOf(dir / "open"), 0755u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "open/inner"));
}

TEST(MakeDirectoriesTest, FailsWhenAFileIsInTheWay) {
    TemporaryDirectory dir;
    writeFile(dir / "file", {1});

    EXPECT_FALSE(quil::runtime::makeDirectories(dir / "file"));
    // The reason comes through errno, so it has to be read before any other call can change it.
    EXPECT_EQ(errno, ENOTDIR);
    std::string failedAt;
    EXPECT_FALSE(quil::runtime::makeDirectories(dir / "file/below", nullptr, &failedAt));
    EXPECT_EQ(errno, ENOTDIR);
    // The level that stopped the walk is reported, not the whole path asked for.
    EXPECT_EQ(failedAt, dir / "file");
    EXPECT_EQ(readFile(dir / "file"), Bytes{1});
}

// A save that fails takes back the folders it made for the file, the deepest first, and leaves
// those that were there.
TEST(MakeDirectoriesTest, MadeLevelsAreListedAndCanBeTakenBack) {
    TemporaryDirectory dir;
    std::filesystem::create_directory(dir / "was");
    std::vector<std::string> made;
    ASSERT_TRUE(quil::runtime::makeDirectories(dir / "was/one/two", &made));
    // Only new levels are listed, the outermost first. The folder that was there stays out of the
    // list, and that is what keeps it from being removed.
    EXPECT_EQ(made, (std::vector<std::string>{dir / "was/one", dir / "was/one/two"}));
    quil::runtime::removeMadeDirectories(made);
    EXPECT_FALSE(std::filesystem::exists(dir / "was/one"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "was"));
}

// --- binary file ---

// Under a umask that takes the owner's bits too, the file would be made unreadable for good.
TEST(BinaryFileTest, OpenCreatesAnAbsentFileEmptyAndOwnerOnly) {
    for (const mode_t mask : {mode_t{022}, mode_t{0777}}) {
        SCOPED_TRACE(mask);
        // The folder first: made under that umask it would be closed to its owner as well.
        TemporaryDirectory dir;
        // Declared after the folder, so the old mask is back before the folder is cleaned up.
        UmaskGuard umask(mask);
        BinaryFile file;

        ASSERT_TRUE(file.open(dir / "new.dat"));
        EXPECT_TRUE(file.isOpen());
        EXPECT_TRUE(file.created());
        EXPECT_TRUE(file.close());
        EXPECT_TRUE(readFile(dir / "new.dat").empty());
        // With the mask 0777 a file created with 0600 would end up with no permissions at all, so
        // the second round passes only if open does more than pass that mode on.
        EXPECT_EQ(permissionsOf(dir / "new.dat"), 0600u);
    }
}

TEST(BinaryFileTest, OpenNeverTruncates) {
    TemporaryDirectory dir;
    writeFile(dir / "old.dat", counting(6));

    for (const auto access : {BinaryFile::Access::ReadWrite, BinaryFile::Access::ReadOnly}) {
        BinaryFile file;
        ASSERT_TRUE(file.open(dir / "old.dat", access));
        // This flag separates a file that was there from one the open made, the same distinction
        // that discard depends on.
        EXPECT_FALSE(file.created());
        EXPECT_TRUE(file.close());
        EXPECT_EQ(readFile(dir / "old.dat"), counting(6));
    }
}

TEST(BinaryFileTest, ReadOnlyOpenNeverCreates) {
    TemporaryDirectory dir;
    BinaryFile file;

    // An open without an access argument creates an absent file; a read-only one must fail and
    // leave the folder as it was.
    EXPECT_FALSE(file.open(dir / "absent.dat", BinaryFile::Access::ReadOnly));
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(std::filesystem::exists(dir / "absent.dat"));
}

TEST(BinaryFileTest, RefusesAnythingButARegularFileAndFollowsNoLink) {
    TemporaryDirectory dir;
    ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0700), 0);
    // A FIFO would block a plain read-only open until a writer came.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    writeFile(dir / "target", counting(13));
    ASSERT_EQ(::symlink((dir / "target").c_str(), (dir / "link").c_str()), 0);
    // An open that followed this link while creating would make the file "nowhere" outside the
    // name it was given, which the last check of the test looks for.
    ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "dangling").c_str()), 0);

    const struct {
        std::string path;
        // Holds either an errno value from the system or the class's own code for a file of the
        // wrong kind.
        int error;
    } cases[] = {{dir / "folder", EISDIR},
                 {dir / "fifo", BinaryFile::kNotRegular},
                 {"/dev/null", BinaryFile::kNotRegular},
                 {dir / "link", ELOOP},
                 {dir / "dangling", ELOOP}};
    for (const auto& c : cases) {
        for (const auto access : {BinaryFile::Access::ReadWrite, BinaryFile::Access::ReadOnly}) {
            const bool readOnly = access == BinaryFile::Access::ReadOnly;
            SCOPED_TRACE(c.path + (readOnly ? " read-only" : ""));
            BinaryFile file;
            EXPECT_FALSE(file.open(c.path, access));
            EXPECT_FALSE(file.isOpen());
            // A read-only open of a directory succeeds before the kind is checked.
            EXPECT_EQ(file.error(),
                      readOnly && c.error == EISDIR ? BinaryFile::kNotRegular : c.error);
        }
    }
    EXPECT_EQ(readFile(dir / "target"), counting(13));
    // The status is taken without following links, so anything left under that name would be seen,
    // even a link to nothing.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / "nowhere")));
}

TEST(BinaryFileTest, PositionsCountFromOne) {
    TemporaryDirectory dir;
    writeFile(dir / "data", counting(16));
    BinaryFile file;
    ASSERT_TRUE(file.open(dir / "data"));

    Four bytes{};
    ASSERT_TRUE(file.get4(1, bytes));
    EXPECT_EQ(bytes, (Four{0xA0, 0xA1, 0xA2, 0xA3}));
    // Position p is offset p - 1, so position 10 reads offsets 9 to 12.
    ASSERT_TRUE(file.get4(10, bytes));
    EXPECT_EQ(bytes, (Four{0xA9, 0xAA, 0xAB, 0xAC}));

    ASSERT_TRUE(file.put4(2, {1, 2, 3, 4}));
    ASSERT_TRUE(file.close());
    Bytes expected = counting(16);
    // Position 2 is offset 1, hence the + 1. The temporary vector lives until the end of the
    // statement, so its iterator is valid for the whole copy.
    std::copy_n(Bytes{1, 2, 3, 4}.begin(), 4, expected.begin() + 1);
    EXPECT_EQ(readFile(dir / "data"), expected);
}

TEST(BinaryFileTest, PutPastTheEndLeavesAZeroFilledGap) {
    TemporaryDirectory dir;
    BinaryFile file;
    ASSERT_TRUE(file.open(dir / "data"));

    // Position 10 leaves nine bytes before it in an empty file; they read as zeros and the file
    // ends up 13 bytes long.
    ASSERT_TRUE(file.put4(10, {1, 2, 3, 4}));
    ASSERT_TRUE(file.close());
    EXPECT_EQ(readFile(dir / "data"), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4}));
}

TEST(BinaryFileTest, GetNeedsFourBytesAndLeavesTheBufferOtherwise) {
    TemporaryDirectory dir;
    writeFile(dir / "data", counting(12));
    BinaryFile file;
    ASSERT_TRUE(file.open(dir / "data", BinaryFile::Access::ReadOnly));

    Four bytes{7, 7, 7, 7};
    // The last position that works: bytes 9 to 12 are the final four of twelve. From 10 only three
    // are left.
    EXPECT_TRUE(file.get4(9, bytes));
    EXPECT_EQ(bytes, (Four{0xA8, 0xA9, 0xAA, 0xAB}));

    bytes = {7, 7, 7, 7};
    // The extreme values are here for the arithmetic: taking one from the smallest, or adding the
    // length to the largest, would overflow a signed 64-bit integer.
    for (const std::int64_t position : {std::int64_t{10}, std::int64_t{13}, std::int64_t{0},
                                        std::int64_t{-1}, INT64_MAX, INT64_MIN}) {
        SCOPED_TRACE(position);
        EXPECT_FALSE(file.get4(position, bytes));
        EXPECT_EQ(bytes, (Four{7, 7, 7, 7}));
    }
}

TEST(BinaryFileTest, PutRefusesPositionsBelowOneOrBeyondAnyFile) {
    TemporaryDirectory dir;
    BinaryFile file;
    ASSERT_TRUE(file.open(dir / "data"));

    // The largest position is offset INT64_MAX - 1, and four bytes from there would end beyond the
    // largest 64-bit file offset.
    for (const std::int64_t position : {std::int64_t{0}, std::int64_t{-1}, INT64_MAX}) {
        SCOPED_TRACE(position);
        EXPECT_FALSE(file.put4(position, {1, 2, 3, 4}));
    }
    ASSERT_TRUE(file.close());
    // A refused put must not have lengthened the file either.
    EXPECT_TRUE(readFile(dir / "data").empty());
}

TEST(BinaryFileTest, ReadGivesWhatThereIsUpToTheSpan) {
    TemporaryDirectory dir;
    writeFile(dir / "data", counting(5));
    BinaryFile file;
    ASSERT_TRUE(file.open(dir / "data", BinaryFile::Access::ReadOnly));

    Bytes bytes(8, 7);
    // Three of the five bytes remain from position 3. The count says how much of the buffer is
    // new; the rest keeps its sevens.
    EXPECT_EQ(file.read(3, bytes), 3u);
    EXPECT_EQ(bytes, (Bytes{0xA2, 0xA3, 0xA4, 7, 7, 7, 7, 7}));
    // Just past the end is a valid place to read and gives zero bytes, while position 0 is refused
    // with no count at all.
    EXPECT_EQ(file.read(6, bytes), 0u);
    EXPECT_EQ(file.read(0, bytes), std::nullopt);
}

TEST(BinaryFileTest, DiscardRemovesOnlyAFileTheOpenMade) {
    TemporaryDirectory dir;
    writeFile(dir / "old", counting(4));
    BinaryFile file;

    ASSERT_TRUE(file.open(dir / "old"));
    file.discard();
    EXPECT_EQ(readFile(dir / "old"), counting(4));
    // The same object is used again, so whether the file was created has to be decided anew by
    // each open.
    ASSERT_TRUE(file.open(dir / "new"));
    ASSERT_TRUE(file.put4(1, {1, 2, 3, 4}));
    file.discard();
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(std::filesystem::exists(dir / "new"));
}

// The descriptor is closed behind the file's back, so that its own close fails.
TEST(BinaryFileTest, FailedCloseIsReported) {
    TemporaryDirectory dir;
    BinaryFile file;
    const std::size_t before = openDescriptors();
    ASSERT_TRUE(file.open(dir / "data"));
    ASSERT_EQ(openDescriptors(), before + 1);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;
        // The link of each descriptor names the file it has open, as a resolved path, so the match
        // needs a test folder whose own path has no links. An entry that cannot be read gives an
        // empty path and is passed over.
        if (std::filesystem::read_symlink(entry.path(), ignored) == dir / "data") {
            ASSERT_EQ(::close(std::stoi(entry.path().filename())), 0);
        }
    }

    // Nothing may open a descriptor between the close above and this one: the freed number could
    // be given out again, and this close would then succeed on the wrong file.
    EXPECT_FALSE(file.close());
    EXPECT_EQ(file.error(), EBADF);
    // A failed close still ends the use of the descriptor, so the object must not count as open.
    EXPECT_FALSE(file.isOpen());
}

TEST(BinaryFileTest, ReadOnlyFileCannotBeWritten) {
    TemporaryDirectory dir;
    writeFile(dir / "data", counting(4));
    BinaryFile file;
    ASSERT_TRUE(file.open(dir / "data", BinaryFile::Access::ReadOnly));

    // Position 1 exists in the file, so it is the access mode that makes this fail.
    EXPECT_FALSE(file.put4(1, {1, 2, 3, 4}));
    file.close();
    EXPECT_EQ(readFile(dir / "data"), counting(4));
}

TEST(BinaryFileTest, UnopenedFileRefusesEverythingButClose) {
    BinaryFile file;
    Four bytes{7, 7, 7, 7};

    EXPECT_FALSE(file.get4(1, bytes));
    EXPECT_FALSE(file.put4(1, bytes));
    EXPECT_TRUE(file.close());
    // Closing twice is allowed, and with nothing open it counts as success.
    EXPECT_TRUE(file.close());
    EXPECT_EQ(bytes, (Four{7, 7, 7, 7}));
}

TEST(BinaryFileTest, ReleasesItsDescriptor) {
    TemporaryDirectory dir;
    const std::size_t before = openDescriptors();
    {
        // The inner scope ends the object's life before the second count. The third file is still
        // open at that point, so its descriptor is left to the destructor.
        BinaryFile file;
        ASSERT_TRUE(file.open(dir / "first"));
        ASSERT_TRUE(file.open(dir / "second"));  // closes the first
        // A folder cannot be opened as a file, yet the file held before is let go all the same.
        ASSERT_FALSE(file.open(dir.path()));     // closes the second
        ASSERT_TRUE(file.open(dir / "third"));
    }
    EXPECT_EQ(openDescriptors(), before);
}

}  // namespace
