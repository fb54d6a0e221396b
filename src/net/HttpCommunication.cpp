/*
 * Forwards each of the four entry points to doHttpCommunicationWithObject. A missing key object
 * becomes nullopt, isParse is true unless the caller passes it, and the cache flag is always
 * false.
 */
#include "net/HttpCommunication.h"

void HttpCommunication::doCommunication(int32_t type, Delegate delegate)
{
    doHttpCommunicationWithObject(type, std::move(delegate), std::nullopt, true, false);
}

void HttpCommunication::doCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object)
{
    doHttpCommunicationWithObject(type, std::move(delegate), std::move(object), true, false);
}

// Only isParse is taken from the caller here; the cache flag is still false.
void HttpCommunication::doCommunication(int32_t type, Delegate delegate, bool isParse)
{
    doHttpCommunicationWithObject(type, std::move(delegate), std::nullopt, isParse, false);
}

void HttpCommunication::doCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object, bool isParse)
{
    doHttpCommunicationWithObject(type, std::move(delegate), std::move(object), isParse, false);
}
