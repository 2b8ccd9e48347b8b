// Every term literal that code hands to a call taking a term must have an English text, so no
// player ever sees a raw term because a table entry was forgotten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/i18n/TermTable.h"

namespace {

// Which end of the argument list holds the term: calls that take their parameters first have it
// last.
enum class TermArgument { First, Last };

struct TermCall {
    const char* name;
    TermArgument argument;
};

// The calls that take a term, and which argument holds it.
constexpr TermCall TERM_CALLS[] = {
    {"SetTextFromTerm", TermArgument::Last},
    {"ShowInfo", TermArgument::Last},
    {"Translate", TermArgument::First},
    {"GetTermTranslation", TermArgument::First},
    {"CheckIfTermExists", TermArgument::First},
    {"TermExists", TermArgument::First},
    {"SetTerm", TermArgument::First},
    {"Term", TermArgument::First},
    {"TermWithParameters", TermArgument::First},
};

// Blanks out comments, keeping string literals and line structure.
std::string StripComments(const std::string& code) {
    // Characters are overwritten with blanks, never removed, so the tokens on either side of a
    // comment cannot run together.
    std::string out = code;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Literals are stepped over before comments are looked for, so a // inside a string does
        // not blank the rest of its line.
        if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal.
            for (++i; i < out.size() && out[i] != quote; ++i)
                if (out[i] == '\\') ++i;
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const std::size_t end = out.find("*/", i + 2);
            // A block comment that is never closed runs to the end of the text.
            const std::size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
            // The loop above ends one past the comment and the outer ++i would skip that
            // character. Stepping back keeps it in view, which matters when a quote follows the
            // comment directly.
            --i;
        }
    }
    return out;
}

// The cast is needed because std::isalnum is undefined for negative values, which bytes of
// non-ASCII text can have where char is signed.
bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The top-level arguments of the call whose '(' is at `open`; empty when it never closes.
std::vector<std::string> Arguments(const std::string& code, std::size_t open) {
    // One depth counter serves all three bracket kinds. The opening bracket raises it to 1 and is
    // not copied; nested brackets are copied, and only commas at depth 1 split. So ({"SECONDS",
    // f(n)}, "WithParam") yields {"SECONDS", f(n)} and "WithParam", the latter still with its
    // leading space.
    std::vector<std::string> args;
    std::string current;
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            // A literal is copied whole, so commas and brackets inside it neither split the
            // argument nor change the depth.
            const std::size_t start = i;
            for (++i; i < code.size() && code[i] != c; ++i)
                if (code[i] == '\\') ++i;
            current += code.substr(start, i - start + 1);
            continue;
        }
        if (c == '(' || c == '{' || c == '[') {
            if (depth++ == 0) continue;
        } else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) {
                // A call with empty brackets still gives one argument, an empty one, which Literal
                // then turns down.
                args.push_back(current);
                return args;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    return {};
}

// The text of an argument that is exactly one plain string literal.
std::optional<std::string> Literal(std::string arg) {
    const auto first = arg.find_first_not_of(" \t\r\n");
    const auto last = arg.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    arg = arg.substr(first, last - first + 1);
    // The size check stops a lone quote from passing as both the opening and the closing one.
    if (arg.size() < 2 || arg.front() != '"' || arg.back() != '"') return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i + 1 < arg.size(); ++i) {
        if (arg[i] == '"') return std::nullopt;  // two literals or an expression
        // The backslash is dropped and the next character taken as it is, so \" adds a quote to
        // the text. The bound keeps the step from landing on the closing quote.
        if (arg[i] == '\\' && i + 2 < arg.size()) ++i;
        text += arg[i];
    }
    return text;
}

// Strips the comments, then searches for each call name as a whole word, splits its arguments and
// keeps the one that should hold the term if it is a plain literal. Being a set, the result names
// a repeated term once.
std::set<std::string> TermsIn(const std::string& source) {
    const std::string code = StripComments(source);
    std::set<std::string> terms;
    for (const auto& call : TERM_CALLS) {
        const std::string name = call.name;
        for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
            // Rejects a match that is the tail of a longer name, such as SetTextFromTerm inside
            // MySetTextFromTerm.
            if (at > 0 && IsIdentifierChar(code[at - 1])) continue;
            std::size_t open = at + name.size();
            // Rejects a match that is the head of a longer name: Term is also found at the start
            // of TermWithParameters, which has its own entry.
            if (open < code.size() && IsIdentifierChar(code[open])) continue;
            while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
            // A brace is accepted as well as a parenthesis, for terms built as Term{"Field"}.
            // Declarations or mentions followed by anything else are passed over.
            if (open >= code.size() || (code[open] != '(' && code[open] != '{')) continue;
            const auto args = Arguments(code, open);
            if (args.empty()) continue;
            // Variables, expressions and calls such as glm::vec3(1, 0, 0) give no literal and are
            // ignored. The search also looks inside strings, but a call quoted there leaves an
            // argument that starts with a backslash, so it is refused too.
            const auto term = Literal(call.argument == TermArgument::First ? args.front() : args.back());
            if (term) terms.insert(*term);
        }
    }
    return terms;
}

}  // namespace

TEST(TermsInCodeTest, ScannerFindsTermsInEveryCallShape) {
    const std::string sample = R"code(
        label->SetTextFromTerm("Plain");
        label->SetTextFromTerm({"SECONDS", std::to_string(n)}, "WithParam");
        label->SetTextFromTerm(
            params,
            "Wrapped");
        TermWithParameters("Record", {{"DAYS", "2"}});
        std::string field{engine::i18n::Term("Field")};
        ui.ShowInfo({{"GOLD", Format(a, b)}}, "Toast");
        // SetTextFromTerm("Commented");
        /* Translate("Block"); */
        log("SetTextFromTerm(\"InAString\")");
        SetTextFromTerm(term);
        MySetTextFromTerm("NotACall");
        transform.Translate(glm::vec3(1, 0, 0));
        label->SetTextFromTerm(term + "Suffix");
    )code";
    // Comparing the whole set also proves that the commented, quoted, computed and similarly named
    // calls in the sample add nothing.
    EXPECT_EQ(TermsIn(sample),
              (std::set<std::string>{"Plain", "WithParam", "Wrapped", "Record", "Field", "Toast"}));
}

TEST(TermsInCodeTest, EveryTermReferencedInCodeHasAnEnglishText) {
    const std::filesystem::path assets(KESTRUNE_SOURCE_ASSETS_DIR);
    const auto english = engine::i18n::TermTable::Load(assets / "i18n" / "english.json");
    ASSERT_TRUE(english);
    const auto src = assets.parent_path() / "src";
    // Checked first because the directory iterator throws when its root does not exist.
    ASSERT_TRUE(std::filesystem::is_directory(src));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        // Find gives nothing for an empty text, so an English entry left blank fails here just
        // like a missing one. EXPECT lets the scan go on and report the remaining terms in the
        // same run.
        for (const auto& term : TermsIn(buffer.str()))
            EXPECT_TRUE(english->Find(term))
                << "term \"" << term << "\" in " << std::filesystem::relative(entry.path(), src).string()
                << " has no English text in assets/i18n/english.json";
    }
}
