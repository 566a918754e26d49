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
    // Asked before the answer has arrived, it throws.
    const T& Get() const { return m_Answer->value(); } // NOLINT(bugprone-unchecked-optional-access)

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
    const Platform::Result<T>& result = answer.Get();
    if (!result.Value)
        throw std::runtime_error(result.Error);
    return *result.Value;
}

} // namespace Tovak
