// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "position/position_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "position/binary_file.h"
#include "runtime/report_text.h"
#include "runtime/state_directory.h"
#include "runtime/system_reason.h"
#include "runtime/translatable_text.h"

namespace quil::position {

namespace {

static_assert(std::numeric_limits<float>::is_iec559, "the file holds IEEE 754 single floats");

using Bytes = std::array<std::uint8_t, 4>;

// 1-based byte positions of the two values; bytes 5 to 9 between them are never touched.
constexpr std::int64_t kLeftAt = 1;
constexpr std::int64_t kTopAt = 10;
// The top edge's four bytes start at position 10 and end at 13, so this is the shortest file that
// holds both values.
constexpr std::size_t kFileSize = 13;

// Shifting the value, not copying its memory, gives the same order on any host: 1.0f is 0x3F800000
// and becomes 00 00 80 3F.
Bytes littleEndian(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// Each byte is widened to 32 unsigned bits before its shift; a plain byte would become a signed
// int, and 0x80 or more shifted by 24 would reach the sign bit. Every bit pattern is accepted, NaN
// and infinity included.
float fromLittleEndian(const Bytes& bytes) {
    const std::uint32_t bits = std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                               std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
    return std::bit_cast<float>(bits);
}

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

// The shown width is the overlap of strip and area, negative when they lie apart. A strip 4125
// wide at left -3000 on an area from 0 to 15360 shows 1125 - 0 = 1125, enough for a grabbable part
// of 480.
bool isGrabbableOn(double left, double top, const TitleStrip& strip, const ScreenArea& area) {
    const double shownWidth =
        std::min(left + strip.width, area.left + area.width) - std::max(left, area.left);
    return top >= area.top && top + strip.height <= area.top + area.height &&
           shownWidth >= strip.grabbable;
}

// Writes both values into the file, made when absent; a file it made is removed again when
// the write fails.
SaveResult writeValues(const std::string& path, float anchorX, float anchorY) {
    BinaryFile file;
    std::array<std::uint8_t, kFileSize> bytes{};
    // Only a read error stops here; a short count is fine because the buffer starts as zeros. A
    // new file yields 0 bytes, and one of 5 bytes keeps those outside the two values and grows to
    // 13.
    if (!file.open(path) || !file.read(1, bytes)) {
        return {file.error()};
    }
    const Bytes left = littleEndian(anchorX);
    const Bytes top = littleEndian(anchorY);
    // The positions count from 1 and the array from 0, so the top edge lands in elements 9 to 12.
    std::copy(left.begin(), left.end(), bytes.begin() + (kLeftAt - 1));
    std::copy(top.begin(), top.end(), bytes.begin() + (kTopAt - 1));
    if (!file.write(1, bytes) || !file.sync()) {
        // Taken before discard(), whose close could replace the stored error with its own.
        const int error = file.error();
        file.discard();
        return {error};
    }
    return {file.close() ? 0 : file.error()};
}

// The reason of a failed file access for a person: the system's in the user's language
// (systemReason), the file's own as the caller words it.
std::string fileErrorReason(int error, const runtime::Wording& wording) {
    // The file's own codes are negative and no errno values, so they are sorted out before the
    // system is asked for a reason.
    if (error == BinaryFile::kNotRegular) {
        return wording(runtime::translatable("BinaryFile", "not a regular file"));
    }
    if (error == BinaryFile::kSecondName) {
        return wording(runtime::translatable(
            "BinaryFile", "a second name of another file (a hard link), left alone"));
    }
    if (error == BinaryFile::kNotTheUsers) {
        return wording(runtime::translatable("BinaryFile", "another user's file, left alone"));
    }
    return runtime::systemReason(error);
}

}  // namespace

std::string positionPath(std::string_view directory) {
    if (directory.empty()) {
        return {};
    }
    std::string path(directory);
    // "/a" and "/a/" both lead to "/a/quilnorth.dat".
    if (!path.ends_with('/')) {
        path += '/';
    }
    return path + "quilnorth.dat";
}

bool loadPosition(const std::string& path, float& anchorX, float& anchorY) {
    BinaryFile file;
    Bytes left{};
    Bytes top{};
    // Both values are read into locals first: a file of 4 to 12 bytes gives the left edge but
    // fails on the top one, and the anchors must then keep what they held.
    if (!file.open(path, BinaryFile::Access::ReadOnly) || !file.get4(kLeftAt, left) ||
        !file.get4(kTopAt, top)) {
        return false;
    }
    anchorX = fromLittleEndian(left);
    anchorY = fromLittleEndian(top);
    return true;
}

SaveResult savePosition(const std::string& path, float anchorX, float anchorY) {
    if (path.empty()) {
        return {ENOENT};
    }
    std::vector<std::string> made;
    std::string failedAt;
    if (!runtime::makeDirectories(parentOf(path), &made, &failedAt)) {
        // errno is copied into the result before the folders are removed, since that cleanup may
        // change it.
        SaveResult failed(errno, errno == ENOTDIR ? failedAt : std::string());
        runtime::removeMadeDirectories(made);
        return failed;
    }
    SaveResult saved = writeValues(path, anchorX, anchorY);
    // A file made by this save whose write or flush failed is already gone here, so its folders
    // can follow.
    if (!saved) {
        runtime::removeMadeDirectories(made);
    }
    return saved;
}

std::string saveFailureLine(const std::string& path, SaveResult result,
                            const runtime::Wording& wording) {
    using runtime::translatable;
    const std::string notKept = wording(
        translatable("PositionFile", "sevrondale-quilnorth: the window's place was not kept: "));
    // Checked before the error code: savePosition answers an empty path with ENOENT, which would
    // otherwise be worded as a missing file.
    if (path.empty()) {
        return notKept +
               wording(translatable("PositionFile",
                                    "no state directory (no XDG_STATE_HOME, no home)")) +
               "\n";
    }
    std::string reason;
    // BinaryFile opens with O_NOFOLLOW, so a link in the file's place arrives as ELOOP.
    if (result.error == ELOOP) {
        reason = wording(translatable("PositionFile", "a symbolic link, which is not followed"));
    } else if (result.error == ENOTDIR) {
        reason = wording(translatable("PositionFile", "not a folder"));
    } else {
        reason = fileErrorReason(result.error, wording);
    }
    const std::string& where = result.folder.empty() ? path : result.folder;
    // reportText escapes control characters, so a line break in a folder's name cannot split the
    // log line.
    return notKept + runtime::reportText(where) + ": " + reason + "\n";
}

bool isReachable(float left, float top, const TitleStrip& strip,
                 std::span<const ScreenArea> screens) {
    // loadPosition passes on NaN and infinity from the file, so they are refused here before any
    // arithmetic.
    if (!std::isfinite(left) || !std::isfinite(top)) {
        return false;
    }
    // One area must satisfy the rule alone; widths on neighbouring screens are not added, so 300
    // twips on each of two fail a grabbable part of 480.
    return std::any_of(screens.begin(), screens.end(), [&](const ScreenArea& area) {
        return isGrabbableOn(left, top, strip, area);
    });
}

}  // namespace quil::position
