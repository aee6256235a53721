// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <iostream>

#include "tests/harness/temp_tree.h"

namespace quil::harness {

// The temporary folder of one test, with the logs of what it started: removed when the test has
// passed, kept when it has failed, and then its path printed with the test's output.
class TestFolder : public TempTree {
  public:
    TestFolder() = default;
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder() {
        if (testing::Test::HasFailure()) {
            keep();
            std::cerr << "the test failed: its folder stays for a look, " << root().string()
                      << '\n';
        }
    }
};

}  // namespace quil::harness
