// Careers played by the player robot on a save folder on disk: days one to
// three at each skill, every order made through the pointer. Each day must
// close once, leave a save that a fresh start loads back the same, add its
// points to the total, and perfect play must earn stars and rank up.
// Pictures of the perfect run go to $SLUSH_SHOTS_DIR/career when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <ostream>

#include "Robot.h"
#include "core/GameModule.h"
#include "data/UserData.h"

namespace slush::test {
namespace {

using autoplay::DayResult;
using autoplay::Robot;
using autoplay::RobotOptions;
using autoplay::Skill;

struct TempFolder {
  TempFolder() {
    path = std::filesystem::temp_directory_path() /
           ("slush-career-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path;
};

RobotOptions optionsFor(Skill skill, const std::filesystem::path& dir) {
  RobotOptions o;
  o.skill = skill;
  o.seed = 7;
  o.slot = 2;
  o.saveDir = dir;
  if (const char* shots = std::getenv("SLUSH_SHOTS_DIR"); shots && skill == Skill::Perfect)
    o.shotsDir = std::filesystem::path(shots) / "career";
  return o;
}

// What a profile holds that a save must keep.
struct Held {
  double day, points, tips, rank, stars;
  bool operator==(const Held&) const = default;
};
Held held(const UserData& u) {
  return {u.currentDay, u.getTotalPoints(), u.totalTips, u.getRank(),
          std::accumulate(u.customerStars.begin(), u.customerStars.end(), 0.0)};
}
std::ostream& operator<<(std::ostream& os, const Held& h) {
  return os << "day " << h.day << ", points " << h.points << ", tips " << h.tips << ", rank " << h.rank << ", stars "
            << h.stars;
}

class CareerRun : public ::testing::TestWithParam<Skill> {};

// Each day is played by a fresh start of the game on the folder, as a
// player who quits between days: it must find the profile the last day
// left.
TEST_P(CareerRun, DaysOneToThreeCloseOnceSaveAndScoreAsGraded) {
  TempFolder folder;
  std::optional<Held> saved;
  double firstRank = 0;
  std::vector<DayResult> days;
  for (int day = 1; day <= 3; ++day) {
    Robot robot(optionsFor(GetParam(), folder.path));
    ASSERT_TRUE(robot.boot()) << robot.failure();
    UserData& u = *robot.game()->userData;
    if (saved) {
      EXPECT_EQ(held(u), *saved) << "the save of day " << day - 1 << " loads back otherwise";
    }
    if (day == 1) firstRank = u.getRank();
    const double pointsBefore = u.getTotalPoints();
    DayResult result;
    ASSERT_TRUE(robot.playDay(result)) << robot.failure();
    EXPECT_EQ(result.day, day);
    EXPECT_EQ(result.closings, 1);
    EXPECT_EQ(u.currentDay, day + 1);
    ASSERT_FALSE(result.orders.empty());
    EXPECT_EQ(result.orders.size(), static_cast<size_t>(result.lineup)) << "every customer of the day is served";
    // The day's points are its orders' totals, and they join the total.
    double total = 0;
    for (const auto& order : result.orders) total += order.total;
    EXPECT_NEAR(result.points, total, 0.5 * static_cast<double>(result.orders.size()));
    EXPECT_EQ(result.totalPoints, pointsBefore + result.points);
    saved = held(u);
    days.push_back(result);
    EXPECT_EQ(robot.errorLines(), std::vector<std::string>{});
  }
  if (GetParam() == Skill::Perfect) {
    EXPECT_GT(saved->stars, 0);
    EXPECT_GT(days.back().rank, firstRank);
    for (const auto& day : days)
      for (const auto& order : day.orders) {
        // What the hand controls grades high; the waits are the lineup's.
        EXPECT_GE(order.build, 95) << "day " << day.day << " customer " << order.customer;
        EXPECT_GE(order.mix, 95) << "day " << day.day << " customer " << order.customer;
        EXPECT_GE(order.topping, 85) << "day " << day.day << " customer " << order.customer;
        EXPECT_GT(order.tip, 0) << "day " << day.day << " customer " << order.customer;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Skills, CareerRun, ::testing::Values(Skill::Perfect, Skill::Average, Skill::Sloppy),
                         [](const ::testing::TestParamInfo<Skill>& skill) {
                           return std::string(autoplay::skillName(skill.param));
                         });

}  // namespace
}  // namespace slush::test
