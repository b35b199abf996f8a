/*
 * Drives the network and decoder libraries against emulated recorders. Tests log in, open live,
 * playback, download, search or PTZ requests, and check both the callbacks' results and what the
 * recorder recorded. startLogin is asynchronous: its result arrives on a library thread in a
 * LoginProbe. Stream blocks enter streamData with a StreamContext. The first header block opens a
 * decoder port from its bytes, later data blocks are pushed into that port with retries while the
 * decoder refuses them, and decodeCallback counts pictures and sound. Exception reports collect in
 * one process-wide ExceptionProbe under its mutex.
 */
#include "SdkTestSupport.h"

#include "vendor/HCNetSdk.h"
#include "vendor/PlayCtrlSdk.h"
#include "Wire.h"

#include <QtTest>

#include <cstring>

using Talvenix::HCNetSdk;
using Talvenix::PlayCtrlSdk;

namespace {

// Buffer size given to openStream when streamData opens a port from a header block.
constexpr DWORD DecoderBuffer = 0x100000;

// Written by loginResult on a library thread and read by the test thread. done is stored last, so
// the other fields are in place once the test sees it true.
struct LoginProbe
{
    std::atomic<bool> done { false };
    // These starting values differ from the -1 handle and the 0 and 1 results that the tests
    // compare against, so an unset field fails the checks.
    std::atomic<LONG> handle { -2 };
    std::atomic<DWORD> result { 99 };
    std::atomic<bool> foreignThread { false };
    QThread *mainThread = QThread::currentThread();
    // Stays all zeros when the callback gets no device information.
    char serial[48] = {};
};

// info is checked before the copy, so a report without device information leaves serial zeroed.
// The other fields are written on every call, done last.
void loginResult(LONG userId, DWORD result, NET_DVR_DEVICEINFO_V30 *info, void *user)
{
    auto *probe = static_cast<LoginProbe *>(user);
    if (info)
        std::memcpy(probe->serial, info->sSerialNumber, sizeof probe->serial);
    probe->foreignThread = QThread::currentThread() != probe->mainThread;
    probe->handle = userId;
    probe->result = result;
    probe->done = true;
}

// One stream fed into one decoder port, the way the live and playback channels do it.
struct StreamContext
{
    CallbackProbe probe;
    std::atomic<LONG> port { -1 };
    // Type of the first block. It is set once, from 0, by compare_exchange in streamData;
    // livePictures expects the header type.
    std::atomic<int> firstType { 0 };
    // A request that the decode callback free the port itself. The exchange in decodeCallback
    // consumes it, so only one decode call acts on it.
    std::atomic<bool> freeFromDecoder { false };
    // Tells freePort the decoder has already freed the port, so it is not freed twice.
    std::atomic<bool> freedFromDecoder { false };
};

// Counts YV12 pictures through notePicture and 16-bit audio as sound blocks. When asked, it then
// stops, closes and frees its own port from inside the callback.
void decodeCallback(LONG port, char *buffer, LONG size, FRAME_INFO *info, void *user, void *)
{
    auto *context = static_cast<StreamContext *>(user);
    if (info->nType == T_YV12)
        context->probe.notePicture(buffer, size, info->nWidth, info->nHeight);
    else if (info->nType == T_AUDIO16)
        ++context->probe.soundBlocks;
    if (context->freeFromDecoder.exchange(false)) {
        PlayCtrlSdk::instance().stop(port);
        PlayCtrlSdk::instance().closeStream(port);
        PlayCtrlSdk::instance().freePort(port);
        context->freedFromDecoder = true;
    }
}

// A header block opens and starts a decoder port from the header's bytes, in realtime mode with
// decodeCallback attached. A data block is pushed into that port. Other block types only count
// toward the thread check and firstType.
void streamData(LONG, DWORD type, BYTE *buffer, DWORD size, void *user)
{
    auto *context = static_cast<StreamContext *>(user);
    context->probe.noteThread();
    int none = 0;
    // none starts at 0, so only the first block's type is stored; later blocks find firstType
    // already set and change nothing.
    context->firstType.compare_exchange_strong(none, static_cast<int>(type));
    const PlayCtrlSdk &play = PlayCtrlSdk::instance();
    if (type == NET_DVR_SYSHEAD) {
        ++context->probe.headers;
        LONG port = -1;
        // With no free port, context->port stays -1, and every data block that follows is counted
        // but dropped.
        if (!play.getPort(&port))
            return;
        context->port = port;
        play.setStreamOpenMode(port, STREAME_REALTIME);
        play.openStream(port, buffer, size, DecoderBuffer);
        play.setDecCallBackMend(port, decodeCallback, context);
        play.play(port, nullptr);
    } else if (type == NET_DVR_STREAMDATA) {
        ++context->probe.dataBlocks;
        // The decoder refuses input while its buffer is full, as inputRefusedWhileBufferFull
        // shows, so the block is retried every 200 µs. The loop ends once the block goes in, or
        // once freePort sets port back to -1.
        while (context->port >= 0 && !play.inputData(context->port, buffer, size))
            QThread::usleep(200);
    }
}

// Collects each (type, handle) pair reported to exceptionCallback. The mutex guards seen, since
// reports come from library threads while the test reads them.
struct ExceptionProbe
{
    QMutex lock;
    QList<QPair<DWORD, LONG>> seen;

