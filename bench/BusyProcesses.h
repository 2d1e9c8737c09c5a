// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Processes that only spin, as other work on a busy desktop does, for as long as the
// object lives.
class BusyProcesses {
public:
    explicit BusyProcesses(int count)
    {
        for (int n = 0; n < count; ++n) {
            const pid_t child = fork();
            if (child == 0) {
                execlp("sh", "sh", "-c", "while :; do :; done", static_cast<char*>(nullptr));
                _exit(1);
            }
            children_.push_back(child);
        }
    }
    ~BusyProcesses()
    {
        for (pid_t child : children_) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
    }
    BusyProcesses(const BusyProcesses&) = delete;
    BusyProcesses& operator=(const BusyProcesses&) = delete;

private:
    std::vector<pid_t> children_;
};
