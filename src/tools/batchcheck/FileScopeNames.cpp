/*
 * Finds the names a C++ source file gives at namespace scope that only that file means, working
 * from the token list that SourceTokens makes. One Scanner walks the tokens with a single cursor,
 * `_at`. namespaceBody loops over declarations. declaration reads attributes, specifiers and the
 * leading keyword, then hands off to the namespace, using, typedef, type or variable-and-function
 * reader; each reader leaves the cursor just after what it consumed. Bracketed stretches are
 * stepped over whole, so bodies, initialisers and parameter lists are never read as declarations.
 * record keeps the first place each name is given and ignores later ones.
 */
#include "tools/batchcheck/FileScopeNames.h"

#include <cctype>
#include <set>

namespace {

// Only the first character is checked, so keywords pass too; callers that need a declared name
// also check keywords().
bool isIdentifier(const std::string& text)
{
    return !text.empty() && (std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_');
}

// A declaration's name is never one of these; a parenthesis after them is not its parameter list.
const std::set<std::string>& keywords()
{
    static const std::set<std::string> words = {"alignas", "alignof", "auto", "bool", "char", "char8_t", "char16_t",
        "char32_t", "const", "constexpr", "consteval", "constinit", "decltype", "double", "extern", "float", "inline",
        "int", "long", "noexcept", "operator", "requires", "short", "signed", "sizeof", "static", "template",
        "thread_local", "typename", "unsigned", "void", "volatile", "wchar_t", "__attribute__"};
    return words;
}

// Upper-case words called at namespace scope are macros (TEST_F, registrations), not declarations.
bool isMacro(const std::string& text)
{
    // True only with no lower-case letter, at least one upper-case letter and two characters or
    // more: TEST_F and BENCHMARK pass, while a one-letter T or a lone _ does not.
    bool letter = false;
    for (char c : text) {
        if (std::islower(static_cast<unsigned char>(c)))
            return false;
        letter = letter || std::isupper(static_cast<unsigned char>(c));
    }
    return letter && text.size() > 1;
}

// The specifiers read in front of a declaration. variableOrFunction uses them to decide whether a
// function is file-local and whether a variable is only declared (extern).
struct Specifiers {
    bool isStatic = false;
    bool isInline = false;
    bool isExtern = false;
    bool isConstexpr = false;
};

class Scanner {
public:
    explicit Scanner(const std::vector<SourceToken>& tokens)
        : _tokens(tokens)
    {
    }

    // Reads the whole file as the outermost, unbraced namespace. _names is moved out, so this is
    // meant to be called once.
    std::vector<FileScopeName> names()
    {
        namespaceBody(false, false);
        return std::move(_names);
    }

private:
    // Past the end it returns an empty string, so lookahead such as at(2) never reads out of range
    // and matches no token.
    const std::string& at(size_t ahead = 0) const
    {
        static const std::string end;
        return _at + ahead < _tokens.size() ? _tokens[_at + ahead].text : end;
    }
    bool done() const { return _at >= _tokens.size(); }
    int line() const { return done() ? 0 : _tokens[_at].line; }
    // Needs _at > 0; callers either check _at > start or have just stepped past a token.
    const std::string& previous() const { return _tokens[_at - 1].text; }

    // A name already recorded is ignored, so only its first place is kept. The tokens [from, to)
    // joined by single spaces become the declaration text; the defaults give empty text, as for
    // types, variables, functions and enumerators.
    void record(const std::string& name, int line, const std::string& kind, size_t from = 0, size_t to = 0)
    {
        if (!_recorded.insert(name).second)
            return;
        std::string text;
        for (size_t i = from; i < to; ++i)
            text += (text.empty() ? "" : " ") + _tokens[i].text;
        _names.push_back({name, line, kind, text});
    }

    // From an opening bracket to after its match.
    void skipBalanced()
    {
        // All three bracket kinds share one depth count, and the first token that brings it back
        // to zero ends the walk. Called on any other token, it steps over just that one token.
        int depth = 0;
        do {
            const std::string& t = at();
            depth += (t == "(" || t == "[" || t == "{") - (t == ")" || t == "]" || t == "}");
            ++_at;
        } while (!done() && depth > 0);
    }

    // From a template's "<" to after its ">".
    void skipAngles()
    {
        // Only < and > change the depth. Bracketed parts are skipped whole, so a > inside
        // parentheses, as in N<(a > b)>, does not close the list. A >> arrives as two > tokens and
        // closes two levels.
        int depth = 0;
        do {
            if (at() == "(" || at() == "[" || at() == "{") {
                skipBalanced();
                continue;
            }
            depth += (at() == "<") - (at() == ">");
            ++_at;
        } while (!done() && depth > 0);
    }

    // Up to `separator` or the "}" closing the enclosing braces, stepping over bracketed parts; past
    // `separator` when it was found.
    void skipPast(const char* separator)
    {
        // A } is never consumed here, so namespaceBody still sees the end of its scope.
        while (!done() && at() != separator && at() != "}") {
            if (at() == "(" || at() == "[" || at() == "{")
                skipBalanced();
            else
                ++_at;
        }
        if (at() == separator)
            ++_at;
    }

    // To after the ";" that ends the declaration; a "}" closing the enclosing scope is left to it.
    void skipStatement() { skipPast(";"); }

    void skipAttributes()
    {
        // [[...]] is one balanced run from its outer [; for alignas(...) and __attribute__((...))
        // the keyword is stepped over first. The loop handles several in a row.
        while ((at() == "[" && at(1) == "[") || ((at() == "alignas" || at() == "__attribute__") && at(1) == "(")) {
            if (at() != "[")
                ++_at;
            skipBalanced();
        }
    }

    void namespaceBody(bool anonymous, bool braced)
    {
        // anonymous is passed down to every nested declaration. When braced, the loop returns
        // after its closing }; at file level a stray } is stepped over and reading goes on.
        while (!done()) {
            if (at() == "}") {
                ++_at;
                if (braced)
                    return;
            } else if (at() == ";") {
                ++_at;
            } else {
                const size_t before = _at;
                declaration(anonymous);
                // A declaration that consumed nothing would make the loop spin forever, so one
                // token is skipped instead.
                if (_at == before)
                    ++_at;
            }
        }
    }

    void declaration(bool anonymous)
    {
        skipAttributes();
        // start marks the declaration's first token, from which aliases and using declarations
        // take their recorded text.
        const size_t start = _at;
        if (at() == "inline" && at(1) == "namespace")
            ++_at;
        if (at() == "namespace")
            return namespaceDefinition(anonymous, start);
        // The lexer turns every string literal into a "\"\"" token, so this is extern with a
        // linkage string. A braced block is read as a namespace body with the same anonymity; a
        // single declaration is skipped and records nothing.
        if (at() == "extern" && at(1) == "\"\"") {
            _at += 2;
            if (at() != "{")
                return skipStatement();
            ++_at;
            return namespaceBody(anonymous, true);
        }
        if (at() == "using")
            return usingDeclaration(start);
        if (at() == "typedef")
            return typedefDeclaration(start);
        if (at() == "static_assert")
            return skipStatement();
        Specifiers specifiers;
        if (at() == "template") {
            specifiers.isInline = true; // defined wherever used, like an inline function
            ++_at;
            if (at() == "<")
                skipAngles();
        }
        // An upper-case call at namespace scope, such as TEST_F(Suite, name) { ... }, is skipped
        // along with its arguments and any body. A plain REGISTER(x); leaves its ; for
        // namespaceBody.
        if (isMacro(at()) && at(1) == "(") {
            ++_at;
            skipBalanced();
            if (at() == "{")
                skipBalanced();
            else if (at() == "->" || at() == ".")
                skipStatement(); // BENCHMARK(f)->Unit(...): an expression, not a declaration
            return;
        }
        // Specifiers and cv-qualifiers may come in any order and may mix with attributes. The loop
        // stops at the first other token, which starts the type or the name.
        for (;; ++_at) {
            skipAttributes();
            if (at() == "static")
                specifiers.isStatic = true;
            else if (at() == "inline")
                specifiers.isInline = true;
            else if (at() == "extern")
                specifiers.isExtern = true;
            else if (at() == "constexpr" || at() == "consteval")
                specifiers.isConstexpr = true;
            else if (at() != "const" && at() != "constinit" && at() != "thread_local" && at() != "volatile")
                break;
        }
        if (at() == "class" || at() == "struct" || at() == "union" || at() == "enum")
            return typeDeclaration(anonymous, specifiers);
        variableOrFunction(anonymous, specifiers);
    }

    void namespaceDefinition(bool anonymous, size_t start)
    {
        ++_at;
        skipAttributes();
        const int where = line();
        std::string name;
        // For a::b::c the first identifier, a, is the name. An inline among the nested names, as
        // in a::inline b, is passed over.
        for (; isIdentifier(at()) || at() == "::"; ++_at) {
            if (name.empty() && at() != "::" && at() != "inline")
                name = at();
        }
        // namespace fs = std::filesystem; is an alias named fs, recorded with its text up to and
        // including the ;.
        if (at() == "=") {
            skipStatement();
            return record(name, where, "namespace alias", start, _at);
        }
        if (at() != "{")
            return skipStatement();
        ++_at;
        // A namespace with no name is anonymous, and so is everything nested inside an anonymous
        // one.
        namespaceBody(anonymous || name.empty(), true);
    }

    void usingDeclaration(size_t start)
    {
        ++_at;
        // using namespace and using enum give no name of their own.
        if (at() == "namespace" || at() == "enum")
            return skipStatement();
        // using X = ...; records X as an alias.
        if (isIdentifier(at()) && at(1) == "=") {
            const std::string name = at();
            const int where = line();
            skipStatement();
            return record(name, where, "alias", start, _at);
        }
        // Otherwise it is a using declaration: using std::swap; gives its last identifier, swap.
        std::string name;
        int where = 0;
        for (; !done() && at() != ";" && at() != "}"; ++_at) {
            if (isIdentifier(at())) {
                name = at();
                where = line();
            }
        }
        skipStatement();
        if (!name.empty())
            record(name, where, "using declaration", start, _at);
    }

    // The name is the last identifier outside brackets that is not a keyword. In typedef struct {
    // int a; } Point; the braces are skipped and Point is taken.
    void typedefDeclaration(size_t start)
    {
        ++_at;
        std::string name;
        int where = 0;
        while (!done() && at() != ";" && at() != "}") {
            // In typedef void (*Handler)(int); the name sits inside the parentheses, so it is
            // taken before skipBalanced steps over them.
            if (at() == "(" && at(1) == "*" && isIdentifier(at(2))) { // a pointer to function
                name = at(2);
                where = _tokens[_at + 2].line;
            }
            if (at() == "(" || at() == "[" || at() == "{") {
                skipBalanced();
                continue;
            }
            if (isIdentifier(at()) && !keywords().count(at())) {
                name = at();
                where = line();
            }
            ++_at;
        }
        skipStatement();
        if (!name.empty())
            record(name, where, "alias", start, _at);
    }

    void typeDeclaration(bool anonymous, const Specifiers& specifiers)
    {
        const size_t classKey = _at;
        // enum class and enum struct keep their enumerators inside the type. A plain enum puts its
        // enumerators at namespace scope, so they are read one by one.
        const bool unscopedEnum = at() == "enum" && at(1) != "class" && at(1) != "struct";
        // Steps over the class key, and for a scoped enum over class or struct as well.
        _at += at() == "enum" && !unscopedEnum ? 2 : 1;
        skipAttributes();
        std::string name;
        const int where = line();
        bool qualified = false;
        if (isIdentifier(at()) && at() != "final") {
            name = at();
            // A name followed by :: or by template arguments, as in Outer::Inner or Hash<Key>, is
            // qualified and is not recorded.
            for (++_at; at() == "::" || at() == "<"; ) {
                qualified = true; // a nested class defined outside, or a specialisation: declared elsewhere
                if (at() == "<")
                    skipAngles();
                else
                    _at += 2;
            }
        }
        // A class head holds bases and "final"; anything else means the class only names a type here.
        for (; !done() && at() != "{" && at() != ";"; ++_at) {
            // skipAngles leaves the cursor after the >, and --_at undoes the loop's step so that
            // token is still examined.
            if (at() == "<") {
                skipAngles();
                --_at;
            } else if (at() == "(" || at() == "=" || at() == "*" || at() == "&" || (at() == "[" && at(1) != "[")) {
                // In struct S* p, struct tm t() or struct S s = ..., the class key only names a
                // type. The whole declaration is read again from the key as a variable or
                // function.
                _at = classKey;
                return variableOrFunction(anonymous, specifiers);
            }
        }
        if (at() != "{") {
            ++_at; // a forward declaration
            return;
        }
        if (!name.empty() && !qualified)
            record(name, where, "type");
        if (unscopedEnum)
            enumerators();
        else
            skipBalanced();
        // Steps past the ; after the closing brace, together with any declarator written before
        // it.
        skipStatement();
    }

    void enumerators()
    {
        // Starts on the {. Each enumerator is the identifier at the start of its comma-separated
        // part, and its = value is skipped by skipPast. The loop ends after the }.
        for (++_at; !done() && at() != "}";) {
            if (isIdentifier(at()))
                record(at(), line(), "enumerator");
            skipPast(",");
        }
        ++_at;
    }

    void variableOrFunction(bool anonymous, const Specifiers& specifiers)
    {
        const size_t start = _at;
        bool isOperator = false;
        // Walks up to the first token that ends the declarator name: ( for a function, = { [ for
        // an initialiser or array, and ; , } for the end of the declaration.
        while (!done()) {
            // The parentheses of decltype(...), noexcept(...) and the like are not a parameter
            // list.
            if ((at() == "decltype" || at() == "noexcept" || at() == "sizeof" || at() == "alignof") && at(1) == "(") {
                ++_at;
                skipBalanced();
            } else if (at() == "operator") {
                isOperator = true;
                // For operator(), both tokens of the name are stepped over first, so its own
                // parentheses are not taken as the parameters; the walk then stops at the next (.
                for (_at += at(1) == "(" ? 2 : 1; !done() && at() != "("; ++_at) {
                }
                break;
            } else if (at() == "<" && _at > start && isIdentifier(previous())) {
                skipAngles();
            } else if (at() == "[" && at(1) == "[") {
                skipAttributes();
            } else if (at() == "(" || at() == "=" || at() == "{" || at() == "[" || at() == ";" || at() == "," || at() == "}") {
                break;
            } else {
                ++_at;
            }
        }
        std::string name;
        int where = 0;
        // The name is the token just before the stop: static int count = 0; gives count. A keyword
        // there gives nothing. So does a name after :: (an out-of-line member such as
        // Widget::draw) or after ~ (a destructor).
        if (!isOperator && _at > start && isIdentifier(previous()) && !keywords().count(previous())
            && !(_at - 1 > start && (_tokens[_at - 2].text == "::" || _tokens[_at - 2].text == "~"))) {
            name = previous();
            where = _tokens[_at - 1].line;
        }
        // Not a function. Every variable except an extern one is recorded, whatever its other
        // specifiers.
        if (at() != "(") {
            skipStatement();
            if (!name.empty() && !specifiers.isExtern)
                record(name, where, "variable");
            return;
        }
        skipBalanced();
        // After the parameters: qualifiers and a trailing return type, then a body, "= default", or ";".
        while (!done()) {
            if (at() == "{") {
                skipBalanced();
                break;
            }
            if (at() == ";" || at() == "=" || at() == "," || at() == "}") {
                skipStatement();
                break;
            }
            // A : here starts a constructor's member initialisers.
            if (at() == ":") {
                memberInitializers();
            } else if (at() == "(" || at() == "[") {
                skipBalanced();
            } else if (at() == "<") {
                skipAngles();
            } else {
                ++_at;
            }
        }
        // A function with none of static, inline or constexpr, not a template and outside any
        // anonymous namespace is left out.
        if (!name.empty() && (anonymous || specifiers.isStatic || specifiers.isInline || specifiers.isConstexpr))
            record(name, where, "function");
    }

    // A constructor's member initialisers, up to its body.
    void memberInitializers()
    {
        for (++_at; !done();) {
            // A { right after an identifier or a > initialises a member, as in b{2} or Base<T>{}.
            // After ) or } it opens the body, which is left for the caller to skip.
            const bool braceInitialisesMember = isIdentifier(previous()) || previous() == ">";
            if (at() == "{" && !braceInitialisesMember)
                return;
            if (at() == "(" || at() == "{")
                skipBalanced();
            else if (at() == "<")
                skipAngles();
            else
                ++_at;
        }
    }

    // Held by reference, so the tokens must outlive the Scanner, as they do within
    // FileScopeNames::of.
    const std::vector<SourceToken>& _tokens;
    size_t _at = 0;
    std::vector<FileScopeName> _names;
    // Every name recorded so far, which lets record keep each name once.
    std::set<std::string> _recorded;
};

} // namespace

// Builds a fresh Scanner for each call, since names() moves its results out.
std::vector<FileScopeName> FileScopeNames::of(const std::vector<SourceToken>& tokens) { return Scanner(tokens).names(); }