    void clear()
    {
        QMutexLocker locker(&lock);
        seen.clear();
    }

    bool saw(DWORD type, LONG handle)
    {
        QMutexLocker locker(&lock);
        return seen.contains(qMakePair(type, handle));
    }
};

// A function-local static, so every test shares the one probe.
// droppedConnectionReportedAndRecovered clears it before registering the callback.
ExceptionProbe &exceptions()
{
    static ExceptionProbe probe;
    return probe;
}

// Records the type and handle of each report. The middle argument is ignored.
void exceptionCallback(DWORD type, LONG, LONG handle, void *)
{
    QMutexLocker locker(&exceptions().lock);
    exceptions().seen.append(qMakePair(type, handle));
}

void freePort(StreamContext &context)
{
    // Setting the port to -1 first also ends streamData's retry loop. If the decode callback has
    // already freed the port, only this reset happens.
    const LONG port = context.port.exchange(-1);
    if (port < 0 || context.freedFromDecoder)
        return;
    PlayCtrlSdk::instance().stop(port);
    PlayCtrlSdk::instance().closeStream(port);
    PlayCtrlSdk::instance().freePort(port);
}

} // namespace

// The Hikvision network and decoder libraries, driven through their C calls against
// emulated recorders on loopback.
class TestHikSdk : public QObject
{
    Q_OBJECT

private:
    // Starts an asynchronous login. A return of -1 means it was refused at once; otherwise the
    // outcome arrives later in loginResult, with probe as the user value. Address, user and
    // password are copied into zeroed fields by strncpy, with the lengths shown.
    LONG startLogin(const NorvaleSim::Recorder &recorder, const QByteArray &user, const QByteArray &password,
                    LoginProbe &probe)
    {
        NET_DVR_USER_LOGIN_INFO info;
        NET_DVR_DEVICEINFO_V40 device;
        std::memset(&info, 0, sizeof info);
        std::memset(&device, 0, sizeof device);
        std::strncpy(info.sDeviceAddress, recorder.config().address.c_str(), 128);
        info.wPort = recorder.port();
        std::strncpy(info.sUserName, user.constData(), 32);
        std::strncpy(info.sPassword, password.constData(), 32);
        info.cbLoginResult = loginResult;
        info.pUser = &probe;
        info.bUseAsynLogin = 1;
        return HCNetSdk::instance().loginV40(&info, &device);
    }

    // Waits up to 10 s for the callback. Returns -1 when the login is refused at once, when no
    // result comes, or when the result is not 1; otherwise returns the reported handle.
    LONG login(const NorvaleSim::Recorder &recorder, const QByteArray &user = "admin",
               const QByteArray &password = "admin123")
    {
        LoginProbe probe;
        if (startLogin(recorder, user, password, probe) == -1)
            return -1;
        if (!QTest::qWaitFor([&] { return probe.done.load(); }, 10000) || probe.result != 1)
            return -1;
        return probe.handle;
    }

    // Opens a preview of the given channel and stream type with one display buffer. streamData
    // gets the context as its user value, so the context must outlive the stream.
    LONG openLive(LONG userId, LONG channel, DWORD streamType, StreamContext &context)
    {
        NET_DVR_PREVIEWINFO preview;
        std::memset(&preview, 0, sizeof preview);
        preview.lChannel = channel;
        preview.dwStreamType = streamType;
        preview.dwDisplayBufNum = 1;
        return HCNetSdk::instance().realPlayV40(userId, &preview, streamData, &context);
    }

    // Asks for playback by time on channel 1 with the stream sent to the data callback. The
    // playback test sets that callback and starts play afterwards.
    LONG openPlayback(LONG userId, const NET_DVR_TIME &begin, const NET_DVR_TIME &end)
    {
        NET_DVR_VOD_PARA request;
        std::memset(&request, 0, sizeof request);
        request.dwSize = sizeof request;
        request.struIDInfo.dwSize = sizeof request.struIDInfo;
        request.struIDInfo.dwChannel = 1;
        request.struBeginTime = begin;
        request.struEndTime = end;
        request.byStreamToCallback = 1;
        return HCNetSdk::instance().playBackByTimeV40(userId, &request);
    }

    // Matches any file type and lock state between the two times. startFind and searchRefused both
    // use it.
    NET_DVR_FILECOND_V40 findCondition(LONG channel, const NET_DVR_TIME &begin, const NET_DVR_TIME &end)
    {
        NET_DVR_FILECOND_V40 condition;
        std::memset(&condition, 0, sizeof condition);
        condition.lChannel = channel;
        condition.dwFileType = NET_DVR_FILE_ANY;
        condition.dwIsLocked = NET_DVR_FILE_ANY;
        condition.struStartTime = begin;
        condition.struStopTime = end;
        return condition;
    }

    LONG startFind(LONG userId, LONG channel, const QDateTime &begin, const QDateTime &end)
    {
        NET_DVR_FILECOND_V40 condition =
            findCondition(channel, recorderTime<NET_DVR_TIME>(begin), recorderTime<NET_DVR_TIME>(end));
        return HCNetSdk::instance().findFileV40(userId, &condition);
    }

