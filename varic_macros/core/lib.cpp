#include "lib.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "macros/enum_count.h"
#include "macros/enum_discriminants.h"
#include "macros/enum_is.h"
#include "macros/enum_iter.h"
#include "macros/enum_messages.h"
#include "macros/enum_properties.h"
#include "macros/enum_table.h"
#include "macros/enum_try_as.h"
#include "macros/enum_variant_array.h"
#include "macros/enum_variant_names.h"
#include "macros/from_repr.h"
#include "macros/strings/as_ref_str.h"
#include "macros/strings/display.h"
#include "macros/strings/from_string.h"
#include "macros/strings/to_string.h"
#include "syntax/printer.h"
#include "syntax/unicode.h"

namespace varic {
namespace {

// Table entries take only the input, so this wrapper and the next supply the trait kind that tells
// the two derives apart.
Result<TokenStream> as_static_str(const DeriveInput& input) {
    static constexpr StaticStrTraitKind kind = StaticStrTraitKind::AsStaticStr;
    return as_static_str_inner(input, kind);
}

Result<TokenStream> into_static_str(const DeriveInput& input) {
    static constexpr StaticStrTraitKind kind = StaticStrTraitKind::IntoStaticStr;
    return as_static_str_inner(input, kind);
}

// Callers select entries by position, so reordering changes which derive an index runs. Keep the
// entry count equal to `kDeriveCount`: a shorter list would leave null generators at the end. Two
// names may share one generator, as `VariantNames` and `EnumVariantNames` do.
const DeriveEntry kTable[kDeriveCount] = {
    {"EnumString", from_string_inner},
    {"AsRefStr", as_ref_str_inner},
    {"VariantNames", enum_variant_names_inner},
    {"EnumVariantNames", enum_variant_names_inner},
    {"VariantArray", static_variants_array_inner},
    {"AsStaticStr", as_static_str},
    {"IntoStaticStr", into_static_str},
    {"ToString", to_string_inner},
    {"Display", display_inner},
    {"EnumIter", enum_iter_inner},
    {"EnumIs", enum_is_inner},
    {"EnumTryAs", enum_try_as_inner},
    {"EnumTable", enum_table_inner},
    {"FromRepr", from_repr_inner},
    {"EnumMessage", enum_message_inner},
    {"EnumProperty", enum_properties_inner},
    {"EnumDiscriminants", enum_discriminants_inner},
    {"EnumCount", enum_count_inner},
};

// The text and its newline in one write: expansions running in parallel
// threads (rustc's parallel front end) then never split, join or blank each
// other's lines.
void write_line(std::string text) {
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

// The index must be below `kDeriveCount`; it is not checked here.
const DeriveEntry& derive_entry(std::size_t index) { return kTable[index]; }

std::optional<std::size_t> find_derive(std::string_view name) {
    for (std::size_t row = 0; row < kDeriveCount; ++row)
        if (kTable[row].name == name) return row;
    return std::nullopt;
}

void debug_print_generated(const DeriveInput& input, Tokens output) {
    const char* value = std::getenv("VARIC_DEBUG");
    if (!value || !unicode::is_valid_utf8(value)) return;
    const std::string_view setting(value);
    if (setting == "1" || setting == input.ident.text()) write_line(to_string(output));
}

TokenStream expand(std::size_t derive, Tokens input, Span* item_name) {
    Result<DeriveInput> parsed = parse_derive_input(input);
    if (item_name) *item_name = parsed ? parsed->ident.span() : Span::call_site();
    if (!parsed) return render(parsed.error());
    Result<TokenStream> generated = kTable[derive].generate(*parsed);
    TokenStream output = generated ? std::move(generated).value() : render(generated.error());
    debug_print_generated(*parsed, output);
    return output;
}

}  // namespace varic
