// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/harness/environment.h"
#include "tests/harness/log_tail.h"
#include "tests/harness/test_folder.h"
#include "tests/harness/tool_run.h"

namespace quil::program {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDisplayFailure = "sevrondale-quilnorth: cannot open the display: ";

struct Outcome {
    int exitCode = -1;  // -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

int linesIn(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The program started without any display, with a home, runtime and state directory of its own.
// Its stdout goes to a file, or where stdoutTo, a shell redirection target, says ("&-": closed).
class ProgramStartTest : public testing::Test {
  protected:
    Outcome start(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment = {},
                  const fs::path& program = QUIL_PROGRAM_PATH,
                  const std::string& stdoutTo = "\"$QUIL_OUT\"") const {
        const fs::path out = tree_.root() / "stdout";
        // The tool runner keeps stdout only: the shell swaps the two.
        std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1 >" + stdoutTo,
                                         program.string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<std::string> env = {"PATH=/usr/bin:/bin",
                                        "LANG=C.UTF-8",
                                        "HOME=" + home_.string(),
                                        "XDG_RUNTIME_DIR=" + runtime_.string(),
                                        "XDG_STATE_HOME=" + state_.string(),
                                        "QUIL_OUT=" + out.string()};
        const std::vector<std::string> sanitizers = harness::sanitizerVariables();
        env.insert(env.end(), sanitizers.begin(), sanitizers.end());
        env.insert(env.end(), environment.begin(), environment.end());
        const harness::ToolResult result = harness::runTool(argv, env);
        Outcome outcome;
        if (result.waitStatus >= 0 && WIFEXITED(result.waitStatus)) {
            outcome.exitCode = WEXITSTATUS(result.waitStatus);
        }
        outcome.out = harness::textOf(out);
        outcome.err = result.output;
        return outcome;
    }

    // Neither the lock nor the position file nor anything else was made.
    bool userDirectoriesUntouched() const {
        return fs::is_empty(home_) && fs::is_empty(runtime_) && fs::is_empty(state_);
    }

    const harness::TestFolder& tree() const { return tree_; }

  private:
    harness::TestFolder tree_;
    fs::path home_ = tree_.makeDirectory("home", 0700);
    fs::path runtime_ = tree_.makeDirectory("runtime", 0700);
    fs::path state_ = tree_.makeDirectory("state", 0700);
};

TEST_F(ProgramStartTest, HelpAndVersionAnswerWithoutDisplayLockOrPositionFile) {
    const struct {
        std::vector<std::string> arguments;
        std::string firstLineStart;
    } cases[] = {
        {{"--help"}, "Usage: sevrondale-quilnorth "},
        {{"-h"}, "Usage: sevrondale-quilnorth "},
        {{"--version"}, "sevrondale-quilnorth "},
        {{"-platform", "offscreen", "-v"}, "sevrondale-quilnorth "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.arguments.back());
        const Outcome outcome = start(test.arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_TRUE(outcome.out.starts_with(test.firstLineStart)) << outcome.out;
        EXPECT_EQ(outcome.err, "");
        EXPECT_TRUE(userDirectoriesUntouched());
    }
    const Outcome version = start({"--version"});
    EXPECT_EQ(linesIn(version.out), 1) << version.out;
}

// As GNU programs do: an answer that cannot be written is no success.
TEST_F(ProgramStartTest, HelpOrVersionIntoAFullOrClosedOutputFailsWithOneLine) {
    const struct {
        const char* what;
        std::string argument;
        std::string stdoutTo;
        std::string reason;
    } cases[] = {
        {"help into a full disk", "--help", "/dev/full", "No space left on device"},
        {"version into a full disk", "--version", "/dev/full", "No space left on device"},
        {"help into a closed output", "--help", "&-", "Bad file descriptor"},
        {"version into a closed output", "-v", "&-", "Bad file descriptor"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Outcome outcome = start({test.argument}, {}, QUIL_PROGRAM_PATH, test.stdoutTo);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err, "sevrondale-quilnorth: write error: " + test.reason + "\n");
        EXPECT_TRUE(userDirectoriesUntouched());
    }
}

// The system's reason reads in the user's language as the program's words do, with the C
// library's own Polish messages, and in the locale's character set.
TEST_F(ProgramStartTest, WriteErrorReadsWholeInTheLocalesLanguage) {
    if (std::setlocale(LC_MESSAGES, "pl_PL.UTF-8") == nullptr) {
        GTEST_SKIP() << "the locale pl_PL.UTF-8 is not installed (Debian package locales, "
                        "scripts/locales.sh)";
    }
    std::setlocale(LC_MESSAGES, "C");
    const struct {
        const char* what;
        std::vector<std::string> environment;
        std::string stdoutTo;
        std::string err;
    } cases[] = {
        {"full disk",
         {"LC_ALL=pl_PL.UTF-8"},
         "/dev/full",
         "sevrondale-quilnorth: błąd zapisu: Brak miejsca na urządzeniu\n"},
        {"closed output",
         {"LC_MESSAGES=pl_PL.UTF-8"},
         "&-",
         "sevrondale-quilnorth: błąd zapisu: Błędny deskryptor pliku\n"},
        {"language first",
         {"LANGUAGE=pl"},
         "/dev/full",
         "sevrondale-quilnorth: błąd zapisu: Brak miejsca na urządzeniu\n"},
        {"language in the C locale",
         {"LC_ALL=C", "LANGUAGE=pl"},
         "/dev/full",
         "sevrondale-quilnorth: błąd zapisu: Brak miejsca na urządzeniu\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Outcome outcome =
            start({"--version"}, test.environment, QUIL_PROGRAM_PATH, test.stdoutTo);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err, test.err);
    }
}

TEST_F(ProgramStartTest, RefusedCommandLineGivesOneLineAndTheUsageWithStatus2) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--frobnicate"}, "sevrondale-quilnorth: unknown option '--frobnicate'\n"},
        {{"-platform", "offscreen", "7"}, "sevrondale-quilnorth: unexpected argument '7'\n"},
        {{"--two\nlines"}, "sevrondale-quilnorth: unknown option '--two\\nlines'\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.arguments.back());
        const Outcome outcome = start(test.arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.out, "");
        ASSERT_TRUE(outcome.err.starts_with(test.error)) << outcome.err;
        const std::string rest = outcome.err.substr(test.error.size());
        EXPECT_TRUE(rest.starts_with("Usage: ")) << rest;
        EXPECT_EQ(linesIn(rest), 1) << rest;
        EXPECT_TRUE(userDirectoriesUntouched());
    }
}

// The program speaks the locale's language from the first line on, without a display; a language
// it has no catalogue for gets English. The version line is the same in every language.
TEST_F(ProgramStartTest, AnswersInTheLocalesLanguage) {
    const std::string polishUsage =
        "Użycie: sevrondale-quilnorth [--help] [--version] [opcje Qt]\n";
    const struct {
        const char* what;
        std::string locale;
        std::vector<std::string> arguments;
        int exitCode;
        std::string out;  // the start of what goes to stdout
        std::string err;  // all of stderr
    } cases[] = {
        {"Polish help",
         "pl_PL.UTF-8",
         {"--help"},
         0,
         polishUsage + "Mały, dokładny kalkulator: jedno okno o stałym rozmiarze z wyświetlaczem",
         ""},
        {"Polish refusal",
         "pl_PL.UTF-8",
         {"--frobnicate"},
         2,
         "",
         "sevrondale-quilnorth: nieznana opcja „--frobnicate”\n" + polishUsage},
        {"Polish argument",
         "pl_PL",
         {"7"},
         2,
         "",
         "sevrondale-quilnorth: nieoczekiwany argument „7”\n" + polishUsage},
        {"Polish without a display",
         "pl_PL.UTF-8",
         {},
         1,
         "",
         "sevrondale-quilnorth: nie można otworzyć ekranu: zmienna DISPLAY nie jest ustawiona\n"},
        {"Polish version", "pl_PL.UTF-8", {"--version"}, 0, "sevrondale-quilnorth 1.", ""},
        {"German help",
         "de_DE.UTF-8",
         {"--help"},
         0,
         "Usage: sevrondale-quilnorth [--help] [--version] [Qt options]\nA small, exact",
         ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Outcome outcome = start(test.arguments, {"LC_ALL=" + test.locale});
        EXPECT_EQ(outcome.exitCode, test.exitCode);
        EXPECT_TRUE(outcome.out.starts_with(test.out)) << outcome.out;
        EXPECT_EQ(outcome.out.empty(), test.out.empty()) << outcome.out;
        EXPECT_EQ(outcome.err, test.err);
    }
}

// Each Polish line that carries a value has it where the Polish puts it; the line with two keeps
// each in its own place. The command line's lines have Polish rows above, the write error's in
// the widget tests and the Wayland compositor's below.
TEST_F(ProgramStartTest, PolishLinesPutEachValueInItsPlace) {
    const std::string cannotOpen = "sevrondale-quilnorth: nie można otworzyć ekranu: ";
    const struct {
        const char* what;
        std::string program;
        std::vector<std::string> arguments;
        std::string out;  // the last line of stdout
        std::string err;  // all of stderr
    } cases[] = {
        {"manual page",
         QUIL_PROGRAM_PATH,
         {"--help"},
         "Więcej informacji: man sevrondale-quilnorth (po angielsku).\n",
         ""},
        {"no platform plugin",
         QUIL_PROGRAM_PATH,
         {"-platform", "quil-nowhere"},
         "",
         cannotOpen + "Qt nie ma wtyczki platformy „quil-nowhere”\n"},
        {"no X server",
         QUIL_PROGRAM_PATH,
         {"-display", ":4093"},
         "",
         cannotOpen + "serwer X ekranu :4093 nie odpowiada\n"},
        {"too few descriptors",
         "/bin/sh",
         {"-c", "ulimit -n 10 && exec \"$0\"", QUIL_PROGRAM_PATH},
         "",
         "sevrondale-quilnorth: nie można uruchomić programu: za dużo otwartych plików "
         "(wolno otworzyć 10, potrzeba 64)\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Outcome outcome = start(test.arguments, {"LC_ALL=pl_PL.UTF-8"}, test.program);
        EXPECT_EQ(outcome.exitCode, test.out.empty() ? 1 : 0);
        EXPECT_TRUE(outcome.out.ends_with(test.out)) << outcome.out;
        EXPECT_EQ(outcome.out.empty(), test.out.empty()) << outcome.out;
        EXPECT_EQ(outcome.err, test.err);
    }
}

// The program's catalogue is built into it: one damaged on disk where an install would put it,
// beside a copy of the program, is never read (QTranslator trusts a catalogue's length fields).
TEST_F(ProgramStartTest, DamagedCatalogueOnDiskChangesNothing) {
    const fs::path program = tree().root() / "bin" / "sevrondale-quilnorth";
    const fs::path folder = tree().root() / "share" / "sevrondale-quilnorth" / "translations";
    fs::create_directories(program.parent_path());
    fs::create_directories(folder);
    fs::copy_file(QUIL_PROGRAM_PATH, program);
    const fs::path catalogue = folder / "sevrondale-quilnorth_pl.qm";
    fs::copy_file(QUIL_CATALOGUE_DIR "/sevrondale-quilnorth_pl.qm", catalogue);
    std::fstream damaged(catalogue, std::ios::in | std::ios::out | std::ios::binary);
    for (std::streamoff at = 24; at < static_cast<std::streamoff>(fs::file_size(catalogue));
         at += 7) {
        damaged.seekp(at);
        damaged.put('\xFF');
    }
    damaged.close();

    const Outcome outcome = start({"--help"}, {"LC_ALL=pl_PL.UTF-8"}, program);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(outcome.out.starts_with("Użycie: sevrondale-quilnorth")) << outcome.out;
}

// Qt itself would abort with a core dump; the program says in one line what is missing.
TEST_F(ProgramStartTest, NoDisplayGivesOneClearLineAndStatus1) {
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        std::string reason;
    } cases[] = {
        {"no display at all", {}, {}, "DISPLAY is not set"},
        {"-display without an X server",
         {"-display", ":4093"},
         {},
         "no X server answers at display :4093"},
        {"-display naming a display with a newline",
         {"-display", ":4093\nx"},
         {},
         "no X server answers at display :4093\\nx"},
        {"-platform naming no plugin",
         {"-platform", "quil-nowhere"},
         {},
         "Qt has no platform plugin \"quil-nowhere\""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Outcome outcome = start(test.arguments, test.environment);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err, kDisplayFailure + test.reason + "\n");
        EXPECT_EQ(outcome.out, "");
    }
}

TEST_F(ProgramStartTest, WaylandSessionWithoutACompositorGivesOneClearLine) {
    if (::access(QUIL_QT_WAYLAND_PLUGIN, R_OK) != 0) {
        GTEST_SKIP() << "needs qt6-wayland (" << QUIL_QT_WAYLAND_PLUGIN << ")";
    }
    const struct {
        const char* locale;
        std::string err;
    } cases[] = {
        {"C.UTF-8", std::string(kDisplayFailure) +
                        "no Wayland compositor answers at WAYLAND_DISPLAY=quil-nowhere\n"},
        {"pl_PL.UTF-8",
         "sevrondale-quilnorth: nie można otworzyć ekranu: "
         "kompozytor Waylanda pod WAYLAND_DISPLAY=quil-nowhere nie odpowiada\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.locale);
        const Outcome outcome =
            start({}, {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=quil-nowhere",
                       std::string("LC_ALL=") + test.locale});
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err, test.err);
    }
}

// Without Liberation Sans the window still comes up, in the face fontconfig offers, and one line
// names the package. The fontconfig here knows DejaVu alone; the window is ended by SIGTERM.
TEST_F(ProgramStartTest, WithoutLiberationSansOneLineNamesThePackage) {
    const fs::path config = tree().root() / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                          << "<dir>/usr/share/fonts/truetype/dejavu</dir>\n<cachedir>"
                          << tree().makeDirectory("font-cache").string()
                          << "</cachedir>\n</fontconfig>\n";
    const Outcome outcome = start({"-s", "TERM", "3", QUIL_PROGRAM_PATH, "-platform", "offscreen"},
                                  {"FONTCONFIG_FILE=" + config.string()}, "timeout");
    const std::string line =
        "sevrondale-quilnorth: the face Liberation Sans is not installed (Debian package "
        "fonts-liberation2); the window uses the face that fontconfig offers\n";
    // A build that carries the faces needs none from the system.
    EXPECT_EQ(outcome.err.find(line) != std::string::npos, !QUIL_EMBEDDED_FONTS) << outcome.err;
    EXPECT_EQ(outcome.err.find("Liberation"), outcome.err.rfind("Liberation")) << outcome.err;
}

// With no face at all, or only one whose digits are pictures, the window has nothing to draw the
// digits with, and its one line says so.
TEST_F(ProgramStartTest, WithoutAFaceForTheDigitsTheLineSaysSo) {
    constexpr const char* kDingbats = "/usr/share/fonts/opentype/urw-base35/D050000L.otf";
    const fs::path pictures = tree().makeDirectory("pictures");
    const bool dingbats = fs::exists(kDingbats);
    if (dingbats) {
        fs::copy_file(kDingbats, pictures / "D050000L.otf");
    }
    const struct {
        const char* what;
        std::string folders;  // fontconfig's <dir> elements
    } cases[] = {
        {"no face at all", ""},
        {"a face of pictures alone", "<dir>" + pictures.string() + "</dir>\n"},
    };
    const std::string line =
        "sevrondale-quilnorth: the face Liberation Sans is not installed (Debian package "
        "fonts-liberation2), and no face installed can draw the digits\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!dingbats && !c.folders.empty()) {
            continue;
        }
        const fs::path config = tree().root() / "fonts.conf";
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                              << c.folders << "<cachedir>"
                              << (tree().root() / "font-cache").string()
                              << "</cachedir>\n</fontconfig>\n";
        const Outcome outcome =
            start({"-s", "TERM", "3", QUIL_PROGRAM_PATH, "-platform", "offscreen"},
                  {"FONTCONFIG_FILE=" + config.string()}, "timeout");
        // A build that carries the faces needs none from the system.
        EXPECT_EQ(outcome.err == line, !QUIL_EMBEDDED_FONTS) << outcome.err;
    }
    if (!dingbats) {
        GTEST_SKIP() << "the face of pictures needs fonts-urw-base35 (" << kDingbats << ")";
    }
}

// A Qt whose plugin folder has no Wayland plugin, as on a system without qt6-wayland: qt.conf
// beside a copy of the program points Qt at an empty plugin folder.
TEST_F(ProgramStartTest, WaylandOnlySessionWithoutTheWaylandPluginSaysSo) {
    const fs::path folder = tree().makeDirectory("bin");
    const fs::path plugins = tree().makeDirectory("no-plugins");
    const fs::path program = folder / "sevrondale-quilnorth";
    fs::copy_file(QUIL_PROGRAM_PATH, program);
    std::ofstream(folder / "qt.conf") << "[Paths]\nPlugins=" << plugins.string() << "\n";

    const Outcome outcome =
        start({}, {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"}, program);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err,
              std::string(kDisplayFailure) +
                  "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)\n");
}

}  // namespace
}  // namespace quil::program
