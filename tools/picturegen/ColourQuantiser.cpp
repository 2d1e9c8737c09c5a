// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ColourQuantiser.h"

#include "FigureEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kRefinementRounds = 6;

struct WeightedColour {
    std::array<int, 3> rgb;
    std::int64_t count;
};

// A box of the median cut: a run of `colours`.
struct Box {
    std::size_t begin;
    std::size_t end;
};

int channelRange(const std::vector<WeightedColour>& colours, const Box& box, int channel)
{
    int low = 255;
    int high = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        low = std::min(low, colours[i].rgb[channel]);
        high = std::max(high, colours[i].rgb[channel]);
    }
    return high - low;
}

std::int64_t boxWeight(const std::vector<WeightedColour>& colours, const Box& box)
{
    std::int64_t weight = 0;
    for (std::size_t i = box.begin; i < box.end; ++i)
        weight += colours[i].count;
    return weight;
}

// Perceptual weights keep greens and reds apart better than plain RGB distance.
int distance(const std::array<int, 3>& a, const std::array<int, 3>& b)
{
    const int dr = a[0] - b[0];
    const int dg = a[1] - b[1];
    const int db = a[2] - b[2];
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

std::vector<std::array<int, 3>> medianCut(std::vector<WeightedColour> colours, int wanted)
{
    std::vector<Box> boxes{{0, colours.size()}};
    while (static_cast<int>(boxes.size()) < wanted) {
        // Split the box with the largest spread weighted by its pixel count.
        int best = -1;
        double bestScore = 0;
        int bestChannel = 0;
        for (int b = 0; b < static_cast<int>(boxes.size()); ++b) {
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            for (int channel = 0; channel < 3; ++channel) {
                const double score = static_cast<double>(channelRange(colours, boxes[b], channel))
                    * std::sqrt(static_cast<double>(boxWeight(colours, boxes[b])));
                if (score > bestScore) {
                    bestScore = score;
                    best = b;
                    bestChannel = channel;
                }
            }
        }
        if (best < 0)
            break;
        Box& box = boxes[best];
        std::stable_sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
            colours.begin() + static_cast<std::ptrdiff_t>(box.end),
            [bestChannel](
                const WeightedColour& a, const WeightedColour& b) { return a.rgb[bestChannel] < b.rgb[bestChannel]; });
        const std::int64_t half = boxWeight(colours, box) / 2;
        std::int64_t running = 0;
        std::size_t split = box.begin + 1;
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            running += colours[i].count;
            split = i + 1;
            if (running >= half)
                break;
        }
        const Box upper{split, box.end};
        box.end = split;
        boxes.push_back(upper);
    }

    std::vector<std::array<int, 3>> palette;
    for (const Box& box : boxes) {
        std::array<std::int64_t, 3> sum{};
        const std::int64_t weight = boxWeight(colours, box);
        for (std::size_t i = box.begin; i < box.end; ++i)
            for (int c = 0; c < 3; ++c)
                sum[c] += static_cast<std::int64_t>(colours[i].rgb[c]) * colours[i].count;
        palette.push_back({static_cast<int>((sum[0] + weight / 2) / weight),
            static_cast<int>((sum[1] + weight / 2) / weight), static_cast<int>((sum[2] + weight / 2) / weight)});
    }
    return palette;
}

