// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

// Figures of this process and small statistics over samples.
class ProcessFigures {
public:
    static long residentKiB();     // VmRSS
    static long peakResidentKiB(); // VmHWM
    static double cpuSeconds();    // user + system, getrusage
    // Any number /proc/self/status gives, such as "RssAnon" (KiB) or "Threads".
    static long status(const std::string& field);

    // Resident memory now, KiB, by what it holds (from /proc/self/smaps): "Qt
    // libraries", "other libraries", "font files", "program" (code and embedded
    // pictures), "heap" (decoded pictures, window buffers, glyph caches, ...),
    // "other".
    static std::map<std::string, long> residentByKind();

    static double median(std::vector<double> values);
    static double percentile(std::vector<double> values, double fraction);
    static double mean(const std::vector<double>& values);
};
