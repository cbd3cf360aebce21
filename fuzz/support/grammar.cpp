/*
 * Mutates an enum model, with fuzz bytes deciding every choice. Each round picks one edit, such as
 * adding an attribute, reshaping a variant or changing a name, and small generators build the
 * source text for it from fixed pools and from raw bytes. The pools mix well-formed pieces with
 * malformed ones and nothing checks the result, so the rendered text may not parse. Rounds end
 * when the bytes run out or a cap is reached.
 */
#include "grammar.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "syntax/literal.h"
#include "syntax/unicode.h"

namespace varic::fuzz {
namespace {

// Text a user may put in an attribute's string: quotes, backslashes,
// controls, NUL, line and paragraph separators, text-direction controls,
// characters outside the BMP, case-mapping oddities, format braces, and
// things that would be code if pasted unescaped.
constexpr std::string_view kHostile[] = {
    "",
    "a",
    "A\"B",
    "\\",
    "\\\"",
    "\"",
    "\n",
    "\r\n",
    "\r",
    "\t",
    std::string_view("\0", 1),
    std::string_view("A\0B", 3),
    "\x01\x1f\x7f",
    "\xc2\x85",
    "\xe2\x80\xa8",
    "\xe2\x80\xa9",
    "\xe2\x80\xae"
    "abc"
    "\xe2\x80\xac",
    "\xe2\x81\xa6"
    "x"
    "\xe2\x81\xa9",
    "\xe2\x80\x8b",
    "\xef\xbb\xbf",
    "\xf0\x9d\x84\x9e",
    "\xf0\x9f\x98\x80",
    "\xf4\x8f\xbf\xbf",
    "e\xcc\x81",
    "\xc3\x9f",
    "\xc4\xb0",
    "\xce\xa3",
    "\xce\xa3\xce\x91\xce\xa3",
    "\xc7\x85",
    "\xef\xac\x81",
    "{",
    "}",
    "{}",
    "{0}",
    "{{}}",
    "{x}",
    "{:?}",
    "{0:>5}",
    "{r#type}",
    "{self}",
    "{field:#?}",
    "%s",
    "\"; ::core::panic!(); \"",
    "*/ /*",
    "#[",
    "r#\"",
    "\"#",
    "::core::panic!()",
    "fn evil() {}",
    "a b",
    "a-b",
    "a::b",
    "1abc",
    "_",
    "r#type",
    "type",
    "self",
    "Self",
    "crate",
    "super",
    "\xc3\xbcn\xc3\xaf",
    "x y z",
    "lower",
    "UPPER",
    "Mixed_Case-Name",
    "   ",
    "a\\nb",
};

// Besides ordinary names there are keywords with and without `r#`, names of prelude items such as
// `None` and `Ok`, and names that differ only in case, such as `foo_bar` and `Foo_Bar`. Some
// cannot name a variant, for instance `_` and `r#self`.
constexpr std::string_view kIdents[] = {
    "A",
    "B",
    "C",
    "Red",
    "Green",
    "HTTPServer",
    "IOError",
    "foo_bar",
    "Foo_Bar",
    "r#type",
    "r#Type",
    "_Private",
    "V1",
    "X2Y",
    "\xc3\x9cn\xc3\xaf"
    "code",
    "\xce\xa9",
    "\xe5\x90\x8d\xe5\x89\x8d",
    "\xce\xb1\xce\xb2",
    "A_B_C",
    "ABC",
    "aB",
    "Ab",
    "\xc3\x9f",
    "_",
    "type",
    "Self",
    "self",
    "r#self",
    "None",
    "Some",
    "Ok",
    "Err",
    "Default",
    "Iter",
    "E",
    "T",
    "N",
    "a",
    "__",
    "A__B",
    "r#match",
    "\xc7\x85"
    "x",
};

// Several entries refer to `T`, `N` or `'a`, and nothing here sees to it that the enum declares
// them. Others do not fit a field at all: `u8 = 3` is no type, and `impl Clone` is not allowed
// there.
constexpr std::string_view kTypes[] = {
    "u8",
    "String",
    "&'a str",
    "T",
    "Option<T>",
    "Vec<u8>",
    "[u8; N]",
    "(u8, u16)",
    "Box<dyn Fn() -> u8>",
    "fn(u8) -> u8",
    "<T as Iterator>::Item",
    "()",
    "std::string::String",
    "[T; 3]",
    "&'static str",
    "i32",
    "Self",
    "::std::collections::HashMap<String, Vec<T>>",
    "::core::marker::PhantomData<&'a T>",
    "bool",
    "Vec<Vec<Option<T>>>",
    "impl Clone",
    "!",
    "u8 = 3",
    "&mut T",
    "*const u8",
    "dyn Send",
};

// render joins the parameters in the order drawn, so a lifetime may land behind a type and a name
// may come twice.
constexpr std::string_view kParams[] = {
    "'a",
    "'b: 'a",
    "T",
    "T: Clone",
    "T: Default + Clone",
    "T = u8",
    "const N: usize",
    "const N: usize = 3",
    "U: Iterator<Item = T>",
    "#[cfg(all())] T",
    "'static",
    "T: ?Sized",
    "T: Fn(u8) -> u8",
    "const B: bool",
    "T: 'a + Send",
    "V: for<'x> Fn(&'x u8)",
    "X: Into<Vec<u8>> = Vec<u8>",
};

constexpr std::string_view kPredicates[] = {
    "T: Clone", "T: 'a",           "for<'x> F: Fn(&'x u8)", "[T; N]: Sized", "Self: Sized", "T: Iterator<Item = u8>",
    "'a: 'b",   "Vec<T>: Default", "T: ::core::fmt::Debug",
};

// Some numbers sit on either side of a type's limit: 255 and 256 for u8, 18446744073709551615 and
// the next one for u64. `-1` and `- 1` differ in spacing alone.
constexpr std::string_view kDiscriminants[] = {
    "0",
    "1",
    "-1",
    "255",
    "256",
    "0x7f",
    "0b1010",
    "1u8",
    "1i64",
    "-128i8",
    "18446744073709551615",
    "18446744073709551616",
    "340282366920938463463374607431768211455",
    "-9223372036854775808",
    "N",
    "1 + 2",
    "1 << 3",
    "{ 3 }",
    "(1)",
    "i32::MAX",
    "<u8>::MAX",
    "'a' as isize",
    "1_000",
    "1e3",
    "\"3\"",
    "Self::A as isize",
    "-(1)",
    "- 1",
    "0o17",
    "u8::MAX as isize",
    "2usize",
    "foo::<u8>()",
    "[1][0]",
    "if true { 1 } else { 2 }",
};

constexpr std::string_view kCaseStyles[] = {
    "camelCase",
    "kebab-case",
    "kebab_case",
    "mixed_case",
    "SCREAMING_SNAKE_CASE",
    "shouty_snake_case",
    "shouty_snek_case",
    "snake_case",
    "snek_case",
    "title_case",
    "UPPERCASE",
    "lowercase",
    "SCREAMING-KEBAB-CASE",
    "PascalCase",
    "camel_case",
    "Train-Case",
    "snakecase",
    "",
    "Snake_Case",
    "UpperCase",
};

constexpr std::string_view kCratePaths[] = {
    "varic",
    "::varic",
    "crate::x",
    "self::varic",
    "a::b::c",
    "x<T>",
    "super::super",
    "::a::<b>",
    "r#varic",
    "1 + 2",
    "varic; fn evil() {}",
    "",
    "::",
    "a::",
    "a b",
    "crate",
    "Self",
    "(x)",
};

constexpr std::string_view kDeriveNames[] = {
    "Hash", "Debug", "::core::hash::Hash", "Clone",   "PartialEq", "Eq",     "PartialOrd",
    "Ord",  "Copy",  "serde::Serialize",   "Default", "1",         "a::<b>", "crate::X",
    "",
};

// Used in two places: inside `vis(...)` and as the enum's own visibility, where `pub(self), x`
// breaks the item.
constexpr std::string_view kVisibilities[] = {
    "pub",        "pub(crate)",   "pub(in crate::x)", "",  "crate",   "pub(self), x",
    "pub(super)", "pub(in self)", "pub(crate) x",     "1", "pub(in)",
};

constexpr std::string_view kPassThrough[] = {
    "serde(rename_all = \"snake_case\")",
    "allow(dead_code)",
    "doc = \"x\"",
    "repr(u8)",
    "cfg_attr(all(), derive(Debug))",
    "derive",
    "x::y(z)",
    "deprecated(note = \"old\")",
    "r#type()",
};

constexpr std::string_view kReprs[] = {
    "u8",    "i8", "u16",   "i16",         "u32",      "i32",    "u64",  "i64",     "u128", "i128",   "usize",
    "isize", "C",  "C, u8", "transparent", "align(8)", "packed", "Rust", "u8, u16", "",     "\"u8\"",
};

// Whole attributes, used as they stand, so every entry brings its own brackets, unlike those of
// kPassThrough.
constexpr std::string_view kOtherAttrs[] = {
    "#[allow(dead_code)]",
    "#[cfg(all())]",
    "#[varic]",
    "#[varic = \"x\"]",
    "#[varic()]",
    "#[varic(,)]",
    "#[varic[serialize = \"x\"]]",
    "#[varic{serialize = \"x\"}]",
    "#[derive(Debug)]",
    "#[varic::x]",
    "#[varic_discriminants]",
    "#[doc]",
    "#[doc(hidden)]",
    "#[doc = 3]",
    "#[doc = concat!(\"a\")]",
    "#[non_exhaustive]",
    "#![inner]",
    "#[r#varic(disabled)]",
};

// Holds a reference to the provider, which must outlive it. Draws shorten one shared supply, so
// the order of calls decides what each one gets.
class Gen {
public:
    explicit Gen(FuzzedDataProvider& bytes) : bytes_(bytes) {}

