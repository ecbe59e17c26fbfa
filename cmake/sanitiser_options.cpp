// Built into every sanitised program, so that it holds whoever starts the program: a test, a script, or another program
// starting it as a child. Options given in ASAN_OPTIONS or LSAN_OPTIONS still come after these.
//
// The leak checker's runtime in g++ 12 watches each thread's first look-up of a dynamically loaded library's
// thread-locals and guesses where the block lies. For a block that starts 16 bytes past a page boundary it takes the
// two words before it for the bounds that an old C library kept there; today those are the allocator's own header, and
// at exit the leak checker scans from a stack number as if it were an address and dies after every test has passed.
// Where a block lands follows the allocations before it: the software GL driver's compiler library has such a block,
// so a longer path, another argument or another locale is enough to make a run fail or pass. Without the guess the
// blocks are still scanned, as heap blocks that the thread's table of them points to.
extern "C" const char* __lsan_default_options() { return "intercept_tls_get_addr=0"; }
