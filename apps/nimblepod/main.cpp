// The game's executable. The framework, the drivers and the game are still being built; until they
// exist this program says so plainly instead of showing anything made up.
#include <cstdio>

int main() {
    std::puts("nimblepod: the game is not built yet; the framework libraries and tests are.");
    return 0;
}
