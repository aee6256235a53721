// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "orca_session.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "tests/harness/log_tail.h"
#include "tests/harness/needed_tools.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {

namespace {

// Runs the Orca screen reader in an X session with a soundless speech server, and gathers what it
// says from its debug output. The constructor brings up the speech server, then Orca, whose debug
// file is a pseudo-terminal. A thread reads that terminal into lines_, which linesMutex_ guards
// while the thread runs. A caller takes a mark, acts on the program, and then waits for words or
// lines that came after the mark. The destructor stops the processes before the thread and saves
// the gathered lines.
constexpr const char* kDummyModule = "/usr/lib/speech-dispatcher-modules/sd_dummy";

// Every voice goes to the dummy module, and its sound through libao to libao's null driver: no
// sound server, no sound card.
constexpr const char* kSpeechdConf = R"(AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
)";
constexpr const char* kLibaoConf = "default_driver=null\n";

// Speech on; no braille display, no sounds, no tutorial hints. Key echo stays on, as it is for a
// new user.
constexpr const char* kOrcaSettings = R"({
    "general": {
        "enableSpeech": true,
        "speechServerFactory": "speechdispatcherfactory",
        "enableBraille": false,
        "enableSound": false,
        "enableTutorialMessages": false,
        "enableKeyEcho": true
    },
    "keybindings": {},
    "pronunciations": {},
    "profiles": {"default": {"profile": ["Default", "default"]}}
}
)";

// Orca refuses to start beside another Orca of the same user, which it looks for with pgrep;
// tests run side by side, each session with an Orca of its own. This pgrep finds none.
constexpr const char* kNoOtherOrca = "#!/bin/sh\nexit 1\n";

// The temporary stream is closed at the end of the statement, so the text is flushed before a
// process started later reads the file.
void write(const std::filesystem::path& file, const char* text) {
    std::ofstream(file) << text;
}

// The opening quote belongs to the mark, so the words begin right after it.
const std::string kSpeechMark = "SPEECH OUTPUT: '";

// The words of a "SPEECH OUTPUT: 'words'{voice}" line, without the full stop after the last word
// and the space after a key's name; nothing for another line.
std::optional<std::string> utteranceOf(const std::string& line) {
    const std::size_t start = line.find(kSpeechMark);
    if (start == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t from = start + kSpeechMark.size();
    const std::size_t voice = line.find("{'", from);
    // The closing quote is the last one before the voice, so an apostrophe among the words does
    // not end them: in SPEECH OUTPUT: 'don't.'{'rate' the words start at 16, the voice at 23, and
    // the quote found is at 22.
    const std::size_t end = line.rfind('\'', voice == std::string::npos ? voice : voice - 1);
    // Without a closing quote the search finds the opening one, just before the words, and the
    // result is empty.
    std::string words = line.substr(from, end == std::string::npos || end < from ? 0 : end - from);
    // Spaces go before the stop is looked for, so "5. " becomes "5"; only one stop is removed.
    while (!words.empty() && words.back() == ' ') {
        words.pop_back();
    }
    if (!words.empty() && words.back() == '.') {
        words.pop_back();
    }
    return words;
}

std::vector<std::string> withVariables(std::vector<std::string> environment,
                                       const std::vector<std::string>& variables) {
    for (const std::string& variable : variables) {
        // The name keeps its equals sign, so HOME= does not also remove a variable whose name
        // merely begins with HOME. Removing the old entry first leaves one value for each name.
        const std::string name = variable.substr(0, variable.find('=') + 1);
        std::erase_if(environment,
                      [&](const std::string& entry) { return entry.starts_with(name); });
        environment.push_back(variable);
    }
    return environment;
}

std::string pathVariable(const std::vector<std::string>& environment) {
    const auto found = std::ranges::find_if(
        environment, [](const std::string& entry) { return entry.starts_with("PATH="); });
    return found != environment.end() ? found->substr(5) : "/usr/bin:/bin";
}

}  // namespace

std::string OrcaSession::missingPackage() {
    return harness::missingTool({{"orca", "orca"},
                                 {"speech-dispatcher", "speech-dispatcher"},
                                 {kDummyModule, "speech-dispatcher"}});
}

OrcaSession::OrcaSession(const XSession& x, const std::filesystem::path& workDir,
                         const std::string& locale)
    : workDir_(workDir) {
    std::filesystem::create_directories(workDir_);
    // The speech server must be listening first, because Orca is given the path of its socket.
    startSpeechDispatcher(x);
    startOrca(x, locale);
}