int nearest(const std::vector<std::array<int, 3>>& palette, const std::array<int, 3>& rgb)
{
    int best = 0;
    int bestDistance = distance(palette[0], rgb);
    for (int i = 1; i < static_cast<int>(palette.size()); ++i) {
        const int d = distance(palette[i], rgb);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void refine(std::vector<std::array<int, 3>>& palette, const std::vector<WeightedColour>& colours)
{
    for (int round = 0; round < kRefinementRounds; ++round) {
        std::vector<std::array<std::int64_t, 4>> sums(palette.size(), {0, 0, 0, 0});
        for (const WeightedColour& colour : colours) {
            auto& sum = sums[static_cast<std::size_t>(nearest(palette, colour.rgb))];
            for (int c = 0; c < 3; ++c)
                sum[c] += colour.rgb[c] * colour.count;
            sum[3] += colour.count;
        }
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const std::int64_t weight = sums[i][3];
            if (weight == 0)
                continue;
            for (int c = 0; c < 3; ++c)
                palette[i][c] = static_cast<int>((sums[i][c] + weight / 2) / weight);
        }
    }
}

std::array<int, 3> channels(QRgb pixel)
{
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// The palette of `wanted` colours for the listed pixels.
std::vector<std::array<int, 3>> buildPalette(const std::vector<QRgb>& pixels, int wanted)
{
    std::map<QRgb, std::int64_t> histogram;
    for (QRgb pixel : pixels)
        ++histogram[pixel & 0xffffffu];
    std::vector<WeightedColour> colours;
    colours.reserve(histogram.size());
    for (const auto& [rgb, count] : histogram)
        colours.push_back({channels(rgb), count});
    auto palette = medianCut(colours, wanted);
    refine(palette, colours);
    return palette;
}

// Maps pixels to palette indexes, optionally with Floyd-Steinberg error diffusion.
class Mapper {
public:
    explicit Mapper(const std::vector<std::array<int, 3>>& palette)
        : palette_(palette)
    {
    }

    int indexOf(const std::array<int, 3>& rgb)
    {
        const std::uint32_t key = static_cast<std::uint32_t>((rgb[0] << 16) | (rgb[1] << 8) | rgb[2]);
        const auto found = cache_.find(key);
        if (found != cache_.end())
            return found->second;
        const int index = nearest(palette_, rgb);
        cache_.emplace(key, index);
        return index;
    }

    const std::array<int, 3>& colour(int index) const { return palette_[static_cast<std::size_t>(index)]; }

private:
    const std::vector<std::array<int, 3>>& palette_;
    std::unordered_map<std::uint32_t, int> cache_;
};

std::vector<int> mapPixels(const QImage& picture, const std::vector<std::array<int, 3>>& palette, bool dither)
{
    const int width = picture.width();
    const int height = picture.height();
    Mapper mapper(palette);
    std::vector<int> result(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Error carried to the current and next row, in 1/16 units.
    std::vector<std::array<int, 3>> errorHere(static_cast<std::size_t>(width) + 2, {0, 0, 0});
    std::vector<std::array<int, 3>> errorNext(static_cast<std::size_t>(width) + 2, {0, 0, 0});
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        std::fill(errorNext.begin(), errorNext.end(), std::array<int, 3>{0, 0, 0});
        for (int x = 0; x < width; ++x) {
            auto rgb = channels(line[x]);
            if (dither) {
                for (int c = 0; c < 3; ++c)
                    rgb[c] = std::clamp(rgb[c] + errorHere[static_cast<std::size_t>(x) + 1][c] / 16, 0, 255);
            }
            const int index = mapper.indexOf(rgb);
            result[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = index;
            if (dither) {
                const auto& chosen = mapper.colour(index);
                for (int c = 0; c < 3; ++c) {
                    // Damped to 3/4 so flat areas stay flat.
                    const int error = (rgb[c] - chosen[c]) * 3 / 4;
                    errorHere[static_cast<std::size_t>(x) + 2][c] += error * 7;
                    errorNext[static_cast<std::size_t>(x)][c] += error * 3;
                    errorNext[static_cast<std::size_t>(x) + 1][c] += error * 5;
                    errorNext[static_cast<std::size_t>(x) + 2][c] += error * 1;
                }
            }
        }
        std::swap(errorHere, errorNext);
    }
    return result;
}

QRgb toRgb(const std::array<int, 3>& rgb)
{
    return qRgb(rgb[0], rgb[1], rgb[2]);
}

} // namespace

IndexedImage ColourQuantiser::quantise(const QImage& picture, bool dither)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> pixels;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        pixels.insert(pixels.end(), line, line + rgb.width());
    }
    auto palette = buildPalette(pixels, 256);
    // A picture of few colours still gets a full table: pad with black.
    palette.resize(256, {0, 0, 0});

    IndexedImage result;
    result.width = rgb.width();
    result.height = rgb.height();
    const auto indexes = mapPixels(rgb, palette, dither);
    result.indexes.assign(indexes.begin(), indexes.end());
    for (std::size_t i = 0; i < 256; ++i)
        result.palette[i] = toRgb(palette[i]);
    return result;
}

IndexedImage ColourQuantiser::quantiseWithTransparency(
    const QImage& figure, int transparentIndex, QRgb transparentColour)
{
    const QImage argb = FigureEffects::straightened(figure);
    std::vector<QRgb> opaque;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0)
                opaque.push_back(line[x]);
    }
    auto palette = buildPalette(opaque, 255);
    // A figure of few colours still fills the table: pad with distinct near-black greys.
    for (int grey = 1; palette.size() < 255; ++grey)
        palette.push_back({grey, grey, grey});
    // No entry but the reserved one may carry the transparent colour.
    const auto reserved = channels(transparentColour);
    for (auto& entry : palette) {
        if (entry == reserved)
            entry[2] = reserved[2] > 0 ? reserved[2] - 1 : 1;
    }

    const auto opaqueIndexes = mapPixels(argb, palette, false);
    IndexedImage result;
    result.width = argb.width();
    result.height = argb.height();
    result.transparentIndex = transparentIndex;
    result.indexes.resize(opaqueIndexes.size());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const std::size_t at
                = static_cast<std::size_t>(y) * static_cast<std::size_t>(argb.width()) + static_cast<std::size_t>(x);
            if (qAlpha(line[x]) == 0) {
                result.indexes[at] = static_cast<std::uint8_t>(transparentIndex);
            } else {
                // Palette entries skip over the reserved index.
                const int entry = opaqueIndexes[at];
                result.indexes[at] = static_cast<std::uint8_t>(entry < transparentIndex ? entry : entry + 1);
            }
        }
    }
    for (int i = 0, entry = 0; i < 256; ++i)
        result.palette[static_cast<std::size_t>(i)] = i == transparentIndex
            ? (transparentColour | 0xff000000u)
            : toRgb(palette[static_cast<std::size_t>(entry++)]);
    return result;
}
