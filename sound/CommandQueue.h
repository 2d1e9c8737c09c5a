// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Command.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace sound {

// A fixed ring from one producer (the game thread) to one consumer (the audio
// callback), with no lock: neither side ever waits for the other, and nothing is
// allocated after construction. When the consumer has stopped (a device that
// vanished), the ring fills and later commands are dropped.
class CommandQueue {
public:
    static constexpr std::size_t kCapacity = 256; // a power of two; hundreds of ticks' worth

    // Producer side. False when the ring is full and the command was dropped.
    bool push(const Command& command)
    {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head - tail_.load(std::memory_order_acquire) == kCapacity)
            return false;
        slots_[head % kCapacity] = command;
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

    // Consumer side. False when nothing is waiting.
    bool pop(Command& command)
    {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (head_.load(std::memory_order_acquire) == tail)
            return false;
        command = slots_[tail % kCapacity];
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<Command, kCapacity> slots_{};
    // Apart, so the two threads do not share a cache line.
    alignas(64) std::atomic<std::size_t> head_{0}; // next slot the producer writes
    alignas(64) std::atomic<std::size_t> tail_{0}; // next slot the consumer reads
};

} // namespace sound
