// The worker editor on a headless stage with the game's own art, over a real
// profile, wardrobe, catalogue and badge manager (profile_fixture.h's
// StandInHost) and a host that writes down, in order, what the editor asks
// of the game. The store counts its writes, so a test can tell how many
// times the slot was saved.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "profile_fixture.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/headless.h"
#include "rt/input.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "rt/stage.h"
#include "rt/storage.h"
#include "rt/text.h"
#include "screens/CharacterEditorHost.h"
#include "screens/CharacterEditorScreen.h"
#include "support/RealArt.h"

namespace slush::test {

// A clip made from the library symbol somewhere below root.
inline bool wornBelow(const rt::DisplayObject& root, const std::string& symbol) {
  // Only a container has children to search, so a text field or other leaf ends the walk with
  // false.
  auto* c = dynamic_cast<const rt::Container*>(&root);
  if (!c) return false;
  for (const auto& child : c->children()) {
    // The name must be equal in full, and root itself is not tested, only what lies below it. A
    // child that is a clip of another symbol is still searched in turn.
    if (auto* clip = dynamic_cast<const rt::MovieClip*>(child.get()); clip && clip->symbolName() == symbol) return true;
    if (wornBelow(*child, symbol)) return true;
  }
  return false;
}

// Hands every call to an in-memory backend and counts only write, so removals and set-aside files
// do not change the number.
class WorkerEditorStore : public rt::StoreBackend {
 public:
  rt::StoreReadResult read(const std::string& f, size_t maxBytes) override { return inner.read(f, maxBytes); }
  rt::FlushResult write(const std::string& f, const std::string& bytes, size_t minBytes,
                        std::function<void(bool)> settled) override {
    // Counted before the backend answers, so a write that fails counts as well.
    ++writes;
    return inner.write(f, bytes, minBytes, std::move(settled));
  }
  void remove(const std::string& f) override { inner.remove(f); }
  std::string setAside(const std::string& f) override { return inner.setAside(f); }
  rt::MemoryStoreBackend inner;
  int writes = 0;
};

// Answers the editor's questions from the StandInHost's data and appends its requests to calls as
// "kind:argument" strings, in the order they arrive. It holds references to the data and the
// stage, so both must outlive it.
class FakeWorkerEditorHost : public CharacterEditorHost {
 public:
  FakeWorkerEditorHost(StandInHost& data, rt::Stage& stage) : data_(data), stage_(stage) {}

  UserData& profile() override { return *data_.user; }
  WorkerData& workerData() override { return data_.worker; }
  const ClothingData& clothingData() override { return data_.wardrobe; }
  // Workers get the address of the same menuLibrary that broadcastEvent dispatches on, which is
  // how an editor's broadcast can reach them.
  Worker::Services workerServices() override { return {*rt::Library::global(), data_.wardrobe, &menuLibrary}; }
  rt::Library& library() override { return *rt::Library::global(); }
  void recordTagged(const std::string& tag) override { calls.push_back("tagged:" + tag); }
  std::shared_ptr<rt::Bitmap> smallRankText(double rank) override {
    return data_.catalogue.getTextSheet("small", rank);
  }
  double upscaleAmount() const override { return upscale; }
  rt::EventDispatcher* pointerReleases() override { return &stage_; }
  rt::EventDispatcher* pointerLeaves() override { return &stage_; }
  void playSound(const std::string& name) override { calls.push_back("sound:" + name); }
  void switchMusic(const std::string& key) override { calls.push_back("music:" + key); }
  void broadcastEvent(const std::string& type) override {
    // Noted before the dispatch, so anything a listener asks of the host comes later in calls.
    calls.push_back("broadcast:" + type);
    rt::Event e(type, true);
    menuLibrary.dispatch(e);
  }
  void showScreen(const std::string& label) override { calls.push_back("showScreen:" + label); }
  void removeScreen(const std::string& label) override {
    calls.push_back("removeScreen:" + label);
    // Calling an empty std::function throws, so a test that sets no onRemove gets the record
    // alone. removeCharacterEditorScreen runs the same hook.
    if (onRemove) onRemove();
  }
  void showIntroScreen() override { calls.push_back("showIntroScreen"); }
  void removeCharacterEditorScreen() override {
    calls.push_back("removeCharacterEditorScreen");
    if (onRemove) onRemove();
  }

  bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  // Counts exact matches of the whole string, prefix included, such as "sound:" followed by the
  // name.
  size_t count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

  // The menu library's object, where "workerChange" arrives.
  rt::EventDispatcher menuLibrary;
  // The fixture's constructor sets this to the holder's scale, so the two agree at each stage
  // size.
  double upscale = 1;
  std::vector<std::string> calls;
  // What removing the editor's screen does (the library destroys it).
  std::function<void()> onRemove;

