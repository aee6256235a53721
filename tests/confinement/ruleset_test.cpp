// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confinement/ruleset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "confinement/landlock_domain.h"
#include "tests/harness/printed_row.h"

namespace quil::confinement {
namespace {

// Follows a bus address through socketFoldersOf: entries are split at semicolons, and only an
// absolute path key yields a folder, wherever it stands among the entry's keys. The folder is the
// path without its last part, so /bus gives /, and %20 is decoded to a space before the
// comparison. Abstract sockets, tcp entries, relative paths and an empty address give nothing.
TEST(SocketFoldersTest, NamesTheFolderOfEachUnixPathInABusAddress) {
    const struct {
        const char* address;
        std::vector<std::string> folders;
    } cases[] = {
        {"unix:path=/run/user/1000/bus", {"/run/user/1000"}},
        {"unix:path=/run/user/1000/bus,guid=0123", {"/run/user/1000"}},
        {"unix:guid=0123,path=/bus", {"/"}},
        {"unix:path=/tmp/a%20b/bus;unix:path=/x/y/socket", {"/tmp/a b", "/x/y"}},
        {"unix:abstract=/tmp/dbus-AbCd,guid=0123", {}},
        {"tcp:host=localhost,port=4000;unix:path=/s/bus", {"/s"}},
        {"unix:path=relative/bus", {}},
        {"", {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.address);
        EXPECT_EQ(socketFoldersOf(test.address), test.folders);
    }
}

TEST(DisplayTcpPortTest, IsTheXPortOfADisplayOnAHostAndNoneForALocalOne) {
    const struct {
        const char* display;
        std::uint16_t port;
    } cases[] = {
        {":0", 0},
        {":1.0", 0},
        {"unix:0", 0},
        {"/tmp/launch-AbCd/org.x:0", 0},
        {"localhost:10.0", 6010},
        {"calc.example:0", 6000},
        {"::1:2", 6002},
        {"host:", 0},
        {"host:x", 0},
        {"host:2x", 0},
        {"host:70000", 0},
        {"", 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.display);
        EXPECT_EQ(displayTcpPort(test.display), test.port);
    }
}

// Stands in for the process's environment, so the results don't depend on the machine's own
// variables. The two folders are fixed and don't follow HOME. The lookup owns the map it was
// given, and an unset variable reads as an empty string.
Surroundings surroundingsWith(std::map<std::string, std::string, std::less<>> variables) {
    return {"/home/u/.local/state", "/run/user/1000",
            [variables = std::move(variables)](std::string_view name) {
                const auto found = variables.find(name);
                return found != variables.end() ? found->second : std::string();
            }};
}

// Sorted, so that the tests don't depend on the order in which the rules were added. Duplicates
// stay, so a path listed twice for one use fails an exact comparison.
std::vector<std::string> pathsFor(const Ruleset& ruleset, Use use) {
    std::vector<std::string> paths;
    for (const PathRule& rule : ruleset.paths) {
        if (rule.use == use) {
            paths.push_back(rule.path);
        }
    }
    std::ranges::sort(paths);
    return paths;
}

// The whole list is compared, so one more writable path fails here. With XDG_CACHE_HOME unset, the
// cache folder falls back to .cache under HOME.
TEST(CalculatorRulesetTest, WritesOnlyItsFoldersAndFontconfigsCache) {
    const Ruleset ruleset = calculatorRuleset(surroundingsWith({{"HOME", "/home/u"}}));
    EXPECT_EQ(pathsFor(ruleset, Use::Write),
              (std::vector<std::string>{"/home/u/.cache/fontconfig", "/home/u/.local/state",
                                        "/run/user/1000"}));
    EXPECT_EQ(pathsFor(ruleset, Use::Devices), std::vector<std::string>{"/dev"});
    // No DISPLAY is set, so there is no X server on another host to reach.
    EXPECT_TRUE(ruleset.tcpPorts.empty());
}

TEST(CalculatorRulesetTest, ReadsInTheHomeOnlyTheFilesOfFontsCursorsComposeAndInputMethod) {
    const Ruleset ruleset = calculatorRuleset(surroundingsWith({{"HOME", "/home/u"}}));
    std::vector<std::string> inTheHome;
    // Read paths outside /home/ are left out, as the system's folders are not the subject here.
    for (const std::string& path : pathsFor(ruleset, Use::Read)) {
        if (path.starts_with("/home/")) {
            inTheHome.push_back(path);
        }
    }
    // The expected list must be in the byte order that pathsFor sorts by, where capitals come
    // before small letters: .XCompose before .Xauthority, and QtProject before fontconfig.
    EXPECT_EQ(inTheHome,
              (std::vector<std::string>{
                  "/home/u/.XCompose", "/home/u/.Xauthority", "/home/u/.config/QtProject",
                  "/home/u/.config/fontconfig", "/home/u/.config/ibus", "/home/u/.fonts",
                  "/home/u/.fonts.conf", "/home/u/.fonts.conf.d", "/home/u/.icons",
                  "/home/u/.local/share/fonts", "/home/u/.local/share/icons"}));
}

// Absolute values replace the defaults under HOME. The relative XDG_CONFIG_HOME falls back to
// /home/u/.config, and the relative entry in XDG_DATA_DIRS is dropped while its neighbours stay.
TEST(CalculatorRulesetTest, FollowsTheFoldersTheEnvironmentNamesAndIgnoresRelativeOnes) {
    const Ruleset ruleset = calculatorRuleset(surroundingsWith({
        {"HOME", "/home/u"},
        {"XDG_CACHE_HOME", "/cache"},
        {"XDG_CONFIG_HOME", "relative"},
        {"XDG_DATA_HOME", "/data"},
        {"XDG_DATA_DIRS", "/opt/share:relative:/usr/share"},
        {"XAUTHORITY", "/run/user/1000/gdm/Xauthority"},
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/bus/socket"},
        {"WAYLAND_DISPLAY", "/wl/wayland-1"},
        {"DISPLAY", "localhost:10.0"},
    }));
    const std::vector<std::string> reads = pathsFor(ruleset, Use::Read);
    for (const char* path : {"/data/fonts", "/data/icons", "/home/u/.config/fontconfig",
                             "/opt/share", "/usr/share", "/run/user/1000/gdm/Xauthority"}) {
        EXPECT_NE(std::ranges::find(reads, path), reads.end()) << path;
    }
    // A default must go once its variable names another place: XDG_DATA_HOME displaces
    // .local/share, and XAUTHORITY displaces .Xauthority.
    for (const char* path : {"relative", "/home/u/.local/share/fonts", "/home/u/.Xauthority"}) {
        EXPECT_EQ(std::ranges::find(reads, path), reads.end()) << path;
    }
    EXPECT_EQ(
        pathsFor(ruleset, Use::Write),
        (std::vector<std::string>{"/cache/fontconfig", "/home/u/.local/state", "/run/user/1000"}));
    // The bus and Wayland sockets are granted by their folders, so /bus/socket gives /bus and
    // /wl/wayland-1 gives /wl. The at-spi and ibus folders follow XDG_CACHE_HOME.
    EXPECT_EQ(pathsFor(ruleset, Use::Connect),
              (std::vector<std::string>{"/bus", "/cache/at-spi", "/cache/ibus", "/tmp/.X11-unix",
                                        "/wl"}));
    EXPECT_EQ(ruleset.tcpPorts, std::vector<std::uint16_t>{6010});
}

// A relative HOME counts as none: nothing may be built from it, or the rule would depend on the
// working folder. The fontconfig cache therefore disappears from the writable paths, while the two
// folders handed over directly remain.
TEST(CalculatorRulesetTest, WithoutAHomeKeepsOnlyTheSystemAndItsFolders) {
    const Ruleset ruleset = calculatorRuleset(surroundingsWith({{"HOME", "relative"}}));
    for (const PathRule& rule : ruleset.paths) {
        EXPECT_TRUE(rule.path.starts_with('/')) << rule.path;
        EXPECT_FALSE(rule.path.starts_with("relative")) << rule.path;
    }
    EXPECT_EQ(pathsFor(ruleset, Use::Write),
              (std::vector<std::string>{"/home/u/.local/state", "/run/user/1000"}));
}

// Each newer ABI only adds bits to a use: writing a folder goes from 0x03BE to 0x23BE with 0x2000
// at ABI 2, to 0x63BE with 0x4000 at ABI 3, and has 0x10000 as well at ABI 9. For a file the
// rights that apply only to folders are taken out, which leaves 0x14006 of 0x163BE, as the kernel
// refuses such rights in a rule on a file.
TEST(LandlockRightsTest, AreTheUsesRightsThatTheKernelsAbiKnows) {
    const struct {
        const char* name;
        Use use;
        int abi;
        bool folder;
        std::uint64_t rights;
    } cases[] = {
        {"no Landlock", Use::Write, 0, true, 0},
        {"read a folder", Use::Read, 1, true, 0x000C},
        {"read a file", Use::Read, 1, false, 0x0004},
        {"write at ABI 1", Use::Write, 1, true, 0x03BE},
        {"write at ABI 2 also moves files", Use::Write, 2, true, 0x23BE},
        {"write at ABI 3 also truncates", Use::Write, 3, true, 0x63BE},
        {"write at ABI 9 also connects", Use::Write, 9, true, 0x163BE},
        {"write a file", Use::Write, 9, false, 0x14006},
        {"devices at ABI 4", Use::Devices, 4, true, 0x000E},
        {"devices at ABI 5 also take ioctls", Use::Devices, 5, true, 0x800E},
        {"connect before ABI 9 is nothing", Use::Connect, 8, true, 0},
        {"connect at ABI 9", Use::Connect, 9, true, 0x10000},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(rightsOf(test.use, test.abi, test.folder), test.rights)
            << test::hex(static_cast<std::uint32_t>(rightsOf(test.use, test.abi, test.folder)), 5);
    }
}

// The mask is an unbroken run of low bits: 13 at ABI 1, 14 at 2, 15 at 3, 16 at 5 and 17 at 9. ABI
// 4 and 8 add none to the step before them, and 11 keeps the mask of 9. A right missing here would
// not be restricted at all, since Landlock denies only what a ruleset handles.
TEST(LandlockRightsTest, HandlesEveryFileSystemRightOfTheAbi) {
    const struct {
        int abi;
        std::uint64_t rights;
    } cases[] = {{0, 0},      {1, 0x1FFF}, {2, 0x3FFF},  {3, 0x7FFF},  {4, 0x7FFF},
                 {5, 0xFFFF}, {8, 0xFFFF}, {9, 0x1FFFF}, {11, 0x1FFFF}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.abi);
        EXPECT_EQ(fileSystemRightsOf(test.abi), test.rights);
    }
}

}  // namespace
}  // namespace quil::confinement
