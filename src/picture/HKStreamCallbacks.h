#pragma once

#include "picture/PictureFrame.h"

#include <hcnetsdk.h>
#include <playctrl.h>

#include <QMap>

#include <mutex>

namespace Talvenix {

// The HCNetSDK stream and PlayCtrl decode callbacks of one kind of Hikvision channel (live
// or playback), with that kind's table from stream handle to channel. The stream callback
// gets the channel as its user value; the decode callback only the stream handle, so it
// finds the channel in the table, under the table's lock for the whole handling: stop()
// removes the channel under the same lock and so cannot pull it away meanwhile.
//
// Channel provides ownsStream(handle), openDecoder(header, size) and m_decoder (a
// PlayCtrlPort), and befriends this class.
template <class Channel>
class HKStreamCallbacks
{
public:
    static void add(qint32 handle, Channel *channel)
    {
        std::lock_guard lock(s_lock);
        s_channels.insert(handle, channel);
    }

    static void remove(qint32 handle)
    {
        std::lock_guard lock(s_lock);
        s_channels.remove(handle);
    }

    // Runs use(channel) under the lock; false when no channel has that handle.
    template <class Use>
    static bool use(qint32 handle, Use use)
    {
        std::lock_guard lock(s_lock);
        Channel *channel = s_channels.value(handle);
        if (!channel)
            return false;
        use(*channel);
        return true;
    }

    static void onStreamData(LONG handle, DWORD type, BYTE *buffer, DWORD size, void *user)
    {
        auto *channel = static_cast<Channel *>(user);
        if (!channel || !channel->ownsStream(handle))
            return;
        if (type == NET_DVR_SYSHEAD)
            channel->openDecoder(buffer, size);
        else if (type == NET_DVR_STREAMDATA && size > 0)
            channel->m_decoder.feed(buffer, size);
    }

    // PlayCtrl delivers YV12: the V plane comes before the U plane.
    static void onDecoded(LONG port, char *buffer, LONG size, FRAME_INFO *info, void *user, void *)
    {
        if (!info)
            return;
        use(qint32(reinterpret_cast<qintptr>(user)), [&](Channel &channel) {
            if (channel.m_decoder.owns(port))
                PictureFrame::handOn(channel, buffer, size, info->nWidth, info->nHeight, info->nType,
                                     PictureFrame::ChromaOrder::VU);
        });
    }

    static void *userFor(qint32 handle) { return reinterpret_cast<void *>(qintptr(handle)); }

private:
    // Standard locks, so that the thread sanitizer sees every hand-over.
    static inline std::mutex s_lock;
    static inline QMap<qint32, Channel *> s_channels;
};

} // namespace Talvenix
