// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ProcessFigures.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <string>

long ProcessFigures::status(const std::string& field)
{
    std::ifstream file("/proc/self/status");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

long ProcessFigures::residentKiB()
{
    return status("VmRSS");
}

long ProcessFigures::peakResidentKiB()
{
    return status("VmHWM");
}

std::map<std::string, long> ProcessFigures::residentByKind()
{
    std::ifstream command("/proc/self/cmdline");
    std::string program;
    std::getline(command, program, '\0');
    program = program.substr(program.find_last_of('/') + 1);

    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, long> kinds;
    std::string kind = "other";
    std::string line;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            kinds[kind] += std::stol(line.substr(4));
            continue;
        }
        // A mapping starts with its address range, "start-end"; then permissions,
        // offset, device, inode and the path or a name such as [heap].
        const std::string range = line.substr(0, line.find(' '));
        if (range.find('-') == std::string::npos || range.find_first_not_of("0123456789abcdef-") != std::string::npos)
            continue;
        const auto nameStart = line.find_first_of("/[");
        const std::string name = nameStart == std::string::npos ? std::string() : line.substr(nameStart);
        if (name.empty() || name == "[heap]")
            kind = "heap";
        else if (name.find("/libQt6") != std::string::npos)
            kind = "Qt libraries";
        else if (name.find("/fonts/") != std::string::npos)
            kind = "font files";
        else if (name.find(".so") != std::string::npos)
            kind = "other libraries";
        else if (!program.empty() && name.size() > program.size()
            && name.compare(name.size() - program.size() - 1, program.size() + 1, "/" + program) == 0)
            kind = "program";
        else
            kind = "other";
    }
    return kinds;
}

double ProcessFigures::cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ProcessFigures::median(std::vector<double> values)
{
    return percentile(std::move(values), 0.5);
}

// Nearest rank.
double ProcessFigures::percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double ProcessFigures::mean(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}
