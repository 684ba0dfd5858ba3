/*
 * Mixes a row of source pixels onto a target row in place, either plainly or with colour and alpha
 * modulation. The plain row goes four pixels at a time where SSE2 exists, and the scalar loop
 * finishes the remainder with the same arithmetic, so a pixel's result does not depend on its
 * position in the row.
 */
#include "engine/render/blend_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// x / 255 for 0 <= x < 65536, truncating, as a multiply and a shift.
constexpr std::uint32_t div255(std::uint32_t x) { return (x * 0x8081u) >> 23; }

// Source 200 at alpha 128 over target 100 gives (25600 >> 8) + (12700 >> 8) = 100 + 49 = 149. The
// two terms sum to at most 254, so no channel carries into the next.
std::uint32_t blendPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  // Both exits are needed for exact results: shifting by 8 divides by 256, so 255 * 255 would come
  // out as 254.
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

// Red 200 with alpha modulated to 128 over 50 gives 100 + 127 * 50 / 255 = 124. Modulation must
// stay within 0..255 for div255's range to hold. The top byte of the result is zero.
std::uint32_t modulatedPixel(std::uint32_t s, std::uint32_t d, const Modulation& m) {
  std::uint32_t sa = div255((s >> 24) * m.a);
  std::uint32_t sr = div255(((s >> 16) & 0xFF) * m.r), sg = div255(((s >> 8) & 0xFF) * m.g),
                sb = div255((s & 0xFF) * m.b);
  if (sa < 255) {
    sr = div255(sr * sa);
    sg = div255(sg * sa);
    sb = div255(sb * sa);
  }
  const std::uint32_t keep = 255 - sa;
  return (sr + div255(keep * ((d >> 16) & 0xFF))) << 16 | (sg + div255(keep * ((d >> 8) & 0xFF))) << 8 |
         (sb + div255(keep * (d & 0xFF)));
}

}  // namespace

void blendRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time, each channel widened to 16 bits (products stay below 65536).
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(255);
  const __m128i alphaByte = _mm_set1_epi32(int(0xFF000000u));
  const __m128i all = _mm_set1_epi32(-1);
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i a = _mm_srli_epi32(s, 24);
    // Copies alpha into the three colour bytes and leaves the top byte zero for the two masks
    // below.
    const __m128i a3 = _mm_or_si128(_mm_or_si128(a, _mm_slli_epi32(a, 8)), _mm_slli_epi32(a, 16));
    const __m128i mul = _mm_or_si128(a3, alphaByte);                               // a, a, a, 255
    // Inverting a byte's bits gives 255 minus its value.
    const __m128i keep = _mm_xor_si128(_mm_or_si128(a3, _mm_slli_epi32(a, 24)), all);  // 255 - a
    const __m128i lo = _mm_add_epi16(
        _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(mul, zero)), 8),
        _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(keep, zero)), 8));
    const __m128i hi = _mm_add_epi16(
        _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(mul, zero)), 8),
        _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(keep, zero)), 8));
    // Sums are at most 254, so the saturating pack never clips.
    __m128i out = _mm_packus_epi16(lo, hi);
    // Whole-pixel masks stand in for the scalar version's two early exits.
    const __m128i clear = _mm_cmpeq_epi32(a, zero), solid = _mm_cmpeq_epi32(a, opaque);
    out = _mm_or_si128(_mm_andnot_si128(clear, out), _mm_and_si128(clear, d));
    out = _mm_or_si128(_mm_andnot_si128(solid, out), _mm_and_si128(solid, s));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
#endif
  for (; i < n; ++i) dst[i] = blendPixel(src[i], dst[i]);
}

void blendRowModulated(std::uint32_t* dst, const std::uint32_t* src, int n, const Modulation& m) {
  for (int i = 0; i < n; ++i) dst[i] = modulatedPixel(src[i], dst[i], m);
}

}  // namespace engine
