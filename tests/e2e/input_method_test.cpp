// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "face.h"
#include "input_method.h"
#include "program_test.h"
#include "tests/harness/pointer.h"
#include "tests/harness/printed_row.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {

// Types a sum into the calculator through a running input method, once without confinement and
// once with it, and checks that the result is displayed and that confinement adds no line to the
// output. SetUp starts the daemon before either run, and both runs share it. typeASum drives one
// run and returns its output, which the test compares as sets of lines. This PrintTo stands
// outside the unnamed namespace because GoogleTest finds it by the namespace of InputMethodRecipe.
void PrintTo(const InputMethodRecipe& recipe, std::ostream* out) {
    test::printRow(out, {test::literal(recipe.name), test::literal(recipe.qtModule)});
}

namespace {

// A set drops order and repeats, so two runs that say the same lines in another order compare as
// equal.
std::set<std::string> linesOf(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.insert(line);
    }
    return lines;
}

// The calculator started with QT_IM_MODULE naming a running input method, confined and not.
class InputMethodTest : public ProgramTest, public testing::WithParamInterface<InputMethodRecipe> {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // daemon would still be started.
        if (IsSkipped()) {
            return;
        }
        if (const std::string missing = missingInputMethodTool(GetParam()); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        inputMethod_ = std::make_unique<InputMethod>(GetParam(), x(), homeDir(), runtimeDir(),
                                                     workDir() / "input-method.log");
        setProgramVariable("QT_IM_MODULE", GetParam().qtModule);
    }

    // Starts the calculator, has it served by the input method, types a sum and ends it; tells
    // what it wrote on the terminal.
    std::string typeASum(const std::string& arguments) {
        startThroughShell("set -- " + arguments);
        ChildProcess& program = launch();
        window_ = waitForWindow(program);
        EXPECT_FALSE(window_.empty());
        // The ASSERT macros need a function that returns void, so the failure is recorded by hand
        // and the output so far is returned.
        if (window_.empty() || !waitForFace(window_)) {
            ADD_FAILURE() << "the face is not painted";
            return outputOf(program);
        }
        // Keys typed before the connection exists could reach the display without passing through
        // the input method.
        EXPECT_TRUE(waitUntil([&] { return inputMethod_->serves(program.pid()); }))
            << GetParam().name << " has no connection from the calculator";
        const Image blank = display();
        // The reference picture of 19 comes from pointer clicks, independent of the keyboard path
        // under test.
        const Image nineteen = clickKeys("19");
        clickKeys("C");
        EXPECT_TRUE(waitUntil([&] { return display() == blank; })) << "C left the display";
        // xdotool types into whichever window has the focus; its answer ends in a newline, which
        // is cut off before the comparison.
        EXPECT_TRUE(waitUntil([&] {
            const std::string focused = x().run({"xdotool", "getwindowfocus"}).output;
            return focused.substr(0, focused.find('\n')) == window_;
        })) << "the calculator has not the keyboard";
        EXPECT_TRUE(x().run({"xdotool", "type", "12+7="}).succeeded());
        EXPECT_TRUE(waitUntil([&] { return display() == nineteen; }))
            << "the typed 12+7= does not show 19";
        program.signal(SIGTERM);
        EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
        return outputOf(program);
    }

    Image display() const { return faceArea(window_, face::kDisplayInside); }

    // Clicks each key once the one before has changed the display.
    Image clickKeys(std::string_view keys) const {
        // Each key must alter the picture: from blank, 1 and then 9 do, but C on a blank display
        // would wait in vain and fail.
        Image shown = display();
        for (const char key : keys) {
            pointer::clickAt(x(), onScreen(window_, face::keyRect(key).centre()));
            EXPECT_TRUE(waitUntil([&] { return display() != shown; }))
                << "key " << key << " did not change the display";
            shown = display();
        }
        return shown;
    }

    std::unique_ptr<InputMethod> inputMethod_;
    std::string window_;
};

// What the calculator says confined that it does not say free is a refusal: nothing.
TEST_P(InputMethodTest, TypedKeysReachTheDisplayConfinedAsWithoutConfinement) {
    const std::string free = typeASum("--no-confinement");
    const std::string confined = typeASum("");
    const std::set<std::string> unconfinedLines = linesOf(free);
    // The comparison goes one way: a line said only in the unconfined run is accepted.
    for (const std::string& line : linesOf(confined)) {
        EXPECT_TRUE(unconfinedLines.contains(line)) << "said only when confined: " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Daemons, InputMethodTest,
                         testing::Values(InputMethodRecipe{"ibus", "ibus"},
                                         InputMethodRecipe{"fcitx5", "fcitx"}),
                         [](const testing::TestParamInfo<InputMethodRecipe>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace quil::e2e
