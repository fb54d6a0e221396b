#pragma once

// Where this build put the game's bundle, the game and its tools, and the checkout it was built from. Only BuildPaths.cpp
// sees the locations, so no other file's compilation depends on where the checkout lies.
const char* brinholdBundleDir();
const char* brinholdSourceDir();
const char* brinholdDataTool();
const char* brinholdGame();
const char* brinholdBatchCheckTool();
