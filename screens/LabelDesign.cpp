// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "LabelDesign.h"

#include "platform/FontStyle.h"
#include "platform/Label.h"
#include "platform/Window.h"

#include <string>

namespace screens {

namespace {

// A Shift-JIS face: where it is absent the adapter stands in a face that can show
// Japanese.
constexpr std::u16string_view kDesignFace = u"ＭＳ Ｐゴシック";

} // namespace

platform::Label* LabelDesign::create(platform::Window& owner, core::TwipRect place) const
{
    auto* label = new platform::Label(owner, place, std::u16string(caption),
        platform::FontStyle{std::u16string(kDesignFace), points, weight, italic, underline});
    if (fore)
        label->setForeColour(*fore);
    if (back)
        label->setBackColour(*back);
    label->setTransparent(transparent);
    return label;
}

} // namespace screens
