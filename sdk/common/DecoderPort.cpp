/*
 * Buffers the bytes a caller feeds in and runs a decoding thread that splits them into packets,
 * decodes video and sound, and hands each result to a sink. open() must come before input() and
 * play(); play() starts run() on a counted thread, and stop() ends it. m_lock guards the buffer,
 * the open and stopping flags and the thread handle, and m_wake wakes the thread when bytes arrive
 * or a stop is asked for. The sink has its own lock so that it can be replaced while frames are
 * being delivered.
 */
#include "DecoderPort.h"

#include "G711.h"
#include "Wire.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include <cstring>

namespace NorvaleSdk {

using NorvaleWire::PacketType;

// Owns the libavcodec context, frame and packet, and lives on the decoding thread's stack in
// run(). If no H.264 decoder is found or opening it fails, context stays null and decodeVideo
// drops every video packet.
struct DecoderPort::Codec
{
    Codec()
    {
        const AVCodec *decoder = avcodec_find_decoder(AV_CODEC_ID_H264);
        context = decoder ? avcodec_alloc_context3(decoder) : nullptr;
        if (context) {
            // A single libavcodec thread keeps all decoding work on this port's own thread.
            context->thread_count = 1;
            // avcodec_free_context nulls the pointer, which is the sign decodeVideo checks.
            if (avcodec_open2(context, decoder, nullptr) < 0)
                avcodec_free_context(&context);
        }
        frame = av_frame_alloc();
        packet = av_packet_alloc();
    }
    ~Codec()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&context);
    }
    AVCodecContext *context = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;
};

DecoderPort::DecoderPort(PlaneOrder order, ThreadCounter &threads)
    : m_order(order)
    , m_threads(threads)
{
}

DecoderPort::~DecoderPort()
{
    // Ends the thread first, so no decoding outlives the port's buffers and sink.
    stop();
}

bool DecoderPort::open(const uint8_t *header, std::size_t headerSize, std::size_t capacity)
{
    // The header is optional; when given, it must be long enough and decode as a stream header, or
    // the call fails and the port's state is left unchanged.
    if (header && headerSize > 0) {
        PacketType type;
        uint8_t flags;
        uint32_t length;
        uint64_t time;
        if (headerSize < NorvaleWire::HeaderSize || !NorvaleWire::decodeHeader(header, type, flags, length, time)
            || type != PacketType::StreamHeader)
            return false;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    // A port that is already open refuses a second open; after close() it can be opened again with
    // a fresh buffer.
    if (m_open)
        return false;
    m_open = true;
    m_capacity = capacity;
    m_buffer.clear();
    return true;
}

void DecoderPort::close()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Does not end the thread: with the buffer emptied and input refused, the thread simply waits
    // until stop().
    m_open = false;
    m_buffer.clear();
}

bool DecoderPort::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_open;
}

void DecoderPort::setSink(FrameSink sink)
{
    std::lock_guard<std::mutex> lock(m_sinkLock);
    m_sink = std::move(sink);
}

bool DecoderPort::play()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_open)
        return false;
    // A second play() while the thread runs succeeds without starting another thread; after stop()
    // the handle has been moved out, so play() starts a new one.
    if (m_thread.joinable())
        return true;
    m_stopping = false;
    // The thread keeps the port alive: a port freed from inside its own sink is destroyed
    // only once the thread has unwound.
    m_thread = m_threads.start([self = shared_from_this()] { self->run(); });
    return true;
}

bool DecoderPort::input(const uint8_t *data, std::size_t size)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_open || !data)
            return false;
        // Example: with capacity 1000 and 900 bytes buffered, a 200-byte block is refused, but
        // with the buffer empty even a 5000-byte block is accepted.
        if (!m_buffer.empty() && m_buffer.size() + size > m_capacity)
            return false;
        m_buffer.insert(m_buffer.end(), data, data + size);
    }
    // Notified after the lock is released, so the woken thread can take the lock at once.
    m_wake.notify_one();
    return true;
}

void DecoderPort::stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
        // Moving the handle out under the lock means a second stop() finds nothing to join.
        thread = std::move(m_thread);
    }
    m_wake.notify_all();
    if (!thread.joinable())
        return;
    // On the decoding thread itself (a stop from inside the sink) a join could never finish, so
    // the thread is detached and returns when it next checks m_stopping.
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

// Runs with m_lock held, from the wait predicate in run(). It returns true after removing one
// whole packet, and false while the buffer holds less than a header or less than the packet the
// header announces.
bool DecoderPort::takePacket(std::vector<uint8_t> &payload, uint8_t &type, uint64_t &time)
{
    // Bytes that do not start a packet are skipped one by one until a packet starts again.
    while (m_buffer.size() >= NorvaleWire::HeaderSize) {
        PacketType packetType;
        uint8_t flags;
        uint32_t length;
        if (!NorvaleWire::decodeHeader(m_buffer.data(), packetType, flags, length, time)) {
            m_buffer.erase(m_buffer.begin());
            continue;
        }
        // A header announcing length bytes needs HeaderSize + length bytes buffered; with fewer,
        // the bytes stay and the thread waits for the next input.
        if (m_buffer.size() < NorvaleWire::HeaderSize + length)
            return false;
        const auto begin = m_buffer.begin() + NorvaleWire::HeaderSize;
        payload.assign(begin, begin + length);
        m_buffer.erase(m_buffer.begin(), begin + length);
        type = static_cast<uint8_t>(packetType);
        return true;
    }
    return false;
}

