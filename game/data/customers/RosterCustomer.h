// A customer definition filled from one row of the roster table
// (CustomerRosterTable). Fields the row leaves out keep the base record's
// defaults; a row without an order keeps the base's default order.
#pragma once

#include <string>

#include "data/CustomerDataFile.h"
#include "rt/value.h"

namespace slush {

class RosterCustomer : public CustomerDataFile {
 public:
  explicit RosterCustomer(rt::Value row);

  // "Customer" + clip name, the name the definition goes by.
  std::string className;

  void initCustomerData() override;
  void setupOrder() override;

 private:
  rt::Value row_;
};

}  // namespace slush