    bool more() const { return bytes_.remaining_bytes() > 0; }
    // Yields 0 to n - 1, and 0 for n = 0, where n - 1 would wrap to the largest value. Once the
    // bytes run out the provider returns the low end, so every choice falls to 0.
    std::size_t below(std::size_t n) { return n ? bytes_.ConsumeIntegralInRange<std::size_t>(0, n - 1) : 0; }
    // True for one of `in` equally likely values, and certain to be true once the bytes have run
    // out.
    bool chance(unsigned in) { return below(in) == 0; }

    template <std::size_t N>
    std::string pick(const std::string_view (&pool)[N]) {
        return std::string(pool[below(N)]);
    }

    // Text from the fuzz bytes, made valid UTF-8.
    std::string raw_text() {
        const std::string bytes = bytes_.ConsumeRandomLengthString(64);
        std::string out;
        for (std::size_t at = 0; at < bytes.size();) {
            const unicode::DecodedChar c = unicode::decode_at(bytes, at);
            unicode::append_utf8(out, c.code_point);
            // A length of 0 counts as one byte, so that the loop ends.
            at += c.length ? c.length : 1;
        }
        return out;
    }

    std::string value() {
        // Five of the eight values lead to a single pool entry. Case 2 gives a run of 40
        // characters twice as often as one of 2000.
        switch (below(8)) {
        case 0:
            return raw_text();
        case 1:
            return pick(kHostile) + pick(kHostile);
        case 2:
            return std::string(below(3) ? 40 : 2000, 'x');
        default:
            return pick(kHostile);
        }
    }

