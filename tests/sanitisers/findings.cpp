// Commits the finding that its argument names, for the sanitisers to end it with: a heap block read after it was freed,
// a signed overflow, a float cast out of range, or a block of ours lost.
#include <climits>
#include <cstdio>
#include <string_view>

namespace {

// Where what a finding computes goes, so that it is computed.
volatile int sink;

// Each takes the program's argument count, which the compiler cannot know, so that it computes nothing ahead of time.
int ReadAfterFreeing(int count) {
  const char* block = new char[8]{};
  delete[] block;
  return block[count];
}

int Overflow(int count) { return INT_MAX - 2 + count + 1; }

int CastOutOfRange(int count) { return static_cast<int>(1e10 * count); }

int LoseABlock(int count) {
  char* volatile block = new char[100];
  block[0] = static_cast<char>(count);
  block = nullptr;
  return 0;
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 2) {
    std::fprintf(stderr, "usage: sanitiser_findings FINDING\n");
    return 2;
  }
  constexpr struct {
    std::string_view name;
    int (*commit)(int);
  } findings[] = {
      {"use-after-free", ReadAfterFreeing}, {"overflow", Overflow}, {"cast", CastOutOfRange}, {"leak", LoseABlock}};
  for (const auto& [name, commit] : findings) {
    if (name != arguments[1]) continue;
    sink = commit(count);
    return 0;
  }
  std::fprintf(stderr, "No finding is named %s.\n", arguments[1]);
  return 2;
}
