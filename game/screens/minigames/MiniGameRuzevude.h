// The right-ticket game of the mini-game show. Five customers step up to the
// counter one after another; for each, two to five order tickets slide in,
// one showing the customer's own order and the others wrong orders
// (models/RuzevudeOrders), and the player presses the one they believe is
// right. The first wrong pick ends the game; one to four right picks pay
// tips, all five win the next prize of the list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/RuzevudeOrders.h"
#include "rt/events.h"
#include "screens/minigames/MiniGame.h"

namespace slush {

class CustomerData;
class MiniGameRegistry;

class MiniGameRuzevude : public MiniGame {
 public:
  static inline const std::vector<std::string> usePrizes = {"poster_surfshack",
                                                            "hat12",
                                                            "furni_flapmoortable_small",
                                                            "shirt_tomatoes",
                                                            "shoes9",
                                                            "wall8",
                                                            "furni_flapmoortable_medium",
                                                            "pants_tomatoes",
                                                            "belt_04",
                                                            "floor8",
                                                            "furni_flapmoortable_large",
                                                            "jacket_09",
                                                            "glasses12",
                                                            "furni_flapmoor_streetlamp"};

  using MiniGame::MiniGame;
  ~MiniGameRuzevude() override;
  static void join(MiniGameRegistry& registry);

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void decideDifficulty();
  void createNewCustomer();
  void createTickets();
  void createOrderPanels(const CustomerOrder& order, const std::shared_ptr<rt::MovieClip>& ticket);
  void clearTickets();
  void clickTicket(int position);
  void decideNextRound();
  void checkSuccess();

  std::vector<int> customerLineup;
  int whichRound = 1;
  int maxRounds = 5;
  int roundsWon = 0;
  bool isHuge = false;
  std::vector<std::shared_ptr<rt::MovieClip>> tickets;
  std::vector<double> ticketPositions;
  int whichTicketIsCorrect = -1;
  int choseWhichTicket = -1;
  double correctTicketDistToCenter = 0;
  int ticketTweenTimer = 0;
  int ticketTweenMax = 30;
  int ticketTweenOutMax = 60;
  double ticketOffscreenPad = 640;
  double offScreenRight = 690, centerScreen = 280, offScreenLeft = -90;
  double walkSpeed = 8;
  bool canClick = false;
  bool ticketsEntering = false, ticketsLeaving = false, lastTicketLeaving = false;
  bool finished = false;
  bool pendingReport = false;
  std::shared_ptr<rt::MovieClip> currentCustomer, previousCustomer, fantasmoClip;
  std::unique_ptr<RuzevudeOrders> orders;

 private:
  std::shared_ptr<rt::MovieClip> part(const std::string& name) const;
  std::shared_ptr<rt::MovieClip> buildCustomer(int index);
  void clearCustomer(std::shared_ptr<rt::MovieClip>& figure);
  void playSound(const std::string& name);
  void endWithNothing(const std::string& why);
  CustomerData* roster() const;
  std::vector<rt::ListenerHandle> ticketPresses_;
};

}  // namespace slush
