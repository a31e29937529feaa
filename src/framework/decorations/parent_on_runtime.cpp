/*
 * Reparents the object once, in Awake; the true argument keeps its world placement.
 */
#include "framework/decorations/parent_on_runtime.h"

#include "platform/scene/transform.h"

namespace Zorvik {

void ParentOnRuntime::Awake() { GetTransform().SetParent(parent, true); }

}  // namespace Zorvik
