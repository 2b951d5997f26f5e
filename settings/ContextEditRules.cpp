/*
 * Decides a text field's menu items from three facts, without touching any widget.
 */
#include "ContextEditRules.h"

namespace mondaro {

ContextItems TextFieldItems(bool hasSelection, bool clipboardHasText, bool hasText) {
    return {false, hasSelection, hasSelection, clipboardHasText, hasText};
}

}  // namespace mondaro
