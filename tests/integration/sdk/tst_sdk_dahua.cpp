/*
 * Drives the network and play libraries against an emulated recorder that each test starts for
 * itself. Each test logs in, opens a live stream, playback, download, record search or PTZ
 * request, then checks the callbacks' results and what the recorder recorded, and releases what it
 * opened. Stream blocks reach feed through liveData or playbackData, with a StreamContext as the
 * user value. feed passes raw blocks to the decoder port that openPort prepared, and
 * decodeCallback counts pictures and sound in the context's probe. feed drops blocks while the
 * port is still -1, so openPort runs before the stream is opened.
 */
#include "SdkTestSupport.h"

#include "vendor/DHNetSdk.h"
#include "vendor/DHPlaySdk.h"
#include "Wire.h"

#include <QtTest>

#include <cstring>
#include <thread>
#include <vector>

using Talvenix::DHNetSdk;
using Talvenix::DHPlaySdk;

namespace {

// Buffer size handed to openStream in openPort, 0x300000 bytes (3 MiB).
constexpr uint32_t DecoderBuffer = 0x300000;

// One object serves as the user value of the data, position and decode callbacks, so its fields
// are atomics read across threads. It must outlive both the stream and the port that point at it.
struct StreamContext
{
    CallbackProbe probe;
    // -1 means no decoder port. feed tests it before every input, and closePort swaps it back to
    // -1.
    std::atomic<int32_t> port { -1 };
    // Set by playbackPosition once the end marker is reported. The playback test waits on it.
    std::atomic<bool> endMark { false };
    // Read inside the position callback. Only when it is set does the end marker also stop the
    // playback.
    std::atomic<bool> stopAtEnd { false };
};

// Sorts decoded output by frame type. IYUV pictures go to notePicture with their width and height
// for the later size and colour checks, and 16-bit audio only bumps soundBlocks. Every other type
// is ignored.
void decodeCallback(int32_t, char *buffer, int32_t size, PLAY_FRAME_INFO *info, void *user)
{
    auto *context = static_cast<StreamContext *>(user);
    if (info->nType == PLAY_T_IYUV)
        context->probe.notePicture(buffer, size, info->nWidth, info->nHeight);
    else if (info->nType == PLAY_T_AUDIO16)
        ++context->probe.soundBlocks;
}

// Shared path of live and playback data. Every block updates the thread check, the type and the
// block count, but only raw blocks go to the decoder, and only once a port is open.
void feed(StreamContext &context, DWORD type, BYTE *buffer, DWORD size)
{
    context.probe.noteThread();
    // Holds the type of the most recent block, so livePictures' check against DH_STREAM_RAW
    // applies to the last block seen.
    context.probe.rawType = static_cast<int>(type);
    ++context.probe.dataBlocks;
    if (type == DH_STREAM_RAW && context.port >= 0)
        DHPlaySdk::instance().inputData(context.port, buffer, size);
}

// The user value is the StreamContext address that livePictures passes to setRealDataCallBack.
void liveData(LLONG, DWORD type, BYTE *buffer, DWORD size, LLONG, LDWORD user)
{
    feed(*reinterpret_cast<StreamContext *>(user), type, buffer, size);
}

int playbackData(LLONG, DWORD type, BYTE *buffer, DWORD size, LDWORD user)
{
    feed(*reinterpret_cast<StreamContext *>(user), type, buffer, size);
    return 1;
}

// The end mark stops the playback from inside the library's own callback.
void playbackPosition(LLONG handle, DWORD, DWORD downloaded, LDWORD user)
{
    // The same context is the user value of playbackData, given in openPlayback.
    auto *context = reinterpret_cast<StreamContext *>(user);
    // Progress reports other than DH_PLAYBACK_END are ignored.
    if (downloaded != DH_PLAYBACK_END)
        return;
    context->endMark = true;
    // Without stopAtEnd the mark is only recorded and the playback stays open for the test to
    // stop.
    if (context->stopAtEnd) {
        DHNetSdk::instance().stopRealPlay(handle);
        DHNetSdk::instance().stopPlayBack(handle);
    }
}

// Disconnect callback passed to init. It ignores every report.
void nothingOnDisconnect(LLONG, char *, LONG, LDWORD)
{
}

// Takes a free port and publishes it in the context before anything else. It then opens the port
// in stream mode with no header and a DecoderBuffer-sized buffer, attaches decodeCallback with the
// context, and starts play with no window. Only getFreePort and play decide the result; the open
// and callback steps are not checked. On a failed play the port is already in the context, so
// closePort can still release it.
bool openPort(StreamContext &context)
{
    const DHPlaySdk &play = DHPlaySdk::instance();
    int32_t port = -1;
    if (!play.getFreePort(&port))
        return false;
    context.port = port;
    play.setStreamOpenMode(port, 1);
    play.openStream(port, nullptr, 0, DecoderBuffer);
    play.setDecodeCallBack(port, decodeCallback, &context);
    return play.play(port, nullptr) != 0;
}

void closePort(StreamContext &context)
{
    // exchange makes a second close a no-op. The three calls below undo openPort's play,
    // openStream and getFreePort in reverse order.
    const int32_t port = context.port.exchange(-1);
    if (port < 0)
        return;
    DHPlaySdk::instance().stop(port);
    DHPlaySdk::instance().closeStream(port);
    DHPlaySdk::instance().releasePort(port);
}

} // namespace

