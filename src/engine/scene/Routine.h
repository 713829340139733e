/// Routines: work that spans frames, written as coroutines.
///
///     Routine Door::OpenLater(float delay) {
///         co_await Seconds(delay);
///         co_await Swing();  // another routine, run to its end
///     }
///
/// A routine never resumes after its host, or the object whose operation it is, has gone. Stopping one destroys its
/// locals, so a guard object in it always runs.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/base/BlockPool.h"
#include "engine/base/Callback.h"

namespace Engine {

class RoutineRun;

/// What a suspended routine waits for. Make one with the functions below.
struct Wait {
    enum class For { NextFrame, EndOfFrame, GameTime, Condition };

    For what = For::NextFrame;
    double deadline = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
/// Resumes after this frame has been drawn.
Wait EndOfFrame();
/// Waits at least one frame.
Wait Seconds(double seconds);
/// Tests at once and then once a frame. The condition may capture the routine's locals and its object.
Wait Until(std::function<bool()> condition);

/// A routine that has not started. Await it, or give it to `StartRoutine`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

    /// Makes a free function's routine end with an object, as the routine of an operation does by itself.
    Routine OwnedBy(Lifeline owner) &&;

private:
    friend class RoutineRun;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// A started routine. Dropping the handle lets the routine run on; awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    bool IsRunning() const;
    /// Safe at any time, also from inside the routine, which then ends at its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> m_run;
};

/// Runs the routine's first step inside this call, and the later ones after each frame's updates while `host` lives.
RoutineHandle StartRoutine(const Object& host, Routine routine);
void StopRoutines(const Object& host);

/// Calls `action` after that much game time, unless its owner has gone.
RoutineHandle CallAfter(double seconds, Action<> action);
RoutineHandle CallRepeating(double firstAfter, double interval, Action<> action);

struct Routine::promise_type {
    struct WaitAwaiter {
        bool ready;
        bool await_ready() const { return ready; }
        void await_suspend(Frame) const {}
        void await_resume() const {}
    };

    struct RoutineAwaiter {
        Routine inner;
        bool await_ready() const { return !inner.m_frame; }
        void await_suspend(Frame outer) const;
        void await_resume() const;
    };

    promise_type() = default;
    /// The compiler passes the coroutine's arguments, the object first.
    template <std::derived_from<Object> Self, class... Args>
    promise_type(const Self& self, const Args&...) : owner(static_cast<const Object&>(self).GetLifeline()) {}

    /// Frames are recycled, so that starting a routine in mid-game allocates nothing once the pool is warm.
    static void* operator new(std::size_t size) { return TakeBlock(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { GiveBackBlock(frame, size); }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait);
    WaitAwaiter await_transform(RoutineHandle other);
    RoutineAwaiter await_transform(Routine inner) { return {std::move(inner)}; }

    Lifeline owner = Lifeline::Forever();
    RoutineRun* run = nullptr;
    std::exception_ptr error;
};

namespace Detail {
template <class T>
constexpr bool kOutlivesCall = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;
}

}  // namespace Engine

/// Refuses the parameters that would dangle after the first wait.
template <class First, class... Rest>
struct std::coroutine_traits<Engine::Routine, First, Rest...> {
    static_assert(Engine::Detail::kOutlivesCall<First> || std::derived_from<std::remove_cvref_t<First>, Engine::Object>,
                  "a routine is a free function or an operation of an Object, and never a lambda");
    static_assert((Engine::Detail::kOutlivesCall<Rest> && ...), "a routine takes values and handles, not references");
    using promise_type = Engine::Routine::promise_type;
};
