#include "app/demo/register_demo.h"

#include "app/demo/lifecycle_logger.h"
#include "platform/data/registration.h"

namespace quillop::app {

void RegisterDemoTypes(platform::TypeRegistry& registry) {
  platform::RegisterComponent<demo::LifecycleLogger>(registry, "Demo.LifecycleLogger")
      .Field("gameWait", &demo::LifecycleLogger::gameWait)
      .Field("realWait", &demo::LifecycleLogger::realWait)
      .Field("runRoutine", &demo::LifecycleLogger::runRoutine)
      .Field("onRoutineDone", &demo::LifecycleLogger::onRoutineDone);
  platform::RegisterComponent<demo::Spinner>(registry, "Demo.Spinner")
      .Field("degreesPerSecond", &demo::Spinner::degreesPerSecond);
}

}  // namespace quillop::app
