/*
 * Fills a customer record from one stored roster row. The constructor keeps the row and then calls
 * construct(). Both overrides read that row, and initCustomerData ends by calling setupOrder,
 * which builds the one stored order or hands over to the base class.
 */
#include "data/customers/RosterCustomer.h"

namespace slush {

namespace {
std::vector<std::string> texts(const rt::Value& list) {
  std::vector<std::string> out;
  if (!list.isArray()) return out;
  for (const rt::Value& v : list.getArray())
    if (v.isString()) out.push_back(v.getString());
  return out;
}
}  // namespace

RosterCustomer::RosterCustomer(rt::Value row) : row_(std::move(row)) {
  // Runs from this constructor because a virtual call made while the base is being built would not
  // reach the overrides here, and row_ would not exist yet.
  construct();
}

void RosterCustomer::initCustomerData() {
  customerName = row_.get("name").stringOr(customerName);
  customerClipName = row_.get("clip").stringOr(customerClipName);
  className = row_.get("class").stringOr("Customer" + customerClipName);
  thumbColor = row_.get("color").stringOr(thumbColor);
  customerFirstGame = row_.get("title").stringOr(customerFirstGame);
  isCloser = row_.get("closer").boolOr(false);
  isHuge = row_.get("huge").boolOr(false);
  double outfit = row_.get("outfit").numberOr(0);
  // The range is tested before the cast, so 13, -1 or 12.5 gives 0, while 3.7 is cut to 3.
  holidayOutfit = outfit >= 0 && outfit <= 12 ? static_cast<int>(outfit) : 0;
  setupOrder();
}

void RosterCustomer::setupOrder() {
  const rt::Value& stored = row_.get("order");
  if (!stored.isObject()) {
    CustomerDataFile::setupOrder();
    return;
  }
  CustomerOrder order(0);
  order.size = stored.get("size").stringOr(order.size);
  order.mixable = stored.get("mixable").stringOr(order.mixable);
  order.syrup = stored.get("syrup").stringOr(order.syrup);
  order.blend = stored.get("blend").stringOr(order.blend);
  std::vector<std::string> toppings = texts(stored.get("toppings"));
  // The guard is needed because front() and begin() + 1 are undefined on an empty list.
  if (!toppings.empty()) {
    order.addTopping(toppings.front());
    order.addToppings(std::vector<std::string>(toppings.begin() + 1, toppings.end()));
  }
  const rt::Value& rows = stored.get("placeables");
  if (rows.isArray())
    for (const rt::Value& row : rows.getArray())
      order.addPlaceables(row.at(0).stringOr(""), row.at(1).stringOr(""), row.at(2).stringOr(""));
  addCustomerOrder(std::move(order));
}

}  // namespace slush
