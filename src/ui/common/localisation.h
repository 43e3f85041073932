#pragma once

// The program's numbered texts and the routine that puts them into a window's captions and
// tooltips. Windows carry their design-time tags in the dynamic property "tag"; menu items and
// toolbar buttons that are to be localised carry the number as their caption or tooltip.

#include <QString>

#include <optional>

class QWidget;

namespace nuvar {

inline constexpr char kTagProperty[] = "tag";

// The text numbered id in the program's string table; nullopt for a number it does not hold.
std::optional<QString> programString(int id);

// Applies the string table to a window and its controls. Each assignment is tried on its own
// and skipped when its number is missing or no number; nothing is ever reported.
void localiseWindow(QWidget* window);

} // namespace nuvar
