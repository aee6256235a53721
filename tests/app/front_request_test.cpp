#include "app/instance/front_request.h"

#include <gtest/gtest.h>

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

// A second start must end at once whatever it finds at the socket's place; none of these
// calculators can be asked.
TEST(FrontRequestTest, UnreachableCalculatorIsNotAsked) {
    const support::TempTree temp;
    const std::string path = (temp.root() / "front.socket").string();
    const auto nothing = [] { return Held(); };
    const struct {
        const char* what;
        std::string target;
        std::function<Held()> prepare;
    } cases[] = {
        {"no socket", path, nothing},
        {"socket left by an ended instance", path,
         [&] {
             listenAt(path);
             return Held();
         }},
        {"plain file", path,
         [&] {
             std::ofstream(path) << "x";
             return Held();
         }},
        {"listener that accepts nothing and whose queue is full", path,
         [&] {
             Held held;
             held.push_back(listenAt(path));
             for (UniqueFd waiting; (waiting = connectWithoutWaiting(path)).valid();) {
                 held.push_back(std::move(waiting));
             }
             return held;
         }},
        {"path too long for a socket", path + std::string(120, 'x'), nothing},
        {"no runtime directory", frontSocketPath(""), nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        const Held held = c.prepare();
        EXPECT_FALSE(requestFront(c.target, "id"));
    }
}

}  // namespace
}  // namespace quil::app
