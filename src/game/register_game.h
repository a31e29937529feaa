#pragma once

namespace platform {
class TypeRegistry;
}

namespace Zorvik::Quillop {

// Makes the show's components and data assets nameable in scene data.
void RegisterGameTypes(platform::TypeRegistry& registry);

}  // namespace Zorvik::Quillop
