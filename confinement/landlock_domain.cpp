// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confinement/landlock_domain.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include "confinement/landlock_interface.h"

namespace quil::confinement {

namespace {

namespace ll = landlock;

// No use includes kExecute, which every ABI version handles, so starting a program file is refused
// everywhere in the domain.
constexpr std::uint64_t kReadRights = ll::kReadFile | ll::kReadDir;
// rightsOf cuts this down to what the ABI version and the kind of file allow, so newer rights such
// as kTruncate may stand here.
constexpr std::uint64_t kWriteRights = kReadRights | ll::kWriteFile | ll::kTruncate | ll::kMakeReg |
                                       ll::kMakeDir | ll::kMakeSock | ll::kRemoveFile |
                                       ll::kRemoveDir | ll::kRefer | ll::kResolveUnix;
constexpr std::uint64_t kDeviceRights = kReadRights | ll::kWriteFile | ll::kIoctlDev;

// A descriptor closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    // A copy would close the same number twice, perhaps after it had been given to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int get() const { return descriptor_; }

  private:
    int descriptor_;
};

long createRuleset(const ll::RulesetAttributes* attributes, std::size_t size, std::uint32_t flags) {
    return ::syscall(SYS_landlock_create_ruleset, attributes, size, flags);
}

bool addRule(int ruleset, int type, const void* attributes) {
    return ::syscall(SYS_landlock_add_rule, ruleset, type, attributes, 0U) == 0;
}

// A missing path is no error: nothing there can be read or written anyway.
bool addPathRule(int ruleset, const PathRule& rule, int abi) {
    // O_PATH opens the place only as a name, without needing permission to read it, which is all
    // that a rule and fstat need.
    const Descriptor path(::open(rule.path.c_str(), O_PATH | O_CLOEXEC));
    struct stat status {};
    if (path.get() < 0 || ::fstat(path.get(), &status) != 0) {
        return true;
    }
    ll::PathBeneathAttributes beneath;
    // The kernel refuses a rule that gives a plain file folder rights, so the kind is looked up
    // first.
    beneath.allowedAccess = rightsOf(rule.use, abi, S_ISDIR(status.st_mode));
    beneath.parentDescriptor = path.get();
    // An empty rule would be refused by the kernel. Use::Connect below ABI 9 comes to 0 rights, so
    // it is skipped and counts as success.
    return beneath.allowedAccess == 0 || addRule(ruleset, ll::kRulePathBeneath, &beneath);
}

bool addPortRule(int ruleset, std::uint16_t port) {
    ll::NetPortAttributes connect;
    connect.allowedAccess = ll::kConnectTcp;
    connect.port = port;
    return addRule(ruleset, ll::kRuleNetPort, &connect);
}

bool addRules(int ruleset, const Ruleset& rules, int abi) {
    for (const PathRule& rule : rules.paths) {
        if (!addPathRule(ruleset, rule, abi)) {
            return false;
        }
    }
    // Before ABI 4 the ruleset handles no network rights, so the ports are passed over and
    // Landlock does not limit TCP.
    if (abi < ll::kNetworkAbi) {
        return true;
    }
    for (const std::uint16_t port : rules.tcpPorts) {
        if (!addPortRule(ruleset, port)) {
            return false;
        }
    }
    return true;
}

}  // namespace

int landlockAbi() {
    // With this flag, no attributes and size 0, the call answers with a version number and makes
    // no ruleset; it gives -1 on failure.
    const long abi = createRuleset(nullptr, 0, ll::kCreateRulesetVersion);
    return abi > 0 ? static_cast<int>(abi) : 0;
}

std::uint64_t fileSystemRightsOf(int abi) {
    if (abi < 1) {
        return 0;
    }
    std::uint64_t rights = ll::kFirstAbiFileSystemRights;
    const struct {
        int abi;
        std::uint64_t right;
    } later[] = {{ll::kReferAbi, ll::kRefer},
                 {ll::kTruncateAbi, ll::kTruncate},
                 {ll::kDeviceIoctlAbi, ll::kIoctlDev},
                 {ll::kResolveUnixAbi, ll::kResolveUnix}};
    // Version 3 gets the first 13 bits plus kRefer and kTruncate, 0x7fff in all.
    for (const auto& [since, right] : later) {
        if (abi >= since) {
            rights |= right;
        }
    }
    return rights;
}

landlock::RulesetAttributes handledAccessOf(int abi) {
    ll::RulesetAttributes attributes;
    attributes.handledAccessFileSystem = fileSystemRightsOf(abi);
    if (abi >= ll::kNetworkAbi) {
        // Binding gets no rule anywhere, so handling it refuses every TCP bind; connecting is open
        // only to the ports addPortRule names.
        attributes.handledAccessNetwork = ll::kBindTcp | ll::kConnectTcp;
    }
    // Nothing is scoped. Abstract sockets stay open: the X server, D-Bus's "tmpdir" buses and
    // the input method listen on them, and the calculator connects to them only after it is
    // confined. Signals are left to the system call filter: the scope would also refuse signal
    // 0, with which Qt asks whether the input method's daemon lives before it connects.
    return attributes;
}

std::uint32_t restrictSelfFlagsOf(int abi) {
    return abi >= ll::kThreadSyncAbi ? ll::kRestrictSelfThreadSync : 0U;
}

std::uint64_t rightsOf(Use use, int abi, bool folder) {
    std::uint64_t rights = 0;
    switch (use) {
        case Use::Read:
            rights = kReadRights;
            break;
        case Use::Devices:
            rights = kDeviceRights;
            break;
        case Use::Write:
            rights = kWriteRights;
            break;
        case Use::Connect:
            rights = ll::kResolveUnix;
            break;
    }
    // Each mask drops what the kernel would reject. Read on a plain file: kReadFile and kReadDir,
    // 0xc, become 0x4, kReadFile alone.
    return rights & fileSystemRightsOf(abi) & (folder ? ~std::uint64_t{0} : ll::kFileRights);
}

LandlockOutcome applyLandlock(const Ruleset& ruleset, int highestAbi) {
    // A kernel at 6 with a cap of 3 is treated as version 3; no Landlock or a cap below 1 ends as
    // Unavailable.
    const int abi = std::min(landlockAbi(), highestAbi);
    if (abi < 1) {
        return LandlockOutcome::Unavailable;
    }
    const ll::RulesetAttributes attributes = handledAccessOf(abi);
    const Descriptor descriptor(static_cast<int>(createRuleset(&attributes, sizeof attributes, 0)));
    // An unprivileged process must set no_new_privs before it may restrict itself. That comes
    // after the rules, so a refused rule leaves the process unchanged.
    if (descriptor.get() < 0 || !addRules(descriptor.get(), ruleset, abi) ||
        ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        return LandlockOutcome::Refused;
    }
    // There is no way back from this step. The domain keeps the rules itself, so the descriptor
    // can close on return.
    if (::syscall(SYS_landlock_restrict_self, descriptor.get(), restrictSelfFlagsOf(abi)) != 0) {
        return LandlockOutcome::Refused;
    }
    return LandlockOutcome::Applied;
}

}  // namespace quil::confinement
