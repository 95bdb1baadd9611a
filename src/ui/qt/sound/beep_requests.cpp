// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/sound/beep_requests.h"

namespace tiktora {

void BeepRequests::ask()
{
    {
        const std::scoped_lock lock(mutex);
        ++beepsWaiting;
    }
    changed.notify_one();
}

void BeepRequests::stop()
{
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_one();
}

BeepRequests::Next BeepRequests::next()
{
    std::unique_lock lock(mutex);
    // The predicate guards against spurious wakeups; the lock is held again on return, so take()
    // runs under it.
    changed.wait(lock, [this] { return somethingToDo(); });
    return take();
}

BeepRequests::Next BeepRequests::nextWithin(std::chrono::milliseconds patience)
{
    std::unique_lock lock(mutex);
    if (!changed.wait_for(lock, patience, [this] { return somethingToDo(); })) {
        return Next::Quiet;
    }
    return take();
}

bool BeepRequests::somethingToDo() const
{
    return stopping || beepsWaiting > 0;
}

BeepRequests::Next BeepRequests::take()
{
    // Stop wins over waiting beeps: with three waiting, Stop is returned and the count is left as
    // it is.
    if (stopping) {
        return Next::Stop;
    }
    // Reached only with beeps waiting and no stop, so the count never goes below zero.
    --beepsWaiting;
    return Next::Beep;
}

} // namespace tiktora
