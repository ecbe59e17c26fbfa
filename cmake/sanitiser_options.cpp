// Built into every sanitised program, so that it holds whoever starts the program: a test, a script, or another program
// starting it as a child. Options given in ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS still come after these.

namespace {

// A finding ends the program with a status of its own, where the runtimes' default is 1, the status of a start that
// fails on purpose: a test that expects that failure would pass with a leak or an overflow on its way. None of our
// programs, scripts or tests ends with 23 on purpose. The address checker's runtime, whose status the leak checker's
// shares, and the undefined-behaviour checker's, a library of its own in g++, each keep one, so both are given it.
constexpr const char* FindingStatus = "exitcode=23";

}  // namespace

extern "C" const char* __asan_default_options() { return FindingStatus; }
extern "C" const char* __ubsan_default_options() { return FindingStatus; }

// The leak checker's runtime in g++ 12 watches each thread's first look-up of a dynamically loaded library's
// thread-locals and guesses where the block lies. For a block that starts 16 bytes past a page boundary it takes the
// two words before it for the bounds that an old C library kept there; today those are the allocator's own header, and
// at exit the leak checker scans from a stack number as if it were an address and dies after every test has passed.
// Where a block lands follows the allocations before it: the software GL driver's compiler library has such a block,
// so a longer path, another argument or another locale is enough to make a run fail or pass. Without the guess the
// blocks are still scanned, as heap blocks that the thread's table of them points to.
extern "C" const char* __lsan_default_options() { return "intercept_tls_get_addr=0"; }

// Leaks that lie wholly inside a system library, named by its file, and why each is none of ours. The leak checker
// drops a leak when any frame of its stack lies in a library named here, so only a library that calls none of our code
// may be named: then a leak whose stack passes through it was allocated inside it, and a leak of ours, which has no
// frame in it, is still reported.
//
// libdbus-1: the display library opens it for the desktop's services when a window opens, and it loses a block of a
// kilobyte that it takes then. Only dbus_shutdown would free what it keeps, and the display library leaves that
// uncalled, since another part of the process may still use the bus. We never call it, and it never calls us.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
