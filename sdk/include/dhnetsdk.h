// Network library for Dahua recorders. Its calls are reached by export ordinal only:
// CLIENT_GetProcByOrdinal hands out the function for an ordinal (null for an unknown one),
// and the function types below name each ordinal by its role.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t BOOL;
typedef int32_t LONG;
typedef int64_t LLONG;
typedef uintptr_t LDWORD;
typedef uint32_t DWORD;
typedef uint8_t BYTE;
typedef void *HWND;

#define CLIENT_EXPORT __attribute__((visibility("default")))

// Ordinals.
enum {
    DH_ORD_INIT = 1,
    DH_ORD_CLEANUP = 2,
    DH_ORD_SET_CONNECT_TIME = 3,
    DH_ORD_LOGOUT = 6,
    DH_ORD_OPEN_SOUND = 17,
    DH_ORD_CLOSE_SOUND = 18,
    DH_ORD_PAUSE_PLAYBACK = 24,
    DH_ORD_SEEK_PLAYBACK = 25,
    DH_ORD_STOP_PLAYBACK = 26,
    DH_ORD_FAST_PLAYBACK = 27,
    DH_ORD_SLOW_PLAYBACK = 28,
    DH_ORD_PLAYBACK_OSD_TIME = 31,
    DH_ORD_QUERY_RECORD_FILE = 48,
    DH_ORD_DOWNLOAD_BY_TIME = 60,
    DH_ORD_STOP_DOWNLOAD = 61,
    DH_ORD_REALPLAY = 88,
    DH_ORD_STOP_REALPLAY = 89,
    DH_ORD_GET_LAST_ERROR = 90,
    DH_ORD_PLAYBACK_BY_TIME = 92,
    DH_ORD_NORMAL_PLAYBACK = 119,
    DH_ORD_SET_DEVICE_MODE = 120,
    DH_ORD_PTZ_CONTROL = 436,
    DH_ORD_SET_REALDATA_CALLBACK = 892,
    DH_ORD_LOGIN_SECURE = 1142
};

// Last-error values carry the top bit; the low bits are the error number.
#define DH_ERROR_FLAG 0x80000000u
enum {
    DH_NET_NOERROR = 0,
    DH_NET_ERROR_NETWORK = 2,
    DH_NET_INVALID_HANDLE = 4,
    DH_NET_OPEN_CHANNEL_ERROR = 5,
    DH_NET_ILLEGAL_PARAM = 7,
    DH_NET_NO_RECORD_FOUND = 24,
    DH_NET_OPEN_FILE_ERROR = 19,
    DH_NET_NO_INIT = 29,
    DH_NET_LOGIN_ERROR_PASSWORD = 100,
    DH_NET_LOGIN_ERROR_USER = 101,
    DH_NET_LOGIN_ERROR_TIMEOUT = 102,
    DH_NET_LOGIN_ERROR_LOCKED = 104,
    DH_NET_LOGIN_ERROR_CONNECT = 107,
    DH_NET_LOGIN_ERROR_MAXCONNECT = 110
};

// Login failure reasons written at offset 104 of the output block.
enum {
    DH_LOGIN_BAD_PASSWORD = 1,
    DH_LOGIN_NO_USER = 2,
    DH_LOGIN_TIMEOUT = 3,
    DH_LOGIN_LOCKED = 5,
    DH_LOGIN_CONNECT_FAILED = 8,
    DH_LOGIN_TOO_MANY_USERS = 10,
    DH_LOGIN_NOT_INITIALISED = 18
};

enum { DH_STREAM_RAW = 0 };
#define DH_PLAYBACK_END 0xFFFFFFFFu

typedef struct NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY {
    DWORD dwSize;
    char szIP[64];
    LONG nPort;
    char szUserName[64];
    char szPassword[64];
    LONG emSpecCap;
    BYTE byRes1[4];
    void *pCapParam;
    LONG emTLSCap;
    BYTE byRes2[4];
} NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY;

