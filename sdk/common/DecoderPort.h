// One decoder port: a bounded input buffer filled by the caller, and a thread of its own
// that splits the buffer into packets, decodes H.264 with libavcodec and G.711 to PCM, and
// hands each picture (three tightly packed planes) or sound block to the sink.
#pragma once

#include "LibraryState.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace NorvaleSdk {

enum class PlaneOrder { YV12, I420 };
enum { FramePicture = 3, FrameSound = 101 };

struct DecodedFrame
{
    const uint8_t *data = nullptr;
    std::size_t size = 0;
    int width = 0;
    int height = 0;
    int type = 0;
    int stamp = 0;
    uint32_t number = 0;
};

using FrameSink = std::function<void(const DecodedFrame &)>;

class DecoderPort : public std::enable_shared_from_this<DecoderPort>
{
public:
    DecoderPort(PlaneOrder order, ThreadCounter &threads);
    ~DecoderPort();

    // A header, when given, must be a stream header of ours.
    bool open(const uint8_t *header, std::size_t headerSize, std::size_t capacity);
    void close();
    void setSink(FrameSink sink);
    bool play();
    // False while the buffer cannot take the block (an empty buffer takes any block, so a
    // caller that retries never waits forever).
    bool input(const uint8_t *data, std::size_t size);
    // Ends the decoding thread; safe from inside the sink, where it returns at once.
    void stop();

    bool isOpen() const;
    void setSound(bool on) { m_sound = on; }
    bool sound() const { return m_sound.load(); }

private:
    struct Codec;
    void run();
    bool takePacket(std::vector<uint8_t> &payload, uint8_t &type, uint64_t &time);
    void decodeVideo(Codec &codec, const std::vector<uint8_t> &payload, uint64_t time);
    void decodeSound(const std::vector<uint8_t> &payload, uint64_t time);
    void deliver(const DecodedFrame &frame);

    const PlaneOrder m_order;
    ThreadCounter &m_threads;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::vector<uint8_t> m_buffer;
    std::size_t m_capacity = 0;
    bool m_open = false;
    bool m_stopping = false;
    std::thread m_thread;
    std::mutex m_sinkLock;
    FrameSink m_sink;
    std::atomic<bool> m_sound { false };
    uint32_t m_frameNumber = 0;
    // Reused for every picture and sound packet: decoding allocates nothing per frame.
    std::vector<uint8_t> m_picture;
    std::vector<int16_t> m_samples;
};

} // namespace NorvaleSdk
