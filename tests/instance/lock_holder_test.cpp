// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/lock_holder.h"

#include "app/instance/front_socket.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "app/instance/unique_fd.h"
#include "tests/harness/temp_tree.h"

namespace quil::app {
namespace {

// Checks two lookups in kernel tables: which process holds the flock on a file, and whether a Unix
// socket listens under a given path. Each has a form that takes the table as text, tested on fixed
// lines, and a form that asks the running system, tested with a real lock or socket. The live
// tests look before, during and after the lock or socket exists, so a stale answer shows up too.
TEST(LockHolderTest, FindsTheFlockOfTheFileAmongTheLines) {
    // The table writes the device in hexadecimal, so this one appears as "fe:01", followed by the
    // inode in decimal. Among the four locks, the first is a POSIX lock, the second has inode 78
    // and the third has minor number 00, which leaves process 14.
    const dev_t device = ::makedev(0xfe, 0x01);
    const struct {
        const char* what;
        const char* locks;
        std::optional<pid_t> holder;
    } cases[] = {
        {"the only lock", "1: FLOCK  ADVISORY  WRITE 4321 fe:01:77 0 EOF\n", 4321},
        {"among others",
         "1: POSIX  ADVISORY  WRITE 11 fe:01:77 0 EOF\n"
         "2: FLOCK  ADVISORY  WRITE 12 fe:01:78 0 EOF\n"
         "3: FLOCK  ADVISORY  WRITE 13 fe:00:77 0 EOF\n"
         "4: FLOCK  ADVISORY  WRITE 14 fe:01:77 0 EOF\n",
         14},
        {"a waiter holds nothing", "1: -> FLOCK  ADVISORY  WRITE 99 fe:01:77 0 EOF\n",
         std::nullopt},
        {"a holder in another pid namespace", "1: FLOCK  ADVISORY  WRITE 0 fe:01:77 0 EOF\n",
         std::nullopt},
        {"no newline at the end", "1: FLOCK  ADVISORY  WRITE 5 fe:01:77 0 EOF", 5},
        {"nothing", "", std::nullopt},
        {"a broken line", "1: FLOCK  ADVISORY  WRITE x fe:01:77\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(flockHolderIn(c.locks, device, 77), c.holder);
    }
}

// The kernel's own table names a lock's holder, here a child holding the lock until told.
TEST(LockHolderTest, NamesTheProcessHoldingTheLock) {
    const harness::TempTree temp;
    const std::string path = (temp.root() / "held.lock").string();
    std::ofstream(path) << "";
    // This descriptor only tells the lookup which file is meant; the test never locks through it.
    const UniqueFd lock(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(lock.valid());
    EXPECT_EQ(flockHolderOf(lock.get()), std::nullopt);

    // The child reports on the first pipe once it has tried for the lock, then waits on the second
    // until the parent closes its writing end.
    int locked[2];
    int release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must close its own copy of the writing end, or its read below would never see the
    // end of the pipe.
    if (child == 0) {
        ::close(release[1]);
        // A flock belongs to the open file description, so the child opens the file anew instead
        // of locking through the descriptor it shares with the parent.
        const int own = ::open(path.c_str(), O_RDONLY);
        const char done = ::flock(own, LOCK_EX) == 0 ? 'y' : 'n';
        (void)!::write(locked[1], &done, 1);
        char ignored = 0;
        (void)!::read(release[0], &ignored, 1);
        ::_exit(0);
    }
    ::close(release[0]);
    char done = 0;
    // Blocks until the child has reported, so the lookup below cannot run before the lock is
    // taken.
    ASSERT_EQ(::read(locked[0], &done, 1), 1);
    EXPECT_EQ(done, 'y');
    EXPECT_EQ(flockHolderOf(lock.get()), child);
    ::close(release[1]);
    int status = 0;
    // The lock goes when the child's descriptors close at its exit, so the child must be waited
    // for before the last lookup.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(locked[0]);
    ::close(locked[1]);
    EXPECT_EQ(flockHolderOf(lock.get()), std::nullopt);
}

TEST(ListenerBoundTest, FindsAListenerByTheNameItWasBoundTo) {
    // The name runs to the end of the line, spaces included, and must match whole: "/run/a" is
    // only the start of a listener's name. The last socket has no name, and an empty path must not
    // match it.
    const char* sockets =
        "Num       RefCount Protocol Flags    Type St Inode Path\n"
        "0000000000000000: 00000002 00000000 00010000 0001 01 100 /run/a.socket\n"
        "0000000000000000: 00000003 00000000 00000000 0001 03 101 /run/b.socket\n"
        "0000000000000000: 00000002 00000000 00010000 0001 01 102 /run/with space\n"
        "0000000000000000: 00000002 00000000 00010000 0001 01 103\n";
    EXPECT_TRUE(listenerBoundIn(sockets, "/run/a.socket"));
    EXPECT_FALSE(listenerBoundIn(sockets, "/run/b.socket")) << "a connection, no listener";
    EXPECT_TRUE(listenerBoundIn(sockets, "/run/with space"));
    EXPECT_FALSE(listenerBoundIn(sockets, "/run/a"));
    EXPECT_FALSE(listenerBoundIn(sockets, ""));
}

// The running calculator's socket whose path was removed still listens: a later start then
// says the socket is gone, not that the calculator never opened it.
TEST(ListenerBoundTest, ListenerKeepsItsNameWhenItsPathIsRemoved) {
    const harness::TempTree temp;
    const std::string path = (temp.root() / "front.socket").string();
    EXPECT_FALSE(listenerBoundAt(path));
    UniqueFd listener = listenAt(path);
    ASSERT_TRUE(listener.valid());
    EXPECT_TRUE(listenerBoundAt(path));
    // Unlinking removes only the directory entry; the open socket keeps the name it was bound to
    // until its descriptor closes.
    ASSERT_EQ(::unlink(path.c_str()), 0);
    EXPECT_TRUE(listenerBoundAt(path));
    listener.reset();
    EXPECT_FALSE(listenerBoundAt(path));
}

}  // namespace
}  // namespace quil::app
