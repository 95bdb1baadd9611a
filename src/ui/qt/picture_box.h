// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/model/controls.h"

class QLabel;
class QWidget;

namespace tiktora {

// A picture box: its picture from the resources, sized to the picture and its border.
QLabel* createPictureBox(const PictureBox& pictureBox, QWidget* parent);

} // namespace tiktora
