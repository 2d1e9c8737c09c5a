// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// Times programs from exec to the "painted" line they print after their first
// paint, alternating them so both see the same machine state.
//   startup_bench <floor> <program> [runs] [target ratio, default 1.2; 0: none]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double timeToPaintMs(const char* program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string out;
    char buffer[256];
    double ms = -1;
    ssize_t n;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
        if (ms < 0 && out.find("painted\n") != std::string::npos)
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench <floor> <program> [runs] [target ratio]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    const double target = argc > 4 ? std::atof(argv[4]) : 1.2;
    timeToPaintMs(argv[1]); // warms the file cache for both
    timeToPaintMs(argv[2]);
    std::vector<double> floor;
    std::vector<double> program;
    for (int i = 0; i < runs; ++i) {
        floor.push_back(timeToPaintMs(argv[1]));
        program.push_back(timeToPaintMs(argv[2]));
    }
    const double ratio = median(program) / median(floor);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const auto name = [](const std::string& path) { return path.substr(path.find_last_of('/') + 1); };
    std::printf("Start-up, exec to first paint (%s, median of %d runs each, alternating): %s %.1f ms, "
                "%s %.1f ms; ratio %.2f",
        platform ? platform : "default platform", runs, name(argv[2]).c_str(), median(program), name(argv[1]).c_str(),
        median(floor), ratio);
    if (target > 0)
        std::printf(" (target: within %.1f) -> %s\n", target, ratio <= target ? "met" : "MISSED");
    else
        std::printf("\n");
    return 0;
}
