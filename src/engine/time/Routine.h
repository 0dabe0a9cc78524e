#pragma once
// Stepped routines: straight-line behaviour with waits, written as C++20 coroutines.
//   Routine Blink() { for (int i = 0; i < 3; ++i) { Show(); co_await Wait(0.1); Hide(); co_await Wait(0.1); } }
// The coroutine machinery stays behind this one header so that another standard library can
// be shimmed here alone.
#include <exception>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
#else
// An older libc++ (the browser build's) keeps the coroutine types in std::experimental.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

namespace engine {

class Routine {
 public:
  struct promise_type {
    double waitSeconds = 0;
    std::exception_ptr error;  // thrown inside the routine, thrown again by Step()
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // a routine runs up to its first wait as soon as it is started, not when it is created
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(h_); }
  bool Done() const { return !h_ || h_.done(); }
  // Runs to the next wait; returns the seconds to wait, or a negative value when finished.
  // What the routine throws comes out here, and the routine is then finished.
  double Step() {
    if (Done()) return -1;
    h_.resume();
    if (std::exception_ptr e = std::exchange(h_.promise().error, nullptr)) std::rethrow_exception(e);
    return h_.done() ? -1 : h_.promise().waitSeconds;
  }
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }

 private:
  Handle h_;
};

// co_await Wait(s): resume s game seconds later (0: in the next frame).
struct Wait {
  double seconds;
  explicit Wait(double s) : seconds(s < 0 ? 0 : s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
  void await_resume() const noexcept {}
};

}  // namespace engine
