/*
 * Owns the SDL window with its OpenGL ES context and connects both to the engine. Pump drains
 * SDL's events into the runtime and the input feed, then applies what the application asks for and
 * publishes the picture's size; Present shows the finished frame. The game occupies a centred 9:16
 * picture, so three spaces meet here: window points, surface pixels, and picture pixels counted
 * from the bottom left. ToPicture and ToWindow convert between them. The constructor throws if
 * there is no display or no suitable context.
 */
#include "platform/window.h"

#include <algorithm>
#include <csignal>
#include <utility>

#include <SDL.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace cindervale::platform {
namespace {

constexpr int SmallestWidth = 180;
constexpr int SmallestHeight = 320;
/// Room for the title bar when the window has to shrink to fit the desktop.
constexpr int DecorationHeight = 48;

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},  {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},   {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

// Call it directly after the failed SDL call, since another one may replace the error text.
[[noreturn]] void Fail(const std::string& what) { throw InvalidOperationError(what + " (" + SDL_GetError() + ")."); }

// The driver is null while SDL's video part is not running, which counts as no screen.
bool HasScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

WindowSettings FittedToDesktop(WindowSettings settings) {
  SDL_Rect desktop{};
  if (!HasScreen() || SDL_GetDisplayUsableBounds(0, &desktop) != 0 || settings.height <= desktop.h) return settings;
  const int height = std::max(desktop.h - DecorationHeight, SmallestHeight);
  // Uses the old height, so it must come before the assignment below. With 1080x1920 wanted and
  // 1032 usable, the height becomes 984 and the width 1080 * 984 / 1920 = 553.
  settings.width = settings.width * height / settings.height;
  settings.height = height;
  return settings;
}

void CatchUnlessIgnored(int signal, void (*handler)(int)) {
  // The previous handler is known only once it has been replaced, so an ignored signal is put
  // back. A game started under nohup thus goes on ignoring SIGHUP.
  if (std::signal(signal, handler) == SIG_IGN) std::signal(signal, SIG_IGN);
}

/// A closed terminal, or a log piped to a reader that has gone, would otherwise end the game before it has saved.
void OutliveTheTerminal() {
  // SDL's own SIGTERM handler turns this into a quit event, which Pump reads like any other
  // request to quit.
  CatchUnlessIgnored(SIGHUP, [](int) { std::raise(SIGTERM); });
  // Unlike ignoring the signal, a handler is not passed on to the browser that the game may open.
  CatchUnlessIgnored(SIGPIPE, [](int) {});
}

// SDL's ids have 64 bits. Keeping the low 31 makes the result non-negative: 0x100000005 becomes 5.
int FingerId(SDL_FingerID finger) { return static_cast<int>(finger & 0x7FFFFFFF); }

void FeedKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : Keys) {
    // A held arrow or delete key goes on acting, while back and enter count once for each press.
    const bool repeats = key != Key::Back && key != Key::Enter;
    if (code == event.keysym.sym && (repeats || !event.repeat)) InputFeed::PressKey(key);
  }
}

}  // namespace

