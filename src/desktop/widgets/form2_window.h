// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/credits/credits.h"
#include "behaviour/credits/form2.h"

#include <QWidget>

namespace tiktora {

// The credits window on the desktop: renders Form2 and lets the credits rules show and place it.
// Closing it hides it, which is what unloading means here; the object lives on.
class Form2Window final : public QWidget, public CreditsWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form2Window)

public:
    // `mainWindow` lends its decorations' width until this window has been framed itself.
    explicit Form2Window(const QWidget& mainWindow);

    [[nodiscard]] bool loaded() override;
    void show() override;
    void bringToFront() override;
    [[nodiscard]] float outerWidth() override;
    [[nodiscard]] float screenWidth() override;
    void setLeft(float twips) override;
    void setTop(float twips) override;

private:
    const Form2 form;
    const QWidget& mainWindow;
};

} // namespace tiktora
