#include "ui/field_text.h"

#include "frame/heap.h"

FieldText::FieldText(HWND dialog, int controlId) {
    HWND control = GetDlgItem(dialog, controlId);
    int length = control ? GetWindowTextLengthW(control) : 0;
    if (length < 0) length = 0;
    void* block = heapReallocate(nullptr, (static_cast<std::size_t>(length) + 1) * sizeof(wchar_t));
    if (!block) return;
    characters = static_cast<wchar_t*>(block);
    characters[0] = L'\0';
    // The length is an upper bound; the copy says how much there was.
    if (control) count = static_cast<std::size_t>(GetWindowTextW(control, characters, length + 1));
}

FieldText::~FieldText() { heapRelease(characters); }
