/*
 * Turns an sRGB colour into CIELAB, optionally as seen with a colour vision deficiency, and
 * measures how far apart two such colours are. The order of the steps is fixed: the channels are
 * made linear first, because the vision matrices and the conversion to XYZ both work on linear
 * light. All functions are pure and share only constants.
 */
#include "tests/support/colour_vision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace testsupport {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0; they act on linear RGB.
constexpr Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// Each row adds up to about 1, so greys stay grey: 0.367322 + 0.860646 - 0.227968 = 1.
constexpr Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// Expects 0 to 255 and returns 0 to 1. A channel of 10 gives 0.0392 and takes the straight part of
// the curve, while 11 gives 0.0431 and takes the power.
double linear(double channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double deg(double radians) { return radians * 180.0 / std::numbers::pi; }
double rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

Lab labOfLinear(double r, double g, double b) {
  // Dividing x and z by the white point makes white come out as 1, 1, 1, and so as L 100 with a
  // and b at 0.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

std::string_view visionName(Vision vision) {
  switch (vision) {
    case Vision::Normal: return "normal vision";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
  }
  return "?";
}

Lab seenAs(Vision vision, double r, double g, double b) {
  std::array<double, 3> rgb{linear(r), linear(g), linear(b)};
  const Matrix* m = vision == Vision::Protanopia     ? &kProtanopia
                    : vision == Vision::Deuteranopia ? &kDeuteranopia
                    : vision == Vision::Tritanopia   ? &kTritanopia
                                                     : nullptr;
  if (m != nullptr) {
    // A separate array is needed because each output channel reads all three inputs. Clamping
    // matters too: pure blue with protanopia would give a red of -0.204868, which becomes 0.
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i)
      out[i] = std::clamp((*m)[i][0] * rgb[0] + (*m)[i][1] * rgb[1] + (*m)[i][2] * rgb[2], 0.0, 1.0);
    rgb = out;
  }
  return labOfLinear(rgb[0], rgb[1], rgb[2]);
}

// Sharma, Wu and Dalal, "The CIEDE2000 colour-difference formula" (2005), with kL = kC = kH = 1.
double ciede2000(const Lab& x, const Lab& y) {
  const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
  const double cMean7 = std::pow((c1 + c2) / 2, 7);
  // Close to 0.5 for nearly grey colours and close to 0 for vivid ones, so a is stretched by up to
  // half where chroma is small.
  const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
  const double cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
  auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = deg(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
  const bool grey = cp1 * cp2 == 0;

  double dh = grey ? 0 : h2 - h1;
  // Takes the short way round the hue circle: from 350 to 10 the difference is -340, which becomes
  // 20.
  if (dh > 180) dh -= 360;
  if (dh < -180) dh += 360;
  const double dL = y.L - x.L, dC = cp2 - cp1;
  const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(rad(dh / 2));

  const double lMean = (x.L + y.L) / 2, cpMean = (cp1 + cp2) / 2;
  // For a grey colour the hue is 0, so the plain sum is simply the other colour's hue. Otherwise
  // the mean also follows the short way: 350 and 10 give (360 - 360) / 2 = 0, not 180.
  double hMean = h1 + h2;
  if (!grey) {
    if (std::abs(h1 - h2) <= 180) hMean = (h1 + h2) / 2;
    else hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                   0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cpMean7 = std::pow(cpMean, 7);
  const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cpMean;
  const double sh = 1 + 0.015 * cpMean * t;
  // Links the chroma and hue differences, mainly for blues: dTheta peaks at 30 for a mean hue of
  // 275 and is down to about 11 at 250 or 300.
  const double rt = -std::sin(rad(2 * dTheta)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

}  // namespace testsupport
