#pragma once

#include "assets/Pictures.h"
#include "core/TwipRect.h"
#include "platform/ImageBox.h"
#include "platform/Picture.h"

namespace screens {

// A picture decoded from its embedded resource.
inline platform::Picture boundPicture(assets::PictureId id)
{
    return platform::Picture::fromResource(assets::binding(id).resource);
}

// The image box that shows `id`, stretched or not as the picture table binds it.
inline platform::ImageBox* boundImageBox(platform::Window& owner, core::TwipRect place, assets::PictureId id)
{
    return new platform::ImageBox(owner, place, assets::binding(id).stretch, boundPicture(id));
}

} // namespace screens
