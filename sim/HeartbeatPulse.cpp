/*
 * Marks every device in the list as heard from, once as soon as start is called and then on every
 * timer tick, all devices of one beat sharing a single timestamp.
 */
#include "HeartbeatPulse.h"

#include "BackendService.h"

HeartbeatPulse::HeartbeatPulse(BackendService &backend, QObject *parent) : QObject(parent), m_backend(backend)
{
    connect(&m_timer, &QTimer::timeout, this, &HeartbeatPulse::beat);
}

void HeartbeatPulse::start(const QStringList &deviceIds, std::chrono::milliseconds interval)
{
    m_deviceIds = deviceIds;
    beat();
    m_timer.start(interval);
}

void HeartbeatPulse::beat()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &id : std::as_const(m_deviceIds))
        m_backend.markHeartbeat(id, now);
}
