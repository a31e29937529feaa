/*
 * Puts a renderer on the running engine's visibility list when enabled and takes it off when
 * disabled or destroyed, so the list keeps no pointer to a dead renderer.
 */
#include "platform/render/renderer.h"

#include "platform/app/engine.h"
#include "platform/render/visibility_system.h"

namespace platform {

Renderer::~Renderer() {
  if (listedIn_) listedIn_->Remove(*this);
}

void Renderer::OnEnable() {
  if (Engine* engine = Engine::TryCurrent()) engine->Visibility().Add(*this);
}

void Renderer::OnDisable() {
  visible_ = false;
  if (listedIn_) listedIn_->Remove(*this);
}

}  // namespace platform
