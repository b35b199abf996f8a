// The emulated recorders' live streams are shaped like a camera's: the bytes a viewer
// receives, parsed and decoded with libavcodec, have the profile, entropy coding, loop
// filter, picture size and bit rate a camera's main or sub stream has.
#include "Recorder.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QCryptographicHash>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The NAL units of an Annex B stream, start codes removed.
std::vector<std::vector<uint8_t>> nalUnits(const std::vector<uint8_t> &stream)
{
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i + 2 < stream.size(); ++i)
        if (stream[i] == 0 && stream[i + 1] == 0 && stream[i + 2] == 1)
            starts.push_back(i + 3);
    std::vector<std::vector<uint8_t>> units;
    for (std::size_t n = 0; n < starts.size(); ++n) {
        std::size_t end = n + 1 < starts.size() ? starts[n + 1] - 3 : stream.size();
        while (end > starts[n] && stream[end - 1] == 0) // the zero of a four-byte start code
            --end;
        units.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(starts[n]),
                           stream.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return units;
}

// Reads the fields of a NAL unit's payload, past its header byte, with the emulation
// prevention bytes taken out. Reads past the end give zero bits.
class FieldReader
{
public:
    explicit FieldReader(const std::vector<uint8_t> &unit)
    {
        for (std::size_t i = 1; i < unit.size(); ++i) {
            if (i >= 3 && unit[i] == 3 && unit[i - 1] == 0 && unit[i - 2] == 0)
                continue;
            m_bytes.push_back(unit[i]);
        }
    }

    int bit()
    {
        const std::size_t byte = m_position / 8;
        const int value = byte < m_bytes.size() ? (m_bytes[byte] >> (7 - m_position % 8)) & 1 : 0;
        ++m_position;
        return value;
    }

    // ue(v): an exponential-Golomb code.
    unsigned golomb()
    {
        int zeros = 0;
        while (bit() == 0 && zeros < 32)
            ++zeros;
        unsigned value = 0;
        for (int i = 0; i < zeros; ++i)
            value = (value << 1) | static_cast<unsigned>(bit());
        return (1u << zeros) - 1 + value;
    }

private:
    std::vector<uint8_t> m_bytes;
    std::size_t m_position = 0;
};

// The entropy_coding_mode_flag of every picture parameter set: 1 is CABAC.
std::vector<int> entropyCodingModes(const std::vector<uint8_t> &stream)
{
    std::vector<int> modes;
    for (const auto &unit : nalUnits(stream)) {
        if (unit.empty() || (unit[0] & 0x1F) != 8)
            continue;
        FieldReader fields(unit);
        fields.golomb(); // pic_parameter_set_id
        fields.golomb(); // seq_parameter_set_id
        modes.push_back(fields.bit());
    }
    return modes;
}

struct Decoded
{
    int pictures = 0;
    int profile = FF_PROFILE_UNKNOWN;
    QSize size;
    QByteArray digest; // of every picture's planes
};

void takePictures(AVCodecContext *context, AVFrame *frame, Decoded &decoded, QCryptographicHash &hash)
{
    while (avcodec_receive_frame(context, frame) == 0) {
        ++decoded.pictures;
        decoded.size = QSize(frame->width, frame->height);
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? frame->height : (frame->height + 1) / 2;
            const int columns = plane == 0 ? frame->width : (frame->width + 1) / 2;
            for (int row = 0; row < rows; ++row)
                hash.addData(QByteArrayView(frame->data[plane] + row * frame->linesize[plane], columns));
        }
        av_frame_unref(frame);
    }
}

