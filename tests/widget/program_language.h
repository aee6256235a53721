// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTranslator;

namespace quil::window::test {

// The program's own catalogue for a locale, as the build made it, installed while this lives;
// "en" installs nothing, the program's words being English already.
class ProgramLanguage {
  public:
    explicit ProgramLanguage(const char* locale);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // Whether the catalogue was found, or none was wanted.
    bool ready() const { return ready_; }

  private:
    QTranslator* translator_ = nullptr;
    bool ready_ = false;
};

}  // namespace quil::window::test
