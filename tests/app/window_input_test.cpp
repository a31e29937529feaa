/*
 * Feeds hand-made SDL mouse, finger, key and quit events through WindowInput and checks what they
 * do to the shipped stage: the show starts, pauses, resumes or ends the run. The helpers only
 * queue events; nothing reacts until Pump reads the queue, and its result says whether the run
 * goes on. Most tests then play a few engine frames before they read the game state or the pause
 * window. The SDL queue and the window outlive a single test, while the engine and its scene are
 * built anew for each.
 */
#include <gtest/gtest.h>


#include "app/controls/scene_controls.h"
#include "app/register_types.h"
#include "app/window/window_input.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"
#include "support/offscreen_window.h"
#include "support/test_engine.h"
#include "platform/input/pointer_input.h"
#include "platform/scene/scene_manager.h"

namespace {

using Zorvik::GameState;

// The shipped stage at READY in an offscreen window, its events fed through WindowInput.
class WindowInputTest : public ::testing::Test {
 protected:
  // The window is a function-local static, built on the first call and shared by the tests of this
  // process. UseOffscreenWindow comes before it so that the setup is in place when the window is
  // constructed.
  static platform::SdlWindow& OffscreenWindow() {
    testing_support::UseOffscreenWindow();
    static platform::SdlWindow window(platform::WindowSettings{});
    return window;
  }
  WindowInputTest() {
    engine_.Engine().Scenes().Load("stage");
    engine_.Frames(2);
    start_ = Scene().Find("Canvas/Windows/Ready Window/Start Button")->GetComponent<platform::Button>();
  }
  platform::Scene& Scene() { return *engine_.Engine().Scenes().ActiveScene(); }
  // Look has to come before State: it reads the scene as it is now, so each call reports the
  // current state and not one seen earlier.
  GameState State() {
    controls_.Look(Scene());
    return controls_.State();
  }
  // Where SDL reports a screen point: window points, y down (the window is 540x960 points).
  SDL_Point WindowPoint(platform::Vec2 screen) { return {static_cast<int>(screen.x), 960 - static_cast<int>(screen.y)}; }
  // WindowPoint flips y against the height of 960, so a button centred at screen (270, 300) is
  // pressed at window point (270, 660).
  SDL_Point StartButton() { return WindowPoint(platform::UiInput::ScreenCenter(*start_)); }

  // A mouse event whose `which` is SDL_TOUCH_MOUSEID is one SDL made from a touch; the default 0
  // stands for a real mouse.
  void Mouse(Uint32 type, SDL_Point at, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
  }
  // SDL gives touch positions as fractions of the window, so x 270 becomes 0.5 and y 240 becomes
  // 0.25. Down and up carry the same finger id, which makes them one touch.
  void Finger(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = static_cast<float>(at.x) / 540.0f;
    e.tfinger.y = static_cast<float>(at.y) / 960.0f;
    SDL_PushEvent(&e);
  }
  void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  // Pumps the events, then plays a few frames for the press to take effect.
  bool PumpAndPlay() {
    // The result is taken before the frames run, so it tells only what Pump itself decided; the
    // frames are played even when it is false.
    const bool running = input_.Pump();
    engine_.Frames(3);
    return running;
  }

