/*
 * Lists which minutes of a day hold a camera's recordings. search resets all state and registers a
 * playback user on the recorder's shared session. It waits for login if needed, then ask runs the
 * finder on a small private pool. The answer is posted through m_link back to finish, which turns
 * the listed files into merged minute spans. Each search or clear bumps m_generation, so answers
 * of earlier searches are dropped. The patience timer can mark a search settled before any answer,
 * and releaseDevice gives the session back once the search is answered, failed or cleared.
 */
#include "playback/RecordingSearch.h"

#include "device/WorkDevice.h"
#include "log/LogCategories.h"

#include <QThreadPool>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace Talvenix {

namespace {

// How long a recorder may take to list a day before the band is given up.
constexpr int kSearchWaitMs = 5000;
// Minutes in a day: knownUntil is clamped to it, and minuteOfDay maps times after the day to it.
constexpr qreal kDayMinutes = 1440;

// Searches wait on recorders: they get threads of their own, so that a recorder that
// does not answer never holds up the program's HTTP requests in the global pool.
QThreadPool &searchPool()
{
    // Created once, on first use, and shared by every search; at most four run at once and further
    // ones queue.
    static QThreadPool pool;
    pool.setMaxThreadCount(4);
    return pool;
}

} // namespace

RecordingSearch::RecordingSearch(QObject *parent)
    : QObject(parent), m_link(std::make_shared<ReportLink<RecordingSearch>>(this))
{
    m_patienceTimer.setSingleShot(true);
    // Only settled turns true here; answered stays false, so a late answer still fills spans
    // through finish.
    connect(&m_patienceTimer, &QTimer::timeout, this, [this] {
        m_settled = true;
        Q_EMIT changed();
    });
}

RecordingSearch::~RecordingSearch()
{
    m_link->cut();
    // Sets the cancel flag of a search still running and gives back the recorder's session.
    clear();
}

QVariantList RecordingSearch::spans() const
{
    QVariantList list;
    for (const Span &span : m_spans)
        list.append(QVariantMap{{QStringLiteral("begin"), span.begin}, {QStringLiteral("end"), span.end}});
    return list;
}

void RecordingSearch::setPatience(int milliseconds)
{
    if (m_patience == milliseconds)
        return;
    m_patience = milliseconds;
    Q_EMIT patienceChanged();
}

void RecordingSearch::search(QString nvrId, QString cameraId, int deviceType, QString ip, int port, QString username,
                             QString pwd, int channel, QString day, qreal knownUntil)
{
    // clear bumps the generation first, so finish drops any answer of the previous search.
    clear();
    m_cameraId = cameraId;
    m_day = QDate::fromString(day, Qt::ISODate);
    m_channel = channel;
    // Nothing past midnight counts: a knownUntil of 1500 becomes 1440.
    m_knownUntil = std::min(knownUntil, kDayMinutes);
    m_settled = false;
    m_finder = RecordFinder::forDeviceType(deviceType);
    // Patience counts from the request, login wait included.
    m_patienceTimer.start(m_patience);
    Q_EMIT changed();
    const EntityDevice entity{nvrId, ip, port, username, pwd, deviceType};
    // No device is asked for when the type has no finder or the day does not parse.
    const auto device = m_finder && m_day.isValid() ? WorkDevice::GetInstance()->GetDevice(entity) : nullptr;
    if (!device) {
        fail(QStringLiteral("no recorder of a known kind, or no day"));
        return;
    }
    m_device = device;
    // A user of its own: two panes may search the same camera, and the session counts
    // users by key.
    m_userKey = QStringLiteral("%1/recordings/%2").arg(cameraId).arg(quintptr(this));
    device->AddPlaybackUser(m_userKey);
    // An open session is asked at once; otherwise the search waits for the session's next
    // LoginResult.
    if (device->isLogin && device->lUserID >= 0) {
        ask(device->lUserID);
        return;
    }
    m_loginWait = connect(device.get(), &Device::LoginResult, this, [this](bool isLogin, int64_t loginId, QString msg) {
        // One shot: a later login result must not start a second search. clear also disconnects a
        // wait still pending.
        disconnect(m_loginWait);
        if (isLogin && loginId >= 0)
            ask(loginId);
        else
            fail(msg);
    });
}

bool RecordingSearch::covers(QString cameraId, QString day) const
{
    // An invalid m_day, after clear or before any search, covers nothing.
    return m_day.isValid() && cameraId == m_cameraId && day == RecordingSearch::day();
}

void RecordingSearch::clear()
{
    ++m_generation;
    // The worker keeps its own reference to the flag, so setting it stops that search's finder
    // even after the reference here is dropped.
    if (m_cancelled)
        *m_cancelled = true;
    m_cancelled.reset();
    disconnect(m_loginWait);
    releaseDevice();
    m_patienceTimer.stop();
    m_finder.reset();
    m_cameraId.clear();
    m_day = QDate();
    m_answered = false;
    // Cleared counts as settled, so a pane never waits on an empty search.
    m_settled = true;
    m_spans.clear();
    Q_EMIT changed();
}

