/*
 * Forwards reload and load events to the single weakly held listener, skipping it once it is gone;
 * a load records the connection state first.
 */
#include "app/DataApplication.h"

#include "platform/foundation/SharedInstance.h"

std::shared_ptr<DataApplication> DataApplication::shareInstance()
{
    return platform::SharedInstance<DataApplication>::get();
}

void DataApplication::reloadApp()
{
    if (auto delegate = loadDelegate.lock())
        delegate->onReloadApp();
}

void DataApplication::onAppLoad(bool connected)
{
    isConnected = connected;
    if (auto delegate = loadDelegate.lock())
        delegate->onAppLoad(connected);
}
