#pragma once

#include "game/Game.h"
#include "platform/services/Reply.h"

namespace Tovak {

// One answer that a routine can wait for. Copies share it, so a service may keep one for as long as it likes; only the
// first answer counts.
//
//     Answer<Value> document;
//     Services().Documents.Get(path, document);
//     co_await document.Arrival();
template <class T>
class Completion {
public:
    void operator()(const T& answer) const {
        if (!HasArrived())
            *m_Answer = answer;
    }

    bool HasArrived() const { return m_Answer->has_value(); }
    const T& Get() const { return m_Answer->value(); }

    Wait Arrival() const {
        return Until([self = *this] { return self.HasArrived(); });
    }
    Wait ArrivalWithin(double realSeconds) const {
        return Until(
            [self = *this, end = Time::Real() + realSeconds] { return self.HasArrived() || Time::Real() >= end; });
    }

private:
    std::shared_ptr<std::optional<T>> m_Answer = std::make_shared<std::optional<T>>();
};

// A service's reply to one request.
template <class T = std::monostate>
using Answer = Completion<Platform::Result<T>>;

// The value of a reply that has arrived. A failure is thrown with the service's message.
template <class T>
const T& ValueOf(const Answer<T>& answer) {
    if (!answer.Get())
        throw std::runtime_error(answer.Get().Error);
    return *answer.Get().Value;
}

} // namespace Tovak
