#pragma once

#include <cstdint>

namespace engine {

// Row kernels of the software compositor, for 32-bit pixels with red, green and blue in bits
// 16-23, 8-15 and 0-7 (ARGB8888 pictures onto an RGB888 or ARGB8888 target). Each gives exactly
// the pixels SDL's own software blits give for the same copy, so drawing here instead of through
// SDL changes nothing on screen.

// SDL_BLENDMODE_BLEND, no colour or alpha modulation: see-through pixels leave the target alone,
// opaque ones replace it, the rest mix as (s * a >> 8) + (d * (255 - a) >> 8) per channel.
void blendRow(std::uint32_t* dst, const std::uint32_t* src, int n);

// SDL_BLENDMODE_BLEND with colour and alpha modulation (0..255 each): the picture's channels are
// scaled by the modulation, then by their own alpha, then mixed as s + (255 - a) * d / 255, all
// divisions truncating. Only red, green and blue of the target are meaningful afterwards.
struct Modulation {
  std::uint32_t r = 255, g = 255, b = 255, a = 255;
};
void blendRowModulated(std::uint32_t* dst, const std::uint32_t* src, int n, const Modulation& m);

}  // namespace engine
