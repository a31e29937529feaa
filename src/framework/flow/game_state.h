/*
 * Defines the level phases, their text names and the listener list that passes a phase to its
 * listeners.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/data/data_fields.h"
#include "platform/scene/listener_list.h"

namespace Zorvik {

// The phases of a level.
enum class GameState : std::int32_t {
  // GameStateManager starts here, so setting LOADING as the very first phase counts as a repeat
  // and notifies nobody.
  LOADING = 0,
  READY = 1,
  PLAYING = 2,
  WIN = 3,
  GAME_OVER = 4,
  PAUSED = 5,
};

// A phase added to the enum needs its own entry in this hand-written table.
constexpr auto EnumEntries(GameState) {
  using platform::EnumEntry;
  return std::array{EnumEntry<GameState>{"LOADING", GameState::LOADING},
                    EnumEntry<GameState>{"READY", GameState::READY},
                    EnumEntry<GameState>{"PLAYING", GameState::PLAYING},
                    EnumEntry<GameState>{"WIN", GameState::WIN},
                    EnumEntry<GameState>{"GAME_OVER", GameState::GAME_OVER},
                    EnumEntry<GameState>{"PAUSED", GameState::PAUSED}};
}

// A listener list that carries a phase.
class GameStateEvent : public platform::ListenerList<GameState> {};

}  // namespace Zorvik
