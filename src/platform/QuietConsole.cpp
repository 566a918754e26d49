/*
 * Points standard error at /dev/null and later back at a kept duplicate.
 */
#include "platform/QuietConsole.h"

#include <fcntl.h>
#include <unistd.h>

namespace Platform {

// The duplicate closes on exec, so child programs do not inherit it. Without one, nothing is
// silenced.
QuietConsole::QuietConsole() : m_Console(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (m_Console < 0)
        return;
    if (const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
}

QuietConsole::~QuietConsole() {
    if (m_Console < 0)
        return;
    ::dup2(m_Console, STDERR_FILENO);
    ::close(m_Console);
}

} // namespace Platform
