#include "record/LiveRecording.h"

#include "file/NewFile.h"

#include <QThreadPool>

namespace Talvenix {

namespace {

// Every pane may record at once, each job for as long as its recording lasts. The pool
// lives until the program's very end and waits there for the jobs still finishing
// their files, so that leaving the program never cuts a recording short.
QThreadPool &recordingThreads()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(64);
    return pool;
}

} // namespace

LiveRecording::LiveRecording(const QString &folder, const QString &filename, QObject *parent)
    : QObject(parent)
    , m_link(std::make_shared<ReportLink<LiveRecording>>(this))
{
    const auto link = m_link;
    m_job = std::make_shared<RecordingJob>(
        folder, filename,
        RecordingJob::Reports{
            [link](const QString &path) { link->post([path](LiveRecording &r) { r.m_path = path; }); },
            [link](qint64 ms) {
                link->post([ms](LiveRecording &r) {
                    r.m_recordedMs = ms;
                    Q_EMIT r.progressed(ms);
                });
            },
            [link](const QString &path) { link->post([path](LiveRecording &r) { Q_EMIT r.saved(path); }); },
            [link](const QString &message) {
                link->post([message](LiveRecording &r) { Q_EMIT r.failed(message); });
            }});
    recordingThreads().start([job = m_job] { job->run(); });
}

LiveRecording::~LiveRecording()
{
    m_link->cut();
    m_job->end();
}

void LiveRecording::end()
{
    m_job->end();
}

QString LiveRecording::fileNameFor(const QString &camera, const QDateTime &when)
{
    return NewFile::fitName(camera) + when.toString(QStringLiteral("_yyyyMMdd_HHmmss")) + QStringLiteral(".mp4");
}

} // namespace Talvenix
