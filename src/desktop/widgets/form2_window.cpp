// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/form2_window.h"

#include "desktop/widgets/fonts.h"
#include "desktop/widgets/picture_box.h"
#include "desktop/widgets/pictures.h"
#include "desktop/widgets/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace tiktora {

namespace {

int frameExtraWidth(const QWidget& window)
{
    return window.frameGeometry().width() - window.width();
}

} // namespace

Form2Window::Form2Window(const QWidget& shownMainWindow)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mainWindow(shownMainWindow)
{
    setFixedSize(static_cast<int>(toPixels(Form2::ClientWidth)), static_cast<int>(toPixels(Form2::ClientHeight)));
    setWindowTitle(QString::fromStdString(form.caption));
    setWindowIcon(readIcon(form.icon));
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(form.back.red, form.back.green, form.back.blue));
    setPalette(back);
    setAutoFillBackground(true);
    setFont(toQFont(form.font));
    // Created bottom of the list first, so the first in the list lies on top.
    createPictureBox(form.Picture1, this);
    createPictureBox(form.Picture2, this);
}

bool Form2Window::loaded()
{
    return isVisible();
}

void Form2Window::show()
{
    QWidget::show();
}

void Form2Window::bringToFront()
{
    raise();
    activateWindow();
}

float Form2Window::outerWidth()
{
    // Until the window manager has framed this window, its frame is taken to be as wide as the main
    // window's, which the same window manager drew.
    const int frame = frameExtraWidth(*this) > 0 ? frameExtraWidth(*this) : frameExtraWidth(mainWindow);
    return toTwips(width() + frame);
}

float Form2Window::screenWidth()
{
    return toTwips(QGuiApplication::primaryScreen()->geometry().width());
}

void Form2Window::setLeft(float twips)
{
    move(nearestPixel(twips), pos().y());
}

void Form2Window::setTop(float twips)
{
    move(pos().x(), nearestPixel(twips));
}

} // namespace tiktora
