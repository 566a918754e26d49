#include "platform/services/local/StandIn.h"

#include "platform/Device.h"
#include "platform/Dispatcher.h"
#include "platform/services/local/Journal.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Platform {

namespace {

constexpr std::array<std::string_view, 5> k_OutcomeNames{"ok", "fail", "cancel", "silent", "slow"};

std::string_view NameOf(Outcome outcome) {
    return k_OutcomeNames.at(static_cast<std::size_t>(outcome));
}

} // namespace

Outcome ParseOutcome(std::string_view name) {
    const auto found = std::ranges::find(k_OutcomeNames, name);
    if (found == k_OutcomeNames.end())
        throw std::invalid_argument(
            fmt::format("unknown outcome '{}'; expected one of {}", name, fmt::join(k_OutcomeNames, ", ")));
    return static_cast<Outcome>(found - k_OutcomeNames.begin());
}

void StandIn::Note(std::string_view call, Details details) const {
    m_Context.Journal.Write(m_Name, call, std::move(details));
}

void StandIn::Accept(std::string_view call, Details details) {
    if (const Outcome outcome = TakeOutcome(false); outcome != Outcome::Ok)
        details.emplace_back("outcome", NameOf(outcome));
    Note(call, std::move(details));
}

void StandIn::Answer(Request request, std::function<void(Outcome)> answer) {
    Note(request.Call, std::move(request.Arguments));
    m_Context.Dispatcher.PostAfter(request.Seconds, [this, request, answer = std::move(answer)] {
        const Outcome outcome = TakeOutcome(request.IsCancellable);
        if (outcome != Outcome::Ok)
            Note("scripted", {{"request", request.Call}, {"outcome", NameOf(outcome)}});
        if (outcome == Outcome::Slow)
            m_Context.Dispatcher.PostAfter(k_SlowSeconds, [answer] { answer(Outcome::Ok); });
        else if (outcome != Outcome::Silent)
            answer(outcome);
    });
}

std::string StandIn::NewId(Value& state) const {
    const Value* issued = state.Find("idsIssued");
    const std::uint64_t number = (issued && issued->IsInteger() ? issued->AsInteger() : 0) + std::uint64_t{1};
    state.Set("idsIssued", number);
    return fmt::format("local-{:.8}-{}", m_Context.Device.NewGuid(), number);
}

Outcome StandIn::TakeOutcome(bool isCancellable) {
    return m_Next == Outcome::Cancel && !isCancellable ? Outcome::Ok : std::exchange(m_Next, Outcome::Ok);
}

} // namespace Platform
