#pragma once

#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/time/coroutine.h"

namespace platform {

class Clock;
class RoutineScheduler;

// A timed routine: a coroutine that suspends itself with `co_await` on one of the waits
// below and is resumed by a RoutineScheduler on a later frame. It runs to its first wait
// when started. Routines belong to an owner (a component) and end with it.
class Routine {
 public:
  struct promise_type {
    enum class Wait { Frame, GameTime, RealTime, Condition };

    RoutineScheduler* scheduler = nullptr;
    Wait wait = Wait::Frame;
    std::uint64_t notBeforeFrame = 0;
    double deadline = 0;
    const void* condition = nullptr;
    bool (*test)(const void*) = nullptr;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to a scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

namespace detail {
// Records in the suspended routine's promise when it may go on.
void ArmWait(Routine::promise_type& promise, Routine::promise_type::Wait wait, double seconds);
}  // namespace detail

// Resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::ArmWait(h.promise(), Routine::promise_type::Wait::Frame, 0);
  }
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time: stretched by a time scale below 1, stopped at 0.
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::ArmWait(h.promise(), Routine::promise_type::Wait::GameTime, seconds);
  }
  void await_resume() const noexcept {}
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::ArmWait(h.promise(), Routine::promise_type::Wait::RealTime, seconds);
  }
  void await_resume() const noexcept {}
};

// Waits until the predicate holds, tested once a frame from the next frame on. The predicate
// lives in the routine's own frame, so waiting allocates nothing.
template <class Predicate>
struct WaitUntil {
  // GCC 12 destroys a temporary inside a co_await expression twice; a predicate that owns
  // something (a shared_ptr capture, say) would be freed twice. Capture pointers or values.
  static_assert(std::is_trivially_destructible_v<Predicate>,
                "a WaitUntil predicate must be trivially destructible: capture pointers, not owners");
  Predicate predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    auto& promise = h.promise();
    detail::ArmWait(promise, Routine::promise_type::Wait::Condition, 0);
    promise.condition = &predicate;
    promise.test = [](const void* p) { return (*static_cast<const Predicate*>(p))(); };
  }
  void await_resume() const noexcept {}
};
template <class Predicate>
WaitUntil(Predicate) -> WaitUntil<Predicate>;

// An identifier of a started routine, to stop it.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(RoutineId, RoutineId) = default;
};

}  // namespace platform
