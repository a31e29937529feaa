#pragma once

namespace platform {
class TypeRegistry;
}

namespace quillop::app {

// Every type the game's data files may name: framework, game and demo components.
void RegisterAllTypes(platform::TypeRegistry& registry);

}  // namespace quillop::app