// Decodes a whole stream on one thread, with the loop filter applied as the stream asks or
// skipped.
Decoded decode(const std::vector<uint8_t> &stream, AVDiscard skipLoopFilter)
{
    Decoded decoded;
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext *)> context(
        avcodec_alloc_context3(codec), [](AVCodecContext *c) { avcodec_free_context(&c); });
    std::unique_ptr<AVCodecParserContext, void (*)(AVCodecParserContext *)> parser(
        av_parser_init(AV_CODEC_ID_H264), av_parser_close);
    std::unique_ptr<AVPacket, void (*)(AVPacket *)> packet(av_packet_alloc(), [](AVPacket *p) { av_packet_free(&p); });
    std::unique_ptr<AVFrame, void (*)(AVFrame *)> frame(av_frame_alloc(), [](AVFrame *f) { av_frame_free(&f); });
    context->thread_count = 1;
    context->skip_loop_filter = skipLoopFilter;
    if (!parser || avcodec_open2(context.get(), codec, nullptr) < 0)
        return decoded;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const uint8_t *data = stream.data();
    int left = static_cast<int>(stream.size());
    for (;;) {
        const bool flushing = left == 0; // no input left: the parser hands over what it holds
        uint8_t *unit = nullptr;
        int unitSize = 0;
        const int used = av_parser_parse2(parser.get(), context.get(), &unit, &unitSize, data, left, AV_NOPTS_VALUE,
                                          AV_NOPTS_VALUE, 0);
        data += used;
        left -= used;
        if (unitSize == 0 && flushing)
            break;
        if (unitSize > 0) {
            packet->data = unit;
            packet->size = unitSize;
            avcodec_send_packet(context.get(), packet.get());
            takePictures(context.get(), frame.get(), decoded, hash);
        }
    }
    avcodec_send_packet(context.get(), nullptr);
    takePictures(context.get(), frame.get(), decoded, hash);
    decoded.profile = context->profile;
    decoded.digest = hash.result();
    return decoded;
}

} // namespace

class TestRecorderStreams : public QObject
{
    Q_OBJECT

private slots:
    void liveStreamIsShapedLikeACamerasStream_data()
    {
        QTest::addColumn<bool>("subStream");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("lowestMbits");
        QTest::addColumn<double>("highestMbits");

        QTest::newRow("main stream") << false << QSize(1920, 1080) << 3.2 << 4.8;
        QTest::newRow("sub stream") << true << QSize(352, 288) << 0.4 << 0.6;
    }

    // The formats of a recorder of the farm, over four seconds (four IDR pictures).
    void liveStreamIsShapedLikeACamerasStream()
    {
        QFETCH(bool, subStream);
        QFETCH(QSize, size);
        QFETCH(double, lowestMbits);
        QFETCH(double, highestMbits);
        const NorvaleSim::Recorder recorder { NorvaleSim::RecorderConfig {} };
        const NorvaleSim::StreamFormat format = subStream ? recorder.config().subStream : recorder.config().mainStream;
        constexpr int Seconds = 4;
        const std::vector<uint8_t> stream = recorder.liveSample(recorder.config().startChannel, subStream,
                                                                Seconds * format.fps);
        QVERIFY(!stream.empty());

        const double mbits = static_cast<double>(stream.size()) * 8 / Seconds / 1e6;
        QVERIFY2(mbits >= lowestMbits && mbits <= highestMbits, qPrintable(QString("%1 Mbit/s").arg(mbits)));

        const std::vector<int> modes = entropyCodingModes(stream);
        QVERIFY(!modes.empty());
        QCOMPARE(std::count(modes.begin(), modes.end(), 1), static_cast<std::ptrdiff_t>(modes.size()));

        const Decoded decoded = decode(stream, AVDISCARD_DEFAULT);
        QCOMPARE(decoded.pictures, Seconds * format.fps);
        QCOMPARE(decoded.size, size);
        QVERIFY2(decoded.profile == FF_PROFILE_H264_MAIN || decoded.profile == FF_PROFILE_H264_HIGH,
                 qPrintable(QString("profile %1").arg(decoded.profile)));
        // The stream asks for the deblocking filter: leaving it out changes the pictures.
        QVERIFY(decode(stream, AVDISCARD_ALL).digest != decoded.digest);
    }
};

QTEST_GUILESS_MAIN(TestRecorderStreams)
#include "tst_recorderstreams.moc"
