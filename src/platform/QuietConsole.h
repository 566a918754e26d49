#pragma once

namespace Platform {

// Discards standard error for as long as it exists. Drivers print a screenful when they find no device, which would
// bury the one line that tells the player what is wrong.
class QuietConsole {
public:
    QuietConsole();
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;
    ~QuietConsole();

private:
    int m_Console;
};

} // namespace Platform
