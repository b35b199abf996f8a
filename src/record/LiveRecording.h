#pragma once

#include "record/RecordingJob.h"
#include "thread/ReportLink.h"

#include <QDateTime>
#include <QObject>

#include <memory>

namespace Talvenix {

// A pane's recording, seen from the GUI thread: its job runs on a thread of its own and
// reports here. Going before the job ends lets it finish the file unseen.
class LiveRecording : public QObject
{
    Q_OBJECT
public:
    LiveRecording(const QString &folder, const QString &filename, QObject *parent = nullptr);
    ~LiveRecording() override;

    // What the stream's threads feed.
    std::shared_ptr<RecordingJob> job() const { return m_job; }
    void end();
    qint64 recordedMs() const { return m_recordedMs; }
    QString path() const { return m_path; }

    // "<camera>_<yyyyMMdd_HHmmss>.mp4", with what a file name cannot hold replaced.
    static QString fileNameFor(const QString &camera, const QDateTime &when);

Q_SIGNALS:
    void progressed(qint64 recordedMs);
    void saved(QString path);
    void failed(QString message);

private:
    std::shared_ptr<ReportLink<LiveRecording>> m_link;
    std::shared_ptr<RecordingJob> m_job;
    qint64 m_recordedMs = 0;
    QString m_path;
};

} // namespace Talvenix
