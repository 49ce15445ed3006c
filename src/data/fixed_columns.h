#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/fixed_text.h"
#include "data/table_text.h"

// Fields of fixed-column text lines. Columns count bytes from 1; a range running past the end
// of the line takes the bytes present, one starting past it takes nothing.
namespace quorvin::data {

// Without leading and trailing bytes up to 32 (spaces and control characters).
std::string_view trimField(std::string_view text);

// Bytes first..last of the line, untrimmed.
std::string_view columns(std::string_view line, std::size_t first, std::size_t last);
// Bytes first.. to the end of the line, untrimmed.
std::string_view fromColumn(std::string_view line, std::size_t first);

// trimField(columns(...)) and trimField(fromColumn(...)) as a table's text.
TableText field(std::string_view line, std::size_t first, std::size_t last);
TableText fieldFrom(std::string_view line, std::size_t first);
// The same for columns First..Last, held in their width.
template <std::size_t First, std::size_t Last>
FixedText<Last - First + 1> fixedField(std::string_view line) {
    return FixedText<Last - First + 1>(trimField(columns(line, First, Last)));
}

// A signed 32-bit decimal (optional sign, digits only, in range), or fallback for anything else.
std::int32_t decimalOr(std::string_view text, std::int32_t fallback);

}  // namespace quorvin::data
