// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace tiktora {

class QtWindowFrame;

// Brings the main window forward when the user starts the program again while it runs: back from
// minimised and to the front, where it stands, by the requests a ringing makes. Window managers
// bring a window back on different requests, and WindowRestorer tries the next only when a request
// has had its time, so the window is asked for again at the ringing's pace until the window manager
// reports it back, then brought to the front. Nothing of the clock itself changes.
class WindowRecall final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowRecall)

public:
    explicit WindowRecall(QtWindowFrame& frame);
    ~WindowRecall() override = default;

    void recall();

private:
    void step();

    QtWindowFrame& frame;
    QTimer steps;
    QElapsedTimer sinceRecalled;
};

} // namespace tiktora