// The Dahua network and play libraries, driven through their ordinals against emulated
// recorders on loopback.
// What a download's position callback reports, on the library's thread.
struct DownloadProbe
{
    // Last progress value reported. downloadByTime waits for it to equal the expected end or
    // failure mark.
    std::atomic<DWORD> position { 0 };
    // Size the callback reports; the test expects 100.
    std::atomic<DWORD> total { 0 };
    // Starts true and is cleared by any report made on the test thread, so one such call is enough
    // to fail the check.
    std::atomic<bool> foreignThread { true };
    // Captured at construction, which in downloadByTime happens on the test thread.
    QThread *mainThread = QThread::currentThread();

    // The user value is the probe's address, passed to downloadByTime.
    static void onPosition(LLONG, DWORD total, DWORD downloaded, int, NET_RECORDFILE_INFO, LDWORD user)
    {
        auto *probe = reinterpret_cast<DownloadProbe *>(user);
        probe->total = total;
        probe->position = downloaded;
        if (QThread::currentThread() == probe->mainThread)
            probe->foreignThread = false;
    }
};

// Each test slot starts its own emulated recorder. The private helpers wrap login, playback and
// record search so that the tests only vary their arguments.
class TestDahuaSdk : public QObject
{
    Q_OBJECT

private:
    // Fills zeroed input and output blocks whose dwSize fields are set, copies at most 63
    // characters of address, user and password, and logs in. The handle is 0 when the login fails.
    // reason is filled from the output block in either case.
    LLONG login(const NorvaleSim::Recorder &recorder, const QByteArray &user, const QByteArray &password,
                LONG &reason)
    {
        NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY in;
        NET_OUT_LOGIN_WITH_HIGHLEVEL_SECURITY out;
        std::memset(&in, 0, sizeof in);
        std::memset(&out, 0, sizeof out);
        in.dwSize = sizeof in;
        std::strncpy(in.szIP, recorder.config().address.c_str(), 63);
        in.nPort = recorder.port();
        std::strncpy(in.szUserName, user.constData(), 63);
        std::strncpy(in.szPassword, password.constData(), 63);
        in.emSpecCap = 19;
        out.dwSize = sizeof out;
        const LLONG handle = DHNetSdk::instance().login(&in, &out);
        // Read even when the handle is 0. The login test compares it with the expected code of
        // each situation.
        reason = out.nError;
        return handle;
    }

    // Logs in with the emulator's default account and discards the reason.
    LLONG login(const NorvaleSim::Recorder &recorder)
    {
        LONG reason = 0;
        return login(recorder, "admin", "admin123", reason);
    }

