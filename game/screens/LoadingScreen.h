// A loading bar that plays before the title while the program's content
// arrives: the clip fades in and holds on frame 28 while its marker
// `loader_bar` climbs from x 26 to 570 (at most 50 units a frame) with the
// percentage in `percent_txt`, then plays out from "animout"; on its last
// frame the completion function is called, once. The game never makes one:
// its content is compiled in.
#pragma once

#include <functional>
#include <memory>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class LoadingScreen : public std::enable_shared_from_this<LoadingScreen> {
  struct Key {
    explicit Key() = default;
  };

 public:
  static constexpr const char* CLIP_NAME = "loadingMC";
  static constexpr int HOLD_FRAME = 28;
  static constexpr const char* PLAY_EVENT = "clickPlayBtn";

  // Bytes of the content file that holds the container, as the platform
  // reports them.
  struct Progress {
    double bytesLoaded = 0;
    double bytesTotal = 0;
  };
  using ProgressSource = std::function<Progress()>;
  // The program's own content is compiled in, so it is all there.
  static Progress compiledInContent() { return {1, 1}; }

  // Keeps both and sets the screen up at once.
  static std::shared_ptr<LoadingScreen> create(std::shared_ptr<rt::Container> container,
                                               std::function<void()> completeFunction,
                                               ProgressSource progress = compiledInContent);
  LoadingScreen(Key, std::shared_ptr<rt::Container> container, std::function<void()> completeFunction,
                ProgressSource progress);
  ~LoadingScreen();
  LoadingScreen(const LoadingScreen&) = delete;
  LoadingScreen& operator=(const LoadingScreen&) = delete;

  // The share of the content loaded, 0 to 1 (0 while the total is unknown).
  double loadedFraction() const;
  // Removes the play-button listener and the per-frame handler and takes the
  // clip away; a second call does nothing.
  void destroy();

  std::shared_ptr<rt::Container> container;
  std::shared_ptr<rt::MovieClip> clip;
  std::function<void()> completeFunction;
  double maxSpeed = 50;
  double startProgressX = 26;
  double progressDistance = 544;
  // The holder of a play button; hidden, since the bar always starts the
  // game by itself.
  std::shared_ptr<rt::MovieClip> playButton;
  bool didShowPlayButton = false;

 private:
  void setup();
  void onFrame();
  ProgressSource progress_;
  rt::ListenerHandle playHandle_;
  rt::ListenerHandle frameHandle_;
};

}  // namespace slush
