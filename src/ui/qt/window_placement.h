// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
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
    struct Twips {
        float left;
        float top;
    };

    explicit WindowPlacement(QWidget& window);

    [[nodiscard]] Twips position() const;
    // Moves the window there; moves asked for while handling one event are carried out as one,
    // to the last place asked for, once the event is handled.
    void moveTo(Twips position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QPoint framePixels() const;
    void moveToWritten();

    QWidget& window;
    // Where the frame stood at the window manager's last report of a move, asked of the X server.
    std::optional<QPoint> reported;
    std::optional<Twips> written;
    QElapsedTimer sinceWritten;
    bool movePending = false;
};

} // namespace tiktora
