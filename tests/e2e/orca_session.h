// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness/child_process.h"
#include "tests/harness/x_session.h"

namespace quil::e2e {

// The tests speak the harness's words: processes, sessions, images, waits.
using namespace harness;

// Orca, the screen reader, on the session's accessibility bus, in the user's language. It speaks
// through a speech-dispatcher of its own whose output module is the dummy one, so no sound server
// is needed; what it says is read from its debug output, every utterance a "SPEECH OUTPUT" line.
class OrcaSession {
  public:
    // "needs PACKAGE (PROGRAM)" when Orca or speech-dispatcher with its dummy module is missing.
    static std::string missingPackage();

    // Starts speech-dispatcher and Orca with their own settings under workDir and waits until Orca
    // speaks its first words; throws std::runtime_error when one of them does not come up. The
    // session's accessibility bus must be up.
    OrcaSession(const XSession& x, const std::filesystem::path& workDir, const std::string& locale);
    OrcaSession(const OrcaSession&) = delete;
    OrcaSession& operator=(const OrcaSession&) = delete;
    ~OrcaSession();

    // How many lines of debug output Orca has written so far: a mark to look after.
    std::size_t mark() const;
    // What Orca said after the mark, each utterance without the full stop Orca ends it with.
    std::vector<std::string> saidSince(std::size_t mark) const;
    // Waits until what Orca said after the mark satisfies the condition; tells whether it did.
    bool waitUntilSaid(std::size_t mark,
                       const std::function<bool(const std::vector<std::string>&)>& condition) const;
    // Waits until a line of debug output after the mark holds the text, such as Orca's note that
    // it has made an object the focus of its attention.
    bool waitForLine(std::size_t mark, const std::string& text) const;
    // Waits until at least that many lines of all the debug output hold the text.
    bool waitForLines(const std::string& text, std::size_t count) const;
    // The last lines of Orca's debug output, for failure messages.
    std::string lastLines(std::size_t count = 60) const;

  private:
    void startSpeechDispatcher(const XSession& x);
    void startOrca(const XSession& x, const std::string& locale);
    void readDebugOutput();
    std::vector<std::string> linesSince(std::size_t mark) const;

    std::filesystem::path workDir_;
    // The terminal Orca writes its debug output to: Python buffers what it writes to a file and
    // writes each line at once only to a terminal. The slave side is held open, so that reading
    // the master side never fails before Orca opens it.
    int terminalMaster_ = -1;
    int terminalSlave_ = -1;
    std::unique_ptr<ChildProcess> speechDispatcher_;
    std::unique_ptr<ChildProcess> orca_;
    std::atomic<bool> stopReading_ = false;
    std::thread reader_;
    mutable std::mutex linesMutex_;
    std::vector<std::string> lines_;
    std::string partLine_;
};

}  // namespace quil::e2e
