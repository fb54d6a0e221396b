#pragma once

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FakeClock.h"
#include "platform/foundation/RunLoop.h"
#include "support/BuildPaths.h"

#include <memory>

// What a benchmark of views needs around them: the built bundle and a fake clock on the main run loop.
inline void setUpBenchWorld()
{
    platform::Bundle::main().setRoot(brinholdBundleDir());
    platform::RunLoop::main().setClock(std::make_shared<platform::FakeClock>());
}
