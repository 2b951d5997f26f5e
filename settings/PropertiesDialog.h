#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

#include <array>
#include <string>

#include "KeyboardRows.h"
#include "Language.h"

class QCheckBox;

namespace mondaro {

class EntryComboBox;
class FlatButton;
class FlatGroupBox;
class FlatLabel;
class InterfaceFonts;
class LanguageListBox;
class PropertiesHost;

// The Properties window: the interface language and, per dictionary language, the keyboard
// layout emulated while it is the source language. Every choice takes effect at once; OK keeps
// the choices, Cancel restores those in force when the window was last shown. It also carries
// the settings for the whole run. A modeless child window of the main window (Qt parent,
// which owns it), created hidden; its controls are its children.
class PropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // The host and the fonts must outlive the dialog.
    PropertiesDialog(PropertiesHost& host, const InterfaceFonts& fonts, QWidget* parent);

    // Reads the settings file and applies them; the languages are those of the keyboard rows.
    // The interface language is `unsavedInterfaceLanguage` until the user has chosen one.
    void LoadSettings(const QString& path, int language1, int language2, int language3,
                      int unsavedInterfaceLanguage = kEnglish);
    // Writes them back; false with `error` set when the file could not be replaced.
    // Writes them back; a file that was there but could not be read is kept and not written.
    bool SaveSettings(std::string* error = nullptr);
    // That file ("path: why"), empty when it was read or missing.
    const std::string& unreadFile() const { return unreadFile_; }

    void ApplyInterfaceLanguage(int language);
    void ApplyReadingDirection(int language);
    void FillKeyboardChoices(int language);
    void PostKeyboardMode();
    int IsEmulationOff(int language) const;

    int interfaceLanguage() const { return interfaceLanguage_; }
    // Whether a word typed in the other language's script switches the direction.
    bool followScript() const { return followScript_; }
    QCheckBox* followScriptBox() const { return followScriptBox_; }
    const KeyboardRows& keyboardRows() const { return rows_; }
    // The choice of a row, as if picked in its combo box.
    void ChooseKeyboard(int row, int choice);
    // The language of a list row, as if picked in the list.
    void ChooseListRow(int row);

    LanguageListBox* languageList() const { return languageList_; }
    EntryComboBox* keyboardCombo(int row) const { return rowWidgets_[size_t(row)].combo; }
    FlatLabel* keyboardLabel(int row) const { return rowWidgets_[size_t(row)].label; }
    FlatGroupBox* languageGroup() const { return languageGroup_; }
    FlatGroupBox* keyboardGroup() const { return keyboardGroup_; }
    FlatButton* okButton() const { return okButton_; }
    FlatButton* cancelButton() const { return cancelButton_; }

public slots:
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct RowWidgets {
        FlatLabel* label = nullptr;
        EntryComboBox* combo = nullptr;
        QRect labelRect;  // where they were made, for the mirroring
        QRect comboRect;
    };

    void CreateControls();
    void FillLanguageList();
    void OnListSelectionChanged();
    void Close();

    PropertiesHost& host_;
    const InterfaceFonts& fonts_;
    QString settingsPath_;
    std::string unreadFile_;
    int interfaceLanguage_ = kEnglish;
    int savedInterfaceLanguage_ = kEnglish;
    KeyboardRows rows_;
    std::array<int, 3> savedChoice_{};
    bool followScript_ = true;
    bool savedFollowScript_ = true;

    LanguageListBox* languageList_ = nullptr;
    FlatGroupBox* languageGroup_ = nullptr;
    FlatGroupBox* keyboardGroup_ = nullptr;
    FlatButton* okButton_ = nullptr;
    FlatButton* cancelButton_ = nullptr;
    QCheckBox* followScriptBox_ = nullptr;
    std::array<RowWidgets, 3> rowWidgets_;
};

}  // namespace mondaro