    // `value` as a literal in one of the forms a user may write it, or now
    // and then a literal of the wrong kind.
    std::string string_literal(const std::string& value) {
        // Seven of the twelve values write `value` as an ordinary string: cases 0 to 2 and the
        // four left to the default. Cases 4 to 6 ignore it.
        switch (below(12)) {
        case 0:
            return escape_all(value);
        case 1:
            return raw(value);
        case 2:
            return continued(value);
        case 3:
            return "b" + escape_all(value);
        case 4:
            return "'c'";
        case 5:
            return "42";
        case 6:
            return "true";
        case 7:
            return escape_string(value) + "suffix";
        default:
            return escape_string(value);
        }
    }
    std::string string_literal() { return string_literal(value()); }

    std::string ident() {
        if (chance(8)) {
            std::string out;
            // Keeps ASCII letters, underscores and digits that do not come first: `9x-1` becomes
            // `x1`. If nothing is left, the pool supplies the name.
            for (char c : bytes_.ConsumeRandomLengthString(12))
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                    (c >= '0' && c <= '9' && !out.empty()))
                    out.push_back(c);
            if (!out.empty()) return out;
        }
        return pick(kIdents);
    }

    // A comma-separated list of 1-3 items, now and then with a wrong
    // separator or a trailing comma.
    template <typename F>
    std::string list(F item) {
        std::string out = item();
        // The second chance is drawn only when the first fails, so a space stands in 1/16 of the
        // gaps and a semicolon in 15/256.
        for (std::size_t n = below(3); n > 0; --n) out += (chance(16) ? " " : chance(16) ? "; " : ", ") + item();
        if (chance(10)) out += ",";
        return out;
    }

private:
    // Writes ASCII letters and digits as they are and escapes everything else: `a-b` becomes
    // `"a\x2db"`.
    static std::string escape_all(const std::string& value) {
        static const char hex[] = "0123456789abcdef";
        std::string out = "\"";
        for (std::size_t at = 0; at < value.size();) {
            const unicode::DecodedChar c = unicode::decode_at(value, at);
            at += c.length ? c.length : 1;
            const char32_t cp = c.code_point;
            if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9')) {
                out.push_back(static_cast<char>(cp));
            } else if (cp < 0x80) {
                out += "\\x";
                out.push_back(hex[cp >> 4]);
                out.push_back(hex[cp & 15]);
            } else {
                std::string digits;
                for (char32_t v = cp; v; v >>= 4) digits.insert(digits.begin(), hex[v & 15]);
                out += "\\u{" + digits + "}";
            }
        }
        return out + "\"";
    }

