// Network library for Hikvision recorders: the calls, records and callbacks the client uses.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t BOOL;
typedef int32_t LONG;
typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef uint8_t BYTE;
typedef unsigned int UINT;
typedef void *HWND;

#define NET_DVR_EXPORT __attribute__((visibility("default")))

enum {
    NET_DVR_NOERROR = 0,
    NET_DVR_PASSWORD_ERROR = 1,
    NET_DVR_NOINIT = 3,
    NET_DVR_CHANNEL_ERROR = 4,
    NET_DVR_NETWORK_FAIL_CONNECT = 7,
    NET_DVR_NETWORK_RECV_TIMEOUT = 10,
    NET_DVR_NETWORK_ERRORDATA = 11,
    NET_DVR_ORDER_ERROR = 12,
    NET_DVR_PARAMETER_ERROR = 17,
    NET_DVR_NO_RECORDINGS = 22,
    NET_DVR_CREATEFILE_ERROR = 34,
    NET_DVR_DVR_BUSY = 24,
    NET_DVR_USER_EXHAUSTED = 52,
    NET_DVR_USER_LOCKED = 153,
    NET_DVR_USERNOTEXIST = 47
};

// Exception types handed to the exception callback.
enum {
    EXCEPTION_PREVIEW = 0x8003,
    EXCEPTION_RECONNECT = 0x8005,
    EXCEPTION_PLAYBACK = 0x8010,
    PREVIEW_RECONNECTSUCCESS = 0x8015
};

// Playback control codes.
enum {
    NET_DVR_PLAYSTART = 1,
    NET_DVR_PLAYSTOP = 2,
    NET_DVR_PLAYPAUSE = 3,
    NET_DVR_PLAYRESTART = 4,
    NET_DVR_PLAYFAST = 5,
    NET_DVR_PLAYSLOW = 6,
    NET_DVR_PLAYNORMAL = 7,
    NET_DVR_PLAYSTARTAUDIO = 9,
    NET_DVR_PLAYSTOPAUDIO = 10,
    NET_DVR_PLAYGETPOS = 13,
    NET_DVR_PLAYSETTIME = 28
};

// Stream data types handed to the data callbacks.
enum { NET_DVR_SYSHEAD = 1, NET_DVR_STREAMDATA = 2 };

// What NET_DVR_FindNextFile_V40 answers: one recording written out, none at all, the
// recorder still searching, the last one already handed out, or the search failed (the
// reason is the last error).
enum {
    NET_DVR_FILE_SUCCESS = 1000,
    NET_DVR_FILE_NOFIND = 1001,
    NET_DVR_ISFINDING = 1002,
    NET_DVR_NOMOREFILE = 1003,
    NET_DVR_FILE_EXCEPTION = 1004
};
// Record search: every kind of recording, locked or not.
#define NET_DVR_FILE_ANY 0xFFu

typedef struct NET_DVR_DEVICEINFO_V30 {
    BYTE sSerialNumber[48];
    BYTE byAlarmInPortNum;
    BYTE byAlarmOutPortNum;
    BYTE byDiskNum;
    BYTE byDVRType;
    BYTE byChanNum;
    BYTE byStartChan;
    BYTE byAudioChanNum;
    BYTE byIPChanNum;
    BYTE byRes1[10];
    BYTE byStartDChan;
    BYTE byRes2;
    BYTE byHighDChanNum;
    BYTE byRes3[11];
} NET_DVR_DEVICEINFO_V30;

typedef struct NET_DVR_DEVICEINFO_V40 {
    NET_DVR_DEVICEINFO_V30 struDeviceV30;
    BYTE byRes[264];
} NET_DVR_DEVICEINFO_V40;

typedef void (*fLoginResultCallBack)(LONG lUserID, DWORD dwResult, NET_DVR_DEVICEINFO_V30 *lpDeviceInfo,
                                     void *pUser);

typedef struct NET_DVR_USER_LOGIN_INFO {
    char sDeviceAddress[129];
    BYTE byUseTransport;
    WORD wPort;
    char sUserName[64];
    char sPassword[64];
    fLoginResultCallBack cbLoginResult;
    void *pUser;
    BOOL bUseAsynLogin;
    BYTE byRes[132];
} NET_DVR_USER_LOGIN_INFO;

