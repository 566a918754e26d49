#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

namespace Engine {

struct RoutineTask;

// Something a routine can `co_await`. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind : std::uint8_t { Frames, Seconds, RealSeconds, Until, EndOfFrame, FixedStep };

    Kind What = Kind::Frames;
    double Amount = 1;
    std::function<bool()> Test;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().Suspend(std::move(*this));
    }
    void await_resume() const {}
};

// Each of these lasts at least until the next frame, even for zero seconds or a test that already holds.
// A test is asked once a frame, and its routine goes on straight after a true answer, before any other test is asked.
Wait NextFrame();
Wait Frames(int count);
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait Until(std::function<bool()> test);
Wait While(std::function<bool()> test);

// These end after this frame's late updates, and after the next fixed step.
Wait EndOfFrame();
Wait NextFixedStep();

// A function that can wait. Calling it does nothing yet: hand it to Component::StartRoutine, or `co_await` it from
// another routine, which runs it like a call. A routine that is a member function also ends with its own object.
class [[nodiscard]] Routine {
public:
    struct Promise;
    using Handle = std::coroutine_handle<Promise>;

    struct Promise {
        Promise() = default;
        template <std::derived_from<Tracked> Self, class... Args>
        explicit Promise(const Self& self, const Args&...) : Object(self.Life()) {}

        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }
        void Suspend(Wait wait) const;

        LifeId Object;
        RoutineTask* Task = nullptr;
        Handle Caller;
        std::exception_ptr Failure;
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend struct RoutineTask;

    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

// A started routine or delayed call. Dropping the handle lets it run on; `co_await` waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_Task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    // Harmless when it is not running. A routine that stops itself runs on to its next wait.
    void Stop();

    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineTask> m_Task;
};

template <class T>
concept SurvivesWaiting = !std::is_reference_v<T> && !std::is_pointer_v<T> && !std::same_as<T, std::string_view>;

} // namespace Engine

// Refuses, at compile time, the routines whose parameters could dangle while they wait.
template <class... Args>
struct std::coroutine_traits<Engine::Routine, Args...> {
    static_assert((Engine::SurvivesWaiting<Args> && ...), "a routine takes its parameters by value or by Ref");
    using promise_type = Engine::Routine::Promise;
};

template <class Self, class... Args>
struct std::coroutine_traits<Engine::Routine, Self&, Args...> {
    static_assert(std::derived_from<Self, Engine::Tracked>, "a member routine needs a Tracked class; a lambda is none");
    static_assert((Engine::SurvivesWaiting<Args> && ...), "a routine takes its parameters by value or by Ref");
    using promise_type = Engine::Routine::Promise;
};
