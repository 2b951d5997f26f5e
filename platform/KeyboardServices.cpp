/*
 * Tries the X11 services first and falls back to the null ones when it gets none.
 */
#include "KeyboardServices.h"

#include "NullKeyboardServices.h"
#include "X11KeyboardServices.h"

namespace mondaro {

std::unique_ptr<KeyboardServices> CreateKeyboardServices() {
    if (auto x11 = X11KeyboardServices::ForApplication()) return x11;
    return std::make_unique<NullKeyboardServices>();
}

}  // namespace mondaro
