#pragma once

#include "live/RtspInput.h"
#include "record/StreamTap.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVideoFrame>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

struct AVFrame;
struct AVPacket;

namespace Talvenix {

class DecodedPicture;

// One RTSP address watched on a thread of its own: opened, read and decoded until its
// owner stops it, and opened again after the stream is lost, with a pause that grows from
// one second to thirty. The thread reports to its owner only by calls queued to the
// owner's thread; stop() there ends them, and the thread then ends by itself as soon as
// libavformat returns (at once: its waits ask whether they are cancelled), closing what
// it opened. Nobody waits for it.
class RtspReader : public std::enable_shared_from_this<RtspReader>
{
public:
    enum class State {
        Refused,     // user or password refused (401, 403)
        NotFound,    // no such stream at the address (404)
        NoPicture,   // the address carries no picture this program can decode
        Unreachable, // the camera does not answer; tried again and again
        Playing,     // the first picture
        Lost,        // the stream broke; tried again and again
        Back         // pictures again after Lost
    };

    struct Reports
    {
        std::function<void(const QVideoFrame &)> picture;
        std::function<void(const QByteArray &pcm, int sampleRate, int channels)> sound;
        std::function<void(State)> state;
    };

    // The tap gets the pictures as they came, before decoding, for the pane's recording.
    static std::shared_ptr<RtspReader> start(QObject *owner, const QString &address, Reports reports,
                                             std::shared_ptr<StreamTap> tap);

    // On the owner's thread: no report arrives after this returns.
    void stop();
    void setSoundWanted(bool wanted) { m_soundWanted = wanted; }

private:
    enum class Ending { Broken, BrokenAfterPictures, Undecodable };

    RtspReader(QObject *owner, QString address, Reports reports, std::shared_ptr<StreamTap> tap);

    void run();
    static State stateOf(RtspInput::Opening opening);
    Ending play(RtspInput &input);
    void record(const RtspInput &input, const AVPacket &packet);
    bool showPicture(DecodedPicture &pictures, const AVFrame &picture);
    void playSound(const AVFrame &block);
    void pause(std::chrono::milliseconds length);
    bool cancelled() const;
    void announce(State state);
    void report(std::function<void(const Reports &)> call);

    const QString m_address;
    const Reports m_reports;
    const std::shared_ptr<StreamTap> m_tap;
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_soundWanted{false};
    // The reader thread's own: when libavformat's wait counts as a silent camera, whether
    // pictures came once, and the state last told.
    std::chrono::steady_clock::time_point m_deadline;
    bool m_played = false;
    std::optional<State> m_announced;
    mutable std::mutex m_lock; // the owner, and the pauses' wake-up
    std::condition_variable m_wake;
    QObject *m_owner;
};

} // namespace Talvenix
