/*
 * Holds notices until they are due on a clock that only Deliver moves: a delay of 0.1 posted at
 * 2.0 is due at 2.1.
 */
#include "platform/services/Mailbox.h"

void Mailbox::Post(std::function<void()> notice, double delay) {
    const std::scoped_lock lock(mutex);
    letters.push_back({std::move(notice), now + delay});
}

void Mailbox::Deliver(double elapsed) {
    std::vector<std::function<void()>> notices;
    {
        const std::scoped_lock lock(mutex);
        now += elapsed;
        const auto isDue = [this](const Letter& letter) { return letter.due <= now; };
        for (Letter& letter : letters) {
            if (isDue(letter)) notices.push_back(std::move(letter.notice));
        }
        std::erase_if(letters, isDue);
    }
    // The lock is released by now, because a notice may call Post, which takes it again.
    for (const auto& notice : notices) notice();
}