// A member of its own, so that SDL is shut down even when the window's constructor throws and its
// destructor never runs. The context goes before its window, and both before SDL_Quit.
struct Window::Video {
  ~Video() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

PixelRect PictureWithin(int surfaceWidth, int surfaceHeight) {
  // Adding 8 rounds to the nearest pixel. A 1920x1080 surface gives (9720 + 8) / 16 = 608, placed
  // at x = 656. A surface narrower than 9:16 is filled across its whole width.
  const int width = std::clamp((surfaceHeight * 9 + 8) / 16, 1, std::max(surfaceWidth, 1));
  return {(surfaceWidth - width) / 2, 0, width, std::max(surfaceHeight, 1)};
}

Window::Window(const WindowSettings& wanted) : _video(std::make_unique<Video>()) {
  // The hints must be set before SDL_Init, which reads the driver and signal settings.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, wanted.offscreen ? "1" : "0", SDL_HINT_OVERRIDE);
  if (wanted.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Otherwise a touch would arrive a second time as a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  if (!wanted.offscreen) OutliveTheTerminal();
  // SDL falls back to drawing into memory, where a player would wait for a window that never comes.
  if (!wanted.offscreen && !HasScreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // A driver named through the hint is accepted, even one without a screen.
    throw InvalidOperationError("There is no display to open a window on.");
  }

  // SDL uses these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const WindowSettings settings = FittedToDesktop(wanted);
  _video->window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                       settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Without a window the context stays null, so the one check below covers both failures.
  if (_video->window) _video->context = SDL_GL_CreateContext(_video->window);
  if (!_video->context) Fail("The game needs OpenGL ES 3.0, which this computer's graphics driver does not offer");

  if (!settings.offscreen) SDL_SetWindowMinimumSize(_video->window, SmallestWidth, SmallestHeight);
  SDL_GL_SetSwapInterval(settings.offscreen ? 0 : 1);
  // SDL starts with text input on where there is no screen keyboard. FollowApplication turns it on
  // when a field is being typed in.
  SDL_StopTextInput();
}

// Defined here because the unique_ptr needs the complete Video type to delete it.
Window::~Window() = default;

void Window::Pump(Runtime& runtime) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      Application::Current().quitRequested = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event, runtime);
    } else {
      HandleInputEvent(event);
    }
  }
  FollowApplication();

  // Measured after the events, so a resize handled in this call already counts.
  const PixelRect picture = CurrentPicture();
  Screen::Current().width = picture.width;
  Screen::Current().height = picture.height;
}

void Window::Present() { SDL_GL_SwapWindow(_video->window); }

void Window::SetIcon(const Texture& picture) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!icon) return;

  // A texture's rows run from the bottom up, a surface's from the top down.
  const int rowBytes = picture.Width() * picture.BytesPerPixel();
  for (int row = 0; row < icon->h; ++row) {
    // The bytes are copied unconverted, so the texture must hold four-byte RGBA pixels. Rows in
    // the surface are pitch bytes apart, which may exceed rowBytes. For a height of 64, row 0
    // takes texture row 63.
    std::ranges::copy(picture.Pixels().subspan((icon->h - 1 - row) * rowBytes, rowBytes),
                      static_cast<std::uint8_t*>(icon->pixels) + row * icon->pitch);
  }
  // SDL keeps its own copy, so the surface may be freed on return.
  SDL_SetWindowIcon(_video->window, icon.get());
}

PixelRect Window::CurrentPicture() const {
  const Vec2 surface = SurfaceSize();
  return PictureWithin(static_cast<int>(surface.x), static_cast<int>(surface.y));
}

void Window::HandleWindowEvent(const SDL_Event& event, Runtime& runtime) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release may happen outside the window and never be reported, which would leave a
      // pointer held down.
      InputFeed::CancelPointers();
      runtime.SetFocused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!Application::Current().hasFocus) runtime.SetFocused(true);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // The exchange passes on changes only. A restored event also follows a maximised window,
      // which was never paused.
      if (!std::exchange(_minimised, true)) runtime.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (std::exchange(_minimised, false)) runtime.SetPaused(false);
      break;
    default:
      break;
  }
}

