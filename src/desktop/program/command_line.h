// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

namespace tiktora {

// The program's own options, --help and --version, and whatever else the command line holds. Qt's
// own options (-display, -platform, -name...) are Qt's: the application takes them out of the
// arguments as it is created, and any argument left after that is refused.
class CommandLine final {
public:
    CommandLine();

    // Answers --help or --version from the arguments as given, with no display: prints the help or
    // the version on standard output and gives exit status 0. Nothing when neither is asked for.
    [[nodiscard]] std::optional<int> answer(const QStringList& arguments);

    // Qt's choice of display (-display) and platform (-platform), when given, goes into DISPLAY and
    // QT_QPA_PLATFORM, where the check for a display before Qt starts looks for them; Qt itself
    // takes the options.
    void followQtChoices(const QStringList& arguments);

    // Refuses what is left of the arguments once Qt has taken its own: one line on standard error
    // and exit status 2. Nothing when none is left.
    [[nodiscard]] std::optional<int> refuseLeftovers(const QStringList& leftArguments);

private:
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption display;
    QCommandLineOption platform;
};

} // namespace tiktora
