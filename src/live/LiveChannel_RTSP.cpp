/*
 * Shows a camera's RTSP stream in a pane through an RtspReader, whose picture, sound and state
 * reports arrive on the channel's thread and are re-emitted as the channel's signals. start() puts
 * up a waiting text and creates the reader. stop() drops the reader and can be called again
 * safely. The sound wish is kept in the channel, so a reader created later starts with it. Final
 * states hand their text to giveUp(); every other state becomes a status message.
 */
#include "live/LiveChannel_RTSP.h"

namespace Talvenix {

LiveChannel_RTSP::LiveChannel_RTSP(const EntityDevice &entity, const EntityCamera &camera, bool mainStream,
                                   QString address)
    : LiveChannel(entity, camera, mainStream)
    , m_address(std::move(address))
{
}

LiveChannel_RTSP::~LiveChannel_RTSP()
{
    // Once stop() returns, the reader queues no more reports, so none can reach a destroyed
    // channel.
    stop();
}

bool LiveChannel_RTSP::start()
{
    Q_EMIT showMessage(true, tr("拉取视频流..."));
    openRealPlay();
    return true;
}

void LiveChannel_RTSP::openRealPlay()
{
    m_reader = RtspReader::start(this, m_address,
                                 {[this](const QVideoFrame &frame) { Q_EMIT ShowVideoFrame(frame); },
                                  [this](const QByteArray &pcm, int sampleRate, int channels) {
                                      Q_EMIT ShowAudioFrame(pcm, sampleRate, channels);
                                  },
                                  [this](RtspReader::State state) { showState(state); }},
                                 tap());
    // Carries a sound wish made before any reader existed over to the new reader.
    m_reader->setSoundWanted(m_soundWanted);
}

bool LiveChannel_RTSP::stop()
{
    // std::exchange empties m_reader first, so a second stop() finds nothing to stop.
    if (const auto reader = std::exchange(m_reader, nullptr))
        reader->stop();
    return true;
}

bool LiveChannel_RTSP::openSound()
{
    m_soundWanted = true;
    if (m_reader)
        m_reader->setSoundWanted(true);
    // With no reader this returns false, but the wish is still kept for the next reader.
    return m_reader != nullptr;
}

bool LiveChannel_RTSP::closeSound()
{
    m_soundWanted = false;
    if (m_reader)
        m_reader->setSoundWanted(false);
    return m_reader != nullptr;
}

void LiveChannel_RTSP::showState(RtspReader::State state)
{
    // Lost is not final: the reader keeps retrying, so the pane gets the reconnecting text as well
    // as streamLost.
    if (state == RtspReader::State::Lost)
        Q_EMIT streamLost();
    const QString text = stateText(state);
    if (isFinal(state)) {
        giveUp(text);
        return;
    }
    // Playing and Back are sent with false, like the HK recovery report. Playing's empty text
    // hides the status. Unreachable and Lost are sent with true.
    const bool keepsShowing = state != RtspReader::State::Playing && state != RtspReader::State::Back;
    Q_EMIT showMessage(keepsShowing, text);
}

// The reader stops after these; it tries again after the others.
bool LiveChannel_RTSP::isFinal(RtspReader::State state)
{
    return state == RtspReader::State::Refused || state == RtspReader::State::NotFound
           || state == RtspReader::State::NoPicture;
}

// In the vendors' words where they have them: a refusal reads as a failed play with its
// reason, a lost stream as the Hikvision library's own reconnection report.
QString LiveChannel_RTSP::stateText(RtspReader::State state)
{
    switch (state) {
    case RtspReader::State::Refused: return tr("播放失败:") + tr("用户名或密码错误");
    case RtspReader::State::NotFound: return tr("播放失败:") + tr("码流地址不存在");
    case RtspReader::State::NoPicture: return tr("播放失败:") + tr("不支持的视频格式");
    case RtspReader::State::Unreachable: return tr("播放失败:") + tr("摄像机不在线或网络超时");
    case RtspReader::State::Playing: return QString();
    case RtspReader::State::Lost: return reconnectingText();
    case RtspReader::State::Back: return reconnectedText();
    }
    // Reached only for a value outside the enumerators, which gets an empty text.
    return QString();
}

} // namespace Talvenix
