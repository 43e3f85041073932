#include "core/display_text.h"

#include <algorithm>

namespace nuvar {

bool isDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

std::string isolatedName(const std::string& name) {
    // Plain ASCII has no right-to-left letters and no direction controls: nothing to isolate.
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return name;
    return "\xE2\x81\xA8" + name + "\xE2\x81\xA9"; // U+2068 ... U+2069
}

} // namespace nuvar
