// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credits_pictures.h"

#include "portrait.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <array>

namespace tiktora::images {

namespace {

// Paints the two credits pictures at an integer scale: each function sizes its image by the scale,
// fills the ground and scales the painter, so all later drawing uses unscaled pixel coordinates.
// The credits picture gives each team member a column, centred at a quarter and three quarters of
// the width. In each column a gold frame square is filled, the portrait is painted over it from
// the member's look, and a rounded caption panel with the role goes below. The team picture is
// centred bold text on one colour.
constexpr QSize CreditsSize{579, 321};
constexpr QSize TeamSize{520, 158};

constexpr double PortraitSidePixels = 180;
constexpr double PortraitTopPixels = 30;
constexpr double FrameBorderPixels = 4;
constexpr double PanelWidthPixels = 250;
constexpr double PanelHeightPixels = 62;
constexpr double PanelGapPixels = 14;
constexpr int CaptionFontPixels = 16;
constexpr int TeamFontPixels = 16;

const QColor Meadow{46, 122, 58};
const QColor PictureFrame{214, 170, 64};
const QColor CaptionPanel{255, 255, 200};
const QColor CaptionEdge{196, 170, 80};
const QColor CaptionText{50, 36, 20};
const QColor NightBlue{16, 28, 96};
const QColor White{255, 255, 255};

struct TeamMember {
    PortraitLook look;
    QString role;
};

// Built afresh on each call; the array order gives the column, the first entry on the left.
std::array<TeamMember, 2> teamMembers()
{
    return {{
        {{QColor(196, 222, 244), QColor(241, 201, 166), QColor(112, 70, 38), QColor(30, 128, 138), Headwear::Beret,
          false},
         QStringLiteral("Ръководител на екипа\nи художник")},
        {{QColor(244, 222, 186), QColor(226, 180, 140), QColor(52, 40, 34), QColor(52, 82, 160), Headwear::Headphones,
          true},
         QStringLiteral("Програмист\nи звуков дизайн")},
    }};
}

QFont boldFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Size in pixels, not points, so the text grows with the painter's scale just as the shapes
    // do.
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void paintFramedPortrait(QPainter& painter, double centreX, const PortraitLook& look)
{
    // For column 0, centreX 144.75 puts the square's left edge at 54.75; the frame, 4 pixels wider
    // on each side, spans 50.75 to 238.75 across and 26 to 214 down.
    const QRectF portrait(centreX - PortraitSidePixels / 2, PortraitTopPixels, PortraitSidePixels, PortraitSidePixels);
    const double border = FrameBorderPixels;
    // The frame is filled first, so the portrait covers all of it but the 4-pixel border.
    painter.fillRect(portrait.adjusted(-border, -border, border, border), PictureFrame);
    paintPortrait(painter, portrait, look);
}

void paintCaption(QPainter& painter, double centreX, const QString& role)
{
    // 30 + 180 + 4 + 14 = 228, so the 62-pixel panel ends at 290, inside the 321-pixel height.
    const double top = PortraitTopPixels + PortraitSidePixels + FrameBorderPixels + PanelGapPixels;
    const QRectF panel(centreX - PanelWidthPixels / 2, top, PanelWidthPixels, PanelHeightPixels);
    painter.setPen(QPen(CaptionEdge, 2));
    painter.setBrush(CaptionPanel);
    painter.drawRoundedRect(panel, 6, 6);
    painter.setPen(CaptionText);
    painter.setFont(boldFont(CaptionFontPixels));
    // The line break in the role gives two lines, both centred in the panel.
    painter.drawText(panel, Qt::AlignCenter, role);
}

} // namespace

QImage drawCreditsPicture(int scale)
{
    // Both sides are multiplied by the scale; after painter.scale below, coordinates stay in 579 x
    // 321 units.
    QImage picture(CreditsSize * scale, QImage::Format_RGB32);
    picture.fill(Meadow);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::array<TeamMember, 2> members = teamMembers();
    for (std::size_t column = 0; column < members.size(); ++column) {
        // Column 0 centres at 579 / 4 = 144.75 and column 1 at 3 x 579 / 4 = 434.25.
        const double centreX = CreditsSize.width() * (2 * static_cast<double>(column) + 1) / 4;
        paintFramedPortrait(painter, centreX, members[column].look);
        paintCaption(painter, centreX, members[column].role);
    }
    return picture;
}

QImage drawTeamPicture(int scale)
{
    QImage picture(TeamSize * scale, QImage::Format_RGB32);
    picture.fill(NightBlue);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(White);
    painter.setFont(boldFont(TeamFontPixels));
    // The rectangle is the whole unscaled picture, so the five lines are centred both ways within
    // it.
    painter.drawText(QRect(QPoint(0, 0), TeamSize), Qt::AlignCenter,
                     QStringLiteral("Тиктора — настолен часовник с будилник\n"
                                    "Рисунки, програма и звуци: творческият колектив\n"
                                    "Благодарим на всички, които изпробваха\n"
                                    "първите версии и ни изпратиха своите идеи!\n"
                                    "Приятно и точно време!"));
    return picture;
}

} // namespace tiktora::images
