// The help of monthwright-pages, the one reference of its options: res/messages.h's
// texts with the tags that --lang takes listed between them, from the table itself.
#pragma once

#include <string>

std::string helpText();
