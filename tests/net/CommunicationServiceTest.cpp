/*
 * Checks that CommunicationService forwards each request to its IHttpCommunication with the right
 * parse and cache flags. The Requests double records every call as a tuple, so one expected list
 * compares all five forwarded calls in order. A default-constructed service is also checked to
 * have built a transport of its own.
 */
#include "net/CommunicationService.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Every request arrives here as (type, key object, parse, cache).
struct Requests : IHttpCommunication {
    // Overloads without an isParse argument are recorded as parse true and cache false.
    void doCommunication(int32_t type, Delegate) override { calls.emplace_back(type, std::nullopt, true, false); }
    void doCommunicationWithObject(int32_t type, Delegate, KeyObject object) override { calls.emplace_back(type, object, true, false); }
    void doCommunication(int32_t type, Delegate, bool isParse) override { calls.emplace_back(type, std::nullopt, isParse, false); }
    void doCommunicationWithObject(int32_t type, Delegate, KeyObject object, bool isParse) override
    {
        calls.emplace_back(type, object, isParse, false);
    }
    void doHttpCommunicationWithObject(int32_t type, Delegate, KeyObject object, bool isParse, bool isCache) override
    {
        calls.emplace_back(type, object, isParse, isCache);
    }
    // The key is std::nullopt for the calls that carry no key object.
    std::vector<std::tuple<int32_t, std::optional<std::string>, bool, bool>> calls;
};

TEST(CommunicationService, ParsesUnlessToldAndTheCacheVariantsAskForTheCache)
{
    auto requests = std::make_shared<Requests>();
    CommunicationService service(requests);
    service.doCommunication(1, nullptr);
    service.doCommunicationWithObject(2, nullptr, "k");
    service.doCommunication(3, nullptr, false);
    // The cache variant passes the key on and sets the cache flag; without an explicit isParse it
    // parses.
    service.doCommunicationWithCache(4, nullptr, "c");
    service.doCommunicationWithCache(5, nullptr, "c", false);
    using Call = std::tuple<int32_t, std::optional<std::string>, bool, bool>;
    EXPECT_EQ(requests->calls, (std::vector<Call>{{1, std::nullopt, true, false},
                                                  {2, "k", true, false},
                                                  {3, std::nullopt, false, false},
                                                  {4, "c", true, true},
                                                  {5, "c", false, true}}));
    // Without an injected transport, the constructor must still supply one.
    EXPECT_NE(CommunicationService().httpCommunication, nullptr);
}

}  // namespace
