/*
 * Builds the help text by wrapping the language table's tags between two fixed texts, with commas
 * between them and a full stop at the end.
 */
#include "console/help.h"

#include "console/language_table.h"
#include "res/messages.h"

namespace {

// As the rest of the help is wrapped.
constexpr std::size_t kHelpWidth = 79;

} // namespace

std::string helpText() {
    std::string help = kConsoleHelp;
    std::string line = kConsoleHelpTags;
    for (std::size_t at = 0; at < kLanguageCount; ++at) {
        std::string tag = std::string(kLanguages[at].tag) + (at + 1 < kLanguageCount ? "," : ".");
        // The 1 is the space before the tag: 72 + 1 + 6 for "de-AT," still fits.
        if (line.size() + 1 + tag.size() > kHelpWidth) {
            help += line + "\n";
            line.clear();
        } else if (at > 0) {
            line += " ";
        }
        line += tag;
    }
    return help + line + "\n" + kConsoleHelpAfterTags;
}
