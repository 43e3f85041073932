#pragma once

// The calculation methods' and the high-latitude rules' titles in the program's language. What
// is stored and typed stays the methods' English names ("mwl"); only what a person reads is
// translated.

#include "astro/methods/methods.h"

#include <QString>

#include <string_view>

namespace nuvar {

// "Muslim World League" in the program's language; a method without a translatable title by its
// English one.
QString methodTitle(const MethodDefinition& method);
// "middle of the night" in the program's language, as it stands within a sentence.
QString ruleTitle(HighLatitudeRule rule);
// The same with its first letter a capital, as it stands alone in a list.
QString capitalisedRuleTitle(HighLatitudeRule rule);

// The English texts the titles are translated from; nullptr for a method without one.
const char* methodTitleSource(std::string_view name);
const char* ruleTitleSource(HighLatitudeRule rule);

} // namespace nuvar
