// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#include "ToolkitArguments.h"

namespace app {

ToolkitArguments::ToolkitArguments(const std::optional<std::string>& platformPlugin)
    : words_{kProgramName}
{
    if (platformPlugin)
        words_.insert(words_.end(), {"-platform", *platformPlugin});
    for (std::string& word : words_)
        values_.push_back(word.data());
    count_ = static_cast<int>(words_.size());
    values_.push_back(nullptr);
}

} // namespace app
