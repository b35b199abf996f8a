/*
 * Shared helpers for the vendor SDK integration tests: reading the SDK libraries' counts of what
 * they hold open, starting emulated recorders with fixed channels, users and recordings, filling
 * QtTest data tables for login, search and download situations, and sampling pictures handed over
 * by library callbacks or set on Qt video sinks. The diagnostic calls are resolved from the
 * build's library directory on first use and kept in function-local statics. Callback and sink
 * probes are written from library or frame-worker threads and read from the test thread, so each
 * keeps its state under a mutex.
 */
#include "SdkTestSupport.h"

#include "device/EntityDevice.h"

#include "vendor/VendorLibrary.h"

#include <dhnetsdk.h>
#include <dhplay.h>
#include <hcnetsdk.h>
#include <playctrl.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>

#include <cstdlib>

int StubCounts::total() const
{
    // All twelve counters are summed, so a test can check for nothing held open with a single
    // compare against zero.
    return hikLogins + hikStreams + hikThreads + hikPorts + hikDecoderThreads + dahuaLogins + dahuaStreams
        + dahuaThreads + dahuaPorts + dahuaDecoderThreads + hikFinds + dahuaQueries;
}

void useBuiltLibraries()
{
    // NORVALE_SDK_DIR is a build-time string; the same directory is where diagnostic below loads
    // the libraries from.
    Talvenix::VendorLibrary::setDirectory(QStringLiteral(NORVALE_SDK_DIR));
}

namespace {

// Loads the named library from the build's SDK directory and casts the resolved symbol to the
// pointer type Fn. QLibrary's destructor does not unload the library, so the returned pointer
// outlives the local object.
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
    // Each symbol is resolved once per process; the network library and the play library of each
    // vendor keep separate counts, so all four are asked.
    static const auto hik = diagnostic<decltype(&NET_DVR_StubCounts)>("libhcnetsdk.so", "NET_DVR_StubCounts");
    static const auto hikPlay = diagnostic<decltype(&PlayM4_StubCounts)>("libPlayCtrl.so", "PlayM4_StubCounts");
    static const auto dahua = diagnostic<decltype(&CLIENT_StubCounts)>("libdhnetsdk.so", "CLIENT_StubCounts");
    static const auto dahuaPlay = diagnostic<decltype(&PLAY_StubCounts)>("libplay.so", "PLAY_StubCounts");
    StubCounts counts;
    // Value-initialised, so any field a library leaves unwritten reads as zero.
    NET_DVR_STUB_COUNTS h {};
    PLAYM4_STUB_COUNTS hp {};
    DH_STUB_COUNTS d {};
    PLAY_STUB_COUNTS dp {};
    hik(&h);
    hikPlay(&hp);
    dahua(&d);
    dahuaPlay(&dp);
    // The network libraries give logins, streams, threads, finds and queries; the play libraries
    // give ports and decoder threads.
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
    counts.hikFinds = h.finds;
    counts.dahuaQueries = d.queries;
    return counts;
}

void raiseHikException(unsigned type)
{
    // Resolved on first call like the counters; the raise applies to whatever streams the library
    // holds at that moment.
    static const auto raise =
        diagnostic<decltype(&NET_DVR_StubRaiseException)>("libhcnetsdk.so", "NET_DVR_StubRaiseException");
    raise(type);
}

int dahuaSoundPort()
{
    static const auto soundPort = diagnostic<decltype(&PLAY_StubSoundPort)>("libplay.so", "PLAY_StubSoundPort");
    return soundPort();
}

namespace {

// The base all recorders share: two channels numbered from startChannel, two users and a cap on
// sessions; callers add recordings and changes on top.
NorvaleSim::RecorderConfig recorderConfig(int startChannel, int maxSessions, const std::string &address)
{
    NorvaleSim::RecorderConfig config;
    config.address = address;
    config.serial = "DS-EMU-42";
    config.channelNames = { "Gate", "Yard" };
    config.startChannel = startChannel;
    config.users = { { "admin", "admin123" }, { "guest", "guest1" } };
    config.maxSessions = maxSessions;
    return config;
}

// Returns null when the recorder fails to start, so tests can verify the pointer before use.
std::unique_ptr<NorvaleSim::Recorder> started(const NorvaleSim::RecorderConfig &config)
{
    auto recorder = std::make_unique<NorvaleSim::Recorder>(config);
    if (!recorder->start())
        return nullptr;
    return recorder;
}

} // namespace

