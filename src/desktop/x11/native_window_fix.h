// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace tiktora {

// A change that the program makes to what Qt sets up on a top-level window's native side. Qt sets it
// up anew whenever it creates the native window and whenever the window's flags change, so the
// change is made again: here, at each new native window, and by whoever changes the flags, after
// them (QtWindowFrame::setKeepAbove).
class NativeWindowFix : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NativeWindowFix)

public:
    ~NativeWindowFix() override = default;

    // Makes the change on the native window as Qt has just set it up. Does nothing off X11.
    virtual void apply() = 0;

protected:
    explicit NativeWindowFix(QWidget& window);

    [[nodiscard]] QWidget& window() const { return fixed; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& fixed;
};

} // namespace tiktora
