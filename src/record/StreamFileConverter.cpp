#include "record/StreamFileConverter.h"

#include "record/AccessUnitReader.h"
#include "record/Mp4Writer.h"

#include <QFile>

namespace Talvenix {

namespace {
constexpr qint64 kChunk = 1 << 20;
// A longer step between pictures, or from an end of the range, is time without recordings.
constexpr qint64 kGapMs = 1000;
// The picture interval assumed until two pictures have shown the stream's own.
constexpr qint64 kFallbackStepMs = 40;
} // namespace

StreamFileConverter::Result StreamFileConverter::convert(const QString &streamFile, const QString &mp4File,
                                                         qint64 beginMs, qint64 endMs,
                                                         const std::atomic<bool> &cancelled)
{
    Result result;
    QFile in(streamFile);
    if (!in.open(QIODevice::ReadOnly)) {
        result.error = in.errorString();
        return result;
    }
    AccessUnitReader reader;
    Mp4Writer writer;
    qint64 lastMs = beginMs;
    qint64 stepMs = kFallbackStepMs;
    qint64 skippedMs = 0;
    while (!in.atEnd() && !cancelled) {
        const QByteArray chunk = in.read(kChunk);
        for (AccessUnit unit : reader.read(chunk.constData(), chunk.size())) {
            const qint64 step = unit.timeMs - lastMs;
            if (step > kGapMs) {
                result.gaps = true;
                // The file goes on where the recording goes on, one picture later.
                skippedMs += result.pictures > 0 ? step - stepMs : 0;
            } else if (step > 0 && result.pictures > 0) {
                stepMs = step;
            }
            lastMs = unit.timeMs;
            unit.timeMs -= skippedMs;
            const bool written = writer.isOpen() ? writer.write(unit)
                                                 : !unit.key || writer.open(mp4File, unit, Mp4Writer::Layout::FastStart);
            if (!written) {
                result.error = writer.error();
                return result;
            }
            result.pictures += writer.isOpen() ? 1 : 0;
        }
    }
    result.gaps = result.gaps || endMs - lastMs > kGapMs;
    if (cancelled || !writer.isOpen() || !writer.finish()) {
        result.error = writer.error();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace Talvenix
