/*
 * Turns the JSON table of pourables into checked Topping records and finds them by id. The
 * constructor passes each row to readRow, which starts from a default Topping and overwrites the
 * fields one by one, then checks the fields that depend on each other. shared() builds the game's
 * table once, and find and get scan its records in table order.
 */
#include "models/toppings/ToppingTable.h"

#include <algorithm>
#include <set>

#include "data/CatalogReader.h"

namespace slush {

namespace {

constexpr double kMaxDistance = 484;  // the width of the pour space
constexpr size_t kMaxPalette = 64;

// The result has room for six widths, so the copy relies on the reader holding the list to the
// length 6 passed to it.
std::array<double, 6> widths(CatalogReader::Row& row, std::string_view key, const std::array<double, 6>& fallback) {
  const std::vector<double> list = row.numberListOr(key, {fallback.begin(), fallback.end()}, 6, 0.5, 40);
  std::array<double, 6> out{};
  std::copy(list.begin(), list.end(), out.begin());
  return out;
}

Topping readRow(CatalogReader::Row& row, std::set<std::string>& seen) {
  Topping t;
  t.type = row.requireTag(&seen);
  t.pieceName = row.stringOr("pieceName", t.pieceName);
  t.collisionPaddingX = row.numberOr("collisionPaddingX", t.collisionPaddingX, 0, kMaxDistance);
  t.collisionPaddingY = row.numberOr("collisionPaddingY", t.collisionPaddingY, 0, kMaxDistance);
  t.spritePaddingX = row.numberOr("spritePaddingX", t.spritePaddingX, 0, 30);
  t.rotationMin = row.numberOr("rotationMin", t.rotationMin, -360, 360);
  t.rotationMax = row.numberOr("rotationMax", t.rotationMax, -360, 360);
  t.nudgeAmount = row.numberOr("nudgeAmount", t.nudgeAmount, 0, kMaxDistance);
  t.dropRate = row.intOr("dropRate", static_cast<int>(t.dropRate), 1, 1000);
  t.maxSpeed = row.numberOr("maxSpeed", t.maxSpeed, 2, 400);
  t.isSauce = row.boolOr("isSauce", t.isSauce);
  t.isWhippedCream = row.boolOr("isWhippedCream", t.isWhippedCream);
  t.sauceGlowColor = row.colorOr("sauceGlowColor", t.sauceGlowColor);
  t.capacity = row.intOr("capacity", static_cast<int>(t.capacity), 1, 1000);
  t.sauceColors = row.colorListOr("sauceColors", t.sauceColors, kMaxPalette);
  t.sauceThicknessDone = widths(row, "sauceThicknessDone", t.sauceThicknessDone);
  t.sauceThicknessFall = widths(row, "sauceThicknessFall", t.sauceThicknessFall);
  // Checked after both reads because either bound may be the default: a row giving only
  // rotationMax -10 fails here, since rotationMin is still 0.
  if (t.rotationMin > t.rotationMax) row.fail("rotationMin is above rotationMax");
  if (t.isSauce && t.isWhippedCream) row.fail("a topping cannot be both a sauce and a cream");
  // The palette walk turns at both ends, so a sauce needs two colours.
  if (t.isSauce && t.sauceColors.size() < 2) row.fail("a sauce needs at least two colours in sauceColors");
  // The default pieceName is only a placeholder, so a row that still has it has named no art.
  // Sauces may keep it.
  if (!t.isSauce && t.pieceName == Topping().pieceName) row.fail("a topping that is not a sauce needs its pieceName");
  return t;
}

}  // namespace

ToppingTable::ToppingTable(std::string source, std::string_view json) {
  CatalogReader reader(std::move(source), json);
  std::set<std::string> seen;
  records_ = reader.readRows<Topping>([&](CatalogReader::Row& row) { return readRow(row, seen); });
}

// The local static is built on the first call, and a bad table throws from there. Its records
// never change afterwards, so pointers and references into them stay good.
const ToppingTable& ToppingTable::shared() {
  static const ToppingTable table("pourables.json", CatalogReader::embeddedText("pourables.json"));
  return table;
}

const Topping* ToppingTable::find(std::string_view id) const {
  for (const Topping& t : records_)
    if (t.type == id) return &t;
  return nullptr;
}

const Topping& ToppingTable::get(std::string_view id) const {
  if (const Topping* t = find(id)) return *t;
  throw UnknownTopping("no pourable topping with the id \"" + std::string(id) + "\"");
}

}  // namespace slush
