#pragma once

// Texts that reach a terminal from outside the program (the user's arguments, stored settings,
// city names from the database) pass through here, so that none of them can move the cursor,
// recolour the screen or start a line of its own that a reader or a script would take for the
// program's. UTF-8 in, UTF-8 out; bytes that are no UTF-8 are escaped as well.

#include <cstddef>
#include <string>
#include <string_view>

namespace nuvar {

// Control characters (C0, DEL, C1) escaped: "\n", "\r", "\t", else "\xNN" (C1 as "\u0085");
// bytes that are no UTF-8 as "\xNN". Everything else is kept as it is.
std::string escapeControls(std::string_view text);

// The text as a message echoes it: escaped as above, cut after maxCharacters characters with
// "...", in single quotes.
std::string quoteForMessage(std::string_view text, std::size_t maxCharacters = 80);

} // namespace nuvar
