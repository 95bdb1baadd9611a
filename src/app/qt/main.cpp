// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt/display_check.h"
#include "app/qt/display_loss.h"
#include "app/qt/host.h"
#include "app/qt/image_transfer.h"
#include "app/qt/start_messages.h"
#include "ui/qt/fonts.h"

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

// Qt's application, created while the messages that its start gives are guarded.
std::unique_ptr<QApplication> createApplication(int& argc, char* argv[])
{
    const tiktora::StartMessages guard;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    tiktora::chooseWindowingPlatform();
    tiktora::sendPixelsInRequests();
    if (const auto problem = tiktora::displayProblem()) {
        std::fprintf(stderr, "tiktora: %s\n", problem->c_str());
        return 1;
    }

    // The clock takes no command line: Qt sees only the program's name.
    int qtArgumentCount = argc > 0 ? 1 : 0;
    const auto application = createApplication(qtArgumentCount, argv);
    const tiktora::DisplayLossExit displayLossExit;
    QApplication::setApplicationName(QStringLiteral("tiktora"));
    tiktora::substituteFontFamilies();

    tiktora::Form1Host host;
    host.start();
    return QApplication::exec();
}
