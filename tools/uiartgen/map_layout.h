#pragma once
// Where things stand on the level map: one winding path that climbs through twenty
// portrait pages, ten level stones a page. Y counts upwards from the bottom of page 0.
namespace uiartgen::map {

constexpr int kPages = 20;
constexpr int kLevelsPerPage = 10;
constexpr double kPageW = 720;
constexpr double kPageH = 1280;

double pathX(double y);       // the path's centre line
double levelY(int level);     // 1..200
double pageBottom(int page);  // 0..19
int themeOf(double y);        // 0 meadow, 1 forest, 2 beach, 3 snow, 4 night

}  // namespace uiartgen::map
