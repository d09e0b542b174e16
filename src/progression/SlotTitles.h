#pragma once

#include <string>

namespace regolith {

class Text;

// Puts a slot's title on its label: the save time of a usable slot, cut from the label's
// localisation so that a change of language leaves the time standing; otherwise the localised
// "empty", which then follows the language again.
void ShowSlotTitle(Text* label, const std::string& title, bool usable);

}  // namespace regolith
