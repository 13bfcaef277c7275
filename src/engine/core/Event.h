#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Keeps a handler subscribed to an `Event` until it dies or is assigned over. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> handler) : handler(std::move(handler)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

private:
    std::shared_ptr<void> handler;
};

/// Calls its handlers in the order they subscribed. Components subscribe with `Component::Listen`.
///
/// While it is being raised, a handler that unsubscribes is skipped and a new one waits for the next time.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        if (raising == 0) std::erase_if(handlers, [](const auto& entry) { return entry.expired(); });
        auto shared = std::make_shared<Handler>(std::move(handler));
        handlers.push_back(shared);
        return Subscription(std::move(shared));
    }

    void Raise(Args... args) {
        ++raising;
        for (size_t i = 0, count = handlers.size(); i < count; ++i) {
            if (const auto handler = handlers[i].lock()) (*handler)(args...);
        }
        --raising;
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers;
    int raising = 0;
};
