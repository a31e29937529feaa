#pragma once

#include <cstdint>
#include <optional>

namespace Zorvik {

// How a service is created and kept.
enum class ServiceType : std::int32_t {
  SINGLE = 0,    // one instance for the whole run
  INSTANCE = 1,  // a new instance at every lookup
  SECTION = 2,   // one instance per section, forgotten at every scene unload
};

// The mark of a service class. A class carries it as a static member:
//   static constexpr ServiceAttribute serviceAttribute{ServiceType::SINGLE};
// It is read by type at run time, and a class may have none.
struct ServiceAttribute {
  constexpr explicit ServiceAttribute(ServiceType type) : serviceType(type) {}
  const ServiceType serviceType;
};

template <class T>
constexpr std::optional<ServiceAttribute> ServiceAttributeOf() {
  if constexpr (requires { T::serviceAttribute; }) {
    return ServiceAttribute(T::serviceAttribute);
  } else {
    return std::nullopt;
  }
}

// Marker of every service.
class IService {
 public:
  virtual ~IService() = default;
};

}  // namespace Zorvik
