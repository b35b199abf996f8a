#pragma once

#include <QVideoFrame>

#include <cstdint>

// The time the vendor stand-ins wrote into a decoded picture's first eight luma bytes when a
// bench asked for it (NORVALE_SDK_ARRIVAL_STAMPS, NORVALE_SDK_RECORDING_STAMPS); 0 for none.
class PictureStamp
{
public:
    static uint64_t of(QVideoFrame frame);
};
