#pragma once

#include <string>
#include <vector>

#include "tools/batchcheck/SourceTokens.h"

// A name a source file gives at namespace scope that only that file means: anything in an anonymous
// namespace, static and inline functions, variables and constants, types, enumerators, `using`
// declarations and aliases. Two of them with one name meet when their files are compiled in one
// batch. Out-of-line member definitions, functions a header declares and forward declarations are
// left out: every file naming them means the same thing.
struct FileScopeName {
    std::string name;
    int line = 0;
    std::string kind;
    // Of a `using` declaration or an alias, its text: alike in two files, it names the same thing
    // there and may repeat. Empty for every other kind.
    std::string declaration;
};

class FileScopeNames {
public:
    // Each name once, where the file first gives it.
    static std::vector<FileScopeName> of(const std::vector<SourceToken>& tokens);
};
