// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/twips.h"

#include <QObject>
#include <QPoint>
#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace tiktora {

// Where a top-level window's outer frame stands, in twips, and moves it there. Pixels alone would
// lose the third of a pixel that a shake of 20 twips moves it by, so the position last written is
// kept. While the program moves the window (moves less than a second apart, as a ringing's are),
// that position is where the window stands: the window manager carries a move out a little later.
// Otherwise the window is where the window system last reported it: moved by the user since, or
// never moved by the program.
class WindowPlacement final : public QObject {
public:
    // The time that the second since the last move is measured on: a clock that only goes forward.
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

    explicit WindowPlacement(QWidget& window, SteadyClock steadyClock = &std::chrono::steady_clock::now);

    [[nodiscard]] TwipsPoint position() const;
    // Moves the window there once the event being handled is over, after what else that event asked
    // of the window (bringing it back from minimised).
    void moveTo(TwipsPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] static QPoint nearestPixels(TwipsPoint position);
    [[nodiscard]] QPoint framePixels() const;
    void moveToWritten();

    QWidget& window;
    // Where the frame stood at the window manager's last report of a move, asked of the X server.
    std::optional<QPoint> reported;
    SteadyClock now;
    std::optional<TwipsPoint> written;
    std::chrono::steady_clock::time_point writtenAt;
    bool movePending = false;
};

} // namespace tiktora
