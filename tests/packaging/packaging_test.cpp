// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/harness/log_tail.h"
#include "tests/harness/needed_tools.h"
#include "tests/harness/test_folder.h"
#include "tests/harness/tool_run.h"

extern char** environ;

namespace quil::packaging {
namespace {

namespace fs = std::filesystem;

const std::string kAppId = "org.sevrondale.quilnorth";
const fs::path kSource = QUIL_SOURCE_DIR;
const fs::path kBuild = QUIL_BUILD_DIR;
// Ends with a slash because file names are appended to it as plain strings.
const std::string kDoc = "share/doc/sevrondale-quilnorth/";

std::vector<std::string> ownEnvironment() {
    std::vector<std::string> variables;
    // environ has no length; a null pointer marks its end. The strings are copied, so a test may
    // change its list without touching this process.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
    return variables;
}

harness::ToolResult run(const std::vector<std::string>& argv) {
    return harness::runTool(argv, ownEnvironment(), std::chrono::seconds{180});
}

// Skips the test, naming the package, when one of the tools is missing.
#define QUIL_SKIP_WITHOUT(...)                                                               \
    if (const std::string missing = harness::missingTool({__VA_ARGS__}); !missing.empty()) { \
        GTEST_SKIP() << missing;                                                             \
    }

// What builds the Debian package (packaging/build_package.cmake checks the same) and reads it.
#define QUIL_SKIP_WITHOUT_PACKAGE_TOOLS(...)                                                  \
    QUIL_SKIP_WITHOUT({"dpkg-shlibdeps", "dpkg-dev"}, {"dpkg-deb", "dpkg"}, {"file", "file"}, \
                      ##__VA_ARGS__)

// Width and height from a PNG's header chunk.
std::array<std::uint32_t, 2> pngSize(const fs::path& file) {
    // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, 4 bytes each,
    // so the width lies at byte 16 and the height at 20. The array starts as zeros: a missing file
    // reads as 0 by 0 and fails the comparison instead of giving stray numbers.
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto word = [&](std::size_t at) {
        // PNG numbers are big-endian, so the bytes 0 0 0 48 give 48. Each byte is widened to 32
        // unsigned bits before its shift.
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    return {word(16), word(20)};
}

// What every install holds: what any distribution wants.
std::vector<std::string> installedFiles() {
    // Paths are relative to the prefix. The install test compares the complete list, so a file
    // added to or dropped from the install rules has to be added or dropped here as well.
    std::vector<std::string> files = {
        "bin/sevrondale-quilnorth",
        "share/applications/" + kAppId + ".desktop",
        "share/metainfo/" + kAppId + ".metainfo.xml",
        "share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
        "share/man/man1/sevrondale-quilnorth.1",
        kDoc + "NEWS",
    };
    for (const char* size : {"16x16", "32x32", "48x48"}) {
        files.push_back("share/icons/hicolor/" + std::string(size) + "/apps/" + kAppId + ".png");
    }
    return files;
}

// The project's own Debian package holds Debian's documents in place of the plain ones.
std::vector<std::string> packagedFiles() {
    std::vector<std::string> files;
    for (const std::string& file : installedFiles()) {
        if (!file.ends_with(".1") && !file.ends_with("NEWS")) {
            files.push_back(file);
        }
    }
    files.insert(files.end(), {"share/man/man1/sevrondale-quilnorth.1.gz", kDoc + "NEWS.gz",
                               kDoc + "copyright", kDoc + "changelog.gz"});
    return files;
}

// Every file under a folder, relative to it.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Folders are not listed, so an empty one goes unnoticed.
        if (!entry.is_directory()) {
            files.push_back(fs::relative(entry.path(), root).string());
        }
    }
    // The iterator gives no fixed order; the caller sorts its expected list the same way before
    // comparing.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(DesktopFiles, DesktopEntryValidates) {
    QUIL_SKIP_WITHOUT({"desktop-file-validate", "desktop-file-utils"});
    const auto result = run({"desktop-file-validate", kSource / "data" / (kAppId + ".desktop")});
    EXPECT_TRUE(result.succeeded()) << result.output;
    // Asks for silence as well as success, so a remark printed with exit status 0 still fails the
    // test.
    EXPECT_EQ(result.output, "");
}

TEST(DesktopFiles, MetainfoValidates) {
    QUIL_SKIP_WITHOUT({"appstreamcli", "appstream"});
    // The metainfo comes from the build tree, unlike the desktop entry, so the build must have run
    // first. With --no-net the verdict does not depend on a network connection.
    const auto result = run({"appstreamcli", "validate", "--no-net", "--pedantic",
                             kBuild / "packaging" / (kAppId + ".metainfo.xml")});
    EXPECT_TRUE(result.succeeded()) << result.output;
}

// What a software centre and a menu show speaks Polish too.
TEST(DesktopFiles, EntryAndMetainfoSpeakPolish) {
    const std::string entry = harness::textOf(kSource / "data" / (kAppId + ".desktop"));
    for (const char* line :
         {"\nName[pl]=sevrondale-quilnorth\n", "\nGenericName[pl]=Kalkulator\n",
          "\nComment[pl]=Mały, dokładny kalkulator\n", "\nKeywords[pl]=kalkulator;"}) {
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    }
    const std::string metainfo = harness::textOf(kBuild / "packaging" / (kAppId + ".metainfo.xml"));
    for (const char* element : {"<summary xml:lang=\"pl\">", "<p xml:lang=\"pl\">"}) {
        EXPECT_NE(metainfo.find(element), std::string::npos) << element;
    }
}

TEST(Licensing, EveryFileHasItsCopyrightAndLicence) {
    QUIL_SKIP_WITHOUT({"reuse", "reuse"});
    const auto result = run({"reuse", "--root", kSource, "lint"});
    EXPECT_TRUE(result.succeeded()) << result.output;
}

// The fonts' licence is named only by a build that carries the fonts.
TEST(Licensing, MetainfoAndCopyrightNameTheFontLicenceOnlyWithTheFonts) {
    const std::string metainfo = harness::textOf(kBuild / "packaging" / (kAppId + ".metainfo.xml"));
    EXPECT_NE(metainfo.find(QUIL_EMBEDDED_FONTS
                                ? "<project_license>GPL-3.0-or-later AND OFL-1.1</project_license>"
                                : "<project_license>GPL-3.0-or-later</project_license>"),
              std::string::npos)
        << metainfo;
    const std::string copyright = harness::textOf(kBuild / "packaging/docs/copyright");
    EXPECT_EQ(copyright.find("\nLicense: OFL-1.1\n") != std::string::npos, QUIL_EMBEDDED_FONTS)
        << copyright;
    EXPECT_FALSE(fs::exists(fs::path(kSource) / "LICENSES/OFL-1.1.txt"));
}

TEST(Install, PutsProgramEntryAndIconsInPlace) {
    const harness::TestFolder tree;
    const fs::path prefix = tree.root() / "usr";
    const auto result = run({QUIL_CMAKE, "--install", kBuild, "--prefix", prefix});
    ASSERT_TRUE(result.succeeded()) << result.output;
    std::vector<std::string> expected = installedFiles();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesUnder(prefix), expected);
    EXPECT_EQ(access((prefix / "bin/sevrondale-quilnorth").c_str(), X_OK), 0);
    for (const std::uint32_t pixels : {16u, 32u, 48u}) {
        const std::string size = std::to_string(pixels) + "x" + std::to_string(pixels);
        const auto actual =
            pngSize(prefix / "share/icons/hicolor" / size / "apps" / (kAppId + ".png"));
        EXPECT_EQ(actual, (std::array<std::uint32_t, 2>{pixels, pixels})) << size;
    }
    std::ifstream svg(prefix / "share/icons/hicolor/scalable/apps" / (kAppId + ".svg"));
    const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg"), std::string::npos);
}

// The installed program finds its catalogue under the prefix it was installed to.
TEST(Install, InstalledProgramAnswersInPolish) {
    const harness::TestFolder tree;
    const fs::path prefix = tree.root() / "usr";
    ASSERT_TRUE(run({QUIL_CMAKE, "--install", kBuild, "--prefix", prefix}).succeeded());
    const auto help = harness::runTool({prefix / "bin/sevrondale-quilnorth", "--help"},
                                       {"PATH=/usr/bin:/bin", "LC_ALL=pl_PL.UTF-8"});
    EXPECT_TRUE(help.succeeded());
    EXPECT_TRUE(help.output.starts_with("Użycie: sevrondale-quilnorth ")) << help.output;
}

// The package that the build_package test made for this run.
fs::path builtPackage() {
    // Takes the first .deb in the directory's unspecified order, so the folder should hold just
    // one. Without any the path is empty, which callers assert against before use; a folder that
    // does not exist throws.
    for (const auto& entry : fs::directory_iterator(QUIL_PACKAGE_DIR)) {
        if (entry.path().extension() == ".deb") {
            return entry.path();
        }
    }
    return {};
}

std::string packageField(const fs::path& package, const std::string& field) {
    const auto result = run({"dpkg-deb", "--field", package, field});
    // An ASSERT is not possible here, as it can only be used in functions that return void. The
    // output keeps its final newline, which callers compare or remove.
    EXPECT_TRUE(result.succeeded()) << field;
    return result.output;
}

// The text between the first "start" after "after" and the next "end".
std::string between(const std::string& text, const std::string& start, const std::string& end,
                    const std::string& after = "") {
    // An empty \"after\" is found at 0, so the search covers the whole text; one that does not
    // occur gives npos and leads to the \"(no ...)\" answer. That answer shows up in the failed
    // comparison. If \"end\" is missing, the rest of the text is returned.
    const std::size_t from = text.find(start, text.find(after));
    if (from == std::string::npos) {
        return "(no " + start + ")";
    }
    const std::size_t begin = from + start.size();
    return text.substr(begin, text.find(end, begin) - begin);
}

// The ABI that the installed Qt says it has, "qt6-base-abi (= 6.4.2)" on Debian 12.
std::string installedQtAbi() {
    const auto provides = run({"dpkg-query", "--show", "--showformat=${Provides}", "libqt6core6"});
    std::smatch abi;
    static const std::regex entry(R"(qt6-base-abi \(= [^)]+\))");
    if (!provides.succeeded() || !std::regex_search(provides.output, abi, entry)) {
        ADD_FAILURE() << "libqt6core6 provides no qt6-base-abi: " << provides.output;
        return "(no qt6-base-abi)";
    }
    return abi.str();
}

TEST(DebianPackage, HoldsTheFilesAndComputedDependencies) {
    QUIL_SKIP_WITHOUT_PACKAGE_TOOLS();
    const fs::path package = builtPackage();
    ASSERT_FALSE(package.empty());
    const auto contents = run({"dpkg-deb", "--contents", package});
    ASSERT_TRUE(contents.succeeded());
    for (const std::string& file : packagedFiles()) {
        EXPECT_NE(contents.output.find("./usr/" + file + "\n"), std::string::npos) << file;
    }
    EXPECT_EQ(contents.output.find("/NEWS\n"), std::string::npos);
    EXPECT_EQ(contents.output.find(".1\n"), std::string::npos);
    const std::string depends = packageField(package, "Depends");
    EXPECT_NE(depends.find("libqt6widgets6"), std::string::npos) << depends;
    EXPECT_EQ(depends.find("fonts-liberation2"), std::string::npos) << depends;
    EXPECT_NE(depends.find("libc6"), std::string::npos) << depends;
    // The program calls into Qt's platform interface, whose layout holds only for the very Qt it
    // was built with: it depends on that Qt's ABI, as the installed Qt provides it.
    EXPECT_NE(depends.find(installedQtAbi()), std::string::npos) << depends;
    EXPECT_EQ(packageField(package, "Recommends"),
              QUIL_EMBEDDED_FONTS ? "qt6-wayland\n" : "fonts-liberation2, qt6-wayland\n");
}

// The tags that a distribution's own flags decide; the project's flags leave none of them.
constexpr const char* kHardeningTags =
    "hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-pie,hardening-no-relro";

// No tag at all, down to the informational and pedantic ones.
TEST(DebianPackage, LintianReportsNothing) {
    QUIL_SKIP_WITHOUT_PACKAGE_TOOLS({"lintian", "lintian"});
    const fs::path package = builtPackage();
    ASSERT_FALSE(package.empty());
    // lintian leaves files of its own in its temporary folder.
    const harness::TestFolder lintianTemp;
    std::vector<std::string> argv = {"lintian",    "--no-cfg",  "--info",
                                     "--pedantic", "--fail-on", "error,warning,info,pedantic"};
    if (!QUIL_OWN_FLAGS) {
        argv.insert(argv.end(), {"--suppress-tags", kHardeningTags});
    }
    argv.push_back(package);
    std::vector<std::string> environment = ownEnvironment();
    std::erase_if(environment,
                  [](const std::string& entry) { return entry.starts_with("TMPDIR="); });
    environment.push_back("TMPDIR=" + lintianTemp.root().string());
    const auto result = harness::runTool(argv, environment, std::chrono::seconds{180});
    EXPECT_TRUE(result.succeeded()) << result.output;
    EXPECT_EQ(result.output, "");
}

// hardening-check's verdict on the packaged program, line by line. Its control-flow line stays
// "no" on Debian 12, whose start files carry no CET property, and stack clash protection is
// "unknown" when the compiler found no frame large enough to probe.
TEST(DebianPackage, ProgramIsHardened) {
    if (!QUIL_OWN_FLAGS) {
        GTEST_SKIP() << "built with flags given from outside, which decide the hardening";
    }
    QUIL_SKIP_WITHOUT_PACKAGE_TOOLS({"hardening-check", "devscripts"});
    const fs::path package = builtPackage();
    ASSERT_FALSE(package.empty());
    const harness::TestFolder tree;
    ASSERT_TRUE(run({"dpkg-deb", "--extract", package, tree.root()}).succeeded());
    const auto result = run({"hardening-check", tree.root() / "usr/bin/sevrondale-quilnorth"});
    for (const char* line : {" Position Independent Executable: yes", " Stack protected: yes",
                             " Fortify Source functions: yes", " Read-only relocations: yes",
                             " Immediate binding: yes"}) {
        EXPECT_NE(result.output.find(std::string("\n") + line), std::string::npos) << line << "\n"
                                                                                   << result.output;
    }
    EXPECT_EQ(result.output.find("Stack clash protection: no"), std::string::npos) << result.output;
}

// The program, the package, its changelog, its manual page and the metainfo all carry one version.
TEST(DebianPackage, CarriesOneVersionEverywhere) {
    QUIL_SKIP_WITHOUT_PACKAGE_TOOLS();
    const fs::path package = builtPackage();
    ASSERT_FALSE(package.empty());
    const harness::TestFolder tree;
    ASSERT_TRUE(run({"dpkg-deb", "--extract", package, tree.root()}).succeeded());
    const fs::path usr = tree.root() / "usr";
    std::string version = packageField(package, "Version");
    version.pop_back();

    EXPECT_EQ(run({usr / "bin/sevrondale-quilnorth", "--version"}).output,
              "sevrondale-quilnorth " + version + "\n");
    const auto changelog = run({"zcat", usr / (kDoc + "changelog.gz")});
    EXPECT_TRUE(changelog.output.starts_with("sevrondale-quilnorth (" + version + ") "))
        << changelog.output;
    const auto manual = run({"zcat", usr / "share/man/man1/sevrondale-quilnorth.1.gz"});
    EXPECT_EQ(between(manual.output, "\"sevrondale\\-quilnorth ", "\"", ".TH"), version);
    std::ifstream metainfo(usr / "share/metainfo" / (kAppId + ".metainfo.xml"));
    const std::string xml((std::istreambuf_iterator<char>(metainfo)),
                          std::istreambuf_iterator<char>());
    EXPECT_EQ(between(xml, "version=\"", "\"", "<release "), version);
}

}  // namespace
}  // namespace quil::packaging
