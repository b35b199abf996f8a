/*
 * Runs one emulated RTSP camera for each running device that serves RTSP, with a stream for each
 * channel's main and sub address. configs skips addresses that are empty, invalid or not on a
 * 127.x host and drops a device left with no stream; start builds and starts a camera per config
 * and names those that cannot listen. Listening state is read from the camera itself rather than
 * kept in a list.
 */
#include "RtspCameraFarm.h"

#include "RtspCamera.h"

#include <QUrl>

namespace {

// Every main stream takes this format, every sub stream the smaller one below.
const NorvaleSim::StreamFormat kMainFormat {1920, 1080, 25, 4000000};
const NorvaleSim::StreamFormat kSubFormat {352, 288, 25, 500000};

QString pathOf(const QUrl &url)
{
    const QString path = url.path(QUrl::FullyEncoded);
    return url.hasQuery() ? path + '?' + url.query(QUrl::FullyEncoded) : path;
}

// The pictures name their channel in the emulator's own small font, as the recorders'
// do: device id and channel number.
void addStream(NorvaleSim::RtspCameraConfig &config, const QString &address, int colour, const QString &name,
               const NorvaleSim::StreamFormat &format)
{
    // Each accepted stream overwrites the config's host and port, so the last one wins; a URL with
    // no port means 554.
    const QUrl url(address);
    if (address.isEmpty() || !url.isValid() || !url.host().startsWith(QLatin1String("127.")))
        return;
    config.address = url.host().toStdString();
    config.port = uint16_t(url.port(554));
    config.streams.push_back({pathOf(url).toStdString(), colour, name.toStdString(), format});
}

NorvaleSim::RtspCameraConfig configFor(const SimDevice &device, int colourOffset)
{
    NorvaleSim::RtspCameraConfig config;
    config.user = device.username.toStdString();
    config.password = device.devicePassword.toStdString();
    int colour = colourOffset;
    // A channel's main and sub stream share its colour and name; the colour advances once per
    // channel.
    for (const SimChannel &channel : device.channels) {
        const QString name = QStringLiteral("%1 CH%2").arg(device.id).arg(channel.number, 2, 10, QChar('0'));
        addStream(config, channel.mainStream, colour, name, kMainFormat);
        addStream(config, channel.subStream, colour, name, kSubFormat);
        ++colour;
    }
    return config;
}

} // namespace

RtspCameraFarm::RtspCameraFarm() = default;
RtspCameraFarm::~RtspCameraFarm() = default;

std::map<QString, NorvaleSim::RtspCameraConfig> RtspCameraFarm::configs(const QList<SimDevice> &devices)
{
    std::map<QString, NorvaleSim::RtspCameraConfig> found;
    int colourOffset = 0;
    for (const SimDevice &device : devices) {
        // The offset grows before the skip and by every device's channel count: with devices of 2
        // and 3 channels, the first uses offset 2 and the second 5.
        colourOffset += int(device.channels.size());
        if (!device.running || !device.servesRtsp())
            continue;
        const NorvaleSim::RtspCameraConfig config = configFor(device, colourOffset);
        if (!config.streams.empty())
            found.emplace(device.id, config);
    }
    return found;
}

QStringList RtspCameraFarm::start(const QList<SimDevice> &devices, QStringList *failures)
{
    QStringList served;
    for (auto &[id, config] : configs(devices)) {
        auto camera = std::make_unique<NorvaleSim::RtspCamera>(config);
        // A camera that cannot start is destroyed here and named by id, address and port; the
        // others go on.
        if (!camera->start()) {
            failures->append(QStringLiteral("%1 (%2:%3)").arg(id, QString::fromStdString(config.address)).arg(config.port));
            continue;
        }
        m_cameras[id] = std::move(camera);
        served.append(id);
    }
    return served;
}

NorvaleSim::RtspCamera *RtspCameraFarm::camera(const QString &deviceId) const
{
    const auto found = m_cameras.find(deviceId);
    return found == m_cameras.end() ? nullptr : found->second.get();
}

// One URL per stream, in stream order; an unknown id gives an empty list.
QStringList RtspCameraFarm::addresses(const QString &deviceId) const
{
    QStringList urls;
    if (const NorvaleSim::RtspCamera *found = camera(deviceId)) {
        for (std::size_t i = 0; i < found->config().streams.size(); ++i)
            urls.append(QString::fromStdString(found->url(i)));
    }
    return urls;
}

QStringList RtspCameraFarm::served() const
{
    QStringList ids;
    for (const auto &entry : m_cameras)
        ids.append(entry.first);
    return ids;
}

bool RtspCameraFarm::setListening(const QString &deviceId, bool listening)
{
    NorvaleSim::RtspCamera *found = camera(deviceId);
    if (!found)
        return false;
    // Stopping always succeeds for a served camera; starting again reports whether it could
    // listen.
    if (!listening) {
        found->stop();
        return true;
    }
    return found->start();
}

bool RtspCameraFarm::isListening(const QString &deviceId) const
{
    const NorvaleSim::RtspCamera *found = camera(deviceId);
    // False for an unknown id as well.
    return found && found->isListening();
}

bool RtspCameraFarm::dropConnections(const QString &deviceId)
{
    NorvaleSim::RtspCamera *found = camera(deviceId);
    // Cutting connections leaves the camera listening; the result only tells whether the id is
    // served.
    if (found)
        found->dropConnections();
    return found != nullptr;
}
