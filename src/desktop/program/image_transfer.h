// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tiktora {

// The variable by which Qt's X11 platform leaves shared memory (MIT-SHM) unused, whatever its value.
inline constexpr const char* NoSharedMemoryVariable = "QT_XCB_NO_MITSHM";

// Has Qt send the window's pixels to the X server inside its requests instead of through shared
// memory, unless the user has set the variable, to any value. With shared memory Qt must be sure that
// the server has read an area before it paints the area again, and a clock repaints the same area
// every second: each repaint would wait for a round trip to the server, which wakes the program
// twice more. A tick's repaint is about 10 KB. Call before the QApplication is created.
void sendPixelsInRequests();

} // namespace tiktora
