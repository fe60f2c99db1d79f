// The worker editor's three places, its tabs, Continue and Back, and what its
// close saves and announces.
#include "workereditor/WorkerEditorFixture.h"

#include "data/WorkerData.h"
#include "screens/KeyboardScreen.h"

namespace slush::test {
namespace {

using WorkerEditor = WorkerEditorTest;

// On a new character the customize section stands alone: the tabs, stats, clothes and name plate
// are hidden, and the name is edited in a box inside the menu that already holds "You".
TEST_F(WorkerEditor, TheNewCharacterScreenShowsOnlyTheCustomizeSectionWithTheNameBox) {
  CharacterEditorScreen& e = openNewCharacter();
  EXPECT_TRUE(at("menu")->visible());
  EXPECT_EQ(at("menu")->y(), 21);
  for (const char* hidden : {"stats", "clothes", "tabs", "name_txt", "namerollover_btn", "changeNameMC"})
    EXPECT_FALSE(at(hidden)->visible()) << hidden;
  EXPECT_TRUE(at("menu.custom_input")->visible());
  EXPECT_TRUE(at("menu.gender_panel")->visible());
  EXPECT_TRUE(at("menu.accd_panel")->visible());
  EXPECT_EQ(textOf("menu.custom_input.input_txt"), "You");
  auto field = as<rt::TextField>("menu.custom_input.input_txt");
  EXPECT_EQ(field->maxChars(), 16);
  EXPECT_TRUE(field->hasFocus());  // typing goes straight into the box
  // The head is edited bare; the keyboard lies on top, hidden.
  EXPECT_EQ(data->worker.hat, "");
  // The last child is drawn on top, so the keyboard must stay last in the list to cover the editor
  // once it is shown.
  EXPECT_EQ(e.clip->children().back(), e.keyboardScreen->clip);
  EXPECT_FALSE(e.keyboardScreen->clip->visible());
  EXPECT_TRUE(host->called("music:order"));
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_F(WorkerEditor, AnExistingWorkerOpensOnTheStatsTabWithItsName) {
  // Set before opening, because the star on the clothes tab is expected as soon as the editor is
  // up.
  data->user->hasNewClothingTypes = {"hat"};
  openExisting();
  EXPECT_TRUE(at("stats")->visible());
  EXPECT_FALSE(at("menu")->visible());
  EXPECT_FALSE(at("clothes")->visible());
  EXPECT_EQ(as<rt::MovieClip>("tabs")->currentLabel(), "stats");
  EXPECT_TRUE(at("tabs.newstar")->visible());
  EXPECT_TRUE(at("tabs.customize_btn")->visible());
  EXPECT_TRUE(at("namerollover_btn")->visible());
  EXPECT_EQ(textOf("name_txt"), "Sam");
  EXPECT_FALSE(at("name_txt")->mouseEnabled());
  for (const char* hidden : {"menu.custom_input", "menu.gender_panel", "menu.accd_panel"})
    EXPECT_FALSE(at(hidden)->visible()) << hidden;

  // Opening the clothes tab is enough to count the new items as seen: the star goes and
  // hasNewClothing is cleared without an item being chosen.
  press("tabs.clothes_btn");
  EXPECT_TRUE(at("clothes")->visible());
  EXPECT_FALSE(at("stats")->visible());
  EXPECT_FALSE(at("tabs.newstar")->visible());
  EXPECT_FALSE(data->user->hasNewClothing);
  press("tabs.customize_btn");
  EXPECT_EQ(as<rt::MovieClip>("tabs")->currentLabel(), "customize");
  EXPECT_TRUE(at("menu")->visible());
  EXPECT_FALSE(at("clothes")->visible());
  press("tabs.stats_btn");
  EXPECT_TRUE(at("stats")->visible());
  // One click sound for each of the three tab presses above.
  EXPECT_EQ(host->count("sound:buttonclick.wav"), 3u);
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_F(WorkerEditor, AReadyMadeWorkerHasNoCustomizeTabAndKeepsItsName) {
  for (const char* character : {"dizer", "zizu"}) {
    slotMade = false;
    openExisting(character);
    EXPECT_FALSE(at("tabs.customize_btn")->visible()) << character;
    EXPECT_FALSE(at("namerollover_btn")->visible()) << character;
    EXPECT_TRUE(at("tabs.clothes_btn")->visible());
    closeEditor();
  }
}

// Switching tabs is not a change. Closing after it must neither write the slot nor broadcast, yet
// it still has to empty the holder.
TEST_F(WorkerEditor, OpeningAndClosingWithoutAChangeSavesAndAnnouncesNothing) {
  openExisting("custom", rt::Value::object({{"inMenu", true}}));
  EXPECT_TRUE(editor->inMenu);
  press("tabs.clothes_btn");
  press("tabs.stats_btn");
  closeEditor();
  EXPECT_EQ(savesSinceOpen(), 0);
  EXPECT_FALSE(host->called("broadcast:workerChange"));
  EXPECT_EQ(holder->numChildren(), 0);
}

// The look and the name are two separate reasons to save, and closing folds them into one write
// and one WORKER_CHANGE event.
TEST_F(WorkerEditor, ALookChangeIsAnnouncedAndSavedOnceTogetherWithARename) {
  openExisting();
  int rebuilt = 0;
  auto listening = host->menuLibrary.listen(Worker::WORKER_CHANGE, [&](rt::Event&) { ++rebuilt; });
  press("tabs.customize_btn");
  press("menu.skin_panel.next_btn");
  press("namerollover_btn");
  EXPECT_TRUE(editor->keyboardScreen->shown());
  press("tabs.stats_btn");  // the keyboard lies over the editor and keeps its presses
  EXPECT_TRUE(at("menu")->visible());
  // The keyboard opens with shift on, so the x key gives a capital and "Sam" becomes "SamX".
  press("keyboard.k_x");
  press("keyboard.done_btn");
  EXPECT_EQ(textOf("name_txt"), "SamX");
  closeEditor();
  EXPECT_EQ(rebuilt, 1);
  EXPECT_EQ(savesSinceOpen(), 1);
}

// A name taken with Done is saved even when it is the same text, but without the broadcast, which
// is for changes of look.
TEST_F(WorkerEditor, ARenameAloneIsSavedOnceAndABlankOneKeepsTheOldName) {
  openExisting();
  press("namerollover_btn");
  press("keyboard.done_btn");  // unchanged, still counts as chosen
  closeEditor();
  EXPECT_EQ(savesSinceOpen(), 1);
  EXPECT_FALSE(host->called("broadcast:workerChange"));

  openExisting();
  press("namerollover_btn");
  // Three deletes empty "Sam" and three spaces replace it. The plate shows the spaces at once; the
  // name is judged only on closing, where it is dropped and myName stays "Sam".
  pressTimes("keyboard.k_delete", 3);
  pressTimes("keyboard.k_space", 3);
  press("keyboard.done_btn");
  EXPECT_EQ(textOf("name_txt"), "   ");
  closeEditor();
  EXPECT_EQ(data->user->myName, "Sam");
  // The count restarts with each opening, so the save from the first half of the test is not in
  // it.
  EXPECT_EQ(savesSinceOpen(), 0);
}

TEST_F(WorkerEditor, ASavedNameIsShownAsPlainText) {
  data->user->createNewSlot(1, "<b>Al</b> &amp;", "custom");
  // Tells openExisting() that the slot is already there, so it opens the one made above with the
  // marked-up name.
  slotMade = true;
  openExisting();
  // Tags and entities must reach the plate character by character. Setting the name as HTML would
  // show "Al &" here.
  EXPECT_EQ(textOf("name_txt"), "<b>Al</b> &amp;");
}

// Continue and Back of the new-character screen.
TEST_F(WorkerEditor, ContinueWithABlankNamePromptsAndCreatesNothing) {
  CharacterEditorScreen& e = openNewCharacter();
  auto field = as<rt::TextField>("menu.custom_input.input_txt");
  // Empty, one space and two spaces are refused as a name. Three spaces pass further down, unlike
  // in a rename, where closing drops them.
  for (const char* blank : {"", " ", "  "}) {
    field->setText(blank);
    // Focus is taken away first, so the check below proves that clickContinue() gives it back to
    // the box.
    h.stage().setFocus(nullptr);
    e.clickContinue();
    EXPECT_EQ(e.endaction, "none") << "[" << blank << "]";
    EXPECT_GT(as<rt::MovieClip>("menu.custom_input.noname")->currentFrame(), 1);
    EXPECT_TRUE(field->hasFocus());
  }
  EXPECT_FALSE(data->user->loadLabelsForSlot(2).has_value());
  // The visor is already on: the next head rebuild shows it on both previews.
  EXPECT_EQ(data->worker.hat, "visor_workers");
  EXPECT_FALSE(wornBelow(*at("holder"), "worker_visor_workers"));
  press("menu.eyetype_panel.next_btn");
  EXPECT_TRUE(wornBelow(*at("holder"), "worker_visor_workers"));
  EXPECT_TRUE(wornBelow(*at("mirror_holder"), "worker_visor_workers"));

  field->setText("   ");
  e.clickContinue();
  EXPECT_EQ(e.endaction, "continue");
  EXPECT_EQ(data->user->myName, "   ");
  EXPECT_EQ(data->user->whichCharacter, "custom");
}

TEST_F(WorkerEditor, ContinueFadesOutIntoTheStoryAndIgnoresASecondPress) {
  int removed = 0;
  // Destroying the editor from within its own removal call is the hard case: the code that asked
  // for the removal must not use the editor afterwards.
  host->onRemove = [&] {
    ++removed;
    editor->destroy();
    editor.reset();  // the library drops the editor inside its own handler
  };
  CharacterEditorScreen& e = openNewCharacter();
  e.clickContinue();
  EXPECT_EQ(data->user->myName, "You");
  // Mouse presses are shut off during the fade. The second clickContinue() below is called
  // directly, past that block, and may only add a click sound.
  EXPECT_FALSE(e.clip->mouseChildren());
  const size_t clicks = host->count("sound:buttonclick.wav");
  e.clickContinue();
  EXPECT_EQ(host->count("sound:buttonclick.wav"), clicks + 1);
  ASSERT_TRUE(editor);
  // The loop ends as soon as the handler has dropped the editor; 20 frames are the limit, so a
  // fade that never finishes fails instead of hanging.
  for (int i = 0; i < 20 && editor; ++i) h.step();
  EXPECT_FALSE(editor);
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(host->called("showIntroScreen"));
  // A few more frames with the editor gone, to bring out any frame listener it left behind.
  h.step(3);
}

TEST_F(WorkerEditor, BackDuringTheFadeLeavesForTheSlotChoiceAndNotTheStory) {
  host->onRemove = [&] {
    editor->destroy();
    editor.reset();
  };
  CharacterEditorScreen& e = openNewCharacter();
  e.clickContinue();
  // Two frames leave the fade under way, so Back has to cancel a departure that has already begun.
  h.step(2);
  editor->clickBack();
  EXPECT_FALSE(editor);
  EXPECT_TRUE(host->called("showScreen:SlotSelect"));
  EXPECT_TRUE(host->called("removeScreen:CharacterEditor"));
  // The click is the last call, after the removal, so clickBack() still has work to do when the
  // editor has already been dropped by onRemove.
  EXPECT_EQ(host->calls.back(), "sound:buttonclick.wav");
  // As many frames as the fade test allows for reaching the story, so a fade still running would
  // show up here.
  h.step(20);
  EXPECT_FALSE(host->called("showIntroScreen"));
  // Continue created the slot before the fade started, and Back does not take it away again.
  EXPECT_TRUE(data->user->loadLabelsForSlot(2).has_value());
}

TEST_F(WorkerEditor, TheFaderNeverLeadsAnywhereFromThePanel) {
  openExisting();
  auto fader = as<rt::MovieClip>("fader");
  // Puts the fader on its last frame by hand. From the panel of an existing worker that must
  // neither open the story nor remove the screen.
  fader->gotoAndStop(fader->totalFrames());
  h.step(3);
  EXPECT_FALSE(host->called("showIntroScreen"));
  EXPECT_FALSE(host->called("removeCharacterEditorScreen"));
}

TEST_F(WorkerEditor, ALookChangeOnTheNewCharacterScreenIsAnnouncedButNotSaved) {
  openNewCharacter();
  // Counted after opening, so only writes made by the hair change or the close can raise it. The
  // same kind of change on an existing worker is saved once.
  const int writes = store->writes;
  press("menu.hair_panel.next_btn");
  closeEditor();
  EXPECT_TRUE(host->called("broadcast:workerChange"));
  EXPECT_EQ(store->writes, writes);
}

}  // namespace
}  // namespace slush::test
