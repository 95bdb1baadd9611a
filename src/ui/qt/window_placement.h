// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <optional>

class QWidget;

namespace tiktora {

// Where a top-level window's outer frame stands, in twips, and moves it there. Pixels alone would
// lose the third of a pixel that a shake of 20 twips moves it by, so the position last written is
// kept, and read back for as long as the window stands there or has not yet got there.
class WindowPlacement final {
public:
    struct Twips {
        float left;
        float top;
    };

    explicit WindowPlacement(QWidget& window);

    [[nodiscard]] Twips position() const;
    void moveTo(Twips position);

private:
    QWidget& window;
    std::optional<Twips> written;
    // Where the frame stood when the last move was asked for: the window manager moves the window
    // a little later, and until then the window still reports this place.
    QPoint pixelsBeforeMove;
};

} // namespace tiktora