  testing_support::TestEngine engine_{quillop::app::RegisterAllTypes, 1, QUILLOP_SOURCE_ASSETS};
  platform::SdlWindow& window_ = OffscreenWindow();
  // Declared after engine_ and window_ because members are initialised in declaration order and
  // this one takes both.
  quillop::app::WindowInput input_{engine_.Engine(), window_};
  quillop::app::SceneControls controls_;
  platform::Button* start_ = nullptr;
};

TEST_F(WindowInputTest, PressingAndReleasingOnTheStartButtonStartsTheShow) {
  ASSERT_EQ(State(), GameState::READY);
  Mouse(SDL_MOUSEBUTTONDOWN, StartButton());
  input_.Pump();
  EXPECT_TRUE(engine_.Engine().Pointer().Held());
  const platform::Vec2 at = engine_.Engine().Pointer().Position();
  EXPECT_EQ(platform::UiInput::HitTest(Scene(), at), start_) << "the pointer is where the mouse is, y up";
  EXPECT_EQ(State(), GameState::READY) << "a press alone does not click";
  Mouse(SDL_MOUSEBUTTONUP, StartButton());
  EXPECT_TRUE(PumpAndPlay());
  EXPECT_FALSE(engine_.Engine().Pointer().Held());
  EXPECT_EQ(State(), GameState::PLAYING);
}

TEST_F(WindowInputTest, SlidingOffTheButtonBeforeLettingGoCancelsTheClick) {
  Mouse(SDL_MOUSEBUTTONDOWN, StartButton());
  // Press and release are both queued before a single Pump, so the cancel must work even when the
  // two arrive together.
  Mouse(SDL_MOUSEBUTTONUP, {270, 300});
  PumpAndPlay();
  EXPECT_EQ(State(), GameState::READY);
  Mouse(SDL_MOUSEBUTTONDOWN, {270, 300});
  Mouse(SDL_MOUSEBUTTONUP, StartButton());
  PumpAndPlay();
  EXPECT_EQ(State(), GameState::READY) << "a release on a button pressed elsewhere does not click it";
}

TEST_F(WindowInputTest, AFingerTapClicksOnceAndMouseEventsMadeFromTouchAreSkipped) {
  // The touch-made pair goes first, while the state is still READY; after the finger tap a click
  // wrongly taken from it could go unnoticed.
  Mouse(SDL_MOUSEBUTTONDOWN, StartButton(), SDL_TOUCH_MOUSEID);
  Mouse(SDL_MOUSEBUTTONUP, StartButton(), SDL_TOUCH_MOUSEID);
  PumpAndPlay();
  EXPECT_EQ(State(), GameState::READY);
  Finger(SDL_FINGERDOWN, StartButton());
  Finger(SDL_FINGERUP, StartButton());
  PumpAndPlay();
  EXPECT_EQ(State(), GameState::PLAYING);
}

TEST_F(WindowInputTest, EnterPressesTheWindowsControl) {
  Key(SDLK_KP_ENTER);
  EXPECT_TRUE(PumpAndPlay());
  EXPECT_EQ(State(), GameState::PLAYING);
}

struct Quit {
  const char* name;
  SDL_EventType type;
  SDL_Keycode key;
};

class WindowInputQuit : public WindowInputTest, public ::testing::WithParamInterface<Quit> {};

TEST_P(WindowInputQuit, StopsTheRun) {
  SDL_Event e{};
  e.type = GetParam().type;
  // SDL_Event is a union: for SDL_QUIT this write lands outside the type field and leaves the
  // event a quit.
  e.key.keysym.sym = GetParam().key;
  SDL_PushEvent(&e);
  EXPECT_FALSE(input_.Pump());
  EXPECT_TRUE(input_.Pump()) << "nothing left pending";
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowInputQuit,
                         ::testing::Values(Quit{"Escape", SDL_KEYDOWN, SDLK_ESCAPE},
                                           Quit{"ClosingTheWindow", SDL_QUIT, SDLK_UNKNOWN}),
                         [](const auto& info) { return std::string(info.param.name); });

// While the show plays, Esc pauses it (game time stops, the pause window shows) and a second
// Esc quits; P pauses and goes on; the pause window's buttons go on and quit.
class WindowInputPause : public WindowInputTest {
 protected:
  void StartPlaying() {
    Key(SDLK_RETURN);
    ASSERT_TRUE(PumpAndPlay());
    ASSERT_EQ(State(), GameState::PLAYING);
  }
  bool Paused() { return Scene().Find("Canvas/Windows/Pause Window")->ActiveSelf(); }
  SDL_Point Centre(const char* path) {
    return WindowPoint(platform::UiInput::ScreenCenter(*Scene().Find(path)->GetComponent<platform::Button>()));
  }
  // Returns false when the click ends the run, which must happen in the very Pump that reads the
  // release, before any frame is played.
  bool Click(const char* path) {
    Mouse(SDL_MOUSEBUTTONDOWN, Centre(path));
    Mouse(SDL_MOUSEBUTTONUP, Centre(path));
    return PumpAndPlay();
  }
};

TEST_F(WindowInputPause, EscPausesTheShowAndASecondEscQuits) {
  StartPlaying();
  Key(SDLK_ESCAPE);
  EXPECT_TRUE(PumpAndPlay()) << "the first Esc only pauses";
  EXPECT_TRUE(Paused());
  EXPECT_EQ(engine_.Engine().GetClock().TimeScale(), 0.0f);
  const double before = engine_.Engine().GetClock().Time();
  engine_.Frames(60);
  // Exact equality is meant: at time scale 0 the sixty frames add nothing, not even a rounding
  // error.
  EXPECT_EQ(engine_.Engine().GetClock().Time(), before) << "game time stands still";
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(input_.Pump());
}

TEST_F(WindowInputPause, PAndThePauseWindowsButtonsPauseGoOnAndQuit) {
  StartPlaying();
  Key(SDLK_p);
  ASSERT_TRUE(PumpAndPlay());
  EXPECT_TRUE(Paused());
  Key(SDLK_p);
  ASSERT_TRUE(PumpAndPlay());
  EXPECT_FALSE(Paused());
  EXPECT_EQ(engine_.Engine().GetClock().TimeScale(), 1.0f);

  ASSERT_TRUE(Click("Canvas/HUD/Pause Button"));
  EXPECT_TRUE(Paused());
  ASSERT_TRUE(Click("Canvas/Windows/Pause Window/Resume Button"));
  EXPECT_FALSE(Paused());
  ASSERT_TRUE(Click("Canvas/HUD/Pause Button"));
  EXPECT_FALSE(Click("Canvas/Windows/Pause Window/Quit Button")) << "quit ends the run";
}

TEST_F(WindowInputPause, BeforeTheShowEscQuitsAtOnceAndPDoesNothing) {
  // P is checked before Esc because Esc would also quit from a paused show, so its result alone
  // could not tell the two apart.
  Key(SDLK_p);
  EXPECT_TRUE(PumpAndPlay());
  EXPECT_FALSE(Paused());
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(input_.Pump());
}

}  // namespace
