// Paints one channel's picture: its own background colour, textured and moving in the
// upper three quarters, the channel name, a clock and a moving bar. The lower quarter
// stays plain background, so a viewer can check the colour that arrives.
#pragma once

#include "RecorderConfig.h"

#include <string>

struct AVFrame;

namespace NorvaleSim {

class ChannelPicture
{
public:
    ChannelPicture(int channelIndex, std::string name);

    static Colour colourOf(int channelIndex);
    void paint(AVFrame *frame, uint64_t frameIndex, const std::string &clock) const;

private:
    void fill(AVFrame *frame, int x, int y, int width, int height, Colour colour) const;
    void text(AVFrame *frame, int x, int y, int scale, const std::string &line) const;

    Colour m_background;
    std::string m_name;
    uint64_t m_scenePhase; // channels share the scene, each at its own place in it
};

} // namespace NorvaleSim
