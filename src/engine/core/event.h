#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace cindervale::engine {

/// The token of one subscriber of an event. Dropping it leaves the subscription in place; it may outlive the event.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<bool> active) : _active(std::move(active)) {}

  void Cancel() {
    if (const auto active = std::exchange(_active, {}).lock()) *active = false;
  }

 private:
  std::weak_ptr<bool> _active;
};

/// A subscription that ends with its owner, or when another is assigned over it.
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(Subscription token) : _token(std::move(token)) {}
  ScopedSubscription(ScopedSubscription&&) = default;
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) std::exchange(_token, std::move(other._token)).Cancel();
    return *this;
  }
  ~ScopedSubscription() { Cancel(); }

  void Cancel() { _token.Cancel(); }

 private:
  Subscription _token;
};

/// Calls its subscribers in the order they came. One who subscribes during a raise is first called by the next; one
/// who is cancelled during a raise is not called again. A subscriber's exception ends the raise and reaches the raiser.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Handler handler) {
    auto subscribers = std::make_shared<Subscribers>();
    if (_subscribers) {
      for (const auto& subscriber : *_subscribers) {
        if (subscriber->active) subscribers->push_back(subscriber);
      }
    }
    const auto added = subscribers->emplace_back(std::make_shared<Subscriber>(std::move(handler)));
    _subscribers = std::move(subscribers);
    return Subscription(std::shared_ptr<bool>(added, &added->active));
  }

  void Raise(Args... args) const {
    const auto snapshot = _subscribers;
    if (!snapshot) return;
    for (const auto& subscriber : *snapshot) {
      if (subscriber->active) subscriber->handler(args...);
    }
  }

  void Clear() { _subscribers.reset(); }

 private:
  struct Subscriber {
    explicit Subscriber(Handler function) : handler(std::move(function)) {}
    Handler handler;
    bool active = true;
  };
  using Subscribers = std::vector<std::shared_ptr<Subscriber>>;

  std::shared_ptr<const Subscribers> _subscribers;
};

}  // namespace cindervale::engine