void Window::HandleInputEvent(const SDL_Event& event) const {
  // SDL_Event is a union, so these lambdas may run only in cases where the member they read is the
  // valid one.
  const auto mouse = [&] { return ToPicture({event.button.x, event.button.y}); };
  // Finger positions run from 0 to 1 across the window: 0.5 in a window 400 wide is 200.
  const auto finger = [&] { return ToPicture(Vec2(event.tfinger.x, event.tfinger.y) * WindowSize()); };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) InputFeed::Press(Pointer::MouseId, mouse());
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) InputFeed::Release(Pointer::MouseId, mouse());
      break;
    case SDL_MOUSEMOTION:
      return InputFeed::Move(Pointer::MouseId, ToPicture({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL:
      return InputFeed::TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return InputFeed::Press(FingerId(event.tfinger.fingerId), finger());
    case SDL_FINGERMOTION:
      return InputFeed::Move(FingerId(event.tfinger.fingerId), finger());
    case SDL_FINGERUP:
      return InputFeed::Release(FingerId(event.tfinger.fingerId), finger());
    case SDL_KEYDOWN:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return InputFeed::Type(event.text.text);
    case SDL_TEXTEDITING:
      return InputFeed::Compose(event.edit.text);
    default:
      break;
  }
}

void Window::FollowApplication() {
  const bool keepAwake = Application::Current().keepScreenAwake;
  // The two being equal means that the screen saver is in the wrong state: awake wanted but saver
  // on, or the reverse. Otherwise SDL is left alone.
  if (keepAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  const Rect* field = Input::TypingArea();
  // Goes on only when typing begins or ends, not on each call in between.
  if (std::exchange(_typing, field != nullptr) == (field != nullptr)) return;
  if (!field) return SDL_StopTextInput();

  // The picture's y axis points up and the window's points down, so the top left corner takes
  // max.y and the size comes out positive.
  const Vec2 topLeft = ToWindow({field->min.x, field->max.y});
  const Vec2 size = ToWindow({field->max.x, field->min.y}) - topLeft;
  const SDL_Rect area{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(size.x),
                      static_cast<int>(size.y)};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
}

Vec2 Window::WindowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_video->window, &width, &height);
  // The floor of 1 keeps the conversions below from dividing by zero.
  return {std::max(width, 1), std::max(height, 1)};
}

Vec2 Window::SurfaceSize() const {
  int width = 0;
  int height = 0;
  // On a high-density display the surface has more pixels than the window has points.
  SDL_GL_GetDrawableSize(_video->window, &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

Vec2 Window::ToPicture(const Vec2& windowPoint) const {
  // In a 960x540 window with a 1920x1080 surface, the point (480, 270) is pixel (960, 540). Less
  // the picture's left edge at 656 and flipped, that is (304, 540).
  const Vec2 pixel = windowPoint * SurfaceSize() / WindowSize();
  return {pixel.x - CurrentPicture().x, SurfaceSize().y - pixel.y};
}

// Undoes ToPicture step by step: (304, 540) leads back to (480, 270).
Vec2 Window::ToWindow(const Vec2& picturePoint) const {
  const Vec2 pixel(picturePoint.x + CurrentPicture().x, SurfaceSize().y - picturePoint.y);
  return pixel * WindowSize() / SurfaceSize();
}

void Window::ShowError(std::string_view title, std::string_view message) {
  // SDL would turn SIGINT and SIGTERM into events, which the box does not read.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  // SDL counts the starts of a subsystem, so the matching quit below leaves a window that is
  // already open alone.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  if (HasScreen()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), std::string(message).c_str(), nullptr);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::OpenUrl(std::string_view url) {
  if (SDL_OpenURL(std::string(url).c_str()) != 0) Log::Warning(std::string("No browser opened: ") + SDL_GetError());
}

std::string Window::SystemLanguage() {
  // The order is that of POSIX, where LC_ALL outranks the others. Unset and empty variables are
  // passed over.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = SDL_getenv(variable);
    if (!locale || !*locale) continue;
    const std::string_view name = locale;
    const std::string_view language = name.substr(0, name.find_first_of("_.@"));
    // The first variable with a value decides. "de_DE.UTF-8" gives "de", while "C" is not two
    // letters long and gives "en".
    return std::string(language.size() == 2 ? language : "en");
  }
  return "en";
}

}  // namespace cindervale::platform

#ifdef __SANITIZE_ADDRESS__
// The graphics driver is unloaded with each window, after which the leak checker takes all that it kept for leaks.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif
