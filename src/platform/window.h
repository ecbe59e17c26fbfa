#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/runtime.h"
#include "platform/layer.h"

struct SDL_Window;
union SDL_Event;

namespace cindervale::platform {

/// The part of a surface that the game draws on: all of it if it is 9:16 or taller, else a 9:16 strip in its middle.
PixelRect PictureWithin(int surfaceWidth, int surfaceHeight);

struct WindowSettings {
  std::string title;
  int width = 540;
  int height = 960;
  /// Draws into memory and needs no display.
  bool offscreen = false;
};

/// The desktop window, with its OpenGL ES 3 context current for as long as it lives. There is one at a time.
class Window {
 public:
  /// Throws `InvalidOperationError` with the reason when there is no display or no such context.
  explicit Window(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Hands input, size, focus and the wish to quit to the engine, and honours what the game asked of the window.
  /// SIGINT, SIGTERM and SIGHUP count as closing it.
  void Pump(Runtime& runtime);
  void Present();
  /// `picture` is `Rgba8`. The window keeps a copy.
  void SetIcon(const Texture& picture);

  PixelRect CurrentPicture() const;
  bool IsMinimised() const { return _minimised; }

  /// Shows a message box where there is a screen. Needs no window.
  static void ShowError(std::string_view title, std::string_view message);
  static void OpenUrl(std::string_view url);
  /// The player's language as a two-letter code, from the locale.
  static std::string SystemLanguage();

 private:
  struct Video;

  void HandleWindowEvent(const SDL_Event& event, Runtime& runtime);
  void HandleInputEvent(const SDL_Event& event) const;
  void FollowApplication();
  /// Window coordinates run from the top left, in points that may be larger than pixels.
  Vec2 WindowSize() const;
  Vec2 SurfaceSize() const;
  Vec2 ToPicture(const Vec2& windowPoint) const;
  Vec2 ToWindow(const Vec2& picturePoint) const;

  std::unique_ptr<Video> _video;
  bool _minimised = false;
  bool _typing = false;
};

}  // namespace cindervale::platform
