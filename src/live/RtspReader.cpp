#include "live/RtspReader.h"

#include "live/RtspInput.h"
#include "picture/DecodedPicture.h"
#include "picture/StreamDecoder.h"
#include "record/Mp4Writer.h"
#include "sound/PcmBlock.h"
#include "thread/QueuedCall.h"

extern "C" {
#include <libavcodec/codec_par.h>
#include <libavcodec/packet.h>
#include <libavutil/frame.h>
}

#include <thread>

#ifdef Q_OS_LINUX
#include <pthread.h>
#endif

namespace Talvenix {

using namespace std::chrono_literals;

namespace {
constexpr std::chrono::milliseconds kFirstPause = 1s;
constexpr std::chrono::milliseconds kLongestPause = 30s;
// A camera that accepts the connection and never answers is as good as none.
constexpr auto kOpenPatience = 10s;
// A stream silent this long is lost: as long as the vendors' streams wait.
constexpr auto kSilencePatience = 5s;

// Named, so that a look at the process's threads tells the readers apart.
void nameThisThread()
{
#ifdef Q_OS_LINUX
    pthread_setname_np(pthread_self(), "RtspReader");
#endif
}

struct FreePacket
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
} // namespace

std::shared_ptr<RtspReader> RtspReader::start(QObject *owner, const QString &address, Reports reports,
                                              std::shared_ptr<StreamTap> tap)
{
    const std::shared_ptr<RtspReader> reader(new RtspReader(owner, address, std::move(reports), std::move(tap)));
    // The thread keeps the reader as long as it needs it; see stop().
    std::thread([reader] {
        nameThisThread();
        reader->run();
    }).detach();
    return reader;
}

RtspReader::RtspReader(QObject *owner, QString address, Reports reports, std::shared_ptr<StreamTap> tap)
    : m_address(std::move(address))
    , m_reports(std::move(reports))
    , m_tap(std::move(tap))
    , m_owner(owner)
{
}

void RtspReader::stop()
{
    {
        std::lock_guard lock(m_lock);
        m_owner = nullptr;
        m_stopped = true;
    }
    m_wake.notify_all();
}

bool RtspReader::cancelled() const
{
    return m_stopped || std::chrono::steady_clock::now() > m_deadline;
}

// A refusal before any picture came is final: the record's address or password is wrong
// and stays wrong. Once pictures came, anything is taken for a camera that restarts.
void RtspReader::run()
{
    RtspInput input([this] { return cancelled(); });
    std::chrono::milliseconds pauseLength = kFirstPause;
    while (!m_stopped) {
        m_deadline = std::chrono::steady_clock::now() + kOpenPatience;
        const RtspInput::Opening opening = input.open(m_address);
        if (m_stopped)
            break;
        if (opening == RtspInput::Opening::Opened) {
            const Ending ending = play(input);
            if (ending == Ending::Undecodable) {
                announce(State::NoPicture);
                break;
            }
            if (ending == Ending::BrokenAfterPictures)
                pauseLength = kFirstPause;
        } else if (!m_played && opening != RtspInput::Opening::Unreachable) {
            announce(stateOf(opening));
            break;
        }
        if (m_stopped)
            break;
        announce(m_played ? State::Lost : State::Unreachable);
        input.close();
        pause(pauseLength);
        pauseLength = std::min(pauseLength * 2, kLongestPause);
    }
    input.close();
}

RtspReader::State RtspReader::stateOf(RtspInput::Opening opening)
{
    switch (opening) {
    case RtspInput::Opening::Refused: return State::Refused;
    case RtspInput::Opening::NotFound: return State::NotFound;
    case RtspInput::Opening::NoPicture: return State::NoPicture;
    default: return State::Unreachable;
    }
}

// Read until the stream breaks or the reader stops; the deadline moves with every packet,
// so only a silent stream runs into it.
RtspReader::Ending RtspReader::play(RtspInput &input)
{
    StreamDecoder video;
    if (!video.open(input.parameters(input.videoStream())))
        return Ending::Undecodable;
    StreamDecoder sound;
    if (input.soundStream() >= 0)
        sound.open(input.parameters(input.soundStream()));
    DecodedPicture pictures;
    bool pictured = false;
    const std::unique_ptr<AVPacket, FreePacket> packet(av_packet_alloc());
    m_deadline = std::chrono::steady_clock::now() + kSilencePatience;
    while (packet && input.read(*packet)) {
        m_deadline = std::chrono::steady_clock::now() + kSilencePatience;
        if (packet->stream_index == input.videoStream()) {
            record(input, *packet);
            video.decode(*packet, [&](const AVFrame &picture) { pictured |= showPicture(pictures, picture); });
        } else if (packet->stream_index == input.soundStream() && m_soundWanted)
            sound.decode(*packet, [this](const AVFrame &block) { playSound(block); });
        av_packet_unref(packet.get());
    }
    return pictured ? Ending::BrokenAfterPictures : Ending::Broken;
}

// A key picture that does not carry the stream's parameter sets gets those of the
// camera's description, so that a recording may start at any key picture.
void RtspReader::record(const RtspInput &input, const AVPacket &packet)
{
    const qint64 time = input.milliseconds(packet);
    if (!m_tap->recording() || time < 0)
        return;
    AccessUnit unit{QByteArray(reinterpret_cast<const char *>(packet.data), packet.size), time,
                    (packet.flags & AV_PKT_FLAG_KEY) != 0};
    const AVCodecParameters &parameters = input.parameters(packet.stream_index);
    if (unit.key && parameters.extradata_size > 0 && Mp4Writer::pictureSize(unit.data).isEmpty())
        unit.data.prepend(reinterpret_cast<const char *>(parameters.extradata), parameters.extradata_size);
    m_tap->feed(std::move(unit));
}

bool RtspReader::showPicture(DecodedPicture &pictures, const AVFrame &picture)
{
    const QVideoFrame frame = pictures.toFrame(picture);
    if (!frame.isValid())
        return false;
    if (!m_played || m_announced == State::Lost) {
        announce(m_played ? State::Back : State::Playing);
        m_played = true;
    }
    report([frame](const Reports &reports) { reports.picture(frame); });
    return true;
}

void RtspReader::playSound(const AVFrame &block)
{
    const QByteArray pcm = PcmBlock::fromFrame(block);
    if (pcm.isEmpty())
        return;
    const int sampleRate = block.sample_rate;
    const int channels = block.ch_layout.nb_channels;
    report([pcm, sampleRate, channels](const Reports &reports) { reports.sound(pcm, sampleRate, channels); });
}

void RtspReader::pause(std::chrono::milliseconds length)
{
    std::unique_lock lock(m_lock);
    m_wake.wait_for(lock, length, [this] { return m_stopped.load(); });
}

void RtspReader::announce(State state)
{
    if (state == m_announced)
        return;
    m_announced = state;
    report([state](const Reports &reports) { reports.state(state); });
}

// Queued under the lock: stop() takes it before the owner goes, so the owner is alive
// while the call is queued to it, and a call queued before stop() finds it stopped.
void RtspReader::report(std::function<void(const Reports &)> call)
{
    std::lock_guard lock(m_lock);
    if (!m_owner)
        return;
    QueuedCall::post(m_owner, [self = shared_from_this(), call = std::move(call)] {
        if (!self->m_stopped)
            call(self->m_reports);
    });
}

} // namespace Talvenix