typedef struct NET_DVR_PREVIEWINFO {
    LONG lChannel;
    DWORD dwStreamType;
    DWORD dwLinkMode;
    HWND hPlayWnd;
    BOOL bBlocked;
    BOOL bPassbackRecord;
    BYTE byPreviewMode;
    BYTE byStreamID[32];
    BYTE byProtoType;
    BYTE byRes1[2];
    DWORD dwDisplayBufNum;
    BYTE byRes[216];
} NET_DVR_PREVIEWINFO;

typedef struct NET_DVR_TIME {
    DWORD dwYear;
    DWORD dwMonth;
    DWORD dwDay;
    DWORD dwHour;
    DWORD dwMinute;
    DWORD dwSecond;
} NET_DVR_TIME;

typedef struct NET_DVR_TIME_EX {
    WORD wYear;
    BYTE byMonth;
    BYTE byDay;
    BYTE byHour;
    BYTE byMinute;
    BYTE bySecond;
    BYTE byRes;
    WORD wMillisecond;
    BYTE byRes2[2];
} NET_DVR_TIME_EX;

typedef struct NET_DVR_STREAM_INFO {
    DWORD dwSize;
    BYTE byID[32];
    DWORD dwChannel;
    BYTE byRes[32];
} NET_DVR_STREAM_INFO;

typedef struct NET_DVR_VOD_PARA {
    DWORD dwSize;
    NET_DVR_STREAM_INFO struIDInfo;
    NET_DVR_TIME struBeginTime;
    NET_DVR_TIME struEndTime;
    HWND hWnd;
    BYTE byRes1[12];
    BYTE byStreamToCallback; // 1: the stream goes to the data callback, nothing is rendered
    BYTE byRes2[19];
} NET_DVR_VOD_PARA;

// What to search for: the recordings of a channel that overlap a time range.
typedef struct NET_DVR_FILECOND_V40 {
    LONG lChannel;
    DWORD dwFileType; // NET_DVR_FILE_ANY
    DWORD dwIsLocked; // NET_DVR_FILE_ANY
    DWORD dwUseCardNo;
    BYTE sCardNumber[32];
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
    BYTE byRes[64];
} NET_DVR_FILECOND_V40;

// One recording found. Its times are the recording's own, not cut to the range asked.
typedef struct NET_DVR_FINDDATA_V40 {
    char sFileName[100];
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struStopTime;
    DWORD dwFileSize;
    char sCardNum[32];
    BYTE byLocked;
    BYTE byFileType;
    BYTE byRes[126];
} NET_DVR_FINDDATA_V40;

typedef void (*REALDATACALLBACK)(LONG lRealHandle, DWORD dwDataType, BYTE *pBuffer, DWORD dwBufSize, void *pUser);
typedef void (*PLAYDATACALLBACK)(LONG lPlayHandle, DWORD dwDataType, BYTE *pBuffer, DWORD dwBufSize, void *pUser);
typedef void (*EXCEPTIONCALLBACK)(DWORD dwType, LONG lUserID, LONG lHandle, void *pUser);

NET_DVR_EXPORT BOOL NET_DVR_Init(void);
NET_DVR_EXPORT BOOL NET_DVR_Cleanup(void);
NET_DVR_EXPORT BOOL NET_DVR_SetConnectTime(DWORD dwWaitTime, DWORD dwTryTimes);
NET_DVR_EXPORT BOOL NET_DVR_SetReconnect(DWORD dwInterval, BOOL bEnableRecon);
NET_DVR_EXPORT DWORD NET_DVR_GetLastError(void);
NET_DVR_EXPORT LONG NET_DVR_Login_V40(NET_DVR_USER_LOGIN_INFO *pLoginInfo, NET_DVR_DEVICEINFO_V40 *lpDeviceInfo);
NET_DVR_EXPORT BOOL NET_DVR_Logout(LONG lUserID);
NET_DVR_EXPORT LONG NET_DVR_RealPlay_V40(LONG lUserID, NET_DVR_PREVIEWINFO *lpPreviewInfo,
                                         REALDATACALLBACK fRealDataCallBack, void *pUser);
