#pragma once

// The alerts' words in the user's language: the translations are looked up here, since the
// scheduler, which has no Qt, builds its texts in English.

#include "scheduler/alerts.h"

#include <string>

namespace nuvar {

// The alerts' texts from the installed translation.
AlertWording translatedAlertWording();

} // namespace nuvar
