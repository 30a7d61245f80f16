// SPDX-License-Identifier: MIT
#pragma once

#include <coroutine>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace rex::autoplay {

// Why a play could not go on: what was waited for, or what was not where a child would look.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A play that spans frames, written as a coroutine: it queues input, then waits for the next
// frame (Pilot::frame) or for another Script (co_await child). A script starts suspended; the
// pilot resumes it once per frame. An exception ends the script and comes out of the co_await
// that awaited it, so a Failure travels up to whoever catches it.
class Script {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the script awaiting this one, if any
    std::exception_ptr error;

    Script get_return_object() {
      return Script(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ToAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
          auto next = h.promise().continuation;
          return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return ToAwaiter{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Script() = default;
  Script(Script&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Script& operator=(Script&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  ~Script() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  // The exception the script ended with, rethrown (nothing if it ended well).
  void rethrowError() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

  // Awaiting a script runs it to its end before the awaiting script goes on.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const { rethrowError(); }

 private:
  explicit Script(Handle h) : handle_(h) {}
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

}  // namespace rex::autoplay
