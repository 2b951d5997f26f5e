#pragma once

namespace mondaro {

// The state of one nearest-word search: what the dictionary hands the visitor and gets back.
struct SearchContext {
    // Folded key, NUL-terminated: up to 63 typed characters, each expanded ligature adding one.
    char key[128];
    int language;
    // Number of the word found, -1 while none is.
    int result;
};

}  // namespace mondaro
