#pragma once

namespace netcalc {

// What screen readers need from the toolkit beyond Qt's own interfaces:
//  - a window is a frame named by its caption (Qt takes a plain top-level
//    widget for a filler); a frame control is a grouping, a line a
//    separator;
//  - a label with an accessible name of its own is a result: the name says
//    what it is, and its shown text stays reachable as its value and text
//    (Qt's label then hides the text behind the name).
// A label without such a name is a caption and keeps Qt's interface, named
// by its text. Safe to call more than once; windows call it when built.
void install_accessibility();

} // namespace netcalc
