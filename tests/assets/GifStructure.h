// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QRgb>

#include <optional>
#include <string>
#include <vector>

// The block structure of a GIF file, read straight from its bytes, so that tests can
// check what a decoder would hide: table sizes, flags, the graphic control extension.
struct GifStructure {
    struct Control {
        bool transparentFlag = false;
        int transparentIndex = 0;
    };
    struct Image {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool localTable = false;
        bool interlaced = false;
        std::optional<Control> control; // the graphic control extension just before it
    };

    std::string version; // "GIF89a" or "GIF87a"
    int width = 0;
    int height = 0;
    bool globalTable = false;
    int globalTableSize = 0;
    std::vector<QRgb> palette;
    int controlCount = 0;
    std::vector<Image> images;
    bool complete = false; // every block read up to the trailer

    static GifStructure parse(const QByteArray& bytes);
};
