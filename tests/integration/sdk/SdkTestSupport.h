#pragma once

#include "Recorder.h"

#include <QByteArray>
#include <QMutex>
#include <QSize>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

#include <atomic>
#include <memory>
#include <mutex>

// What the stand-ins hold open, read through their diagnostic calls.
struct StubCounts
{
    int hikLogins = 0;
    int hikStreams = 0;
    int hikThreads = 0;
    int hikPorts = 0;
    int hikDecoderThreads = 0;
    int dahuaLogins = 0;
    int dahuaStreams = 0;
    int dahuaThreads = 0;
    int dahuaPorts = 0;
    int dahuaDecoderThreads = 0;

    int total() const;
};

StubCounts stubCounts();
// The port the Dahua play library plays sound from, -1 for none.
int dahuaSoundPort();
// Raises an HCNetSDK exception of this type for every stream the library has open.
void raiseHikException(unsigned type);
// Points the program's loaders at the build's libraries.
void useBuiltLibraries();

// An emulated recorder on loopback with two channels streaming in the farm's formats,
// users "admin" and "guest", and recordings on 2026-03-14 from 08:00 to 10:00.
std::unique_ptr<NorvaleSim::Recorder> startRecorder(int startChannel, int maxSessions = 8,
                                                    const std::string &address = "127.0.0.1");

// The login situations both vendors' libraries are checked in ("" for a plain login,
// "stalled", "locked", "unreachable", "full"), each with the code the vendor reports:
// columns user, password, situation, expected. A code of -1 leaves the situation out.
struct LoginOutcomes
{
    int wrongPassword;
    int unknownUser;
    int stalled;
    int locked;
    int unreachable;
    int full;
};
void addLoginSituations(const LoginOutcomes &outcomes);

// What arrives through a library's callbacks, on whatever thread they run.
struct CallbackProbe
{
    std::atomic<int> headers { 0 };
    std::atomic<int> dataBlocks { 0 };
    std::atomic<int> pictures { 0 };
    std::atomic<int> soundBlocks { 0 };
    std::atomic<bool> foreignThread { true };
    std::atomic<int> rawType { -1 };
    QThread *mainThread = QThread::currentThread();

    void noteThread();
    void notePicture(const char *buffer, int size, int pictureWidth, int pictureHeight);
    // Samples of the plain lower quarter of the last picture: Y, then the chroma planes in
    // the order they were handed over.
    bool sampleBackground(int &y, int &second, int &third);
    QSize pictureSize();

private:
    QMutex lock;
    int width = 0;
    int height = 0;
    QByteArray lastPicture;
};

bool near(int value, int expected, int tolerance = 6);

// A time record of either vendor (six 32-bit fields, year first) in March 2026.
template <class Time>
Time recorderTime(int hour, int minute, int second, int day = 14)
{
    using Field = decltype(Time {}.dwYear);
    return Time { 2026, 3, static_cast<Field>(day), static_cast<Field>(hour), static_cast<Field>(minute),
                  static_cast<Field>(second) };
}

// What a player's sink shows. Sinks are fed on the frame worker's thread, so this counts
// under a lock instead of a QSignalSpy.
class SinkProbe
{
public:
    explicit SinkProbe(QVideoSink *sink);
    int frames();
    QVideoFrame last();

private:
    std::mutex m_lock;
    int m_count = 0;
    QVideoFrame m_last;
};

// The size of a picture and its colour in the lower part, where the channel's own
// background shows.
struct PictureSample
{
    QSize size;
    int y = -1, u = -1, v = -1;
};
PictureSample sampleBackground(QVideoFrame frame);
bool showsColour(const PictureSample &sample, const NorvaleSim::Colour &colour);

// Sound streams the sound server plays for this process (other tests may play at once).
int playingSoundStreams();
// Counting asks pactl, in a forked child, which the thread sanitizer's runtime does not
// survive; its runs check everything else.
constexpr bool soundStreamsCountable()
{
#if defined(__SANITIZE_THREAD__)
    return false;
#else
    return true;
#endif
}

// Sound of a started player reaches the sound server (the test set-up's null sink) only
// between openSound and closeSound.
template <class Player>
void verifySoundOnlyWhileOpen(Player &player, SinkProbe &shown)
{
    if (!soundStreamsCountable())
        QSKIP("sound streams cannot be counted in this build");
    QTRY_VERIFY_WITH_TIMEOUT(shown.frames() > 0, 20000);
    QCOMPARE(playingSoundStreams(), 0);
    player.openSound();
    QTRY_COMPARE_WITH_TIMEOUT(playingSoundStreams(), 1, 20000);
    player.closeSound();
    QTRY_COMPARE_WITH_TIMEOUT(playingSoundStreams(), 0, 20000);
}
