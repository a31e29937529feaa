/*
 * Advances a texture offset every frame and hands it to the material.
 */
#include "framework/decorations/texture_offset_moving.h"

#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/time/clock.h"

namespace Zorvik {

void TextureOffsetMoving::Update() {
  // Scaled by frame time to keep the speed independent of frame rate: velocity 0.5 over 0.02
  // seconds adds 0.01.
  offset.x += velocity * platform::Engine::Current().GetClock().DeltaTime();
  material->SetTextureOffset("_MainTex", offset);
}

}  // namespace Zorvik
