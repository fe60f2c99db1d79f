// The customer roster: one record per customer, by customer index (1 to 80,
// 0 being an empty placeholder), and every question asked about a customer:
// names and traits, the day's order with locked ingredients substituted, the
// food critic's generated order, and the roster's seeded random generator.
//
// The roster is created before the profile and the worker's look exist; the
// game module attaches them afterwards (setProfile, setWorkerGenderSource).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CustomerDataFile.h"
#include "data/CustomerOrder.h"
#include "rt/geom.h"
#include "rt/value.h"

namespace rt {
class BitmapData;
class MovieClip;
}  // namespace rt

namespace slush {

class GameModule;
class RosterProfile;

class CustomerData {
 public:
  static constexpr int CRITIC_INDEX = 1;
  // Stored key of the customer who is shown as the worker's counterpart.
  inline static const std::string SHARED_WORKER_KEY{"VazuzavOrDirev"};
  // Redraws of the critic's topping pick before it picks among the others.
  static constexpr int CRITIC_REDRAW_LIMIT = 32;

  // The figure rigs' part holders, in filling order, with the suffix of the
  // library part each takes ("customer_" + clip name + suffix).
  struct FigureHolder {
    const char* holder;
    const char* suffix;
    bool required;  // hair and back hair exist only for some customers
    bool outfit;    // frame 1 everyday, frame 2 the holiday outfit
  };
  static const std::vector<FigureHolder>& figureHolders();

  // Where a portrait sheet drawn at a display scale puts its cells.
  struct ThumbLayout {
    double scale = 1;    // u: the display scale, held at maxThumbUpscale
    int cellWidth = 0;   // ceil(41u)
    int cellHeight = 0;  // ceil(55u)
    int perRow = 1;      // cells per sheet row
    int sheetWidth = 0;
    int sheetHeight = 0;  // two cells (portrait over silhouette) per customer
    // Top-left corner of a customer's portrait or silhouette cell.
    rt::Point cellOf(int index, bool silhouette) const;
  };
  static ThumbLayout thumbLayout(double upscale, int customers, double maxUpscale = 2, int maxWidth = 2048);

  explicit CustomerData(GameModule* gameObj = nullptr);
  ~CustomerData();

  GameModule* gameObj = nullptr;
  std::int64_t randomSeed = 1020304;
  // --- the portrait sheet (generateCustomerBitmap) ---
  std::shared_ptr<rt::BitmapData> thumbBMP;
  std::string thumbGender = "???";  // the worker gender the sheet was drawn for
  double maxThumbUpscale = 2;
  int thumbsPerRow = 999;
  int maxThumbBitmapWidth = 2048;
  // The layout the sheet was drawn with; cells are always cut by it, so a
  // display scale that changed since still finds the right cells.
  ThumbLayout thumbLayoutDrawn;
  // The definitions in roster order: index i is entry i - 1.
  std::vector<std::string> customersIncluded;
  // Position i holds the record of customer index i; 0 is the placeholder.
  std::vector<std::unique_ptr<CustomerDataFile>> customerDataFiles;

  // The open profile (not owned; may be null until the profile exists).
  void setProfile(const RosterProfile* profile) { profile_ = profile; }
  const RosterProfile* profile() const { return profile_; }
  // Answers the worker's gender ("male", "female"), or nothing while there
  // is no worker record. Asked at every lookup of the shared worker slot.
  using GenderSource = std::function<std::optional<std::string>()>;
  void setWorkerGenderSource(GenderSource source) { workerGender_ = std::move(source); }
  // Answers the game's display scale (the screen's short side / 480); 1
  // until one is attached.
  using DisplayScaleSource = std::function<double()>;
  void setDisplayScaleSource(DisplayScaleSource source) { displayScale_ = std::move(source); }
  double displayScale() const;

  void setupCustomerData();

  // --- identity and traits (index 1 to 80; anything else is logged and
  // answers the placeholder's values) ---
  // The first index from 1 whose display or clip name is the text; -1 if none.
  int getCustomerIndex(const std::string& name) const;
  std::string getCustomerName(int index) const;
  std::string getCustomerClipName(int index) const;
  std::string getCustomerFirstGame(int index) const;
  std::string getCustomerColor(int index) const;
  int getCustomerHolidayOutfitMonth(int index) const;
  int getCustomerTotal() const;
  bool isCloser(int index) const;
  bool isHuge(int index) const;
  int getCustomerFavoriteHoliday(int index) const;