    // The recordings a search hands out once the recorder has answered; last is the answer
    // that ended them.
    QStringList foundRecordings(LONG handle, LONG &last)
    {
        QStringList found;
        // Polls findNextFileV40 for up to 10 s until it stops reporting ISFINDING. Each
        // FILE_SUCCESS adds a record and asks again; any other answer, or a timeout, returns with
        // last holding it. Two recordings give SUCCESS, SUCCESS, then NOMOREFILE in last. After a
        // timeout, last is still ISFINDING.
        for (;;) {
            NET_DVR_FINDDATA_V40 data;
            const bool answered = QTest::qWaitFor(
                [&] { return (last = HCNetSdk::instance().findNextFileV40(handle, &data)) != NET_DVR_ISFINDING; },
                10000);
            if (!answered || last != NET_DVR_FILE_SUCCESS)
                return found;
            found << recordingText(data.struStartTime, data.struStopTime);
        }
    }

    // Returns the playback percentage. percent starts at 0, so a call that writes nothing reads as
    // 0; the length is ignored.
    DWORD position(LONG handle)
    {
        DWORD percent = 0;
        DWORD length = 0;
        HCNetSdk::instance().playBackControlV40(handle, NET_DVR_PLAYGETPOS, nullptr, 0, &percent, &length);
        return percent;
    }

private slots:
    void initTestCase()
    {
        // Init comes before the connect and reconnect times, and cleanupTestCase's cleanup pairs
        // with this init.
        useBuiltLibraries();
        QVERIFY(HCNetSdk::instance().isLoaded());
        QVERIFY(PlayCtrlSdk::instance().isLoaded());
        QVERIFY(HCNetSdk::instance().init());
        HCNetSdk::instance().setConnectTime(30000, 1);
        HCNetSdk::instance().setReconnect(30000, 1);
    }

    void cleanupTestCase()
    {
        QVERIFY(HCNetSdk::instance().cleanup());
    }

