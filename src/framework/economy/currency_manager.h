#pragma once

#include <memory>

#include "framework/core/command.h"
#include "framework/core/generic_event.h"
#include "platform/core/life.h"
#include "platform/scene/component.h"

namespace Zorvik {

class CoinService;
class CurrencyService;
class MultiplierService;
class ScoreManager;

// Adds to the player's stored coins and tells the new balance.
class CurrencyManager : public platform::Component {
 public:
  IntEvent onChangeCurrency;
  std::shared_ptr<CurrencyService> currencyService;

  int Current() const;
  // Adds a value that is not negative (saturating at the 32-bit limit), stores it and tells
  // onChangeCurrency the stored balance.
  void Add(int value);

 protected:
  void Awake() override;
};

// Forwards Add to the scene's score manager, if there is one.
class AddScoreAction : public platform::Component {
 public:
  platform::Ref<ScoreManager> scoreManager;
  void Add(int value);

 protected:
  void Start() override;
};

// Forwards Add to the scene's currency manager, if there is one.
class AddCurrencyAction : public platform::Component {
 public:
  platform::Ref<CurrencyManager> currencySystem;
  void Add(int value);

 protected:
  void Start() override;
};

// Adds to the coins collected in this level, whatever the sign.
class CollectCurrencyAction : public platform::Component {
 public:
  std::shared_ptr<CoinService> currencySystem;
  void Add(int value);

 protected:
  void Start() override;
};

// Stores a new multiplier. Execute(m) stores m and tells the typed subscribers; Execute()
// raises the stored multiplier by one and tells both kinds.
class ChangeMultiplierCommand : public CommandWithData<int> {
 public:
  ChangeMultiplierCommand();
  using CommandWithData<int>::Execute;
  void Execute(int multiplier) override;
  void Execute() override;

  std::shared_ptr<MultiplierService> multiplierService;
};

}  // namespace Zorvik
