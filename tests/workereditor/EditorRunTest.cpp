// Scripted runs of the worker editor in the whole game: a new career with a
// custom worker made in the real editor (a slider, the gender, a hair and an
// extras cycle, a name by the on-screen keyboard and by typing, Continue)
// through the story into day one; and a look change and a rename from the
// between-days panel that the next day's worker wears. Pictures of every
// tab go to $SLUSH_SHOTS_DIR (else the test's temporary folder).
#include "support/StationRun.h"

#include <map>

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/utils/APIUtility.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "rt/text.h"
#include "screens/CharacterEditorScreen.h"
#include "screens/IntroScreen.h"
#include "screens/KeyboardScreen.h"
#include "screens/StartDayPanel.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

// A clip made from the library symbol somewhere below root.
bool wears(const rt::DisplayObject& root, const std::string& symbol) {
  auto* c = dynamic_cast<const rt::Container*>(&root);
  if (!c) return false;
  for (const auto& child : c->children()) {
    if (auto* clip = dynamic_cast<const rt::MovieClip*>(child.get()); clip && clip->symbolName() == symbol) return true;
    if (wears(*child, symbol)) return true;
  }
  return false;
}

class WorkerEditorRun : public StationRun {
 protected:
  DovetackAPI& api() { return *game->apiHelper->api; }
  bool open(const char* label) { return api().hasScreen(label); }
  void menuButton(const char* label, const char* event) { api().getScreen(label)->clip->dispatch(event, true); }
  void shot(const std::string& what) { StationRun::shot("run_editor_" + what); }
  // From the title through Play and a new slot's custom worker into the
  // editor; null when a screen on the way did not come up.
  std::shared_ptr<CharacterEditorScreen> newCustomWorker(const std::string& slot) {
    h.step(5);
    press("play_btn");
    if (!stepUntil([&] { return open("SlotSelect"); }, 60)) return nullptr;
    h.step(20);
    press(slot, "new_btn");
    h.step(20);
    press("custom_panel", "select_btn");
    if (!stepUntil([&] { return open("CharacterEditor"); }, 60)) return nullptr;
    h.step(20);
    return std::dynamic_pointer_cast<CharacterEditorScreen>(api().getScreen("CharacterEditor")->gameClass);
  }
  // Presses the centre of an object below the editor's clip and lets go.
  void tap(CharacterEditorScreen& e, const std::string& path) {
    h.pressCentreOf(*e.clip->child(path));
    h.release(h.stage().pointer().x, h.stage().pointer().y);
    h.step();
  }
  // Drags a slider's knob to the panel's right end.
  void dragToEnd(CharacterEditorScreen& e, const std::string& key) {
    auto panel = e.clip->childAs<rt::Container>("menu." + key + "_panel");
    h.pressCentreOf(*panel->child("slider"));
    const rt::Point end = panel->localToGlobal({200, 29});
    for (int i = 1; i <= 4; ++i) {
      const rt::Point from = h.stage().pointer();
      h.move(from.x + (end.x - from.x) * i / 4, end.y);
      h.step();
    }
    h.release(end.x, end.y);
    h.step();
  }
};

TEST_P(WorkerEditorRun, ANewCareerWithACustomWorkerMadeInTheEditor) {
  GameModule& g = startGame();
  auto editor = newCustomWorker("slot1MC");
  ASSERT_TRUE(editor);
  CharacterEditorScreen& e = *editor;
  shot("new");

  dragToEnd(e, "headheight");
  EXPECT_EQ(g.workerData->headHeight, 20);
  tap(e, "menu.gender_panel.female_btn");
  EXPECT_EQ(g.workerData->shirt, "jacket_uniform_female");
  tap(e, "menu.hair_panel.next_btn");
  tap(e, "menu.hair_panel.next_btn");
  const std::string hair = g.workerData->hair;
  EXPECT_EQ(hair, e.available["hair"][27]);
  tap(e, "menu.skin_panel.next_btn");
  tap(e, "menu.accd_panel.next_btn");
  const std::string extra = g.workerData->accd;
  EXPECT_FALSE(extra.empty());
  h.step(30);
  shot("new_changed");

  // The name: the keyboard's keys, then typing on a hardware keyboard.
  tap(e, "menu.custom_input.changename_btn");
  ASSERT_TRUE(e.keyboardScreen->shown());
  for (int i = 0; i < 3; ++i) tap(e, "keyboard.k_delete");
  for (const char* k : {"k_k", "k_i", "k_t"}) tap(e, std::string("keyboard.") + k);
  shot("keyboard");
  tap(e, "keyboard.done_btn");
  h.typeText("ty!");
  EXPECT_EQ(e.clip->childAs<rt::TextField>("menu.custom_input.input_txt")->text(), "Kitty");

  menuButton("CharacterEditor", "clickContinue");
  ASSERT_TRUE(stepUntil([&] { return !open("CharacterEditor"); }, 60));
  ASSERT_TRUE(g.introScreen);
  // The slot holds the look and the name, the visor put on at Continue.
  auto stored = rt::LocalStore::instance().open(g.userData->slotEntryName(1))->data;
  EXPECT_EQ(stored.get("playername").stringOr(""), "Kitty");
  EXPECT_EQ(stored.get("character").stringOr(""), "custom");
  const WorkerData saved(stored.get("workerdata"));
  EXPECT_EQ(saved.gender, "female");
  EXPECT_EQ(saved.hair, hair);
  EXPECT_EQ(saved.accd, extra);
  EXPECT_EQ(saved.headHeight, 20);
  EXPECT_EQ(saved.skinTone, WorkerData::skinToneOptions[1]);
  EXPECT_EQ(saved.hat, "visor_workers");

  // Through the story into day one with that worker.
  press("skip_btn");
  ASSERT_TRUE(stepUntil([&] { return !g.introScreen; }, 30));
  ASSERT_TRUE(stepUntil([&] { return g.hud != nullptr; }, 300));
  EXPECT_TRUE(g.training);
  h.step(10);
  EXPECT_TRUE(wears(h.stage(), "worker_" + hair));
  EXPECT_EQ(*g.workerData, saved);
  expectClean();
}

