/*
 * Downloads a time range of one camera's recordings into an MP4 in the user's movies folder.
 * `start` validates the range and registers as a playback user of the shared device; once the
 * device is logged in, `launch` hands a copy of the job to a pooled worker. The worker fetches,
 * converts and renames, posting progress and the outcome back through the link to `finish`, which
 * releases the device.
 */
#include "playback/RecordingDownload.h"

#include "device/WorkDevice.h"
#include "file/NewFile.h"
#include "log/LogCategories.h"
#include "record/StreamFileConverter.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThreadPool>

namespace Talvenix {

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Downloads wait on recorders and on the disk: they get threads of their own.
QThreadPool &downloadPool()
{
    static QThreadPool pool;
    // The limit is set again on each call. At most four downloads run at once; the rest queue.
    pool.setMaxThreadCount(4);
    return pool;
}

// The recorder's clock counts as if in UTC on the wire (its naive time).
qint64 recorderMs(const QDateTime &local)
{
    // Keeps the wall-clock fields and drops the zone: 08:00 local gives the milliseconds of 08:00
    // UTC, the form passed to the converter as the range bounds.
    return QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch();
}

} // namespace

RecordingDownload::RecordingDownload(QObject *parent)
    : QObject(parent), m_link(std::make_shared<ReportLink<RecordingDownload>>(this))
{
}

RecordingDownload::~RecordingDownload()
{
    // Cutting the link first drops any report the worker still posts. Setting the flag lets the
    // worker give up early.
    m_link->cut();
    if (m_cancelled)
        *m_cancelled = true;
    disconnect(m_loginWait);
    releaseDevice();
}

QString RecordingDownload::check(QString begin, QString end) const
{
    const QDateTime from = QDateTime::fromString(begin, kTimeFormat);
    const QDateTime to = QDateTime::fromString(end, kTimeFormat);
    if (!from.isValid() || !to.isValid())
        return tr("时间格式不正确");
    if (to <= from)
        return tr("结束时间必须晚于开始时间");
    if (to > QDateTime::currentDateTime())
        return tr("所选时段超出了当前时间");
    // The message shows the limit in whole hours, so 7200 seconds reads as 2.
    if (from.secsTo(to) > kMaxSeconds)
        return tr("一次最多下载%1小时的录像").arg(kMaxSeconds / 3600);
    return QString();
}

bool RecordingDownload::start(QString nvrId, QString cameraId, int deviceType, QString ip, int port,
                              QString username, QString pwd, int channel, QString cameraName, QString begin,
                              QString end)
{
    // A running download or a bad range is reported without touching the device. An unknown device
    // type gets no fetch and reports the generic device failure.
    const QString problem = m_running ? tr("正在下载录像") : check(begin, end);
    auto fetch = RecordingFetch::forDeviceType(deviceType);
    const EntityDevice entity{nvrId, ip, port, username, pwd, deviceType};
    const auto device = problem.isEmpty() && fetch ? WorkDevice::GetInstance()->GetDevice(entity) : nullptr;
    if (!device) {
        Q_EMIT failed(tr("下载失败: ") + (problem.isEmpty() ? tr("设备获取失败") : problem));
        return false;
    }
    const QDateTime from = QDateTime::fromString(begin, kTimeFormat);
    const QDateTime to = QDateTime::fromString(end, kTimeFormat);
    m_job = Job{std::move(fetch), from, to, channel, NewFile::userFolder(QStandardPaths::MoviesLocation),
                NewFile::fitName(cameraName) + from.toString(QStringLiteral("_yyyyMMdd_HHmmss"))
                    + to.toString(QStringLiteral("-HHmmss")) + QStringLiteral(".mp4")};
    m_running = true;
    // Each download gets a fresh flag, so a worker of an earlier, cancelled download keeps its own
    // flag set.
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    setPercent(0);
    Q_EMIT runningChanged();
    m_device = device;
    // The object's address is part of the key, so two downloads of one camera register as
    // different users.
    m_userKey = QStringLiteral("%1/download/%2").arg(cameraId).arg(quintptr(this));
    device->AddPlaybackUser(m_userKey);
    if (device->isLogin && device->lUserID >= 0) {
        launch(device->lUserID);
        return true;
    }
    m_loginWait = connect(device.get(), &Device::LoginResult, this, [this](bool isLogin, int64_t loginId, QString msg) {
        disconnect(m_loginWait);
        if (isLogin && loginId >= 0)
            launch(loginId);
        else
            finish(false, tr("下载失败: ") + msg, QString());
    });
    return true;
}

