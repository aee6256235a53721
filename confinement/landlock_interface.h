// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The kernel's Landlock interface, written out here because Debian 12's headers (Linux 6.1)
// stop at its second version: each value says the ABI version that brought it.
namespace quil::confinement::landlock {

// landlock_create_ruleset's flag that asks for the ABI version instead of a ruleset.
constexpr std::uint32_t kCreateRulesetVersion = 1U << 0;

// The first ABI version with each feature.
constexpr int kReferAbi = 2;
constexpr int kTruncateAbi = 3;
constexpr int kNetworkAbi = 4;
constexpr int kDeviceIoctlAbi = 5;
constexpr int kScopeAbi = 6;
constexpr int kThreadSyncAbi = 8;
constexpr int kResolveUnixAbi = 9;

// File system rights.
constexpr std::uint64_t kExecute = 1ULL << 0;
constexpr std::uint64_t kWriteFile = 1ULL << 1;
constexpr std::uint64_t kReadFile = 1ULL << 2;
constexpr std::uint64_t kReadDir = 1ULL << 3;
constexpr std::uint64_t kRemoveDir = 1ULL << 4;
constexpr std::uint64_t kRemoveFile = 1ULL << 5;
constexpr std::uint64_t kMakeChar = 1ULL << 6;
constexpr std::uint64_t kMakeDir = 1ULL << 7;
constexpr std::uint64_t kMakeReg = 1ULL << 8;
constexpr std::uint64_t kMakeSock = 1ULL << 9;
constexpr std::uint64_t kMakeFifo = 1ULL << 10;
constexpr std::uint64_t kMakeBlock = 1ULL << 11;
constexpr std::uint64_t kMakeSym = 1ULL << 12;
constexpr std::uint64_t kRefer = 1ULL << 13;        // ABI 2
constexpr std::uint64_t kTruncate = 1ULL << 14;     // ABI 3
constexpr std::uint64_t kIoctlDev = 1ULL << 15;     // ABI 5
constexpr std::uint64_t kResolveUnix = 1ULL << 16;  // ABI 9: connect to a socket file

constexpr std::uint64_t kFirstAbiFileSystemRights = (1ULL << 13) - 1;

// The rights that a rule on a file rather than a folder may grant.
constexpr std::uint64_t kFileRights =
    kExecute | kWriteFile | kReadFile | kTruncate | kIoctlDev | kResolveUnix;

// Network rights (ABI 4).
constexpr std::uint64_t kBindTcp = 1ULL << 0;
constexpr std::uint64_t kConnectTcp = 1ULL << 1;

// Scopes (ABI 6).
constexpr std::uint64_t kScopeAbstractUnixSocket = 1ULL << 0;
constexpr std::uint64_t kScopeSignal = 1ULL << 1;

// landlock_restrict_self's flag that puts every thread of the process in the domain (ABI 8).
constexpr std::uint32_t kRestrictSelfThreadSync = 1U << 3;

// Rule types.
constexpr int kRulePathBeneath = 1;
constexpr int kRuleNetPort = 2;

// The ruleset's attributes as of ABI 6; an older kernel takes the longer structure as long as
// the fields it does not know are zero.
struct RulesetAttributes {
    std::uint64_t handledAccessFileSystem = 0;
    std::uint64_t handledAccessNetwork = 0;
    std::uint64_t scoped = 0;
};

struct [[gnu::packed]] PathBeneathAttributes {
    std::uint64_t allowedAccess = 0;
    std::int32_t parentDescriptor = -1;
};

struct NetPortAttributes {
    std::uint64_t allowedAccess = 0;
    std::uint64_t port = 0;
};

}  // namespace quil::confinement::landlock
