/*
 * Brings the simulated platform up in a fixed order and reports on it afterwards. start puts the
 * API faults in before the backend starts, then starts the voice service, then the recorder farm
 * and the RTSP cameras. After those come the control endpoint, only when a port was asked for, and
 * last the program's settings file. The ids the farms manage to serve decide both which devices
 * HeartbeatPulse beats for and which the backend marks silent. banner reads the same state back to
 * print addresses, faults, each device's state and the settings keys.
 */
#include "SimPlatform.h"

#include "DemoSite.h"

#include <QJsonObject>
#include <QSettings>
#include <QTextStream>

namespace {

// Devices report every 30 s; the dataset's heartbeat period is 60 s, so a device stays
// online across two missed beats.
constexpr std::chrono::seconds kHeartbeatInterval{30};

// A Kind value outside the three cases falls past the switch and gets an empty name.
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

// m_pulse is given m_backend, which is declared earlier in the class and so is already
// constructed.
SimPlatform::SimPlatform(QObject *parent) : QObject(parent), m_pulse(m_backend) {}

// Each step runs only if the ones before it succeeded. The control endpoint starts after the farm,
// because it is handed the farm only when the farm runs.
bool SimPlatform::start(const SimOptions &options)
{
    BackendService::Config config;
    config.dataFolder = options.dataFolder;
    config.freshDatabase = options.freshDatabase;
    config.address = options.host;
    config.port = options.apiPort;
    config.farmNetwork = options.farmNetwork;
    // Faults are set before the backend starts, so a faulted path fails from the first request on.
    if (!applyFaults(options) || !m_backend.start(config)) {
        m_error = m_backend.lastError();
        return false;
    }
    // The voice service keeps its files in a "voice" subfolder of the data folder and listens on
    // the same host as the API.
    if (!m_voice.start(options.dataFolder + QStringLiteral("/voice"), options.voicePort, options.host)) {
        m_error = QStringLiteral("voice service: %1").arg(m_voice.errorString());
        return false;
    }
    if (!startFarm(options) || (options.controlPort != SimOptions::kNoControl && !startControl(options.controlPort)))
        return false;
    // An empty programSettings means --write-settings was not given, and nothing is written.
    return options.programSettings.isEmpty() || writeProgramSettings(options.programSettings);
}

// Stops at the first path ApiFaults::set rejects; paths set before it stay in place.
bool SimPlatform::applyFaults(const SimOptions &options)
{
    for (const auto &[path, fault] : options.apiFaults) {
        if (!m_backend.apiFaults().set(path, fault, &m_error))
            return false;
    }
    m_voice.setCloseSilently(options.voiceClosesSilently);
    return true;
}

// Devices that run in the demo report their heartbeats, except recorders the farm does
// not bring up: those read offline, as they would be.
bool SimPlatform::startFarm(const SimOptions &options)
{
    // The failure lists are cleared first, so the banner shows only what this start reported.
    m_farmFailures.clear();
    m_rtspFailures.clear();
    m_farmRuns = options.farm;
    QStringList served;
    m_farm.setKeyFrameSeconds(options.keyFrameSeconds);
    // With the farm, served holds the recorder ids that could listen plus the RTSP camera ids that
    // could listen. Without it, served stays empty when it is passed to silenceUnserved.
    if (m_farmRuns)
        served = m_farm.start(m_backend, &m_farmFailures) + m_rtsp.start(m_backend.devices(), &m_rtspFailures);
    else
        RecorderFarm::silenceUnserved(m_backend, served);
    // Runs in both cases, so any RTSP camera that is not served is marked silent; under --no-farm
    // that is every camera.
    silenceUnservedRtspCameras(served);
    // served is fixed at this point, so recorders stopped or stalled just below still count as
    // served for the pulse.
    m_pulse.start(beatingDeviceIds(served), kHeartbeatInterval);
    // An id the farm does not hold fails the whole start, with its message in m_error.
    for (const QString &id : options.stoppedRecorders) {
        if (!m_farm.setListening(id, false)) {
            m_error = QStringLiteral("no recorder %1 in the farm to stop").arg(id);
            return false;
        }
    }
    for (const QString &id : options.stalledRecorders) {
        if (!m_farm.setStalled(id, true)) {
            m_error = QStringLiteral("no recorder %1 in the farm to stall").arg(id);
            return false;
        }
    }
    return true;
}

// A camera that serves both the recorder protocol and RTSP reads online while either runs.
void SimPlatform::silenceUnservedRtspCameras(const QStringList &served)
{
    // configs lists every device that gets an RTSP camera, whether or not the farm ran; the map
    // key is the device id.
    for (const auto &entry : RtspCameraFarm::configs(m_backend.devices())) {
        if (!served.contains(entry.first))
            m_backend.markSilent(entry.first);
    }
}

bool SimPlatform::startControl(int port)
{
    // Without the farm, the endpoint gets null for both the recorder farm and the RTSP cameras.
    m_control = std::make_unique<ControlEndpoint>(m_backend, m_farmRuns ? &m_farm : nullptr,
                                                  m_farmRuns ? &m_rtsp : nullptr, m_voice);
    // listen returns the port it bound, so a requested 0 comes back as the free port chosen, and 0
    // itself means failure.
    m_controlPort = m_control->listen(quint16(port));
    if (m_controlPort == 0)
        m_error = QStringLiteral("control endpoint: could not listen on 127.0.0.1:%1").arg(port);
    return m_controlPort != 0;
}

bool SimPlatform::writeProgramSettings(const QString &file)
{
    // Uses the INI format whatever the file's extension. Only the keys from settingsKeys are set;
    // other keys already in the file are kept.
    QSettings settings(file, QSettings::IniFormat);
    for (const auto &key : settingsKeys())
        settings.setValue(key.first, key.second);
    // sync writes the file now, so status() reports whether the write worked.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    m_error = QStringLiteral("could not write the program's settings to %1").arg(file);
    return false;
}

// A device beats when it runs in the demo and is either a sound box, which needs no farm, or
// served by the recorder farm or an RTSP camera. For example, a running recorder whose address was
// taken is not in served and gets no heartbeat.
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
    // The backend's base URL and the voice service's address and port, followed by DemoSite's keys
    // for the same base URL.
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
    // m_controlPort stays 0 when no control endpoint was started, so the line is left out.
    if (m_controlPort != 0)
        out << "  control  http://127.0.0.1:" << m_controlPort << "/control\n";
    for (const QJsonValue &fault : m_backend.apiFaults().describe()) {
        const QJsonObject entry = fault.toObject();
        out << "  API fault  " << entry.value("path").toString() << "  " << entry.value("fault").toString();
        // Only silent faults carry seconds; the others describe 0 and print no duration.
        if (entry.value("seconds").toInt() > 0)
            out << ' ' << entry.value("seconds").toInt() << " s";
        out << '\n';
    }
    if (m_voice.closesSilently())
        out << "  voice fault  close-silently: connections closed without an answer\n";
    if (!m_farmRuns)
        out << "  recorder farm  left out (--no-farm): its devices read offline\n";
    for (const QString &failure : m_farmFailures)
        out << "  recorder farm could not listen for " << failure << ": address taken, reads offline\n";
    for (const QString &failure : m_rtspFailures)
        out << "  rtsp camera could not listen for " << failure << ": address taken\n";
    out << "devices:\n";
    for (const SimDevice &device : m_backend.devices()) {
        out << "  " << device.id << "  " << kindName(device.kind) << "  " << device.address;
        // Devices without a port print no vendor or channel count.
        if (device.port > 0)
            out << ':' << device.port << "  vendor " << device.vendorType << "  " << device.channels.size() << " ch";
        out << "  " << farmState(device) << "  " << device.name << '\n';
    }
    writeRtspCameras(out);
    out << "demo accounts:\n";
    for (const DemoAccount &account : BackendService::demoAccounts())
        out << "  " << account.account << " / " << account.password << "  layer " << account.layer << "  "
            << account.organizeName << '\n';
    out << "settings for the program (Norvale.ini):\n";
    for (const auto &key : settingsKeys())
        out << "  " << key.first << '=' << key.second << '\n';
    return text;
}

