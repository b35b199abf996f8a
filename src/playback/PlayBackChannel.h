#pragma once

#include "device/Device.h"
#include "device/EntityCamera.h"
#include "device/EntityDevice.h"
#include "picture/PicturePool.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QVideoFrame>

#include <atomic>
#include <memory>

namespace Talvenix {

// The playback of one camera channel over a time range, from the player's playBack to
// its stop. The vendor classes open, steer and read the SDK playback; this class waits
// for the session and speaks the vocabulary both vendors share.
class PlayBackChannel : public QObject, public std::enable_shared_from_this<PlayBackChannel>
{
    Q_OBJECT
public:
    PlayBackChannel(const EntityDevice &entity, const EntityCamera &camera, bool mainStream);
    ~PlayBackChannel() override;

    // Where the vendor's decoder callbacks put this channel's pictures (any thread).
    PicturePool &pictures() { return m_pictures; }

Q_SIGNALS:
    void ShowVideoFrame(QVideoFrame frame);
    void ShowAudioFrame(QByteArray audioData, int sampleRate, int channels);
    void showMessage(bool isShow, QString Msg);
    // Right before the text of a failure that nothing of the channel's own will mend.
    void gaveUp();
    void playbackStateChanged(QString state);
    void currentTimeChanged(int seconds);
    void durationChanged(int seconds);

public Q_SLOTS:
    virtual bool stop();
    virtual bool start();
    virtual bool pause();
    virtual bool slowPlay();
    virtual bool normalPlay();
    virtual bool fastPlay();
    virtual bool openSound();
    virtual bool closeSound();
    virtual bool resume();
    virtual bool seek(int seconds);
    virtual bool setTimeRange(QString startTime, QString endTime);
    virtual int getCurrentPosition();
    virtual void attachDevice(std::shared_ptr<Device> device);
    virtual void releaseDevice();

protected:
    // Speed and sound requests, which get no answer worth reporting.
    enum class Adjustment { Slow, Normal, Fast, SoundOn, SoundOff };

    // Whether the session can be played from right away, without waiting for its login.
    virtual bool isReady(const Device &device) const;
    // Whether a successful login's identifier can be played from; says why not itself.
    virtual bool acceptsLoginId(int64_t loginId);
    // Runs queued on the channel's thread after a successful login, never after stop.
    virtual void openPlayback() = 0;

    void onLoginResult(bool isLogin, int64_t loginId, QString msg);
    // gaveUp, then `text` shown.
    void giveUp(const QString &text);
    // Both texts in "yyyy-MM-dd HH:mm:ss", local time; false if either is not a time.
    bool parseTimeRange(QDateTime &begin, QDateTime &end) const;
    // The notices of the shared vocabulary; each returns what the operation returns.
    bool reportPaused();
    bool reportResumed();
    bool reportAdjusted(Adjustment adjustment);
    bool reportSeek(int seconds);
    int reportPosition(int seconds);
    // The end of the range: the notice, then the vendor's stop.
    int finishPlayback();
    void reportOpened();
    // Set first thing by the vendors' stop; read by their callbacks as well.
    void markStopped() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

    const bool m_mainStream;
    const EntityCamera m_camera;
    const EntityDevice m_entity;
    QString m_startTime;
    QString m_endTime;
    std::shared_ptr<Device> m_device;
    int64_t m_loginId = -1;

private:
    void forgetPendingLogin();

    QString m_userKey;
    QMetaObject::Connection m_loginWait;
    std::atomic<bool> m_stopped{false};
    PicturePool m_pictures;
};

} // namespace Talvenix