    // Sets device mode 6 to 1 on the login, then starts playback by time on channel 0 with no
    // window. The context is the user value of both the position callback and the data callback.
    // The times are copied to locals, and the locals' addresses are what gets passed.
    LLONG openPlayback(LLONG loginId, StreamContext &context, const NET_TIME &begin, const NET_TIME &end)
    {
        NET_TIME from = begin;
        NET_TIME to = end;
        int value = 1;
        DHNetSdk::instance().setDeviceMode(loginId, 6, &value);
        return DHNetSdk::instance().playBackByTime(loginId, 0, &from, &to, nullptr, playbackPosition,
                                                   reinterpret_cast<LDWORD>(&context), playbackData,
                                                   reinterpret_cast<LDWORD>(&context));
    }

    // Asks for the recordings with room for `room` records; found gets a text per record
    // written, marked when the record names another channel.
    BOOL query(LLONG loginId, int channel, const QDateTime &begin, const QDateTime &end, int room, QStringList &found,
               int waitMs = 10000)
    {
        NET_TIME from = recorderTime<NET_TIME>(begin);
        NET_TIME to = recorderTime<NET_TIME>(end);
        // Room for room records. The length is passed in bytes, room times the record size; for
        // example 16 records give 16 * sizeof(NET_RECORDFILE_INFO).
        std::vector<NET_RECORDFILE_INFO> records(static_cast<std::size_t>(room));
        // Starts at -1, so a call that never writes count leaves the loop below with nothing to
        // do.
        int count = -1;
        const BOOL ok = DHNetSdk::instance().queryRecordFile(loginId, channel, &from, &to, records.data(),
                                                             room * int(sizeof(NET_RECORDFILE_INFO)), &count,
                                                             waitMs);
        for (int i = 0; i < count; ++i) {
            const NET_RECORDFILE_INFO &record = records[static_cast<std::size_t>(i)];
            // Appends to found instead of replacing it, so consecutive queries build one list, as
            // searchInSteps relies on. A record whose channel differs from the one asked for gets
            // the suffix, which turns up as a mismatch against the expected list.
            found << recordingText(record.starttime, record.endtime)
                    + (record.ch == unsigned(channel) ? QString() : QStringLiteral(" on another channel"));
        }
        // ok is returned as the library gave it, whatever the count.
        return ok;
    }

    // Reads the time the playback currently shows and turns it into a date and time. Returns an
    // empty QDateTime when playBackOsdTime fails.
    QDateTime shownTime(LLONG handle)
    {
        NET_TIME shown {}, begin {}, end {};
        if (!DHNetSdk::instance().playBackOsdTime(handle, &shown, &begin, &end))
            return {};
        return QDateTime(QDate(int(shown.dwYear), int(shown.dwMonth), int(shown.dwDay)),
                         QTime(int(shown.dwHour), int(shown.dwMinute), int(shown.dwSecond)));
    }

private slots:
    void initTestCase()
    {
        useBuiltLibraries();
        QVERIFY(DHNetSdk::instance().isLoaded());
        QVERIFY(DHPlaySdk::instance().isLoaded());
        // The 30 s connect time set before init is the default that the stalled login case lowers
        // and then restores.
        DHNetSdk::instance().setConnectTime(30000, 1);
        QVERIFY(DHNetSdk::instance().init(nothingOnDisconnect, 0));
    }

    void cleanup()
    {
        // Waits up to 10 s after each test for every stub counter to fall to zero. Teardown that
        // finishes on library threads, such as the stop from the position callback, gets that
        // time.
        QTRY_COMPARE_WITH_TIMEOUT(stubCounts().total(), 0, 10000);
    }

    // Dahua reports the reason in the login's output block.
    void login_data() { addLoginSituations({1, 2, 3, 5, 8, 10}); }

    // Before the measured login, each situation is set up. "full" gets a recorder with room for
    // one session, which is then taken; others get 8. "stalled" gets a 300 ms connect time,
    // "unreachable" drops the route, and "locked" follows three wrong passwords.
    void login()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(QString, situation);
        QFETCH(int, expected);
        auto recorder = startRecorder(0, situation == "full" ? 1 : 8, "127.0.0.31");
        QVERIFY(recorder);
        LLONG occupying = 0;
        LONG ignored = 0;
        if (situation == "stalled") {
            recorder->setStalled(true);
            DHNetSdk::instance().setConnectTime(300, 1);
        }
        if (situation == "unreachable")
            recorder->setReachable(false);
        if (situation == "locked")
            for (int i = 0; i < 3; ++i)
                QCOMPARE(login(*recorder, user, "wrong", ignored), LLONG(0));
        if (situation == "full")
            QVERIFY((occupying = login(*recorder)) != 0);

