// The floats of the customer parade, in running order, with the customers
// who ride them, and the one count of floats that both the parade and the
// between-days panel use: the parade records it when it is watched
// (seenFloatsInParade), and the panel lights its new-float star when the
// count has grown since.
//
// The count holds the player's own float ("slushmont", always in the
// parade) and every other counted float with at least one rider served; the
// founder's float and "sprinklow" are not counted.
#pragma once

#include <string>
#include <vector>

namespace slush {

class CustomerData;
class UserData;

class ParadeFloats {
 public:
  ParadeFloats() = delete;

  struct Float {
    std::string id;
    // Riders by customer name (or art name), in riding order; the player's
    // own float carries worker figures instead and lists none.
    std::vector<std::string> riders;
    // Always in the parade, whoever has been served.
    bool alwaysShown = false;
    // Part of the float count.
    bool counted = true;
  };

  // Every float of the parade, in running order.
  static const std::vector<Float>& floats();
  // The float with that id, or null.
  static const Float* find(const std::string& id);

  // True when at least one order of the customer has been served. A name
  // the roster lacks counts as never served.
  static bool hasServed(const CustomerData& roster, const UserData& profile, const std::string& name);
  // Whether the float rides in a parade watched now: always for the
  // player's own float, else when one of its riders has been served.
  static bool isInParade(const Float& f, const CustomerData& roster, const UserData& profile);
  // The floats a parade watched now would show, among the counted ones.
  static int countFloatsInParade(const CustomerData& roster, const UserData& profile);
};

}  // namespace slush
