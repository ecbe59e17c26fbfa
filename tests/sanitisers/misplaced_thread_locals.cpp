// Loads a library with thread-locals of its own after taking heap blocks of their size until the library's block must
// start 16 bytes into a page, where the leak checker's runtime can take the allocator's header before it for the
// block's bounds and die at exit. The leak check at exit is the test: it must scan the block and pass.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {

constexpr std::uintptr_t PageSize = 4096, MisreadOffset = 16;
constexpr std::size_t BlockSize = 40;  // the library's block
constexpr int Skipped = 77;

// Reachable, so that they are no leak.
void* taken[4096];

}  // namespace

int main() {
  void* library = dlopen(CINDERVALE_THREAD_LOCALS_LIBRARY, RTLD_NOW);
  auto* const block = library ? reinterpret_cast<char* (*)()>(dlsym(library, "ThreadLocalBlock")) : nullptr;
  if (!block) {
    std::fprintf(stderr, "The library cannot be loaded: %s\n", dlerror());
    return EXIT_FAILURE;
  }

  // The allocator hands out blocks of one size one after another, a step apart.
  std::uintptr_t last = 0;
  for (void*& slot : taken) {
    const auto at = reinterpret_cast<std::uintptr_t>(slot = std::malloc(BlockSize));
    if (last && (2 * at - last) % PageSize == MisreadOffset) break;
    last = at;
  }
  const auto placed = reinterpret_cast<std::uintptr_t>(block());
  if (placed % PageSize != MisreadOffset) {
    std::printf("The allocator put the block %ju bytes into a page, where nothing is misread.\n",
                static_cast<std::uintmax_t>(placed % PageSize));
    return Skipped;
  }
  std::printf("The library's thread-locals start %ju bytes into a page.\n", static_cast<std::uintmax_t>(MisreadOffset));
  return EXIT_SUCCESS;
}
