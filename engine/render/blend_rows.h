#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// Row kernels of the software compositor, for 32-bit pixels with red, green and blue in bits
// 16-23, 8-15 and 0-7 (ARGB8888 pictures onto an RGB888 or ARGB8888 target). Each gives exactly
// the pixels SDL's own software blits give for the same copy, so drawing here instead of through
// SDL changes nothing on screen. Inline: most runs are a few pixels, so a call would cost more
// than the work.

namespace blend_detail {

// x / 255 for 0 <= x < 65536, truncating, as a multiply and a shift.
constexpr std::uint32_t div255(std::uint32_t x) { return (x * 0x8081u) >> 23; }

inline std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    const std::uint32_t m = shift == 24 ? 255 : a;  // the target's alpha keeps SDL's sum too
    out |= (((sc * m) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
  }
  return out;
}

#if defined(__SSE2__)
// Two pixels widened to 16 bits a channel (B G R A B G R A): the products stay below 65536.
inline __m128i blend2(__m128i s, __m128i d) {
  // Each pixel's alpha in all four of its lanes; the target's alpha lane is multiplied by 255.
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i mul = _mm_or_si128(a, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
  const __m128i keep = _mm_xor_si128(a, _mm_set1_epi16(255));
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, mul), 8), _mm_srli_epi16(_mm_mullo_epi16(d, keep), 8));
}

// Four pixels at once.
inline __m128i blend4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i out = _mm_packus_epi16(blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                       blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
  // See-through pixels keep the target, opaque ones replace it.
  const __m128i a = _mm_srli_epi32(s, 24);
  const __m128i clear = _mm_cmpeq_epi32(a, zero), solid = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
  const __m128i mixed = _mm_or_si128(_mm_andnot_si128(clear, out), _mm_and_si128(clear, d));
  return _mm_or_si128(_mm_andnot_si128(solid, mixed), _mm_and_si128(solid, s));
}
#endif

}  // namespace blend_detail

// SDL_BLENDMODE_BLEND, no colour or alpha modulation: see-through pixels leave the target alone,
// opaque ones replace it, the rest mix as (s * a >> 8) + (d * (255 - a) >> 8) per channel.
inline void blendRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), blend_detail::blend4(s, d));
  }
#endif
  for (; i < n; ++i) dst[i] = blend_detail::blendPixel(src[i], dst[i]);
}

// SDL_BLENDMODE_BLEND with colour and alpha modulation (0..255 each): the picture's channels are
// scaled by the modulation, then by their own alpha, then mixed as s + (255 - a) * d / 255, all
// divisions truncating. Only red, green and blue of the target are meaningful afterwards.
struct Modulation {
  std::uint32_t r = 255, g = 255, b = 255, a = 255;
};
inline void blendRowModulated(std::uint32_t* dst, const std::uint32_t* src, int n, const Modulation& m) {
  using blend_detail::div255;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t s = src[i], d = dst[i];
    const std::uint32_t sa = div255((s >> 24) * m.a);
    std::uint32_t sr = div255(((s >> 16) & 0xFF) * m.r), sg = div255(((s >> 8) & 0xFF) * m.g),
                  sb = div255((s & 0xFF) * m.b);
    if (sa < 255) {
      sr = div255(sr * sa);
      sg = div255(sg * sa);
      sb = div255(sb * sa);
    }
    const std::uint32_t keep = 255 - sa;
    dst[i] = (sr + div255(keep * ((d >> 16) & 0xFF))) << 16 | (sg + div255(keep * ((d >> 8) & 0xFF))) << 8 |
             (sb + div255(keep * (d & 0xFF)));
  }
}

}  // namespace engine
