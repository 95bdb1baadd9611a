// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QVariantMap>

namespace tiktora {

// One clock per user session. The first clock to start takes a well-known name on the session bus
// and answers there as desktop applications do (org.freedesktop.Application); a clock started while
// it runs, from a menu, a terminal or the session's autostart, asks that one to come forward and
// ends. With no session bus every start runs a clock of its own.
class SessionName final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
    Q_DISABLE_COPY_MOVE(SessionName)

public:
    enum class Claim {
        Taken,             // this clock holds the name and answers for the session
        RunsAlone,         // no session bus, or no answer from the clock that held the name
        RunningClockAsked, // the clock that holds the name comes forward; this start ends
    };

    SessionName() = default;
    ~SessionName() override = default;

    // Takes the name, or asks the clock that holds it to come forward. A clock that holds the name
    // but does not answer (it ended meanwhile) is left alone, and this one runs without the name.
    [[nodiscard]] Claim claim();

    // Gives the name up: the main window has closed, and a later start runs a clock of its own while
    // this program waits for its credits window to close.
    void release();

signals:
    // Another start of the program asked this clock to come forward.
    void startedAgain();

public slots:
    // Called over the session bus by another start of the program; platformData (the launcher's
    // start-up id, for one) is not used.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
};

} // namespace tiktora
