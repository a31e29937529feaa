/*
 * Lists the decoration components with the fields and methods that scene data can refer to by
 * name. Fields marked Required are the pointers that the components dereference without a null
 * check.
 */
#include "framework/decorations/register_decorations.h"

#include "framework/decorations/on_visible_event_dispatcher.h"
#include "framework/decorations/outlined_line.h"
#include "framework/decorations/parent_on_runtime.h"
#include "framework/decorations/texture_offset_moving.h"
#include "framework/decorations/ui_cursor.h"
#include "platform/data/registration.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"

namespace Zorvik {

void RegisterDecorationsTypes(platform::TypeRegistry& registry) {
  using platform::RegisterComponent;
  // Reset and SetPosition use both renderers unconditionally, so neither may be left out.
  RegisterComponent<OutlinedLine>(registry)
      .Field("line", &OutlinedLine::line).Required()
      .Field("outline", &OutlinedLine::outline).Required()
      .Method<&OutlinedLine::Reset>("Reset");
  RegisterComponent<TextureOffsetMoving>(registry)
      .Field("material", &TextureOffsetMoving::material).Required()
      .Field("velocity", &TextureOffsetMoving::velocity)
      .Field("offset", &TextureOffsetMoving::offset);
  // Not required, since a null parent means the scene's top level.
  RegisterComponent<ParentOnRuntime>(registry).Field("parent", &ParentOnRuntime::parent);
  // With activated exposed, data can start the dispatcher as already fired, and its list then
  // stays silent.
  RegisterComponent<OnVisibleEventDispatcher>(registry)
      .Field("action", &OnVisibleEventDispatcher::action)
      .Field("activated", &OnVisibleEventDispatcher::activated);
  // Update dereferences the cursor whenever the pointer is held or released.
  RegisterComponent<UICursor>(registry).Field("cursor", &UICursor::cursor).Required();
}

}  // namespace Zorvik
