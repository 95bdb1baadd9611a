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

// The sizes of each window icon, one PNG file each: NAME-16.png to NAME-256.png. The window shows
// its icon at 16 and 32 layout pixels; the larger sizes serve those at device pixel ratios up to 3,
// and the task switchers and docks that show a window's icon large.
constexpr std::array WindowIconPixels{16, 32, 48, 64, 96, 128, 256};
// The sizes of the clock icon in the desktop's icon theme.
constexpr std::array ThemeIconPixels{16, 32, 48, 64, 128, 256};
// The scales the pictures are drawn at besides one: NAME@2x.EXT and NAME@3x.EXT, the files Qt
// names for device pixel ratios 2 and 3.
constexpr std::array LargerScales{2, 3};

// The file of a picture drawn at a scale: face.bmp at one, face@2x.bmp at two.
QString scaledFile(const QDir& directory, const QString& name, const QString& suffix, int scale)
{
    const QString atScale = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return directory.filePath(name + atScale + suffix);
}

// The clock icon as the desktop's icon theme looks it up: icons/hicolor/NNxNN/apps/tiktora.png,
// and icons/hicolor/scalable/apps/tiktora.svg.
void writeThemeIcons(const QDir& directory)
{
    for (const int pixels : ThemeIconPixels) {
        const QString size = QStringLiteral("%1x%1").arg(pixels);
        tiktora::images::savePng(tiktora::images::drawClockIcon(pixels),
                                 directory.filePath(QStringLiteral("icons/hicolor/%1/apps/tiktora.png").arg(size)));
    }
    tiktora::images::saveText(tiktora::images::clockIconSvg(),
                              directory.filePath(QStringLiteral("icons/hicolor/scalable/apps/tiktora.svg")));
}

void writePictures(const QDir& directory, int scale)
{
    using namespace tiktora::images;
    saveFewColourBitmap(drawFace(scale), scaledFile(directory, QStringLiteral("face"), QStringLiteral(".bmp"), scale));
    saveBitmap(drawPicture1(scale), scaledFile(directory, QStringLiteral("picture1"), QStringLiteral(".bmp"), scale));
    saveJpeg(drawCreditsPicture(scale),
             scaledFile(directory, QStringLiteral("credits"), QStringLiteral(".jpg"), scale));
    saveJpeg(drawTeamPicture(scale), scaledFile(directory, QStringLiteral("team"), QStringLiteral(".jpg"), scale));
}

void writeAllImages(const QDir& directory)
{
    using namespace tiktora::images;
    writePictures(directory, 1);
    for (const int scale : LargerScales) {
        writePictures(directory, scale);
    }
    for (const int pixels : WindowIconPixels) {
        writeIconImage(drawClockIcon(pixels), directory.filePath(QStringLiteral("clock-%1.png").arg(pixels)));
        writeIconImage(drawWarningIcon(pixels), directory.filePath(QStringLiteral("warning-%1.png").arg(pixels)));
    }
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
