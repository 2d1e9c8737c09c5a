// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "assets/Pictures.h"
#include "core/TwipRect.h"
#include "platform/ImageBox.h"
#include "platform/Picture.h"
#include "platform/Window.h"

namespace screens {

// A picture decoded from its embedded resource, in the art that suits the screen the
// window `owner` opens on. Only that art is decoded: a window moved later to a screen
// of another scale draws it smoothly scaled.
inline platform::Picture boundPicture(const platform::Window& owner, assets::PictureId id)
{
    const assets::PictureBinding& binding = assets::binding(id);
    return platform::Picture::fromResource(binding.resource, binding.resource2x, owner.devicePixelRatioF());
}

// The image box that shows `id`, stretched or not as the picture table binds it.
inline platform::ImageBox* boundImageBox(platform::Window& owner, core::TwipRect place, assets::PictureId id)
{
    return new platform::ImageBox(owner, place, assets::binding(id).stretch, boundPicture(owner, id));
}

// The same, for a picture no other box is ever given (all but the sprite bank's):
// kept only as the box draws it.
inline platform::ImageBox* ownImageBox(platform::Window& owner, core::TwipRect place, assets::PictureId id)
{
    platform::ImageBox* box = boundImageBox(owner, place, id);
    box->keepPictureAsDrawn();
    return box;
}

} // namespace screens
