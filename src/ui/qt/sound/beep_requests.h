// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tiktora {

// The beeps asked for, handed from the window's thread to the thread that plays them. Asking never
// waits on the player: it counts one more beep and wakes the player, which takes them one at a time,
// in the order asked, and sleeps while there are none.
class BeepRequests {
public:
    // What the player is to do next.
    enum class Next { Beep, Quiet, Stop };

    // One more beep to play. Any thread.
    void ask();
    // Ends the player: every wait from now on gives Stop, beeps not yet taken included. Any thread.
    void stop();

    // Takes the next beep asked for, waiting as long as it takes; Stop once stopped.
    [[nodiscard]] Next next();
    // The same, but waits no longer than `patience`: Quiet when it passes with no beep asked for.
    [[nodiscard]] Next nextWithin(std::chrono::milliseconds patience);

private:
    [[nodiscard]] bool somethingToDo() const;
    [[nodiscard]] Next take();

    std::mutex mutex;
    std::condition_variable changed;
    int beepsWaiting = 0;
    bool stopping = false;
};

} // namespace tiktora
