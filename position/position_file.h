// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/translatable_text.h"

namespace quil::position {

// A screen's available area, in twips.
struct ScreenArea {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The position file in the given directory; "" (no file) for an empty directory.
std::string positionPath(std::string_view directory);

// Reads the window's left and top edge (twips) into anchorX and anchorY. False, and the anchors
// untouched, when the file is missing, is no regular readable file or is shorter than 13 bytes.
// Never creates the file.
//
// The file: the left edge at byte offset 0 and the top edge at offset 9, each a little-endian
// IEEE 754 single float. A save reads all 13 bytes and writes them back with the two edges
// changed, so bytes 4 to 8 keep what they hold.
bool loadPosition(const std::string& path, float& anchorX, float& anchorY);

struct SaveResult {
    SaveResult(int failure = 0, std::string inFolder = {})
        : error(failure), folder(std::move(inFolder)) {}

    int error = 0;  // the errno of the step that failed, 0 when the place was saved
    // The folder the failure concerns when it is not the file itself: one on the way that is no
    // folder (ENOTDIR).
    std::string folder;
    explicit operator bool() const { return error == 0; }
};

// Writes both values at their places, creating the file (and its directory, mode 0700) when
// absent and keeping every other byte of an existing file, so a new file is 13 bytes with
// zeros at 4 to 8 and a longer one keeps its length. The 13 bytes go to the disk in one write
// and are flushed; a file made by a save that then fails is removed again, and so is every
// folder it made. Only a regular file
// is written: a symbolic link in its place is neither followed nor replaced.
SaveResult savePosition(const std::string& path, float anchorX, float anchorY);

// The line for the session's log that says why the place was not kept in path: its words as the
// caller's wording gives them, the system's reason in the user's language.
std::string saveFailureLine(const std::string& path, SaveResult result,
                            const runtime::Wording& wording = runtime::inEnglish);

// The band along the window's top by which it is dragged, in twips.
struct TitleStrip {
    double width = 0;      // the window's width
    double height = 0;     // from the window's top edge down to the bottom of its title
    double grabbable = 0;  // how much of the width must lie on a screen for a pointer to grab
};

// Whether a window placed at left, top can be grabbed and dragged: both values finite and, on
// one of the areas, the strip's whole height and at least its grabbable part of its width.
// False when there are no areas.
bool isReachable(float left, float top, const TitleStrip& strip,
                 std::span<const ScreenArea> screens);

}  // namespace quil::position
