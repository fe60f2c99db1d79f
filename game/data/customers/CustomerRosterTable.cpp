/*
 * Loads the customer table compiled into the game, checks it and serves its rows together with the
 * problems found. The first call to rows() or problems() does the work, and both then read the
 * same stored result. Checks refuse a value by throwing the catalogue reader's error, which
 * collect() turns into a line of text, so one faulty customer does not stop the others from being
 * checked. Problems do not remove rows: callers get what was parsed, even when validation objects
 * to it.
 */
#include "data/customers/CustomerRosterTable.h"

#include <algorithm>
#include <optional>
#include <set>

#include "data/CatalogReader.h"
#include "data/CustomerOrder.h"
#include "data/FoodData.h"
#include "embedded_customer_roster.h"

namespace slush {

namespace {

constexpr std::string_view kTableFile = "roster.json";

struct Loaded {
  rt::ValueArray rows;
  std::vector<std::string> problems;
};

// The static local is built once, on first use, and the references handed out stay valid until the
// program ends. A missing table leaves no rows and one problem instead of throwing.
const Loaded& loaded() {
  static const Loaded table = [] {
    Loaded t;
    const rt::EmbeddedFile* file = nullptr;
    for (const auto& f : rt_embedded_customer_roster())
      if (f.path == kTableFile) file = &f;
    if (!file) {
      t.problems.push_back("catalogue table " + std::string(kTableFile) + " is not compiled into the game");
      return t;
    }
    // Parse problems come first in the list. After a failed parse the rows are empty, and
    // validate() still runs on them.
    t.rows = CustomerRosterTable::parse(file->data, t.problems);
    std::vector<std::string> more = CustomerRosterTable::validate(t.rows);
    t.problems.insert(t.problems.end(), more.begin(), more.end());
    return t;
  }();
  return table;
}

// Removes spaces only; tabs and punctuation stay.
std::string withoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out.push_back(c);
  return out;
}

bool isIn(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Runs one check, turning a refusal into a problem of the list.
template <typename Check>
void collect(std::vector<std::string>& problems, Check check) {
  // The first refusal ends the check, so one call adds at most one problem. Exceptions of other
  // types are not caught here.
  try {
    check();
  } catch (const CatalogReader::Error& e) {
    problems.push_back(e.what());
  }
}

// The group test is passed as a plain function, so one helper serves size, mix-in, syrup and
// blend. The group text appears only in the message.
void checkId(CatalogReader::Row& order, const char* key, bool (*inGroup)(std::string_view), const char* group) {
  std::string value = order.requireString(key);
  if (!inGroup(value)) order.failField(key, "\"" + value + "\" is not a " + group);
}

// The toppings: a cream first, then sauces, then shaken toppings, none twice.
size_t checkToppings(CatalogReader::Row& order) {
  const rt::Value* toppings = order.raw("toppings");
  // The lines below use the list without testing it again, so they rely on failField() throwing
  // and not returning.
  if (!toppings || !toppings->isArray() || toppings->size() == 0)
    order.failField("toppings", "expected a list starting with a cream");
  std::set<std::string> seen;
  // The stage moves only forward. Cream, sauce, shaken topping, sauce is refused at toppings[3],
  // because the stage is already 2 when the second sauce arrives.
  int stage = 0;  // 0 cream, 1 sauces, 2 shaken toppings
  for (size_t i = 0; i < toppings->size(); ++i) {
    const rt::Value& t = toppings->at(i);
    const std::string key = "toppings[" + std::to_string(i) + "]";
    if (!t.isString()) order.failField(key, "expected an ingredient id");
    const std::string& tid = t.getString();
    // Tested before the kind, so a repeated cream is reported as poured twice and not as a wrong
    // ingredient.
    if (!seen.insert(tid).second) order.failField(key, "\"" + tid + "\" is poured twice");
    if (i == 0) {
      if (!FoodData::isCream(tid)) order.failField(key, "\"" + tid + "\" is not a cream");
    } else if (FoodData::isSauce(tid)) {
      if (stage > 1) order.failField(key, "sauce \"" + tid + "\" after a shaken topping");
      stage = 1;
    } else if (FoodData::isShaker(tid)) {
      stage = 2;
    } else {
      order.failField(key, "\"" + tid + "\" is not a sauce or shaken topping");
    }
  }
  return toppings->size();
}

// The placeable rows: three slots each, a piece id or "", at least one piece.
size_t checkPlaceables(CatalogReader::Row& order) {
  const rt::Value* placeables = order.raw("placeables");
  // The field may be left out, and an empty list is accepted too; both count as no rows.
  if (!placeables) return 0;
  if (!placeables->isArray()) order.failField("placeables", "expected a list of rows");
  for (size_t r = 0; r < placeables->size(); ++r) {
    const rt::Value& row = placeables->at(r);
    const std::string key = "placeables[" + std::to_string(r) + "]";
    if (!row.isArray() || row.size() != 3) order.failField(key, "expected three slots");
    bool anyPiece = false;
    for (size_t slot = 0; slot < 3; ++slot) {
      const rt::Value& piece = row.at(slot);
      if (!piece.isString() || (!piece.getString().empty() && !FoodData::isPlaceable(piece.getString())))
        order.failField(key, "slot " + std::to_string(slot) + " is not a placeable piece or \"\"");
      // getString() can be called here because a slot that is not text has already been refused
      // above.
      anyPiece = anyPiece || !piece.getString().empty();
    }
    if (!anyPiece) order.failField(key, "row holds no piece");
  }
  return placeables->size();
}

void checkOrder(CatalogReader::Row& row, CatalogReader::Row& order) {
  checkId(order, "size", &FoodData::isSize, "cup size");
  checkId(order, "mixable", &FoodData::isMixable, "mix-in");
  checkId(order, "syrup", &FoodData::isMixingSyrup, "syrup");
  checkId(order, "blend", &FoodData::isBlend, "blend");
  // The 4 stands for size, mix-in, syrup and blend, one row each. A cream, two sauces, one shaken
  // topping and two placeable rows make 4 + 4 + 2 = 10.
  const size_t rows = 4 + checkToppings(order) + checkPlaceables(order);
  order.finish();
  if (rows > CustomerOrder::MAX_ROWS)
    row.failField("order", std::to_string(rows) + " rows, more than a ticket shows (" +
                               std::to_string(CustomerOrder::MAX_ROWS) + ")");
}

// One customer; `index` is its customer index (row + 1).
void checkCustomer(CatalogReader::Row& row, size_t index, std::set<std::string>& names, std::set<std::string>& clips) {
  // The number alone labels the row until the name has been read, so a missing name can still be
  // traced to its customer.
  row.setLabel("customer " + std::to_string(index));
  const std::string name = row.requireString("name");
  row.setLabel("customer " + std::to_string(index) + ", " + name);
  const std::string clip = row.requireString("clip");
  const std::string className = row.requireString("class");
  // Clip and class both derive from the display name: "Snow Fan" needs the clip "SnowFan" and the
  // class "CustomerSnowFan".
  if (clip != withoutBlanks(name)) row.failField("clip", "\"" + clip + "\" is not the name without blanks");
  if (className != "Customer" + clip) row.failField("class", "\"" + className + "\" is not Customer + clip name");
  // The sets are shared by the whole validation run, so the first holder of a name passes and the
  // later one is reported.
  if (!names.insert(name).second) row.failField("name", "\"" + name + "\" is used twice");
  if (!clips.insert(clip).second) row.failField("clip", "\"" + clip + "\" is used twice");
  const std::string color = row.requireString("color");
  if (!isIn(CustomerRosterTable::colorLabels(), color))
    row.failField("color", "\"" + color + "\" is not a card colour");
  // The values are not needed here; the calls only put the optional fields through the reader.
  row.stringOr("title", "");
  row.boolOr("huge", false);
  const bool closer = row.boolOr("closer", false);
  // Checked both ways: an index within the closer count must carry the flag, and a later one must
  // not. The messages spell out 1 to 7, so they have to change along with CLOSER_COUNT.
  if (closer != (index <= static_cast<size_t>(CustomerRosterTable::CLOSER_COUNT)))
    row.failField("closer", closer ? "only indexes 1 to 7 are closers" : "indexes 1 to 7 are the closers");
  row.intOr("outfit", 0, 0, 12);
  // Customer 1 may go without an order, but one that is given is checked like the rest.
  if (std::optional<CatalogReader::Row> order = row.objectOr("order"))
    checkOrder(row, *order);
  else if (index != 1)
    row.fail("missing field 'order' (only the food critic has none)");
  row.finish();
}

}  // namespace

const rt::ValueArray& CustomerRosterTable::rows() {
  return loaded().rows;
}

const std::vector<std::string>& CustomerRosterTable::problems() {
  return loaded().problems;
}

const std::vector<std::string>& CustomerRosterTable::colorLabels() {
  static const std::vector<std::string> labels{
      "bluepurple", "brown",   "deepred", "dovetack", "dustyblue", "emerald", "fire",    "forest", "lightred",
      "lime",       "midblue", "midred",  "pink",     "purple",    "seafoam", "skyblue", "yellow", "yelloworange"};
  return labels;
}

// Adds to the caller's list without clearing it, and gives back no rows on failure.
rt::ValueArray CustomerRosterTable::parse(std::string_view json, std::vector<std::string>& problems) {
  try {
    return CatalogReader(std::string(kTableFile), json).rows().getArray();
  } catch (const CatalogReader::Error& e) {
    problems.push_back(e.what());
    return {};
  }
}

std::vector<std::string> CustomerRosterTable::validate(const rt::ValueArray& rows) {
  std::vector<std::string> problems;
  // Optional because the reader is built inside a check; if that is refused, there is nothing to
  // read rows from and validation stops.
  std::optional<CatalogReader> reader;
  collect(problems, [&] { reader.emplace(std::string(kTableFile), rt::Value(rows)); });
  if (!reader) return problems;
  // A wrong count is reported, but the rows present are still checked one by one.
  if (rows.size() != CUSTOMER_COUNT)
    collect(problems, [&] {
      reader->fail(std::to_string(rows.size()) + " customers, expected " + std::to_string(CUSTOMER_COUNT));
    });
  std::set<std::string> names;
  std::set<std::string> clips;
  for (size_t i = 0; i < rows.size(); ++i) {
    CatalogReader::Row row = reader->row(i);
    collect(problems, [&] { checkCustomer(row, i + 1, names, clips); });
  }
  // Lookups by name answer the first match, so no clip name may equal
  // another customer's display name.
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string clip = rows[i].get("clip").stringOr("");
    const std::string name = rows[i].get("name").stringOr("");
    // Runs as a second pass because a clip may clash with a customer further down, whose name is
    // not in the set during the first. A one-word name equals its own clip, which the first
    // comparison lets through.
    if (clip != name && names.count(clip))
      collect(problems, [&] {
        CatalogReader::Row row = reader->row(i);
        row.setLabel("customer " + std::to_string(i + 1) + ", " + name);
        row.failField("clip", "\"" + clip + "\" is another customer's name");
      });
  }
  return problems;
}

}  // namespace slush
