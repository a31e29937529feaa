#pragma once

#include "platform/core/event.h"

namespace Zorvik {

template <class T = void>
class ICommand;

// A command that can be executed and tells its subscribers. ICommand<> is the plain form;
// ICommand<T> adds execution with data. Subscribing through each form reaches its own list.
template <>
class ICommand<void> {
 public:
  using Callback = platform::Delegate<void()>;
  virtual ~ICommand() = default;
  virtual void Subscribe(const Callback& callback) = 0;
  virtual void Unsubscribe(const Callback& callback) = 0;
  virtual void Execute() = 0;
};

template <class T>
class ICommand : public ICommand<void> {
 public:
  using DataCallback = platform::Delegate<void(T)>;
  using ICommand<void>::Execute;
  using ICommand<void>::Subscribe;
  using ICommand<void>::Unsubscribe;
  virtual void Subscribe(const DataCallback& callback) = 0;
  virtual void Unsubscribe(const DataCallback& callback) = 0;
  virtual void Execute(T data) = 0;
};

// Subscribe and unsubscribe for callbacks without argument (IEvent<>) or taking a T.
// Offered to games; nothing in the framework implements them.
template <class T = void>
class IEvent {
 public:
  virtual ~IEvent() = default;
  virtual void Subscribe(const platform::Delegate<void(T)>& callback) = 0;
  virtual void Unsubscribe(const platform::Delegate<void(T)>& callback) = 0;
};

template <>
class IEvent<void> {
 public:
  virtual ~IEvent() = default;
  virtual void Subscribe(const platform::Delegate<void()>& callback) = 0;
  virtual void Unsubscribe(const platform::Delegate<void()>& callback) = 0;
};

// A plain command; nothing in the base raises OnExecute.
class Command : public ICommand<> {
 public:
  platform::Event<> OnExecute;

  void Subscribe(const Callback& callback) override { OnExecute.Subscribe(callback); }
  void Unsubscribe(const Callback& callback) override { OnExecute.Unsubscribe(callback); }
  void Execute() override = 0;
};

// A command with data. Execute(data) tells the data subscribers only, Execute() the plain
// ones only; a subclass that wants both told calls both.
template <class T>
class CommandWithData : public ICommand<T> {
 public:
  using Callback = typename ICommand<T>::Callback;
  using DataCallback = typename ICommand<T>::DataCallback;

  platform::Event<T> OnExecute;

  void Subscribe(const DataCallback& callback) override { OnExecute.Subscribe(callback); }
  void Unsubscribe(const DataCallback& callback) override { OnExecute.Unsubscribe(callback); }
  void Subscribe(const Callback& callback) override { OnExecuteShadow.Subscribe(callback); }
  void Unsubscribe(const Callback& callback) override { OnExecuteShadow.Unsubscribe(callback); }

  void Execute(T data) override {
    if (OnExecute.HasSubscribers()) OnExecute.Raise(data);
  }
  void Execute() override {
    if (OnExecuteShadow.HasSubscribers()) OnExecuteShadow.Raise();
  }

 private:
  platform::Event<> OnExecuteShadow;
};

}  // namespace Zorvik
