#pragma once
// The pup's model, the same beside the cannon and on the map, title and service screens: its
// colours and outlines. Each generator paints them in its own way.
#include <string>
#include <vector>

#include "tools/common/colour.h"
#include "tools/common/shapes.h"

namespace drawing::pup {

inline const Colour fur = Colour::hex(0xE9B36F);
inline const Colour furDark = Colour::hex(0x8A5527);
inline const Colour ear = Colour::hex(0x9A6234);
inline const Colour cream = Colour::hex(0xFFF1D8);
inline const Colour ink = Colour::hex(0x2B1D16);
inline const Colour collar = Colour::hex(0xE0454F);
inline const Colour white = Colour::hex(0xFFFFFF);
inline const Colour blush = Colour::hex(0xFF8FA0);
inline const Colour mouthInside = Colour::hex(0x7A2430);
inline const Colour tongue = Colour::hex(0xFF7F95);
inline const Colour tongueEdge = Colour::hex(0xB0364B);
inline const Colour tag = Colour::hex(0xFFD23F);
inline const Colour tagEdge = Colour::hex(0x9A6A00);

// The head, centred on (0, 0) with skull radius r.
double lineWeight(double r);
struct Ear {
  Pt hinge;                 // the ear swings about this point
  double swing;             // degrees
  std::vector<Pt> outline;  // hanging straight down
};
Ear earAt(double r, int side, double earLift);  // side -1 left, 1 right; lift 0 floppy .. 1 perked
std::vector<Pt> skull(double r);
double mouthY(double r);
std::string smile(double r);
std::string openMouth(double r, double depth);
std::string tongueOut(double r, double depth);
std::string frown(double r);
std::string nose(double r);
// Eyes at (x, y) with radius s.
std::string closedEye(double x, double y, double s);
std::string happyEye(double x, double y, double s);
std::string sadLid(double x, double y, double s, bool left);

// The sitting body in its 240 x 240 box, feet near y = 222.
constexpr double kGroundY = 222;
std::vector<Pt> body();
constexpr double kTailX = 160, kTailY = 196;  // the tail swings about its root
std::string tail();
std::string collarLine();
std::string hindToes(int side);
struct Leg {
  std::string d;
  double footX, footY;
};
Leg leg(double shoulderX, double shoulderY, int side, double angle, double reach);

}  // namespace drawing::pup
