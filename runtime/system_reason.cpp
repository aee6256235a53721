#include "runtime/system_reason.h"

#include <clocale>
#include <cstring>

namespace quil::runtime {

void speakTheUsersLanguage() {
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
}

std::string systemReason(int error) {
    return std::strerror(error);
}

}  // namespace quil::runtime
