// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "sway_program_test.h"
#include "tests/harness/log_tail.h"
#include "tests/harness/wait_until.h"

namespace quil::wayland {
namespace {

using harness::kPatience;
using harness::waitUntil;

using WaylandActivationTokenTest = SwayProgramTest;

// Every second start's token reaches the compositor in an activation request of the running
// calculator's window, and none of them passes through that calculator's environment: each
// write there keeps its copy for good, and the event and bus threads read the environment at
// any time. A library preloaded into the running calculator notes every such write.
TEST_F(WaylandActivationTokenTest, EachTokenActivatesTheWindowWithoutTouchingTheEnvironment) {
    const std::filesystem::path writes = runtimeDir() / "environment-writes.log";
    setProgramVariable("LD_PRELOAD", QUIL_ENVIRONMENT_WRITES_LIBRARY);
    setProgramVariable("QUIL_TEST_ENVIRONMENT_WRITES", writes.string());
    ChildProcess& first = launch();
    ASSERT_TRUE(waitForView(first));
    ASSERT_TRUE(waitForFace(first)) << "the face is not painted";
    for (const std::string token : {"e2e-token-1", "e2e-token-2", "e2e-token-3"}) {
        SCOPED_TRACE(token);
        setProgramVariable("XDG_ACTIVATION_TOKEN", token);
        ChildProcess& second = launch();
        EXPECT_EQ(harness::describeExit(second.waitForExit(kPatience)), "exit 0");
        EXPECT_TRUE(waitUntil([&] {
            return outputOf(first).find(".activate(\"" + token + "\", wl_surface@") !=
                   std::string::npos;
        })) << "no activation request with the token";
    }
    EXPECT_TRUE(first.running());
    const std::string noted = harness::textOf(writes);
    EXPECT_NE(noted.find("loaded in " + std::to_string(first.pid()) + "\n"), std::string::npos)
        << "the library that notes the writes was not loaded: " << noted;
    EXPECT_EQ(noted.find("XDG_ACTIVATION_TOKEN"), std::string::npos) << noted;
}

}  // namespace
}  // namespace quil::wayland
