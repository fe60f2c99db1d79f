// Idle poses near the lobby's furniture: who may use which piece, the pose
// each special gives, the cabinets that take one player, the plain poses
// with their devices and the few frames' head start that never leaves the
// pose.
#include "data/FurniData.h"
#include "data/GameData.h"
#include "floor/FloorFixture.h"
#include "models/FurnitureItem.h"

namespace slush::test {
namespace {

// A figure with every pose label (a section of 20 frames each) and the four
// props, so the choices can be read back from the label played.
std::string poseFigure() {
  std::vector<std::string> labels = {"walk", "stand"};
  for (int v = 1; v <= 4; ++v) {
    for (const char* p : {"stand1_", "stand2_", "stand3_", "standphone1_", "standphone2_", "standds1_", "dance1_",
                          "dance2_", "dance3_"})
      labels.push_back(p + std::to_string(v));
    for (const char* p : {"playgame", "chewgum", "readpaper", "drinkcoffee"}) labels.push_back(p + std::to_string(v));
  }
  // The last pose is short: six frames, less than the longest head start.
  std::erase(labels, "stand3_4");
  labels.push_back("stand3_4");
  std::string labelText;
  for (size_t i = 0; i < labels.size(); ++i)
    labelText += (i ? ", \"" : "\"") + labels[i] + "\": " + std::to_string(1 + 20 * i);
  const std::string frames = std::to_string(20 * (labels.size() - 1) + 6);
  return R"({"symbols": [
    {"name": "pose_prop_book", "frames": 3, "labels": {"book": 1, "newspaper": 2, "comics": 3}, "actions": {"1": ["stop"]}},
    {"name": "pose_prop_mug", "frames": 3, "labels": {"coffee": 1, "punch": 2, "soda": 3}, "actions": {"1": ["stop"]}},
    {"name": "pose_prop_device", "frames": 5, "actions": {"1": ["stop"]}},
    {"name": "pose_figure", "frames": )" +
         frames + R"(, "labels": {)" + labelText + R"(},
     "draw": [{"rect": [0, 0, 60, 200], "fill": "#FF0000"}],
     "children": [{"name": "book", "symbol": "pose_prop_book"}, {"name": "mug", "symbol": "pose_prop_mug"},
                  {"name": "phone", "symbol": "pose_prop_device"}, {"name": "handheld", "symbol": "pose_prop_device"}]}
  ]})";
}

class NoLobbyHost : public FurnitureHost {
 public:
  double upscaleAmount() const override { return 1; }
  uint32_t lobbyTrim() const override { return 0xFFFFFF; }
  void toggleMusicMute(const std::string&) override {}
};

class PoseTest : public FloorTest {
 protected:
  PoseTest() {
    rt::AssetSet figure = rt::loadAssets({rt::EmbeddedFile{"pose.json", poseFigure()}});
    EXPECT_TRUE(figure.ok()) << figure.errorText();
    EXPECT_TRUE(rt::registerAssets(h.library(), figure).empty());
    host.figureSymbol = "pose_figure";
  }
  // A piece of furniture of the catalogue standing on a cell of the lobby.
  std::shared_ptr<FurnitureItem> place(const char* tag, int column, int row) {
    const FurniData* data = catalogue.getFurniFromTag(tag);
    EXPECT_TRUE(data) << tag;
    auto item = std::make_shared<FurnitureItem>(furniHost, lobby, *data, column, row, false, true);
    host.furniture.push_back(item);
    return item;
  }
  // A manager on a later day with standing customers in both lines.
  CustomerManager& standing(int waiting, int ordering) {
    CustomerManager& m = managerWith({13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28});
    for (int i = 0; i < waiting + ordering; ++i) m.spawnCustomer();
    walkAll();
    for (int i = 0; i < waiting; ++i) {
      m.orderline.front()->moveToTakeOrder();
      m.orderline.front()->moveToLeaveLine();
    }
    walkAll();
    return m;
  }
  static std::string label(const Customer& c) { return c.clip->currentLabel(); }

  GameData catalogue;
  NoLobbyHost furniHost;
  std::shared_ptr<rt::Container> lobby = std::make_shared<rt::Sprite>();
};

