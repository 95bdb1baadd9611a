// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program/start_messages.h"

#include "desktop/program/display_check.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tiktora {

namespace {

// A message as Qt gave it; the context's texts are copied, as they need not outlive the call.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Set and read on the thread that creates the QApplication, before any other thread of Qt's exists.
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

void giveHeldMessages()
{
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(),
                                         held.category.constData());
        previousHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    if (const auto problem = displayProblem()) {
        std::fprintf(stderr, "tiktora: %s\n", problem->c_str());
        std::_Exit(1);
    }
    giveHeldMessages();
    previousHandler(type, context, text); // Qt aborts when this returns
}

} // namespace

StartMessages::StartMessages()
{
    previousHandler = qInstallMessageHandler(holdOrEnd);
}

StartMessages::~StartMessages()
{
    qInstallMessageHandler(previousHandler);
    giveHeldMessages();
}

} // namespace tiktora
