// Mutations of an enum model driven by fuzz bytes: attributes of every
// grammar with valid and near-valid items, generics, variant shapes, fields
// and discriminants, and hostile text in every string the grammars take.
#ifndef VARIC_FUZZ_GRAMMAR_H
#define VARIC_FUZZ_GRAMMAR_H

#include <fuzzer/FuzzedDataProvider.h>

#include "enum_model.h"

namespace varic::fuzz {

// Applies mutations to `model` until the bytes run out (or a bounded
// number of them).
void mutate(EnumModel& model, FuzzedDataProvider& bytes);

}  // namespace varic::fuzz

#endif
