// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "Periodogram.h"

#include <cmath>
#include <numbers>
#include <utility>

Periodogram::Periodogram(int size, int sampleRate)
    : size_(size)
    , sampleRate_(sampleRate)
    , window_(static_cast<std::size_t>(size))
    , twiddles_(static_cast<std::size_t>(size / 2))
    , data_(static_cast<std::size_t>(size))
    , power_(static_cast<std::size_t>(size / 2 + 1))
{
    for (int n = 0; n < size; ++n)
        window_[static_cast<std::size_t>(n)] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / size);
    for (int k = 0; k < size / 2; ++k)
        twiddles_[static_cast<std::size_t>(k)] = std::polar(1.0, -2 * std::numbers::pi * k / size);
}

void Periodogram::analyse(const float* samples, int stride)
{
    const auto n = static_cast<std::size_t>(size_);
    for (std::size_t i = 0; i < n; ++i)
        data_[i] = window_[i] * samples[i * static_cast<std::size_t>(stride)];
    // Bit-reversed order, then butterflies.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(data_[i], data_[j]);
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::size_t step = n / length;
        for (std::size_t start = 0; start < n; start += length) {
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> odd = twiddles_[k * step] * data_[start + k + length / 2];
                data_[start + k + length / 2] = data_[start + k] - odd;
                data_[start + k] += odd;
            }
        }
    }
    for (std::size_t k = 0; k <= n / 2; ++k)
        power_[k] = std::norm(data_[k]);
}

double Periodogram::amplitude(double power) const
{
    // A sine of amplitude A peaks at A * size / 4 through a Hann window.
    return 4 * std::sqrt(power) / size_;
}
