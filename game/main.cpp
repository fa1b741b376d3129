// The program entry: reads the presentation options, starts the platform and runs the game.
#include <cstdio>

int main() {
    std::puts("poker: the game frame is not built yet");
    return 0;
}
