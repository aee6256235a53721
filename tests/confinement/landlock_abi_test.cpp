// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the confinement hands the kernel at each Landlock ABI version: a kernel older than this
// machine's refuses a ruleset field or a flag it does not know, so these are proven here rather
// than by the kernel the tests run on.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "confinement/landlock_domain.h"
#include "tests/harness/printed_row.h"

namespace quil::confinement {
namespace {

struct AbiCase {
    int abi;
    std::uint64_t fileSystem;
    std::uint64_t network;
    std::uint64_t scoped;
    std::uint32_t restrictFlags;
    std::size_t knownBytes;  // of the ruleset's attributes, that a kernel of the ABI reads
};

void PrintTo(const AbiCase& row, std::ostream* out) {
    test::printRow(
        out, {std::to_string(row.abi), test::hex(static_cast<std::uint32_t>(row.fileSystem), 5),
              std::to_string(row.network), std::to_string(row.scoped),
              test::hex(row.restrictFlags, 1), std::to_string(row.knownBytes)});
}

class LandlockAbiTest : public testing::TestWithParam<AbiCase> {};

TEST_P(LandlockAbiTest, HandsTheKernelOnlyWhatItsAbiKnows) {
    const AbiCase& row = GetParam();
    const landlock::RulesetAttributes attributes = handledAccessOf(row.abi);
    EXPECT_EQ(attributes.handledAccessFileSystem, row.fileSystem);
    EXPECT_EQ(attributes.handledAccessNetwork, row.network);
    EXPECT_EQ(attributes.scoped, row.scoped);
    EXPECT_EQ(restrictSelfFlagsOf(row.abi), row.restrictFlags);

    // The kernel takes a structure longer than its own only where the bytes past its own are 0.
    unsigned char bytes[sizeof attributes];
    std::memcpy(bytes, &attributes, sizeof attributes);
    ASSERT_LE(row.knownBytes, sizeof bytes);
    for (std::size_t at = row.knownBytes; at < sizeof bytes; ++at) {
        EXPECT_EQ(bytes[at], 0) << "byte " << at;
    }
}

// Debian 12's kernel (6.1) offers ABI 2, 6.2 brings 3, 6.7 4, 6.10 5, 6.12 6.
INSTANTIATE_TEST_SUITE_P(
    Abis, LandlockAbiTest,
    testing::Values(AbiCase{1, 0x01FFF, 0, 0, 0x0, 8}, AbiCase{2, 0x03FFF, 0, 0, 0x0, 8},
                    AbiCase{3, 0x07FFF, 0, 0, 0x0, 8}, AbiCase{4, 0x07FFF, 3, 0, 0x0, 16},
                    AbiCase{5, 0x0FFFF, 3, 0, 0x0, 16}, AbiCase{6, 0x0FFFF, 3, 0, 0x0, 24},
                    AbiCase{7, 0x0FFFF, 3, 0, 0x0, 24}, AbiCase{8, 0x0FFFF, 3, 0, 0x8, 24},
                    AbiCase{9, 0x1FFFF, 3, 0, 0x8, 24}, AbiCase{11, 0x1FFFF, 3, 0, 0x8, 24}),
    [](const testing::TestParamInfo<AbiCase>& info) {
        return "Abi" + std::to_string(info.param.abi);
    });

TEST(LandlockLayoutTest, TheRulesetsAttributesAreLaidOutAsTheKernelReadsThem) {
    EXPECT_EQ(offsetof(landlock::RulesetAttributes, handledAccessFileSystem), 0U);
    EXPECT_EQ(offsetof(landlock::RulesetAttributes, handledAccessNetwork), 8U);
    EXPECT_EQ(offsetof(landlock::RulesetAttributes, scoped), 16U);
    EXPECT_EQ(sizeof(landlock::RulesetAttributes), 24U);
    EXPECT_EQ(sizeof(landlock::PathBeneathAttributes), 12U);
    EXPECT_EQ(sizeof(landlock::NetPortAttributes), 16U);
}

}  // namespace
}  // namespace quil::confinement
