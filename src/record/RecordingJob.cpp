#include "record/RecordingJob.h"

#include "file/NewFile.h"
#include "log/LogCategories.h"

#include <QCoreApplication>
#include <QFile>

#include <utility>

namespace Talvenix {

namespace {

// What a disk that has stopped taking pictures may hold back: a few seconds of the
// main stream. Past it pictures wait for the next key picture, leaving a jump.
constexpr qsizetype kMaxQueuedBytes = 16 << 20;

QString tr(const char *text)
{
    return QCoreApplication::translate("RecordingJob", text);
}

} // namespace

RecordingJob::RecordingJob(QString folder, QString filename, Reports reports)
    : m_folder(std::move(folder))
    , m_filename(std::move(filename))
    , m_reports(std::move(reports))
{
}

QString RecordingJob::failedText(const QString &folder)
{
    return tr("录像失败: 无法写入文件夹 %1").arg(folder);
}

void RecordingJob::feed(const char *bytes, qsizetype size)
{
    {
        std::lock_guard lock(m_lock);
        if (m_stopped || m_ended)
            return;
        for (AccessUnit &unit : m_reader.read(bytes, size))
            queue(std::move(unit));
    }
    m_wake.notify_one();
}

void RecordingJob::feed(AccessUnit unit)
{
    {
        std::lock_guard lock(m_lock);
        if (m_stopped || m_ended)
            return;
        queue(std::move(unit));
    }
    m_wake.notify_one();
}

// Under the lock.
void RecordingJob::queue(AccessUnit &&unit)
{
    m_waitForKey = (m_waitForKey || m_queuedBytes > kMaxQueuedBytes) && !unit.key;
    if (m_waitForKey)
        return;
    m_queuedBytes += unit.data.size();
    m_queue.push_back(std::move(unit));
}

void RecordingJob::end()
{
    {
        std::lock_guard lock(m_lock);
        m_ended = true;
    }
    m_wake.notify_one();
}

std::deque<AccessUnit> RecordingJob::takeQueued(bool &ended)
{
    std::unique_lock lock(m_lock);
    m_wake.wait(lock, [this] { return m_ended || !m_queue.empty(); });
    ended = m_ended;
    m_queuedBytes = 0;
    return std::exchange(m_queue, {});
}

void RecordingJob::run()
{
    if (!claimFile())
        return;
    for (;;) {
        bool ended = false;
        for (const AccessUnit &unit : takeQueued(ended)) {
            if (!writeUnit(unit))
                return;
        }
        if (ended)
            break;
    }
    finishFile();
}

bool RecordingJob::claimFile()
{
    m_path = NewFile::claim(m_folder, m_filename);
    if (m_path.isEmpty()) {
        failWith(failedText(m_folder));
        return false;
    }
    m_reports.started(m_path);
    return true;
}

// Pictures before the first key picture cannot be decoded; the file starts there.
bool RecordingJob::writeUnit(const AccessUnit &unit)
{
    if (!m_writer.isOpen()) {
        if (!unit.key)
            return true;
        if (!m_writer.open(m_path, unit, Mp4Writer::Layout::Fragmented)) {
            QFile::remove(m_path);
            failWith(failedText(m_folder) + QStringLiteral(" (") + m_writer.error() + QStringLiteral(")"));
            return false;
        }
    } else if (!m_writer.write(unit)) {
        failInterrupted();
        return false;
    }
    const qint64 seconds = m_writer.duration() / 1000;
    if (seconds != m_reportedSeconds) {
        m_reportedSeconds = seconds;
        m_reports.progressed(m_writer.duration());
    }
    return true;
}

// A file that cannot be given its index at the front stays fragmented: it plays all
// the same.
void RecordingJob::finishFile()
{
    if (!m_writer.isOpen()) {
        QFile::remove(m_path);
        failWith(tr("录像失败: 没有收到视频"));
        return;
    }
    if (!m_writer.finish()) {
        failInterrupted();
        return;
    }
    const QString remuxed = m_path + QStringLiteral(".part");
    QString error;
    if (!Mp4Writer::remux(m_path, remuxed, Mp4Writer::Layout::FastStart, error) || !NewFile::replace(remuxed, m_path)) {
        qCWarning(lcRecord) << "Recording left fragmented:" << m_path << error;
        QFile::remove(remuxed);
    }
    m_reports.saved(m_path);
}

// What was written before the failure stays: every whole second of it plays.
void RecordingJob::failInterrupted()
{
    m_writer.abandon();
    failWith(tr("录像中断: 无法继续写入 (%1)，已录下的部分保存在 %2").arg(m_writer.error(), m_path));
}

void RecordingJob::failWith(const QString &message)
{
    {
        std::lock_guard lock(m_lock);
        m_stopped = true;
        m_queue.clear();
    }
    qCWarning(lcRecord) << message;
    m_reports.failed(message);
}

} // namespace Talvenix
