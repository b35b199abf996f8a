// libplay.so: decoder ports for the Dahua streams, reached by ordinal; pictures leave as I420.
#include "dhplay.h"

#include "DecoderPort.h"

#include <map>

using namespace NorvaleSdk;

namespace {

// Port numbers handed out must stay within FirstPort..LastPort; getFreePort gives back any number
// the table hands out past LastPort.
constexpr long long FirstPort = 100;
constexpr long long LastPort = 600;

// State shared by every call of the library: the live decoder ports and the one port that sound is
// on.
struct Library
{
    ThreadCounter threads;
    HandleTable<DecoderPort> ports { FirstPort };
    // The port that sound is on, or -1 when none; it is atomic, so the sound calls and releasePort
    // read and write it without a lock.
    std::atomic<int32_t> soundPort { -1 };
};

Library &library()
{
    return leakedSingleton<Library>();
}

int32_t getFreePort(int32_t *plPort)
{
    if (!plPort)
        return 0;
    // The new port is put in the table before its number is checked. A number past LastPort is
    // taken straight back out, the call returns 0 and *plPort is left as it was.
    const long long port = library().ports.add(std::make_shared<DecoderPort>(PlaneOrder::I420, library().threads));
    if (port > LastPort) {
        library().ports.take(port);
        return 0;
    }
    *plPort = static_cast<int32_t>(port);
    return 1;
}

int32_t releasePort(int32_t nPort)
{
    // Taking the port out first means no later call can find it while it stops and closes.
    const auto port = library().ports.take(nPort);
    if (!port)
        return 0;
    port->stop();
    port->close();
    // Sound is cleared only when it was on this port. Example: with sound on 101, releasing 102
    // finds 101 instead of the expected 102 and leaves the sound port alone.
    int32_t expected = nPort;
    library().soundPort.compare_exchange_strong(expected, -1);
    return 1;
}

int32_t openStream(int32_t nPort, uint8_t *pFileHeadBuf, uint32_t nSize, uint32_t nBufPoolSize)
{
    const auto port = library().ports.get(nPort);
    // A buffer pool size of 0 is refused before the port is asked to open.
    return port && nBufPoolSize > 0 && port->open(pFileHeadBuf, nSize, nBufPoolSize) ? 1 : 0;
}

int32_t closeStream(int32_t nPort)
{
    const auto port = library().ports.get(nPort);
    if (!port)
        return 0;
    port->stop();
    port->close();
    return 1;
}

int32_t setDecodeCallBack(int32_t nPort, fPlayDecodeCB callback, void *pUserData)
{
    const auto port = library().ports.get(nPort);
    if (!port)
        return 0;
    // A null callback takes the sink away and still counts as success.
    if (!callback) {
        port->setSink(nullptr);
        return 1;
    }
    // The sink keeps its own copies of the port number, callback and user data.
    port->setSink([nPort, callback, pUserData](const DecodedFrame &frame) {
        PLAY_FRAME_INFO info {};
        info.nWidth = frame.width;
        info.nHeight = frame.height;
        info.nStamp = frame.stamp;
        // Any frame that is not a picture is reported as 16-bit audio.
        info.nType = frame.type == FramePicture ? PLAY_T_IYUV : PLAY_T_AUDIO16;
        // The frame rate is always reported as 25, whatever the stream carries.
        info.nFrameRate = 25;
        info.dwFrameNum = frame.number;
        callback(nPort, reinterpret_cast<char *>(const_cast<uint8_t *>(frame.data)), static_cast<int32_t>(frame.size),
                 &info, pUserData);
    });
    return 1;
}

// The second argument is ignored.
int32_t play(int32_t nPort, void *)
{
    const auto port = library().ports.get(nPort);
    return port && port->play() ? 1 : 0;
}

int32_t stop(int32_t nPort)
{
    const auto port = library().ports.get(nPort);
    if (!port)
        return 0;
    port->stop();
    return 1;
}

int32_t inputData(int32_t nPort, uint8_t *pBuf, uint32_t nSize)
{
    const auto port = library().ports.get(nPort);
    // A null buffer is refused; a size of 0 is still passed on to the port.
    return port && pBuf && port->input(pBuf, nSize) ? 1 : 0;
}

// Sound plays on one port at a time: turning it on for a port takes it from any other.
int32_t playSound(int32_t nPort)
{
    const auto port = library().ports.get(nPort);
    if (!port)
        return 0;
    // This overwrites whichever port had sound before.
    library().soundPort = nPort;
    return 1;
}

int32_t stopSound()
{
    // Succeeds even when no port had sound.
    library().soundPort = -1;
    return 1;
}

int32_t setStreamOpenMode(int32_t nPort, uint32_t nMode)
{
    // Nothing is stored: the call only checks that the port exists and that the mode is 0 or 1.
    return library().ports.get(nPort) && nMode <= 1 ? 1 : 0;
}

const std::map<unsigned, void *> &ordinals()
{
    // Built once, on the first lookup; an ordinal missing from the table has no entry point.
    static const std::map<unsigned, void *> table {
        { PLAY_ORD_PLAY, reinterpret_cast<void *>(&play) },
        { PLAY_ORD_STOP, reinterpret_cast<void *>(&stop) },
        { PLAY_ORD_STOP_SOUND, reinterpret_cast<void *>(&stopSound) },
        { PLAY_ORD_OPEN_STREAM, reinterpret_cast<void *>(&openStream) },
        { PLAY_ORD_INPUT_DATA, reinterpret_cast<void *>(&inputData) },
        { PLAY_ORD_CLOSE_STREAM, reinterpret_cast<void *>(&closeStream) },
        { PLAY_ORD_SET_STREAM_OPEN_MODE, reinterpret_cast<void *>(&setStreamOpenMode) },
        { PLAY_ORD_PLAY_SOUND, reinterpret_cast<void *>(&playSound) },
        { PLAY_ORD_SET_DECODE_CALLBACK, reinterpret_cast<void *>(&setDecodeCallBack) },
        { PLAY_ORD_GET_FREE_PORT, reinterpret_cast<void *>(&getFreePort) },
        { PLAY_ORD_RELEASE_PORT, reinterpret_cast<void *>(&releasePort) },
    };
    return table;
}

} // namespace

extern "C" {

void *PLAY_GetProcByOrdinal(unsigned int ordinal)
{
    const auto it = ordinals().find(ordinal);
    // An unknown ordinal yields nullptr.
    return it == ordinals().end() ? nullptr : it->second;
}

void PLAY_StubCounts(PLAY_STUB_COUNTS *counts)
{
    if (!counts)
        return;
    counts->ports = library().ports.size();
    counts->threads = library().threads.count();
}

int32_t PLAY_StubSoundPort(void)
{
    // Returns -1 while no port has sound.
    return library().soundPort.load();
}

} // extern "C"
