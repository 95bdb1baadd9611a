// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tiktora-screenshot: renders the clock's main window offscreen at a fixed time of day, after its
// first tick, and saves the client area as a PNG file for the README.

#include "desktop/host/host.h"
#include "desktop/widgets/fonts.h"

#include <QApplication>
#include <QEventLoop>
#include <QTime>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

// Near ten past ten, as clocks are pictured: the hands stand clear of each other.
constexpr int ShownHour = 10;
constexpr int ShownMinute = 8;
constexpr int ShownSecond = 36;
constexpr auto FirstTickTimeout = std::chrono::seconds{5};

// Runs the event loop until the first tick has been handled and drawn; false when it never came.
bool waitForFirstTick(tiktora::Form1Host& host)
{
    const std::string captionBeforeTick = host.model().caption;
    QEventLoop loop;
    QObject::connect(&host, &tiktora::Form1Host::handled, &loop, [&] {
        if (host.model().caption != captionBeforeTick) {
            loop.quit();
        }
    });
    QTimer::singleShot(FirstTickTimeout, &loop, &QEventLoop::quit);
    loop.exec();
    return host.model().caption != captionBeforeTick;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: tiktora-screenshot OUTPUT.png\n";
        return EXIT_FAILURE;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tiktora::substituteFontFamilies();

    tiktora::Form1Host host([] { return QTime(ShownHour, ShownMinute, ShownSecond); }, QLocale::c());
    host.start();
    if (!waitForFirstTick(host)) {
        std::cerr << "tiktora-screenshot: the clock did not tick\n";
        return EXIT_FAILURE;
    }
    if (!host.window().grab().save(QString::fromLocal8Bit(argv[1]), "png")) {
        std::cerr << "tiktora-screenshot: cannot write " << argv[1] << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
