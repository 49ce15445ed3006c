/*
 * Holds the single ostream write behind every table text's operator<<.
 */
#include "data/reads_as_text.h"

#include <ostream>

namespace quorvin::data {

std::ostream& writeText(std::ostream& out, std::string_view text) {
    return out << text;
}

}  // namespace quorvin::data
