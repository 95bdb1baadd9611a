// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/credits/credits.h"

#include <memory>
#include <string>
#include <vector>

namespace tiktora::testing {

// The credits window on a fake screen: an outer frame of the given width on a screen of the given
// width, in twips (by default a 583-pixel client area in a 3-pixel frame on a 1024-pixel screen). It
// records, in order, what is asked of it and where it is put; a test closes it by clearing `shown`.
class FakeCreditsWindow final : public CreditsWindow {
public:
    static constexpr float FrameWidth = 589 * 15;
    static constexpr float ScreenWidth = 1024 * 15;

    explicit FakeCreditsWindow(float frameWidth = FrameWidth, float screen = ScreenWidth)
        : frame(frameWidth),
          screen(screen)
    {
    }

    bool loaded() override { return shown; }
    void show() override
    {
        shown = true;
        calls.emplace_back("show");
    }
    void bringToFront() override { calls.emplace_back("bring to front"); }
    float outerWidth() override { return frame; }
    float screenWidth() override { return screen; }
    void setLeft(float twips) override { left = twips; }
    void setTop(float twips) override { top = twips; }

    bool shown = false;
    float left = 0;
    float top = 0;
    std::vector<std::string> calls;

private:
    float frame;
    float screen;
};

// Makes the credits windows of a run, counting them and keeping the last one made for the test.
struct FakeCreditsWindows {
    [[nodiscard]] Credits::WindowFactory factory()
    {
        return [this] {
            ++made;
            auto window = std::make_unique<FakeCreditsWindow>();
            last = window.get();
            return window;
        };
    }

    int made = 0;
    FakeCreditsWindow* last = nullptr;
};

} // namespace tiktora::testing
