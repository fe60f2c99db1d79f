// A stand-in for the game module around the profile and the badge manager:
// the real catalogue, roster, wardrobe and worker look, a log of what the
// profile asked of the menu library, and a store rooted in a fresh temp
// folder for every test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/ClothingData.h"
#include "data/CustomerData.h"
#include "data/GameData.h"
#include "data/ProfileHost.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "managers/ChallengeManager.h"
#include "rt/display.h"
#include "rt/storage.h"
#include "support/TraceCapture.h"

namespace slush::test {

class StandInHost : public ProfileHost {
 public:
  StandInHost() {
    user = std::make_unique<UserData>(*this);
    roster.setProfile(user.get());
    catalogue.setProfile(user.get());
    wardrobe.setProfile(user.get());
    roster.setWorkerGenderSource([this] { return std::optional<std::string>(worker.gender); });
    badges = std::make_unique<ChallengeManager>(*this);
  }
  ~StandInHost() override {
    badges.reset();
    user.reset();
  }

  GameData& gameData() override { return catalogue; }
  CustomerData& customerData() override { return roster; }
  ClothingData& clothingData() override { return wardrobe; }
  WorkerData& workerData() override { return worker; }
  UserData* userData() override { return user.get(); }
  ChallengeManager* challengeManager() override { return badges.get(); }
  bool isCheatMode() const override { return cheatMode; }
  void showMessageBar(const std::string& text) override {
    bar = text;
    calls.push_back("bar:" + text);
  }
  void removeMessageBar() override {
    bar.clear();
    calls.push_back("removeBar");
  }
  void submitStats() override { calls.push_back("submitStats"); }
  void trackCustomMetric(const std::string& name, const std::string& category) override {
    calls.push_back("metric:" + name + "|" + category);
  }
  void playSound(const std::string& name) override { calls.push_back("sound:" + name); }
  std::shared_ptr<rt::Container> badgeOverlay() override { return overlay; }

  bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

  GameData catalogue;
  CustomerData roster;
  ClothingData wardrobe;
  WorkerData worker;
  std::unique_ptr<UserData> user;
  std::unique_ptr<ChallengeManager> badges;
  bool cheatMode = false;
  std::string bar;
  std::vector<std::string> calls;
  std::shared_ptr<rt::Container> overlay;
};

// Every test gets its own store folder and a fresh host; restart() is a new
// run of the app on the same folder.
class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "slush-profile-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temp folder");
    root = pattern;
    rt::LocalStore::instance().setRoot(root);
    host = std::make_unique<StandInHost>();
  }
  ~ProfileTest() override {
    host.reset();
    rt::LocalStore::instance().reset();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  void restart() {
    host.reset();
    rt::LocalStore::instance().setRoot(root);
    host = std::make_unique<StandInHost>();
  }

  UserData& user() { return *host->user; }
  ChallengeManager& badges() { return *host->badges; }
  // The stored key set of a slot, as the store holds it now.
  rt::Value& stored(int slot) { return rt::LocalStore::instance().open(user().slotEntryName(slot))->data; }
  std::filesystem::path slotFile(int slot) { return root / rt::LocalStore::fileNameFor(user().slotEntryName(slot)); }

  TraceCapture trace;
  std::filesystem::path root;
  std::unique_ptr<StandInHost> host;
};

}  // namespace slush::test
