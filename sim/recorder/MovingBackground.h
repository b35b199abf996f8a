// The scene behind a channel's name and clock: two layers of smooth noise, drawn once per
// picture size and shared by every channel of that size, slide past each other (the
// coarse one sideways, the fine one downwards). Every frame changes everywhere, as a
// camera's scene does, so the encoder spends a camera's bits on texture and motion, while
// painting costs two table reads and an add per pixel.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct AVFrame;

namespace NorvaleSim {

class MovingBackground
{
public:
    // Covers the top `rows` rows of pictures `width` pixels wide.
    static std::shared_ptr<const MovingBackground> shared(int width, int rows);

    MovingBackground(int width, int rows);
    // The luma of the covered rows, varying around `level`.
    void paint(AVFrame *frame, uint64_t frameIndex, uint8_t level) const;

private:
    int m_width;
    int m_rows;
    std::vector<int8_t> m_coarse; // two tiles side by side, so any shifted row is contiguous
    std::vector<int8_t> m_fine;
};

} // namespace NorvaleSim
