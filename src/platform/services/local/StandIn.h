#pragma once

#include "platform/Value.h"
#include "platform/services/Reply.h"

#include <filesystem>

namespace Platform {

class Clock;
class Device;
class Dispatcher;
class Journal;

// How a stand-in can be told to treat its next request. Slow succeeds, but long after the game has stopped waiting.
enum class Outcome { Ok, Fail, Cancel, Silent, Slow };

// Throws std::invalid_argument, listing the names, for anything but "ok", "fail", "cancel", "silent" and "slow".
Outcome ParseOutcome(std::string_view name);

struct StandInContext {
    const Platform::Clock& Clock;
    Platform::Device& Device;
    Platform::Dispatcher& Dispatcher;
    Platform::Journal& Journal;
    std::filesystem::path DataFolder;
};

// What the local stand-ins share: a name, the journal, and answers that come late and can be scripted.
class StandIn {
public:
    static constexpr double k_AnswerSeconds = 0.1;
    static constexpr double k_SlowSeconds = 8;

    StandIn(const StandInContext& context, std::string_view name) : m_Context(context), m_Name(name) {}
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    std::string_view Name() const { return m_Name; }

    // Holds for one answer, also of a request already under way. Cancel waits for a request that a player can cancel.
    void SetNextOutcome(Outcome outcome) { m_Next = outcome; }

protected:
    using Details = std::vector<Value::Entry>;

    struct Request {
        std::string_view Call;
        Details Arguments;
        double Seconds = k_AnswerSeconds;
        bool IsCancellable = false;
        std::string_view ScriptedError = "the service is unavailable";
    };

    ~StandIn() = default;

    const StandInContext& Context() const { return m_Context; }

    // Writes a line to the journal.
    void Note(std::string_view call, Details details = {}) const;

    // A call that has no answer. A failure or silence only shows in the journal.
    void Accept(std::string_view call, Details details = {});

    // Notes the request, and later calls `answer` with Ok, Fail or Cancel, unless the outcome is silence.
    void Answer(Request request, std::function<void(Outcome)> answer);

    // The same for a request whose result comes from `work`; an exception from that is the error.
    template <class T>
    void Serve(Request request, Reply<T> reply, std::type_identity_t<std::function<T()>> work = [] { return T(); }) {
        const std::string_view scriptedError = request.ScriptedError;
        Answer(std::move(request), [scriptedError, reply = std::move(reply), work = std::move(work)](Outcome outcome) {
            Result<T> result;
            try {
                if (outcome == Outcome::Ok)
                    result.Value = work();
                else
                    result.Error = scriptedError;
            } catch (const std::runtime_error& error) {
                result.Error = error.what();
            }
            Call(reply, result);
        });
    }

    // Calls a copy, because a callback may replace itself.
    template <class Function, class... Args>
    static void Call(const Function& callback, const Args&... args) {
        if (const Function copy = callback)
            copy(args...);
    }

    // An id that no earlier run gave out: it counts on in `state`, which the caller then stores.
    std::string NewId(Value& state) const;

private:
    Outcome TakeOutcome(bool isCancellable);

    const StandInContext& m_Context;
    std::string_view m_Name;
    Outcome m_Next = Outcome::Ok;
};

} // namespace Platform
