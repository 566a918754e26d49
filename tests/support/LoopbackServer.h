#pragma once

#include <string>

namespace Testing {

// A web server on 127.0.0.1 that does nothing unless the test serves a request.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    // "http://127.0.0.1:PORT"
    const std::string& Url() const { return m_Url; }

    // Waits for one POST, answers it and gives its whole text; empty when none comes.
    std::string Serve(int status = 200, const std::string& body = {}) const;

private:
    int m_Socket;
    std::string m_Url;
};

} // namespace Testing