 private:
  StandInHost& data_;
  rt::Stage& stage_;
};

// Builds store, art, data, host and holder in that order, then leaves it to the test to open an
// editor with openNewCharacter or openExisting. The path helpers go through editor, so they may be
// called only while one is open.
class WorkerEditorTest : public ::testing::Test {
 public:
  explicit WorkerEditorTest(int width = 640, int height = 480) : h(options(width, height)) {
    store = std::make_shared<WorkerEditorStore>();
    // Installed before StandInHost is built, so that whatever it keeps through LocalStore goes to
    // this test's counting store.
    rt::LocalStore::instance().setBackend(store);
    loadGameArt(h);
    data = std::make_unique<StandInHost>();
    host = std::make_unique<FakeWorkerEditorHost>(*data, h.stage());
    holder = std::make_shared<rt::MovieClip>();
    // The 640 by 480 layout is fitted to the stage's height and centred across it. At 1280 by 720
    // the scale is 1.5, the layout is 960 wide and x is 160; at 640 by 480 the scale is 1 and x is
    // 0.
    const double scale = height / 480.0;
    holder->setScale(scale);
    holder->setX((width - 640 * scale) / 2);
    host->upscale = scale;
    h.stage().addChild(holder);
  }
  ~WorkerEditorTest() override {
    // The editor goes first, while the host, holder and stage it was given still exist. After
    // closeEditor the pointer is null and there is nothing to destroy.
    if (editor) editor->destroy();
    editor.reset();
    h.stage().removeChildren();
    // The LocalStore instance outlives the fixture, so it gets a fresh empty backend and no later
    // test sees this one's slots.
    rt::LocalStore::instance().setBackend(std::make_shared<rt::MemoryStoreBackend>());
  }
  // Static because the constructor's initialiser list calls it to make h, before the fixture is
  // complete.
  static rt::Harness::Options options(int w, int ht) {
    rt::Harness::Options o;
    o.width = w;
    o.height = ht;
    return o;
  }

  // The new-character screen for slot 2 over the default look.
  CharacterEditorScreen& openNewCharacter() {
    // Set before the editor is made, so it opens on the default look. writesAtOpen is not touched
    // here; only openExisting moves it.
    data->worker.setupDefaults();
    editor = std::make_shared<CharacterEditorScreen>(*host, holder,
                                                     rt::Value::object({{"selectedSlot", 2}, {"firsttime", true}}));
    h.step();
    return *editor;
  }
  // An existing worker's editor (the panel's form) over a saved slot.
  CharacterEditorScreen& openExisting(const std::string& character = "custom", const rt::Value& params = {}) {
    // The slot is made once per test, so a second call reopens it with what was saved. The
    // character argument therefore matters only on the first call.
    if (!slotMade) {
      data->user->createNewSlot(1, "Sam", character);
      slotMade = true;
    }
    editor = std::make_shared<CharacterEditorScreen>(*host, holder, params);
    h.step();
    // Taken after the slot is made and the first step has run, so savesSinceOpen leaves out the
    // writes of creating and opening.
    writesAtOpen = store->writes;
    return *editor;
  }
  void closeEditor() {
    editor->destroy();
    editor.reset();
  }

  std::shared_ptr<rt::DisplayObject> at(const std::string& path) const { return editor->clip->child(path); }
  template <class T>
  std::shared_ptr<T> as(const std::string& path) const {
    return editor->clip->childAs<T>(path);
  }
  std::string textOf(const std::string& path) const { return as<rt::TextField>(path)->text(); }
  // Releases where the press left the pointer, so both land on the same object. No step follows; a
  // test that depends on the next frame must call h.step() itself.
  void press(const std::string& path) {
    h.pressCentreOf(*at(path));
    h.release(h.stage().pointer().x, h.stage().pointer().y);
  }
  void pressTimes(const std::string& path, int n) {
    for (int i = 0; i < n; ++i) press(path);
  }
  int savesSinceOpen() const { return store->writes - writesAtOpen; }

  // Members are destroyed in reverse order, so the host goes before the data and the harness it
  // refers to, and trace is the last to go. Keep that order when adding one.
  TraceCapture trace;
  rt::Harness h;
  std::shared_ptr<WorkerEditorStore> store;
  std::unique_ptr<StandInHost> data;
  std::unique_ptr<FakeWorkerEditorHost> host;
  std::shared_ptr<rt::MovieClip> holder;
  std::shared_ptr<CharacterEditorScreen> editor;
  bool slotMade = false;
  int writesAtOpen = 0;
};

}  // namespace slush::test
