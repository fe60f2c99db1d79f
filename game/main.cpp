// Slushmont entry point.
#include <cstdio>

int main() {
  std::puts("Slushmont: the game shell is not built yet.");
  return 0;
}
