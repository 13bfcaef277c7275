/*
 * Checks on which thread a mailbox runs its notices, and when.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/services/Mailbox.h"

TEST(MailboxTest, NoticesRunOnTheDeliveringThreadAndNeverInsideTheirCause) {
    Mailbox mailbox;
    std::vector<std::thread::id> ranOn;
    const auto note = [&] { ranOn.push_back(std::this_thread::get_id()); };
    std::jthread([&] {
        mailbox.Post([&] {
            note();
            mailbox.Post(note);
        });
    }).join();

    mailbox.Deliver(0);
    EXPECT_THAT(ranOn, testing::ElementsAre(std::this_thread::get_id()));
    // The notice posted from within the first one had to wait for this second call, so a notice
    // cannot run nested.
    mailbox.Deliver(0);
    EXPECT_EQ(ranOn.size(), 2);
}
