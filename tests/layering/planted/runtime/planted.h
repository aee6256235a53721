// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file below the window that includes Qt: the include check must name it.
#include <QString>
