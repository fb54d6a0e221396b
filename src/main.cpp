// Brinhold: runs the game's application loop with its application object and delegate.

#include "app/GameLaunch.h"

int main(int argc, char** argv) { return GameLaunch::main(argc, argv); }
