// The template builder every generator writes its output with: placeholders
// in and out of groups, what is not a placeholder, spans and spacing, the
// comma separator, and the faults of the engine's own templates.
#include "syntax/quote.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support.h"
#include "syntax/fault.h"
#include "syntax/printer.h"

namespace varic {
namespace {

using test::normalize;
using test::Source;
using test::token_text;

// What each case's template may use; a binding the template does not name
// plays no part.
struct Bound {
    Source one{"x"};
    Source two{"y z"};
    Source group{"(g)"};
    TokenStream nothing;

    TokenStream expand(const Template& t) const {
        return t.expand({{"one", one.tokens()}, {"two", two.tokens()}, {"group", group.tokens()}, {"none", nothing}});
    }
};

TEST(Template, ExpandsPlaceholders) {
    struct Case {
        std::string_view what;
        std::string_view source;
        std::string_view expected;
    };
    const Case cases[] = {
        {"no placeholder", "impl A for B {}", "impl A for B {}"},
        {"one token", "let #one = 1;", "let x = 1;"},
        {"several tokens", "f(#two)", "f(y z)"},
        {"in groups, nested", "{ [#one] (#two, (#one)) }", "{ [x] (y z, (x)) }"},
        {"used twice", "#one + #one", "x + x"},
        {"next to each other", "#one#two", "x y z"},
        {"a group", "#group.0", "(g).0"},
        {"bound to nothing", "a #none b (#none) [#none, #one]", "a b () [, x]"},
        {"an attribute is no placeholder", "#[derive(#one)] #![allow(x)] struct S;",
         "#[derive(x)] #![allow(x)] struct S;"},
        {"nor is `#` before anything but a name", "# 1 #(one) ##one", "# 1 #(one) # x"},
    };
    const Bound bound;
    for (const Case& c : cases)
        EXPECT_EQ(token_text(bound.expand(Template(c.source))), normalize(c.expected)) << c.what;
}

// Templates hold a handful of placeholders on the stack; more than that
// still expand, each to its own binding.
TEST(Template, ManyPlaceholders) {
    std::vector<Source> v;
    std::string there, back, expected_there, expected_back;  // each placeholder twice, the second time backwards
    for (int k = 0; k < 20; ++k) {
        const std::string n = std::to_string(k);
        v.emplace_back("v" + n);
        there += " #p" + n;
        back = " #p" + n + back;
        expected_there += " v" + n;
        expected_back = " v" + n + expected_back;
    }
    const Template many(there + back);
    TokenStream out;
    // Only an initializer list binds, so the twenty are written out.
    many.expand_into(
        out, {{"p0", v[0].tokens()},   {"p1", v[1].tokens()},   {"p2", v[2].tokens()},   {"p3", v[3].tokens()},
              {"p4", v[4].tokens()},   {"p5", v[5].tokens()},   {"p6", v[6].tokens()},   {"p7", v[7].tokens()},
              {"p8", v[8].tokens()},   {"p9", v[9].tokens()},   {"p10", v[10].tokens()}, {"p11", v[11].tokens()},
              {"p12", v[12].tokens()}, {"p13", v[13].tokens()}, {"p14", v[14].tokens()}, {"p15", v[15].tokens()},
              {"p16", v[16].tokens()}, {"p17", v[17].tokens()}, {"p18", v[18].tokens()}, {"p19", v[19].tokens()}});
    EXPECT_EQ(token_text(out), normalize(expected_there + expected_back));
}

// Spliced tokens keep their spans, groups their three, literals their
// origin; what the template writes, a group it rebuilds included, is at the
// call site.
TEST(Template, SplicedTokensKeepTheirSpans) {
    const Source input(R"(name "text" [inner])");
    const Tokens tokens = input.tokens();
    const TokenStream out =
        quote("fixed #name (#literal) #group", {{"name", tokens[0]}, {"literal", tokens[1]}, {"group", tokens[2]}});
    ASSERT_EQ(token_text(out), normalize(R"(fixed name ("text") [inner])"));
    EXPECT_EQ(out[0].span(), Span::call_site());
    EXPECT_EQ(out[1].span(), input.span_of("name"));
    const TokenTree& rebuilt = out[2];
    EXPECT_EQ(rebuilt.span(), Span::call_site());
    EXPECT_EQ(rebuilt.span_open(), Span::call_site());
    EXPECT_EQ(rebuilt.span_close(), Span::call_site());
    EXPECT_EQ(rebuilt.stream()[0].span(), input.span_of("\"text\""));
    EXPECT_EQ(rebuilt.stream()[0].origin(), input.span_of("\"text\""));
    const TokenTree& spliced = out[3];
    EXPECT_EQ(spliced.span(), input.group_of('['));
    EXPECT_EQ(spliced.span_open(), input.open_of('['));
    EXPECT_EQ(spliced.span_close(), input.close_of('['));
    EXPECT_EQ(spliced.stream()[0].span(), input.span_of("inner"));
}

// Spacing is kept on both sides: the template's `::` and `+=` stay joint,
// the bound tokens keep theirs (the printer writes a blank after every
// token but a joint one).
TEST(Template, SpacingIsKept) {
    const Source path("a::b");
    EXPECT_EQ(to_string(quote("::core::x += #path", {{"path", path.tokens()}})), ":: core :: x += a :: b");
    const Source apart("a : : b");
    EXPECT_EQ(to_string(quote("(#path)", {{"path", apart.tokens()}})), "(a : : b)");
}

// A group without placeholders is copied as one token: every expansion
// shares its contents. One with placeholders is rebuilt each time.
TEST(Template, GroupsWithoutPlaceholdersAreCopiedWhole) {
    const Template t("{ fixed (tokens) } (#one)");
    const Bound bound;
    const TokenStream first = bound.expand(t), second = bound.expand(t);
    ASSERT_EQ(token_text(first), normalize("{ fixed (tokens) } (x)"));
    EXPECT_EQ(first[0].stream().data(), second[0].stream().data());
    EXPECT_NE(first[1].stream().data(), second[1].stream().data());
}

TEST(Template, ExpandIntoAppends) {
    const Template t("#one,");
    const Bound bound;
    TokenStream out = Source("start").tokens();
    t.expand_into(out, {{"one", bound.one.tokens()}});
    t.expand_into(out, {{"one", bound.two.tokens()}});
    EXPECT_EQ(token_text(out), normalize("start x, y z,"));
    EXPECT_EQ(token_text(quote("#one", {{"one", bound.one.tokens()}})), "x");
    EXPECT_EQ(token_text(quote("a b")), "a b");
}

TEST(Template, SeparateCommasAllButTheFirst) {
    TokenStream list;
    separate(list);
    EXPECT_TRUE(list.empty());
    for (const char* name : {"a", "b", "c"}) {
        separate(list);
        list.push_back(TokenTree::ident(name));
    }
    EXPECT_EQ(token_text(list), "a , b , c");
    for (const TokenTree& t : list) EXPECT_EQ(t.span(), Span::call_site());
    EXPECT_EQ(list[1].spacing(), Spacing::Alone);
}

// The engine's own templates are its code: a placeholder left unbound or a
// template that does not lex is a fault of the engine, thrown as a Fault
// (which varic_expand answers with VARIC_FAILED).
TEST(Template, EngineFaultsThrow) {
    const Source x("x");
    const Template t("#one #two");
    try {
        (void)t.expand({{"one", x.tokens()}});
        ADD_FAILURE() << "an unbound placeholder expanded";
    } catch (const Fault& e) {
        EXPECT_STREQ(e.what(), "template placeholder #two is not bound");
    }
    try {
        const Template unclosed("fn f() { #body");
        ADD_FAILURE() << "a template that does not lex was accepted";
    } catch (const Fault& e) {
        EXPECT_STREQ(e.what(), "template does not lex: unclosed delimiter: fn f() { #body");
    }
}

}  // namespace
}  // namespace varic