typedef struct NET_OUT_LOGIN_WITH_HIGHLEVEL_SECURITY {
    DWORD dwSize;
    BYTE sSerialNumber[48];
    LONG nDVRType;
    LONG nChanNum;
    LONG nAlarmInPortNum;
    LONG nAlarmOutPortNum;
    BYTE byRes1[36];
    LONG nError;
    BYTE byRes2[132];
} NET_OUT_LOGIN_WITH_HIGHLEVEL_SECURITY;

typedef struct NET_TIME {
    DWORD dwYear;
    DWORD dwMonth;
    DWORD dwDay;
    DWORD dwHour;
    DWORD dwMinute;
    DWORD dwSecond;
} NET_TIME;

// Every kind of recording, for the record query.
enum { DH_RECORD_ALL = 0 };

// One recording found. Its times are the recording's own, not cut to the range asked.
typedef struct NET_RECORDFILE_INFO {
    unsigned int ch;
    char filename[124];
    unsigned int framenum;
    unsigned int size;
    NET_TIME starttime;
    NET_TIME endtime;
    unsigned int driveno;
    unsigned int startcluster;
    BYTE nRecordFileType;
    BYTE bImportantRecID;
    BYTE bHint;
    BYTE bRecType;
} NET_RECORDFILE_INFO;

typedef void (*fDisConnect)(LLONG lLoginID, char *pchDVRIP, LONG nDVRPort, LDWORD dwUser);
typedef void (*fRealDataCallBackEx2)(LLONG lRealHandle, DWORD dwDataType, BYTE *pBuffer, DWORD dwBufSize,
                                     LLONG param, LDWORD dwUser);
typedef void (*fDownLoadPosCallBack)(LLONG lPlayHandle, DWORD dwTotalSize, DWORD dwDownLoadSize, LDWORD dwUser);
typedef int (*fDataCallBack)(LLONG lRealHandle, DWORD dwDataType, BYTE *pBuffer, DWORD dwBufSize, LDWORD dwUser);

// Function type of each ordinal.
typedef BOOL (*DH_Init)(fDisConnect cbDisConnect, LDWORD dwUser);
typedef void (*DH_Cleanup)(void);
typedef void (*DH_SetConnectTime)(int nWaitTime, int nTryTimes);
typedef LLONG (*DH_LoginSecure)(NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY *pstInParam,
                                NET_OUT_LOGIN_WITH_HIGHLEVEL_SECURITY *pstOutParam);
typedef BOOL (*DH_Logout)(LLONG lLoginID);
typedef DWORD (*DH_GetLastError)(void);
typedef BOOL (*DH_PtzControl)(LLONG lLoginID, int nChannelID, DWORD dwPTZCommand, LONG lParam1, LONG lParam2,
                              LONG lParam3, BOOL dwStop, void *param4);
typedef LLONG (*DH_RealPlay)(LLONG lLoginID, int nChannelID, HWND hWnd, int rType);
typedef BOOL (*DH_SetRealDataCallBack)(LLONG lRealHandle, fRealDataCallBackEx2 cbRealData, LDWORD dwUser,
                                       DWORD dwFlag);
typedef BOOL (*DH_StopRealPlay)(LLONG lRealHandle);
typedef BOOL (*DH_SetDeviceMode)(LLONG lLoginID, int emType, void *pValue);
typedef LLONG (*DH_PlayBackByTime)(LLONG lLoginID, int nChannelID, NET_TIME *lpStartTime, NET_TIME *lpStopTime,
                                   HWND hWnd, fDownLoadPosCallBack cbDownLoadPos, LDWORD dwPosUser,
                                   fDataCallBack fDownLoadDataCallBack, LDWORD dwDataUser);
