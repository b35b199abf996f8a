#pragma once

#include "device/Device.h"
#include "playback/RecordFinder.h"
#include "thread/ReportLink.h"

#include <QDate>
#include <QObject>
#include <QTimer>
#include <QVariantList>

#include <atomic>
#include <memory>

namespace Talvenix {

// What a replay pane asks of a recorder before it replays a day: which minutes of that
// day hold recordings of its camera. The search logs in through the recorder's shared
// session and runs on a worker thread; the pane may go on without waiting: `settled`
// turns true once the answer is in, the search failed, or it has been on its way for
// `patience` ms (a late answer still arrives then).
class RecordingSearch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString cameraId READ cameraId NOTIFY changed)
    Q_PROPERTY(QString day READ day NOTIFY changed)
    // The recorder listed the day; `spans` then hold its recordings.
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
    Q_PROPERTY(bool settled READ settled NOTIFY changed)
    // [{begin, end}] in minutes of the day (0 to 1440), earliest first, none overlapping.
    Q_PROPERTY(QVariantList spans READ spans NOTIFY changed)
    Q_PROPERTY(int patience READ patience WRITE setPatience NOTIFY patienceChanged)
public:
    explicit RecordingSearch(QObject *parent = nullptr);
    ~RecordingSearch() override;

    QString cameraId() const { return m_cameraId; }
    QString day() const { return m_day.toString(Qt::ISODate); }
    bool answered() const { return m_answered; }
    bool settled() const { return m_settled; }
    QVariantList spans() const;
    int patience() const { return m_patience; }
    void setPatience(int milliseconds);

    // Asks for the recordings of `day` ("yyyy-MM-dd"); what the recorder says about
    // minutes from `knownUntil` on is not relied upon (today's recordings still grow).
    Q_INVOKABLE void search(QString nvrId, QString cameraId, int deviceType, QString ip, int port, QString username,
                            QString pwd, int channel, QString day, qreal knownUntil);
    // Whether the last search was for this camera and day.
    Q_INVOKABLE bool covers(QString cameraId, QString day) const;
    Q_INVOKABLE void clear();
    // Where a replay asked to start at `minute` finds pictures: the minute itself when a
    // recording holds it or nothing is known of it, else the first whole minute of the
    // next recording, or -1 when none follows.
    Q_INVOKABLE qreal nextRecording(qreal minute) const;

Q_SIGNALS:
    void changed();
    void patienceChanged();

private:
    struct Span
    {
        qreal begin;
        qreal end;
    };

    void fail(const QString &reason);
    void ask(int64_t loginId);
    void finish(int generation, const RecordFinder::Result &result);
    void settle();
    void releaseDevice();
    qreal minuteOfDay(const QDateTime &time) const;
    QVector<Span> daySpans(const QVector<RecordingSpan> &found) const;

    QString m_cameraId;
    QDate m_day;
    int m_channel = 0;
    qreal m_knownUntil = 0;
    bool m_answered = false;
    bool m_settled = true;
    QVector<Span> m_spans;
    int m_patience = 500;
    int m_generation = 0;
    std::unique_ptr<RecordFinder> m_finder;
    std::shared_ptr<Device> m_device;
    QString m_userKey;
    QMetaObject::Connection m_loginWait;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    QTimer m_patienceTimer;
    std::shared_ptr<ReportLink<RecordingSearch>> m_link;
};

} // namespace Talvenix
