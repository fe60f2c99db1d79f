// The pour parameters of one pourable topping: how its nodes drop, fall,
// slide, pile and, for a sauce, how its stream is stroked. A plain record
// (made with no id) holds the defaults and is what a pour simulation reads
// while no topping is current: it is neither a sauce nor a cream and makes
// no node. The records of the fourteen pourables come from the table
// game/data/tables/pourables.json (ToppingTable); every reader makes its
// own copy, and records are never changed once made.
//
// Units are those of the pour space (design units), speeds units a frame,
// angles degrees, colours 0xRRGGBB.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace slush {

class Topping {
 public:
  Topping() = default;

  // The record of one of the fourteen pourable ids ("chips", "chocotop",
  // ...). Throws ToppingTable::UnknownTopping for any other id.
  static Topping forId(std::string_view id);
  // Whether forId knows the id.
  static bool exists(std::string_view id);

  // The topping's id; "topping" for the plain record.
  std::string type = "topping";
  // Library symbol of one falling piece; each frame is a variant.
  std::string pieceName = "movieclipname";
  // Side distance of the left and right test points; also the margin a
  // sideways slide keeps from the space's edges.
  double collisionPaddingX = 10;
  // Depth of the three test points below a node; nodes made outside the
  // cup's mouth rest on the line 400 minus this.
  double collisionPaddingY = 7;
  // Margin kept between a node and the cup's wall.
  double spritePaddingX = 10;
  double rotationMin = 0;
  double rotationMax = 360;
  // How far a half-blocked node slides sideways in one step.
  double nudgeAmount = 5;
  // One node every dropRate steps while pouring.
  double dropRate = 1;
  double maxSpeed = 12;
  bool isSauce = false;
  // Creams settle at their first full contact, at any depth.
  bool isWhippedCream = false;
  // Colour of the wide stroke under each sauce segment.
  std::uint32_t sauceGlowColor = 0x000000;
  // Nodes one bottle or shaker holds; the grading's ideal count per layer.
  double capacity = 20;
  // The palette a sauce's strokes walk through.
  std::vector<std::uint32_t> sauceColors;
  // Stroke widths by segment length (entry 5 for the shortest), for
  // segments whose newer node has settled and for those still falling.
  std::array<double, 6> sauceThicknessDone{2, 2, 3, 3, 4, 4};
  std::array<double, 6> sauceThicknessFall{1, 1, 2, 2, 3, 3};

  bool operator==(const Topping&) const = default;
};

}  // namespace slush