OrcaSession::~OrcaSession() {
    // Orca goes before the server it speaks through, and the reader still empties the terminal
    // meanwhile, so a full terminal cannot block Orca as it ends.
    if (orca_) {
        orca_->stop();
    }
    if (speechDispatcher_) {
        speechDispatcher_->stop();
    }
    // The thread looks at this flag at least after each poll of 50 ms. The descriptors are closed
    // only after the join, since the thread uses the master until then.
    stopReading_ = true;
    if (reader_.joinable()) {
        reader_.join();
    }
    for (const int fd : {terminalSlave_, terminalMaster_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // The failure shows only the end of it; the whole stays with a failed test's folder.
    std::ofstream debug(workDir_ / "debug.log");
    // No lock is needed once the reader has ended. An unfinished last line stays in partLine_ and
    // is not saved.
    for (const std::string& line : lines_) {
        debug << line << '\n';
    }
}

void OrcaSession::startSpeechDispatcher(const XSession& x) {
    const std::filesystem::path config = workDir_ / "speech-dispatcher";
    std::filesystem::create_directories(config);
    write(config / "speechd.conf", kSpeechdConf);
    // libao reads .libao in the home folder, which is why HOME is set to workDir_ for this
    // process.
    write(workDir_ / ".libao", kLibaoConf);
    const std::filesystem::path socket = workDir_ / "speechd.sock";
    const std::filesystem::path log = workDir_ / "speech-dispatcher.log";
    // A timeout of 0 keeps the server from ending while no client is connected, as is the case
    // until Orca starts.
    speechDispatcher_ = std::make_unique<ChildProcess>(
        SpawnRequest{{"speech-dispatcher", "--run-single", "--timeout", "0",
                      "--communication-method", "unix_socket", "--socket-path", socket.string(),
                      "--config-dir", config.string(), "--log-dir", workDir_.string()},
                     withVariables(x.environment(), {"HOME=" + workDir_.string()}),
                     log.string()});
    // The wait also ends when the server dies, so a failed start is reported at once; the check
    // below tells the two outcomes apart.
    const bool up =
        waitUntil([&] { return std::filesystem::exists(socket) || !speechDispatcher_->running(); });
    if (!up || !speechDispatcher_->running()) {
        throw std::runtime_error("speech-dispatcher did not open " + socket.string() + "; it is " +
                                 speechDispatcher_->state() + ", the end of its output:\n" +
                                 harness::lastLinesOf(log));
    }
}

void OrcaSession::startOrca(const XSession& x, const std::string& locale) {
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    terminalMaster_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminalMaster_ < 0 || ::grantpt(terminalMaster_) != 0 ||
        ::unlockpt(terminalMaster_) != 0) {
        throw std::runtime_error("no terminal for Orca's debug output");
    }
    const std::string terminal = ::ptsname(terminalMaster_);
    // This end stays open here for the whole session. On Linux, reading the master fails while
    // nobody has the other end open, as before Orca opens it.
    terminalSlave_ = ::open(terminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Raw mode stops the terminal from echoing and from rewriting line ends, so the bytes arrive
    // as Orca wrote them.
    termios raw{};
    if (terminalSlave_ < 0 || ::tcgetattr(terminalSlave_, &raw) != 0) {
        throw std::runtime_error("cannot open " + terminal);
    }
    ::cfmakeraw(&raw);
    ::tcsetattr(terminalSlave_, TCSANOW, &raw);
    // Reading starts before Orca does, so its first output is drained and cannot fill the
    // terminal.
    reader_ = std::thread([this] { readDebugOutput(); });

    const std::filesystem::path home = workDir_ / "home";
    const std::filesystem::path prefs = home / "orca";
    const std::filesystem::path bin = workDir_ / "bin";
    for (const auto& dir : {prefs, bin}) {
        std::filesystem::create_directories(dir);
    }
    write(prefs / "user-settings.conf", kOrcaSettings);
    write(bin / "pgrep", kNoOtherOrca);
    // A newly written file is not executable, and a search along PATH would pass over it.
    std::filesystem::permissions(bin / "pgrep", std::filesystem::perms::owner_all);
    const std::vector<std::string> environment = x.environment();
    // The bin folder comes first in PATH, so its pgrep is found before the system's. The home and
    // XDG folders and the memory backend keep Orca away from the user's own settings.
    orca_ = std::make_unique<ChildProcess>(SpawnRequest{
        {"orca", "--user-prefs", prefs.string(), "--debug-file", terminal},
        withVariables(environment,
                      {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
                       "XDG_DATA_HOME=" + (home / ".local/share").string(),
                       "XDG_CACHE_HOME=" + (home / ".cache").string(), "LANG=" + locale,
                       "LC_ALL=" + locale, "GSETTINGS_BACKEND=memory",
                       "SPEECHD_ADDRESS=unix_socket:" + (workDir_ / "speechd.sock").string(),
                       "PATH=" + bin.string() + ":" + pathVariable(environment)}),
        (workDir_ / "orca.log").string()});
    // The first utterance shows that the speech server, the terminal and the reader work together;
    // counting from 0 includes words said before this wait began.
    const bool speaking = waitUntilSaid(0, [&](const std::vector<std::string>& said) {
        return !said.empty() || !orca_->running();
    });
    if (!speaking || !orca_->running()) {
        throw std::runtime_error("Orca said nothing after its start; it is " + orca_->state() +
                                 ", its output:\n" + harness::lastLinesOf(workDir_ / "orca.log") +
                                 "\nthe end of its debug output:\n" + lastLines());
    }
}

void OrcaSession::readDebugOutput() {
    char buffer[65536];
    while (!stopReading_) {
        pollfd ready{terminalMaster_, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0) {
            continue;
        }
        const ssize_t count = ::read(terminalMaster_, buffer, sizeof buffer);
        if (count <= 0) {
            continue;
        }
        // The lock is taken only after the read, so callers are not held up while the thread waits
        // for output.
        const std::lock_guard lock(linesMutex_);
        // A line may be split over reads: "SPEECH OUT" followed by "PUT: 'a'" and a newline gives
        // one entry. Until its newline arrives, the piece stays in partLine_ and no caller sees
        // it.
        for (const char c : std::string_view(buffer, static_cast<std::size_t>(count))) {
            if (c == '\n') {
                lines_.push_back(std::exchange(partLine_, {}));
            } else if (c != '\r') {
                partLine_.push_back(c);
            }
        }
    }
}

// Lines are only ever appended, so a mark stays valid. A line half received at this moment counts
// as coming after the mark.
std::size_t OrcaSession::mark() const {
    const std::lock_guard lock(linesMutex_);
    return lines_.size();
}

std::vector<std::string> OrcaSession::linesSince(std::size_t mark) const {
    const std::lock_guard lock(linesMutex_);
    // Copied under the lock, so callers can search without holding it. A mark past the end gives
    // an empty list.
    return {lines_.begin() + static_cast<std::ptrdiff_t>(std::min(mark, lines_.size())),
            lines_.end()};
}

std::vector<std::string> OrcaSession::saidSince(std::size_t mark) const {
    std::vector<std::string> said;
    for (const std::string& line : linesSince(mark)) {
        if (auto words = utteranceOf(line)) {
            said.push_back(*words);
        }
    }
    return said;
}

bool OrcaSession::waitUntilSaid(
    std::size_t mark, const std::function<bool(const std::vector<std::string>&)>& condition) const {
    // The condition gets the full list since the mark on each try, not just the new words, and
    // runs with the mutex released.
    return waitUntil([&] { return condition(saidSince(mark)); });
}

bool OrcaSession::waitForLine(std::size_t mark, const std::string& text) const {
    return waitUntil([&] {
        return std::ranges::any_of(linesSince(mark), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    });
}

bool OrcaSession::waitForLines(const std::string& text, std::size_t count) const {
    return waitUntil([&] {
        const std::vector<std::string> lines = linesSince(0);
        // Counts lines since the start of the session, not occurrences: a line with the text twice
        // counts once.
        return static_cast<std::size_t>(std::ranges::count_if(lines, [&](const std::string& line) {
                   return line.find(text) != std::string::npos;
               })) >= count;
    });
}

std::string OrcaSession::lastLines(std::size_t count) const {
    const std::lock_guard lock(linesMutex_);
    std::string text;
    // Of 100 lines, a count of 40 starts at index 60; a count above the size starts at 0 instead
    // of wrapping below it.
    for (std::size_t i = lines_.size() - std::min(count, lines_.size()); i < lines_.size(); ++i) {
        text += lines_[i] + '\n';
    }
    return text;
}

}  // namespace quil::e2e
