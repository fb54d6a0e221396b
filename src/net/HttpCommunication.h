#pragma once

#include "net/CommunicationService.h"
#include "net/HttpConnect.h"

// The older layer's communication: every request ends in doHttpCommunicationWithObject, which has
// no request of its own to make, so nothing goes out.
class HttpCommunication : public IHttpCommunication, public HttpConnectDelegate {
public:
    void doCommunication(int32_t type, Delegate delegate) override;
    void doCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object) override;
    void doCommunication(int32_t type, Delegate delegate, bool isParse) override;
    void doCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object, bool isParse) override;
    void doHttpCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object, bool isParse, bool isCache) override {}

    void didAsyncFinish(HttpConnect& connect) override {}
};
