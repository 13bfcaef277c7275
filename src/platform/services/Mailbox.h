#pragma once

#include <functional>
#include <mutex>
#include <vector>

/// Carries the notices of outside services to the main thread, where they are delivered between frames.
class Mailbox {
public:
    /// May be called from any thread. `delay` is in seconds that the app spends in the foreground.
    void Post(std::function<void()> notice, double delay = 0);
    /// Runs the notices that are due, in the order they were posted. What they post waits for the next delivery.
    void Deliver(double elapsed);

private:
    struct Letter {
        std::function<void()> notice;
        double due;
    };

    std::mutex mutex;
    std::vector<Letter> letters;
    double now = 0;
};