// The checks run in order and the first that holds wins. A device that does not run is offline; a
// sound box or a listening RTSP camera is online; then comes a listening farm recorder, with its
// stall noted. With no farm everything else reads "no farm". A device the farm or the RTSP cameras
// hold but that is not listening reads stopped, and anything left falls to the last line.
QString SimPlatform::farmState(const SimDevice &device) const
{
    if (!device.running)
        return QStringLiteral("offline");
    if (device.kind == SimDevice::Kind::SoundBox || m_rtsp.isListening(device.id))
        return QStringLiteral("online");
    if (m_farm.isListening(device.id))
        return m_farm.isStalled(device.id) ? QStringLiteral("online (stalled)") : QStringLiteral("online");
    if (!m_farmRuns)
        return QStringLiteral("offline (no farm)");
    if (m_farm.recorder(device.id) || m_rtsp.camera(device.id))
        return QStringLiteral("stopped");
    return QStringLiteral("offline (could not listen: address taken)");
}

// Every address a camera publishes, with the user and password the camera itself accepts.
void SimPlatform::writeRtspCameras(QTextStream &out) const
{
    // With no camera served, the heading is left out too.
    if (m_rtsp.served().isEmpty())
        return;
    out << "rtsp cameras (H.264 main 1920x1080, sub 352x288, digest authentication):\n";
    for (const QString &id : m_rtsp.served()) {
        out << "  " << id << "  " << (m_rtsp.isListening(id) ? "listening" : "stopped") << '\n';
        for (const QString &address : m_rtsp.addresses(id))
            out << "    " << address << '\n';
    }
}
