// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quil::app {

// The user's private runtime directory, where the lock and the socket lie; "" when there is
// none. A relative XDG_RUNTIME_DIR is not a valid one: it is dropped from the environment, as
// though unset, so neither Qt nor this program makes anything under the working directory. One
// that is the user's own with mode 0700 is used by its bytes, whatever their encoding; where
// one is there but another user's or open to others, Qt's fallback is used and one line says
// where the lock and the socket went.
std::string runtimeDirectory();

}  // namespace quil::app
