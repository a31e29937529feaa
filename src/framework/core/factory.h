#pragma once

#include <memory>

namespace Zorvik {

template <class T, class H>
class IFactory {
 public:
  virtual ~IFactory() = default;
  virtual T Build(H payload) = 0;
};

// A factory made once per combination of types, on first use, and kept for the whole run.
template <class TReturn, class TPayload, class TFactory>
class GenericFactory : public IFactory<TReturn, TPayload> {
 public:
  static IFactory<TReturn, TPayload>& Instance() {
    if (!_instance) _instance = std::make_unique<TFactory>();
    return *_instance;
  }
  static TReturn Create(TPayload payload) { return Instance().Build(std::move(payload)); }

 private:
  static inline std::unique_ptr<IFactory<TReturn, TPayload>> _instance;
};

}  // namespace Zorvik
