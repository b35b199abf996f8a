/*
 * Encodes a channel's frames lazily under one lock. frameAt serves an index already encoded from
 * the cache; otherwise it decides whether the next picture must be a key picture and encodes it,
 * keeping about a second of output. Free helpers make the test tone and the caption clock.
 */
#include "LiveSource.h"

#include "G711.h"
#include "Wire.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace NorvaleSim {

LiveSource::LiveSource(int channelIndex, const std::string &name, const StreamFormat &format)
    : m_format(format)
    , m_picture(channelIndex, name)
    , m_encoder(format)
{
}

void LiveSource::requestKeyFrame()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // With a regular key schedule a join request is dropped, and the viewer waits for the next
    // scheduled key picture.
    m_keyRequested = !regularKeyFrames();
}

bool LiveSource::regularKeyFrames() const
{
    return m_format.keyFrameSeconds > 0;
}

bool LiveSource::keyFrameDue(uint64_t index) const
{
    // Key pictures fall every fps times keyFrameSeconds frames: 25 fps and 2 seconds give every
    // 50th index.
    return index % static_cast<uint64_t>(std::max(1, m_format.fps) * m_format.keyFrameSeconds) == 0;
}

std::shared_ptr<const EncodedFrame> LiveSource::frameAt(uint64_t index)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_encoder.isValid())
        return nullptr;
    // An index at or before the newest frame is never encoded again; it comes from the cache or,
    // once evicted, as null.
    if (!m_recent.empty() && index <= m_recent.back()->index) {
        for (const auto &frame : m_recent)
            if (frame->index == index)
                return frame;
        return nullptr;
    }
    if (regularKeyFrames())
        m_keyRequested = keyFrameDue(index);
    else if (!m_recent.empty() && index > m_recent.back()->index + 1)
        m_keyRequested = true; // frames were skipped: nobody could decode a P picture now
    return encode(index);
}

std::shared_ptr<const EncodedFrame> LiveSource::encode(uint64_t index)
{
    const auto period = std::chrono::milliseconds(1000 / std::max(1, m_format.fps));
    // The index counts frame periods from the epoch: at 25 fps the period is 40 ms, so frame 100
    // falls at second 4. Local calendar fields are turned back into naive seconds so the caption
    // shows local time.
    const std::time_t wall = static_cast<std::time_t>(index * period.count() / 1000);
    std::tm local {};
    localtime_r(&wall, &local);
    const long long naive = NorvaleWire::secondsFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                          local.tm_hour, local.tm_min, local.tm_sec);
    m_picture.paint(m_encoder.picture(), index, clockText(naive));
    auto frame = std::make_shared<EncodedFrame>();
    frame->index = index;
    if (!m_encoder.encode(m_keyRequested, frame->bytes, frame->key))
        return nullptr;
    // The encoder's very first picture is a key picture too; a camera that has run for a
    // while has its key pictures at their times only, and a viewer waits for one of those.
    frame->key = frame->key && (!regularKeyFrames() || keyFrameDue(index));
    if (frame->key)
        m_keyRequested = false;
    m_recent.push_back(frame);
    // Keeps max(2, fps) frames, one second at 25 fps.
    while (m_recent.size() > static_cast<std::size_t>(std::max(2, m_format.fps)))
        m_recent.pop_front();
    return frame;
}

std::vector<uint8_t> toneBlock(int channelIndex, uint64_t firstSample, int samples)
{
    const double frequency = 300.0 + 50.0 * (channelIndex % 16);
    std::vector<uint8_t> block(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        // Time comes from the absolute sample index at 8000 samples per second, so consecutive
        // blocks join without a phase jump; channel 3 gets 450 Hz at amplitude 8000.
        const double t = static_cast<double>(firstSample + static_cast<uint64_t>(i)) / 8000.0;
        block[static_cast<std::size_t>(i)] =
            NorvaleSdk::linearToMulaw(static_cast<int16_t>(8000.0 * std::sin(2 * M_PI * frequency * t)));
    }
    return block;
}

std::string clockText(long long seconds)
{
    int year, month, day, hour, minute, second;
    NorvaleWire::civilFromSeconds(seconds, year, month, day, hour, minute, second);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

} // namespace NorvaleSim
