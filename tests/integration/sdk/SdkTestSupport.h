#pragma once

#include "Recorder.h"
#include "picture/PaneStatusSource.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QSize>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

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
    int hikFinds = 0;
    int dahuaQueries = 0;

    int total() const;
};

StubCounts stubCounts();
// The port the Dahua play library plays sound from, -1 for none.
int dahuaSoundPort();
// Raises an HCNetSDK exception of this type for every stream the library has open.
void raiseHikException(unsigned type);
// The vendor column of a table ("vendor", the program's device type): a row per vendor,
// named after it and, for tests of pictures, after the picture format its decoder gives.
void addVendors(bool namePictureFormats = false);
// Points the program's loaders at the build's libraries.
void useBuiltLibraries();

// An emulated recorder on loopback with two channels streaming in the farm's formats,
// users "admin" and "guest", and recordings on 2026-03-14 from 08:00 to 10:00.
std::unique_ptr<NorvaleSim::Recorder> startRecorder(int startChannel, int maxSessions = 8,
                                                    const std::string &address = "127.0.0.1");

// The recorder of startRecorder whose replays send one key picture only, their first: a
// viewer that misses it shows nothing.
std::unique_ptr<NorvaleSim::Recorder> startRecorderOfOneKeyPicture(int startChannel);

// The same channels with recordings to search: on 2026-03-10 00:00-12:00 and 14:00-24:00
// (the first channel also 10:00-12:00, a repeat that must not show twice), nothing on
// 2026-03-11 but 09:00-10:00 on the second channel, and 2026-03-12 12:00 up to 2026-03-13
// 06:00 kept as two days' entries that meet at midnight.
std::unique_ptr<NorvaleSim::Recorder> startSearchRecorder(int startChannel);
// The start of the day with a gap on that recorder, 2026-03-10.
inline QDateTime gapDay()
{
    return QDateTime(QDate(2026, 3, 10), QTime(0, 0));
}

// Searches on that recorder: columns channelIndex (from the first channel), begin, end,
// expected (one "begin - end" text per recording, as recordingText writes them; empty
// when nothing is found).
void addSearchSituations();

// Searches both vendors refuse, each with the code the vendor reports: columns situation,
// fromRecorder (the recorder or the connection to it gives the reason, not the library's
// own check), expected.
struct SearchRefusals
{
    int unknownLogin;
    int noChannel;
    int badRange;
    int badTime;
    int noTimes;
    int unreachable;
    int stalled;
};
void addSearchRefusals(const SearchRefusals &outcomes);
// Puts the recorder in the fault a refusal situation names ("unreachable", "stalled").
void applySearchFault(NorvaleSim::Recorder &recorder, const QString &situation);

// Downloads by time on the search recorder, each with what the vendor reports: columns
// situation, refused (at once, with `expected` as the last error) and expected (else the
// vendor's mark of a finished or a failed download).
struct DownloadOutcomes
{
    int done;
    int dropped;
    int noRecordings;
    int badRange;
    int tooLong;
    int noFile;
    int unknownLogin;
};
void addDownloadSituations(const DownloadOutcomes &outcomes);
// The range a download situation asks for, and the file it writes to (in `folder`).
void downloadRange(const QString &situation, QDateTime &begin, QDateTime &end);
QByteArray downloadFile(const QString &situation, const QString &folder);
// A download's file holds the recorder's stream: its packets, video among them.
bool holdsRecorderStream(const QByteArray &file);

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

template <class Time>
Time recorderTime(const QDateTime &when)
{
    using Field = decltype(Time {}.dwYear);
    const QDate day = when.date();
    const QTime clock = when.time();
    return Time { static_cast<Field>(day.year()),   static_cast<Field>(day.month()),
                  static_cast<Field>(day.day()),    static_cast<Field>(clock.hour()),
                  static_cast<Field>(clock.minute()), static_cast<Field>(clock.second()) };
}

