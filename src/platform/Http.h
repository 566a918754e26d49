#pragma once

#include <functional>
#include <list>
#include <string>

namespace Platform {

class Dispatcher;

struct HttpResponse {
    // The status is 0 when no whole answer came. The error describes whatever is not a success.
    int Status = 0;
    std::string Body;
    std::string Error;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

// Web requests that never hold up a frame. Those still under way when this is destroyed are dropped unanswered.
class Http {
public:
    using Done = std::function<void(const HttpResponse&)>;

    explicit Http(Dispatcher& dispatcher);
    ~Http();

    // Only http and https; no retry, and no redirect is followed. `done` runs once, in a later Host::Poll.
    void PostJson(std::string url, std::string body, double timeoutSeconds, Done done);

private:
    struct Transfer;

    Dispatcher& m_Dispatcher;
    std::list<Transfer> m_Transfers;
};

} // namespace Platform
