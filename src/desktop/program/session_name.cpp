// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program/session_name.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace tiktora {

namespace {

// The AppStream id, which stands in for a domain of the project's own, and the object path the
// desktop's convention derives from it.
const QString BusName = QStringLiteral("example.tiktora.tiktora");
const QString ObjectPath = QStringLiteral("/example/tiktora/tiktora");
const QString Interface = QStringLiteral("org.freedesktop.Application");

// A running clock answers at once: its event loop does nothing else between ticks.
constexpr int AnswerMilliseconds = 5000;

bool askRunningClock(QDBusConnection& bus)
{
    QDBusMessage activate = QDBusMessage::createMethodCall(BusName, ObjectPath, Interface, QStringLiteral("Activate"));
    activate << QVariantMap{};
    return bus.call(activate, QDBus::Block, AnswerMilliseconds).type() == QDBusMessage::ReplyMessage;
}

} // namespace

SessionName::Claim SessionName::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return Claim::RunsAlone;
    }
    // The object answers before the name is taken, so that no other start finds the name without it.
    bus.registerObject(ObjectPath, this, QDBusConnection::ExportScriptableSlots);
    const auto taken = bus.interface()->registerService(BusName, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (taken.isValid() && taken.value() == QDBusConnectionInterface::ServiceRegistered) {
        return Claim::Taken;
    }
    bus.unregisterObject(ObjectPath);
    return askRunningClock(bus) ? Claim::RunningClockAsked : Claim::RunsAlone;
}

void SessionName::release()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.interface()->unregisterService(BusName);
        bus.unregisterObject(ObjectPath);
    }
}

void SessionName::Activate(const QVariantMap& /*platformData*/)
{
    emit startedAgain();
}

} // namespace tiktora
