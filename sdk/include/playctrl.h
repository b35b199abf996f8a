// Decoder library paired with the Hikvision network library: ports that take a stream and
// hand back decoded pictures (YV12: Y, V, U) and 16-bit PCM blocks.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "hcnetsdk.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PLAYM4_EXPORT __attribute__((visibility("default")))

enum { STREAME_REALTIME = 0, STREAME_FILE = 1 };
enum { T_YV12 = 3, T_AUDIO16 = 101 };

enum {
    PLAYM4_NOERROR = 500,
    PLAYM4_PARA_OVER = 501,
    PLAYM4_ORDER_ERROR = 502,
    PLAYM4_BUF_OVER = 511,
    PLAYM4_NOT_HEADER = 517,
    PLAYM4_NO_PORT = 520
};

typedef struct FRAME_INFO {
    LONG nWidth;
    LONG nHeight;
    LONG nStamp;
    LONG nType;
    LONG nFrameRate;
    DWORD dwFrameNum;
} FRAME_INFO;

typedef void (*DECCBFUN)(LONG nPort, char *pBuf, LONG nSize, FRAME_INFO *pFrameInfo, void *nUser, void *nReserved2);

PLAYM4_EXPORT BOOL PlayM4_GetPort(LONG *nPort);
PLAYM4_EXPORT BOOL PlayM4_FreePort(LONG nPort);
PLAYM4_EXPORT BOOL PlayM4_SetStreamOpenMode(LONG nPort, DWORD nMode);
PLAYM4_EXPORT BOOL PlayM4_OpenStream(LONG nPort, BYTE *pFileHeadBuf, DWORD nSize, DWORD nBufPoolSize);
PLAYM4_EXPORT BOOL PlayM4_CloseStream(LONG nPort);
PLAYM4_EXPORT BOOL PlayM4_SetDecCallBackMend(LONG nPort, DECCBFUN DecCBFun, void *nUser);
PLAYM4_EXPORT BOOL PlayM4_Play(LONG nPort, HWND hWnd);
PLAYM4_EXPORT BOOL PlayM4_Stop(LONG nPort);
PLAYM4_EXPORT BOOL PlayM4_InputData(LONG nPort, BYTE *pBuf, DWORD nSize);
PLAYM4_EXPORT BOOL PlayM4_PlaySoundShare(LONG nPort);
PLAYM4_EXPORT BOOL PlayM4_StopSoundShare(LONG nPort);
PLAYM4_EXPORT DWORD PlayM4_GetLastError(LONG nPort);

// Diagnostics of the stand-in. The network library merges the decoder's last error into
// its own through PlayM4_StubLastError (the most recent of both wins).
typedef struct PLAYM4_STUB_COUNTS {
    int32_t ports;
    int32_t threads;
} PLAYM4_STUB_COUNTS;
PLAYM4_EXPORT void PlayM4_StubCounts(PLAYM4_STUB_COUNTS *counts);
PLAYM4_EXPORT DWORD PlayM4_StubLastError(uint64_t *stamp);
PLAYM4_EXPORT BOOL PlayM4_StubSoundOn(LONG nPort);

#ifdef __cplusplus
}

static_assert(sizeof(FRAME_INFO) == 24, "frame information is 24 bytes");
static_assert(offsetof(FRAME_INFO, nHeight) == 4, "height at 4");
static_assert(offsetof(FRAME_INFO, nType) == 12, "frame type at 12");
#endif
