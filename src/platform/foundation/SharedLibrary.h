#pragma once

#include <memory>

namespace platform {

// A shared library opened by name while the game runs, for the libraries it needs only later or
// only sometimes (network, audio): the start-up loads neither them nor what they bring along.
class SharedLibrary {
public:
    // nullptr when no library of that name opens.
    static std::unique_ptr<SharedLibrary> open(const char* soname);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Sets `function` (a pointer typed as the library's header declares the function) to the
    // function of that name; false when the library has none.
    template <class Function>
    bool find(const char* name, Function& function) const
    {
        function = reinterpret_cast<Function>(symbol(name));
        return function != nullptr;
    }

private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* symbol(const char* name) const;

    void* handle_;
};

}  // namespace platform
