#pragma once
// The shared look of the interface: flat shapes with one soft gradient and one highlight,
// a darker outline of the same hue, translucent ellipses for shadows, warm cream panels
// with a coloured header ribbon, big round buttons.
#include "tools/uiartgen/svg.h"

namespace uiartgen::look {

// The interface's own colours (the bubbles keep theirs, drawn by the play scene).
namespace pal {
inline const Colour cream = Colour::hex("#FFF6E2");
inline const Colour creamDeep = Colour::hex("#F6E1B8");
inline const Colour creamEdge = Colour::hex("#A9773B");
inline const Colour well = Colour::hex("#EFD9AE");
inline const Colour ink = Colour::hex("#3A2740");
inline const Colour white = Colour::hex("#FFFFFF");
inline const Colour red = Colour::hex("#E5493A");
inline const Colour buttonGreen = Colour::hex("#3FB24F");
inline const Colour buttonBlue = Colour::hex("#2F8FDB");
inline const Colour buttonOrange = Colour::hex("#F08A24");
inline const Colour buttonRed = Colour::hex("#E04B3C");
inline const Colour buttonPurple = Colour::hex("#A45CC4");
inline const Colour buttonGrey = Colour::hex("#9AA0A8");
}  // namespace pal

// Outline width for a round shape of radius r (3 units at the board's r = 36).
double edge(double r);

void shadow(Svg& s, double cx, double cy, double rx, double ry, double opacity = 0.22);

// A big round button face (no symbol); the raised rim sits 0.09 r below.
void roundButton(Svg& s, double cx, double cy, double r, const Colour& base);

// A long rounded button face for a label.
void pillButton(Svg& s, double x, double y, double w, double h, const Colour& base);

// Cream panel body with its outline and inner border.
void panelBody(Svg& s, double x, double y, double w, double h, double radius);

// Header ribbon centred at cx with its band's top at y; folded tails tuck behind the ends.
void ribbon(Svg& s, double cx, double y, double w, double h, const Colour& base);

// A recessed cream place where a label or an icon goes.
void well(Svg& s, double x, double y, double w, double h, double radius);

// A small pill on dark backgrounds (HUD): translucent plum with a light rim.
void hudPlate(Svg& s, double x, double y, double w, double h);

}  // namespace uiartgen::look
