/*
 * Turns key strokes into what an emulated US 101, US-International or Greek layout would type. A
 * key-down that a translator takes up is first forwarded to the window and offered to
 * PassThroughKey; if that leaves it, the translator adds the character it finds by letter or by
 * key position. Ordinary and dead character messages from the system's layout are consumed with
 * nothing sent, so a key does not type twice. The two layouts with dead keys carry the pending one
 * and the AltGr state between strokes in the caller's TranslatorState, so strokes must come in the
 * order they were struck.
 */
#include "KeyTranslators.h"

#include "LayoutTables.h"
#include "VirtualKeys.h"

namespace mondaro {

namespace {

// Scan codes name a key's position, so the dead keys stay in the same place whatever virtual key
// the system layout gives them.
constexpr int kSemicolonScan = 0x27;
constexpr int kApostropheScan = 0x28;
constexpr int kGraveScan = 0x29;
constexpr int kSixScan = 0x07;

bool IsLetter(int virtualKey) {
    return virtualKey >= 'A' && virtualKey <= 'Z';
}

bool IsKeyDown(KeyMessage message) {
    return message == KeyMessage::KeyDown || message == KeyMessage::SysKeyDown;
}

bool IsKeyUp(KeyMessage message) {
    return message == KeyMessage::KeyUp || message == KeyMessage::SysKeyUp;
}

// US 101 leaves SysChar to the window; the layouts with an AltGr layer take it too, since they
// also translate key-downs struck with Alt.
bool IsCharacter(KeyMessage message, bool withSysChar) {
    return message == KeyMessage::Char || message == KeyMessage::DeadChar ||
           (withSysChar && message == KeyMessage::SysChar);
}

// With an empty list the stroke is swallowed: it counts as handled and the window gets nothing.
Translation Consumed(std::vector<KeyOutput> sent) {
    return {true, std::move(sent)};
}

void SendChar(std::vector<KeyOutput>& sent, int character) {
    // Zero stands for no character, so a lookup's result can be passed in unchecked.
    if (character != 0) sent.push_back({KeyMessage::Char, character});
}

// The character of a key as US 101 types it.
int Us101Character(const KeyStroke& stroke, bool upper) {
    // A letter's virtual key is its ASCII capital; adding 32 gives the small letter, 'A' 65 to 'a'
    // 97.
    if (IsLetter(stroke.virtualKey)) return upper ? stroke.virtualKey : stroke.virtualKey + 32;
    const int row = PunctuationRow(stroke.scanCode);
    if (row >= 0) return Us101Punctuation(row, upper);
    return stroke.virtualKey;
}

// The dead key a US-International stroke starts, 0 for none. Shift here is the key as held.
int UsDeadKeyOf(int scanCode, bool shift) {
    if (scanCode == kGraveScan) return shift ? kTilde : kGrave;
    if (scanCode == kApostropheScan) return shift ? kDiaeresis : kAcute;
    // Only with Shift: unshifted, the key falls through to 0 and types its own character.
    if (scanCode == kSixScan && shift) return kCircumflex;
    return 0;
}

// The letter a pending dead key makes of the key, 0 when they do not combine.
int UsCombined(int virtualKey, int deadKey, const KeyStates& states) {
    if (virtualKey == 'A' || virtualKey == 'E' || virtualKey == 'I' || virtualKey == 'O' ||
        virtualKey == 'U')
        return AccentedVowel(virtualKey, deadKey, UpperCaseState(states) != 0);
    // These three follow Shift alone, not Caps Lock.
    if (virtualKey == 'C' && deadKey == kAcute) return states.shift ? 0xC7 : 0xE7;
    if (virtualKey == 'Y' && deadKey == kAcute) return states.shift ? 0xDD : 0xFD;
    if (virtualKey == 'N' && deadKey == kTilde) return states.shift ? 0xD1 : 0xF1;
    // A negative answer, unlike 0, makes TranslateUsInternational send the dead key's spacing
    // character before the key's own: tilde then C gives that character and then c.
    return -1;
}

// What the layouts with an AltGr layer do with every message but a key-down: characters are
// consumed, the Alt key's release ends the AltGr layer, and the rest is not theirs.
Translation NotAKeyDown(const KeyStroke& stroke, TranslatorState& state) {
    // The translator has already sent its own character with the key-down; the system layout's
    // would be a second one.
    if (IsCharacter(stroke.message, true)) return Consumed({});
    if (IsKeyUp(stroke.message) && stroke.virtualKey == vk::kMenu) state.altGrHeld = 0;
    return {};
}

// Sends the key-down on to the window and lets PassThroughKey deal with it; true if it did.
bool ForwardKeyDown(KeyMessage message, const KeyStroke& stroke, const KeyStates& states,
                    std::vector<KeyOutput>& sent) {
    // The key-down goes in first so that the window sees it before any character, and it stays in
    // the list even when the answer is false.
    sent.push_back({message, stroke.virtualKey});
    return PassThroughKey(stroke.virtualKey, states, sent);
}

}  // namespace

int UpperCaseState(const KeyStates& states) {
    return states.capsLock != states.shift ? 1 : 0;
}

bool PassThroughKey(int virtualKey, const KeyStates& states, std::vector<KeyOutput>& sent) {
    switch (virtualKey) {
        case vk::kBack:
        case vk::kTab:
        case vk::kReturn:
        case vk::kEscape:
            SendChar(sent, virtualKey);
            return true;
        case vk::kMultiply:
        case vk::kAdd:
        case vk::kSubtract:
        case vk::kDecimal:
        case vk::kDivide:
            // The character lies as far past '*' as the key lies past kMultiply, so the key one
            // above it sends '+'.
            SendChar(sent, virtualKey - vk::kMultiply + '*');
            return true;
        case vk::kClear:
        case vk::kShift:
        case vk::kControl:
        case vk::kPause:
        case vk::kCapital:
        case vk::kPrior:
        case vk::kNext:
        case vk::kEnd:
        case vk::kHome:
        case vk::kLeft:
        case vk::kUp:
        case vk::kRight:
        case vk::kDown:
        case vk::kSnapshot:
        case vk::kInsert:
        case vk::kDelete:
        case vk::kLWin:
        case vk::kRWin:
        case vk::kApps:
        case vk::kNumLock:
        case vk::kScroll:
            // No character is sent, but the answer must still be true: it keeps the translators
            // from typing the code as a character or using up a pending dead key.
            return true;
        default:
            break;
    }
    if (virtualKey >= vk::kNumpad0 && virtualKey <= vk::kNumpad0 + 9) {
        SendChar(sent, virtualKey - vk::kNumpad0 + '0');
        return true;
    }
    if (virtualKey >= vk::kF1 && virtualKey <= vk::kF12) return true;
    // Ctrl together with Alt is left out, so such a letter goes on to the translator, where AltGr
    // letters are looked up.
    if (states.ctrl && !states.alt && IsLetter(virtualKey)) {
        // The control character is the letter's code less 0x40: 'C' is 0x43 and sends 0x03, 'V' is
        // 0x56 and sends 0x16.
        if (virtualKey == 'C') SendChar(sent, 0x03);
        if (virtualKey == 'V') SendChar(sent, 0x16);
        if (virtualKey == 'X') SendChar(sent, 0x18);
        // Every other Ctrl+letter is the field's own command (select all, undo), which the
        // forwarded key-down carries out; it types no letter.
        return true;
    }
    return false;
}

Translation TranslateUs101(const KeyStroke& stroke, const KeyStates& states) {
    if (IsCharacter(stroke.message, false)) return Consumed({});
    // Key-ups and system key-downs are not consumed and go to the window as they are.
    if (stroke.message != KeyMessage::KeyDown) return {};
    std::vector<KeyOutput> sent;
    if (ForwardKeyDown(KeyMessage::KeyDown, stroke, states, sent)) return Consumed(sent);
    SendChar(sent, Us101Character(stroke, UpperCaseState(states) != 0));
    return Consumed(sent);
}

Translation TranslateUsInternational(const KeyStroke& stroke, const KeyStates& states,
                                     TranslatorState& state) {
    if (!IsKeyDown(stroke.message)) return NotAKeyDown(stroke, state);

    std::vector<KeyOutput> sent;
    state.lastKeyCode = stroke.virtualKey;
    // Pass-through keys return before the pending dead key is looked at, so pressing Shift between
    // the accent and a capital does not lose the accent.
    if (ForwardKeyDown(stroke.message, stroke, states, sent)) return Consumed(sent);
    if (stroke.virtualKey == vk::kMenu) {
        // Only the right Alt key opens the AltGr layer; an Alt key-down without it closes the
        // layer.
        state.altGrHeld = states.rightAlt ? 1 : 0;
        return Consumed(sent);
    }
    const bool upper = UpperCaseState(states) != 0;
    // A dead key starts only when none is pending. Grave struck twice without AltGr therefore does
    // not wait again: the second stroke sends the spacing character and then its own.
    if (state.pendingDeadKey == 0) {
        if (const int deadKey = UsDeadKeyOf(stroke.scanCode, states.shift)) {
            state.pendingDeadKey = deadKey;
            sent.push_back({KeyMessage::DeadChar, stroke.virtualKey});
            return Consumed(sent);
        }
    }

    const int deadKey = state.pendingDeadKey;
    int combined = 0;
    if (deadKey != 0) {
        // Cleared before combining, so a dead key acts on one stroke only. Apostrophe then C: the
        // first stroke sends the key-down and a DeadChar and stores kAcute; the second sends the
        // key-down and 0xE7, or 0xC7 with Shift.
        state.pendingDeadKey = 0;
        combined = UsCombined(stroke.virtualKey, deadKey, states);
        if (combined < 0) {
            SendChar(sent, UsDeadKeySpacing(deadKey));
            // Back to 0 so that the key's own character follows the spacing one; -1 would itself
            // be sent as a character.
            combined = 0;
        }
        // Dead key + space is the spacing character alone.
        if (stroke.virtualKey == vk::kSpace) return Consumed(sent);
    }

    if (state.altGrHeld) {
        // The AltGr layer decides alone, even over a combined letter.
        const int row = PunctuationRow(stroke.scanCode);
        if (IsLetter(stroke.virtualKey))
            SendChar(sent, AltGrLetter(stroke.virtualKey, upper));
        else if (row >= 0)
            SendChar(sent, AltGrPunctuation(row, upper));
        // Returns even when nothing was added: a key without an AltGr character types nothing
        // rather than its US 101 one.
        return Consumed(sent);
    }
    SendChar(sent, combined != 0 ? combined : Us101Character(stroke, upper));
    return Consumed(sent);
}

Translation TranslateGreek(const KeyStroke& stroke, const KeyStates& states,
                           TranslatorState& state) {
    if (!IsKeyDown(stroke.message)) return NotAKeyDown(stroke, state);

    std::vector<KeyOutput> sent;
    // Sent as a plain KeyDown even when struck with Alt, where US-International passes on the
    // message it was given.
    if (ForwardKeyDown(KeyMessage::KeyDown, stroke, states, sent)) return Consumed(sent);
    if (stroke.virtualKey == vk::kMenu) {
        state.altGrHeld = states.rightAlt ? 1 : 0;
        return Consumed(sent);
    }
    state.lastKeyCode = stroke.virtualKey;
    const bool upper = UpperCaseState(states) != 0;
    if (state.pendingDeadKey == 0 && stroke.scanCode == kSemicolonScan) {
        // The value also records the case: kTonos for the lower row, kTonos + 1 for the upper,
        // while AltGr gives kDialytikaTonos for both. AltGr matters only here in this translator;
        // the letters below ignore it.
        state.pendingDeadKey = state.altGrHeld ? kDialytikaTonos : kTonos + (upper ? 1 : 0);
        sent.push_back({KeyMessage::DeadChar, stroke.virtualKey});
        return Consumed(sent);
    }
    if (state.pendingDeadKey != 0) {
        const int deadKey = state.pendingDeadKey;
        state.pendingDeadKey = 0;
        if (const int accented = GreekAccented(stroke.virtualKey, deadKey, upper)) {
            SendChar(sent, accented);
            return Consumed(sent);
        }
        // The two do not combine: the spacing character goes first and the key's own follows
        // below, so neither stroke is lost.
        SendChar(sent, GreekDeadKeySpacing(deadKey));
        // Dead key + space is the spacing character alone.
        if (stroke.virtualKey == vk::kSpace) return Consumed(sent);
    }
    const int row = PunctuationRow(stroke.scanCode);
    // Position is tried before the letter, the reverse of US 101: a letter key whose scan code has
    // a row types from the punctuation table.
    if (row >= 0)
        SendChar(sent, GreekPunctuation(row, upper));
    else if (IsLetter(stroke.virtualKey))
        SendChar(sent, GreekLetter(stroke.virtualKey, upper));
    else
        SendChar(sent, stroke.virtualKey);
    return Consumed(sent);
}

}  // namespace mondaro
