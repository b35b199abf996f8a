/*
 * Builds and runs one emulated recorder for each running device that speaks the recorder protocol,
 * from the backend's device list. configs derives each recorder's settings (login, channel names,
 * colour offset, seven days of recordings ending today) and start turns them into running
 * recorders, names those that cannot listen, and marks every configured device left unserved as
 * silent. Stopped and stalled ids are kept in lists beside the recorders, which the DeviceFarm
 * methods and the control endpoint read.
 */
#include "RecorderFarm.h"

#include "BackendService.h"
#include "Recorder.h"

#include <QDate>

namespace {

constexpr int kRecordedDays = 7;
// Devices with a gap hold nothing from noon to two o'clock each day.
constexpr int kGapFrom = 12;
constexpr int kGapTo = 14;

NorvaleSim::RecorderConfig configFor(const SimDevice &device, int colourOffset)
{
    NorvaleSim::RecorderConfig config;
    config.colourOffset = colourOffset;
    config.address = device.address.toStdString();
    config.port = uint16_t(device.port);
    config.serial = device.id.toStdString();
    // Each recorder takes the one login of its device.
    config.users = {{device.username.toStdString(), device.devicePassword.toStdString()}};
    // The pictures name their channel in the emulator's own small font, which has no Chinese:
    // device id and channel number read on every screen.
    config.channelNames.clear();
    // For device "NVR1" with channel 3 the name is "NVR1 CH03"; a device without channels gets one
    // name, its id, and starts at channel 1.
    for (const SimChannel &channel : device.channels)
        config.channelNames.push_back(
            QStringLiteral("%1 CH%2").arg(device.id).arg(channel.number, 2, 10, QChar('0')).toStdString());
    if (config.channelNames.empty())
        config.channelNames.push_back(device.id.toStdString());
    config.startChannel = device.channels.isEmpty() ? 1 : device.channels.first().number;
    const QDate today = QDate::currentDate();
    // back runs 0 to 6, today and the six days before; a device with a gap gets two recordings a
    // day, 0 to 12 and 14 to 24.
    for (int back = 0; back < kRecordedDays; ++back) {
        const std::string day = today.addDays(-back).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
        if (device.recordingGap) {
            config.addRecording(-1, day, 0, kGapFrom);
            config.addRecording(-1, day, kGapTo, 24);
        } else {
            config.addRecording(-1, day, 0, 24);
        }
    }
    return config;
}

} // namespace

RecorderFarm::RecorderFarm() = default;
RecorderFarm::~RecorderFarm() = default;

std::map<QString, NorvaleSim::RecorderConfig> RecorderFarm::configs(const QList<SimDevice> &devices)
{
    std::map<QString, NorvaleSim::RecorderConfig> found;
    // Each included device moves the offset on by its channel count, at least 1: devices with 4, 0
    // and 2 channels get offsets 0, 4 and 5.
    int colourOffset = 0;
    for (const SimDevice &device : devices) {
        if (!device.running || !device.speaksRecorderProtocol())
            continue;
        found.emplace(device.id, configFor(device, colourOffset));
        colourOffset += int(qMax<qsizetype>(1, device.channels.size()));
    }
    return found;
}

QStringList RecorderFarm::start(BackendService &backend, QStringList *failures)
{
    QStringList served;
    // The config is taken by value so the key-frame interval can be set per start without touching
    // configs' map.
    for (auto [id, config] : configs(backend.devices())) {
        config.mainStream.keyFrameSeconds = m_keyFrameSeconds;
        config.subStream.keyFrameSeconds = m_keyFrameSeconds;
        auto recorder = std::make_unique<NorvaleSim::Recorder>(config);
        // A recorder that cannot start is destroyed here and named by id, address and port; the
        // others go on.
        if (!recorder->start()) {
            failures->append(QStringLiteral("%1 (%2:%3)").arg(id, QString::fromStdString(config.address)).arg(config.port));
            continue;
        }
        m_recorders[id] = std::move(recorder);
        served.append(id);
    }
    silenceUnserved(backend, served);
    return served;
}

void RecorderFarm::silenceUnserved(BackendService &backend, const QStringList &served)
{
    // The configs are derived again from the backend's current devices.
    for (const auto &entry : configs(backend.devices())) {
        if (!served.contains(entry.first))
            backend.markSilent(entry.first);
    }
}

QStringList RecorderFarm::served() const
{
    QStringList ids;
    for (const auto &entry : m_recorders)
        ids.append(entry.first);
    return ids;
}

NorvaleSim::Recorder *RecorderFarm::recorder(const QString &deviceId) const
{
    const auto found = m_recorders.find(deviceId);
    return found == m_recorders.end() ? nullptr : found->second.get();
}

bool RecorderFarm::setListening(const QString &deviceId, bool listening)
{
    NorvaleSim::Recorder *found = recorder(deviceId);
    // The stopped list changes only after the recorder accepts; removeAll then append keeps at
    // most one entry per id.
    if (!found || !found->setReachable(listening))
        return false;
    m_stopped.removeAll(deviceId);
    if (!listening)
        m_stopped.append(deviceId);
    return true;
}

// Listening means served and not in the stopped list.
bool RecorderFarm::isListening(const QString &deviceId) const
{
    return recorder(deviceId) && !m_stopped.contains(deviceId);
}

bool RecorderFarm::dropConnections(const QString &deviceId)
{
    NorvaleSim::Recorder *found = recorder(deviceId);
    if (found)
        found->dropConnections();
    return found != nullptr;
}

// As with listening, the list keeps each id at most once and changes only for a served device.
bool RecorderFarm::setStalled(const QString &deviceId, bool stalled)
{
    NorvaleSim::Recorder *found = recorder(deviceId);
    if (!found)
        return false;
    found->setStalled(stalled);
    m_stalled.removeAll(deviceId);
    if (stalled)
        m_stalled.append(deviceId);
    return true;
}

bool RecorderFarm::isStalled(const QString &deviceId) const
{
    return m_stalled.contains(deviceId);
}

int RecorderFarm::sessions(const QString &deviceId) const
{
    NorvaleSim::Recorder *found = recorder(deviceId);
    // An unserved device has 0 logins.
    return found ? found->sessions() : 0;
}
