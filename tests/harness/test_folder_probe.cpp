// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Started by TestFolderTest, never by ctest: two tests that each make their folder and print
// where it is, the second failing on purpose.
#include <gtest/gtest.h>

#include <iostream>

#include "tests/harness/test_folder.h"

namespace quil::harness {
namespace {

TEST(Probe, Passes) {
    const TestFolder folder;
    std::cout << "folder " << folder.root().string() << std::endl;
}

TEST(Probe, Fails) {
    const TestFolder folder;
    std::cout << "folder " << folder.root().string() << std::endl;
    ADD_FAILURE() << "planted";
}

}  // namespace
}  // namespace quil::harness
