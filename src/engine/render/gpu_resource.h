#pragma once

#include <cstdint>
#include <memory>

namespace cindervale::engine {

/// Something of which a device keeps its own copy. The copy is made when the resource is first drawn and is freed with
/// the resource or with the device, whichever goes first.
class GpuResource {
 public:
  /// The device's side.
  struct Copy {
    virtual ~Copy() = default;
  };

  GpuResource() = default;
  GpuResource(const GpuResource&) = delete;
  GpuResource& operator=(const GpuResource&) = delete;

  /// Rises with every change of the contents.
  std::uint64_t Revision() const { return _revision; }
  /// For the device alone.
  std::unique_ptr<Copy>& DeviceCopy() const { return _deviceCopy; }

 protected:
  ~GpuResource() = default;
  void MarkChanged() { ++_revision; }

 private:
  std::uint64_t _revision = 1;
  mutable std::unique_ptr<Copy> _deviceCopy;
};

}  // namespace cindervale::engine
