/*
 * Checks three small building blocks: a command with separate subscribers for its plain and its
 * data form, a factory base that keeps one factory object, and helpers that call a function on an
 * object that may be null.
 */
#include "framework/core/command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/factory.h"
#include "framework/core/object_extensions.h"

namespace {

using namespace Zorvik;

struct IntCommand : CommandWithData<int> {};

struct Listener {
  std::vector<std::string> calls;
  void Plain() { calls.push_back("plain"); }
  void Data(int v) { calls.push_back("data " + std::to_string(v)); }
};

TEST(CommandWithData, EachExecuteTellsOnlyItsOwnSubscribers) {
  IntCommand command;
  Listener listener;
  // Subscribing goes through the two base interfaces, as each has its own Subscribe with its own
  // callback type.
  ICommand<int>& withData = command;
  ICommand<>& plain = command;
  withData.Subscribe(ICommand<int>::DataCallback::Bind<&Listener::Data>(listener));
  plain.Subscribe(ICommand<>::Callback::Bind<&Listener::Plain>(listener));

  command.Execute(5);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"data 5"}));
  command.Execute();
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"data 5", "plain"}));
}

TEST(CommandWithData, ExecutingWithoutSubscribersDoesNothing) {
  IntCommand command;
  command.Execute(1);
  command.Execute();
  SUCCEED();
}

struct Made {
  int serial;
};
struct Maker : GenericFactory<Made, int, Maker> {
  // Counts factories, not products: two Create calls must leave it at 1.
  static inline int built = 0;
  Maker() { ++built; }
  Made Build(int payload) override { return Made{payload}; }
};

TEST(GenericFactory, MakesItsFactoryOnceAndBuildsWithIt) {
  EXPECT_EQ(Maker::Create(3).serial, 3);
  EXPECT_EQ(Maker::Create(4).serial, 4);
  EXPECT_EQ(Maker::built, 1);
  EXPECT_EQ(&Maker::Instance(), &Maker::Instance());
}

TEST(ObjectExtensions, DoCallsEvenWithoutAnObjectAndDoWithNeedsBoth) {
  int calls = 0;
  std::function<void(int*)> count = [&](int*) { ++calls; };
  int value = 1;
  ObjectExtensions::Do<int>(nullptr, count);
  ObjectExtensions::DoWith<int>(nullptr, count);
  ObjectExtensions::DoWith<int>(&value, count);
  // An empty std::function would throw if it were invoked, so Do has to test for it. The two
  // counted calls are Do with null and DoWith with &value.
  ObjectExtensions::Do<int>(&value, {});
  EXPECT_EQ(calls, 2);
}

}  // namespace
