// One customer of the roster: who they are, two traits, the month of a
// second outfit and their orders. A plain instance is the roster's empty
// index-0 placeholder; the 80 real customers are built from the roster
// table (data/customers/RosterCustomer).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/CustomerOrder.h"

namespace slush {

class CustomerDataFile {
 public:
  CustomerDataFile();
  virtual ~CustomerDataFile() = default;
  CustomerDataFile(const CustomerDataFile&) = delete;
  CustomerDataFile& operator=(const CustomerDataFile&) = delete;

  std::string customerName = "Placeholder";                    // display name, also the key other tables use
  std::vector<std::shared_ptr<CustomerOrder>> customerOrders;  // in the order added
  std::string customerClipName = "Placeholder";                // names the figure's library parts
  std::string customerFirstGame = "Gaffo's Crustwell";
  std::string thumbColor = "lime";  // frame label of the customer card
  bool isCloser = false;
  bool isHuge = false;
  int holidayOutfit = 0;  // month of the second outfit, 0 = never

  // A definition sets its fields here and calls setupOrder() once. A derived
  // class runs it from its own constructor (see construct()); the base's does
  // nothing, so a plain record keeps every default and has no order.
  virtual void initCustomerData() {}
  void addCustomerOrder(CustomerOrder order);
  // The first order of that month, else the first all-year (month 0) order,
  // else none. A January order counts only in a new year.
  std::shared_ptr<const CustomerOrder> getCustomerOrder(int month = 0, bool newYear = false) const;
  // The base adds the default order: medium, strawberries, chocosyrup,
  // mediumblend, whippedcream, chocotop, sprinkles, one row with a cherry in
  // the centre.
  virtual void setupOrder();
  virtual void verifyOrder() {}

 protected:
  // Runs the set-up hook of the class being built; call it at the end of a
  // derived constructor (a base constructor cannot reach the override).
  void construct() { initCustomerData(); }

 private:
  bool verifyMonth(const std::string&, int) const { return false; }
};

}  // namespace slush
