#pragma once

#include <chrono>
#include <vector>

// Figures of this process and small statistics over samples.
class ProcessFigures {
public:
    static long residentKiB();      // VmRSS
    static long peakResidentKiB();  // VmHWM
    static double cpuSeconds();     // user + system, getrusage

    static double median(std::vector<double> values);
    static double percentile(std::vector<double> values, double fraction);
    static double mean(const std::vector<double>& values);
};
