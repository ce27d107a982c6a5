// The start times of events as the planner shows them: 24-hour "14:30", or with --lang
// the language's own short form from ICU ("2:30 PM" in en-US, with ICU's narrow no-break
// space).
#pragma once

#include <string>
#include <vector>

// Each minute of a day, from midnight, as shown; `language` empty for 24-hour times, else
// a BCP 47 tag. False when ICU cannot format for it.
bool startTimeTexts(const std::string& language, std::vector<std::string>& texts);
