// Pour parameters of one topping, kept by ToppingData. The topping station
// uses its own per-topping classes; nothing in the game makes one of these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace slush {

class ToppingItem {
 public:
  // Note the argument order: month comes third, capacity fourth.
  ToppingItem(std::string type, std::string pieceName, int month, double capacity, double collisionPaddingX,
              double collisionPaddingY, double nudgeAmount, double dropRate, double maxSpeed, bool isSauce = false,
              const std::vector<std::uint32_t>* sauceColors = nullptr, std::uint32_t sauceGlowColor = 0,
              double rotationMin = 0, double rotationMax = 360);

  std::string type = "topping";
  std::string pieceName = "topping_piece";
  double collisionPaddingX = 10;
  double collisionPaddingY = 7;
  double rotationMin = 0;
  double rotationMax = 360;
  double nudgeAmount = 5;
  double dropRate = 1;
  double maxSpeed = 12;
  bool isSauce = false;
  std::uint32_t sauceGlowColor = 0;
  double capacity = 20;
  int month = 0;
  std::vector<std::uint32_t> sauceColors;
  std::vector<double> sauceThicknessDone{3, 3, 3, 3, 3, 3};
  std::vector<double> sauceThicknessFall{2, 2, 2, 2, 2, 2};
};

}  // namespace slush
