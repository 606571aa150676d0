#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Engine;
class Component;
struct RoutineRecord;

/// Identifies a running routine; stays safe to use after the routine has ended.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no routine
    bool valid() const { return generation != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

/// What a suspended routine waits for; polled by the engine once per frame (or per fixed step).
enum class WaitKind : uint8_t {
    None,         // not suspended, or finished
    NextFrame,    // after Update of the next frame
    Seconds,      // scaled game time reaches `until`
    RealSeconds,  // unscaled time reaches `until`
    EndOfFrame,   // end of this frame
    FixedUpdate,  // after the next fixed step
    Until,        // predicate() becomes true (checked after Update)
    While,        // predicate() becomes false
    Poll,         // poll(pollObject) becomes true: HTTP requests, async scene loads, ...
    Child,        // a nested routine runs
};

/// The wait state of one suspended routine frame.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    int64_t frame = 0;   // frame in which the wait started: a wait never ends in that frame
    uint64_t epoch = 0;  // resume pass in which it started (end-of-frame and fixed-step waits)
    const std::function<bool()>* predicate = nullptr;
    const void* pollObject = nullptr;
    bool (*poll)(const void*) = nullptr;
};

/// Anything with `bool IsDone()` can be awaited in a routine: it is polled once per frame,
/// after Update, until it answers true (HTTP requests, AsyncOperation, game objects...).
template <class T>
concept Pollable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

/// The return type of a routine (a C++20 coroutine), usually a member of a component:
///
///     Routine FindPlayer() { co_await WaitForSeconds(2.0f); player = ...; }
///     StartCoroutine(FindPlayer());
///
/// A routine does nothing until started with Component::StartCoroutine, which runs it at once
/// up to its first wait. Awaiting another Routine runs that one nested, to its end. An
/// exception escaping a routine ends the whole chain and is logged with the component.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Engine* engine = nullptr;
        RoutineRecord* record = nullptr;
        Handle parent;
        RoutineWait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Any object with IsDone() becomes a poll wait; a RoutineHandle waits for that routine to
        // end; engine waits pass through.
        template <class A>
        decltype(auto) await_transform(A&& awaitable) {
            using Plain = std::remove_cvref_t<A>;
            if constexpr (std::is_same_v<Plain, RoutineHandle>) {
                return WaitForRoutineEnd{awaitable};
            } else if constexpr (Pollable<Plain> && !requires(Plain & a) { a.await_ready(); }) {
                return PollWait{&awaitable, [](const void* p) {
                                    return static_cast<bool>(static_cast<const Plain*>(p)->IsDone());
                                }};
            } else {
                return std::forward<A>(awaitable);
            }
        }

        // Waits until another started routine has ended (`co_await StartCoroutine(Other());`).
        struct WaitForRoutineEnd {
            RoutineHandle handle;
            Engine* engine = nullptr;
            bool await_ready() const { return !handle.valid(); }
            void await_suspend(Handle h);
            void await_resume() const {}
            bool IsDone() const;
        };

        // The suspension of a poll wait on any Pollable.
        struct PollWait {
            const void* object;
            bool (*poll)(const void*);
            bool await_ready() const { return poll(object); }
            void await_suspend(Handle h);
            void await_resume() const {}
        };
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Whether this object holds a routine that has not been started.
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it nested, in the awaiting routine's context.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

    /// Hands the coroutine over (used by the engine when starting it).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {
// Arms the wait of a suspending routine frame; defined with the scheduler.
void ArmWait(Routine::Handle h, RoutineWait wait);
}  // namespace detail

/// Base of the engine's waits: suspends always, the engine resumes.
struct EngineWait {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

/// Waits this many seconds of scaled game time (stands still while timeScale is 0).
struct WaitForSeconds : EngineWait {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const;
};

/// Waits this many seconds of unscaled time.
struct WaitForSecondsRealtime : EngineWait {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const;
};

/// Resumes in the next frame, after Update.
struct NextFrame : EngineWait {
    void await_suspend(Routine::Handle h) const;
};

/// Resumes at the end of this frame, after LateUpdate.
struct WaitForEndOfFrame : EngineWait {
    void await_suspend(Routine::Handle h) const;
};

/// Resumes after the next fixed step.
struct WaitForFixedUpdate : EngineWait {
    void await_suspend(Routine::Handle h) const;
};

/// Resumes after Update of the first frame in which the condition holds (checked at once too).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes after Update of the first frame in which the condition no longer holds.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