TEST_F(PoseTest, EachSpecialGivesItsPose) {
  struct Case {
    const char* tag;
    const char* pose;
    const char* prop;
    const char* look;
  };
  const Case cases[] = {
      {"furni_arcade_pellow", "playgame", nullptr, nullptr},
      {"furni_gumball_mint", "chewgum", nullptr, nullptr},
      {"furni_halloween_gumball_licorice", "chewgum", nullptr, nullptr},
      {"furni_jukebox", "dance", nullptr, nullptr},
      {"furni_bookshelf", "readpaper", "book", "book"},
      {"furni_newspapers", "readpaper", "book", "newspaper"},
      {"furni_comicbooks", "readpaper", "book", "comics"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    host.furniture.clear();
    place(c.tag, 0, 0);
    CustomerManager& m = standing(1, 0);
    host.draws = {0.5, 0, 0.99};  // v = 3, the only piece, d = 3
    m.updateCustomersForBonuses();
    const std::string expected = std::string(c.pose) + (std::string(c.pose) == "dance" ? "3_3" : "3");
    EXPECT_EQ(label(*m.waitline[0]), expected);
    if (c.prop) {
      EXPECT_EQ(m.waitline[0]->clip->childAs<rt::MovieClip>(c.prop)->currentLabel(), c.look);
    }
    m.destroy();
  }
}

TEST_F(PoseTest, PiecesAreInRangeByColumnsAndRowsAndScorePiecesNever) {
  struct Case {
    const char* name;
    const char* tag;
    int column, row;
    const char* line;
    int position;
    bool inRange;
  };
  const Case cases[] = {
      // Position 1 stands before columns 3 to 5; a two-wide piece from column 2 reaches column 3.
      {"reaches in from the left", "furni_gumball_mint", 2, 0, "waitline", 1, true},
      {"just out of reach", "furni_gumball_mint", 1, 0, "waitline", 1, false},
      {"shared column 5", "furni_gumball_mint", 5, 1, "waitline", 2, true},
      {"shared column 5 again", "furni_gumball_mint", 5, 1, "waitline", 1, true},
      {"the wait line's back row", "furni_gumball_mint", 0, 0, "waitline", 0, true},
      {"not the wait line's front row", "furni_gumball_mint", 0, 2, "waitline", 0, false},
      {"the order line's front row", "furni_gumball_mint", 0, 2, "orderline", 1, false},
      {"the order line's rows", "furni_gumball_mint", 3, 2, "orderline", 1, true},
      {"not the order line's back row", "furni_gumball_mint", 3, 0, "orderline", 1, false},
      {"the last position", "furni_gumball_mint", 14, 1, "waitline", 5, true},
      {"beyond the sixth", "furni_gumball_mint", 14, 1, "waitline", 6, false},
      {"a score piece", "furni_wurstbay_peanuts", 0, 0, "waitline", 0, false},
      {"a piece of no use", "furni_surfboard", 0, 0, "waitline", 0, false},
      {"the head may chew gum", "furni_gumball_mint", 0, 1, "orderline", 0, true},
      {"but not play", "furni_arcade_pellow", 0, 1, "orderline", 0, false},
      {"nor read", "furni_bookshelf", 0, 1, "orderline", 0, false},
      {"the second may play", "furni_arcade_pellow", 0, 1, "orderline", 1, true},
  };
  CustomerManager& m = managerWith({10});
  for (const Case& c : cases) {
    host.furniture.clear();
    place(c.tag, c.column, c.row);
    EXPECT_EQ(m.getBonusesWithinRange(c.line, c.position).size(), c.inRange ? 1u : 0u) << c.name;
  }
  host.furniture.front()->isOccupied = true;
  EXPECT_TRUE(m.getBonusesWithinRange("orderline", 1).empty()) << "an occupied cabinet";
}

TEST_F(PoseTest, ACabinetTakesOnePlayerAndTheWaitLineChoosesFirst) {
  auto cabinet = place("furni_arcade_pellow", 1, 1);  // columns 1 to 5, row 1: both lines reach it
  CustomerManager& m = standing(2, 2);
  host.draws = {0};  // every draw 0: the first piece, variation 1
  m.updateCustomersForBonuses();
  Customer& first = *m.waitline[0];
  EXPECT_EQ(label(first), "playgame1");
  EXPECT_EQ(first.clip->parent(), cabinet->clip.get()) << "inside the cabinet";
  EXPECT_EQ(first.clip->x(), 84);
  EXPECT_EQ(first.clip->y(), -190);
  EXPECT_EQ(first.clip->scaleX(), 0.6);
  EXPECT_TRUE(cabinet->isOccupied);
  EXPECT_EQ(label(*m.waitline[1]), "stand1_1") << "the cabinet is taken: a plain pose";
  EXPECT_EQ(label(*m.orderline[1]), "stand1_1") << "the order line chose after the wait line";

  // Served and moved up: back in the line holder at its new spot first.
  m.deleteCustomer(m.waitline[0]);
  Customer& moved = *m.waitline[0];
  m.updateCustomersForBonuses();
  EXPECT_EQ(label(moved), "playgame1");
  m.resetAllCustomerContainers();
  EXPECT_EQ(moved.clip->parent(), host.holders["waitline_holder"].get());
  EXPECT_EQ(moved.clip->x(), 141);
  EXPECT_EQ(moved.clip->y(), 131);
}

TEST_F(PoseTest, PlainPosesWeighStandsTwiceAndHugeCustomersOnlyStand) {
  CustomerManager& m = standing(1, 0);
  Customer& c = *m.waitline[0];
  struct Case {
    double option;
    const char* label;
    const char* device;
  };
  // Nine options: three stands twice, then two phones and the handheld.
  for (const Case& k : {Case{0.0, "stand1_2", nullptr}, Case{0.25, "stand3_2", nullptr},
                        Case{0.45, "stand2_2", nullptr}, Case{0.7, "standphone1_2", "phone"},
                        Case{0.8, "standphone2_2", "phone"}, Case{0.9, "standds1_2", "handheld"}}) {
    host.draws = {0.3, k.option, 0.3, 0};  // v, option, w = 2, no head start
    m.updateCustomersForBonuses();
    EXPECT_EQ(label(c), k.label);
    // The same look of device every time: customer 13 holds look 13 mod 5 + 1.
    if (k.device) {
      EXPECT_EQ(c.clip->childAs<rt::MovieClip>(k.device)->currentFrame(), 4);
    }
  }
  host.huge.insert(20);
  CustomerManager& big = managerWith({20});
  big.startSpawningCustomers();
  walkAll();
  for (double option : {0.0, 0.5, 0.99}) {
    host.draws = {0, option, 0, 0};
    big.updateCustomersForBonuses();
    EXPECT_EQ(label(*big.orderline[0]).rfind("stand", 0), 0u);
    EXPECT_EQ(label(*big.orderline[0]).find("phone"), std::string::npos);
    EXPECT_EQ(label(*big.orderline[0]).find("ds"), std::string::npos);
  }
}

TEST_F(PoseTest, AHeadStartOfUpToElevenFramesNeverLeavesThePose) {
  CustomerManager& m = standing(1, 0);
  Customer& c = *m.waitline[0];
  host.draws = {0, 0, 0, 0.99};  // stand1_1 and eleven frames on
  m.updateCustomersForBonuses();
  const int start = c.clip->labelFrame("stand1_1");
  EXPECT_EQ(c.clip->currentFrame(), start + 11);
  EXPECT_TRUE(c.clip->isPlaying());
  // A pose shorter than the head start goes no further than its last frame.
  host.draws = {0, 0.25, 0.99, 0.99};  // stand3_4, six frames long, and eleven on
  m.updateCustomersForBonuses();
  EXPECT_EQ(label(c), "stand3_4");
  EXPECT_EQ(c.clip->currentFrame(), c.clip->labelFrame("stand3_4") + 5);
}

TEST_F(PoseTest, WalkersAndCustomersFarDownTheLineKeepWalkingOrStandPlain) {
  place("furni_gumball_mint", 14, 1);
  CustomerManager& m = standing(7, 0);
  m.spawnCustomer();  // on its way in
  host.draws = {0};
  m.updateCustomersForBonuses();
  EXPECT_EQ(label(*m.waitline[5]), "chewgum1") << "position 5 reaches columns 13 to 15";
  EXPECT_EQ(label(*m.waitline[6]), "stand1_1") << "position 6 has nothing in range";
  EXPECT_EQ(label(*m.orderline.back()), "walk");
  EXPECT_TRUE(m.orderline.back()->isWalking);
}

TEST_F(PoseTest, WithoutSpecialFurnitureEveryoneStandsPlain) {
  place("furni_surfboard", 0, 0);
  place("furni_wurstbay_peanuts", 3, 1);
  CustomerManager& m = standing(3, 2);
  host.draws = {0};
  m.updateCustomersForBonuses();
  for (const auto* line : {&m.waitline, &m.orderline})
    for (const auto& c : *line) EXPECT_EQ(label(*c), "stand1_1") << c->customerType;
}

}  // namespace
}  // namespace slush::test
