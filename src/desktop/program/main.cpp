// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/host/host.h"
#include "desktop/program/command_line.h"
#include "desktop/program/display_check.h"
#include "desktop/program/display_loss.h"
#include "desktop/program/image_transfer.h"
#include "desktop/program/session_name.h"
#include "desktop/program/start_messages.h"
#include "desktop/program/startup_notification.h"
#include "desktop/widgets/fonts.h"

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

// Qt's application, created while the messages that its start gives are guarded. Qt takes its own
// options out of the arguments.
std::unique_ptr<QApplication> createApplication(int& argc, char* argv[])
{
    const tiktora::StartMessages guard;
    return std::make_unique<QApplication>(argc, argv);
}

QStringList givenArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]); // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    }
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    // These are set before answer(), because --version prints both and the help's usage line is
    // built from the name.
    QApplication::setApplicationName(QStringLiteral("tiktora"));
    QApplication::setApplicationVersion(QStringLiteral(TIKTORA_VERSION));
    tiktora::CommandLine commandLine;
    const QStringList arguments = givenArguments(argc, argv);
    // Help and version are answered before any display is checked or Qt is created, so they work
    // with no X display.
    if (const auto answered = commandLine.answer(arguments)) {
        return *answered;
    }
    // This runs before the display check, so a -display given on the command line is the display
    // that gets probed.
    commandLine.followQtChoices(arguments);

    tiktora::chooseWindowingPlatform();
    // Both calls only set environment variables, which Qt reads when the application is created
    // below.
    tiktora::sendPixelsInRequests();
    if (const auto problem = tiktora::displayProblem()) {
        std::fprintf(stderr, "tiktora: %s\n", problem->c_str());
        return 1;
    }

    const tiktora::StartupNotification startup;
    const auto application = createApplication(argc, argv);
    // QApplication::arguments() holds only what Qt left after it took its own options, so only
    // unknown leftovers are refused.
    if (const auto refused = commandLine.refuseLeftovers(QApplication::arguments())) {
        return *refused;
    }
    // This needs the running application, because it asks qGuiApp for the X connection.
    const tiktora::DisplayLossExit displayLossExit;
    // The window names its desktop entry (tiktora.desktop), so that docks and task bars match the two.
    QGuiApplication::setDesktopFileName(QStringLiteral("tiktora"));
    tiktora::substituteFontFamilies();

    tiktora::SessionName sessionName;
    if (sessionName.claim() == tiktora::SessionName::Claim::RunningClockAsked) {
        // This start shows no window, so Qt would never end the launcher's busy cursor.
        startup.end();
        return 0;
    }
    tiktora::Form1Host host;
    QObject::connect(&sessionName, &tiktora::SessionName::startedAgain, &host, &tiktora::Form1Host::comeForward);
    // When the main window closes, the name is given up, so a later start no longer finds this
    // clock.
    QObject::connect(&host.window(), &tiktora::Form1Window::closing, &sessionName, &tiktora::SessionName::release);
    host.start();
    return QApplication::exec();
}
