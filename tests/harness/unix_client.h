// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace quil::harness {

// A new connection to the listener at the path, blocking or not: its descriptor, or -1 when none
// could be made (the path too long for a socket address among the reasons).
int connectUnixStream(const std::string& path, bool blocking);

// A client's end of a Unix stream socket, for tests that say to a listener what no real client
// would. The connection closes with the object.
class UnixClient {
  public:
    // Connects without waiting for the listener; connected() tells whether it could.
    explicit UnixClient(const std::string& path);
    UnixClient(UnixClient&& other) noexcept;
    UnixClient& operator=(UnixClient&& other) noexcept;
    UnixClient(const UnixClient&) = delete;
    UnixClient& operator=(const UnixClient&) = delete;
    ~UnixClient();

    bool connected() const { return fd_ >= 0; }
    // Sends the bytes; tells whether all went out.
    bool send(std::string_view bytes) const;
    // Shuts the sending side: the listener reads the end of the stream.
    void finishSending() const;
    // Whether the listener has closed the connection by now.
    bool closedByPeer() const;

  private:
    int fd_ = -1;
};

}  // namespace quil::harness
