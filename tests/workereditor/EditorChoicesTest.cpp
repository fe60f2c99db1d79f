// The worker editor's choices: sliders and their rounding, the colour and
// face cycles with their wraps, hair and face items, the gender switch and
// the clothing panels with their thumbnails, new-clothing stars and the
// "changeclothes" badge.
#include "workereditor/WorkerEditorFixture.h"

#include "data/WorkerData.h"

namespace slush::test {
namespace {

using WorkerEditorChoices = WorkerEditorTest;

// Reads a panel's counter, such as "2/16": the position counted from one, then the length of the
// list.
std::string amount(WorkerEditorChoices& t, const std::string& panel) {
  return t.editor->clip->childAs<rt::TextField>(panel + ".amount_txt")->text();
}

// Drags the knob of a customize slider to panel x and lets go.
void drag(WorkerEditorChoices& t, const std::string& key, double panelX) {
  auto panel = t.editor->clip->childAs<rt::Container>("menu." + key + "_panel");
  t.h.pressCentreOf(*panel->child("slider"));
  // The target is given in the panel's own units and converted to stage units, so the tests can
  // work with track positions wherever the panel lies.
  const rt::Point p = panel->localToGlobal({panelX, 29});
  t.h.move(p.x, p.y);
  // A frame passes with the pointer on the target before the knob is let go.
  t.h.step();
  t.h.release(p.x, p.y);
}

TEST_F(WorkerEditorChoices, SlidersGiveWholeNumbersAndTheHeadSizeItsExactEnds) {
  CharacterEditorScreen& e = openNewCharacter();
  WorkerData& look = data->worker;
  // The knob's track runs from x 8 to 170, so 500 and -40 are both held at an end. The ends must
  // be exactly 1.1 and 0.9, hence EXPECT_EQ; the middle is compared with a tolerance for rounding.
  drag(*this, "headscale", 500);
  EXPECT_EQ(look.headScale, 1.1);
  EXPECT_EQ(at("menu.headscale_panel.slider")->x(), 170);
  drag(*this, "headscale", -40);
  EXPECT_EQ(look.headScale, 0.9);
  // 81 of 162 units is half the track: 0.9 + 0.5 * 0.2 = 1.0.
  drag(*this, "headscale", 8 + 81);
  EXPECT_DOUBLE_EQ(look.headScale, 1.0);
  // Eye position: -4..4 over 162 units; x 8 + 10.125 is exactly half a step.
  drag(*this, "eyeheight", 8 + 10.125);
  EXPECT_EQ(look.eyeHeight, -3);
  drag(*this, "eyeheight", 8 + 10);
  EXPECT_EQ(look.eyeHeight, -4);
  drag(*this, "headheight", 170);
  EXPECT_EQ(look.headHeight, 20);
  EXPECT_TRUE(e.draggingWhichSlider.empty());
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_F(WorkerEditorChoices, PressingASliderCountsAsAChangeAndItsReleaseListenersGoWithTheEditor) {
  openExisting();
  press("tabs.customize_btn");
  // The knob is pressed and never moved, yet this alone marks the worker as changed, so closing
  // announces and saves.
  h.pressCentreOf(*at("menu.mouthheight_panel.slider"));
  EXPECT_EQ(editor->draggingWhichSlider, "mouthheight");
  h.pointerLeave();  // leaving the window lets go too
  EXPECT_TRUE(editor->draggingWhichSlider.empty());
  closeEditor();
  EXPECT_TRUE(host->called("broadcast:workerChange"));
  EXPECT_EQ(savesSinceOpen(), 1);

  openExisting();
  press("tabs.customize_btn");
  h.pressCentreOf(*at("menu.eyespacing_panel.slider"));
  closeEditor();  // while held
  // Taken after the close, so a release listener that outlived the editor would be noticed by its
  // click sound.
  const size_t clicks = host->count("sound:buttonclick.wav");
  h.release(10, 10);
  h.pointerLeave();
  EXPECT_EQ(host->count("sound:buttonclick.wav"), clicks);
}

TEST_F(WorkerEditorChoices, CyclesWrapAtBothEnds) {
  openNewCharacter();
  WorkerData& look = data->worker;
  // One row per wrap: set prepares the worker, button is pressed, and value and text are what must
  // come out. Colours are compared as doubles, which hold 24-bit numbers exactly.
  struct Case {
    const char* panel;
    std::function<void()> set;
    const char* button;
    std::function<double()> value;
    double expected;
    const char* text;
  };
  // The text shows the place in the list, not the value. The eye expressions are a list of 10
  // whose last entry is number 12, so stepping back from 1 gives the value 12 and the text
  // "10/10".
  const std::vector<Case> cases = {
      {"eyetype", [&] { look.eyeStyle = 9; }, "next_btn", [&] { return look.eyeStyle; }, 1, "1/9"},
      {"eyetype", [&] { look.eyeStyle = 1; }, "prev_btn", [&] { return look.eyeStyle; }, 9, "9/9"},
      {"mouthdefault", [&] { look.mouthDefaultExpression = 21; }, "next_btn",
       [&] { return look.mouthDefaultExpression; }, 1, "1/21"},
      {"eyedefault", [&] { look.eyeDefaultExpression = 12; }, "next_btn", [&] { return look.eyeDefaultExpression; }, 1,
       "1/10"},
      {"eyedefault", [&] { look.eyeDefaultExpression = 1; }, "prev_btn", [&] { return look.eyeDefaultExpression; }, 12,
       "10/10"},
      {"skin", [&] { look.skinTone = 0xFFDFBF; }, "next_btn", [&] { return double(look.skinTone); }, 0xF3CDAB, "1/9"},
      // A colour off the list: next gives the first, previous the last.
      {"skin", [&] { look.skinTone = 0x123456; }, "prev_btn", [&] { return double(look.skinTone); }, 0xFFDFBF, "9/9"},
      {"haircolor", [&] { look.hairColor = 0x123456; }, "next_btn", [&] { return double(look.hairColor); }, 0x43322C,
       "1/15"},
  };
  for (const auto& c : cases) {
    // The value is written straight into the worker, past the editor. Each button must therefore
    // find its place from the worker's current look and not from a remembered index.
    c.set();
    press(std::string("menu.") + c.panel + "_panel." + c.button);
    EXPECT_EQ(c.value(), c.expected) << c.panel << " " << c.button;
    EXPECT_EQ(amount(*this, std::string("menu.") + c.panel + "_panel"), c.text) << c.panel;
  }
  EXPECT_TRUE(editor->didChange);
}

TEST_F(WorkerEditorChoices, HairStepsThroughTheStartingWardrobeAndTheGenderSwitchFollows) {
  CharacterEditorScreen& e = openNewCharacter();
  WorkerData& look = data->worker;
  EXPECT_EQ(amount(*this, "menu.hair_panel"), "1/45");
  press("menu.hair_panel.prev_btn");
  EXPECT_EQ(amount(*this, "menu.hair_panel"), "45/45");
  EXPECT_EQ(look.hair, e.available["hair"].back());

  press("menu.facialhair_panel.next_btn");
  EXPECT_EQ(look.facialhair, e.available["facialhair"][1]);
  EXPECT_EQ(amount(*this, "menu.facialhair_panel"), "2/16");

  // Both genders share one hair list, so the switch moves to another entry (index 25, shown as
  // "26/45") and does not reload it. Facial hair goes back to the empty first entry, and its panel
  // is hidden here.
  press("menu.gender_panel.female_btn");
  EXPECT_EQ(look.gender, "female");
  EXPECT_EQ(look.hair, "hair_ponytailbangs_1");
  EXPECT_EQ(amount(*this, "menu.hair_panel"), "26/45");
  EXPECT_EQ(look.facialhair, "");
  EXPECT_FALSE(at("menu.facialhair_panel")->visible());
  EXPECT_EQ(amount(*this, "menu.facialhair_panel"), "1/16");
  EXPECT_EQ(as<rt::MovieClip>("menu.gender_panel.female_btn")->currentFrame(), 2);
  EXPECT_EQ(as<rt::MovieClip>("menu.gender_panel.male_btn")->currentFrame(), 1);

  press("menu.gender_panel.female_btn");  // already chosen: only the click
  EXPECT_EQ(look.hair, "hair_ponytailbangs_1");
  press("menu.gender_panel.male_btn");
  EXPECT_EQ(look.gender, "male");
  EXPECT_EQ(look.hair, "hair_short_1");
  EXPECT_TRUE(at("menu.facialhair_panel")->visible());
  // The facial hair chosen before the switch is not restored: going back to male shows the panel
  // again at the empty entry.
  EXPECT_EQ(e.which["facialhair"], 0);
  EXPECT_EQ(amount(*this, "menu.hair_panel"), "1/45");
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_F(WorkerEditorChoices, ClothingPanelsStepTheirListsAndRenewTheirThumbnails) {
  data->user->createNewSlot(1, "Sam", "custom");
  slotMade = true;
  // Stars follow the individual types, so hat and shirt have one and pants do not.
  data->user->hasNewClothingTypes = {"hat", "shirt"};
  CharacterEditorScreen& e = openExisting();
  press("tabs.clothes_btn");
  EXPECT_TRUE(at("clothes.hat_panel.newstar")->visible());
  EXPECT_FALSE(at("clothes.pants_panel.newstar")->visible());
  EXPECT_EQ(textOf("clothes.acca_panel.label_txt"), "Extra A");
  ASSERT_TRUE(e.thumbs["hat"]);
  EXPECT_EQ(e.thumbs["hat"]->parent(), at("clothes.hat_panel").get());

  // The hat list: none first, then the owned hats; the visor is worn.
  const auto& hats = e.available["hat"];
  // With fewer than two entries the step below could not reach a different hat.
  ASSERT_GE(hats.size(), 2u);
  EXPECT_EQ(hats.front(), "");
  EXPECT_EQ(amount(*this, "clothes.hat_panel"), CharacterEditorScreen::amountText(e.which["hat"], hats.size()));
  EXPECT_EQ(data->worker.jacket, "");
  // An empty slot still has a thumbnail, the "none" symbol, so a panel is not left without a
  // picture.
  EXPECT_EQ(e.thumbs["jacket"]->symbolName(), "clothesthumb_none");
  // Holding on to the old thumbnail keeps it alive, so it can be compared with its replacement and
  // checked for having left the panel.
  auto oldThumb = e.thumbs["hat"];
  press("clothes.hat_panel.next_btn");
  EXPECT_EQ(data->worker.hat, hats[static_cast<size_t>((e.which["hat"]))]);
  EXPECT_NE(e.thumbs["hat"], oldThumb);
  EXPECT_FALSE(oldThumb->parent());
  // Stepping through the hats clears the star and flag of the hat alone; the shirt stays new until
  // its own panel is used.
  EXPECT_FALSE(at("clothes.hat_panel.newstar")->visible());
  EXPECT_FALSE(data->user->hasNewClothingFlag("hat"));
  EXPECT_TRUE(data->user->hasNewClothingFlag("shirt"));

  // A list of one entry re-applies it and counts as a change.
  e.available["shoes"] = {data->worker.shoes};
  e.which["shoes"] = 0;
  // The hat step above has already set this, so it is reset to show that the shoes step sets it on
  // its own.
  e.didChange = false;
  press("clothes.shoes_panel.next_btn");
  EXPECT_TRUE(e.didChange);
  EXPECT_EQ(amount(*this, "clothes.shoes_panel"), "1/1");
  // An empty list only clicks.
  e.available["accc"].clear();
  const std::string before = data->worker.accc;
  press("clothes.accc_panel.next_btn");
  EXPECT_EQ(data->worker.accc, before);
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

// For an existing female worker the panel is shown with a list of just the empty entry, "1/1". The
// new-character screen instead hides it and keeps all 16 entries.
TEST_F(WorkerEditorChoices, AFemaleWorkersFacialHairPanelStaysOutsideTheNewCharacterScreen) {
  data->worker.setupDefaults();
  data->worker.setGender(WorkerData::GENDER_FEMALE);
  openExisting();
  press("tabs.customize_btn");
  EXPECT_TRUE(at("menu.facialhair_panel")->visible());
  EXPECT_EQ(amount(*this, "menu.facialhair_panel"), "1/1");
  EXPECT_EQ(editor->available["facialhair"], std::vector<std::string>{""});
}

TEST_F(WorkerEditorChoices, TheNewThreadsBadgeNeedsANewShirtPantsShoesAndHat) {
  CharacterEditorScreen& e = openExisting("dizer");
  WorkerData& look = data->worker;
  // A new shirt, pants and shoes but no hat: no badge yet.
  auto wear = [&](const std::string& slot, const std::string& tag) {
    e.available[slot] = {tag};
    // Starting at -1 makes the single step forward land on index 0, the only entry, so exactly
    // this tag is put on.
    e.which[slot] = -1;
    e.clickChangeClothing(slot, 1);
  };
  look.hat = "";
  wear("shirt", "jacket_vazuzav_male");
  wear("pants", "pants_direv_male");
  wear("shoes", "shoes1");
  EXPECT_FALSE(host->called("tagged:changeclothes"));
  // A visor fills the hat slot but does not count as the hat the badge asks for; hat02 then
  // completes the set.
  wear("hat", "visor_vazuzav");
  EXPECT_FALSE(host->called("tagged:changeclothes"));
  wear("hat", "hat02");
  EXPECT_TRUE(host->called("tagged:changeclothes"));
}

}  // namespace
}  // namespace slush::test
