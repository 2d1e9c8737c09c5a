// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT

#pragma once

#include "Program.h"
#include "Window.h"

#include <QPointer>

#include <functional>
#include <utility>

namespace platform {

// The single named instance of one window. The first show creates it with its
// design layout, runs its load event and only then makes it visible and active; a
// show while it exists only brings it to the front. After the window was closed
// through its frame, the next show creates it anew.
// It is made with what creates the window, so whoever shows it needs to know
// nothing of what the window is created from.
template <class W> class FormInstance {
public:
    explicit FormInstance(std::function<W*()> create = [] { return new W(); })
        : create_(std::move(create))
    {
    }

    // `owner`, when given, is the window this one is kept above once created.
    W* show(Window* owner = nullptr)
    {
        if (!window_ && !Program::ended()) {
            window_ = create_();
            if (owner != nullptr)
                window_->keepAbove(*owner);
            Program::dispatch(window_->onLoad);
        }
        // The load event may have ended the program or closed the window.
        if (window_ && !Program::ended())
            window_->present();
        return window_.data();
    }

    // The window while it exists, else null.
    W* get() const { return window_.data(); }

private:
    std::function<W*()> create_;
    QPointer<W> window_;
};

} // namespace platform
