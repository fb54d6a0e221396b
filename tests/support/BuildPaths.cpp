/*
 * Each function returns a macro's string literal given to this file's compilation, so the pointer
 * stays valid for the whole program.
 */
#include "support/BuildPaths.h"

const char* brinholdBundleDir() { return BRINHOLD_BUNDLE_PATH; }
const char* brinholdSourceDir() { return BRINHOLD_SOURCE_PATH; }
const char* brinholdDataTool() { return BRINHOLD_DATA_TOOL_PATH; }
const char* brinholdGame() { return BRINHOLD_GAME_PATH; }
const char* brinholdBatchCheckTool() { return BRINHOLD_BATCH_CHECK_PATH; }
