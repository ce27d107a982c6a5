// FieldText: the whole text of a dialog control, as the system holds it (wide), however
// long it is. Reading it wide keeps what the ANSI code page cannot hold, instead of the
// look-alikes that the ANSI functions put in its place.
#pragma once

#include <cstddef>

#include "frame/windows_services.h"

class FieldText {
public:
    FieldText(HWND dialog, int controlId);
    ~FieldText();
    FieldText(const FieldText&) = delete;
    FieldText& operator=(const FieldText&) = delete;

    // False when there was no memory for the text; it is then empty.
    bool allocated() const { return characters != nullptr; }
    // Terminated; may be changed in place within its length.
    wchar_t* text() { return characters ? characters : empty; }
    std::size_t length() const { return count; }

private:
    wchar_t* characters = nullptr; // from the frame's heap, terminated
    std::size_t count = 0;
    wchar_t empty[1] = {L'\0'};
};