// With spans {60, 90.5} and {120.3, 180}: minute 70 gives 70, minute 100 gives ceil(120.3) = 121,
// and minute 200 gives -1. Before an answer, or at or beyond knownUntil, the minute itself comes
// back.
qreal RecordingSearch::nextRecording(qreal minute) const
{
    if (!m_answered || minute >= m_knownUntil)
        return minute;
    for (const Span &span : m_spans) {
        if (span.end <= minute)
            continue;
        if (span.begin <= minute)
            return minute;
        const qreal start = std::ceil(span.begin);
        // A recording that would start at or past knownUntil is not relied upon, so none is found.
        if (start >= m_knownUntil)
            return -1;
        // A span that ends before its first whole minute, such as 120.3 to 120.8, offers no start,
        // and the next span is tried.
        if (start < span.end)
            return start;
    }
    return -1;
}

// answered stays false and spans empty, so nextRecording hands back each minute unchanged.
void RecordingSearch::fail(const QString &reason)
{
    qCInfo(lcDevice) << "No recordings listed for camera" << m_cameraId << "on" << day() << "-" << reason;
    releaseDevice();
    m_settled = true;
    m_patienceTimer.stop();
    Q_EMIT changed();
}

void RecordingSearch::ask(int64_t loginId)
{
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    // The worker shares ownership of the finder, so it outlives a clear or a new search that would
    // reset it here.
    const std::shared_ptr<RecordFinder> finder = std::move(m_finder);
    const auto cancelled = m_cancelled;
    const auto link = m_link;
    // Taken with the answer back to finish, to tell it from answers of later searches.
    const int generation = m_generation;
    const int channel = m_channel;
    // The whole local day, from its midnight to the next.
    const QDateTime begin(m_day, QTime(0, 0));
    const QDateTime end(m_day.addDays(1), QTime(0, 0));
    // The task holds copies only, never `this`; its answer goes back only through the link.
    searchPool().start([finder, cancelled, link, generation, loginId, channel, begin, end] {
        const RecordFinder::Result result =
            finder->find(loginId, channel, begin, end, QDeadlineTimer(kSearchWaitMs), *cancelled);
        link->post([generation, result](RecordingSearch &search) { search.finish(generation, result); });
    });
}

void RecordingSearch::finish(int generation, const RecordFinder::Result &result)
{
    // A stale answer is dropped; its session was already given back by clear or the newer search.
    if (generation != m_generation)
        return;
    m_cancelled.reset();
    if (!result.answered) {
        fail(result.error);
        return;
    }
    releaseDevice();
    m_spans = daySpans(result.spans);
    m_answered = true;
    m_settled = true;
    m_patienceTimer.stop();
    Q_EMIT changed();
}

void RecordingSearch::releaseDevice()
{
    if (!m_device)
        return;
    // The session may close right here (when no replay uses it): keep it alive until the
    // call returns.
    const auto device = std::move(m_device);
    device->RemovePlaybackUser(m_userKey);
}

// Times before the day give 0 and times after it give 1440; 13:30:30 gives 48630 / 60 = 810.5.
qreal RecordingSearch::minuteOfDay(const QDateTime &time) const
{
    if (time.date() < m_day)
        return 0;
    if (time.date() > m_day)
        return kDayMinutes;
    return QTime(0, 0).secsTo(time.time()) / 60.0;
}

// Recorders list files: those that follow each other within a minute read as one
// stretch, as the timeline cannot show anything shorter.
QVector<RecordingSearch::Span> RecordingSearch::daySpans(const QVector<RecordingSpan> &found) const
{
    QVector<Span> spans;
    for (const RecordingSpan &recording : found) {
        if (!recording.begin.isValid() || !recording.end.isValid())
            continue;
        const Span span{minuteOfDay(recording.begin), minuteOfDay(recording.end)};
        // Empty or reversed spans are dropped, including files wholly outside the day, whose ends
        // both clamp to 0 or to 1440.
        if (span.end > span.begin)
            spans.append(span);
    }
    // The merge below is a single pass and needs spans sorted by begin.
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.begin < b.begin; });
    QVector<Span> merged;
    for (const Span &span : spans) {
        // {10, 20} and {20.8, 30} become {10, 30}, since 20.8 ≤ 21; {10, 20} and {21.5, 30} stay
        // apart.
        if (!merged.isEmpty() && span.begin <= merged.last().end + 1)
            merged.last().end = std::max(merged.last().end, span.end);
        else
            merged.append(span);
    }
    return merged;
}

} // namespace Talvenix
