#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_tree.h"
#include "tests/support/tool_run.h"

extern char** environ;

namespace quil::packaging {
namespace {

namespace fs = std::filesystem;

const std::string kAppId = "org.sevrondale.quilnorth";
const fs::path kSource = QUIL_SOURCE_DIR;
const fs::path kBuild = QUIL_BUILD_DIR;

std::vector<std::string> ownEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
    return variables;
}

support::ToolResult run(const std::vector<std::string>& argv) {
    return support::runTool(argv, ownEnvironment(), std::chrono::seconds{180});
}

// Width and height from a PNG's header chunk.
std::array<std::uint32_t, 2> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto word = [&](std::size_t at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    return {word(16), word(20)};
}

std::vector<std::string> installedFiles() {
    std::vector<std::string> files = {
        "bin/sevrondale-quilnorth",
        "share/applications/" + kAppId + ".desktop",
        "share/metainfo/" + kAppId + ".metainfo.xml",
        "share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
    };
    for (const char* size : {"16x16", "32x32", "48x48"}) {
        files.push_back("share/icons/hicolor/" + std::string(size) + "/apps/" + kAppId + ".png");
    }
    return files;
}

TEST(DesktopFiles, DesktopEntryValidates) {
    const auto result = run({"desktop-file-validate", kSource / "data" / (kAppId + ".desktop")});
    EXPECT_TRUE(result.succeeded()) << result.output;
    EXPECT_EQ(result.output, "");
}

TEST(DesktopFiles, MetainfoValidates) {
    const auto result = run({"appstreamcli", "validate", "--no-net", "--pedantic",
                             kSource / "data" / (kAppId + ".metainfo.xml")});
    EXPECT_TRUE(result.succeeded()) << result.output;
}

TEST(Install, PutsProgramEntryAndIconsInPlace) {
    const support::TempTree tree;
    const fs::path prefix = tree.root() / "usr";
    const auto result = run({QUIL_CMAKE, "--install", kBuild, "--prefix", prefix});
    ASSERT_TRUE(result.succeeded()) << result.output;
    for (const std::string& file : installedFiles()) {
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    }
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

TEST(DebianPackage, HoldsTheFilesAndComputedDependencies) {
    const support::TempTree tree;
    const auto built =
        run({QUIL_CPACK, "-G", "DEB", "--config", kBuild / "CPackConfig.cmake", "-B", tree.root()});
    ASSERT_TRUE(built.succeeded()) << built.output;
    fs::path package;
    for (const auto& entry : fs::directory_iterator(tree.root())) {
        if (entry.path().extension() == ".deb") {
            package = entry.path();
        }
    }
    ASSERT_FALSE(package.empty());
    const auto contents = run({"dpkg-deb", "--contents", package});
    ASSERT_TRUE(contents.succeeded());
    for (const std::string& file : installedFiles()) {
        EXPECT_NE(contents.output.find("./usr/" + file), std::string::npos) << file;
    }
    const auto depends = run({"dpkg-deb", "--field", package, "Depends"});
    ASSERT_TRUE(depends.succeeded());
    EXPECT_NE(depends.output.find("libqt6widgets6"), std::string::npos) << depends.output;
    EXPECT_NE(depends.output.find("libc6"), std::string::npos) << depends.output;
}

}  // namespace
}  // namespace quil::packaging
