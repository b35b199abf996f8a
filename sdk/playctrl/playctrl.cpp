// libPlayCtrl.so: decoder ports for the Hikvision streams; pictures leave as YV12.
#include "playctrl.h"

#include "DecoderPort.h"

using namespace NorvaleSdk;

namespace {

// Port handles at or above this count are taken back out of the table and refused with
// PLAYM4_NO_PORT.
constexpr long long MaxPorts = 500;

// State shared by every port: the thread counter each decoder port is built with, one error slot
// for the last failure of any call on any port, and the table of live ports.
struct Library
{
    ThreadCounter threads;
    ErrorSlot error;
    HandleTable<DecoderPort> ports { 0 };
};

// Every entry point reaches the shared state through this one object.
Library &library()
{
    return leakedSingleton<Library>();
}

// Records the code in the shared slot and returns 0, so a failing entry point can end with `return
// fail(...)`.
BOOL fail(DWORD code)
{
    library().error.set(code);
    return 0;
}

// Callers treat a null result as an unknown handle; the shared pointer keeps the port alive for as
// long as the call holds it.
std::shared_ptr<DecoderPort> decoder(LONG port)
{
    return library().ports.get(port);
}

} // namespace

extern "C" {

BOOL PlayM4_GetPort(LONG *nPort)
{
    if (!nPort)
        return fail(PLAYM4_PARA_OVER);
    // The port is added before its handle is checked, so a handle that reaches MaxPorts is taken
    // back out and the table keeps no port the caller never learns of.
    const long long port = library().ports.add(std::make_shared<DecoderPort>(PlaneOrder::YV12, library().threads));
    if (port >= MaxPorts) {
        library().ports.take(port);
        return fail(PLAYM4_NO_PORT);
    }
    *nPort = static_cast<LONG>(port);
    return 1;
}

// The handle leaves the table before the port stops and closes, so later calls with it fail with
// PLAYM4_PARA_OVER, as does freeing it twice.
BOOL PlayM4_FreePort(LONG nPort)
{
    const auto port = library().ports.take(nPort);
    if (!port)
        return fail(PLAYM4_PARA_OVER);
    port->stop();
    port->close();
    return 1;
}

BOOL PlayM4_SetStreamOpenMode(LONG nPort, DWORD nMode)
{
    // The mode is only checked, never stored.
    if (!decoder(nPort) || (nMode != STREAME_REALTIME && nMode != STREAME_FILE))
        return fail(PLAYM4_PARA_OVER);
    return 1;
}

BOOL PlayM4_OpenStream(LONG nPort, BYTE *pFileHeadBuf, DWORD nSize, DWORD nBufPoolSize)
{
    const auto port = decoder(nPort);
    if (!port || nBufPoolSize == 0)
        return fail(PLAYM4_PARA_OVER);
    // A null or empty header is PLAYM4_NOT_HEADER, as is one the port rejects.
    if (!pFileHeadBuf || nSize == 0)
        return fail(PLAYM4_NOT_HEADER);
    return port->open(pFileHeadBuf, nSize, nBufPoolSize) ? 1 : fail(PLAYM4_NOT_HEADER);
}

BOOL PlayM4_CloseStream(LONG nPort)
{
    const auto port = decoder(nPort);
    if (!port)
        return fail(PLAYM4_PARA_OVER);
    port->stop();
    port->close();
    return 1;
}

BOOL PlayM4_SetDecCallBackMend(LONG nPort, DECCBFUN DecCBFun, void *nUser)
{
    const auto port = decoder(nPort);
    if (!port)
        return fail(PLAYM4_PARA_OVER);
    // A null callback clears the sink, so decoded frames reach no one.
    if (!DecCBFun) {
        port->setSink(nullptr);
        return 1;
    }
    // The lambda copies the port, callback and user pointer; FRAME_INFO lives on the stack for one
    // call, the rate is always 25, and anything not a picture is tagged 16-bit audio.
    port->setSink([nPort, DecCBFun, nUser](const DecodedFrame &frame) {
        FRAME_INFO info {};
        info.nWidth = frame.width;
        info.nHeight = frame.height;
        info.nStamp = frame.stamp;
        info.nType = frame.type == FramePicture ? T_YV12 : T_AUDIO16;
        info.nFrameRate = 25;
        info.dwFrameNum = frame.number;
        DecCBFun(nPort, reinterpret_cast<char *>(const_cast<uint8_t *>(frame.data)), static_cast<LONG>(frame.size),
                 &info, nUser, nullptr);
    });
    return 1;
}

BOOL PlayM4_Play(LONG nPort, HWND)
{
    const auto port = decoder(nPort);
    if (!port)
        return fail(PLAYM4_PARA_OVER);
    return port->play() ? 1 : fail(PLAYM4_ORDER_ERROR);
}

BOOL PlayM4_Stop(LONG nPort)
{
    const auto port = decoder(nPort);
    if (!port)
        return fail(PLAYM4_PARA_OVER);
    port->stop();
    return 1;
}

// Data sent before OpenStream is PLAYM4_ORDER_ERROR; data the port refuses is PLAYM4_BUF_OVER.
BOOL PlayM4_InputData(LONG nPort, BYTE *pBuf, DWORD nSize)
{
    const auto port = decoder(nPort);
    if (!port || !pBuf)
        return fail(PLAYM4_PARA_OVER);
    if (!port->isOpen())
        return fail(PLAYM4_ORDER_ERROR);
    return port->input(pBuf, nSize) ? 1 : fail(PLAYM4_BUF_OVER);
}

BOOL PlayM4_PlaySoundShare(LONG nPort)
{
    const auto port = decoder(nPort);
    if (!port)
        return fail(PLAYM4_PARA_OVER);
    port->setSound(true);
    return 1;
}

BOOL PlayM4_StopSoundShare(LONG nPort)
{
    const auto port = decoder(nPort);
    if (!port)
        return fail(PLAYM4_PARA_OVER);
    port->setSound(false);
    return 1;
}

// The port is ignored: the code is the last one of the whole library.
DWORD PlayM4_GetLastError(LONG)
{
    return library().error.code();
}

void PlayM4_StubCounts(PLAYM4_STUB_COUNTS *counts)
{
    if (!counts)
        return;
    counts->ports = library().ports.size();
    counts->threads = library().threads.count();
}

// The stamp lets the network library tell which of its error and this one is more recent.
DWORD PlayM4_StubLastError(uint64_t *stamp)
{
    if (stamp)
        *stamp = library().error.stamp();
    return library().error.code();
}

// 0 both for an unknown port and for one with sound off.
BOOL PlayM4_StubSoundOn(LONG nPort)
{
    const auto port = decoder(nPort);
    return port && port->sound() ? 1 : 0;
}

} // extern "C"
