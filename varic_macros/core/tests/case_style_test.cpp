#include "../helpers/case_style.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varic {
namespace {

// Wraps a bare enumerator in a CaseStyle, so the table loops can pass plain values. The no-style
// path cannot be reached from here; it needs a direct convert_case call with std::nullopt.
std::string convert(std::string_view text, CaseStyle::Value style) { return convert_case(text, CaseStyle{style}); }

TEST(ConvertCase, WorkedExamplesInEveryStyle) {
    struct Row {
        const char* ident;
        const char* snake;
        const char* kebab;
        const char* shouty_snake;
        const char* title;
        const char* train;
        const char* pascal;
        const char* camel;  // camelCase and mixed_case agree on these
        const char* upper;
        const char* lower;
        const char* screaming_kebab;
        const char* snakified;
    };
    const std::vector<Row> rows = {
        {"RebeccaPurple", "rebecca_purple", "rebecca-purple", "REBECCA_PURPLE", "Rebecca Purple", "Rebecca-Purple",
         "RebeccaPurple", "rebeccaPurple", "REBECCAPURPLE", "rebeccapurple", "REBECCA-PURPLE", "rebecca_purple"},
        {"XMLServer_v2", "xml_server_v2", "xml-server-v2", "XML_SERVER_V2", "Xml Server V2", "Xml-Server-V2",
         "XmlServerV2", "xmlServerV2", "XMLSERVER_V2", "xmlserver_v2", "XML-SERVER-V2", "xml_server_v_2"},
        {"myXMLParser", "my_xml_parser", "my-xml-parser", "MY_XML_PARSER", "My Xml Parser", "My-Xml-Parser",
         "MyXmlParser", "myXmlParser", "MYXMLPARSER", "myxmlparser", "MY-XML-PARSER", "my_xml_parser"},
        {"Version2Beta", "version2_beta", "version2-beta", "VERSION2_BETA", "Version2 Beta", "Version2-Beta",
         "Version2Beta", "version2Beta", "VERSION2BETA", "version2beta", "VERSION2-BETA", "version_2_beta"},
        {"IPv4", "i_pv4", "i-pv4", "I_PV4", "I Pv4", "I-Pv4", "IPv4", "iPv4", "IPV4", "ipv4", "I-PV4", "i_pv_4"},
        {"ABC", "abc", "abc", "ABC", "Abc", "Abc", "Abc", "abc", "ABC", "abc", "ABC", "abc"},
        {"aBCd", "a_b_cd", "a-b-cd", "A_B_CD", "A B Cd", "A-B-Cd", "ABCd", "aBCd", "ABCD", "abcd", "A-B-CD", "a_b_cd"},
        {"Hello_World", "hello_world", "hello-world", "HELLO_WORLD", "Hello World", "Hello-World", "HelloWorld",
         "helloWorld", "HELLO_WORLD", "hello_world", "HELLO-WORLD", "hello_world"},
        {"r#type", "r_type", "r-type", "R_TYPE", "R Type", "R-Type", "RType", "rType", "R#TYPE", "r#type", "R-TYPE",
         "r_type"},
        {"TCP2IP", "tcp2ip", "tcp2ip", "TCP2IP", "Tcp2ip", "Tcp2ip", "Tcp2ip", "tcp2ip", "TCP2IP", "tcp2ip", "TCP2IP",
         "tcp_2ip"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ident);
        EXPECT_EQ(convert(row.ident, CaseStyle::SnakeCase), row.snake);
        EXPECT_EQ(convert(row.ident, CaseStyle::KebabCase), row.kebab);
        EXPECT_EQ(convert(row.ident, CaseStyle::ShoutySnakeCase), row.shouty_snake);
        EXPECT_EQ(convert(row.ident, CaseStyle::TitleCase), row.title);
        EXPECT_EQ(convert(row.ident, CaseStyle::TrainCase), row.train);
        EXPECT_EQ(convert(row.ident, CaseStyle::PascalCase), row.pascal);
        EXPECT_EQ(convert(row.ident, CaseStyle::CamelCase), row.camel);
        EXPECT_EQ(convert(row.ident, CaseStyle::MixedCase), row.camel);
        EXPECT_EQ(convert(row.ident, CaseStyle::UpperCase), row.upper);
        EXPECT_EQ(convert(row.ident, CaseStyle::LowerCase), row.lower);
        EXPECT_EQ(convert(row.ident, CaseStyle::ScreamingKebabCase), row.screaming_kebab);
        EXPECT_EQ(snakify(row.ident), row.snakified);
        EXPECT_EQ(convert_case(row.ident, std::nullopt), row.ident);
    }
}

TEST(ConvertCase, CamelCaseLowersTheWholeMappingOfTheFirstCharacter) {
    // Upper camel "SSa": camelCase lower-cases its first character only;
    // mixed_case lower-cases the first word instead.
    EXPECT_EQ(convert("\u00DFa", CaseStyle::PascalCase), "SSa");
    EXPECT_EQ(convert("\u00DFa", CaseStyle::CamelCase), "sSa");
    // The first word is the whole of "ßa", already lower case, so the SS that capitalising would
    // produce never appears.
    EXPECT_EQ(convert("\u00DFa", CaseStyle::MixedCase), "\u00DFa");
    // A first character whose lower-case mapping is two characters.
    EXPECT_EQ(convert("\u0130x", CaseStyle::CamelCase), "i\u0307x");
}

TEST(ConvertCase, EmptyAndSeparatorOnlyTextGiveEmptyWordForms) {
    for (const char* text : {"", "_", "__", "#", "_#-", " \u00B7\u2014"}) {
        SCOPED_TRACE(text);
        for (auto style : {CaseStyle::CamelCase, CaseStyle::KebabCase, CaseStyle::MixedCase, CaseStyle::ShoutySnakeCase,
                           CaseStyle::SnakeCase, CaseStyle::TitleCase, CaseStyle::ScreamingKebabCase,
                           CaseStyle::PascalCase, CaseStyle::TrainCase})
            EXPECT_EQ(convert(text, style), "");
        EXPECT_EQ(snakify(text), "");
    }
    // The whole-string styles keep the separators.
    EXPECT_EQ(convert("_#-", CaseStyle::UpperCase), "_#-");
    EXPECT_EQ(convert("r#", CaseStyle::UpperCase), "R#");
}

TEST(ConvertCase, WordsFollowUnicodeProperties) {
    EXPECT_EQ(convert("\u00C9t\u00E9Chaud", CaseStyle::SnakeCase), "\u00E9t\u00E9_chaud");
    EXPECT_EQ(convert("\u00C9t\u00E9Chaud", CaseStyle::ShoutySnakeCase), "\u00C9T\u00C9_CHAUD");
    // A non-ASCII punctuation character separates words; a non-ASCII digit is
    // part of one.
    EXPECT_EQ(convert("left\u2014right", CaseStyle::KebabCase), "left-right");
    // The digit leaves the lower mode of "Item" in force, so the capital V after it starts a new
    // word.
    EXPECT_EQ(convert("Item\u0663Value", CaseStyle::SnakeCase), "item\u0663_value");
    // Letters without case keep the mode of what came before them.
    EXPECT_EQ(convert("\u65E5\u672CGo", CaseStyle::SnakeCase), "\u65E5\u672Cgo");
    // The o sets lower mode and the caseless letter carries it on, so G starts a word. In the
    // check above nothing cased comes first, so no break falls before "Go".
    EXPECT_EQ(convert("go\u65E5Go", CaseStyle::SnakeCase), "go\u65E5_go");
    // Capitalising uses the upper-case mapping, not the title-case one.
    EXPECT_EQ(convert("\u01C6emal", CaseStyle::TitleCase), "\u01C4emal");
    // The upper-case mapping of ß is two capitals, and both stay; the title-case mapping would
    // give "Ss".
    EXPECT_EQ(convert("\u00DFtrasse", CaseStyle::TrainCase), "SStrasse");
}

TEST(ConvertCase, WordFinalSigmaDiffersFromWholeStringFinalSigma) {
    // Word writers end every word with the final form; whole-string lower
    // looks at the cased characters around the sigma.
    EXPECT_EQ(convert("\u03A3", CaseStyle::SnakeCase), "\u03C2");
    // No cased letter stands before this sigma, so the whole-string rule does not count it as
    // final.
    EXPECT_EQ(convert("\u03A3", CaseStyle::LowerCase), "\u03C3");
    // The word ends in the digit 1, not in the sigma, so the word rule picks the ordinary form.
    EXPECT_EQ(convert("\u0391\u03A31", CaseStyle::SnakeCase), "\u03B1\u03C31");
    // Same input, opposite result: a cased letter comes before the sigma and the digit after it is
    // not cased, so the whole-string rule takes it as final.
    EXPECT_EQ(convert("\u0391\u03A31", CaseStyle::LowerCase), "\u03B1\u03C21");
    EXPECT_EQ(convert("\u039F\u0394\u039F\u03A3_\u0391\u03A3\u0391", CaseStyle::SnakeCase),
              "\u03BF\u03B4\u03BF\u03C2_\u03B1\u03C3\u03B1");
    // Capitalised and camel words end in the final form too; upper-casing a
    // final sigma gives the capital back.
    EXPECT_EQ(convert("\u0391\u03A3_\u0391\u03A3", CaseStyle::TitleCase), "\u0391\u03C2 \u0391\u03C2");
    // The first sigma is final although a letter follows it directly in the output, because the
    // form is chosen by word and not by the joined text.
    EXPECT_EQ(convert("\u0391\u03A3_\u0391\u03A3", CaseStyle::CamelCase), "\u03B1\u03C2\u0391\u03C2");
    EXPECT_EQ(convert("\u0391\u03A3_\u0391\u03A3", CaseStyle::ScreamingKebabCase), "\u0391\u03A3-\u0391\u03A3");
    // A one-letter capitalised word keeps its capital.
    EXPECT_EQ(convert("\u03A3", CaseStyle::PascalCase), "\u03A3");
}

TEST(Snakify, UnderscoreBeforeEveryInnerDigitRun) {
    struct Case {
        const char* text;
        const char* snakified;
    };
    const std::vector<Case> cases = {
        {"Http2", "http_2"},
        {"Area51Zone", "area_51_zone"},
        {"1Abc", "1abc"},  // never at the start
        {"V1V22", "v_1v_22"},
        {"Hello_2", "hello__2"},       // an underscore before a digit is not a digit
        {"Item\u0663", "item\u0663"},  // only ASCII digits count
        {"\u00C9t\u00E942", "\u00E9t\u00E9_42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(snakify(c.text), c.snakified);
    }
}

TEST(CaseStyleFromStr, AcceptsEverySpellingExactly) {
    const std::vector<std::pair<const char*, CaseStyle::Value>> spellings = {
        {"camelCase", CaseStyle::CamelCase},
        {"kebab-case", CaseStyle::KebabCase},
        {"kebab_case", CaseStyle::KebabCase},
        {"mixed_case", CaseStyle::MixedCase},
        {"SCREAMING_SNAKE_CASE", CaseStyle::ShoutySnakeCase},
        {"shouty_snake_case", CaseStyle::ShoutySnakeCase},
        {"shouty_snek_case", CaseStyle::ShoutySnakeCase},
        {"snake_case", CaseStyle::SnakeCase},
        {"snek_case", CaseStyle::SnakeCase},
        {"title_case", CaseStyle::TitleCase},
        {"UPPERCASE", CaseStyle::UpperCase},
        {"lowercase", CaseStyle::LowerCase},
        {"SCREAMING-KEBAB-CASE", CaseStyle::ScreamingKebabCase},
        {"PascalCase", CaseStyle::PascalCase},
        {"camel_case", CaseStyle::PascalCase},  // not camelCase
        {"Train-Case", CaseStyle::TrainCase},
    };
    for (const auto& [text, value] : spellings) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CaseStyle::from_str(text), CaseStyle{value});
    }
    for (const char* text :
         {"", "snake", "Snake", "Snake_Case", "SNAKE_CASE", "camelcase", "pascalcase", "Uppercase", "train-case",
          "kebab-Case", " snake_case", "snake_case ", "screaming_kebab_case", "title-case"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CaseStyle::from_str(text), std::nullopt);
    }
}

// The message names one spelling for each of the eleven styles and leaves out aliases such as
// "snek_case" and "camel_case". In the second check the fixed text up to the opening backtick is
// 42 characters and the value is 5, hence the prefix of 47.
TEST(CaseStyleFromStr, UnknownStyleMessageListsTheValidValues) {
    EXPECT_EQ(unknown_case_style_message("Snake"),
              "Unexpected case style for serialize_all: `Snake`. Valid values are: `[\"camelCase\", "
              "\"PascalCase\", \"kebab-case\", \"snake_case\", \"SCREAMING_SNAKE_CASE\", \"SCREAMING-KEBAB-CASE\", "
              "\"lowercase\", \"UPPERCASE\", \"title_case\", \"mixed_case\", \"Train-Case\"]`");
    // The value goes in as it is, neither quoted nor escaped.
    EXPECT_EQ(unknown_case_style_message("a\"b`\n").substr(0, 47), "Unexpected case style for serialize_all: `a\"b`\n");
}

}  // namespace
}  // namespace varic
