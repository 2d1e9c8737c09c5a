// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "assets/Pictures.h"

#include "platform/ImageBox.h"
#include "platform/Window.h"

#include <algorithm>

namespace assets {

namespace {

// From this many device pixels to a logical one, art at twice the pixels is sharper
// than plain art scaled up.
constexpr qreal kDoubledArtFrom = 1.5;
constexpr qreal kDoubledArtScale = 2;

constexpr std::array<PictureId, 6> kSpritePictures{
    PictureId::Apple,
    PictureId::Banana,
    PictureId::Pear,
    PictureId::Gorilla,
    PictureId::Rhinoceros,
    PictureId::Elephant,
};

} // namespace

const PictureBinding& binding(PictureId id)
{
    return *std::ranges::find(kPictureTable, id, &PictureBinding::id);
}

platform::Picture picture(PictureId id, qreal devicePixelRatio)
{
    const PictureBinding& row = binding(id);
    if (devicePixelRatio < kDoubledArtFrom)
        return platform::Picture::fromResource(row.resource);
    return platform::Picture::fromResource(row.resource2x, kDoubledArtScale);
}

platform::ImageBox* imageBox(platform::Window& owner, core::TwipRect place, PictureId id)
{
    return new platform::ImageBox(owner, place, binding(id).stretch, picture(id, owner.devicePixelRatioF()));
}

PictureId spritePicture(int kind)
{
    return kSpritePictures.at(static_cast<std::size_t>(kind));
}

} // namespace assets
