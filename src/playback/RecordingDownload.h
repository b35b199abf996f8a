#pragma once

#include "device/Device.h"
#include "playback/RecordingFetch.h"
#include "thread/ReportLink.h"

#include <QDateTime>
#include <QObject>

#include <atomic>
#include <memory>

namespace Talvenix {

// Saves a time range of a camera's recordings as an MP4 file in "Kelmora" in the user's
// Videos folder: the vendor's download by time into a temporary file, then its pictures
// copied into the MP4 (nothing decoded), which takes its name only once it is whole. The
// download logs in through the recorder's shared session and runs on a worker thread.
class RecordingDownload : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    // 0 to 100.
    Q_PROPERTY(int percent READ percent NOTIFY percentChanged)
public:
    // The longest range one download may ask for, as the recorders limit it.
    static constexpr qint64 kMaxSeconds = 3 * 3600;

    explicit RecordingDownload(QObject *parent = nullptr);
    ~RecordingDownload() override;

    bool running() const { return m_running; }
    int percent() const { return m_percent; }

    // Why the range ("yyyy-MM-dd HH:mm:ss", local time) cannot be downloaded; empty when
    // it can.
    Q_INVOKABLE QString check(QString begin, QString end) const;
    // False, with `failed`, when the range cannot be asked for or a download is running.
    Q_INVOKABLE bool start(QString nvrId, QString cameraId, int deviceType, QString ip, int port, QString username,
                           QString pwd, int channel, QString cameraName, QString begin, QString end);
    // Ends a running download without a file; `failed` tells when it has stopped.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void runningChanged();
    void percentChanged();
    // `note` tells of stretches of the range without recordings, empty when there were none.
    void saved(QString path, QString note);
    void failed(QString message);

private:
    struct Job
    {
        std::shared_ptr<RecordingFetch> fetch;
        QDateTime begin;
        QDateTime end;
        int channel = 0;
        QString folder;
        QString fileName;
    };

    void launch(int64_t loginId);
    void finish(bool ok, const QString &text, const QString &path);
    void setPercent(int percent);
    void releaseDevice();
    static void run(const Job &job, int64_t loginId, const std::shared_ptr<std::atomic<bool>> &cancelled,
                    const std::shared_ptr<ReportLink<RecordingDownload>> &link);

    bool m_running = false;
    int m_percent = 0;
    Job m_job;
    std::shared_ptr<Device> m_device;
    QString m_userKey;
    QMetaObject::Connection m_loginWait;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    std::shared_ptr<ReportLink<RecordingDownload>> m_link;
};

} // namespace Talvenix