  // --- lineup helpers ---
  // customers: one index or a list; an rt::Value that is neither counts as
  // an empty list.
  bool customersHaveTopping(int customer, const std::string& id);
  bool customersHaveTopping(const std::vector<int>& customers, const std::string& id);
  bool customersHaveTopping(const rt::Value& customers, const std::string& id);
  int getCustomerWithTopping(const std::string& id, const std::vector<int>& customers);
  bool customersHaveHolidayOrder(int customer, int month);
  bool customersHaveHolidayOrder(const std::vector<int>& customers, int month);
  bool customersHaveHolidayOrder(const rt::Value& customers, int month);
  int getCustomerWithHolidayOrder(int month, const std::vector<int>& customers);
  std::vector<int> getCustomersWithHolidayOrder(int month, const std::vector<int>& customers);

  // --- orders ---
  // The critic's order of the day for index 1, else the substituted order.
  // Empty for an index outside the roster.
  OrderArray getCustomerOrder(int index);
  std::optional<CustomerOrder> getCustomerOrderData(int index);
  // The stored order with locked ingredients replaced or dropped; with
  // mustBeRevealed, unlocked but unrevealed ingredients count as locked.
  std::optional<CustomerOrder> getAvailableOrder(int index, bool mustBeRevealed = false) const;
  // The stored order itself (read only), also the critic's default one.
  std::shared_ptr<const CustomerOrder> getCustomerCompleteOrderData(int index) const;
  OrderArray getCustomerCompleteOrder(int index);
  // Generated from the ingredients the player has, seeded by the day (an
  // explicit seed above -1 replaces the day).
  CustomerOrder getFoodCriticOrder(std::int64_t seed = -1);
  // "Medium Vanilla Sundae with Blueberries"; "Different every time!" for
  // the critic.
  std::string getCustomerToppingString(int index) const;
  void outputTallies();

  // --- customer figures ---
  // Fills the 15 part holders of a figure rig (customerMC or
  // customerParadeMC) with one new library part each, named "clip":
  // "customer_" + clip name + suffix (figureHolders). Hair and back hair
  // are left out silently when the library has none for the customer; a
  // missing required part is logged and its holder stays empty. With
  // `outfitStep` the outfit parts stop on frame 2 when the customer's
  // outfit month is the profile's month, else on frame 1.
  void buildCustomer(int index, rt::MovieClip& figure, bool outfitStep);
  // The same for a clip name (the start-of-day animation, the parade); its
  // outfit month is that of the customer the name finds, 0 when none.
  void buildCustomer(const std::string& clipName, rt::MovieClip& figure, bool outfitStep);
  // Stops the figure and takes the first child out of every part holder;
  // empty holders are passed over.
  void clearCustomer(rt::MovieClip& figure);

  // --- portrait sheet ---
  // Draws a portrait and a black silhouette of every customer into one
  // sheet, unless one exists for the worker's current gender.
  void generateCustomerBitmap();
  // A new cell-sized bitmap holding the customer's portrait (or silhouette)
  // copied from the sheet; the caller owns it. Without a sheet, or for an
  // index outside the roster, the cell is transparent (and logged).
  std::shared_ptr<rt::BitmapData> getCustomerBitmap(int index, bool silhouette = false) const;

  // --- seeded random (Park–Miller minimal standard) ---
  // Sets the state (brought into 0 .. 2^31 - 2) and discards one draw.
  void setRandomSeed(std::int64_t seed);
  // Seeded: the next state / (2^31 - 1) + 0.000000000233, strictly inside
  // (0, 1) for a state above 0. Unseeded: the game's unseeded generator.
  double randomize(bool seeded = true);

 private:
  const CustomerDataFile* record(int index) const;  // null outside 1..80, logged
  const CustomerDataFile& placeholder() const;
  bool isSharedWorkerSlot(const CustomerDataFile& record) const;
  bool workerIsMale() const;
  // A field of the record, or for the shared worker slot the text that
  // goes with the worker's gender.
  std::string identity(int index, std::string CustomerDataFile::*field, const char* forMaleWorker,
                       const char* otherwise) const;
  bool available(const std::string& id, bool mustBeRevealed) const;
  std::shared_ptr<const CustomerOrder> storedOrder(const CustomerDataFile& record) const;
  bool orderArrayHolds(int index, const std::string& id);
  std::optional<int> orderMonth(int index);
  std::string getToppingRealName(const std::string& id) const;
  std::vector<std::string> criticCandidates(const std::vector<std::string>& master);
  const std::string& criticPick(const std::vector<std::string>& list);

  std::optional<std::string> workerGender() const;
  void fillFigure(const std::string& clipName, int outfitMonth, rt::MovieClip& figure, bool outfitStep);

  const RosterProfile* profile_ = nullptr;
  GenderSource workerGender_;
  DisplayScaleSource displayScale_;
};

}  // namespace slush
