// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/seams/window_frame.h"

#include <string>
#include <vector>

namespace tiktora::testing {

// The main window's frame as a position in twips and a record, in order, of every other request.
class FakeWindowFrame final : public WindowFrame {
public:
    void setKeepAbove(bool above) override { windowCalls.emplace_back(above ? "keep above" : "stop keeping above"); }
    void setWindowState(WindowState state) override
    {
        windowCalls.emplace_back(state == WindowState::Minimised ? "minimise" : "restore");
    }
    void bringToFront() override { windowCalls.emplace_back("bring to front"); }
    TwipsPoint windowPosition() override { return {left, top}; }
    void moveWindow(TwipsPoint position) override
    {
        left = position.left;
        top = position.top;
    }

    float left = 0;
    float top = 0;
    std::vector<std::string> windowCalls;
};

} // namespace tiktora::testing
