#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace mondaro {

class FullRowListView;
class Speech;
class WordListBox;

// Pronounce: the lists' menu item and Ctrl+P speak a headword or a translation in its
// language. Owns the program's synthesiser unless a test hands it another speech.
class Pronouncer {
public:
    // A text to speak (code-page bytes) and its language; empty bytes for nothing.
    using Target = std::function<std::pair<std::string, int>()>;

    Pronouncer();
    ~Pronouncer();
    Pronouncer(const Pronouncer&) = delete;
    Pronouncer& operator=(const Pronouncer&) = delete;

    // Not owned; it must outlive this object. Null: the program's synthesiser again.
    void UseSpeech(Speech* speech);

    // The lists whose menu item speaks, and Ctrl+P in `window` speaking what `target` gives.
    void Attach(QWidget& window, const std::vector<WordListBox*>& wordLists,
                const std::vector<FullRowListView*>& views, Target target);

    void Speak(const std::string& bytes, int language);

private:
    std::unique_ptr<Speech> own_;
    Speech* speech_;
};

}  // namespace mondaro
