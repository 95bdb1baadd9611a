// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program/command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tiktora {

namespace {

constexpr int Answered = 0;
constexpr int WrongArgument = 2;

// An option of Qt's that takes a value, known here only to follow it; the help leaves it to Qt.
QCommandLineOption qtOption(const QString& name)
{
    QCommandLineOption option(name);
    option.setValueName(name);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

void followInto(const char* variable, const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (parser.isSet(option)) {
        setenv(variable, parser.value(option).toLocal8Bit().constData(), 1);
    }
}

} // namespace

CommandLine::CommandLine()
    : help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Prints this help and exits.")),
      version({QStringLiteral("v"), QStringLiteral("version")},
              QStringLiteral("Prints the program's name and version and exits.")),
      display(qtOption(QStringLiteral("display"))),
      platform(qtOption(QStringLiteral("platform")))
{
    // Qt's options are single words after one dash ("-display"), and so are these ("-help").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("An analogue desktop clock with an alarm."));
    parser.addOptions({help, version, display, platform});
}

std::optional<int> CommandLine::answer(const QStringList& arguments)
{
    // Qt's options are unknown here, and so may be any other argument: those are refused only once
    // Qt has taken its own.
    static_cast<void>(parser.parse(arguments));
    if (parser.isSet(help)) {
        // The help's usage line names the program as the application's arguments do, which only an
        // application has: one made for that alone, with the program's name as the only argument.
        std::string name = QCoreApplication::applicationName().toStdString();
        int count = 1;
        char* nameOnly[] = {name.data(), nullptr};
        const QCoreApplication application(count, nameOnly);
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return Answered;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return Answered;
    }
    return std::nullopt;
}

void CommandLine::followQtChoices(const QStringList& arguments)
{
    static_cast<void>(parser.parse(arguments));
    followInto("DISPLAY", parser, display);
    followInto("QT_QPA_PLATFORM", parser, platform);
}

std::optional<int> CommandLine::refuseLeftovers(const QStringList& leftArguments)
{
    QString error;
    if (!parser.parse(leftArguments)) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    } else {
        return std::nullopt;
    }
    std::fprintf(stderr, "tiktora: %s Try \"tiktora --help\".\n", qPrintable(error));
    return WrongArgument;
}

} // namespace tiktora