std::unique_ptr<NorvaleSim::Recorder> startRecorder(int startChannel, int maxSessions, const std::string &address)
{
    NorvaleSim::RecorderConfig config = recorderConfig(startChannel, maxSessions, address);
    // Channel -1 here stands for every channel; the search table below expects such entries on
    // both channel indexes.
    config.addRecording(-1, "2026-03-14", 8, 10);
    return started(config);
}

std::unique_ptr<NorvaleSim::Recorder> startRecorderOfOneKeyPicture(int startChannel)
{
    NorvaleSim::RecorderConfig config = recorderConfig(startChannel, 8, "127.0.0.1");
    // 24 * 3600 = 86400 seconds between key pictures, so within any test run only the first
    // picture of the sub stream is a key one.
    config.subStream.keyFrameSeconds = 24 * 3600;
    config.addRecording(-1, "2026-03-14", 8, 10);
    return started(config);
}

std::unique_ptr<NorvaleSim::Recorder> startSearchRecorder(int startChannel)
{
    // Day 10 on the first channel gets 00:00-12:00 twice over (the 10:00-12:00 entry lies inside
    // it), and a search must still report it once; day 12 12:00-24:00 and day 13 00:00-06:00 are
    // separate entries a search reports as one.
    NorvaleSim::RecorderConfig config = recorderConfig(startChannel, 8, "127.0.0.1");
    config.addRecording(-1, "2026-03-10", 0, 12);
    config.addRecording(-1, "2026-03-10", 14, 24);
    config.addRecording(startChannel, "2026-03-10", 10, 12);
    config.addRecording(startChannel + 1, "2026-03-11", 9, 10);
    config.addRecording(-1, "2026-03-12", 12, 24);
    config.addRecording(-1, "2026-03-13", 0, 6);
    return started(config);
}

void addDownloadSituations(const DownloadOutcomes &outcomes)
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("expected");
    // The empty situation downloads the plain range; rows marked refused expect the call itself to
    // fail.
    QTest::newRow("whole range") << "" << false << outcomes.done;
    QTest::newRow("recorder dropped") << "dropped" << false << outcomes.dropped;
    QTest::newRow("no recordings") << "none" << true << outcomes.noRecordings;
    QTest::newRow("end before begin") << "end before begin" << true << outcomes.badRange;
    QTest::newRow("longer than allowed") << "too long" << true << outcomes.tooLong;
    QTest::newRow("file not creatable") << "no folder" << true << outcomes.noFile;
    QTest::newRow("unknown login") << "unknown login" << true << outcomes.unknownLogin;
}

void downloadRange(const QString &situation, QDateTime &begin, QDateTime &end)
{
    // Example: "too long" starts at 2026-03-10 08:00 and ends 10801 seconds later at 11:00:01, one
    // second past three hours; "none" starts at 2026-03-11 00:00 and lasts ten seconds.
    begin = situation == "none" ? gapDay().addDays(1) : gapDay().addSecs(8 * 3600);
    end = begin.addSecs(situation == "dropped" ? 7200 : situation == "too long" ? 3 * 3600 + 1 : 10);
    if (situation == "end before begin")
        std::swap(begin, end);
}

QByteArray downloadFile(const QString &situation, const QString &folder)
{
    // "no folder" points into a subfolder that is never created, so the file cannot be opened.
    return (folder + (situation == "no folder" ? "/missing/range.download" : "/range.download")).toLocal8Bit();
}

bool holdsRecorderStream(const QByteArray &file)
{
    // A file under 1000 bytes is refused before reading, whatever it holds.
    QFile stream(QString::fromLocal8Bit(file));
    if (!stream.open(QIODevice::ReadOnly) || stream.size() < 1000)
        return false;
    const QByteArray bytes = stream.readAll();
    // The file must begin with the two-byte mark and also hold that mark followed by a byte of 1.
    return bytes.startsWith("NV") && bytes.contains(QByteArray("NV\x01", 3));
}

