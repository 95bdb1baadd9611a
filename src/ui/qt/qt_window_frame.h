// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/qt/minimisable_window.h"
#include "ui/qt/quiet_properties.h"
#include "ui/qt/window_placement.h"
#include "ui/qt/window_restorer.h"
#include "ui/window_frame.h"

#include <optional>

class QWidget;

namespace tiktora {

// The main window's state, stacking and position on the desktop. The window is made after the
// session that owns its model, so it is attached once it exists, before any event reaches it.
class QtWindowFrame final : public WindowFrame {
public:
    QtWindowFrame() = default;
    explicit QtWindowFrame(QWidget& window) { attach(window); }

    void attach(QWidget& window);

    void setKeepAbove(bool above) override;
    void setWindowState(WindowState state) override;
    void bringToFront() override;
    [[nodiscard]] float windowLeft() override;
    [[nodiscard]] float windowTop() override;
    void setWindowLeft(float twips) override;
    void setWindowTop(float twips) override;

private:
    struct Attached {
        explicit Attached(QWidget& window)
            : window(window),
              placement(window),
              restorer(window),
              minimisable(window),
              quiet(window)
        {
        }
        QWidget& window;
        WindowPlacement placement;
        WindowRestorer restorer;
        MinimisableWindow minimisable;
        QuietProperties quiet;
    };

    [[nodiscard]] Attached& attached();

    std::optional<Attached> parts;
};

} // namespace tiktora
