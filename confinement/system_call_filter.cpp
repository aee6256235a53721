// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confinement/system_call_filter.h"

#include <sched.h>
#include <seccomp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace quil::confinement {

namespace {

// The calls refused with EPERM, by the names libseccomp knows on every architecture.
constexpr int kRefused[] = {
    SCMP_SYS(execve),
    SCMP_SYS(execveat),
    SCMP_SYS(process_vm_readv),
    SCMP_SYS(process_vm_writev),
    SCMP_SYS(bpf),
    SCMP_SYS(perf_event_open),
    SCMP_SYS(userfaultfd),
    SCMP_SYS(mount),
    SCMP_SYS(umount),
    SCMP_SYS(umount2),
    SCMP_SYS(pivot_root),
    SCMP_SYS(chroot),
    SCMP_SYS(fsopen),
    SCMP_SYS(fsconfig),
    SCMP_SYS(fsmount),
    SCMP_SYS(fspick),
    SCMP_SYS(move_mount),
    SCMP_SYS(open_tree),
    SCMP_SYS(mount_setattr),
    SCMP_SYS(unshare),
    SCMP_SYS(setns),
    SCMP_SYS(init_module),
    SCMP_SYS(finit_module),
    SCMP_SYS(delete_module),
};

constexpr unsigned long kNamespaceFlags[] = {
    CLONE_NEWNS,   CLONE_NEWCGROUP, CLONE_NEWUTS, CLONE_NEWIPC,
    CLONE_NEWUSER, CLONE_NEWPID,    CLONE_NEWNET,
};

// s390 passes clone's flags second.
#if defined(__s390__) || defined(__s390x__)
constexpr unsigned kCloneFlagsArgument = 1;
#else
constexpr unsigned kCloneFlagsArgument = 0;
#endif

class FilterContext {
  public:
    FilterContext() : context_(seccomp_init(SCMP_ACT_ALLOW)) {}
    FilterContext(const FilterContext&) = delete;
    FilterContext& operator=(const FilterContext&) = delete;
    ~FilterContext() { seccomp_release(context_); }
    scmp_filter_ctx get() const { return context_; }

  private:
    scmp_filter_ctx context_;
};

// A call this architecture does not have is no error.
void refuse(scmp_filter_ctx context, int call, int error) {
    seccomp_rule_add(context, SCMP_ACT_ERRNO(static_cast<unsigned>(error)), call, 0);
}

void refuseNamespaces(scmp_filter_ctx context) {
    for (const unsigned long flag : kNamespaceFlags) {
        const scmp_arg_cmp withFlag{kCloneFlagsArgument, SCMP_CMP_MASKED_EQ, flag, flag};
        seccomp_rule_add(context, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(clone), 1, withFlag);
    }
    // clone3's flags lie in memory, out of the filter's sight: the C library then falls back
    // to clone.
    refuse(context, SCMP_SYS(clone3), ENOSYS);
}

void refuseNetworkSockets(scmp_filter_ctx context) {
    seccomp_rule_add(context, SCMP_ACT_ERRNO(EAFNOSUPPORT), SCMP_SYS(socket), 1,
                     SCMP_A0(SCMP_CMP_NE, AF_UNIX));
}

// A signal to another process fails; signal 0, which only asks whether a process lives (as Qt
// asks of the input method's daemon before it connects), and signals within the process pass.
// Each entry: the call, its argument with the process and its argument with the signal.
constexpr struct {
    int call;
    unsigned process;
    unsigned signal;
} kSignalCalls[] = {
    {SCMP_SYS(kill), 0, 1},
    {SCMP_SYS(tgkill), 0, 2},
    {SCMP_SYS(rt_sigqueueinfo), 0, 1},
    {SCMP_SYS(rt_tgsigqueueinfo), 0, 2},
};

void refuseSignalsToOthers(scmp_filter_ctx context) {
    const auto self = static_cast<scmp_datum_t>(::getpid());
    for (const auto& [call, process, signal] : kSignalCalls) {
        const scmp_arg_cmp another{process, SCMP_CMP_NE, self, 0};
        const scmp_arg_cmp realSignal{signal, SCMP_CMP_NE, 0, 0};
        seccomp_rule_add(context, SCMP_ACT_ERRNO(EPERM), call, 2, another, realSignal);
    }
    // Its threads are signalled through tgkill; tkill and a process descriptor name no process
    // the filter can tell apart from another.
    seccomp_rule_add(context, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(tkill), 1, SCMP_A1(SCMP_CMP_NE, 0));
    seccomp_rule_add(context, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(pidfd_send_signal), 1,
                     SCMP_A1(SCMP_CMP_NE, 0));
}

}  // namespace

bool applySystemCallFilter(const SystemCallFilter& filter) {
    const FilterContext context;
    if (context.get() == nullptr ||
        seccomp_attr_set(context.get(), SCMP_FLTATR_CTL_TSYNC, 1) != 0) {
        return false;
    }
    for (const int call : kRefused) {
        refuse(context.get(), call, EPERM);
    }
    // The leak checker's tracer is a process of its own that stops the threads with signals.
    if (!filter.tracing) {
        refuse(context.get(), SCMP_SYS(ptrace), EPERM);
        refuseSignalsToOthers(context.get());
    }
    refuseNamespaces(context.get());
    if (!filter.networkSockets) {
        refuseNetworkSockets(context.get());
    }
    return seccomp_load(context.get()) == 0;
}

}  // namespace quil::confinement
