// A library loaded at run time with thread-locals of its own, as the GL driver's libraries are: the C library allocates
// a thread's block of them on the heap at its first use.

extern "C" char* ThreadLocalBlock() {
  // 40 bytes, the block's only member, so that its address is the block's.
  thread_local char block[40];
  return block;
}
