#pragma once

// The world every fuzz target runs in: a fresh temporary data folder (nothing of the player's is
// touched), the build's bundle, and no log output (logging every rejected input would be the
// whole cost of a run).
namespace fuzz {
void prepareWorld();
}
