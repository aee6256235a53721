/*
 * Sets up one obstacle after another at a socket path and checks that requestFront fails with the
 * errno value that belongs to it. Each row's prepare puts the obstacle in place and returns the
 * descriptors that must stay open while the request is made.
 */
#include "app/instance/front_request.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/instance/front_socket.h"
#include "tests/support/temp_tree.h"

namespace quil::app {
namespace {

using Held = std::vector<UniqueFd>;

// A second start must end soon whatever it finds at the socket's place; none of these
// calculators can be asked, and each says why.
TEST(FrontRequestTest, UnreachableCalculatorIsNotAsked) {
    const support::TempTree temp;
    const std::string path = (temp.root() / "front.socket").string();
    const auto nothing = [] { return Held(); };
    const struct {
        const char* what;
        // Differs from path only in the last two rows. The 120 added characters alone exceed the
        // 108 bytes that Linux has for a socket's path, however short the temporary directory's
        // name is.
        std::string target;
        std::function<Held()> prepare;
        int error;
    } cases[] = {
        {"no socket", path, nothing, ENOENT},
        {"socket left by an ended instance", path,
         [&] {
             // The returned descriptor is dropped at once, which leaves the socket's file with no
             // listener behind it.
             listenAt(path);
             return Held();
         },
         ECONNREFUSED},
        {"plain file", path,
         [&] {
             std::ofstream(path) << "x";
             return Held();
         },
         ECONNREFUSED},
        // As a stopped or hung calculator: its queue takes the request, nobody reads it.
        {"listener that never reads", path,
         [&] {
             Held held;
             held.push_back(listenAt(path));
             return held;
         },
         ETIMEDOUT},
        {"listener that accepts nothing and whose queue is full", path,
         [&] {
             Held held;
             held.push_back(listenAt(path));
             // Connects until an attempt fails. Nobody accepts, so each connection takes a place
             // in the listener's queue, and the request then finds none free.
             for (UniqueFd waiting; (waiting = connectWithoutWaiting(path)).valid();) {
                 held.push_back(std::move(waiting));
             }
             return held;
         },
         EAGAIN},
        {"path too long for a socket", path + std::string(120, 'x'), nothing, ENAMETOOLONG},
        {"no runtime directory", frontSocketPath(""), nothing, ENAMETOOLONG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one path, so what the row before left there has to go first; removing a
        // missing file is no error.
        std::filesystem::remove(path);
        // Must outlive the request: without it the listeners would be closed and their rows would
        // end in ECONNREFUSED.
        const Held held = c.prepare();
        const FrontOutcome outcome = requestFront(c.target, "id");
        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.error, c.error) << std::strerror(outcome.error);
    }
}

}  // namespace
}  // namespace quil::app
