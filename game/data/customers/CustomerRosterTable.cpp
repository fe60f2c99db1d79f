#include "data/customers/CustomerRosterTable.h"

#include <algorithm>
#include <cmath>
#include <set>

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

const Loaded& loaded() {
  static const Loaded table = [] {
    Loaded t;
    const rt::EmbeddedFile* file = nullptr;
    for (const auto& f : slush_embedded_customer_roster())
      if (f.path == kTableFile) file = &f;
    if (!file) {
      t.problems.push_back("customer table: " + std::string(kTableFile) + " is not compiled in");
      return t;
    }
    t.rows = CustomerRosterTable::parse(file->data, t.problems);
    std::vector<std::string> more = CustomerRosterTable::validate(t.rows);
    t.problems.insert(t.problems.end(), more.begin(), more.end());
    return t;
  }();
  return table;
}

std::string withoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out.push_back(c);
  return out;
}

bool isIn(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

class RowChecker {
 public:
  RowChecker(std::vector<std::string>& problems, size_t index) : problems_(problems), index_(index) {}

  void fail(const std::string& field, const std::string& what) {
    problems_.push_back("customer table: customer " + std::to_string(index_) + ", " + field + ": " + what);
  }

  // A string field; answers "" after reporting when it is absent or not text.
  std::string text(const rt::Value& row, const char* field, bool required) {
    const rt::Value& v = row.get(field);
    if (v.isUndefined()) {
      if (required) fail(field, "missing");
      return "";
    }
    if (!v.isString()) {
      fail(field, std::string("expected text, found ") + v.typeName());
      return "";
    }
    return v.getString();
  }

  void flag(const rt::Value& row, const char* field) {
    const rt::Value& v = row.get(field);
    if (!v.isUndefined() && !v.isBool()) fail(field, std::string("expected true or false, found ") + v.typeName());
  }

  void id(const rt::Value& order, const char* field, bool (*inGroup)(std::string_view), const char* group) {
    std::string value = text(order, field, true);
    if (order.get(field).isString() && !inGroup(value))
      fail(std::string("order.") + field, "\"" + value + "\" is not a " + group);
  }

  void order(const rt::Value& order) {
    if (!order.isObject()) {
      fail("order", std::string("expected an object, found ") + order.typeName());
      return;
    }
    id(order, "size", &FoodData::isSize, "cup size");
    id(order, "mixable", &FoodData::isMixable, "mix-in");
    id(order, "syrup", &FoodData::isMixingSyrup, "syrup");
    id(order, "blend", &FoodData::isBlend, "blend");
    size_t rows = 4;
    const rt::Value& toppings = order.get("toppings");
    if (!toppings.isArray() || toppings.size() == 0) {
      fail("order.toppings", "expected a list starting with a cream");
    } else {
      std::set<std::string> seen;
      int stage = 0;  // 0 cream, 1 sauces, 2 shaken toppings
      for (size_t i = 0; i < toppings.size(); ++i) {
        const rt::Value& t = toppings.at(i);
        std::string field = "order.toppings[" + std::to_string(i) + "]";
        if (!t.isString()) {
          fail(field, "expected an ingredient id");
          continue;
        }
        const std::string& tid = t.getString();
        if (!seen.insert(tid).second) fail(field, "\"" + tid + "\" is poured twice");
        if (i == 0) {
          if (!FoodData::isCream(tid)) fail(field, "\"" + tid + "\" is not a cream");
        } else if (FoodData::isSauce(tid)) {
          if (stage > 1) fail(field, "sauce \"" + tid + "\" after a shaken topping");
          stage = 1;
        } else if (FoodData::isShaker(tid)) {
          stage = 2;
        } else {
          fail(field, "\"" + tid + "\" is not a sauce or shaken topping");
        }
      }
      rows += toppings.size();
    }
    const rt::Value& placeables = order.get("placeables");
    if (!placeables.isUndefined() && !placeables.isArray()) {
      fail("order.placeables", "expected a list of rows");
    } else if (placeables.isArray()) {
      for (size_t r = 0; r < placeables.size(); ++r) {
        const rt::Value& row = placeables.at(r);
        std::string field = "order.placeables[" + std::to_string(r) + "]";
        if (!row.isArray() || row.size() != 3) {
          fail(field, "expected three slots");
          continue;
        }
        bool anyPiece = false;
        for (size_t s = 0; s < 3; ++s) {
          const rt::Value& slot = row.at(s);
          if (!slot.isString() || (!slot.getString().empty() && !FoodData::isPlaceable(slot.getString())))
            fail(field, "slot " + std::to_string(s) + " is not a placeable piece or \"\"");
          else if (!slot.getString().empty())
            anyPiece = true;
        }
        if (!anyPiece) fail(field, "row holds no piece");
      }
      rows += placeables.size();
    }
    if (rows > CustomerOrder::MAX_ROWS)
      fail("order",
           std::to_string(rows) + " rows, more than a ticket shows (" + std::to_string(CustomerOrder::MAX_ROWS) + ")");
  }

 private:
  std::vector<std::string>& problems_;
  size_t index_;
};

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

rt::ValueArray CustomerRosterTable::parse(std::string_view json, std::vector<std::string>& problems) {
  std::string error;
  rt::Value table = rt::Value::fromJson(json, &error);
  if (!error.empty()) {
    problems.push_back("customer table: cannot be read: " + error);
    return {};
  }
  if (!table.isArray()) {
    problems.push_back(std::string("customer table: expected a list of customers, found ") + table.typeName());
    return {};
  }
  return table.getArray();
}

std::vector<std::string> CustomerRosterTable::validate(const rt::ValueArray& rows) {
  std::vector<std::string> problems;
  if (rows.size() != CUSTOMER_COUNT)
    problems.push_back("customer table: " + std::to_string(rows.size()) + " customers, expected " +
                       std::to_string(CUSTOMER_COUNT));
  std::set<std::string> names;
  std::set<std::string> clips;
  for (size_t i = 0; i < rows.size(); ++i) {
    const rt::Value& row = rows[i];
    size_t index = i + 1;
    RowChecker check(problems, index);
    if (!row.isObject()) {
      check.fail("row", std::string("expected an object, found ") + row.typeName());
      continue;
    }
    std::string name = check.text(row, "name", true);
    std::string clip = check.text(row, "clip", true);
    std::string className = check.text(row, "class", true);
    if (name.empty()) check.fail("name", "empty");
    if (clip != withoutBlanks(name)) check.fail("clip", "\"" + clip + "\" is not the name without blanks");
    if (className != "Customer" + clip) check.fail("class", "\"" + className + "\" is not Customer + clip name");
    if (!name.empty() && !names.insert(name).second) check.fail("name", "\"" + name + "\" is used twice");
    if (!clip.empty() && !clips.insert(clip).second) check.fail("clip", "\"" + clip + "\" is used twice");
    std::string color = check.text(row, "color", true);
    if (!isIn(colorLabels(), color)) check.fail("color", "\"" + color + "\" is not a card colour");
    check.text(row, "title", false);
    check.flag(row, "closer");
    check.flag(row, "huge");
    bool closer = row.get("closer").boolOr(false);
    if (closer != (index <= static_cast<size_t>(CLOSER_COUNT)))
      check.fail("closer", closer ? "only indexes 1 to 7 are closers" : "indexes 1 to 7 are the closers");
    const rt::Value& outfit = row.get("outfit");
    if (!outfit.isUndefined()) {
      double m = outfit.numberOr(-1);
      if (m < 0 || m > 12 || std::floor(m) != m) check.fail("outfit", "expected a month from 0 to 12");
    }
    const rt::Value& order = row.get("order");
    if (!order.isUndefined())
      check.order(order);
    else if (index != 1)
      check.fail("order", "missing (only the food critic has none)");
  }
  // Lookups by name answer the first match, so no clip name may equal
  // another customer's display name.
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string clip = rows[i].get("clip").stringOr("");
    std::string name = rows[i].get("name").stringOr("");
    if (clip != name && names.count(clip))
      RowChecker(problems, i + 1).fail("clip", "\"" + clip + "\" is another customer's name");
  }
  return problems;
}

}  // namespace slush
