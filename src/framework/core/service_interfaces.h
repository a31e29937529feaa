#pragma once

#include <future>

#include "platform/time/routine.h"

namespace Zorvik {

// A service with a start-up routine. The container does not call it.
class IInitializer {
 public:
  virtual ~IInitializer() = default;
  virtual platform::Routine Initialize() = 0;
};

// Loaders of data, offered to games; nothing in the framework implements them.
template <class T>
class ILoader {
 public:
  virtual ~ILoader() = default;
  virtual T Load() = 0;
};

template <class T>
class ILoaderAsync {
 public:
  virtual ~ILoaderAsync() = default;
  virtual bool IsDone() const = 0;
  virtual const T& Data() const = 0;
  virtual std::future<T> LoadAsync() = 0;
  virtual platform::Routine LoadCoroutine() = 0;
};

}  // namespace Zorvik
