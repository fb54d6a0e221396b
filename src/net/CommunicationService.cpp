/*
 * Forwards each request to the held IHttpCommunication. The shorter forms supply parse true, and
 * the cache forms go to doHttpCommunicationWithObject with cache true.
 */
#include "net/CommunicationService.h"

#include "net/HttpCommunication.h"

// By default it talks through a new HttpCommunication; the second constructor lets another
// implementation be injected.
CommunicationService::CommunicationService() : httpCommunication(std::make_shared<HttpCommunication>()) {}

CommunicationService::CommunicationService(std::shared_ptr<IHttpCommunication> communication)
    : httpCommunication(std::move(communication))
{
}

void CommunicationService::doCommunication(int32_t type, Delegate delegate)
{
    httpCommunication->doCommunication(type, std::move(delegate), true);
}

void CommunicationService::doCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object)
{
    httpCommunication->doCommunicationWithObject(type, std::move(delegate), std::move(object), true);
}

void CommunicationService::doCommunication(int32_t type, Delegate delegate, bool isParse)
{
    httpCommunication->doCommunication(type, std::move(delegate), isParse);
}

void CommunicationService::doCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object, bool isParse)
{
    httpCommunication->doCommunicationWithObject(type, std::move(delegate), std::move(object), isParse);
}

void CommunicationService::doCommunicationWithCache(int32_t type, Delegate delegate, KeyObject object)
{
    // Same as the four-argument form with parse true, for example (type, delegate, key) becomes
    // (type, delegate, key, true, true) at the communication.
    doCommunicationWithCache(type, std::move(delegate), std::move(object), true);
}

void CommunicationService::doCommunicationWithCache(int32_t type, Delegate delegate, KeyObject object, bool isParse)
{
    httpCommunication->doHttpCommunicationWithObject(type, std::move(delegate), std::move(object), isParse, true);
}
