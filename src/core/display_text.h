#pragma once

// Names from the database or the user shown among the program's own texts. A name may carry
// characters that change the direction of the text after it (a right-to-left override), which
// would turn the labels that follow it around; shown isolated, its direction stays its own.

#include <string>

namespace nuvar {

// The invisible characters that set the direction of text: marks, embeddings, overrides and
// isolates.
bool isDirectionControl(char32_t c);

// The name between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE (UTF-8), so whatever
// direction it has ends with it. Plain ASCII, which cannot turn anything, stays as it is.
std::string isolatedName(const std::string& name);

} // namespace nuvar