void RecordingDownload::cancel()
{
    if (!m_running)
        return;
    *m_cancelled = true;
    // Still waiting for the login: nothing runs that could tell of the end.
    if (m_loginWait) {
        disconnect(m_loginWait);
        finish(false, tr("已取消下载"), QString());
    }
}

void RecordingDownload::launch(int64_t loginId)
{
    // Clearing the connection marks the login wait as over, so from now on `cancel` leaves the
    // ending to the worker.
    m_loginWait = {};
    // The worker gets copies of the job, the flag and the link, never this object, which may be
    // destroyed before the worker ends.
    const Job job = m_job;
    const auto cancelled = m_cancelled;
    const auto link = m_link;
    downloadPool().start([job, loginId, cancelled, link] { run(job, loginId, cancelled, link); });
}

// On a worker thread: the vendor's file in the temporary folder, then the MP4 beside its
// final name, which it takes only once whole.
void RecordingDownload::run(const Job &job, int64_t loginId, const std::shared_ptr<std::atomic<bool>> &cancelled,
                            const std::shared_ptr<ReportLink<RecordingDownload>> &link)
{
    const auto report = [&link](bool ok, const QString &text, const QString &path) {
        link->post([ok, text, path](RecordingDownload &download) { download.finish(ok, text, path); });
    };
    const QString cancelledText = tr("已取消下载");
    QTemporaryFile stream(QDir::tempPath() + QStringLiteral("/kelmora-XXXXXX.download"));
    // The temporary file is opened only to reserve a unique name, and it is closed before the
    // fetch writes to that name.
    if (!stream.open() || !QDir().mkpath(job.folder))
        return report(false, tr("下载失败: 无法写入文件夹 %1").arg(job.folder), QString());
    stream.close();
    const RecordingFetch::Result fetched = job.fetch->fetch(
        loginId, job.channel, job.begin, job.end, stream.fileName(),
        [&link](int percent) { link->post([percent](RecordingDownload &download) { download.setPercent(percent); }); },
        *cancelled);
    if (!fetched.done)
        return report(false, fetched.error.isEmpty() ? cancelledText : tr("下载失败: ") + fetched.error, QString());
    const QString part = QDir(job.folder).filePath(job.fileName + QStringLiteral(".part"));
    const StreamFileConverter::Result converted = StreamFileConverter::convert(
        stream.fileName(), part, recorderMs(job.begin), recorderMs(job.end), *cancelled);
    const QString path = converted.ok ? NewFile::claim(job.folder, job.fileName) : QString();
    // On any failure, both the `.part` file and a claimed final file are removed. The reason is
    // then chosen in order: cancellation, then a write problem if conversion succeeded or produced
    // any picture, otherwise no recordings in the range.
    if (path.isEmpty() || !NewFile::replace(part, path)) {
        QFile::remove(part);
        if (!path.isEmpty())
            QFile::remove(path);
        if (*cancelled)
            return report(false, cancelledText, QString());
        if (converted.ok || converted.pictures > 0)
            return report(false, tr("下载失败: 无法写入文件夹 %1").arg(job.folder), QString());
        return report(false, tr("所选时段内没有录像"), QString());
    }
    report(true, converted.gaps ? tr("所选时段内有部分时间没有录像，已保存有录像的部分") : QString(), path);
}

void RecordingDownload::finish(bool ok, const QString &text, const QString &path)
{
    // The device is released and the flag dropped before signalling, so a handler that calls
    // `start` finds the object idle.
    releaseDevice();
    m_cancelled.reset();
    m_running = false;
    if (ok)
        setPercent(100);
    Q_EMIT runningChanged();
    if (ok) {
        Q_EMIT saved(path, text);
    } else {
        qCInfo(lcRecord) << "Recordings not saved:" << text;
        Q_EMIT failed(text);
    }
}

void RecordingDownload::setPercent(int percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    Q_EMIT percentChanged();
}

void RecordingDownload::releaseDevice()
{
    if (!m_device)
        return;
    // The session may close right here: keep it alive until the call returns.
    const auto device = std::move(m_device);
    device->RemovePlaybackUser(m_userKey);
}

} // namespace Talvenix
