#pragma once

#include <memory>
#include <string>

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

    // What a table of a library's functions derives from: the table keeps its library open.
    class Table {
        friend class SharedLibrary;
        std::unique_ptr<SharedLibrary> library_;
    };
    // Opens the library into a new table of its functions (a Table whose findAll(library) sets them
    // and answers whether it found all); nullptr when the library does not open or lacks one.
    template <class Functions>
    static std::unique_ptr<Functions> openTable(const char* soname)
    {
        auto table = std::make_unique<Functions>();
        table->library_ = open(soname);
        if (!table->library_ || !table->findAll(*table->library_)) return nullptr;
        return table;
    }

    // A table opened to be kept for the life of the process (its functions may be called up to its
    // end); nullptr, and `whenMissing` logged, when it does not open.
    template <class Functions>
    static const Functions* keepTable(const char* soname, const std::string& whenMissing)
    {
        auto table = openTable<Functions>(soname);
        if (!table) warnMissing(whenMissing);
        return table.release();
    }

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
    static void warnMissing(const std::string& message);

    void* handle_;
};

}  // namespace platform
