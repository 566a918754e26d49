/*
 * Listens on a free loopback port and answers one request for each call of Serve, on the caller's
 * thread.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace Testing {

namespace {

// True once the blank line has come and as many bytes after it as Content-Length says: if the
// blank line is found at 100 and the length is 5, 109 bytes are needed. Without that field in the
// head it stays false, and Serve reads until nothing more comes.
bool IsWhole(const std::string& request) {
    const std::string_view field = "Content-Length: ";
    const std::size_t length = request.find(field);
    const std::size_t headEnd = request.find("\r\n\r\n");
    return length < headEnd && headEnd != std::string::npos &&
           request.size() >= headEnd + 4 + std::stoul(request.substr(length + field.size()));
}

} // namespace

LoopbackServer::LoopbackServer() : m_Socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy set on the machine must not carry the test's requests away.
    ::setenv("no_proxy", "127.0.0.1", 1);

    // Bounds the wait in accept, after which Serve gives an empty string.
    const timeval patience{.tv_sec = 20};
    ::setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // The port stays 0, so bind picks a free one and getsockname tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(m_Socket, generic, size) != 0 || ::listen(m_Socket, 8) != 0 ||
        ::getsockname(m_Socket, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    m_Url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

LoopbackServer::~LoopbackServer() {
    ::close(m_Socket);
}

std::string LoopbackServer::Serve(int status, const std::string& body) const {
    const int client = ::accept(m_Socket, nullptr, nullptr);
    if (client < 0)
        return {};
    std::string request;
    // Reads byte by byte and checks before each read, so that it does not wait for data past the
    // body.
    for (char byte = 0; !IsWhole(request) && ::read(client, &byte, 1) == 1;)
        request += byte;
    const std::string answer =
        fmt::format("HTTP/1.1 {} Test\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    ::close(client);
    return request;
}

} // namespace Testing
