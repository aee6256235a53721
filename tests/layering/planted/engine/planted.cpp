// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An engine file that reaches up into the window: the include check must name it.
#include "window/form1.h"
