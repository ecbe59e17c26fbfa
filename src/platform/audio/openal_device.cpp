/*
 * Implements the game's audio device on OpenAL, either on real output or rendering into memory.
 * One-shots go straight to their pool of voices, while loops live in a map under a mutex, because
 * with real output a background thread keeps refilling them. The loopback device starts no such
 * thread: its Render feeds the loops itself between short stretches of output.
 */
#include "platform/audio/openal_device.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/log.h"
#include "platform/audio/loop_stream.h"
#include "platform/audio/one_shot_voices.h"

namespace cindervale::platform {
namespace {

// Well within what a LoopStream has queued: 6 buffers of 4096 frames last about 557 ms at 44100
// Hz.
constexpr auto FeedInterval = std::chrono::milliseconds(80);

void CloseContext(ALCcontext* context) {
  // A context has to be released as the current one before it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

/// An open device with its context made current.
struct Output {
  /// Takes over `opened`, which may be null.
  Output(ALCdevice* opened, const ALCint* attributes)
      : device(opened, &alcCloseDevice),
        context(opened ? alcCreateContext(opened, attributes) : nullptr, &CloseContext) {
    // A failure at any step leaves the context null, so that is all a caller needs to test.
    if (context && !alcMakeContextCurrent(context.get())) context.reset();
  }

  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
  // Declared after the device so that it is destroyed first; a device cannot be closed while it
  // still has a context.
  std::unique_ptr<ALCcontext, decltype(&CloseContext)> context;
};

}  // namespace

class OpenAlDevice final : public AudioDevice {
 public:
  explicit OpenAlDevice(Output output) : _output(std::move(output)) {}

  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch) override {
    _oneShots.Play(clip, gain, pitch);
  }

  LoopId StartLoop(const std::shared_ptr<const AudioClip>& clip, float gain) override {
    const std::scoped_lock lock(_loopsMutex);
    // Built in place, since a LoopStream can be neither copied nor moved. Ids count up from 1 and
    // are not reused when a loop stops.
    _loops.try_emplace(++_lastLoop, clip, gain);
    return _lastLoop;
  }

  void SetLoopGain(LoopId loop, float gain) override {
    const std::scoped_lock lock(_loopsMutex);
    // An id whose loop has been stopped is ignored.
    if (const auto found = _loops.find(loop); found != _loops.end()) found->second.SetGain(gain);
  }

  void SetLoopPaused(LoopId loop, bool paused) override {
    const std::scoped_lock lock(_loopsMutex);
    if (const auto found = _loops.find(loop); found != _loops.end()) found->second.SetPaused(paused);
  }

  void StopLoop(LoopId loop) override {
    const std::scoped_lock lock(_loopsMutex);
    _loops.erase(loop);
  }

  /// Music is fed from a thread of its own, so that it plays on through a stalled frame or a dragged window.
  void StartFeeding() {
    _feeder = std::jthread([this](std::stop_token stop) {
      std::condition_variable_any stopped;
      std::unique_lock lock(_loopsMutex);
      // The wait gives up the mutex, which lets the other calls in between feeds, and holds it
      // again while feeding. A stop request ends the wait at once instead of after the interval.
      while (!stopped.wait_for(lock, stop, FeedInterval, [&] { return stop.stop_requested(); })) {
        if (IsConnected()) FeedLoops();
      }
    });
  }

  /// Only for a loopback device, which has no feeder.
  void Render(float* samples, int frames) {
    FeedLoops();
    alcRenderSamplesSOFT(_output.device.get(), samples, frames);
  }

 private:
  void FeedLoops() {
    for (auto& [id, stream] : _loops) stream.Feed();
  }

  /// An unplugged device swallows every buffer at once; decoding for it would only burn time.
  bool IsConnected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_output.device.get(), ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
  }

  // Declared first so that it is destroyed last: the sources and buffers below need the context to
  // delete themselves.
  Output _output;
  OneShotVoices _oneShots;
  std::mutex _loopsMutex;
  std::map<LoopId, LoopStream> _loops;
  LoopId _lastLoop = 0;
  // Declared last so that it is stopped and joined before the loops and the mutex it uses are
  // destroyed.
  std::jthread _feeder;
};

std::unique_ptr<AudioDevice> OpenSoundDevice() {
  // Nothing in the game has a direction, so filtering for headphones would only colour the sound.
  constexpr ALCint Attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  Output output(alcOpenDevice(nullptr), Attributes);
  if (!output.context) {
    Log::Info("There is no sound device; the game runs silent.");
    return nullptr;
  }
  auto device = std::make_unique<OpenAlDevice>(std::move(output));
  device->StartFeeding();
  return device;
}

LoopbackSoundDevice::LoopbackSoundDevice() {
  constexpr ALCint Attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,  //
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,  //
                                   ALC_FREQUENCY,
                                   SampleRate,
                                   0};
  Output output(alcLoopbackOpenDeviceSOFT(nullptr), Attributes);
  if (!output.context) throw std::runtime_error("OpenAL has no loopback device.");
  _device = std::make_unique<OpenAlDevice>(std::move(output));
}

// Defined here, where OpenAlDevice is a complete type that the unique_ptr can delete.
LoopbackSoundDevice::~LoopbackSoundDevice() = default;

std::vector<float> LoopbackSoundDevice::Render(int frames) {
  // Half a stream buffer, so loops are refilled long before their queue runs dry. A request for
  // 5000 frames is rendered as 2048, 2048 and 904.
  constexpr int FramesBetweenFeeds = 2048;
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  for (int done = 0; done < frames; done += FramesBetweenFeeds) {
    _device->Render(&samples[static_cast<std::size_t>(done) * 2], std::min(FramesBetweenFeeds, frames - done));
  }
  return samples;
}

}  // namespace cindervale::platform
