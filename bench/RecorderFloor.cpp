#include "RecorderFloor.h"

#include "RecorderRequests.h"
#include "TcpLink.h"

#include <algorithm>
#include <chrono>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {

constexpr int kTimeoutMs = 10000;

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

// The connection is part of the floor: every stream has one of its own.
RecorderFloor::Try RecorderFloor::live(int channel, bool subStream) const
{
    using namespace NorvaleWire;
    Try result;
    const Clock::time_point start = Clock::now();
    ConnectResult connected = ConnectResult::Ok;
    const auto link = TcpLink::connectTo(m_host, m_port, kTimeoutMs, connected);
    if (!link || !link->send(textPacket(PacketType::Request, NorvaleSdk::liveRequest(m_token, channel, subStream))))
        return result;
    Packet packet;
    while (link->receive(packet, kTimeoutMs) == ReadResult::Ok) {
        if (packet.type == PacketType::Reply && field(parseFields(packet.payload), "result") != "ok")
            return result;
        if (packet.type == PacketType::Video) {
            result.firstByteMs = msSince(start);
            result.decodeMs = decodeMs(packet.payload);
            return result;
        }
    }
    return result;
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
