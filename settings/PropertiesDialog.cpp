/*
 * Runs the Properties dialog, whose choices take effect at once and not only on OK. LoadSettings
 * has to come first: it fills the rows, the list and the check box and hands the window's share of
 * the settings to the host. From then on a new language goes through ApplyInterfaceLanguage, which
 * refreshes texts, fonts, keyboard choices and mirrored positions, while a keyboard choice is
 * posted as a private message. Showing the dialog takes a copy of the state, to which Cancel
 * returns; writing the file is a separate call.
 */
#include "PropertiesDialog.h"

#include <QCheckBox>

#include "CodePage.h"
#include "ControlIds.h"
#include "ControlText.h"
#include "DialogTemplate.h"
#include "EntryComboBox.h"
#include "FlatButton.h"
#include "FlatGroupBox.h"
#include "FlatLabel.h"
#include "InterfaceFonts.h"
#include "InterfaceLanguages.h"
#include "Language.h"
#include "LanguageListBox.h"
#include "LocalText.h"
#include "PrivateMessage.h"
#include "PropertiesHost.h"
#include "SettingsFile.h"

namespace mondaro {

namespace {

using namespace resid;

// The keyboard choices of a row's language, in row order; "Generic" (no emulation) first.
std::vector<InterfaceText> KeyboardChoicesOf(int language) {
    // The position in the list is the value stored as the row's choice and read by
    // KeyboardModeMessage, so the order must not change: for English, 2 has to remain
    // US-International.
    if (language == kEnglish)
        return {InterfaceText::Generic, InterfaceText::UnitedStates101,
                InterfaceText::UsInternational};
    if (language == kGreek) return {InterfaceText::Generic, InterfaceText::Greek};
    return {InterfaceText::Generic};
}

}  // namespace

PropertiesDialog::PropertiesDialog(PropertiesHost& host, const InterfaceFonts& fonts,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      host_(host),
      fonts_(fonts) {
    setWindowTitle(QStringLiteral("Properties"));
    setModal(false);
    CreateControls();
    okButton_->setFocus();
}

void PropertiesDialog::CreateControls() {
    const DialogTemplate& dialog = *FindDialogTemplate(kPropertiesTemplate);
    setFont(DialogFont(dialog));
    // The base units are measured from the dialog's font, so the font has to be set before this.
    const QSize base = DialogBaseUnits(font());
    auto place = [&](auto* widget, int id) { return PlaceControl(widget, dialog, id, base); };
    // Group boxes first: the controls drawn inside them are their siblings, above them.
    languageGroup_ = place(new FlatGroupBox(this), kLanguageGroup);
    keyboardGroup_ = place(new FlatGroupBox(this), kKeyboardGroup);
    languageList_ = place(new LanguageListBox(this), kLanguageList);
    languageList_->SetFontOfScript([this](int script) { return fonts_.ListItemFont(script); });
    connect(languageList_, &QListWidget::itemSelectionChanged, this,
            &PropertiesDialog::OnListSelectionChanged);
    for (size_t row = 0; row < rowWidgets_.size(); ++row) {
        RowWidgets& widgets = rowWidgets_[row];
        widgets.label = place(new FlatLabel(QString(), this), kKeyboardRowLabels[row]);
        widgets.combo = place(new EntryComboBox(EntryComboBox::Kind::DropDownList, this),
                              kKeyboardRowCombos[row]);
        // A combo box's template height includes its dropped list.
        widgets.combo->resize(widgets.combo->width(), widgets.combo->sizeHint().height());
        // These rectangles stay as made. Every later placement starts from them, so that switching
        // direction back and forth does not shift the controls.
        widgets.labelRect = widgets.label->geometry();
        widgets.comboRect = widgets.combo->geometry();
        // `activated` comes from the user's choice only, so filling the box in code posts no
        // keyboard mode.
        connect(widgets.combo, qOverload<int>(&QComboBox::activated), this,
                [this, row](int index) { ChooseKeyboard(int(row), index); });
    }
    followScriptBox_ = place(new QCheckBox(this), kFollowScript);
    // The member follows the box, so setChecked in LoadSettings and reject updates it as well.
    connect(followScriptBox_, &QCheckBox::toggled, this, [this](bool on) { followScript_ = on; });
    cancelButton_ = place(new FlatButton(this), kCancel);
    okButton_ = place(new FlatButton(this), kOk);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &PropertiesDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &PropertiesDialog::reject);
    setFixedSize(TemplateSize(dialog, base));
}

void PropertiesDialog::LoadSettings(const QString& path, int language1, int language2,
                                    int language3, int unsavedInterfaceLanguage) {
    settingsPath_ = path;
    unreadFile_.clear();
    // If Load leaves anything in `unreadFile_`, SaveSettings will not write.
    const SettingsValues values = SettingsFile::Load(path, {language1, language2, language3},
                                                     &unreadFile_, unsavedInterfaceLanguage);
    interfaceLanguage_ = values.interfaceLanguage;
    rows_.language = {language1, language2, language3};
    rows_.choice = values.keyboardChoice;
    for (size_t row = 0; row < rowWidgets_.size(); ++row) {
        // A row without a dictionary language is hidden, but its choice is kept and saved with the
        // others.
        const bool shown = rows_.language[row] != 0;
        rowWidgets_[row].label->setVisible(shown);
        rowWidgets_[row].combo->setVisible(shown);
    }
    savedChoice_ = rows_.choice;
    followScript_ = savedFollowScript_ = values.followScript;
    followScriptBox_->setChecked(followScript_);
    // The list selects the row of `interfaceLanguage_`, so that is set above. Filling sends no
    // signal, hence the explicit call that follows.
    FillLanguageList();
    ApplyInterfaceLanguage(interfaceLanguage_);
    host_.TakeWindowSettings(values);
}

bool PropertiesDialog::SaveSettings(std::string* error) {
    // The file stays as it is and the caller is told of success, with `error` left untouched.
    if (!unreadFile_.empty()) return true;
    SettingsValues values;
    // The host fills in its part first; the dialog's own fields are set afterwards and so prevail.
    host_.GiveWindowSettings(values);
    values.interfaceLanguage = interfaceLanguage_;
    values.keyboardChoice = rows_.choice;
    values.followScript = followScript_;
    return SettingsFile::Save(settingsPath_, values, error);
}

void PropertiesDialog::FillLanguageList() {
    // Clearing and selecting would otherwise run OnListSelectionChanged and apply a language
    // halfway through the filling.
    const QSignalBlocker quiet(languageList_);
    languageList_->ClearAll();
    for (int code = kFirstLanguage; code <= kLastLanguage; ++code) {
        if (!IsOfferedInterfaceLanguage(code)) continue;
        const QString entry = LanguageNameEntry(code);
        // The entry's first character is a mark that picks the script and alignment; mid(1) below
        // leaves it out of the shown name.
        const ListItemStyle style = StyleOfScriptMark(entry.isEmpty() ? QChar() : entry.at(0));
        languageList_->AddItemStyle(style.script, style.rightAligned);
        languageList_->addItem(entry.mid(1));
    }
    languageList_->setCurrentRow(LanguageToListIndex(interfaceLanguage_));
}

// Does not record the language: callers set `interfaceLanguage_` themselves. The font may be null.
// The drawn buttons and group boxes then use their own, while the other controls keep the font
// they had.
void PropertiesDialog::ApplyInterfaceLanguage(int language) {
    const QFont* font = fonts_.InterfaceFont(language);
    host_.ApplyInterfaceLanguageToWindow(language, font);
    for (FlatButton* button : {okButton_, cancelButton_})
        button->drawingFont = font;
    for (FlatGroupBox* group : {languageGroup_, keyboardGroup_})
        group->drawingFont = font;
    for (RowWidgets& widgets : rowWidgets_) {
        if (!font) continue;
        widgets.combo->setFont(*font);
        widgets.label->setFont(*font);
    }
    languageGroup_->setTitle(LocalText(InterfaceText::InterfaceLanguage, language));
    okButton_->setText(LocalText(InterfaceText::Ok, language));
    cancelButton_->setText(LocalText(InterfaceText::Cancel, language));
    keyboardGroup_->setTitle(LocalText(InterfaceText::KeyboardLayout, language));
    followScriptBox_->setText(LocalText(InterfaceText::FollowScript, language));
    if (font) followScriptBox_->setFont(*font);
    // Read back from the group box, so this has to follow its new title.
    languageList_->setAccessibleName(languageGroup_->title());
    FillKeyboardChoices(language);
    ApplyReadingDirection(language);
}

void PropertiesDialog::ApplyReadingDirection(int language) {
    const bool rightToLeft = IsRightToLeftLanguage(language);
    host_.ApplyReadingDirectionToWindow(rightToLeft);
    for (FlatGroupBox* group : {keyboardGroup_, languageGroup_}) {
        group->SetCaptionRightAligned(rightToLeft);
        // Changing the caption's side does not repaint the box by itself.
        group->update();
    }
    for (RowWidgets& widgets : rowWidgets_) {
        widgets.label->setAlignment(Qt::AlignVCenter |
                                    (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        const RowPlacement place =
            PlaceKeyboardRow(widgets.comboRect, widgets.labelRect, rightToLeft);
        widgets.combo->setGeometry(place.combo);
        widgets.label->setGeometry(place.label);
    }
}

// The boxes are emptied and refilled because their texts depend on the interface language. The
// chosen position is taken from `rows_`, which is not changed here.
void PropertiesDialog::FillKeyboardChoices(int language) {
    for (size_t row = 0; row < rowWidgets_.size(); ++row) {
        EntryComboBox* combo = rowWidgets_[row].combo;
        const QSignalBlocker quiet(combo);
        // Set before the items go in, as their texts are encoded for this same language.
        combo->textLanguage = language;
        combo->ClearAll();
        const int rowLanguage = rows_.language[row];
        if (rowLanguage != 0)
            rowWidgets_[row].label->setText(LanguageNameText(rowLanguage, language));
        for (InterfaceText choice : KeyboardChoicesOf(rowLanguage))
            combo->InsertItem(combo->ItemCount(),
                              CodePage::FromUnicode(LocalText(choice, language), language));
        // A choice without a row leaves the box without a selection.
        const int choice = rows_.choice[row];
        combo->setCurrentIndex(choice >= 0 && choice < combo->ItemCount() ? choice : -1);
        // The label's text has been renewed above, so the box is announced under its new name.
        combo->setAccessibleName(rowWidgets_[row].label->text());
    }
}

// Only the choice in the row of the current source language counts; a change in another row sends
// that same mode again, or nothing.
void PropertiesDialog::PostKeyboardMode() {
    const int message = KeyboardModeMessage(rows_, host_.SourceLanguage());
    // The application's filter takes the mode up from any window's queue.
    if (message != 0) PostPrivateMessage(this, message, 0, 0);
}

int PropertiesDialog::IsEmulationOff(int language) const {
    // The qualification is needed: unqualified, the name would find this member, which takes one
    // argument.
    return mondaro::IsEmulationOff(rows_, language);
}

// The choice is in force immediately, and reject takes it back. The combo box itself is not moved
// here.
void PropertiesDialog::ChooseKeyboard(int row, int choice) {
    if (row < 0 || row >= int(rows_.choice.size())) return;
    rows_.choice[size_t(row)] = choice;
    PostKeyboardMode();
}

// Signals are not blocked, so a new row is applied just as if the user had picked it.
void PropertiesDialog::ChooseListRow(int row) {
    languageList_->setCurrentRow(row);
}

void PropertiesDialog::OnListSelectionChanged() {
    if (languageList_->count() == 0 || languageList_->selectedItems().isEmpty()) return;
    const int language = ListIndexToLanguage(languageList_->currentRow());
    // Choosing the language already in force does no work, and a negative result means the row
    // stands for no language.
    if (language == interfaceLanguage_ || language < 0) return;
    interfaceLanguage_ = language;
    ApplyInterfaceLanguage(language);
    host_.RepaintCurrentPage();
    update();
}

// The state copied here is what Cancel returns to, so changes accepted in an earlier showing are
// kept.
void PropertiesDialog::showEvent(QShowEvent* event) {
    // The list's faces are made available before it is first drawn, not while it is drawn.
    for (int row = 0; row < languageList_->StyleCount(); ++row)
        languageList_->ItemFont(row);
    QDialog::showEvent(event);
    savedInterfaceLanguage_ = interfaceLanguage_;
    savedChoice_ = rows_.choice;
    savedFollowScript_ = followScript_;
}

// There is nothing left to apply, as each change was made when chosen. The base class hides the
// dialog before the host hears of it.
void PropertiesDialog::accept() {
    QDialog::accept();
    Close();
}

// Escape ends here too, as QDialog turns it into a reject. The saved values go back into the
// members first, because ApplyInterfaceLanguage refills the keyboard boxes from `rows_`.
void PropertiesDialog::reject() {
    interfaceLanguage_ = savedInterfaceLanguage_;
    rows_.choice = savedChoice_;
    followScriptBox_->setChecked(savedFollowScript_);
    ApplyInterfaceLanguage(savedInterfaceLanguage_);
    {
        // The language has just been applied, so moving the selection back must not set off the
        // handler.
        const QSignalBlocker quiet(languageList_);
        languageList_->setCurrentRow(LanguageToListIndex(interfaceLanguage_));
    }
    // The mode may have been switched while the dialog was open, so the restored choice has to be
    // posted again.
    PostKeyboardMode();
    host_.RepaintCurrentPage();
    QDialog::reject();
    Close();
}

void PropertiesDialog::Close() {
    host_.OnPropertiesClosed();
}

}  // namespace mondaro