TEST_P(WorkerEditorRun, BackLeavesTheEditorForANewSlotChoiceKeepingTheEdits) {
  GameModule& g = startGame();
  auto editor = newCustomWorker("slot3MC");
  ASSERT_TRUE(editor);
  tap(*editor, "menu.eyetype_panel.next_btn");
  menuButton("CharacterEditor", "clickBack");
  EXPECT_FALSE(open("CharacterEditor"));
  EXPECT_TRUE(open("SlotSelect"));
  EXPECT_TRUE(editor->destroyed());
  EXPECT_EQ(g.workerData->eyeStyle, 2);
  h.step(30);
  EXPECT_FALSE(g.introScreen);
  EXPECT_FALSE(g.userData->loadLabelsForSlot(3).has_value());
  expectClean();
}

TEST_P(WorkerEditorRun, FromTheBetweenDaysPanelALookChangeAndARenameReachTheNextDay) {
  GameModule& g = startGame();
  g.userData->createNewSlot(1, "Sam", "custom");
  g.userData->currentDay = 3;
  g.userData->playedALevel = true;
  g.userData->hasNewClothingTypes = {"hat"};
  g.setupGame();
  ASSERT_TRUE(open("StartDayPanel"));
  h.step(15);
  auto panel = std::dynamic_pointer_cast<StartDayPanel>(api().getScreen("StartDayPanel")->gameClass);
  ASSERT_TRUE(panel);
  auto editor = std::dynamic_pointer_cast<CharacterEditorScreen>(panel->editor);
  ASSERT_TRUE(editor);
  CharacterEditorScreen& e = *editor;
  shot("panel_stats");

  // Every clothing slot one step on (the hat twice, so it is never bare).
  tap(e, "tabs.clothes_btn");
  std::map<std::string, std::string> worn;
  for (const auto& c : CharacterEditorScreen::CLOTHING) {
    tap(e, std::string("clothes.") + c.slot + "_panel.next_btn");
    if (std::string(c.slot) == "hat" && g.workerData->hat.empty()) tap(e, "clothes.hat_panel.next_btn");
    worn[c.slot] = *g.workerData->slot(c.slot);
    EXPECT_EQ(worn[c.slot], e.available[c.slot][static_cast<size_t>(e.which[c.slot])]) << c.slot;
  }
  EXPECT_FALSE(e.clip->child("clothes.accd_panel.newstar")->visible());
  h.step(20);
  shot("panel_clothes");

  tap(e, "tabs.customize_btn");
  tap(e, "menu.eyetype_panel.next_btn");
  h.step(10);
  shot("panel_customize");

  tap(e, "namerollover_btn");
  tap(e, "keyboard.k_space");
  tap(e, "keyboard.k_j");
  tap(e, "keyboard.done_btn");
  EXPECT_EQ(e.clip->childAs<rt::TextField>("name_txt")->text(), "Sam J");
  EXPECT_EQ(g.userData->myName, "Sam");  // taken at close

  // Continue: the panel closes (and with it the editor) on to the next day.
  menuButton("StartDayPanel", "clickContinue");
  ASSERT_TRUE(stepUntil([&] { return !open("StartDayPanel"); }, 80));
  EXPECT_EQ(g.userData->myName, "Sam J");
  auto stored = rt::LocalStore::instance().open(g.userData->slotEntryName(1))->data;
  EXPECT_EQ(stored.get("playername").stringOr(""), "Sam J");
  const WorkerData saved(stored.get("workerdata"));
  for (const auto& [slot, tag] : worn) EXPECT_EQ(*saved.slot(slot), tag) << slot;
  EXPECT_EQ(saved.eyeStyle, 2);
  ASSERT_TRUE(stepUntil([&] { return g.startDayScreen != nullptr; }, 600));
  h.step(40);
  // The next day's worker wears the new hat.
  EXPECT_TRUE(wears(h.stage(), "worker_" + worn["hat"]));

  // Embedded by a screen that holds the game module (the information menu's
  // form), by class name and straight from the module.
  auto info = std::make_shared<rt::MovieClip>();
  auto byName =
      APIUtility().getClassInstance(APIHelper::CLASS_CHARACTER_EDITOR, &g, info, rt::Value::object({{"inMenu", true}}));
  ASSERT_TRUE(std::dynamic_pointer_cast<CharacterEditorScreen>(byName));
  EXPECT_EQ(info->numChildren(), 1);
  byName->destroy();
  auto direct = std::make_shared<CharacterEditorScreen>(&g, info, rt::Value::object({{"inMenu", true}}));
  EXPECT_TRUE(direct->inMenu);
  EXPECT_EQ(direct->clip->childAs<rt::TextField>("name_txt")->text(), "Sam J");
  direct->destroy();
  EXPECT_EQ(info->numChildren(), 0);
  expectClean();
}

INSTANTIATE_TEST_SUITE_P(Screens, WorkerEditorRun, runSizes(), runSizeName);

}  // namespace
}  // namespace slush::test
