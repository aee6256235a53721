// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads arbitrary file contents as a position file and checks that a place is only ever taken
// when it is finite and puts the window at least partly on a screen.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "position/position_file.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Two screens side by side, 1024 x 768 and 1280 x 1024 pixels at 15 twips a pixel.
constexpr quil::position::ScreenArea kScreens[] = {{0, 0, 15360, 11520}, {15360, 0, 19200, 15360}};
constexpr double kWidth = 4125;
constexpr double kHeight = 2625;

bool overlapsAScreen(double left, double top) {
    for (const auto& screen : kScreens) {
        if (left < screen.left + screen.width && left + kWidth > screen.left &&
            top < screen.top + screen.height && top + kHeight > screen.top) {
            return true;
        }
    }
    return false;
}

std::string scratchFile() {
    std::string path = "/tmp/quilnorth-fuzz-XXXXXX";
    const int descriptor = mkstemp(path.data());
    require(descriptor >= 0);
    close(descriptor);
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = scratchFile();
    FILE* file = std::fopen(path.c_str(), "wb");
    require(file != nullptr);
    require(std::fwrite(data, 1, size, file) == size);
    std::fclose(file);

    float anchorX = 7;
    float anchorY = 11;
    const bool loaded = quil::position::loadPosition(path, anchorX, anchorY);
    require(loaded == (size >= 13));
    if (!loaded) {
        require(anchorX == 7 && anchorY == 11);
        return 0;
    }
    if (quil::position::isReachable(anchorX, anchorY, {kWidth, 275, 480}, kScreens)) {
        require(std::isfinite(anchorX) && std::isfinite(anchorY));
        require(overlapsAScreen(anchorX, anchorY));
    }
    return 0;
}
