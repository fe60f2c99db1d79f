// The story intro that opens a new career: one long library clip, introMC,
// in whose scenes the player's own worker appears at fixed frames, first in
// casual clothes and, from the moment the worker is hired, in the player's
// chosen look. The music follows the scenes. SKIP jumps to the end. On its
// last frame the intro sets up day 1 and removes itself.
//
// A game-owned screen on gameStage, made only by GameModule::showIntroScreen
// when a new save slot has just been started.
#pragma once

#include <memory>
#include <string>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class GameModule;
class Worker;
class WorkerData;

class IntroScreen {
 public:
  // Frames of the intro at which something happens.
  static constexpr int FRAME_OWN_LOOK = 583;
  static constexpr int FRAME_MUSIC_OTHER = 542;
  static constexpr int FRAME_MUSIC_GRILL = 770;
  static constexpr int FRAME_MUSIC_NONE = 1060;

  // Where the figures stand in the intro's scenes.
  struct Placement {
    int frame;
    bool flipped;  // the mirrored figure, else the plain one
    const char* holder;
    double scaleX, scaleY, x, y;
    const char* label;
  };
  static const Placement placements[8];

  explicit IntroScreen(GameModule* gameObj);
  ~IntroScreen();
  IntroScreen(const IntroScreen&) = delete;
  IntroScreen& operator=(const IntroScreen&) = delete;

  void clickSkip();
  void checkFrame();
  void destroy();

  // The casual outfit of the intro: the look with the clothing slots of the
  // character's casual wear put in.
  static void dressCasual(WorkerData& look, const std::string& character);
  // The name shown on the opening card: "Your" for an empty, blank or "you"
  // name, otherwise the name followed by "'s".
  static std::string nameText(const std::string& myName);

  GameModule* gameObj;
  std::shared_ptr<rt::MovieClip> clip;
  bool didSkip = false;
  std::unique_ptr<Worker> worker;
  std::unique_ptr<Worker> workerFlipped;
  // The look both figures are drawn from: the casual copy, then from frame
  // 583 a fresh copy of the player's own look.
  std::unique_ptr<WorkerData> casualLook;
  std::unique_ptr<WorkerData> ownLook;

 private:
  void place(const Placement& p);
  void wearOwnLook();
  void ended();
  rt::ListenerHandle frameListener_;
  rt::ListenerHandle skipListener_;
};

}  // namespace slush