NET_DVR_EXPORT BOOL NET_DVR_StopRealPlay(LONG lRealHandle);
NET_DVR_EXPORT BOOL NET_DVR_SetExceptionCallBack_V30(UINT nMessage, HWND hWnd, EXCEPTIONCALLBACK fExceptionCallBack,
                                                     void *pUser);
NET_DVR_EXPORT BOOL NET_DVR_PTZControlWithSpeed_Other(LONG lUserID, LONG lChannel, DWORD dwPTZCommand, DWORD dwStop,
                                                      DWORD dwSpeed);
NET_DVR_EXPORT LONG NET_DVR_PlayBackByTime_V40(LONG lUserID, const NET_DVR_VOD_PARA *pVodPara);
NET_DVR_EXPORT BOOL NET_DVR_SetPlayDataCallBack_V40(LONG lPlayHandle, PLAYDATACALLBACK fPlayDataCallBack, void *pUser);
NET_DVR_EXPORT BOOL NET_DVR_PlayBackControl_V40(LONG lPlayHandle, DWORD dwControlCode, void *lpInBuffer,
                                                DWORD dwInLen, void *lpOutBuffer, DWORD *lpOutLen);
NET_DVR_EXPORT BOOL NET_DVR_PlayBackControl(LONG lPlayHandle, DWORD dwControlCode, DWORD dwInValue,
                                            DWORD *lpOutValue);
NET_DVR_EXPORT BOOL NET_DVR_StopPlayBack(LONG lPlayHandle);
// Download of a channel's recordings by time into a file: GetFileByTime asks the recorder
// and creates the file (-1 with the last error when either fails: 22 without recordings in
// the range, 34 when the file cannot be created, 17 for a range the recorder does not
// allow); PlayBackControl with NET_DVR_PLAYSTART starts it on a thread of the library;
// GetDownloadPos tells how far it is, 0 to 100 by recorded time, or NET_DVR_DOWNLOAD_FAILED
// once the connection or the file failed; StopGetFile ends it, done or not, and closes the
// file. The file holds the recorder's stream as it came.
#define NET_DVR_DOWNLOAD_FAILED 200
NET_DVR_EXPORT LONG NET_DVR_GetFileByTime(LONG lUserID, LONG lChannel, NET_DVR_TIME *lpStartTime,
                                          NET_DVR_TIME *lpStopTime, char *sSavedFileName);
NET_DVR_EXPORT int NET_DVR_GetDownloadPos(LONG lFileHandle);
NET_DVR_EXPORT BOOL NET_DVR_StopGetFile(LONG lFileHandle);

// Record search, a find / next / close sequence: FindFile starts the search on a library
// thread and returns its handle at once (-1: refused, see the last error); FindNextFile
// never waits (NET_DVR_ISFINDING until the recorder has answered, then one recording per
// call); FindClose ends the search, also one still on its way, whose answer is then
// dropped.
NET_DVR_EXPORT LONG NET_DVR_FindFile_V40(LONG lUserID, NET_DVR_FILECOND_V40 *pFindCond);
NET_DVR_EXPORT LONG NET_DVR_FindNextFile_V40(LONG lFindHandle, NET_DVR_FINDDATA_V40 *lpFindData);
NET_DVR_EXPORT BOOL NET_DVR_FindClose_V30(LONG lFindHandle);

// Diagnostics of the stand-in: what it holds open right now.
typedef struct NET_DVR_STUB_COUNTS {
    int32_t initCount;
    int32_t logins;
    int32_t streams;
    int32_t threads;
    int32_t finds; // record searches not yet closed
} NET_DVR_STUB_COUNTS;
NET_DVR_EXPORT void NET_DVR_StubCounts(NET_DVR_STUB_COUNTS *counts);
// Raises the exception dwType for every open live and playback stream, as the library
// would on its own thread.
NET_DVR_EXPORT void NET_DVR_StubRaiseException(DWORD dwType);

#ifdef __cplusplus
}

