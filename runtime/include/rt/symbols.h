// Symbol definitions: the in-memory form of the art library. The asset
// loader builds these from the files under assets/; the library turns them
// into display objects (clips with timelines, buttons, shapes, text fields,
// bitmaps) and sounds. Frames are numbered from 1.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "rt/geom.h"
#include "rt/graphics.h"
#include "rt/value.h"

namespace rt {

enum class SymbolKind { Clip, Button, Shape, Text, Bitmap, Sound, Font };
const char* symbolKindName(SymbolKind k);

// One keyframe of a placement: the child's transform and colour on that
// frame. With `tween` set, frames up to the next keyframe interpolate
// linearly (position, scale, rotation, alpha and colour) towards it.
struct Keyframe {
  int frame = 1;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;          // degrees
  double skewX = 0, skewY = 0;  // degrees, rarely used by art
  double alpha = 1;
  ColorTransform color;  // multipliers and offsets (alpha multiplier times `alpha`)
  bool visible = true;
  bool tween = false;
};

// A child placed on a clip's timeline for frames [firstFrame, lastFrame].
// It is one object for its whole span.
struct Placement {
  std::string instanceName;  // may be empty
  std::string symbol;        // library symbol it instantiates
  int firstFrame = 1;
  int lastFrame = 1;
  std::vector<Keyframe> keys;  // sorted by frame; the first is at firstFrame
  // Instance name of another placement on this timeline that masks this one.
  std::string mask;
  // True when this placement is used as a mask (it is then never drawn).
  bool isMask = false;
  // Per-instance named values set when the child is created.
  ValueObject props;
};

// What a frame action does. The library runs a frame's actions in order
// after the frame's placements are set.
struct FrameAction {
  enum Kind {
    Stop,             // stop the clip
    Play,             // play the clip
    GotoAndPlay,      // target: label or frame
    GotoAndStop,      // target: label or frame
    SetValue,         // set prop `name` = `value` on the clip (or on `child` when given)
    PlayChild,        // child `child` plays from `label` (or frame)
    StopChild,        // child `child` goes to `label` (or frame) and stops
    Pose,             // settings: each slot's first child goes to a frame and stops;
                      // the first empty slot ends the pose silently
    GotoRandomFrame,  // frame = base + ceil(random * count), clamped; play or stop by `play`
    Script,           // a registered C++ frame script named `name`
  };
  Kind kind = Stop;
  std::string label;  // GotoAndPlay/GotoAndStop/PlayChild/StopChild when targeting a label
  int frame = 0;      // when targeting a frame number (label empty)
  std::string child;  // SetValue (optional), PlayChild, StopChild: a child name or dotted path
  std::string name;   // SetValue: the prop name; Script: the script name
  Value value;        // SetValue
  struct PoseSetting {
    std::string slot;  // child name or dotted path of a holder
    int frame = 1;
  };
  std::vector<PoseSetting> pose;
  int base = 1, count = 1;  // GotoRandomFrame
  bool play = false;        // GotoRandomFrame
};

struct ClipSymbol {
  int totalFrames = 1;
  std::vector<std::pair<std::string, int>> labels;  // sorted by frame
  std::vector<Placement> placements;                // stacking order, bottom first
  std::map<int, std::vector<FrameAction>> actions;  // frame -> actions
  // Optional vector art drawn under the placements on every frame.
  Graphics graphics;
  // The class the library should instantiate instead of a plain clip (a C++
  // class registered under that name), empty for none.
  std::string className;
};

struct ButtonSymbol {
  // Library symbols shown in each state; `hit` is the hit shape (never drawn).
  std::string up, over, down, hit;
};

struct ShapeSymbol {
  Graphics graphics;
};

struct TextSymbol {
  Rect box{0, 0, 100, 20};
  std::string font = "Liberation Sans";
  double size = 12;
  uint32_t color = 0x000000;
  bool bold = false;
  bool italic = false;
  std::string align = "left";  // left, center, right, justify
  double letterSpacing = 0;
  double leading = 0;
  bool kerning = true;
  bool wordWrap = false;
  bool multiline = false;
  bool html = false;
  bool input = false;
  bool selectable = false;
  int maxChars = 0;      // 0: no limit
  std::string restrict;  // allowed typed characters, empty for any
  std::string text;      // default text (markup when html)
};

struct BitmapSymbol {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // unpremultiplied 0xAARRGGBB, row by row
  bool smoothing = true;
};

struct SoundSymbol {
  Value recipe;  // synthesis recipe
};

struct FontSymbol {
  std::string family;  // the family name the game asks for
  std::string file;    // a font file the build found for it
  bool bold = false;
};

struct SymbolDef {
  std::string name;
  SymbolKind kind = SymbolKind::Clip;
  std::string sourceFile;  // where it was defined, for error messages
  std::variant<ClipSymbol, ButtonSymbol, ShapeSymbol, TextSymbol, BitmapSymbol, SoundSymbol, FontSymbol> body;

  ClipSymbol& clip() { return std::get<ClipSymbol>(body); }
  const ClipSymbol& clip() const { return std::get<ClipSymbol>(body); }
};

using SymbolDefPtr = std::shared_ptr<const SymbolDef>;

}  // namespace rt
