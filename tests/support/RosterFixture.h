// A roster wired to a stand-in profile (a new slot) and a worker gender.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/CustomerData.h"
#include "support/StandInProfile.h"
#include "support/TraceCapture.h"

namespace slush::test {

class RosterFixture : public ::testing::Test {
 protected:
  RosterFixture() {
    roster.setProfile(&profile);
    roster.setWorkerGenderSource([this] { return gender; });
  }

  static std::vector<std::vector<std::string>> rowsOf(const OrderArray& array) {
    std::vector<std::vector<std::string>> rows;
    for (const OrderRowPtr& row : array) rows.push_back(*row);
    return rows;
  }

  TraceCapture trace;
  StandInProfile profile;
  std::optional<std::string> gender = "male";
  CustomerData roster;
};

}  // namespace slush::test
