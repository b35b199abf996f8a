#pragma once

#include "device/Device.h"
#include "device/EntityCamera.h"
#include "device/EntityDevice.h"
#include "picture/PictureFrame.h"
#include "record/StreamTap.h"

#include <QByteArray>
#include <QObject>
#include <QVideoFrame>

#include <memory>

namespace Talvenix {

// The live stream of one camera channel, from the player's start to its stop. The
// vendor classes open the SDK stream and decode it; this class waits for the session.
class LiveChannel : public QObject, public std::enable_shared_from_this<LiveChannel>
{
    Q_OBJECT
public:
    LiveChannel(const EntityDevice &entity, const EntityCamera &camera, bool mainStream);
    ~LiveChannel() override;

    // Where the vendor's decoder callbacks put this channel's pictures (any thread).
    PicturePool &pictures() { return m_pictures; }
    // The session the stream uses; none before start and after stop.
    std::shared_ptr<Device> session() const { return m_device; }
    // Where the stream's bytes go as well, as they come; none stops that.
    void setRecording(std::shared_ptr<RecordingJob> job);

Q_SIGNALS:
    void ShowVideoFrame(QVideoFrame frame);
    void ShowAudioFrame(QByteArray audioData, int sampleRate, int channels);
    void showMessage(bool isShow, QString Msg);
    // Right before the text of a failure that nothing of the channel's own will mend
    // (a retry or reconnection would be under way otherwise).
    void gaveUp();
    // The stream broke; it may come back, but not as the same recording.
    void streamLost();

public Q_SLOTS:
    virtual bool stop();
    virtual bool start();
    virtual bool openSound();
    virtual bool closeSound();
    virtual void attachDevice(std::shared_ptr<Device> device);
    virtual void releaseDevice();

protected:
    // The first login result only; a success posts openRealPlay to this channel.
    void onLoginResult(bool ok, int64_t lUserID, const QString &message);
    virtual void openRealPlay() = 0;
    void forgetPendingLogin();
    // gaveUp, then `text` shown; on the channel's thread.
    void giveUp(const QString &text);
    // On the stream's thread.
    void tapStream(const void *bytes, qsizetype size);
    // For a stream whose pictures come apart from the network libraries' bytes.
    std::shared_ptr<StreamTap> tap() const { return m_tap; }
    // A broken stream being opened again, and its return: the words of the Hikvision
    // library's own reports, so that panes of every vendor read alike.
    static QString reconnectingText();
    static QString reconnectedText();

    const bool m_mainStream;
    const EntityCamera m_camera;
    const EntityDevice m_entity;
    std::shared_ptr<Device> m_device;
    int64_t m_loginHandle = -1;

private:
    QString m_userKey;
    QMetaObject::Connection m_pendingLogin;
    PicturePool m_pictures;
    const std::shared_ptr<StreamTap> m_tap = std::make_shared<StreamTap>();
};

} // namespace Talvenix