void DecoderPort::run()
{
    Codec codec;
    std::vector<uint8_t> payload;
    for (;;) {
        uint8_t type = 0;
        uint64_t time = 0;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            // The predicate consumes a packet as it checks, and stopping is tested first, so
            // packets still buffered at stop are dropped.
            m_wake.wait(lock, [&] { return m_stopping || takePacket(payload, type, time); });
            if (m_stopping)
                return;
        }
        // Decoding happens after the lock is released, so input() is not blocked meanwhile; packet
        // types other than video and sound are ignored.
        if (type == static_cast<uint8_t>(PacketType::Video))
            decodeVideo(codec, payload, time);
        else if (type == static_cast<uint8_t>(PacketType::Audio))
            decodeSound(payload, time);
    }
}

void DecoderPort::decodeVideo(Codec &codec, const std::vector<uint8_t> &payload, uint64_t time)
{
    if (!codec.context || payload.empty())
        return;
    // The packet borrows payload's bytes, which stay valid for the call.
    codec.packet->data = const_cast<uint8_t *>(payload.data());
    codec.packet->size = static_cast<int>(payload.size());
    if (avcodec_send_packet(codec.context, codec.packet) < 0)
        return;
    // One packet may yield no pictures or several; each one is delivered in turn.
    while (avcodec_receive_frame(codec.context, codec.frame) == 0) {
        const AVFrame *f = codec.frame;
        // Only planar 4:2:0 pictures are copied; other formats are skipped.
        if (f->format != AV_PIX_FMT_YUV420P && f->format != AV_PIX_FMT_YUVJ420P)
            continue;
        // Odd sizes are cut to even so that the chroma planes are exactly half size: 1921x1081
        // becomes 1920x1080, with a luma plane of 2073600 bytes, chroma planes of 518400 bytes
        // each and 3110400 bytes in all.
        const int width = f->width & ~1;
        const int height = f->height & ~1;
        const std::size_t lumaSize = static_cast<std::size_t>(width) * height;
        const std::size_t chromaSize = lumaSize / 4;
        m_picture.resize(lumaSize + 2 * chromaSize);
        uint8_t *out = m_picture.data();
        // FFmpeg keeps U in data[1] and V in data[2]; YV12 puts V second, I420 puts U second.
        const int secondPlane = m_order == PlaneOrder::YV12 ? 2 : 1;
        const int thirdPlane = m_order == PlaneOrder::YV12 ? 1 : 2;
        // Copied row by row because linesize may exceed the width by padding.
        for (int row = 0; row < height; ++row)
            std::memcpy(out + row * width, f->data[0] + row * f->linesize[0], width);
        for (int row = 0; row < height / 2; ++row) {
            std::memcpy(out + lumaSize + row * (width / 2), f->data[secondPlane] + row * f->linesize[secondPlane],
                        width / 2);
            std::memcpy(out + lumaSize + chromaSize + row * (width / 2),
                        f->data[thirdPlane] + row * f->linesize[thirdPlane], width / 2);
        }
        if ((arrivalStamps() || recordingStamps()) && lumaSize >= sizeof time)
            std::memcpy(out, &time, sizeof time);
        DecodedFrame frame;
        frame.data = m_picture.data();
        frame.size = m_picture.size();
        frame.width = width;
        frame.height = height;
        frame.type = FramePicture;
        // The 64-bit time is cut to int for the frame's stamp.
        frame.stamp = static_cast<int>(time);
        frame.number = ++m_frameNumber;
        deliver(frame);
    }
}

void DecoderPort::decodeSound(const std::vector<uint8_t> &payload, uint64_t time)
{
    // Each mu-law byte becomes one 16-bit sample, so 160 bytes give a block of 320 bytes.
    m_samples.resize(payload.size());
    for (std::size_t i = 0; i < payload.size(); ++i)
        m_samples[i] = mulawToLinear(payload[i]);
    DecodedFrame frame;
    frame.data = reinterpret_cast<const uint8_t *>(m_samples.data());
    frame.size = m_samples.size() * sizeof(int16_t);
    frame.type = FrameSound;
    frame.stamp = static_cast<int>(time);
    deliver(frame);
}

// The sink is copied under its lock and called outside it, so it may call setSink() without
// deadlock. The frame's data points into a reused buffer and is valid only during the call; empty
// frames are not delivered.
void DecoderPort::deliver(const DecodedFrame &frame)
{
    FrameSink sink;
    {
        std::lock_guard<std::mutex> lock(m_sinkLock);
        sink = m_sink;
    }
    if (sink && frame.size > 0)
        sink(frame);
}

} // namespace NorvaleSdk