        LONG got = -1;
        const LLONG handle = login(*recorder, user, password, got);
        // Restored right after the measured login and before any QCOMPARE can return early, so a
        // failing row cannot leave the short connect time or a stalled recorder behind.
        DHNetSdk::instance().setConnectTime(30000, 1);
        recorder->setStalled(false);
        QCOMPARE(got, expected);
        // A handle exists exactly when the expected reason is 0.
        QCOMPARE(handle != 0, expected == 0);
        if (handle != 0)
            QVERIFY(DHNetSdk::instance().logout(handle));
        else
            QVERIFY(DHNetSdk::instance().lastError() & DH_ERROR_FLAG);
        // The occupying session is logged out only after the measured one.
        if (occupying != 0)
            QVERIFY(DHNetSdk::instance().logout(occupying));
    }

    void livePictures_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");

        QTest::newRow("main stream of channel 0") << 0 << 0 << QSize(1920, 1080);
        QTest::newRow("sub stream of channel 1") << 1 << 3 << QSize(352, 288);
    }

    // The port is opened before realPlay and before the data callback is set, so the first raw
    // blocks can already be decoded. The test waits for three pictures and three sound blocks,
    // then checks the block type, the callback thread, the picture size and the background colour
    // against the recorder's channel colour, within near's tolerance.
    void livePictures()
    {
        QFETCH(int, channel);
        QFETCH(int, kind);
        QFETCH(QSize, size);
        auto recorder = startRecorder(0);
        QVERIFY(recorder);
        const LLONG loginId = login(*recorder);
        QVERIFY(loginId != 0);
        StreamContext context;
        QVERIFY(openPort(context));
        const LLONG handle = DHNetSdk::instance().realPlay(loginId, channel, nullptr, kind);
        QVERIFY(handle != 0);
        QVERIFY(DHNetSdk::instance().setRealDataCallBack(handle, liveData, reinterpret_cast<LDWORD>(&context), 15));
        QTRY_VERIFY_WITH_TIMEOUT(context.probe.pictures >= 3 && context.probe.soundBlocks >= 3, 10000);

        QCOMPARE(context.probe.rawType.load(), int(DH_STREAM_RAW));
        QVERIFY(context.probe.foreignThread);
        QCOMPARE(context.probe.pictureSize(), size);
        int y = 0, u = 0, v = 0;
        QVERIFY(context.probe.sampleBackground(y, u, v));
        const NorvaleSim::Colour expected = recorder->channelColour(channel);
        QVERIFY2(near(y, expected.y) && near(u, expected.u) && near(v, expected.v),
                 qPrintable(QString("YUV %1 %2 %3, expected %4 %5 %6")
                                .arg(y).arg(u).arg(v).arg(expected.y).arg(expected.u).arg(expected.v)));

        QVERIFY(DHPlaySdk::instance().playSound(context.port));
        // The sound must come from this test's port.
        QCOMPARE(dahuaSoundPort(), context.port.load());
        QVERIFY(DHPlaySdk::instance().stopSound());
        // The stream stops before closePort, so feed no longer pushes blocks into a port that is
        // being closed.
        QVERIFY(DHNetSdk::instance().stopRealPlay(handle));
        closePort(context);
        QVERIFY(DHNetSdk::instance().logout(loginId));
    }

    void refusedStream()
    {
        auto recorder = startRecorder(0);
        QVERIFY(recorder);
        const LLONG loginId = login(*recorder);
        recorder->setRefuseStreams(true);
        QCOMPARE(DHNetSdk::instance().realPlay(loginId, 0, nullptr, 0), LLONG(0));
        // The mask clears the top bit, leaving only the error code to compare.
        QCOMPARE(DHNetSdk::instance().lastError() & 0x7FFFFFFF, DWORD(DH_NET_OPEN_CHANNEL_ERROR));
        QVERIFY(DHNetSdk::instance().logout(loginId));
    }

    // Plays 9:59:40 to 10:00:00 into a decoder port. It waits for pictures and for the shown time
    // to pass the start by a second, sends each playback control once, and checks that the
    // recorder received them in that exact order.
    void playback()
    {
        auto recorder = startRecorder(0);
        QVERIFY(recorder);
        const LLONG loginId = login(*recorder);
        StreamContext context;
        QVERIFY(openPort(context));
        const LLONG handle =
            openPlayback(loginId, context, recorderTime<NET_TIME>(9, 59, 40), recorderTime<NET_TIME>(10, 0, 0));
        QVERIFY(handle != 0);
        QTRY_VERIFY_WITH_TIMEOUT(context.probe.pictures >= 3, 10000);
        QVERIFY(context.probe.foreignThread);
        const QDateTime start(QDate(2026, 3, 14), QTime(9, 59, 40));
        QTRY_VERIFY_WITH_TIMEOUT(shownTime(handle) >= start.addSecs(1), 10000);

        DHNetSdk &sdk = DHNetSdk::instance();
        QVERIFY(sdk.pausePlayBack(handle, 1));
        QVERIFY(sdk.pausePlayBack(handle, 0));
        QVERIFY(sdk.slowPlayBack(handle));
        QVERIFY(sdk.normalPlayBack(handle));
        QVERIFY(sdk.fastPlayBack(handle));
        QVERIFY(sdk.openSound(handle));
        // A 10 s offset from the 9:59:40 start gives 9:59:50, the seconds value expected in the
        // recorder's seek entry.
        QVERIFY(sdk.seekPlayBack(handle, 10, 0));
        const std::string seek = "seek=" + std::to_string(NorvaleWire::secondsFromCivil(2026, 3, 14, 9, 59, 50));
        // The recorder must have seen these controls in this order: slow, normal and fast appear
        // as speed -1, 0 and 1, and sound on as sound=1.
        const std::vector<std::string> expected { "pause", "resume", "speed=-1", "speed=0", "speed=1", "sound=1",
                                                  seek };
        QTRY_VERIFY(recorder->playbackControls() == expected);
        QTRY_VERIFY_WITH_TIMEOUT(shownTime(handle) >= start.addSecs(10), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(context.probe.soundBlocks > 0, 10000);
        QVERIFY(sdk.closeSound());
        // 3600 s past the start lies beyond the 20 s range, and the seek is refused.
        QVERIFY(!sdk.seekPlayBack(handle, 3600, 0));

        // The recording ends at 10:00, the end of the range: the end mark arrives and the
        // playback is stopped from inside the position callback.
        context.stopAtEnd = true;
        // Speeds up to reach the end of the range sooner. The results are not checked.
        for (int i = 0; i < 3; ++i)
            sdk.fastPlayBack(handle);
        QTRY_VERIFY_WITH_TIMEOUT(context.endMark, 10000);
        // dahuaStreams falling to zero shows that the stop made inside the callback released the
        // stream.
        QTRY_COMPARE(stubCounts().dahuaStreams, 0);
        closePort(context);
        QVERIFY(sdk.logout(loginId));
    }

    // No port is opened here: the playback is expected to be refused, so no data can arrive.
    void playbackWithoutRecordings()
    {
        auto recorder = startRecorder(0);
        QVERIFY(recorder);
        const LLONG loginId = login(*recorder);
        StreamContext context;
        const NET_TIME begin = recorderTime<NET_TIME>(8, 0, 0, 15);
        QCOMPARE(openPlayback(loginId, context, begin, recorderTime<NET_TIME>(9, 0, 0, 15)), LLONG(0));
        // The whole value must match, both the flag and the no-record code.
        QCOMPARE(DHNetSdk::instance().lastError(), DH_ERROR_FLAG | DH_NET_NO_RECORD_FOUND);
        QVERIFY(DHNetSdk::instance().logout(loginId));
    }

    // Download by time: refused at once with the reason, or the recorder's stream in the
    // file while the callback's position climbs, ending with the end or the failure mark.
    void downloadByTime_data()
    {
        // For accepted downloads the value is the progress value the callback must end on; for
        // refused ones it is the error code without DH_ERROR_FLAG.
        addDownloadSituations({ int(DH_DOWNLOAD_END), int(DH_DOWNLOAD_FAILED), DH_NET_NO_RECORD_FOUND,
                                DH_NET_ILLEGAL_PARAM, DH_NET_ILLEGAL_PARAM, DH_NET_OPEN_FILE_ERROR,
                                DH_NET_INVALID_HANDLE });
    }

    void downloadByTime()
    {
        QFETCH(QString, situation);
        QFETCH(bool, refused);
        QFETCH(int, expected);
        auto recorder = startSearchRecorder(0);
        QVERIFY(recorder);
        DHNetSdk &sdk = DHNetSdk::instance();
        const LLONG loginId = login(*recorder);
        QTemporaryDir folder;
        QByteArray file = downloadFile(situation, folder.path());
        QDateTime begin, end;
        downloadRange(situation, begin, end);
        NET_TIME from = recorderTime<NET_TIME>(begin);
        NET_TIME to = recorderTime<NET_TIME>(end);
        DownloadProbe probe;
        // "unknown login" passes loginId + 100 in place of the real login.
        const LLONG handle = sdk.downloadByTime(situation == "unknown login" ? loginId + 100 : loginId, 0, &from, &to,
                                                file.data(), &DownloadProbe::onPosition,
                                                reinterpret_cast<LDWORD>(&probe));
        QCOMPARE(handle == 0, refused);
        if (refused) {
            QCOMPARE(sdk.lastError(), DH_ERROR_FLAG | DWORD(expected));
        } else {
            // "dropped" waits until some data has arrived before cutting the connections, so the
            // download fails partway instead of being refused.
            if (situation == "dropped") {
                QTRY_VERIFY_WITH_TIMEOUT(probe.position > 0, 60000);
                recorder->dropConnections();
            }
            QTRY_COMPARE_WITH_TIMEOUT(probe.position.load(), DWORD(expected), 60000);
            QVERIFY(probe.foreignThread);
            QCOMPARE(probe.total.load(), DWORD(100));
            QVERIFY(sdk.stopDownload(handle));
            // A second stop of the same handle fails.
            QVERIFY(!sdk.stopDownload(handle));
            QVERIFY(holdsRecorderStream(file));
        }
        QVERIFY(sdk.logout(loginId));
    }

    void search_data() { addSearchSituations(); }

    void search()
    {
        QFETCH(int, channelIndex);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(QStringList, expected);
        auto recorder = startSearchRecorder(0);
        QVERIFY(recorder);
        const LLONG loginId = login(*recorder);
        QStringList found;
        // Room for 16 records.
        const BOOL ok = query(loginId, channelIndex, begin, end, 16, found);
        QCOMPARE(found, expected);
        // The query succeeds exactly when something was found, and an empty result sets the
        // no-record error.
        QCOMPARE(ok != 0, !expected.isEmpty());
        if (!ok)
            QCOMPARE(DHNetSdk::instance().lastError(), DH_ERROR_FLAG | DH_NET_NO_RECORD_FOUND);
        QVERIFY(DHNetSdk::instance().logout(loginId));
    }

    // A full buffer: the caller asks again from the end of the last recording it got.
    void searchInSteps()
    {
        auto recorder = startSearchRecorder(0);
        QVERIFY(recorder);
        const LLONG loginId = login(*recorder);
        const QDateTime day = gapDay();
        QStringList found;
        // With room for one record, only the first recording, from midnight to noon, comes back.
        // The second query starts at noon, where that one ended, and adds the recording from 14:00
        // to the next midnight to the same list.
        QVERIFY(query(loginId, 0, day, day.addDays(1), 1, found));
        QCOMPARE(found, QStringList { "2026-03-10 00:00:00 - 2026-03-10 12:00:00" });
        QVERIFY(query(loginId, 0, day.addSecs(12 * 3600), day.addDays(1), 1, found));
        QCOMPARE(found,
                 QStringList({ "2026-03-10 00:00:00 - 2026-03-10 12:00:00",
                               "2026-03-10 14:00:00 - 2026-03-11 00:00:00" }));
        QVERIFY(DHNetSdk::instance().logout(loginId));
    }

    void searchRefused_data()
    {
        addSearchRefusals({ DH_NET_INVALID_HANDLE, DH_NET_OPEN_CHANNEL_ERROR, DH_NET_ILLEGAL_PARAM,
                            DH_NET_ILLEGAL_PARAM, DH_NET_ILLEGAL_PARAM, DH_NET_LOGIN_ERROR_CONNECT,
                            DH_NET_LOGIN_ERROR_TIMEOUT });
    }

    void searchRefused()
    {
        QFETCH(QString, situation);
        QFETCH(int, expected);
        auto recorder = startSearchRecorder(0);
        QVERIFY(recorder);
        const LLONG loginId = login(*recorder);
        NET_TIME begin, end;
        refusedRange(situation, begin, end);
        applySearchFault(*recorder, situation);

        // Room for four records. The length passed is the array's size in bytes.
        NET_RECORDFILE_INFO records[4];
        int count = -1;
        const BOOL ok = DHNetSdk::instance().queryRecordFile(
            situation == "unknown login" ? loginId + 100 : loginId, situation == "no such channel" ? 9 : 0,
            situation == "no times" ? nullptr : &begin, &end, records, int(sizeof records), &count,
            situation == "stalled" ? 300 : 10000);
        QVERIFY(!ok);
        // Even a refused query writes 0 into count, over its starting -1.
        QCOMPARE(count, 0);
        QCOMPARE(DHNetSdk::instance().lastError(), DH_ERROR_FLAG | DWORD(expected));
        // The recorder is released before logout, so the logout is not held up by the stall.
        recorder->setStalled(false);
        QVERIFY(DHNetSdk::instance().logout(loginId));
    }

    void searchWithIllegalParameters_data()
    {
        QTest::addColumn<bool>("withRecords");
        QTest::addColumn<bool>("withCount");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("waitMs");

        const int record = int(sizeof(NET_RECORDFILE_INFO));
        // Each row breaks one argument: no buffer, no count, negative room, room one byte short of
        // a record, or no time to wait.
        QTest::newRow("no record buffer") << false << true << record << 1000;
        QTest::newRow("no count") << true << false << record << 1000;
        QTest::newRow("negative room") << true << true << -record << 1000;
        QTest::newRow("room for less than a record") << true << true << record - 1 << 1000;
        QTest::newRow("no time to wait") << true << true << record << 0;
    }

    void searchWithIllegalParameters()
    {
        QFETCH(bool, withRecords);
        QFETCH(bool, withCount);
        QFETCH(int, room);
        QFETCH(int, waitMs);
        auto recorder = startSearchRecorder(0);
        QVERIFY(recorder);
        const LLONG loginId = login(*recorder);
        NET_TIME begin, end;
        refusedRange(QString(), begin, end);
        NET_RECORDFILE_INFO record;
        int count = -1;
        QVERIFY(!DHNetSdk::instance().queryRecordFile(loginId, 0, &begin, &end, withRecords ? &record : nullptr,
                                                      room, withCount ? &count : nullptr, waitMs));
        QCOMPARE(DHNetSdk::instance().lastError(), DH_ERROR_FLAG | DH_NET_ILLEGAL_PARAM);
        // count is set to 0 only when a count pointer is given; otherwise it keeps its -1.
        QCOMPARE(count, withCount ? 0 : -1);
        // No search reaches the recorder, so the arguments are refused before anything is sent.
        QCOMPARE(recorder->searchesAnswered(), 0);
        QVERIFY(DHNetSdk::instance().logout(loginId));
    }

    // A recorder that holds the search: the query gives up after its own wait, or takes
    // the answer that comes while it still waits.
    void searchUnanswered_data()
    {
        QTest::addColumn<bool>("answerWhileWaiting");
        QTest::newRow("no answer within the wait") << false;
        QTest::newRow("the answer comes while it waits") << true;
    }

    void searchUnanswered()
    {
        QFETCH(bool, answerWhileWaiting);
        auto recorder = startSearchRecorder(0);
        QVERIFY(recorder);
        const LLONG loginId = login(*recorder);
        recorder->setSearchUnanswered(true);
        const QDateTime day = gapDay();
        QStringList found;
        std::atomic<BOOL> ok { 0 };
        // The query runs on its own thread because it blocks for its whole wait: 300 ms when no
        // answer comes, up to 600000 ms when one comes. found and ok are read only after the join.
        std::thread querying(
            [&] { ok = query(loginId, 0, day, day.addDays(1), 16, found, answerWhileWaiting ? 600000 : 300); });
        // If a QTRY below fails and returns early, the guard releases the recorder and joins, so
        // the std::thread is never destroyed while still joinable.
        auto finish = qScopeGuard([&] {
            recorder->setSearchUnanswered(false);
            querying.join();
        });
        if (answerWhileWaiting) {
            // Waits until the recorder holds the search and the stub counts one query, so the
            // release below happens while the query is still waiting.
            QTRY_VERIFY_WITH_TIMEOUT(recorder->searchesHeld() == 1 && stubCounts().dahuaQueries == 1, 10000);
            recorder->setSearchUnanswered(false);
        }
        // The guard is dismissed before the explicit join, so the thread is not joined twice.
        finish.dismiss();
        querying.join();
        QCOMPARE(ok != 0, answerWhileWaiting);
        // The released search returns the two recordings of the gap day.
        QCOMPARE(found.size(), answerWhileWaiting ? 2 : 0);
        QCOMPARE(recorder->searchesAnswered(), answerWhileWaiting ? 1 : 0);
        if (!answerWhileWaiting)
            QCOMPARE(DHNetSdk::instance().lastError(), DH_ERROR_FLAG | DH_NET_LOGIN_ERROR_TIMEOUT);
        QVERIFY(DHNetSdk::instance().logout(loginId));
    }

    void ptz_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("param1");
        QTest::addColumn<int>("param2");
        QTest::addColumn<bool>("stop");

        QTest::newRow("up") << 0 << 0 << 4 << false;
        QTest::newRow("down-right, both speeds") << 35 << 7 << 7 << false;
        QTest::newRow("zoom out, stop") << 5 << 0 << 1 << true;
    }

    void ptz()
    {
        QFETCH(int, command);
        QFETCH(int, param1);
        QFETCH(int, param2);
        QFETCH(bool, stop);
        auto recorder = startRecorder(0);
        QVERIFY(recorder);
        const LLONG loginId = login(*recorder);
        // Sends a single command on channel 1 with a third parameter of 0. The recorder must have
        // received exactly that one command, with every field unchanged.
        QVERIFY(DHNetSdk::instance().ptzControl(loginId, 1, DWORD(command), param1, param2, 0, stop, nullptr));
        const auto commands = recorder->ptzCommands();
        QCOMPARE(commands.size(), std::size_t(1));
        QCOMPARE(commands[0].channel, 1);
        QCOMPARE(commands[0].command, command);
        QCOMPARE(commands[0].param1, param1);
        QCOMPARE(commands[0].param2, param2);
        QCOMPARE(commands[0].param3, 0);
        QCOMPARE(commands[0].stop, stop);
        QVERIFY(DHNetSdk::instance().logout(loginId));
    }

    // Four rounds alternate between channels 0 and 1. Each round's context lives only for that
    // round, so the stream is stopped and the port closed while blocks may still be arriving,
    // before the context goes out of scope.
    void stopWhileCallbacksRun()
    {
        auto recorder = startRecorder(0);
        QVERIFY(recorder);
        const LLONG loginId = login(*recorder);
        for (int round = 0; round < 4; ++round) {
            StreamContext context;
            QVERIFY(openPort(context));
            const LLONG handle = DHNetSdk::instance().realPlay(loginId, round % 2, nullptr, 0);
            DHNetSdk::instance().setRealDataCallBack(handle, liveData, reinterpret_cast<LDWORD>(&context), 15);
            QTRY_VERIFY_WITH_TIMEOUT(context.probe.pictures >= 1, 10000);
            QVERIFY(DHNetSdk::instance().stopRealPlay(handle));
            closePort(context);
        }
        QVERIFY(DHNetSdk::instance().logout(loginId));
    }
};

QTEST_GUILESS_MAIN(TestDahuaSdk)
#include "tst_sdk_dahua.moc"
