// Preloaded into a sanitised program, it makes the system's message-bus library lose a block of its own as the program
// starts, the way that library does in a windowed game: the leak check at exit must let it pass. The display library's
// packages need it, so it is there wherever the game builds.
#include <cstdio>

#include <dlfcn.h>

namespace {

using NewSignal = void* (*)(const char* path, const char* interface, const char* name);

[[gnu::constructor]] void LoseAMessage() {
  void* library = dlopen("libdbus-1.so.3", RTLD_NOW);
  auto* const newSignal = library ? reinterpret_cast<NewSignal>(dlsym(library, "dbus_message_new_signal")) : nullptr;
  // Without its pointer the message is lost: no frame of ours allocated it.
  if (!newSignal || !newSignal("/a", "a.b", "c")) std::fprintf(stderr, "The message-bus library lost nothing.\n");
}

}  // namespace
