#pragma once
// Centre of gravity, centre of rigidity and eccentricity of each storey in
// use, written to p.Hensin. The plan redraw runs them in this order: one of
// the two centre-of-gravity methods, then Calc_Gousin, then Calc_Hensin.
// None of them raises or shows a message.

#include "model/project.h"

namespace tarvelo {

// Centre of gravity by the room method: each room's area (reduced in
// proportion for a ceiling below 2.1 m) times its floor-type weight. The 1F
// centre of a two-storey building includes the 2F rooms. A storey without
// weight keeps 0.
void Calc_Jyuusin(Project& p);

// Centre of gravity by the outline method: the centroid of each storey's outer
// zone; the 1F centre of a two-storey building is the mean of both centroids
// weighted by outline area times the storey weight Omomi. Stops at the first
// storey it cannot compute; what is not computed stays 0. Writes the closing
// copies of the outer-zone vertices.
void Calc_Zusin(Project& p);

// The centre of gravity by the method the display option "図心⇒重心"
// (Ctl.D_Chk(3)) selects: the outline method when ticked, else the rooms.
void Calc_Jyuusin_Selected(Project& p);

// Centre of rigidity with its sums; every wall span counts by itself with its
// own module width.
void Calc_Gousin(Project& p);

// Rigidity of the walls on one grid line of storey fl, by the rule of
// Calc_Gousin: the multiplier of each wall (code above 0) times its span
// width, in multiplier x mm. d = 0: the X walls on Y line `line`; d = 1: the
// Y walls on X line `line`.
Single Line_Rigidity(const Project& p, int fl, int d, int line);

// Eccentric distances, torsional rigidity, elastic radii and eccentricity
// ratios from the centres the other routines left. A storey whose centre of
// gravity is not positive is skipped; a step that cannot be computed (no walls
// in a direction, a zero radius) ends the whole routine there, leaving the
// ratios not yet computed at -1.
void Calc_Hensin(Project& p);

}  // namespace tarvelo
