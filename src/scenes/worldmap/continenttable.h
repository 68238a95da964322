// Where the six continents lie on the world map, how the map zooms to each, and where their games spread to.
// Places are map units, from the middle of the world picture.
#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace frostfin {

inline constexpr char kWorldMapFolder[] = "resource/worldmap/";
/// Of the canvas, round its centre: what every screen shape shows.
inline constexpr Size kAlwaysSeen{1275, 750};
/// A continent's own icon: its picture, and the scale at which the map shows it.
inline constexpr Size kContinentIcon{118, 121};
inline constexpr double kContinentIconScale = 1.7;

struct ContinentPlan {
    const char* pId;
    Point pIcon;
    Point pZoomCenter;  // on screen: how far the screen's centre lies from the map's origin once zoomed
    double pZoomScale;
    std::array<Point, 5> pGamePlaces;

    /// Where a place of the map lies on the screen, from the screen's centre, once the map has zoomed to this.
    constexpr Point fromScreenCentre(Point place) const { return place * pZoomScale - pZoomCenter; }
};

inline constexpr std::array<ContinentPlan, 6> kContinents{{
    {"africa", {230, -150}, {170, -20}, 0.7, {{{405, 30}, {125, 0}, {-20, -300}, {299, -300}, {239, 328}}}},
    {"europe", {80, -600}, {-80, -1000}, 1.5, {{{108, -816}, {-12, -590}, {160, -664}, {176, -478}, {-82, -474}}}},
    {"asia", {960, -370}, {960, -400}, 1.1, {{{760, -200}, {648, -502}, {950, -364}, {1350, -394}, {1172, -540}}}},
    {"australia", {1340, 320}, {2100, 540}, 1.6, {{{1554, 210}, {1432, 464}, {1304, 316}, {1270, 178}, {1400, 238}}}},
    {"northam",
     {-1015, -505},
     {-930, -420},
     0.9,
     {{{-1113, -659}, {-1145, -451}, {-899, -637}, {-697, -535}, {-795, -333}}}},
    {"southam", {-560, 150}, {-560, 250}, 0.9, {{{-456, 60}, {-748, 238}, {-742, 590}, {-958, 112}, {-638, -2}}}},
}};

}  // namespace frostfin
