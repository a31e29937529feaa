#pragma once

#include <memory>

#include "framework/core/service_attribute.h"

namespace Zorvik {

class LevelService;

// The score of the last won level (in memory) and the best score (stored; only rises).
class ScoreService : public IService {
 public:
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SECTION};
  static constexpr const char* Key = "BEST";

  int Score() const { return score; }
  // Keeps the score, and stores it as the best one when strictly greater than the stored best.
  void SetScore(int value);
  int Best() const;

 private:
  void SetBest(int value);
  int score = 0;
};

// The player's coin bank.
class CurrencyService : public IService {
 public:
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SINGLE};
  static constexpr const char* Key = "_CURRENCY_";

  int Current() const;
  void SetCurrent(int value);
  // Adds to the stored bank in one step of the store, so coins claimed by another copy of
  // the game at the same moment are kept; saturates at the 32-bit limit. Returns the bank.
  int Add(int value);
};

// The coins earned in the current level; never stored.
class CoinService : public IService {
 public:
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SECTION};

  int Coins() const { return coins; }
  void SetCoins(int value) { coins = value; }

 private:
  int coins = 0;
};

// The reward multiplier; reads never go below 1, writes store what they are given.
class MultiplierService : public IService {
 public:
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SECTION};
  static constexpr const char* Key = "_Multiplier_";

  int Multiplier() const;
  void SetMultiplier(int value);
  // Stores the multiplier as read plus one, in one step of the store. Returns it.
  int Raise();
};

// The sound, haptics and skin settings. Unmarked: fetched with GetSingle only.
class UserConfigService : public IService {
 public:
  static constexpr const char* MuteKey = "_MUTED_";
  static constexpr const char* HapticsKey = "_HAPTICS_";
  static constexpr const char* SkinKey = "_SKIN_";

  // True only when the stored value is exactly 1.
  bool IsMuted() const;
  void SetIsMuted(bool muted);
  bool IsHapticsActive() const;
  void SetIsHapticsActive(bool active);
  int SelectedSkinID() const;
  void SetSelectedSkinID(int id);
};

// Records, once, that the player was asked for a review.
class RequestReviewService : public IService {
 public:
  static constexpr ServiceAttribute serviceAttribute{ServiceType::SINGLE};
  static constexpr const char* Key = "REVIEW_SHOW";

  RequestReviewService();
  // Stores the request once the player is past minLevel, the first time only.
  void RequestReview(int minLevel);

 private:
  std::shared_ptr<LevelService> levelManager;
};

}  // namespace Zorvik
