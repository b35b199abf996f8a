#include "RecorderFloor.h"

#include "Playback.h"
#include "RecorderRequests.h"
#include "ReplayRate.h"
#include "TcpLink.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {

constexpr int kTimeoutMs = 10000;
// A replay's range, long enough for every change timed on it.
constexpr long long kReplaySeconds = 3600;
// A stream with nothing more to read for this long has taken its pause.
constexpr int kQuietMs = 200;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

RecorderFloor::RecorderFloor(std::string host, uint16_t port, std::string user, std::string password)
    : m_host(std::move(host))
    , m_port(port)
    , m_user(std::move(user))
    , m_password(std::move(password))
{
}

RecorderFloor::~RecorderFloor()
{
    if (!m_token.empty())
        NorvaleSdk::logout({m_host, m_port, kTimeoutMs}, m_token);
}

bool RecorderFloor::login(QString *error)
{
    const NorvaleSdk::LoginReply reply = NorvaleSdk::login({m_host, m_port, kTimeoutMs}, m_user, m_password);
    if (reply.result != "ok") {
        *error = QString::fromStdString(m_host + ": " + reply.result);
        return false;
    }
    m_token = reply.token;
    return true;
}

std::unique_ptr<NorvaleWire::TcpLink> RecorderFloor::open(const NorvaleWire::Packet &request) const
{
    using namespace NorvaleWire;
    ConnectResult connected = ConnectResult::Ok;
    auto link = TcpLink::connectTo(m_host, m_port, kTimeoutMs, connected);
    return link && link->send(request) ? std::move(link) : nullptr;
}

bool RecorderFloor::nextPicture(NorvaleWire::TcpLink &link, NorvaleWire::Packet &packet)
{
    using namespace NorvaleWire;
    while (link.receive(packet, kTimeoutMs) == ReadResult::Ok) {
        if (packet.type == PacketType::Reply && field(parseFields(packet.payload), "result") != "ok")
            return false;
        if (packet.type == PacketType::End)
            return false;
        if (packet.type == PacketType::Video)
            return true;
    }
    return false;
}

RecorderFloor::Try RecorderFloor::firstPicture(NorvaleWire::TcpLink &link, Clock::time_point start,
                                               NorvaleWire::Packet &packet)
{
    Try result;
    if (nextPicture(link, packet)) {
        result.firstByteMs = msSince(start);
        result.decodeMs = decodeMs(packet.payload);
    }
    return result;
}

// The connection is part of the floor: every stream has one of its own.
RecorderFloor::Try RecorderFloor::live(int channel, bool subStream) const
{
    using namespace NorvaleWire;
    const Clock::time_point start = Clock::now();
    const auto link = open(textPacket(PacketType::Request, NorvaleSdk::liveRequest(m_token, channel, subStream)));
    Packet first;
    return link ? firstPicture(*link, start, first) : Try();
}

// A change on a replay under way is timed from its control message to the first picture
// that shows it; the picture decoded is the replay's first, a key picture, as a decoder
// that had to start over would need. A change of speed starts from `fromLevel`.
RecorderFloor::Try RecorderFloor::replay(int channel, long long beginSeconds, ReplayWait wait, int fromLevel,
                                         int toLevel) const
{
    using namespace NorvaleWire;
    const long long end = beginSeconds + kReplaySeconds;
    const Clock::time_point start = Clock::now();
    const auto link = open(textPacket(PacketType::Request, NorvaleSdk::playbackRequest(m_token, channel, beginSeconds, end)));
    Packet first;
    const Try opened = link ? firstPicture(*link, start, first) : Try();
    if (wait == ReplayWait::Opening || opened.firstByteMs < 0)
        return opened;
    NorvaleSdk::Playback playback(beginSeconds, end);
    const double changeMs = wait == ReplayWait::Resume ? resumed(*link)
                                                       : speedChanged(*link, playback, first.time, fromLevel, toLevel);
    return changeMs < 0 ? Try() : Try{changeMs, opened.decodeMs};
}

double RecorderFloor::resumed(NorvaleWire::TcpLink &link)
{
    using namespace NorvaleWire;
    link.send(textPacket(PacketType::Control, NorvaleSdk::Playback::pause(true)));
    Packet packet;
    // What the recorder sent before it read the pause.
    while (link.receive(packet, kQuietMs) == ReadResult::Ok) {
    }
    const Clock::time_point start = Clock::now();
    link.send(textPacket(PacketType::Control, NorvaleSdk::Playback::pause(false)));
    return nextPicture(link, packet) ? msSince(start) : -1;
}

// At normal speed the pictures lie one frame period of recording apart; the vendors'
// libraries change speed one factor of two a step.
double RecorderFloor::speedChanged(NorvaleWire::TcpLink &link, NorvaleSdk::Playback &playback, uint64_t firstTime,
                                   int fromLevel, int toLevel)
{
    NorvaleWire::Packet packet;
    if (!nextPicture(link, packet))
        return -1;
    const uint64_t period = packet.time - firstTime;
    if (fromLevel != 0 && !changeSpeed(link, playback, period, fromLevel))
        return -1;
    const Clock::time_point start = Clock::now();
    return changeSpeed(link, playback, period, toLevel) ? msSince(start) : -1;
}

bool RecorderFloor::changeSpeed(NorvaleWire::TcpLink &link, NorvaleSdk::Playback &playback, uint64_t period, int level)
{
    using namespace NorvaleWire;
    Fields speed = playback.normal();
    for (int step = 0; step < std::abs(level); ++step)
        speed = level > 0 ? playback.faster() : playback.slower();
    link.send(textPacket(PacketType::Control, speed));
    ReplayRate rate(level >= 0 ? period << level : period >> -level);
    Packet packet;
    while (nextPicture(link, packet)) {
        if (rate.next(packet.time))
            return true;
    }
    return false;
}

// A decoder of its own for each picture, as a viewer that joins has: opening it is part of
// what the first picture costs.
double RecorderFloor::decodeMs(const std::vector<uint8_t> &picture)
{
    const Clock::time_point start = Clock::now();
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext *context = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!context)
        return 0;
    context->thread_count = 1;
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    if (avcodec_open2(context, codec, nullptr) == 0 && av_new_packet(packet, int(picture.size())) == 0) {
        std::copy(picture.begin(), picture.end(), packet->data);
        avcodec_send_packet(context, packet);
        avcodec_send_packet(context, nullptr);
        avcodec_receive_frame(context, frame);
    }
    const double ms = msSince(start);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return ms;
}
