// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "assets/Pictures.h"

#include <algorithm>

namespace assets {

namespace {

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
    const auto row = std::find_if(
        kPictureTable.begin(), kPictureTable.end(), [id](const PictureBinding& row) { return row.id == id; });
    return *row;
}

const char* resourcePath(PictureId id)
{
    return binding(id).resource;
}

PictureId spritePicture(int kind)
{
    return kSpritePictures.at(static_cast<std::size_t>(kind));
}

} // namespace assets