static_assert(sizeof(NET_DVR_USER_LOGIN_INFO) == 416, "login info is 416 bytes");
static_assert(offsetof(NET_DVR_USER_LOGIN_INFO, wPort) == 130, "port at 130");
static_assert(offsetof(NET_DVR_USER_LOGIN_INFO, sUserName) == 132, "user name at 132");
static_assert(offsetof(NET_DVR_USER_LOGIN_INFO, sPassword) == 196, "password at 196");
static_assert(offsetof(NET_DVR_USER_LOGIN_INFO, cbLoginResult) == 264, "result callback at 264");
static_assert(offsetof(NET_DVR_USER_LOGIN_INFO, pUser) == 272, "user pointer at 272");
static_assert(offsetof(NET_DVR_USER_LOGIN_INFO, bUseAsynLogin) == 280, "asynchronous flag at 280");
static_assert(sizeof(NET_DVR_DEVICEINFO_V30) == 80, "device information is 80 bytes");
static_assert(offsetof(NET_DVR_DEVICEINFO_V30, byStartDChan) == 66, "first IP channel at 66");
static_assert(sizeof(NET_DVR_DEVICEINFO_V40) == 344, "device information output is 344 bytes");
static_assert(offsetof(NET_DVR_PREVIEWINFO, dwStreamType) == 4, "stream type at 4");
static_assert(offsetof(NET_DVR_PREVIEWINFO, dwLinkMode) == 8, "link mode at 8");
static_assert(offsetof(NET_DVR_PREVIEWINFO, hPlayWnd) == 16, "window at 16");
static_assert(offsetof(NET_DVR_PREVIEWINFO, bBlocked) == 24, "blocking flag at 24");
static_assert(offsetof(NET_DVR_PREVIEWINFO, byProtoType) == 65, "protocol at 65");
static_assert(offsetof(NET_DVR_PREVIEWINFO, dwDisplayBufNum) == 68, "display buffers at 68");
static_assert(sizeof(NET_DVR_PREVIEWINFO) == 288, "preview information is 288 bytes");
static_assert(sizeof(NET_DVR_TIME) == 24, "time record is 24 bytes");
static_assert(sizeof(NET_DVR_TIME_EX) == 12, "jump-to-time record is 12 bytes");
static_assert(offsetof(NET_DVR_TIME_EX, byRes) == 7 && offsetof(NET_DVR_TIME_EX, wMillisecond) == 8,
              "jump-to-time layout");
static_assert(sizeof(NET_DVR_STREAM_INFO) == 72, "stream identification is 72 bytes");
static_assert(offsetof(NET_DVR_VOD_PARA, struIDInfo) == 4, "stream identification at 4");
static_assert(offsetof(NET_DVR_VOD_PARA, struIDInfo) + offsetof(NET_DVR_STREAM_INFO, dwChannel) == 40,
              "channel at 40");
static_assert(offsetof(NET_DVR_VOD_PARA, struBeginTime) == 76, "begin time at 76");
static_assert(offsetof(NET_DVR_VOD_PARA, struEndTime) == 100, "end time at 100");
static_assert(offsetof(NET_DVR_VOD_PARA, hWnd) == 128, "window at 128");
static_assert(offsetof(NET_DVR_VOD_PARA, byStreamToCallback) == 148, "callback flag at 148");
static_assert(sizeof(NET_DVR_VOD_PARA) == 168, "playback request is 168 bytes");
static_assert(offsetof(NET_DVR_FILECOND_V40, struStartTime) == 48, "search begin at 48");
static_assert(offsetof(NET_DVR_FILECOND_V40, struStopTime) == 72, "search end at 72");
static_assert(sizeof(NET_DVR_FILECOND_V40) == 160, "search condition is 160 bytes");
static_assert(offsetof(NET_DVR_FINDDATA_V40, struStartTime) == 100, "recording begin at 100");
static_assert(offsetof(NET_DVR_FINDDATA_V40, struStopTime) == 124, "recording end at 124");
static_assert(sizeof(NET_DVR_FINDDATA_V40) == 312, "recording found is 312 bytes");
#endif
