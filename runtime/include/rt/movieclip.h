// MovieClip: a sprite with a timeline of frames, labels, placed children and
// frame actions, built from a library clip symbol.
//
// Timeline rules:
// - Entering a frame (by playing on or by a jump) first sets the frame's
//   placements (children whose span begins are created, each running its own
//   frame 1; children whose span ended are removed; keyframes and tweens set
//   the others' transforms), then runs the frame's actions: the symbol's data
//   actions, the C++ scripts registered for (symbol, frame), then the
//   instance's own frame scripts.
// - A jump (gotoAndPlay, gotoAndStop, nextFrame, prevFrame) does all that
//   before it returns, playing or not. Frames passed over run nothing. Going
//   to the frame the clip is already on runs nothing. An action that jumps
//   away ends the frame's remaining actions, and the frame it left is never
//   drawn.
// - A timeline child is one object for the whole of its placement span, over
//   forward and backward jumps inside it; one that leaves its span and comes
//   back is a new object. Children added by code are never touched. A
//   timeline child that code removed or re-parented is not re-created while
//   its span lasts; one whose transform, colour or visibility code set is no
//   longer driven in that respect.
// - Every live clip with more than one frame advances one frame per tick, on
//   the display list or off it; a new clip shows frame 1 (whose actions ran
//   at construction) and first advances on the next tick. After the last
//   frame it wraps to 1.
// - Frame numbers are clamped into 1..totalFrames. An unknown label throws
//   UnknownLabel. currentLabel is the nearest label at or before the frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/display_object.h"
#include "rt/symbols.h"

namespace rt {

class Library;
struct SymbolEntry;

using FrameScript = std::function<void(MovieClip&)>;

class MovieClip : public Sprite {
 public:
  // A clip with no symbol: one empty frame (a "new empty clip").
  MovieClip();
  ~MovieClip() override;

  int currentFrame() const { return frame_; }
  int totalFrames() const;
  // Nearest label at or before the current frame; "" when there is none.
  const std::string& currentLabel() const;
  // The label standing exactly on the current frame, "" when none.
  const std::string& currentFrameLabel() const;
  bool hasLabel(std::string_view label) const;
  // Frame of a label; throws UnknownLabel.
  int labelFrame(std::string_view label) const;
  const std::vector<std::pair<std::string, int>>& labels() const;
  bool isPlaying() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  // One frame on / back, stopping there (no wrap).
  void nextFrame();
  void prevFrame();

  // Runs `fn` every time this clip enters `frame`, after the frame's data
  // actions and registered scripts. Frame 1's scripts added in a clip class's
  // constructor run at construction. Replaces earlier scripts of this frame
  // on this instance; an empty fn removes them.
  void addFrameScript(int frame, FrameScript fn);

  // The symbol this clip was built from ("" for a code-made clip).
  const std::string& symbolName() const;
  const SymbolDef* symbol() const;

  // Advances one frame when playing (the tick does this for every live clip).
  void advance();

 protected:
  void childRemovedByCode(DisplayObject& child) override;
  // Code asked to go to a label this clip does not have (gotoAndPlay or
  // gotoAndStop by label). The default records the miss (strict mode) and
  // throws UnknownLabel; a clip class may answer true instead, and the jump
  // then changes nothing: frame and playing state stay as they were.
  virtual bool ignoreMissingLabel(std::string_view label);

 private:
  friend class Library;
  friend class FrameDriver;
  struct Slot {
    std::shared_ptr<DisplayObject> obj;  // the live timeline child of this span
    bool released = false;               // code took it away during this span
  };
  // Attaches the symbol (before the first frame is built).
  void attach(std::shared_ptr<const SymbolEntry> entry, std::weak_ptr<Library> lib);
  // Builds frame 1 and runs its actions; registers the clip as live.
  void startTimeline();
  void gotoFrame(int frame, bool play);
  void enterFrame(int frame);
  void updatePlacements();
  void runActions(int frame);
  void runAction(const FrameAction& a);
  int clampFrame(int f) const;
  static void applyKey(DisplayObject& o, const Keyframe& a, const Keyframe* b, double t);
  int resolveLabel(std::string_view label) const;
  size_t insertionIndex(size_t slot) const;

  std::shared_ptr<const SymbolEntry> entry_;
  std::weak_ptr<Library> library_;
  std::vector<Slot> slots_;
  std::map<int, FrameScript> instanceScripts_;
  int frame_ = 1;
  bool playing_ = true;
  bool started_ = false;
  int jumpDepth_ = 0;
  uint64_t frameEntries_ = 0;  // counts frame entries, to notice jumps made by actions
};

}  // namespace rt
