// The art a worker figure and the mannequins ask the library for, and a
// small stand-in library holding it, so the figure's rules can be tested
// apart from the drawings. Every stand-in part is a clip with a coloured
// rectangle (so it has bounds) and as many frames as the real art has.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/ClothingData.h"
#include "data/ClothingItem.h"
#include "rt/library.h"
#include "rt/symbols.h"

namespace slush::test {

// One library symbol the figure may create: its name, its frame count and
// the named children it must hold (each a clip of `childFrames` frames).
struct WornPart {
  std::string symbol;
  int frames = 2;
  std::vector<std::string> children;
  int childFrames = 1;
};

// Every part the catalogue's rows imply ("worker_" + tag + an ending), and
// the eye and mouth sets.
inline std::vector<WornPart> wornParts(const ClothingData& clothing) {
  using Item = ClothingItem;
  std::vector<WornPart> parts;
  auto add = [&](std::string symbol, int frames = 2) { parts.push_back({std::move(symbol), frames, {}, 1}); };
  for (const Item& item : clothing.clothing) {
    const std::string base = "worker_" + item.tag;
    const std::string& t = item.type;
    if (t == "shirt" || t == "jacket") {
      std::vector<std::string> variants = {base};
      if (item.hasBulkyVersion) variants.push_back(base + "_bulky");
      for (const auto& v : variants) {
        add(v + "_body");
        if (item.hasOption(Item::OPTIONS_HAS_NECK)) add(v + "_neck");
        if (item.hasOption(Item::OPTIONS_HAS_BICEP)) add(v + "_upperarm");
        if (item.hasOption(Item::OPTIONS_HAS_FOREARM)) add(v + "_forearm");
      }
    } else if (t == "pants" || t == "accb" || t == "hat") {
      add(base);
    } else if (t == "shoes") {
      add(base, 4);
    } else if (t == "hair") {
      parts.push_back({base, 2, {"hair", "notint"}, 3});
      if (item.hasOption(Item::OPTIONS_HAS_BACK_HAIR)) parts.push_back({base + "_back", 2, {"hair", "notint"}, 3});
    } else if (t == "facialhair") {
      if (item.hasOption(Item::OPTIONS_HAS_BASE_FACIALHAIR)) add(base + "_base");
      if (item.hasOption(Item::OPTIONS_HAS_MOUTH_FACIALHAIR)) add(base + "_mouth", 23);
    } else if (t == "accd") {
      add(base);
      add(base + "_back");
    } else if (t == "acca") {
      if (item.hasOption(Item::OPTIONS_HAS_BACKBODY)) add(base + "_back");
      if (item.hasOption(Item::OPTIONS_HAS_NECK)) add(base + "_neck");
      if (item.hasOption(Item::OPTIONS_HAS_FRONTBODY)) add(base + "_front");
    } else if (t == "accc") {
      if (item.hasOption(Item::SHIRT_LONG)) {
        add(base + "_forearm");
        add(base + "_upperarm");
      } else {
        add(base);
      }
    }
  }
  for (const char* set : {"light", "med", "dark"})
    for (const char* side : {"L", "R"})
      for (int style = 1; style <= 9; ++style)
        parts.push_back(
            {std::string("worker_eyes_") + set + "_" + side + "_" + std::to_string(style), 14, {"hair"}, 1});
  for (const char* set : {"light", "dark", "female"}) add(std::string("worker_mouth_") + set + "_1", 21);
  // A shirt's bulky art is also the art of its "_bulky" row: name each symbol once.
  std::vector<WornPart> unique;
  for (auto& part : parts)
    if (std::none_of(unique.begin(), unique.end(), [&](const WornPart& u) { return u.symbol == part.symbol; }))
      unique.push_back(std::move(part));
  return unique;
}

class StandInArt {
 public:
  explicit StandInArt(rt::Library& library) : library_(library) {}

  // A clip of `frames` frames, stopped on frame 1, drawing a w x h box at
  // (x, y), with named children placed over every frame.
  void clip(const std::string& name, int frames, std::vector<std::pair<std::string, std::string>> children = {},
            rt::Rect box = {-5, -5, 10, 10}) {
    rt::SymbolDef def;
    def.name = name;
    def.kind = rt::SymbolKind::Clip;
    rt::ClipSymbol c;
    c.totalFrames = frames;
    if (!box.isEmpty()) {
      c.graphics.beginFill(0x808080);
      c.graphics.drawRect(box.x, box.y, box.width, box.height);
      c.graphics.endFill();
    }
    for (auto& [instance, symbol] : children) {
      rt::Placement p;
      p.instanceName = instance;
      p.symbol = symbol;
      p.firstFrame = 1;
      p.lastFrame = frames;
      p.keys.push_back(rt::Keyframe{});
      c.placements.push_back(std::move(p));
    }
    if (frames > 1) c.actions[1].push_back(rt::FrameAction{});  // stop
    def.body = std::move(c);
    library_.addSymbol(std::move(def));
  }

