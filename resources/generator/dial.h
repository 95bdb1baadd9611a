// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace tiktora::images {

// Paints the dial pixel by pixel into the face: a light-cyan disc inside a black ring of
// radius 80 about pixel (245, 159), and twelve black hour dots on the ring.
void paintDial(QImage& face);

} // namespace tiktora::images
