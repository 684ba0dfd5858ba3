#pragma once
// Coloured things drawn on many pictures: stars, hearts, coins, padlocks, the goal-type art,
// the board's bubbles in miniature, the gift and the pointing finger.
#include <string>
#include <utility>
#include <vector>

#include "tools/common/shapes.h"
#include "tools/uiartgen/svg.h"

namespace uiartgen {

using drawing::kPi;
using drawing::Pt;
using drawing::rad;
using drawing::smoothClosed;

std::string starPath(double cx, double cy, double outer, double inner, double turnDeg = 0);

void softShadow(Svg& s, double cx, double cy, double rx, double ry, double opacity = 0.3);

void star(Svg& s, double cx, double cy, double r, double turnDeg = 0);
// An empty star place; onDark for the plum HUD.
void starSocket(Svg& s, double cx, double cy, double r, double turnDeg = 0, bool onDark = false);
void heart(Svg& s, double cx, double cy, double size);
void coin(Svg& s, double cx, double cy, double r);
void padlock(Svg& s, double cx, double cy, double size);
void stopwatch(Svg& s, double cx, double cy, double r, double handDeg = 40);

// A bubble of the board's colour 1..6 with its symbol (heart, star, leaf, drop, diamond, moon).
void miniBubble(Svg& s, double cx, double cy, double r, int colour);
void gift(Svg& s, double cx, double cy, double size);
void finger(Svg& s, double x, double y, double size);  // fingertip at (x, y), hand below right
void sparkle(Svg& s, double cx, double cy, double r, const Colour& c);

// The art of a goal type (1 time, 2 top row, 3 rescue, 4 rotating core, 5 monsters into pots)
// in a box of `size` centred at (cx, cy).
void goalArt(Svg& s, int goalType, double cx, double cy, double size);

}  // namespace uiartgen
