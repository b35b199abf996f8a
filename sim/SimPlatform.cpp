#include "SimPlatform.h"

#include "DemoSite.h"

#include <QSettings>
#include <QTextStream>

namespace {

// Devices report every 30 s; the dataset's heartbeat period is 60 s, so a device stays
// online across two missed beats.
constexpr std::chrono::seconds kHeartbeatInterval{30};

QString kindName(SimDevice::Kind kind)
{
    switch (kind) {
    case SimDevice::Kind::Recorder: return QStringLiteral("recorder");
    case SimDevice::Kind::SupervisionCamera: return QStringLiteral("supervision camera");
    case SimDevice::Kind::SoundBox: return QStringLiteral("sound box");
    }
    return {};
}

} // namespace

SimPlatform::SimPlatform(QObject *parent) : QObject(parent), m_pulse(m_backend) {}

bool SimPlatform::start(const SimOptions &options)
{
    BackendService::Config config;
    config.dataFolder = options.dataFolder;
    config.freshDatabase = options.freshDatabase;
    config.address = options.host;
    config.port = options.apiPort;
    if (!m_backend.start(config)) {
        m_error = m_backend.lastError();
        return false;
    }
    if (!m_voice.start(options.dataFolder + QStringLiteral("/voice"), options.voicePort, options.host)) {
        m_error = QStringLiteral("voice service: %1").arg(m_voice.errorString());
        return false;
    }
    m_farmFailures.clear();
    const QStringList served = m_farm.start(m_backend.devices(), &m_farmFailures);
    // Devices that run in the demo report their heartbeats, except recorders the farm
    // could not bring up: those look offline, as they would be.
    m_pulse.start(beatingDeviceIds(served), kHeartbeatInterval);
    return options.programSettings.isEmpty() || writeProgramSettings(options.programSettings);
}

bool SimPlatform::writeProgramSettings(const QString &file)
{
    QSettings settings(file, QSettings::IniFormat);
    for (const auto &key : settingsKeys())
        settings.setValue(key.first, key.second);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    m_error = QStringLiteral("could not write the program's settings to %1").arg(file);
    return false;
}

QStringList SimPlatform::beatingDeviceIds(const QStringList &served)
{
    QStringList ids;
    for (const SimDevice &device : m_backend.devices()) {
        if (device.running && (device.kind == SimDevice::Kind::SoundBox || served.contains(device.id)))
            ids.append(device.id);
    }
    return ids;
}

QList<QPair<QString, QString>> SimPlatform::settingsKeys() const
{
    return QList<QPair<QString, QString>>{{QStringLiteral("apiBaseUrl"), m_backend.baseUrl()},
                                          {QStringLiteral("voiceServiceIP"), m_voice.serverAddress()},
                                          {QStringLiteral("voiceServicePort"), QString::number(m_voice.port())}}
        + DemoSite::settingsKeys(m_backend.baseUrl());
}

QString SimPlatform::banner()
{
    QString text;
    QTextStream out(&text);
    out << "norvale-sim is up\n";
    out << "  backend API  " << m_backend.baseUrl() << "  (database " << m_backend.databaseFile() << ")\n";
    out << "  voice service  " << m_voice.serverAddress() << ':' << m_voice.port() << '\n';
    for (const QString &failure : m_farmFailures)
        out << "  recorder farm could not listen for " << failure << '\n';
    out << "devices:\n";
    for (const SimDevice &device : m_backend.devices()) {
        out << "  " << device.id << "  " << kindName(device.kind) << "  " << device.address;
        if (device.port > 0)
            out << ':' << device.port << "  vendor " << device.vendorType << "  " << device.channels.size() << " ch";
        out << (device.running ? "  online" : "  offline") << "  " << device.name << '\n';
    }
    out << "demo accounts:\n";
    for (const DemoAccount &account : BackendService::demoAccounts())
        out << "  " << account.account << " / " << account.password << "  layer " << account.layer << "  "
            << account.organizeName << '\n';
    out << "settings for the program (Norvale.ini):\n";
    for (const auto &key : settingsKeys())
        out << "  " << key.first << '=' << key.second << '\n';
    return text;
}
