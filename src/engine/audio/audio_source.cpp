/*
 * Keeps the state of one looping sound and passes changes to the current device, if there is one.
 * State changes even without a device, so callers see the same answers.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

namespace cindervale::engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  // Stores the new volume and compares the old one in one step, sparing the device a repeated
  // value.
  if (std::exchange(_volume, volume) == volume) return;
  if (AudioDevice* device = AudioDevice::Current()) device->SetLoopGain(_loop, volume);
}

void AudioSource::Play() {
  // Ends a loop already running, whose id would otherwise be overwritten and lost.
  Stop();
  if (!_clip || !IsActiveAndEnabled()) return;
  _state = State::Playing;
  if (AudioDevice* device = AudioDevice::Current()) _loop = device->StartLoop(_clip, _volume);
}

void AudioSource::Pause() {
  if (_state == State::Playing) SetPaused(true);
}

void AudioSource::Resume() {
  if (_state == State::Paused) SetPaused(false);
}

void AudioSource::Stop() {
  if (AudioDevice* device = AudioDevice::Current()) device->StopLoop(_loop);
  // Ids are positive, so 0 stands for no loop and device calls made with it do nothing.
  _loop = 0;
  _state = State::Stopped;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  AudioDevice* device = AudioDevice::Current();
  if (device && clip && IsActiveAndEnabled()) device->PlayOneShot(clip, _volume * volumeScale, _pitch);
}

void AudioSource::SetPaused(bool paused) {
  _state = paused ? State::Paused : State::Playing;
  if (AudioDevice* device = AudioDevice::Current()) device->SetLoopPaused(_loop, paused);
}

}  // namespace cindervale::engine
