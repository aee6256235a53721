// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "tests/harness/geometry.h"

namespace quil::harness {

// The pointer of a VNC server (RFB 3.8, no authentication), which wayvnc turns into a virtual
// pointer of the compositor's seat: a small client that only sends pointer events and reads
// nothing after the handshake. The connection closes with the object.
class VncPointer {
  public:
    // Connects and shakes hands; connected() tells whether that worked.
    explicit VncPointer(const std::string& socketPath);
    VncPointer(const VncPointer&) = delete;
    VncPointer& operator=(const VncPointer&) = delete;
    ~VncPointer();

    bool connected() const { return fd_ >= 0; }
    // Each sends one pointer event at the point; buttons are 1 (left), 2 (middle), 3 (right).
    void moveTo(Point screen);
    void press(int button);
    void release(int button);
    void clickAt(Point screen);

  private:
    bool handshake();
    bool receive(void* buffer, std::size_t size) const;
    bool sendAll(const void* bytes, std::size_t size) const;
    void sendPointerEvent();

    int fd_ = -1;
    Point at_;
    std::uint8_t buttons_ = 0;  // RFB's mask: bit 0 left, bit 1 middle, bit 2 right
};

}  // namespace quil::harness