void addSearchSituations()
{
    QTest::addColumn<int>("channelIndex");
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QStringList>("expected");

    // Builds local times in March 2026 from a day and an hour.
    const auto at = [](int day, int hour) { return QDateTime(QDate(2026, 3, day), QTime(hour, 0)); };
    QTest::newRow("a gap in the day") << 0 << at(10, 0) << at(11, 0)
                                      << QStringList { "2026-03-10 00:00:00 - 2026-03-10 12:00:00",
                                                       "2026-03-10 14:00:00 - 2026-03-11 00:00:00" };
    // Asking 12:00-14:00 finds nothing even though recordings end at 12:00 and start at 14:00:
    // ranges that only touch at an edge do not count.
    QTest::newRow("within the gap, its edges excluded") << 0 << at(10, 12) << at(10, 14) << QStringList {};
    QTest::newRow("a day without recordings") << 0 << at(11, 0) << at(12, 0) << QStringList {};
    QTest::newRow("the same day on the other channel")
        << 1 << at(11, 0) << at(12, 0) << QStringList { "2026-03-11 09:00:00 - 2026-03-11 10:00:00" };
    QTest::newRow("a range over midnight")
        << 0 << at(12, 20) << at(13, 4) << QStringList { "2026-03-12 12:00:00 - 2026-03-13 06:00:00" };
    // Asking 01:00-02:00 on day 13 reports the whole joined recording, not the asked hour.
    QTest::newRow("a range inside one recording, its own times reported")
        << 1 << at(13, 1) << at(13, 2) << QStringList { "2026-03-12 12:00:00 - 2026-03-13 06:00:00" };
}

void addSearchRefusals(const SearchRefusals &outcomes)
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("fromRecorder");
    QTest::addColumn<int>("expected");

    QTest::newRow("unknown login") << "unknown login" << false << outcomes.unknownLogin;
    QTest::newRow("no such channel") << "no such channel" << true << outcomes.noChannel;
    QTest::newRow("end before begin") << "end before begin" << false << outcomes.badRange;
    // An empty range is reported with the same code as a reversed one.
    QTest::newRow("empty range") << "empty range" << false << outcomes.badRange;
    QTest::newRow("month 13") << "month 13" << false << outcomes.badTime;
    QTest::newRow("no times") << "no times" << false << outcomes.noTimes;
    QTest::newRow("recorder unreachable") << "unreachable" << true << outcomes.unreachable;
    QTest::newRow("recorder stalled") << "stalled" << true << outcomes.stalled;
}

void applySearchFault(NorvaleSim::Recorder &recorder, const QString &situation)
{
    // Reachability is only ever turned off here, while the stall flag is set on every call, so a
    // stall from an earlier row is cleared for any other situation.
    if (situation == "unreachable")
        recorder.setReachable(false);
    recorder.setStalled(situation == "stalled");
}

void addVendors(bool namePictureFormats)
{
    QTest::addColumn<int>("vendor");
    // Stored as int because the column is declared int, not as the device type enum.
    QTest::newRow(namePictureFormats ? "Hikvision (YV12)" : "Hikvision") << int(Talvenix::DeviceTypeHK);
    QTest::newRow(namePictureFormats ? "Dahua (I420)" : "Dahua") << int(Talvenix::DeviceTypeDH);
}

void addLoginSituations(const LoginOutcomes &outcomes)
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("expected");

    const auto row = [](const char *name, const char *user, const char *password, const char *situation,
                        int expected) {
        // A negative expected code drops the row, letting a vendor leave out a situation it cannot
        // report; a plain login always expects 0.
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
    // foreignThread starts true and only ever goes false, so it stays true only if no noted
    // callback ran on the thread that built the probe.
    if (QThread::currentThread() == mainThread)
        foreignThread = false;
}

void CallbackProbe::notePicture(const char *buffer, int size, int pictureWidth, int pictureHeight)
{
    noteThread();
    QMutexLocker locker(&lock);
    width = pictureWidth;
    height = pictureHeight;
    // The picture is copied so sampleBackground can read it later, under the same lock, after the
    // callback has returned.
    lastPicture = QByteArray(buffer, size);
    ++pictures;
}

bool CallbackProbe::sampleBackground(int &y, int &second, int &third)
{
    QMutexLocker locker(&lock);
    // Expects planar 4:2:0: a luma plane of width*height, then two chroma planes of a quarter of
    // that each. Example 704x576: x 88, row 504, luma byte 354904; chroma offset 252*352+44 =
    // 88748, so the second plane byte is 494252 and the third 595628, inside the required 608256
    // bytes.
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
    // Inclusive: with the default tolerance of 6, values from expected-6 to expected+6 pass.
    return std::abs(value - expected) <= tolerance;
}

