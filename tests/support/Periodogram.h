// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <complex>
#include <cstddef>
#include <vector>

// The power spectrum of one stretch of a channel through a Hann window: a plain
// radix-2 transform, enough for the tests' listening.
class Periodogram {
public:
    Periodogram(int size, int sampleRate);

    // Takes `size` samples, every `stride`-th float from `samples` (2 for one channel
    // of an interleaved stereo stream).
    void analyse(const float* samples, int stride);

    int size() const { return size_; }
    double binHz() const { return static_cast<double>(sampleRate_) / size_; }
    int bin(double hz) const { return static_cast<int>(hz / binHz() + 0.5); }
    // |X(k)|^2 for k in 0..size/2.
    double power(int k) const { return power_[static_cast<std::size_t>(k)]; }
    // The amplitude of a steady sine whose peak lies in bin k.
    double amplitude(double power) const;

private:
    int size_;
    int sampleRate_;
    std::vector<double> window_;
    std::vector<std::complex<double>> twiddles_;
    std::vector<std::complex<double>> data_;
    std::vector<double> power_;
};
