/*
 * Writes H.264 access units into an MP4 without decoding them. open takes the picture size and
 * SPS/PPS from the first key unit to describe the one video stream. Each write then puts the held
 * previous unit in the file, with the gap to the new one as its duration, so one unit is always
 * held back. finish writes that last unit with the previous gap and then the trailer. abandon cuts
 * the file back to its last whole packet. remux copies stream 0 of another file into an MP4 with
 * the same layout choices.
 */
#include "record/Mp4Writer.h"

#include <QFile>

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace Talvenix {

namespace {

// All times are kept in milliseconds, counted from the first picture.
constexpr AVRational kMilliseconds{1, 1000};
// A picture's length when the stream has shown no second one.
constexpr qint64 kLoneDuration = 40;
constexpr int kSps = 7;
constexpr int kPps = 8;

struct InputCloser
{
    // Used for remux's input file.
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;

struct OutputCloser
{
    void operator()(AVFormatContext *context) const
    {
        // pb is open only once avio_open succeeded, and finish may already have closed it.
        if (context->pb)
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
using Output = std::unique_ptr<AVFormatContext, OutputCloser>;

QString avText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

const char *movFlags(Mp4Writer::Layout layout)
{
    // Fragmented: a new fragment at each key frame behind an empty moov. Otherwise faststart moves
    // the index to the front when the trailer is written.
    return layout == Mp4Writer::Layout::Fragmented ? "+frag_keyframe+empty_moov+default_base_moof" : "+faststart";
}

// The NAL units of an Annex B access unit: [offset, end) after each start code.
std::vector<std::pair<qsizetype, qsizetype>> nalUnits(const QByteArray &unit)
{
    // For "00 00 00 01 67 … 00 00 01 68 …", the first unit ends before the extra zero of the
    // second start code.
    std::vector<std::pair<qsizetype, qsizetype>> units;
    const QByteArray startCode("\0\0\1", 3);
    qsizetype at = unit.indexOf(startCode);
    while (at >= 0) {
        const qsizetype begin = at + 3;
        const qsizetype next = unit.indexOf(startCode, begin);
        qsizetype end = next < 0 ? unit.size() : next;
        if (next >= 0 && end > begin && unit[end - 1] == 0)
            --end; // the first byte of a four-byte start code
        units.emplace_back(begin, end);
        at = next;
    }
    return units;
}

// The parameter sets of a key picture, as Annex B, for the file's decoder record.
QByteArray parameterSets(const QByteArray &keyUnit)
{
    QByteArray sets;
    for (const auto &[begin, end] : nalUnits(keyUnit)) {
        // The low five bits of an H.264 NAL header give its type; an empty unit counts as type 0.
        const int type = begin < end ? keyUnit[begin] & 0x1F : 0;
        if (type == kSps || type == kPps)
            sets += QByteArray("\0\0\0\1", 4) + keyUnit.mid(begin, end - begin);
    }
    return sets;
}

int openOutput(Output &output, const QString &path, Mp4Writer::Layout layout, AVDictionary **options)
{
    AVFormatContext *context = nullptr;
    const QByteArray name = path.toUtf8();
    int result = avformat_alloc_output_context2(&context, nullptr, "mp4", name.constData());
    if (result < 0)
        return result;
    output.reset(context);
    // Each packet is flushed to the file as it is written, so avio_tell then matches what is on
    // disk.
    context->flags |= AVFMT_FLAG_FLUSH_PACKETS;
    av_dict_set(options, "movflags", movFlags(layout), 0);
    // On failure, output already owns the context and frees it.
    return avio_open(&context->pb, name.constData(), AVIO_FLAG_WRITE);
}

} // namespace

Mp4Writer::Mp4Writer() = default;

Mp4Writer::~Mp4Writer()
{
    close();
}

bool Mp4Writer::open(const QString &path, const AccessUnit &first, Layout layout)
{
    // Opening again drops any file still open, without a trailer.
    close();
    m_path = path;
    m_error.clear();
    const QSize size = pictureSize(first.data);
    const QByteArray sets = parameterSets(first.data);
    // The first unit must be a key picture with SPS, PPS and a readable size; otherwise no file is
    // made.
    if (!first.key || size.isEmpty() || sets.isEmpty())
        return fail(QStringLiteral("no parameter sets"), AVERROR_INVALIDDATA);
    Output output;
    AVDictionary *options = nullptr;
    int result = openOutput(output, path, layout, &options);
    AVStream *stream = result < 0 ? nullptr : avformat_new_stream(output.get(), nullptr);
    if (stream) {
        // The muxer may change this in write_header, which is why writeHeld rescales.
        stream->time_base = kMilliseconds;
        AVCodecParameters *codec = stream->codecpar;
        codec->codec_type = AVMEDIA_TYPE_VIDEO;
        codec->codec_id = AV_CODEC_ID_H264;
        codec->width = size.width();
        codec->height = size.height();
        // libavcodec expects extradata followed by zeroed padding.
        codec->extradata = static_cast<uint8_t *>(av_mallocz(sets.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        codec->extradata_size = int(sets.size());
        memcpy(codec->extradata, sets.constData(), size_t(sets.size()));
        result = avformat_write_header(output.get(), &options);
    }
    av_dict_free(&options);
    // On any failure, output's closer frees the context and closes the file.
    if (result < 0 || !stream)
        return fail(QStringLiteral("open"), result < 0 ? result : AVERROR(ENOMEM));
    m_context = output.release();
    // The end of the header is the earliest point abandon cuts back to.
    m_intactSize = avio_tell(m_context->pb);
    m_firstMs = first.timeMs;
    m_lastDuration = kLoneDuration;
    // The first picture is held at pts 0 until its successor gives it a duration.
    m_held = Held{first, 0};
    return true;
}

bool Mp4Writer::write(const AccessUnit &unit)
{
    if (!m_context || !m_held)
        return false;
    // Pictures stay in order even if the recorder's clock steps back.
    const qint64 pts = qMax(unit.timeMs - m_firstMs, m_held->pts + 1);
    // The held unit's duration is the gap to this one.
    if (!writeHeld(pts - m_held->pts))
        return false;
    m_held = Held{unit, pts};
    return true;
}

qint64 Mp4Writer::duration() const
{
    // Held at pts 960 after a 40 ms gap gives 1000 ms; 0 before open.
    return m_held ? m_held->pts + m_lastDuration : 0;
}

bool Mp4Writer::writeHeld(qint64 duration)
{
    AVPacket *packet = av_packet_alloc();
    if (!packet || av_new_packet(packet, int(m_held->unit.data.size())) < 0) {
        av_packet_free(&packet);
        return fail(QStringLiteral("write"), AVERROR(ENOMEM));
    }
    memcpy(packet->data, m_held->unit.data.constData(), size_t(m_held->unit.data.size()));
    packet->pts = packet->dts = m_held->pts;
    packet->duration = duration;
    packet->flags = m_held->unit.key ? AV_PKT_FLAG_KEY : 0;
    packet->stream_index = 0;
    // From milliseconds into whatever time base the muxer settled on.
    av_packet_rescale_ts(packet, kMilliseconds, m_context->streams[0]->time_base);
    const int result = av_write_frame(m_context, packet);
    av_packet_free(&packet);
    if (result < 0)
        return fail(QStringLiteral("write"), result);
    // Kept for the last unit, and m_intactSize moves to the end of each whole packet.
    m_lastDuration = duration;
    m_intactSize = avio_tell(m_context->pb);
    return true;
}

bool Mp4Writer::finish()
{
    if (!m_context || !m_held)
        return false;
    // The last unit repeats the previous gap, or kLoneDuration when it is the only one.
    if (!writeHeld(m_lastDuration))
        return false;
    const int result = av_write_trailer(m_context);
    // A write error recorded on pb counts as failure even when the trailer call itself succeeds.
    if (result < 0 || m_context->pb->error < 0)
        return fail(QStringLiteral("finish"), result < 0 ? result : m_context->pb->error);
    const int closed = avio_closep(&m_context->pb);
    close();
    // The close result was taken before close freed the context; fail turns a failed close into
    // false.
    return closed >= 0 || fail(QStringLiteral("close"), closed);
}

void Mp4Writer::abandon()
{
    if (!m_context)
        return;
    close();
    // No trailer is written; the file is cut to the end of the last whole packet, or of the header
    // when no packet was written.
    QFile::resize(m_path, m_intactSize);
}

void Mp4Writer::close()
{
    if (m_context)
        OutputCloser()(m_context);
    m_context = nullptr;
    m_held.reset();
}

bool Mp4Writer::fail(const QString &what, int code)
{
    // The message reads "<what>: <libav text>", and false comes back so callers can return
    // fail(...) directly.
    m_error = QStringLiteral("%1: %2").arg(what, avText(code));
    return false;
}

bool Mp4Writer::remux(const QString &from, const QString &to, Layout layout, QString &error)
{
    AVFormatContext *opened = nullptr;
    int result = avformat_open_input(&opened, from.toUtf8().constData(), nullptr, nullptr);
    Input input(opened);
    Output output;
    AVDictionary *options = nullptr;
    // Each step runs only while every earlier one succeeded; the first error code is carried to
    // the end.
    if (result >= 0)
        result = avformat_find_stream_info(input.get(), nullptr);
    if (result >= 0)
        result = openOutput(output, to, layout, &options);
    // Only the first input stream is copied; a codec_tag of 0 lets the MP4 muxer pick its own tag.
    AVStream *stream = result < 0 || input->nb_streams < 1 ? nullptr : avformat_new_stream(output.get(), nullptr);
    if (stream) {
        avcodec_parameters_copy(stream->codecpar, input->streams[0]->codecpar);
        stream->codecpar->codec_tag = 0;
        stream->time_base = input->streams[0]->time_base;
        result = avformat_write_header(output.get(), &options);
    }
    av_dict_free(&options);
    AVPacket *packet = av_packet_alloc();
    // Packets of other streams are read and dropped.
    while (stream && result >= 0 && packet && av_read_frame(input.get(), packet) >= 0) {
        if (packet->stream_index == 0) {
            av_packet_rescale_ts(packet, input->streams[0]->time_base, stream->time_base);
            result = av_write_frame(output.get(), packet);
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    if (stream && result >= 0)
        result = av_write_trailer(output.get());
    if (stream && result >= 0)
        result = avio_closep(&output->pb);
    if (result >= 0 && stream)
        return true;
    // An input without streams has no error code and is reported as invalid data.
    error = avText(result < 0 ? result : AVERROR_INVALIDDATA);
    return false;
}

QSize Mp4Writer::pictureSize(const QByteArray &keyUnit)
{
    AVCodecParserContext *parser = av_parser_init(AV_CODEC_ID_H264);
    AVCodecContext *codec = avcodec_alloc_context3(nullptr);
    QSize size;
    if (parser && codec) {
        QByteArray padded = keyUnit;
        padded.append(QByteArray(AV_INPUT_BUFFER_PADDING_SIZE, 0));
        uint8_t *out = nullptr;
        int outSize = 0;
        // With complete frames set, one parse call reads the whole unit, and the size comes from
        // its SPS.
        parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
        // The length passed leaves out the zeroed padding, which is appended only because the
        // parser reads ahead.
        av_parser_parse2(parser, codec, &out, &outSize, reinterpret_cast<const uint8_t *>(padded.constData()),
                         int(keyUnit.size()), AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        size = QSize(parser->width, parser->height);
    }
    avcodec_free_context(&codec);
    if (parser)
        av_parser_close(parser);
    // When no size was found, an empty size comes back, and open rejects it.
    return size.isValid() ? size : QSize();
}

} // namespace Talvenix
