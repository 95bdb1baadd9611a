// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace tiktora::images {

// Paints the dial pixel by pixel into the face: a light-cyan disc inside a black ring of
// radius 80 about pixel (245, 159), and twelve black hour dots on the ring. The face is drawn at
// scale device pixels to a pixel: each device pixel takes the colour of the place its centre lies.
void paintDial(QImage& face, int scale);

} // namespace tiktora::images