    static std::string raw(const std::string& value) {
        // Rust does not accept a bare carriage return in a raw string, so such a value is written
        // escaped.
        if (value.find('\r') != std::string::npos) return escape_string(value);
        std::size_t hashes = 0;
        for (std::size_t k = 0; k < value.size(); ++k) {
            if (value[k] != '"') continue;
            std::size_t run = 0;
            while (k + 1 + run < value.size() && value[k + 1 + run] == '#') ++run;
            // The delimiter needs one `#` more than the longest run behind a quote in the value,
            // or the literal would end early. `a"#b` has a run of 1 and is written `r##"a"#b"##`;
            // a value without quotes gets no `#`.
            hashes = std::max(hashes, run + 1);
        }
        const std::string h(hashes, '#');
        return "r" + h + "\"" + value + "\"" + h;
    }

    // A line continuation in the middle, which the value does not include.
    static std::string continued(const std::string& value) {
        std::string literal = escape_string(value);
        literal.insert(1, "\\\n    ");
        return literal;
    }

    FuzzedDataProvider& bytes_;
};

std::string enum_item(Gen& g) {
    switch (g.below(10)) {
    case 0:
        return "serialize_all = " + g.string_literal(g.pick(kCaseStyles));
    case 1:
        return "ascii_case_insensitive";
    case 2:
        return "crate = " + g.string_literal(g.chance(3) ? g.value() : g.pick(kCratePaths));
    case 3:
        return "use_phf";
    case 4:
        return "prefix = " + g.string_literal();
    case 5:
        return "ascii_case_insensitive = true";
    case 6:
        return "serialize_all";
    case 7:
        return "serialize = " + g.string_literal();
    case 8:
        return g.ident();
    default:
        return "prefix = " + g.string_literal();
    }
}

std::string discriminants_item(Gen& g) {
    switch (g.below(5)) {
    case 0:
        return "derive(" + g.list([&] { return g.pick(kDeriveNames); }) + ")";
    case 1:
        return "name(" + (g.chance(4) ? g.list([&] { return g.ident(); }) : g.ident()) + ")";
    case 2:
        return "vis(" + g.pick(kVisibilities) + ")";
    case 3:
        return g.pick(kPassThrough);
    default:
        return g.chance(2) ? "derive()" : "name = " + g.string_literal();
    }
}

