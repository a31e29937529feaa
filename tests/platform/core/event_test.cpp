#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Delegate;
using platform::Event;

struct Recorder : platform::Trackable {
  std::vector<std::string>* journal = nullptr;
  std::string name;
  Event<>* event = nullptr;
  Recorder* other = nullptr;

  void Hit() { journal->push_back(name); }
  void LeaveDuringRaise() {
    journal->push_back(name);
    event->Unsubscribe<&Recorder::LeaveDuringRaise>(*this);
  }
  void AddOtherDuringRaise() {
    journal->push_back(name);
    event->Subscribe<&Recorder::Hit>(*other);
  }
};

class EventTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;
  Event<> event;
};

TEST_F(EventTest, SubscribingTwiceCallsTwiceAndOneUnsubscribeLeavesOne) {
  Recorder a{};
  a.journal = &journal;
  a.name = "a";
  event.Subscribe<&Recorder::Hit>(a);
  event.Subscribe<&Recorder::Hit>(a);
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "a"}));

  // A freshly bound delegate equals the earlier ones.
  event.Unsubscribe(Delegate<void()>::Bind<&Recorder::Hit>(a));
  journal.clear();
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(EventTest, UnsubscribeRemovesTheLastEqualEntryAndIgnoresStrangers) {
  Recorder a{}, b{};
  a.journal = b.journal = &journal;
  a.name = "a";
  b.name = "b";
  event.Subscribe<&Recorder::Hit>(a);
  event.Subscribe<&Recorder::Hit>(b);
  event.Subscribe<&Recorder::Hit>(a);
  event.Unsubscribe<&Recorder::Hit>(a);
  Recorder stranger{};
  event.Unsubscribe<&Recorder::Hit>(stranger);   // never subscribed: nothing changes
  event.Unsubscribe<&Recorder::AddOtherDuringRaise>(b);  // same object, other method
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventTest, ARaiseWorksOnTheListAsItStoodWhenItBegan) {
  Recorder leaver{}, adder{}, late{}, after{};
  for (Recorder* r : {&leaver, &adder, &late, &after}) {
    r->journal = &journal;
    r->event = &event;
  }
  leaver.name = "leaver";
  adder.name = "adder";
  late.name = "late";
  after.name = "after";
  adder.other = &late;
  event.Subscribe<&Recorder::LeaveDuringRaise>(leaver);
  event.Subscribe<&Recorder::AddOtherDuringRaise>(adder);
  event.Subscribe<&Recorder::Hit>(after);

  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"leaver", "adder", "after"}));

  journal.clear();
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"adder", "after", "late"}));
}

TEST_F(EventTest, ADestroyedTargetIsSkippedAndDropped) {
  auto doomed = std::make_unique<Recorder>();
  doomed->journal = &journal;
  doomed->name = "doomed";
  Recorder kept{};
  kept.journal = &journal;
  kept.name = "kept";
  event.Subscribe<&Recorder::Hit>(*doomed);
  event.Subscribe<&Recorder::Hit>(kept);
  doomed.reset();
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"kept"}));
  event.Subscribe<&Recorder::Hit>(kept);  // any change drops the dead entry
  EXPECT_EQ(event.Count(), 2u);
}

TEST(EventArguments, CallbacksReceiveTheRaisedValues) {
  Event<int, const std::string&> event;
  std::vector<std::string> seen;
  auto handler = [&](int n, const std::string& s) { seen.push_back(std::to_string(n) + s); };
  event.Subscribe(Delegate<void(int, const std::string&)>::BindObject(handler));
  event.Raise(7, "x");
  EXPECT_EQ(seen, (std::vector<std::string>{"7x"}));
}

}  // namespace