SinkProbe::SinkProbe(QVideoSink *sink)
{
    // A direct connection runs the counter on whatever thread sets the frame, with no need for the
    // test thread's event loop to run; using the sink as context ends the connection with the
    // sink.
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
    // On a failed map the sample keeps its invalid size and -1 values.
    if (!frame.map(QVideoFrame::ReadOnly))
        return s;
    s.size = frame.size();
    const int x = s.size.width() / 8;
    const int row = s.size.height() * 7 / 8;
    // Each plane is indexed with its own bytesPerLine, so padded lines are read correctly; the
    // chroma planes are half size in both directions.
    s.y = frame.bits(0)[row * frame.bytesPerLine(0) + x];
    s.u = frame.bits(1)[(row / 2) * frame.bytesPerLine(1) + x / 2];
    s.v = frame.bits(2)[(row / 2) * frame.bytesPerLine(2) + x / 2];
    frame.unmap();
    return s;
}

bool looksLike(const PictureSample &sample, const NorvaleSim::Colour &colour)
{
    // All three of Y, U and V must lie within 8 of the colour, inclusive.
    return qAbs(sample.y - colour.y) <= 8 && qAbs(sample.u - colour.u) <= 8 && qAbs(sample.v - colour.v) <= 8;
}

bool showsColour(const PictureSample &sample, const NorvaleSim::Colour &colour)
{
    const bool near = looksLike(sample, colour);
    // The warning prints both sets of values so a failing compare shows in the test log what was
    // seen.
    if (!near)
        qWarning("picture shows Y %d U %d V %d, expected Y %d U %d V %d", sample.y, sample.u, sample.v, colour.y,
                 colour.u, colour.v);
    return near;
}

ColourTally::ColourTally(QVideoSink *sink, std::vector<NorvaleSim::Colour> colours)
    : m_colours(std::move(colours))
    , m_counts(m_colours.size(), 0)
{
    QObject::connect(
        sink, &QVideoSink::videoFrameChanged, sink, [this](const QVideoFrame &frame) { take(frame); },
        Qt::DirectConnection);
}

int ColourTally::count(size_t index)
{
    std::lock_guard lock(m_lock);
    // at() throws for an index past the colours given to the constructor.
    return m_counts.at(index);
}

void ColourTally::reset()
{
    std::lock_guard lock(m_lock);
    std::fill(m_counts.begin(), m_counts.end(), 0);
}

void ColourTally::take(const QVideoFrame &frame)
{
    // Frames set empty are skipped; the frame is mapped before taking the lock, and a picture near
    // several colours counts toward each of them.
    if (!frame.isValid())
        return;
    const PictureSample sample = sampleBackground(frame);
    std::lock_guard lock(m_lock);
    for (size_t i = 0; i < m_colours.size(); ++i) {
        if (looksLike(sample, m_colours[i]))
            ++m_counts[i];
    }
}

int playingSoundStreams()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), { QStringLiteral("list"), QStringLiteral("sink-inputs") });
    // Waits at most ten seconds; should pactl fail to run, its output is empty and the count is 0.
    pactl.waitForFinished(10000);
    // Each sink input lists the process id of its client, so counting this line gives the streams
    // this process plays.
    const QString ours = QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
    return int(QString::fromUtf8(pactl.readAllStandardOutput()).count(ours));
}

QStringList statusTexts(const QSignalSpy &messages)
{
    QStringList texts;
    for (const auto &args : messages)
        texts << (args.at(0).toBool() ? args.at(1).toString() : QStringLiteral("<hide>"));
    return texts;
}

FinalTexts::FinalTexts(PaneStatusSource *player)
{
    connect(player, &PaneStatusSource::showMessage, this, [this, player](bool, const QString &text) {
        // The shown flag is ignored; only texts sent while statusFinal() holds are kept, in order
        // of arrival.
        if (player->statusFinal())
            texts << text;
    });
}

bool told(const QSignalSpy &messages, bool isShow, const QString &text)
{
    for (const auto &args : messages) {
        // Both the show flag and the text must match the same entry exactly.
        if (args.at(0).toBool() == isShow && args.at(1).toString() == text)
            return true;
    }
    return false;
}
