// Decoder library paired with the Dahua network library, reached by export ordinal only
// (PLAY_GetProcByOrdinal). Ports hand back decoded pictures as I420 (Y, U, V) and 16-bit PCM.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PLAY_EXPORT __attribute__((visibility("default")))

enum {
    PLAY_ORD_PLAY = 5,
    PLAY_ORD_STOP = 6,
    PLAY_ORD_STOP_SOUND = 15,
    PLAY_ORD_OPEN_STREAM = 17,
    PLAY_ORD_INPUT_DATA = 18,
    PLAY_ORD_CLOSE_STREAM = 19,
    PLAY_ORD_SET_STREAM_OPEN_MODE = 34,
    PLAY_ORD_PLAY_SOUND = 42,
    PLAY_ORD_SET_DECODE_CALLBACK = 109,
    PLAY_ORD_GET_FREE_PORT = 111,
    PLAY_ORD_RELEASE_PORT = 112
};

enum { PLAY_T_IYUV = 3, PLAY_T_AUDIO16 = 101 };

typedef struct PLAY_FRAME_INFO {
    int32_t nWidth;
    int32_t nHeight;
    int32_t nStamp;
    int32_t nType;
    int32_t nFrameRate;
    uint32_t dwFrameNum;
} PLAY_FRAME_INFO;

typedef void (*fPlayDecodeCB)(int32_t nPort, char *pBuf, int32_t nSize, PLAY_FRAME_INFO *pFrameInfo, void *pUserData);

typedef int32_t (*PLAY_GetFreePort)(int32_t *plPort);
typedef int32_t (*PLAY_PortCall)(int32_t nPort); // stop, close stream, release port, play sound
typedef int32_t (*PLAY_OpenStream)(int32_t nPort, uint8_t *pFileHeadBuf, uint32_t nSize, uint32_t nBufPoolSize);
typedef int32_t (*PLAY_SetDecodeCallBack)(int32_t nPort, fPlayDecodeCB DecodeCBFun, void *pUserData);
typedef int32_t (*PLAY_Play)(int32_t nPort, void *hWnd);
typedef int32_t (*PLAY_InputData)(int32_t nPort, uint8_t *pBuf, uint32_t nSize);
typedef int32_t (*PLAY_StopSound)(void);
typedef int32_t (*PLAY_SetStreamOpenMode)(int32_t nPort, uint32_t nMode);

PLAY_EXPORT void *PLAY_GetProcByOrdinal(unsigned int ordinal);

// Diagnostics of the stand-in (by name).
typedef struct PLAY_STUB_COUNTS {
    int32_t ports;
    int32_t threads;
} PLAY_STUB_COUNTS;
PLAY_EXPORT void PLAY_StubCounts(PLAY_STUB_COUNTS *counts);
PLAY_EXPORT int32_t PLAY_StubSoundPort(void);

#ifdef __cplusplus
}

static_assert(sizeof(PLAY_FRAME_INFO) == 24, "frame information is 24 bytes");
static_assert(offsetof(PLAY_FRAME_INFO, nHeight) == 4, "height at 4");
static_assert(offsetof(PLAY_FRAME_INFO, nType) == 12, "frame type at 12");
#endif
