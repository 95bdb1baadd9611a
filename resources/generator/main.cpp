// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// tiktora-images: draws the program's pictures and icons into the directory given as its
// one argument. Run it through the build's "images" target to redraw the committed files.

#include "credits_pictures.h"
#include "face.h"
#include "icon_writer.h"
#include "icons.h"
#include "image_files.h"
#include "picture1_image.h"

#include <QDir>
#include <QGuiApplication>

#include <array>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

// The sizes of each window icon, one PNG file each: NAME-32.png and NAME-16.png.
constexpr std::array WindowIconPixels{32, 16};
// The sizes of the clock icon in the desktop's icon theme.
constexpr std::array ThemeIconPixels{16, 32, 48, 64, 128};

// The clock icon as the desktop's icon theme looks it up: icons/hicolor/NNxNN/apps/tiktora.png.
void writeThemeIcons(const QDir& directory)
{
    for (const int pixels : ThemeIconPixels) {
        const QString size = QStringLiteral("%1x%1").arg(pixels);
        tiktora::images::savePng(tiktora::images::drawClockIcon(pixels),
                                 directory.filePath(QStringLiteral("icons/hicolor/%1/apps/tiktora.png").arg(size)));
    }
}

void writeAllImages(const QDir& directory)
{
    using namespace tiktora::images;
    saveFewColourBitmap(drawFace(), directory.filePath(QStringLiteral("face.bmp")));
    saveBitmap(drawPicture1(), directory.filePath(QStringLiteral("picture1.bmp")));
    for (const int pixels : WindowIconPixels) {
        writeIconImage(drawClockIcon(pixels), directory.filePath(QStringLiteral("clock-%1.png").arg(pixels)));
        writeIconImage(drawWarningIcon(pixels), directory.filePath(QStringLiteral("warning-%1.png").arg(pixels)));
    }
    saveJpeg(drawCreditsPicture(), directory.filePath(QStringLiteral("credits.jpg")));
    saveJpeg(drawTeamPicture(), directory.filePath(QStringLiteral("team.jpg")));
    writeThemeIcons(directory);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: tiktora-images OUTPUT_DIRECTORY\n";
        return EXIT_FAILURE;
    }
    // Text needs a GUI application for its fonts, but nothing here needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(QStringLiteral("."))) {
        std::cerr << "cannot create " << argv[1] << '\n';
        return EXIT_FAILURE;
    }
    try {
        writeAllImages(directory);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