    // Nothing may stay open after a test: no login, stream, port or thread.
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(stubCounts().total(), 0, 10000);
    }

    // HCNetSDK reports the reason as its last error.
    void login_data() { addLoginSituations({1, 1, -1, 153, 7, 52}); }

    // Each situation is set up before the measured login: a recorder with one free session for
    // "full", which then gets taken; an unreachable route; or three wrong passwords for "locked".
    // The measured login must be accepted at once, and its outcome comes only through the
    // callback.
    void login()
    {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, password);
        QFETCH(QString, situation);
        QFETCH(int, expected);
        auto recorder = startRecorder(1, situation == "full" ? 1 : 8, "127.0.0.21");
        QVERIFY(recorder);
        LONG occupying = -1;
        if (situation == "unreachable")
            recorder->setReachable(false);
        if (situation == "locked")
            for (int i = 0; i < 3; ++i)
                QCOMPARE(this->login(*recorder, user, "wrong"), -1);
        if (situation == "full")
            QVERIFY((occupying = this->login(*recorder)) >= 0);

        LoginProbe probe;
        QVERIFY(startLogin(*recorder, user, password, probe) != -1);
        QTRY_VERIFY_WITH_TIMEOUT(probe.done, 10000);
        QVERIFY(probe.foreignThread);
        if (expected == 0) {
            QCOMPARE(probe.result.load(), DWORD(1));
            QVERIFY(probe.handle >= 0);
            // The serial is copied from the device information the callback receives, and must
            // match the emulator's.
            QCOMPARE(QByteArray(probe.serial), QByteArray("DS-EMU-42"));
            QVERIFY(HCNetSdk::instance().logout(probe.handle));
        } else {
            QCOMPARE(probe.result.load(), DWORD(0));
            // On failure the reason is read from lastError after the callback has run.
            QCOMPARE(HCNetSdk::instance().lastError(), DWORD(expected));
        }
        if (occupying >= 0)
            QVERIFY(HCNetSdk::instance().logout(occupying));
    }

    void livePictures_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("streamType");
        QTest::addColumn<QSize>("size");

        QTest::newRow("sub stream of channel 1") << 1 << 1 << QSize(352, 288);
        QTest::newRow("main stream of channel 2") << 2 << 0 << QSize(1920, 1080);
    }

    // Waits for three pictures and three sound blocks. It then checks that exactly one header came
    // first, on a library thread, and that pictures have the row's size and the channel's
    // background colour.
    void livePictures()
    {
        QFETCH(int, channel);
        QFETCH(int, streamType);
        QFETCH(QSize, size);
        auto recorder = startRecorder(1);
        QVERIFY(recorder);
        const LONG userId = login(*recorder);
        QVERIFY(userId >= 0);
        StreamContext context;
        const LONG handle = openLive(userId, channel, static_cast<DWORD>(streamType), context);
        QVERIFY(handle >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(context.probe.pictures >= 3 && context.probe.soundBlocks >= 3, 10000);

        QCOMPARE(context.firstType.load(), int(NET_DVR_SYSHEAD));
        QCOMPARE(context.probe.headers.load(), 1);
        QVERIFY(context.probe.foreignThread);
        QCOMPARE(context.probe.pictureSize(), size);
        int y = 0, v = 0, u = 0;
        // Arguments go in as y, v, u, following YV12's plane order of V before U, and the message
        // prints them in that order.
        QVERIFY(context.probe.sampleBackground(y, v, u));
        const NorvaleSim::Colour expected = recorder->channelColour(channel);
        QVERIFY2(near(y, expected.y) && near(u, expected.u) && near(v, expected.v),
                 qPrintable(QString("YVU %1 %2 %3, expected %4 %5 %6")
                                .arg(y).arg(v).arg(u).arg(expected.y).arg(expected.v).arg(expected.u)));

        // The stream is stopped before freePort, so no data callback pushes into the port while it
        // is freed.
        QVERIFY(HCNetSdk::instance().stopRealPlay(handle));
        freePort(context);
        QVERIFY(HCNetSdk::instance().logout(userId));
    }

    void refusedStream()
    {
        auto recorder = startRecorder(1);
        QVERIFY(recorder);
        const LONG userId = login(*recorder);
        StreamContext context;
        // Channel 9 is refused with a channel error. Once the recorder refuses streams, a valid
        // channel is refused as busy. No port is ever opened for the context.
        QCOMPARE(openLive(userId, 9, 1, context), -1);
        QCOMPARE(HCNetSdk::instance().lastError(), DWORD(NET_DVR_CHANNEL_ERROR));
        recorder->setRefuseStreams(true);
        QCOMPARE(openLive(userId, 1, 1, context), -1);
        QCOMPARE(HCNetSdk::instance().lastError(), DWORD(NET_DVR_DVR_BUSY));
        QVERIFY(HCNetSdk::instance().logout(userId));
    }

    // Feeds a port directly, without a recorder: an encoded header, then sound packets with
    // 300-byte payloads, into a 700-byte buffer. Two packets of at least 300 bytes each leave
    // under 100 bytes free, so the third is refused with BUF_OVER. Once play starts, decoding
    // drains the buffer, the retried packet is accepted, and three sound blocks are decoded.
    void inputRefusedWhileBufferFull()
    {
        const PlayCtrlSdk &play = PlayCtrlSdk::instance();
        NorvaleWire::Packet header = NorvaleWire::textPacket(NorvaleWire::PacketType::StreamHeader, {});
        std::vector<uint8_t> headerBytes = NorvaleWire::encode(header);
        NorvaleWire::Packet sound;
        sound.type = NorvaleWire::PacketType::Audio;
        sound.payload.assign(300, 0xFF);
        std::vector<uint8_t> block = NorvaleWire::encode(sound);

        StreamContext context;
        LONG port = -1;
        QVERIFY(play.getPort(&port));
        context.port = port;
        QVERIFY(play.openStream(port, headerBytes.data(), DWORD(headerBytes.size()), 700));
        QVERIFY(play.inputData(port, block.data(), DWORD(block.size())));
        QVERIFY(play.inputData(port, block.data(), DWORD(block.size())));
        QVERIFY(!play.inputData(port, block.data(), DWORD(block.size())));
        // The decoder's refusal is read through the network library's lastError.
        QCOMPARE(HCNetSdk::instance().lastError(), DWORD(PLAYM4_BUF_OVER));

        QVERIFY(play.setDecCallBackMend(port, decodeCallback, &context));
        QVERIFY(play.play(port, nullptr));
        // qWaitFor retries the input until decoding makes room, or until its default timeout runs
        // out.
        QVERIFY(QTest::qWaitFor([&] { return play.inputData(port, block.data(), DWORD(block.size())); }));
        QTRY_COMPARE(context.probe.soundBlocks.load(), 3);
        freePort(context);
    }

    // Plays 8:00:00 to 8:00:20. PLAYSTART is sent before the data callback is set, and the context
    // gets its port only when the header arrives. Each control is then sent once and must reach
    // the recorder in order.
    void playback()
    {
        auto recorder = startRecorder(1);
        QVERIFY(recorder);
        const LONG userId = login(*recorder);
        const LONG handle =
            openPlayback(userId, recorderTime<NET_DVR_TIME>(8, 0, 0), recorderTime<NET_DVR_TIME>(8, 0, 20));
        QVERIFY(handle >= 0);
        StreamContext context;
        HCNetSdk &sdk = HCNetSdk::instance();
        QVERIFY(sdk.playBackControlV40(handle, NET_DVR_PLAYSTART, nullptr, 0, nullptr, nullptr));
        QVERIFY(sdk.setPlayDataCallBackV40(handle, streamData, &context));
        QTRY_VERIFY_WITH_TIMEOUT(context.probe.pictures >= 3, 10000);
        QVERIFY(context.probe.foreignThread);
        // 5 % of the 20 s range is one second of progress.
        QTRY_VERIFY_WITH_TIMEOUT(position(handle) >= 5, 10000);

        QVERIFY(sdk.playBackControl(handle, NET_DVR_PLAYPAUSE, 0, nullptr));
        QVERIFY(sdk.playBackControl(handle, NET_DVR_PLAYRESTART, 0, nullptr));
        QVERIFY(sdk.playBackControlV40(handle, NET_DVR_PLAYSLOW, nullptr, 0, nullptr, nullptr));
        QVERIFY(sdk.playBackControlV40(handle, NET_DVR_PLAYNORMAL, nullptr, 0, nullptr, nullptr));
        QVERIFY(sdk.playBackControlV40(handle, NET_DVR_PLAYFAST, nullptr, 0, nullptr, nullptr));
        QVERIFY(sdk.playBackControlV40(handle, NET_DVR_PLAYSTARTAUDIO, nullptr, 0, nullptr, nullptr));
        // The minute stays 0 from the zero initialisation, so the jump lands 10 s into the range,
        // matching the seek entry expected below.
        NET_DVR_TIME_EX jump {};
        jump.wYear = 2026;
        jump.byMonth = 3;
        jump.byDay = 14;
        jump.byHour = 8;
        jump.bySecond = 10;
        QVERIFY(sdk.playBackControlV40(handle, NET_DVR_PLAYSETTIME, &jump, sizeof jump, nullptr, nullptr));
        const std::string seek = "seek=" + std::to_string(NorvaleWire::secondsFromCivil(2026, 3, 14, 8, 0, 10));
        const std::vector<std::string> expected { "pause", "resume", "speed=-1", "speed=0", "speed=1", "sound=1",
                                                  seek };
        QTRY_VERIFY(recorder->playbackControls() == expected);
        // 10 s of 20 is 50 %, so the position must reach at least half once the jump has landed.
        QTRY_VERIFY_WITH_TIMEOUT(position(handle) >= 50, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(context.probe.soundBlocks > 0, 10000);

        // Speeds up to reach the end sooner. The results are not checked.
        for (int i = 0; i < 3; ++i)
            sdk.playBackControlV40(handle, NET_DVR_PLAYFAST, nullptr, 0, nullptr, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(position(handle), DWORD(100), 10000);

        QVERIFY(sdk.playBackControl(handle, NET_DVR_PLAYSTOP, 0, nullptr));
        QVERIFY(sdk.stopPlayBack(handle));
        freePort(context);
        // Once the playback is stopped, the position query on the old handle reads 0xFFFFFFFF.
        QCOMPARE(position(handle), 0xFFFFFFFFu);
        QVERIFY(sdk.logout(userId));
    }

    void playbackWithoutRecordings()
    {
        auto recorder = startRecorder(1);
        QVERIFY(recorder);
        const LONG userId = login(*recorder);
        const NET_DVR_TIME begin = recorderTime<NET_DVR_TIME>(8, 0, 0, 15);
        QCOMPARE(openPlayback(userId, begin, recorderTime<NET_DVR_TIME>(9, 0, 0, 15)), -1);
        QCOMPARE(HCNetSdk::instance().lastError(), DWORD(NET_DVR_NO_RECORDINGS));
        QVERIFY(HCNetSdk::instance().logout(userId));
    }

    // Download by time: refused at once with the reason, or the recorder's stream in the
    // file while the position climbs to 100, or to the failure mark once the recorder is gone.
    void downloadByTime_data()
    {
        // For accepted downloads the value is the final position: 100, or the failure mark after
        // the connections drop. For refused ones it is the error code.
        addDownloadSituations({ 100, NET_DVR_DOWNLOAD_FAILED, NET_DVR_NO_RECORDINGS, NET_DVR_PARAMETER_ERROR,
                                NET_DVR_PARAMETER_ERROR, NET_DVR_CREATEFILE_ERROR, NET_DVR_USERNOTEXIST });
    }

    void downloadByTime()
    {
        QFETCH(QString, situation);
        QFETCH(bool, refused);
        QFETCH(int, expected);
        auto recorder = startSearchRecorder(1);
        QVERIFY(recorder);
        HCNetSdk &sdk = HCNetSdk::instance();
        const LONG userId = login(*recorder);
        QTemporaryDir folder;
        QByteArray file = downloadFile(situation, folder.path());
        QDateTime begin, end;
        downloadRange(situation, begin, end);
        NET_DVR_TIME from = recorderTime<NET_DVR_TIME>(begin);
        NET_DVR_TIME to = recorderTime<NET_DVR_TIME>(end);
        const LONG handle = sdk.getFileByTime(situation == "unknown login" ? userId + 100 : userId, 1, &from, &to,
                                              file.data());
        QCOMPARE(handle < 0, refused);
        if (refused) {
            QCOMPARE(sdk.lastError(), DWORD(expected));
        } else {
            // An accepted download stays at 0 until PLAYSTART is sent on its handle. Progress is
            // polled through getDownloadPos, not reported by a callback.
            QCOMPARE(sdk.getDownloadPos(handle), 0);
            QVERIFY(sdk.playBackControl(handle, NET_DVR_PLAYSTART, 0, nullptr));
            if (situation == "dropped") {
                QTRY_VERIFY_WITH_TIMEOUT(sdk.getDownloadPos(handle) > 0, 60000);
                recorder->dropConnections();
            }
            // "dropped" cuts the connections only after some progress, so the download ends on the
            // failure mark.
            QTRY_COMPARE_WITH_TIMEOUT(sdk.getDownloadPos(handle), expected, 60000);
            QVERIFY(sdk.stopGetFile(handle));
            // After stopGetFile, the handle reports -1.
            QCOMPARE(sdk.getDownloadPos(handle), -1);
            QVERIFY(holdsRecorderStream(file));
        }
        QVERIFY(sdk.logout(userId));
    }

    void search_data() { addSearchSituations(); }

    void search()
    {
        QFETCH(int, channelIndex);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(QStringList, expected);
        auto recorder = startSearchRecorder(1);
        QVERIFY(recorder);
        const LONG userId = login(*recorder);
        const LONG handle = startFind(userId, 1 + channelIndex, begin, end);
        QVERIFY(handle >= 0);
        // Exactly one find is open in the stub while the search runs.
        QCOMPARE(stubCounts().hikFinds, 1);
        LONG last = 0;
        QCOMPARE(foundRecordings(handle, last), expected);
        // An empty result ends with FILE_NOFIND; otherwise the answers end with NOMOREFILE.
        QCOMPARE(last, LONG(expected.isEmpty() ? NET_DVR_FILE_NOFIND : NET_DVR_NOMOREFILE));
        NET_DVR_FINDDATA_V40 data;
        // Asking again after the end repeats the same final answer.
        QCOMPARE(HCNetSdk::instance().findNextFileV40(handle, &data), last);
        QVERIFY(HCNetSdk::instance().findCloseV30(handle));
        QVERIFY(HCNetSdk::instance().logout(userId));
    }

    // Refused at once, or (fromRecorder) a handle whose search ends in FILE_EXCEPTION.
    void searchRefused_data()
    {
        addSearchRefusals({ NET_DVR_USERNOTEXIST, NET_DVR_CHANNEL_ERROR, NET_DVR_PARAMETER_ERROR,
                            NET_DVR_PARAMETER_ERROR, NET_DVR_PARAMETER_ERROR, NET_DVR_NETWORK_FAIL_CONNECT,
                            NET_DVR_NETWORK_RECV_TIMEOUT });
    }

    void searchRefused()
    {
        QFETCH(QString, situation);
        QFETCH(bool, fromRecorder);
        QFETCH(int, expected);
        auto recorder = startSearchRecorder(1);
        QVERIFY(recorder);
        HCNetSdk &sdk = HCNetSdk::instance();
        // The search waits as long as the connect time of its login.
        sdk.setConnectTime(situation == "stalled" ? 300 : 30000, 1);
        const LONG userId = login(*recorder);
        // The default is restored right after login, so only that login carries the short wait.
        sdk.setConnectTime(30000, 1);
        NET_DVR_TIME begin, end;
        refusedRange(situation, begin, end);
        NET_DVR_FILECOND_V40 condition = findCondition(situation == "no such channel" ? 9 : 1, begin, end);
        applySearchFault(*recorder, situation);

        // "no times" passes no condition at all, and "unknown login" passes userId + 100.
        const LONG handle = sdk.findFileV40(situation == "unknown login" ? userId + 100 : userId,
                                            situation == "no times" ? nullptr : &condition);
        // Rows marked fromRecorder get a handle, and their failure shows only in the search
        // answers. Either way lastError holds the expected code.
        QCOMPARE(handle >= 0, fromRecorder);
        if (fromRecorder) {
            LONG last = 0;
            QCOMPARE(foundRecordings(handle, last), QStringList {});
            QCOMPARE(last, LONG(NET_DVR_FILE_EXCEPTION));
            QVERIFY(sdk.findCloseV30(handle));
        }
        QCOMPARE(sdk.lastError(), DWORD(expected));
        // The recorder is released before logout.
        recorder->setStalled(false);
        QVERIFY(sdk.logout(userId));
    }

    // Handles closed, never opened, or closed by the logout of their login.
    void findHandlesGone()
    {
        auto recorder = startSearchRecorder(1);
        QVERIFY(recorder);
        HCNetSdk &sdk = HCNetSdk::instance();
        const LONG userId = login(*recorder);
        const QDateTime day = gapDay();
        NET_DVR_FINDDATA_V40 data;
        const LONG closed = startFind(userId, 1, day, day.addDays(1));
        QVERIFY(sdk.findCloseV30(closed));
        // A closed handle answers -1 with a parameter error, and a second close fails. 4711 is
        // only an arbitrary number that is passed without any search behind it.
        QCOMPARE(sdk.findNextFileV40(closed, &data), LONG(-1));
        QCOMPARE(sdk.lastError(), DWORD(NET_DVR_PARAMETER_ERROR));
        QVERIFY(!sdk.findCloseV30(closed));
        QCOMPARE(sdk.findNextFileV40(4711, &data), LONG(-1));

        // A logout ends the search but not its handle: that stays with its owner until
        // FindClose, so that the number is never handed out under the owner's feet.
        const LONG open = startFind(userId, 1, day, day.addDays(1));
        // A null data buffer is refused with -1. The find is still counted in the stub after the
        // logout below.
        QCOMPARE(sdk.findNextFileV40(open, nullptr), LONG(-1));
        QVERIFY(sdk.logout(userId));
        QCOMPARE(stubCounts().hikFinds, 1);
        QCOMPARE(sdk.findNextFileV40(open, &data), LONG(NET_DVR_FILE_EXCEPTION));
        QCOMPARE(sdk.lastError(), DWORD(NET_DVR_USERNOTEXIST));
        QVERIFY(sdk.findCloseV30(open));
        // The stub's find count drops only once the handle is closed.
        QCOMPARE(stubCounts().hikFinds, 0);
    }

    // A recorder that holds the search: the handle says ISFINDING, closing it needs no
    // answer, and the search ends with whatever the recorder does next.
    void searchUnanswered_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("answered");

        QTest::newRow("closed while held") << "close" << 0 << -1 << 0;
        QTest::newRow("answered once the recorder lets go") << "answer" << 2 << int(NET_DVR_NOMOREFILE) << 1;
        QTest::newRow("the recorder stops") << "stop" << 0 << int(NET_DVR_FILE_EXCEPTION) << 0;
    }

    // Opens a search on a recorder that holds it, checks that it reports ISFINDING with one find
    // and one search thread in the stub, then closes it, releases the recorder or stops the
    // recorder, and checks how the search ends.
    void searchUnanswered()
    {
        QFETCH(QString, then);
        QFETCH(int, found);
        QFETCH(int, last);
        QFETCH(int, answered);
        auto recorder = startSearchRecorder(1);
        QVERIFY(recorder);
        HCNetSdk &sdk = HCNetSdk::instance();
        const LONG userId = login(*recorder);
        recorder->setSearchUnanswered(true);
        const QDateTime day = gapDay();
        const LONG handle = startFind(userId, 1, day, day.addDays(1));
        QVERIFY(handle >= 0);
        QTRY_COMPARE_WITH_TIMEOUT(recorder->searchesHeld(), 1, 10000);
        NET_DVR_FINDDATA_V40 data;
        QCOMPARE(sdk.findNextFileV40(handle, &data), LONG(NET_DVR_ISFINDING));
        QCOMPARE(stubCounts().hikFinds, 1);
        QCOMPARE(stubCounts().hikThreads, 1);

        if (then == "close") {
            QVERIFY(sdk.findCloseV30(handle));
            QCOMPARE(stubCounts().hikFinds, 0);
            // The search thread ends while the recorder still holds back its answer.
            QTRY_COMPARE_WITH_TIMEOUT(stubCounts().hikThreads, 0, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(recorder->searchesHeld(), 0, 10000);
        } else if (then == "answer") {
            recorder->setSearchUnanswered(false);
        } else {
            recorder->stop();
        }
        LONG ended = 0;
        // After the close, the handle answers -1 at once, so nothing is found.
        QCOMPARE(foundRecordings(handle, ended).size(), found);
        QCOMPARE(ended, LONG(last));
        if (then == "stop")
            QCOMPARE(sdk.lastError(), DWORD(NET_DVR_NETWORK_FAIL_CONNECT));
        // The "close" row has already closed its handle.
        if (then != "close")
            QVERIFY(sdk.findCloseV30(handle));
        // The recorder is released before the answer count is read. Only the "answer" row's search
        // is ever answered.
        recorder->setSearchUnanswered(false);
        QCOMPARE(recorder->searchesAnswered(), answered);
        QVERIFY(sdk.logout(userId));
    }

    void ptz_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("speed");

        QTest::newRow("tilt up, start") << 21 << 0 << 4;
        QTest::newRow("automatic pan, stop") << 29 << 1 << 7;
        QTest::newRow("zoom in, slowest") << 11 << 0 << 1;
    }

    void ptz()
    {
        QFETCH(int, command);
        QFETCH(int, stop);
        QFETCH(int, speed);
        auto recorder = startRecorder(1);
        QVERIFY(recorder);
        const LONG userId = login(*recorder);
        // Sends one command on channel 2. The recorder must record it once, with stop 1 read as
        // true and the speed unchanged.
        QVERIFY(HCNetSdk::instance().ptzControlWithSpeedOther(userId, 2, DWORD(command), DWORD(stop), DWORD(speed)));
        const auto commands = recorder->ptzCommands();
        QCOMPARE(commands.size(), std::size_t(1));
        QCOMPARE(commands[0].channel, 2);
        QCOMPARE(commands[0].command, command);
        QCOMPARE(commands[0].stop, stop == 1);
        QCOMPARE(commands[0].speed, speed);
        QVERIFY(HCNetSdk::instance().logout(userId));
    }

    void droppedConnectionReportedAndRecovered_data()
    {
        QTest::addColumn<bool>("awayForAWhile");
        QTest::newRow("connections dropped") << false;
        QTest::newRow("recorder unreachable, then back") << true;
    }

    // Registers the exception callback after login, breaks the live stream by dropping the
    // connections or by making the recorder unreachable, and expects a reconnect report for the
    // stream's handle and then a reconnect-success report. Pictures must then flow again.
    void droppedConnectionReportedAndRecovered()
    {
        QFETCH(bool, awayForAWhile);
        auto recorder = startRecorder(1);
        QVERIFY(recorder);
        const LONG userId = login(*recorder);
        exceptions().clear();
        QVERIFY(HCNetSdk::instance().setExceptionCallBackV30(0, nullptr, exceptionCallback, nullptr));
        StreamContext context;
        const LONG handle = openLive(userId, 1, 1, context);
        QVERIFY(handle >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(context.probe.pictures >= 2, 10000);

        if (awayForAWhile)
            recorder->setReachable(false);
        else
            recorder->dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(exceptions().saw(EXCEPTION_RECONNECT, handle), 10000);
        if (awayForAWhile) {
            // While the recorder is still away, no success may have been reported. Making it
            // reachable again is what allows the reconnect.
            QVERIFY(!exceptions().saw(PREVIEW_RECONNECTSUCCESS, handle));
            QVERIFY(recorder->setReachable(true));
        }
        QTRY_VERIFY_WITH_TIMEOUT(exceptions().saw(PREVIEW_RECONNECTSUCCESS, handle), 15000);
        const int before = context.probe.pictures;
        QTRY_VERIFY_WITH_TIMEOUT(context.probe.pictures > before + 5, 10000);
        // The reconnected stream brings no second header, so the port opened from the first header
        // keeps decoding.
        QCOMPARE(context.probe.headers.load(), 1);

        QVERIFY(HCNetSdk::instance().stopRealPlay(handle));
        freePort(context);
        QVERIFY(HCNetSdk::instance().logout(userId));
    }

    // Scrambled pictures are decoded as well as they can be, never crash the decoder, and
    // clean pictures follow once the recorder sends them again.
    void corruptStreamSurvived()
    {
        // Waits for more than 50 data blocks to pass while the recorder corrupts them. It then
        // switches corruption off and drops the connections, and expects more than ten more
        // pictures.
        auto recorder = startRecorder(1);
        QVERIFY(recorder);
        const LONG userId = login(*recorder);
        StreamContext context;
        const LONG handle = openLive(userId, 1, 1, context);
        QTRY_VERIFY_WITH_TIMEOUT(context.probe.pictures >= 2, 10000);
        recorder->setCorrupt(true);
        const int blocks = context.probe.dataBlocks;
        QTRY_VERIFY_WITH_TIMEOUT(context.probe.dataBlocks > blocks + 50, 10000);
        recorder->setCorrupt(false);
        recorder->dropConnections(); // the reconnected stream starts with an IDR picture
        const int pictures = context.probe.pictures;
        QTRY_VERIFY_WITH_TIMEOUT(context.probe.pictures > pictures + 10, 10000);
        int y = 0, v = 0, u = 0;
        QVERIFY(context.probe.sampleBackground(y, v, u));
        // Only luma is compared with the channel colour after the corrupt stretch.
        QVERIFY(near(y, recorder->channelColour(1).y));

        QVERIFY(HCNetSdk::instance().stopRealPlay(handle));
        freePort(context);
        QVERIFY(HCNetSdk::instance().logout(userId));
    }

    // Streams stopped and ports freed while data and decode callbacks run, from the
    // program's thread and from inside the decode callback.
    void stopWhileCallbacksRun_data()
    {
        QTest::addColumn<bool>("freeFromDecoder");
        QTest::newRow("from the program's thread") << false;
        QTest::newRow("from inside the decode callback") << true;
    }

    // Opens two streams per round, main on channel 1 and sub on channel 2, and waits for a picture
    // on each. Their ports are freed while blocks may still arrive, either from the test thread
    // or, for the sub stream, from inside its own decode callback. The sub stream is stopped only
    // after its port is freed.
    void stopWhileCallbacksRun()
    {
        QFETCH(bool, freeFromDecoder);
        auto recorder = startRecorder(1);
        QVERIFY(recorder);
        const LONG userId = login(*recorder);
        for (int round = 0; round < 4; ++round) {
            StreamContext main;
            StreamContext sub;
            const LONG mainHandle = openLive(userId, 1, 0, main);
            const LONG subHandle = openLive(userId, 2, 1, sub);
            QTRY_VERIFY_WITH_TIMEOUT(main.probe.pictures >= 1 && sub.probe.pictures >= 1, 10000);
            if (freeFromDecoder) {
                sub.freeFromDecoder = true;
                QTRY_VERIFY_WITH_TIMEOUT(sub.freedFromDecoder, 10000);
            }
            QVERIFY(HCNetSdk::instance().stopRealPlay(mainHandle));
            // For the sub stream freed by its decode callback, freePort only resets the port to
            // -1, because freedFromDecoder is already set.
            freePort(main);
            freePort(sub);
            QVERIFY(HCNetSdk::instance().stopRealPlay(subHandle));
        }
        QVERIFY(HCNetSdk::instance().logout(userId));
    }

    // Initialisation and clean-up pair per session: the library stays usable until the
    // last clean-up.
    void pairedInitAndCleanup()
    {
        auto recorder = startRecorder(1);
        QVERIFY(recorder);
        HCNetSdk &sdk = HCNetSdk::instance();
        // An extra init and cleanup pair leaves the init from initTestCase in force, so the login
        // that follows works.
        QVERIFY(sdk.init());
        QVERIFY(sdk.cleanup());
        const LONG userId = login(*recorder);
        QVERIFY(userId >= 0);
        QVERIFY(sdk.logout(userId));

        // This cleanup matches initTestCase's init, so new logins are refused with NOINIT until
        // init runs again. The final init gives cleanupTestCase a matching init to undo.
        QVERIFY(sdk.cleanup());
        LoginProbe probe;
        QCOMPARE(startLogin(*recorder, "admin", "admin123", probe), -1);
        QCOMPARE(sdk.lastError(), DWORD(NET_DVR_NOINIT));
        QVERIFY(sdk.init());
    }
};

QTEST_GUILESS_MAIN(TestHikSdk)
#include "tst_sdk_hik.moc"
