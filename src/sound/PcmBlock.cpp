/*
 * Turns a decoded FFmpeg frame into interleaved 16-bit PCM. The frame's format is reduced to its
 * packed form to choose between a 16-bit copy and a float conversion. Each output sample is then
 * read through sampleAt, which hides whether the layout is planar or packed.
 */
#include "sound/PcmBlock.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
}

#include <QtGlobal>

#include <cmath>

namespace Talvenix {

namespace {

qint16 fromFloat(float sample)
{
    // Clamping first makes out-of-range floats saturate instead of overflowing: 1.5 gives 32767,
    // and -1.0 gives -32767, so -32768 never occurs.
    return qint16(std::lround(qBound(-1.0f, sample, 1.0f) * 32767.0f));
}

// Sample `index` of channel `channel`, wherever the layout keeps it.
template <class Sample>
Sample sampleAt(const AVFrame &block, bool planar, int channel, int index, int channels)
{
    const auto *plane = reinterpret_cast<const Sample *>(block.extended_data[planar ? channel : 0]);
    // Planar keeps one plane per channel, indexed by sample; packed interleaves, so in stereo
    // sample 3 of channel 1 sits at 3*2+1 = 7 of plane 0.
    return plane[planar ? index : index * channels + channel];
}

} // namespace

QByteArray PcmBlock::fromFrame(const AVFrame &block)
{
    const auto format = AVSampleFormat(block.format);
    const AVSampleFormat packed = av_get_packed_sample_fmt(format);
    if (packed != AV_SAMPLE_FMT_S16 && packed != AV_SAMPLE_FMT_FLT)
        return {};
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    const int channels = block.ch_layout.nb_channels;
    // nb_samples × channels × 2 bytes, so 1024 stereo samples give 4096 bytes; leaving it
    // uninitialized is fine because the loops write every sample.
    QByteArray pcm(qsizetype(block.nb_samples) * channels * qsizetype(sizeof(qint16)), Qt::Uninitialized);
    auto *out = reinterpret_cast<qint16 *>(pcm.data());
    for (int index = 0; index < block.nb_samples; ++index) {
        for (int channel = 0; channel < channels; ++channel) {
            *out++ = packed == AV_SAMPLE_FMT_S16 ? sampleAt<qint16>(block, planar, channel, index, channels)
                                                 : fromFloat(sampleAt<float>(block, planar, channel, index, channels));
        }
    }
    return pcm;
}

} // namespace Talvenix