std::string prop(Gen& g) {
    switch (g.below(8)) {
    case 0:
        return g.string_literal() + " = " + g.string_literal();
    case 1:
        return g.ident();
    case 2:
        return g.ident() + " = 1";
    default:
        return g.ident() + " = " + g.string_literal();
    }
}

std::string variant_item(Gen& g) {
    switch (g.below(14)) {
    case 0:
        return "message = " + g.string_literal();
    case 1:
        return "detailed_message = " + g.string_literal();
    case 2:
        return "serialize = " + g.string_literal();
    // Half the draws put a pool entry between braces with more text behind it, so `self` gives
    // `{self}` and `{}` gives `{{}}`.
    case 3:
        // A format string for Display, often with placeholders.
        return "to_string = " + g.string_literal(g.chance(2) ? g.value() : "{" + g.pick(kHostile) + "}" + g.value());
    case 4:
        return "disabled";
    case 5:
        return "default";
    case 6:
        return "default_with = " + g.string_literal(g.chance(2) ? g.ident() : g.value());
    case 7:
        return "ascii_case_insensitive";
    case 8:
        return "ascii_case_insensitive = " + std::string(g.chance(2) ? "true" : g.chance(2) ? "false" : "\"yes\"");
    case 9:
        return "props(" + g.list([&] { return prop(g); }) + ")";
    case 10:
        return g.chance(2) ? "props()" : "props";
    case 11:
        return "serialize_all = " + g.string_literal(g.pick(kCaseStyles));
    case 12:
        return g.ident() + (g.chance(2) ? " = " + g.string_literal() : "");
    default:
        return "serialize = " + g.string_literal();
    }
}

// `item` runs once per list entry: the name `varic` with the items `default` and `disabled` gives
// `#[varic(default, disabled)]`.
template <typename Item>
std::string varic_attr(Gen& g, const char* name, Item item) {
    return std::string("#[") + name + "(" + g.list([&] { return item(g); }) + ")]";
}

// A doc comment or documentation attribute, its text hostile now and then.
std::string doc(Gen& g) {
    std::string text = g.value();
    // A newline would end a `///` comment and leave the rest of the text standing as code; a lone
    // carriage return is not allowed in one.
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    if (g.chance(2)) return "#[doc = " + g.string_literal(text) + "]";
    if (!g.chance(4)) return "///" + text;
    for (std::size_t at; (at = text.find("*/")) != std::string::npos;) text.replace(at, 2, "* /");
    for (std::size_t at; (at = text.find("/*")) != std::string::npos;) text.replace(at, 2, "/ *");
    return "/** " + text + " */";
}

// Three of the eight values give items meant for an enum; the default puts variant items on it
// instead. variant_attr does the reverse.
std::string enum_attr(Gen& g) {
    switch (g.below(8)) {
    case 0:
    case 1:
    case 2:
        return varic_attr(g, "varic", enum_item);
    case 3:
        return varic_attr(g, "varic_discriminants", discriminants_item);
    case 4:
        return "#[repr(" + g.pick(kReprs) + ")]";
    case 5:
        return doc(g);
    case 6:
        return g.pick(kOtherAttrs);
    default:
        return varic_attr(g, "varic", variant_item);
    }
}

std::string variant_attr(Gen& g) {
    switch (g.below(8)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return varic_attr(g, "varic", variant_item);
    case 4:
        return doc(g);
    case 5:
        return g.pick(kOtherAttrs);
    case 6:
        return varic_attr(g, "varic_discriminants", discriminants_item);
    default:
        return varic_attr(g, "varic", enum_item);
    }
}

FieldModel field(Gen& g, bool named) {
    FieldModel f;
    if (g.chance(6))
        f.attrs.push_back("#[varic(default_with = " + g.string_literal(g.chance(2) ? g.ident() : g.value()) + ")]");
    // Written in bracket form, where doc may choose `///`, because render puts a field and its
    // attributes on one line.
    if (g.chance(10)) f.attrs.push_back("#[doc = " + g.string_literal() + "]");
    if (g.chance(12)) f.vis = "pub";
    // Five of six draws take a letter from `a` to `f`, so two fields of a variant can share a
    // name.
    if (named) f.name = g.chance(6) ? g.ident() : std::string(1, static_cast<char>('a' + g.below(6)));
    f.ty = g.chance(2) ? "u8" : g.pick(kTypes);
    return f;
}

