#pragma once

namespace platform {
class TypeRegistry;
}

namespace quillop::app {

void RegisterDemoTypes(platform::TypeRegistry& registry);

}  // namespace quillop::app
