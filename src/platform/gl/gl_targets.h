#pragma once

#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "platform/gl/gl_object.h"

namespace cindervale::platform {

/// The depths that the sun sees.
class GlShadowMap {
 public:
  explicit GlShadowMap(int size);

  /// Makes it the target of drawing.
  void Begin() const;
  void BindForSampling(int unit) const;

 private:
  int _size;
  GlTexture _depth;
  GlFramebuffer _framebuffer;
};

/// The picture, kept apart from the window so that it needs nothing of it and outlasts a swap.
class GlPictureTarget {
 public:
  /// Throws `InvalidOperationError` if the driver cannot draw to one of that size.
  GlPictureTarget(int width, int height, int samples);

  int Width() const { return _width; }
  int Height() const { return _height; }

  void BeginScene() const;
  /// Resolves the scene's samples: what is drawn from here on has one a pixel, and no depth to rely on.
  void BeginOverlay() const;
  void CopyToWindow(const PixelRect& viewport) const;
  Picture Read() const;

 private:
  void Attach(GLenum attachment, GLuint buffer, GLenum format, int samples) const;

  int _width;
  int _height;
  bool _multisampled;
  GlRenderbuffer _color;
  GlRenderbuffer _colorSamples;
  GlRenderbuffer _depth;
  GlFramebuffer _picture;
  GlFramebuffer _samples;
};

}  // namespace cindervale::platform
