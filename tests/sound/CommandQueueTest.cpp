// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "sound/CommandQueue.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using sound::Command;
using sound::CommandQueue;

Command numbered(int n)
{
    return {.type = Command::Type::Voice, .top = static_cast<float>(n)};
}

TEST(CommandQueue, HandsEveryCommandAcrossThreadsInOrder)
{
    CommandQueue queue;
    constexpr int kCount = 200000;
    std::thread consumer([&] {
        Command command;
        for (int expected = 0; expected < kCount;) {
            if (!queue.pop(command))
                continue;
            ASSERT_EQ(command.top, static_cast<float>(expected));
            ++expected;
        }
    });
    for (int n = 0; n < kCount;) {
        if (queue.push(numbered(n)))
            ++n; // a full ring is retried here only; the game drops instead
    }
    consumer.join();
    Command left;
    EXPECT_FALSE(queue.pop(left));
}

TEST(CommandQueue, AFullRingDropsTheNewestAndKeepsTheRest)
{
    CommandQueue queue;
    for (std::size_t n = 0; n < CommandQueue::kCapacity; ++n)
        ASSERT_TRUE(queue.push(numbered(static_cast<int>(n))));
    EXPECT_FALSE(queue.push(numbered(-1)));
    Command command;
    for (std::size_t n = 0; n < CommandQueue::kCapacity; ++n) {
        ASSERT_TRUE(queue.pop(command));
        EXPECT_EQ(command.top, static_cast<float>(n));
    }
    EXPECT_FALSE(queue.pop(command));
    EXPECT_TRUE(queue.push(numbered(7))); // room again once read
}

} // namespace
