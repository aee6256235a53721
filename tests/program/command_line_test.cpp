// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil::app {
namespace {

// Feeds tables of argument lists to parseCommandLine and checks what comes back. This helper folds
// the action, and the error text of a refusal, into one string, so a single comparison per row
// covers both. The first table fixes which argument decides the outcome, the second whether the
// result is confined. The arguments in the rows start after the program name, so an empty list is
// a plain start.
std::string shown(const CommandLine& commandLine) {
    switch (commandLine.action) {
        case CommandAction::Run:
            return "run";
        case CommandAction::ShowHelp:
            return "help";
        case CommandAction::ShowVersion:
            return "version";
        case CommandAction::Refuse:
            return "refuse: " + commandLine.error;
    }
    // Reached only by a value outside the cases above; no row expects this text, so such a value
    // fails the comparison.
    return "?";
}

TEST(ParseCommandLineTest, AnswersOwnOptionsPassesQtOptionsAndRefusesTheRest) {
    const struct {
        const char* what;
        std::vector<const char*> arguments;
        std::string expected;
    } cases[] = {
        {"nothing", {}, "run"},
        {"--help", {"--help"}, "help"},
        {"-h", {"-h"}, "help"},
        {"--version", {"--version"}, "version"},
        {"-v", {"-v"}, "version"},
        {"Qt options with values and flags",
         {"-platform", "xcb", "-display", ":1", "-reverse", "--style", "fusion"},
         "run"},
        {"Qt option with a joined value", {"-stylesheet=a.qss", "--qwindowtitle=x"}, "run"},
        {"a Qt option's value that looks like ours", {"-qwindowtitle", "--help"}, "run"},
        {"Qt option as the last argument", {"-platform"}, "run"},
        {"own option after Qt options", {"-platform", "offscreen", "--version"}, "version"},
        {"unknown option", {"--frobnicate"}, "refuse: unknown option '--frobnicate'"},
        {"Qt option name as a prefix", {"-platformx"}, "refuse: unknown option '-platformx'"},
        {"a flag given a value", {"-reverse=1"}, "refuse: unknown option '-reverse=1'"},
        {"argument", {"22/7"}, "refuse: unexpected argument '22/7'"},
        {"argument after a Qt option's value",
         {"-platform", "xcb", "extra"},
         "refuse: unexpected argument 'extra'"},
        {"a lone dash", {"-"}, "refuse: unexpected argument '-'"},
        {"end of options", {"--"}, "refuse: unexpected argument '--'"},
        {"help after a refused option",
         {"--frobnicate", "--help"},
         "refuse: unknown option '--frobnicate'"},
        {"refused option after help", {"--help", "--frobnicate"}, "help"},
    };
    // The rows pin a left-to-right reading in which the first deciding argument wins: "--help
    // --frobnicate" is help, the reverse order a refusal. In "-platform xcb extra" the option
    // consumes "xcb", so "extra" is the argument refused.
    for (const auto& test : cases) {
        EXPECT_EQ(shown(parseCommandLine(test.arguments)), test.expected) << test.what;
    }
}

TEST(ParseCommandLineTest, NoConfinementRunsUnconfinedUnlessItIsAQtOptionsValue) {
    const struct {
        const char* what;
        std::vector<const char*> arguments;
        bool confined;
    } cases[] = {
        {"nothing", {}, true},
        {"the option", {"--no-confinement"}, false},
        {"among Qt options", {"-platform", "xcb", "--no-confinement", "-reverse"}, false},
        {"as a Qt option's value", {"-qwindowtitle", "--no-confinement"}, true},
    };
    for (const auto& test : cases) {
        const CommandLine commandLine = parseCommandLine(test.arguments);
        // Checked in every row, because the option changes only how the program runs. After
        // "-qwindowtitle" the same word is that option's value, and confinement stays on.
        EXPECT_EQ(shown(commandLine), "run") << test.what;
        EXPECT_EQ(commandLine.confined, test.confined) << test.what;
    }
}

}  // namespace
}  // namespace quil::app
