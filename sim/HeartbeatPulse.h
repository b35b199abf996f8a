#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>

class BackendService;

// Keeps the heartbeats of a set of devices current, as the devices themselves would
// by reporting to the platform.
class HeartbeatPulse : public QObject
{
    Q_OBJECT
public:
    explicit HeartbeatPulse(BackendService &backend, QObject *parent = nullptr);

    void start(const QStringList &deviceIds, std::chrono::milliseconds interval);

private:
    void beat();

    BackendService &m_backend;
    QStringList m_deviceIds;
    QTimer m_timer;
};