void reshape(Gen& g, VariantModel& v) {
    // The cast relies on Shape having three enumerators numbered 0 to 2.
    v.shape = static_cast<VariantModel::Shape>(g.below(3));
    v.fields.clear();
    if (v.shape == VariantModel::Shape::Unit) return;
    const bool named = v.shape == VariantModel::Shape::Named;
    // One draw in five leaves the parentheses or braces empty; the others give one to three
    // fields.
    for (std::size_t n = g.chance(5) ? 0 : 1 + g.below(3); n > 0; --n) v.fields.push_back(field(g, named));
}

VariantModel variant(Gen& g) {
    VariantModel v;
    v.name = g.ident();
    if (g.chance(4)) reshape(g, v);
    return v;
}

VariantModel& some_variant(Gen& g, EnumModel& model) {
    // Guarantees an element to index. The returned reference holds only until `variants` grows or
    // shrinks.
    if (model.variants.empty()) model.variants.push_back(variant(g));
    return model.variants[g.below(model.variants.size())];
}

// The number of case labels sets the weight: of 20 values, four add an attribute to a variant and
// two add a variant. Edits pile up in `model`, so later ones build on earlier ones.
void mutate_once(Gen& g, EnumModel& model) {
    switch (g.below(20)) {
    case 0:
    case 1:
        model.attrs.push_back(enum_attr(g));
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        some_variant(g, model).attrs.push_back(variant_attr(g));
        break;
    case 6:
    case 7:
        model.variants.push_back(variant(g));
        break;
    case 8:
        reshape(g, some_variant(g, model));
        break;
    case 9: {
        VariantModel& v = some_variant(g, model);
        if (v.shape == VariantModel::Shape::Unit) reshape(g, v);
        // reshape may have drawn Unit again, and then no field is added, since a unit variant
        // holds none.
        if (v.shape != VariantModel::Shape::Unit) v.fields.push_back(field(g, v.shape == VariantModel::Shape::Named));
        break;
    }
    case 10:
        some_variant(g, model).discriminant = g.pick(kDiscriminants);
        break;
    case 11:
        model.generics.push_back(g.pick(kParams));
        break;
    case 12:
        model.where.push_back(g.pick(kPredicates));
        break;
    case 13:
        some_variant(g, model).name = g.ident();
        break;
    case 14:
        // With no variants, below would return 0 and erase would get the end iterator, which it
        // does not accept.
        if (!model.variants.empty())
            model.variants.erase(model.variants.begin() + static_cast<std::ptrdiff_t>(g.below(model.variants.size())));
        break;
    case 15:
        // The copy keeps its name, so the enum then has a duplicate variant. push_back copes with
        // an argument that lies in the same vector, even when it reallocates.
        model.variants.push_back(some_variant(g, model));
        break;
    case 16:
        model.name = g.ident();
        break;
    case 17:
        model.vis = g.pick(kVisibilities);
        break;
    case 18: {
        // Drop one attribute, of the enum or of a variant.
        auto& attrs = g.chance(2) ? model.attrs : some_variant(g, model).attrs;
        if (!attrs.empty()) attrs.erase(attrs.begin() + static_cast<std::ptrdiff_t>(g.below(attrs.size())));
        break;
    }
    default:
        // Half the draws give `struct` and a quarter each `union` and `enum`, so an earlier change
        // can be taken back.
        model.keyword = g.chance(2) ? "struct" : g.chance(2) ? "union" : "enum";
        break;
    }
}

}  // namespace

void mutate(EnumModel& model, FuzzedDataProvider& bytes) {
    Gen g(bytes);
    // Without the test on more(), the remaining rounds would draw 0 throughout and each append
    // `#[varic(serialize_all = "camelCase",)]` to the enum. The cap of 64 limits how far one long
    // input can grow the model.
    for (int n = 0; n < 64 && g.more(); ++n) mutate_once(g, model);
}

}  // namespace varic::fuzz
