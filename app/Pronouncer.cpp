#include "Pronouncer.h"

#include <QShortcut>
#include <QWidget>

#include "CodePage.h"
#include "EspeakSpeech.h"
#include "FullRowListView.h"
#include "OwnerDrawMenu.h"
#include "WordListBox.h"

namespace mondaro {

Pronouncer::Pronouncer() : own_(std::make_unique<EspeakSpeech>()), speech_(own_.get()) {
    // The menu asks before it opens; the synthesiser starts on that first question.
    TheContextMenu.speechUnavailable = [this](int language) {
        return QString::fromStdString(speech_->Unavailable(language));
    };
}

Pronouncer::~Pronouncer() {
    TheContextMenu.speechUnavailable = nullptr;
}

void Pronouncer::UseSpeech(Speech* speech) {
    speech_ = speech != nullptr ? speech : own_.get();
}

void Pronouncer::Attach(QWidget& window, const std::vector<WordListBox*>& wordLists,
                        const std::vector<FullRowListView*>& views, Target target) {
    for (WordListBox* list : wordLists)
        QObject::connect(list, &WordListBox::pronounceChosen, &window,
                         [this](const std::string& word, int language) { Speak(word, language); });
    for (FullRowListView* view : views)
        QObject::connect(view, &FullRowListView::pronounceChosen, &window,
                         [this](const std::string& text, int language) { Speak(text, language); });
    // The shortcut belongs to the window, which owns it (Qt parent).
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [this, target] {
        const auto [bytes, language] = target();
        Speak(bytes, language);
    });
}

void Pronouncer::Speak(const std::string& bytes, int language) {
    if (bytes.empty() || !speech_->Unavailable(language).empty()) return;
    // Stored words are capitals; in small letters a synthesiser reads them as words, not as
    // letters to spell.
    speech_->Speak(CodePage::ToUnicode(bytes, language).toLower().toStdString(), language);
}

}  // namespace mondaro
