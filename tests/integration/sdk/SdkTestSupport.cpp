#include "SdkTestSupport.h"

#include "VendorLibrary.h"

#include <dhnetsdk.h>
#include <dhplay.h>
#include <hcnetsdk.h>
#include <playctrl.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QProcess>

#include <cstdlib>

int StubCounts::total() const
{
    return hikLogins + hikStreams + hikThreads + hikPorts + hikDecoderThreads + dahuaLogins + dahuaStreams
        + dahuaThreads + dahuaPorts + dahuaDecoderThreads;
}

void useBuiltLibraries()
{
    Talvenix::VendorLibrary::setDirectory(QStringLiteral(NORVALE_SDK_DIR));
}

namespace {

template <class Fn>
Fn diagnostic(const char *library, const char *symbol)
{
    QLibrary loaded(QDir(QStringLiteral(NORVALE_SDK_DIR)).filePath(QString::fromLatin1(library)));
    loaded.load();
    return reinterpret_cast<Fn>(loaded.resolve(symbol));
}

} // namespace

StubCounts stubCounts()
{
    static const auto hik = diagnostic<decltype(&NET_DVR_StubCounts)>("libhcnetsdk.so", "NET_DVR_StubCounts");
    static const auto hikPlay = diagnostic<decltype(&PlayM4_StubCounts)>("libPlayCtrl.so", "PlayM4_StubCounts");
    static const auto dahua = diagnostic<decltype(&CLIENT_StubCounts)>("libdhnetsdk.so", "CLIENT_StubCounts");
    static const auto dahuaPlay = diagnostic<decltype(&PLAY_StubCounts)>("libplay.so", "PLAY_StubCounts");
    StubCounts counts;
    NET_DVR_STUB_COUNTS h {};
    PLAYM4_STUB_COUNTS hp {};
    DH_STUB_COUNTS d {};
    PLAY_STUB_COUNTS dp {};
    hik(&h);
    hikPlay(&hp);
    dahua(&d);
    dahuaPlay(&dp);
    counts.hikLogins = h.logins;
    counts.hikStreams = h.streams;
    counts.hikThreads = h.threads;
    counts.hikPorts = hp.ports;
    counts.hikDecoderThreads = hp.threads;
    counts.dahuaLogins = d.logins;
    counts.dahuaStreams = d.streams;
    counts.dahuaThreads = d.threads;
    counts.dahuaPorts = dp.ports;
    counts.dahuaDecoderThreads = dp.threads;
    return counts;
}

void raiseHikException(unsigned type)
{
    static const auto raise =
        diagnostic<decltype(&NET_DVR_StubRaiseException)>("libhcnetsdk.so", "NET_DVR_StubRaiseException");
    raise(type);
}

int dahuaSoundPort()
{
    static const auto soundPort = diagnostic<decltype(&PLAY_StubSoundPort)>("libplay.so", "PLAY_StubSoundPort");
    return soundPort();
}

std::unique_ptr<NorvaleSim::Recorder> startRecorder(int startChannel, int maxSessions, const std::string &address)
{
    NorvaleSim::RecorderConfig config;
    config.address = address;
    config.serial = "DS-EMU-42";
    config.channelNames = { "Gate", "Yard" };
    config.startChannel = startChannel;
    config.users = { { "admin", "admin123" }, { "guest", "guest1" } };
    config.maxSessions = maxSessions;
    config.addRecording(-1, "2026-03-14", 8, 10);
    auto recorder = std::make_unique<NorvaleSim::Recorder>(config);
    if (!recorder->start())
        return nullptr;
    return recorder;
}

void addLoginSituations(const LoginOutcomes &outcomes)
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("expected");

    const auto row = [](const char *name, const char *user, const char *password, const char *situation,
                        int expected) {
        if (expected >= 0)
            QTest::newRow(name) << QByteArray(user) << QByteArray(password) << QString(situation) << expected;
    };
    row("success", "admin", "admin123", "", 0);
    row("wrong password", "admin", "nope", "", outcomes.wrongPassword);
    row("unknown user", "nobody", "admin123", "", outcomes.unknownUser);
    row("no answer in time", "admin", "admin123", "stalled", outcomes.stalled);
    row("locked after failures", "guest", "guest1", "locked", outcomes.locked);
    row("unreachable", "admin", "admin123", "unreachable", outcomes.unreachable);
    row("too many users", "admin", "admin123", "full", outcomes.full);
}

void CallbackProbe::noteThread()
{
    if (QThread::currentThread() == mainThread)
        foreignThread = false;
}

void CallbackProbe::notePicture(const char *buffer, int size, int pictureWidth, int pictureHeight)
{
    noteThread();
    QMutexLocker locker(&lock);
    width = pictureWidth;
    height = pictureHeight;
    lastPicture = QByteArray(buffer, size);
    ++pictures;
}

bool CallbackProbe::sampleBackground(int &y, int &second, int &third)
{
    QMutexLocker locker(&lock);
    if (width < 16 || height < 16 || lastPicture.size() < width * height * 3 / 2)
        return false;
    const int x = width / 8;
    const int row = height * 7 / 8;
    const auto *bytes = reinterpret_cast<const uint8_t *>(lastPicture.constData());
    const int lumaSize = width * height;
    const int chromaOffset = (row / 2) * (width / 2) + x / 2;
    y = bytes[row * width + x];
    second = bytes[lumaSize + chromaOffset];
    third = bytes[lumaSize + lumaSize / 4 + chromaOffset];
    return true;
}

QSize CallbackProbe::pictureSize()
{
    QMutexLocker locker(&lock);
    return QSize(width, height);
}

bool near(int value, int expected, int tolerance)
{
    return std::abs(value - expected) <= tolerance;
}

SinkProbe::SinkProbe(QVideoSink *sink)
{
    QObject::connect(
        sink, &QVideoSink::videoFrameChanged, sink,
        [this](const QVideoFrame &frame) {
            std::lock_guard lock(m_lock);
            ++m_count;
            m_last = frame;
        },
        Qt::DirectConnection);
}

int SinkProbe::frames()
{
    std::lock_guard lock(m_lock);
    return m_count;
}

QVideoFrame SinkProbe::last()
{
    std::lock_guard lock(m_lock);
    return m_last;
}

PictureSample sampleBackground(QVideoFrame frame)
{
    PictureSample s;
    if (!frame.map(QVideoFrame::ReadOnly))
        return s;
    s.size = frame.size();
    const int x = s.size.width() / 8;
    const int row = s.size.height() * 7 / 8;
    s.y = frame.bits(0)[row * frame.bytesPerLine(0) + x];
    s.u = frame.bits(1)[(row / 2) * frame.bytesPerLine(1) + x / 2];
    s.v = frame.bits(2)[(row / 2) * frame.bytesPerLine(2) + x / 2];
    frame.unmap();
    return s;
}

bool showsColour(const PictureSample &sample, const NorvaleSim::Colour &colour)
{
    const bool near = qAbs(sample.y - colour.y) <= 8 && qAbs(sample.u - colour.u) <= 8
        && qAbs(sample.v - colour.v) <= 8;
    if (!near)
        qWarning("picture shows Y %d U %d V %d, expected Y %d U %d V %d", sample.y, sample.u, sample.v, colour.y,
                 colour.u, colour.v);
    return near;
}

int playingSoundStreams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), { QStringLiteral("list"), QStringLiteral("sink-inputs") });
    pactl.waitForFinished(10000);
    const QString ours = QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
    return int(QString::fromUtf8(pactl.readAllStandardOutput()).count(ours));
}