template <class Time>
QString recordingText(const Time &begin, const Time &end)
{
    const auto text = [](const Time &t) {
        return QDateTime(QDate(int(t.dwYear), int(t.dwMonth), int(t.dwDay)),
                         QTime(int(t.dwHour), int(t.dwMinute), int(t.dwSecond)))
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    return text(begin) + QStringLiteral(" - ") + text(end);
}

// The range a refused search asks for: a day on the search recorder, turned round or
// broken as the situation says.
template <class Time>
void refusedRange(const QString &situation, Time &begin, Time &end)
{
    begin = recorderTime<Time>(gapDay());
    end = recorderTime<Time>(gapDay().addDays(1));
    if (situation == "end before begin")
        std::swap(begin, end);
    else if (situation == "empty range")
        end = begin;
    else if (situation == "month 13")
        begin.dwMonth = 13;
}

// A player's or channel's status texts so far, as its showMessage spy saw them: the text
// while shown, "<hide>" where the status went; and whether this one was said.
QStringList statusTexts(const QSignalSpy &messages);
bool told(const QSignalSpy &messages, bool isShow, const QString &text);

// The texts a player showed as final (a failure, with no busy ring beside it), in order.
class FinalTexts : public QObject
{
public:
    explicit FinalTexts(PaneStatusSource *player);
    QStringList texts;
};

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

// Whether a sample is near a colour, quietly.
bool looksLike(const PictureSample &sample, const NorvaleSim::Colour &colour);

// Counts the pictures a sink receives by the colour they show, from whatever thread
// sets them.
class ColourTally
{
public:
    ColourTally(QVideoSink *sink, std::vector<NorvaleSim::Colour> colours);
    // Pictures of colours[index] since the last reset.
    int count(size_t index);
    void reset();

private:
    void take(const QVideoFrame &frame);

    const std::vector<NorvaleSim::Colour> m_colours;
    std::mutex m_lock;
    std::vector<int> m_counts;
};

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

// Tells when a pane's children start to go: QML builds a pane's video output (here this
// mark, holding the sink) before its player, so it is deleted first.
class TeardownMark : public QObject
{
public:
    TeardownMark(bool &childrenGoing, QObject *pane)
        : QObject(pane)
        , sink(new QVideoSink(this))
        , m_childrenGoing(childrenGoing)
    {
    }
    ~TeardownMark() override { m_childrenGoing = true; }

    QVideoSink *const sink;

private:
    bool &m_childrenGoing;
};

// A pane as QML builds it: output, then player; as it goes it closes its player (the
// pane's Component.onDestruction) and only then deletes its children.
template <class Player>
class TeardownPane : public QObject
{
public:
    using Close = void (Player::*)();
    TeardownPane(Close close, bool &childrenGoing)
        : mark(new TeardownMark(childrenGoing, this))
        , player(new Player(this))
        , m_close(close)
    {
        player->setVideoSink(mark->sink);
    }
    ~TeardownPane() override { (player->*m_close)(); }

    TeardownMark *const mark;
    Player *const player;

private:
    const Close m_close;
};

// Closing Qt's PulseAudio sink runs a nested event loop. A pane going with its sound on
// must run that loop while the pane is whole, not while its children are being deleted,
// where it would deliver events to the half of the pane that is gone.
template <class Player>
void verifySoundClosesWhileThePaneIsWhole(typename TeardownPane<Player>::Close close,
                                          const std::function<void(Player &)> &start)
{
    if (!soundStreamsCountable())
        QSKIP("sound streams cannot be counted in this build");
    bool childrenGoing = false;
    auto pane = std::make_unique<TeardownPane<Player>>(close, childrenGoing);
    SinkProbe shown(pane->mark->sink);
    start(*pane->player);
    QTRY_VERIFY_WITH_TIMEOUT(shown.frames() > 0, 20000);
    pane->player->openSound();
    QTRY_COMPARE_WITH_TIMEOUT(playingSoundStreams(), 1, 20000);

    QObject observer;
    std::optional<bool> ranWhileChildrenWent;
    QMetaObject::invokeMethod(&observer, [&] { ranWhileChildrenWent = childrenGoing; }, Qt::QueuedConnection);
    pane.reset();
    QVERIFY(!ranWhileChildrenWent.value_or(false));
    QTRY_COMPARE_WITH_TIMEOUT(playingSoundStreams(), 0, 20000);
}
