// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>

#include "runtime/report_text.h"
#include "runtime/system_reason.h"
#include "translations/program_translations.h"

namespace quil::app {

namespace {

// Sorts the program's arguments into an action, then carries out the actions that end in an answer
// instead of a running calculator. Parsing stops at the first argument that decides and returns a
// CommandLine; answerCommandLine turns that into printed text and an exit status, or into nothing
// when the calculator is to run. Help and version text go to stdout with a check that they were
// written, refusals to stderr. Parsing changes no argument, so Qt's options are still there for Qt
// to read.
constexpr std::string_view kProgram = "sevrondale-quilnorth";

// The options Qt reads itself (QGuiApplication, QApplication and the X11 platform), spelt with
// one dash; Qt also takes them with two.
constexpr std::string_view kQtOptionsWithValue[] = {
    "-platform",
    "-platformpluginpath",
    "-platformtheme",
    "-plugin",
    "-qwindowgeometry",
    "-geometry",
    "-qwindowtitle",
    "-title",
    "-qwindowicon",
    "-icon",
    "-session",
    "-display",
    "-name",
    "-visual",
    "-style",
    "-stylesheet",
    "-qmljsdebugger",
};
// These take no value and are compared whole, so "-sync=1" is refused as unknown although "-sync"
// passes.
constexpr std::string_view kQtFlags[] = {
    "-reverse", "-widgetcount", "-testability", "-sync", "-nograb", "-dograb",
};

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// Only one dash goes: "--style" becomes "-style", while "---style" becomes "--style" and matches
// no table entry. The result is a view into the argument, not a copy.
std::string_view withOneDash(std::string_view argument) {
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    return argument;
}

CommandLine refused(std::string what) {
    return {CommandAction::Refuse, std::move(what)};
}

void print(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
}

// Writes the answer to --help or --version: 0 when all of it went out, else 1 and a line on
// stderr, as a full disk or a closed output must not pass for an answer.
int answer(const std::string& text) {
    // Cleared so that an errno left by an earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    // fputs may only fill the buffer of stdout; a full disk then shows up first in fflush, so both
    // results count.
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) {
        return 0;
    }
    // Kept before the translation and stderr calls below, which may set errno themselves.
    const int error = errno;
    print(stderr, translations::filledIn(
                      translations::translate("CommandLine", "%1: write error: "), kProgram) +
                      runtime::systemReason(error) + "\n");
    return 1;
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments) {
    bool confined = true;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == "-h" || argument == "--help") {
            // Returns at once, so what follows is not checked: "--help --bogus" shows the help,
            // "--bogus --help" is refused.
            return {CommandAction::ShowHelp, {}};
        }
        if (argument == "-v" || argument == "--version") {
            return {CommandAction::ShowVersion, {}};
        }
        if (argument == "--no-confinement") {
            confined = false;
            continue;
        }
        // The calculator takes no positional arguments. An empty argument lands here too, since it
        // does not start with a dash.
        if (!argument.starts_with('-') || argument == "-" || argument == "--") {
            return refused(translations::filledIn(
                translations::translate("CommandLine", "unexpected argument '%1'"),
                runtime::reportText(argument)));
        }
        const std::string_view option = withOneDash(argument);
        // Without a "=" find gives npos and substr keeps the whole option, so name and option have
        // equal length. "--style=fusion" gives the option "-style=fusion" and the name "-style".
        const std::string_view name = option.substr(0, option.find('='));
        if (isOneOf(name, kQtOptionsWithValue)) {
            // "-style fusion" takes the next argument as its value; "-style=fusion" holds it.
            if (name.size() == option.size()) {
                // Skips the value unread: in "-platform --help" the second word is a value and
                // shows no help. When the option comes last, the index just passes the end and the
                // loop stops.
                ++at;
            }
        } else if (!isOneOf(option, kQtFlags)) {
            return refused(translations::filledIn(
                translations::translate("CommandLine", "unknown option '%1'"),
                runtime::reportText(argument)));
        }
    }
    return {CommandAction::Run, {}, confined};
}

CommandLine parseCommandLine(int argc, char* argv[]) {
    // argc can be 0, where argc - 1 cast to an unsigned type would become a huge count.
    const std::size_t count = argc > 1 ? static_cast<std::size_t>(argc - 1) : 0;
    return parseCommandLine(std::span<const char* const>(argv + 1, count));
}

std::string usageText() {
    return translations::filledIn(
        translations::translate("CommandLine", "Usage: %1 [--help] [--version] [Qt options]\n"),
        kProgram);
}

// One text a line, so that a line changed or added leaves the translations of the others as
// they are.
std::string helpText() {
    using translations::translate;
    // Not static, so the texts are looked up anew on each call. An empty string makes a blank
    // line, as the loop below ends each entry with a newline.
    const std::string lines[] = {
        translate("CommandLine",
                  "A small, exact desktop calculator: one window of a fixed size with a "
                  "display and eighteen keys."),
        translate("CommandLine",
                  "Typed keys run the keys they name: 0 to 9, \",\" or \".\", + - * /,"),
        translate("CommandLine", "Return or = for equals, BackSpace, Escape or Delete for C;"),
        translate("CommandLine",
                  "Ctrl+C copies the display, Ctrl+V enters a number from the clipboard."),
        "",
        translate("CommandLine", "  -h, --help     show this help and exit"),
        translate("CommandLine", "  -v, --version  show the version and exit"),
        translate("CommandLine", "  --no-confinement"),
        translate("CommandLine",
                  "                 run without confining the calculator (see below)"),
        "",
        translate(
            "CommandLine",
            "Qt's own options, such as -platform NAME or -display DISPLAY, are passed to Qt."),
        translate("CommandLine", "The window's place is kept in $XDG_STATE_HOME/quilnorth.dat"),
        translate("CommandLine", "(~/.local/state/quilnorth.dat when XDG_STATE_HOME is not set)."),
        "",
        translate("CommandLine",
                  "Where the kernel allows, the calculator confines itself: it reads only the"),
        translate("CommandLine",
                  "system folders and the user's font, fontconfig, cursor and input method files,"),
        translate(
            "CommandLine",
            "writes only its state and runtime folders and fontconfig's cache, connects only"),
        translate("CommandLine",
                  "to the display, the session and accessibility buses and the input method, and"),
        translate("CommandLine",
                  "runs no program. --no-confinement turns that off for a setup that needs more."),
        translations::filledIn(translate("CommandLine", "See %1(1) for more."), kProgram),
    };
    std::string text = usageText();
    for (const std::string& line : lines) {
        text.append(line).append("\n");
    }
    return text;
}

std::string versionText() {
    return std::string(kProgram) + " " + QUIL_VERSION + "\n";
}

std::optional<int> answerCommandLine(const CommandLine& commandLine) {
    switch (commandLine.action) {
        case CommandAction::Run:
            return std::nullopt;
        case CommandAction::ShowHelp:
            return answer(helpText());
        case CommandAction::ShowVersion:
            return answer(versionText());
        case CommandAction::Refuse:
            print(stderr, std::string(kProgram) + ": " + commandLine.error + "\n" + usageText());
            return 2;
    }
    // No enumerator gets here, as each case above returns; a value outside the enumeration counts
    // as refused.
    return 2;
}

}  // namespace quil::app
