/*
 * Declares the older request layer's interface and the service that passes calls to it. A request
 * is a communication type, a delegate and an optional key object, plus parse and cache flags.
 * CommunicationService fills in the flags it is not given and forwards to the held implementation.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Only a pointer type is used here, so a forward declaration is enough.
class CommunicationDelegate;

// The older layer's requests by communication type, with an optional key object.
class IHttpCommunication {
public:
    using Delegate = std::shared_ptr<CommunicationDelegate>;
    using KeyObject = std::optional<std::string>;

    virtual ~IHttpCommunication() = default;
    virtual void doCommunication(int32_t type, Delegate delegate) = 0;
    virtual void doCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object) = 0;
    virtual void doCommunication(int32_t type, Delegate delegate, bool isParse) = 0;
    virtual void doCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object, bool isParse) = 0;
    // The only entry point that takes a cache flag.
    virtual void doHttpCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object, bool isParse, bool isCache) = 0;
};

// Hands every request of the older layer to its communication (parse YES unless told; the cache
// variants with cache YES).
class CommunicationService {
public:
    using Delegate = IHttpCommunication::Delegate;
    using KeyObject = IHttpCommunication::KeyObject;

    CommunicationService();
    explicit CommunicationService(std::shared_ptr<IHttpCommunication> communication);

    void doCommunication(int32_t type, Delegate delegate);
    void doCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object);
    void doCommunication(int32_t type, Delegate delegate, bool isParse);
    void doCommunicationWithObject(int32_t type, Delegate delegate, KeyObject object, bool isParse);
    void doCommunicationWithCache(int32_t type, Delegate delegate, KeyObject object);
    void doCommunicationWithCache(int32_t type, Delegate delegate, KeyObject object, bool isParse);

    // Public and replaceable, but every call dereferences it, so it must not be null.
    std::shared_ptr<IHttpCommunication> httpCommunication;
};