  // The figure clip: sixteen holders over every frame, and the labels the
  // figure plays at build, each frame writing the six frame properties.
  // `stills` adds labels of one frame each after those, where the clip
  // stops with eyes n, mouth n + 1, hands 2 and shoes 1 (n counting from 1).
  void workerModel(const std::vector<std::string>& stills = {}) {
    clip("t_skin4", 4);
    clip("t_skin11", 11);
    clip("t_empty", 1, {}, {});
    clip("t_inside", 1, {{"skin", "t_skin4"}}, {});
    clip("t_head", 1, {{"inside", "t_inside"}}, {});
    clip("t_back", 1, {{"inside", "t_empty"}}, {});
    clip("t_skinned", 1, {{"skin", "t_skin4"}}, {});
    clip("t_body", 1, {{"male_skin", "t_skin4"}, {"female_skin", "t_skin4"}}, {});
    clip("t_hand", 11, {{"skin", "t_skin11"}}, {});

    rt::SymbolDef def;
    def.name = "workerModel";
    rt::ClipSymbol c;
    c.totalFrames = 6 + static_cast<int>(stills.size());
    const std::vector<std::pair<std::string, std::string>> holders = {
        {"back_acca", "t_empty"},      {"back_hat", "t_back"},       {"back_hair", "t_back"},
        {"back_beard", "t_back"},      {"back_foot", "t_skinned"},   {"back_bicep", "t_skinned"},
        {"back_forearm", "t_skinned"}, {"back_hand", "t_hand"},      {"body", "t_body"},
        {"neck", "t_skinned"},         {"front_acca", "t_empty"},    {"head", "t_head"},
        {"front_foot", "t_skinned"},   {"front_bicep", "t_skinned"}, {"front_forearm", "t_skinned"},
        {"front_hand", "t_hand"}};
    for (auto& [instance, symbol] : holders) {
      rt::Placement p;
      p.instanceName = instance;
      p.symbol = symbol;
      p.lastFrame = c.totalFrames;
      p.keys.push_back(rt::Keyframe{});
      c.placements.push_back(std::move(p));
    }
    // "stand" 1-2 loops, "turnaround" 3-4 loops, "pose" 5 holds eyes 5, mouth 7, hands 4 and 5, shoes 2.
    c.labels = {{"stand", 1}, {"turnaround", 3}, {"pose", 5}};
    auto set = [](const char* name, double v) {
      rt::FrameAction a;
      a.kind = rt::FrameAction::SetValue;
      a.name = name;
      a.value = v;
      return a;
    };
    auto loop = [](const char* label) {
      rt::FrameAction a;
      a.kind = rt::FrameAction::GotoAndPlay;
      a.label = label;
      return a;
    };
    c.actions[1] = {set("eyeFrame", 0), set("mouthFrame", 0)};
    c.actions[2] = {loop("stand")};
    c.actions[3] = {set("eyeFrame", 0), set("mouthFrame", 0)};
    c.actions[4] = {loop("turnaround")};
    c.actions[5] = {set("eyeFrame", 5),      set("mouthFrame", 7),     set("frontHandFrame", 4),
                    set("backHandFrame", 5), set("frontShoeFrame", 2), set("backShoeFrame", 2),
                    rt::FrameAction{}};
    for (size_t i = 0; i < stills.size(); ++i) {
      const int frame = 7 + static_cast<int>(i), n = static_cast<int>(i) + 1;
      c.labels.push_back({stills[i], frame});
      c.actions[frame] = {set("eyeFrame", n),      set("mouthFrame", n + 1), set("frontHandFrame", 2),
                          set("backHandFrame", 2), set("frontShoeFrame", 1), set("backShoeFrame", 1),
                          rt::FrameAction{}};
    }
    def.body = std::move(c);
    library_.addSymbol(std::move(def));
  }

  void wornParts(const ClothingData& clothing, std::initializer_list<std::string> leaveOut = {}) {
    for (const WornPart& part : slush::test::wornParts(clothing)) {
      if (std::find(leaveOut.begin(), leaveOut.end(), part.symbol) != leaveOut.end()) continue;
      std::vector<std::pair<std::string, std::string>> children;
      for (const auto& child : part.children) {
        const std::string childSymbol = "t_child" + std::to_string(part.childFrames);
        if (!library_.hasSymbol(childSymbol)) clip(childSymbol, part.childFrames, {}, {-2, -2, 4, 4});
        children.push_back({child, childSymbol});
      }
      // Eyebrows live in the eye's "hair.inside".
      if (part.symbol.starts_with("worker_eyes_")) {
        if (!library_.hasSymbol("t_brows")) clip("t_brows", 1, {{"inside", "t_child1"}}, {});
        children = {{"hair", "t_brows"}};
      }
      clip(part.symbol, part.frames, std::move(children));
    }
  }

 private:
  rt::Library& library_;
};

}  // namespace slush::test
