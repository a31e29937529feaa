/*
 * Binds text names to types, fields and methods so that data can refer to them. The strings are
 * part of the data format: renaming one breaks data that uses it.
 */
#include "framework/analytics/register_analytics.h"

#include "framework/analytics/ab_test_config.h"
#include "framework/analytics/ab_test_recipe.h"
#include "framework/analytics/pellow_manager.h"
#include "framework/analytics/no_connection_window.h"
#include "platform/data/registration.h"
#include "platform/ui/widgets.h"

namespace Zorvik {

void RegisterAnalyticsTypes(platform::TypeRegistry& registry) {
  using platform::RegisterAsset;
  using platform::RegisterComponent;
  RegisterAsset<ABTestRecipe>(registry)
      .Field("id", &ABTestRecipe::id)
      .Field("variant", &ABTestRecipe::variant)
      .Field("values", &ABTestRecipe::values);
  RegisterAsset<ABTestConfig>(registry).Field("test", &ABTestConfig::test);
  RegisterComponent<PellowManager>(registry).Method<&PellowManager::GameStateHandler>("GameStateHandler");
  // The window is required because Awake uses it unchecked; the body text may be absent, which the
  // presenter tests.
  RegisterComponent<NoConnectionWindow>(registry)
      .Field("window", &NoConnectionWindow::window).Required()
      .Field("bodyText", &NoConnectionWindow::bodyText)
      .Method<&NoConnectionWindow::Close>("Close");
}

}  // namespace Zorvik
