#include "platform/gl/gl_targets.h"

#include "engine/core/errors.h"

namespace cindervale::platform {
namespace {

void RequireComplete() {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw InvalidOperationError("The graphics driver cannot draw a picture of this size.");
  }
}

}  // namespace

GlShadowMap::GlShadowMap(int size) : _size(size) {
  glBindTexture(GL_TEXTURE_2D, _depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
  RequireComplete();
}

void GlShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size, _size);
}

void GlShadowMap::BindForSampling(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _depth);
}

GlPictureTarget::GlPictureTarget(int width, int height, int samples)
    : _width(width), _height(height), _multisampled(samples > 1) {
  glBindFramebuffer(GL_FRAMEBUFFER, _picture);
  Attach(GL_COLOR_ATTACHMENT0, _color, GL_RGBA8, 0);
  if (_multisampled) {
    RequireComplete();
    glBindFramebuffer(GL_FRAMEBUFFER, _samples);
    Attach(GL_COLOR_ATTACHMENT0, _colorSamples, GL_RGBA8, samples);
  }
  Attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, _multisampled ? samples : 0);
  RequireComplete();
}

void GlPictureTarget::Attach(GLenum attachment, GLuint buffer, GLenum format, int samples) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void GlPictureTarget::BeginScene() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _multisampled ? _samples : _picture);
  glViewport(0, 0, _width, _height);
}

void GlPictureTarget::BeginOverlay() const {
  if (!_multisampled) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _picture);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlPictureTarget::CopyToWindow(const PixelRect& viewport) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, _width, _height, viewport.x, viewport.y, viewport.x + _width, viewport.y + _height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture GlPictureTarget::Read() const {
  Picture picture{_width, _height, std::vector<Color32>(static_cast<std::size_t>(_width) * _height)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  return picture;
}

}  // namespace cindervale::platform