typedef BOOL (*DH_PausePlayBack)(LLONG lPlayHandle, BOOL bPause);
typedef BOOL (*DH_SeekPlayBack)(LLONG lPlayHandle, unsigned int offsettime, unsigned int offsetbyte);
typedef BOOL (*DH_PlayBackHandleCall)(LLONG lPlayHandle); // stop, fast, slow, normal, open sound
typedef BOOL (*DH_CloseSound)(void);
// Record query, one blocking call of at most waittime ms: the recordings of a channel
// that overlap the range, the earliest first, at most maxlen bytes of records; filecount
// is how many were written. FALSE with last error DH_NET_NO_RECORD_FOUND when there are
// none; a full buffer means the caller asks again from the end of the last one.
typedef BOOL (*DH_QueryRecordFile)(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME *tmStart,
                                   NET_TIME *tmEnd, char *pchCardid, NET_RECORDFILE_INFO *nriFileinfo, int maxlen,
                                   int *filecount, int waittime, BOOL bTime);
// Download of a channel's recordings by time into a file, on a thread of the library from
// the call on; 0 with the last error when the recorder refuses (DH_NET_NO_RECORD_FOUND
// without recordings in the range, DH_NET_ILLEGAL_PARAM for a range it does not allow) or
// the file cannot be created (DH_NET_OPEN_FILE_ERROR). The position callback tells how far
// it is as downloaded of total, in hundredths of the range's recorded time (the emulated
// recorders keep no files to count bytes of), then DH_DOWNLOAD_END once the file is
// complete or DH_DOWNLOAD_FAILED when the connection or the file failed. StopDownload ends
// it, done or not, closes the file and waits for a callback still running. The file holds
// the recorder's stream as it came.
#define DH_DOWNLOAD_END 0xFFFFFFFFu
#define DH_DOWNLOAD_FAILED 0xFFFFFFFEu
typedef void (*fTimeDownLoadPosCallBack)(LLONG lPlayHandle, DWORD dwTotalSize, DWORD dwDownLoadSize, int index,
                                         NET_RECORDFILE_INFO recordfileinfo, LDWORD dwUser);
typedef LLONG (*DH_DownloadByTime)(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME *tmStart,
                                   NET_TIME *tmEnd, char *sSavedFileName, fTimeDownLoadPosCallBack cbTimeDownLoadPos,
                                   LDWORD dwUserData);
typedef BOOL (*DH_StopDownload)(LLONG lFileHandle);
typedef BOOL (*DH_PlayBackOsdTime)(LLONG lPlayHandle, NET_TIME *lpOsdTime, NET_TIME *lpStartTime,
                                   NET_TIME *lpEndTime);

CLIENT_EXPORT void *CLIENT_GetProcByOrdinal(unsigned int ordinal);

// Diagnostics of the stand-in (by name).
typedef struct DH_STUB_COUNTS {
    int32_t logins;
    int32_t streams;
    int32_t threads;
    int32_t queries; // record queries under way
} DH_STUB_COUNTS;
CLIENT_EXPORT void CLIENT_StubCounts(DH_STUB_COUNTS *counts);

#ifdef __cplusplus
}

static_assert(sizeof(NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY) == 224, "login input block is 224 bytes");
static_assert(offsetof(NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY, szIP) == 4, "address at 4");
static_assert(offsetof(NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY, nPort) == 68, "port at 68");
static_assert(offsetof(NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY, szUserName) == 72, "user name at 72");
static_assert(offsetof(NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY, szPassword) == 136, "password at 136");
static_assert(offsetof(NET_IN_LOGIN_WITH_HIGHLEVEL_SECURITY, emSpecCap) == 200, "login kind at 200");
static_assert(sizeof(NET_OUT_LOGIN_WITH_HIGHLEVEL_SECURITY) == 240, "login output block is 240 bytes");
static_assert(offsetof(NET_OUT_LOGIN_WITH_HIGHLEVEL_SECURITY, nError) == 104, "failure reason at 104");
static_assert(sizeof(NET_TIME) == 24, "time record is 24 bytes");
static_assert(offsetof(NET_RECORDFILE_INFO, starttime) == 136, "recording begin at 136");
static_assert(offsetof(NET_RECORDFILE_INFO, endtime) == 160, "recording end at 160");
static_assert(sizeof(NET_RECORDFILE_INFO) == 196, "recording found is 196 bytes");
#endif
