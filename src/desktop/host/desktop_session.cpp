// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/host/desktop_session.h"

#include "desktop/widgets/form2_window.h"

#include <memory>
#include <utility>

namespace tiktora {

// Session comes last, so the clock, text, frame and beeper it takes by reference already exist.
// The factory captures this and builds each Form2Window over window.
DesktopSession::DesktopSession(QtWallClock::TimeSource timeSource, const QLocale& locale)
    : window(model),
      frame(window),
      clock(std::move(timeSource)),
      text(locale),
      session(model, Desktop{clock, text, frame, beeper}, [this] { return std::make_unique<Form2Window>(window); })
{
}

} // namespace tiktora
