#pragma once

#include "record/AccessUnitReader.h"
#include "record/Mp4Writer.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace Talvenix {

// Writes a stream into a new MP4 file on a thread of its own: the stream's threads only
// queue pictures, so a slow or full disk never holds them up. While it runs the file is
// fragmented, so that a failure or a crash leaves every whole second playable; at the end
// it is copied into one with its index at the front.
class RecordingJob
{
public:
    // Called on the job's thread; exactly one of saved and failed comes, last.
    struct Reports
    {
        std::function<void(const QString &path)> started;
        std::function<void(qint64 recordedMs)> progressed;
        std::function<void(const QString &path)> saved;
        std::function<void(const QString &message)> failed;
    };

    RecordingJob(QString folder, QString filename, Reports reports);

    // Any thread: the stream's bytes as the network library hands them on.
    void feed(const char *bytes, qsizetype size);
    // Any thread: a picture already taken out of its stream.
    void feed(AccessUnit unit);
    // Any thread: the stream ends here; the job finishes the file and returns.
    void end();
    // The job's thread.
    void run();

    static QString failedText(const QString &folder);

private:
    void queue(AccessUnit &&unit);
    std::deque<AccessUnit> takeQueued(bool &ended);
    bool writeUnit(const AccessUnit &unit);
    void finishFile();
    void failInterrupted();
    void failWith(const QString &message);
    bool claimFile();

    const QString m_folder;
    const QString m_filename;
    const Reports m_reports;
    QString m_path;
    Mp4Writer m_writer;
    qint64 m_reportedSeconds = -1;

    std::mutex m_lock;
    std::condition_variable m_wake;
    AccessUnitReader m_reader;
    std::deque<AccessUnit> m_queue;
    qsizetype m_queuedBytes = 0;
    bool m_waitForKey = false;
    bool m_ended = false;
    bool m_stopped = false;
};

} // namespace Talvenix
