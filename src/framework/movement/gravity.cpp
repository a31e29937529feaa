/*
 * Writes the gravity of the engine's physics system.
 */
#include "framework/movement/gravity.h"

#include "platform/app/engine.h"
#include "platform/physics/physics_system.h"

namespace Zorvik {

void Gravity::Awake() { platform::Engine::Current().Physics().SetGravity(gravity); }

// The gravity field keeps its old value, and any sideways gravity becomes 0.
void Gravity::ChangeGravity(float value) { platform::Engine::Current().Physics().SetGravity({0, value, 0}); }

}  // namespace Zorvik
