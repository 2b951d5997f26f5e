#pragma once

#include <QDialog>

class QLabel;

namespace mondaro {

class DesktopShell;
class FlatButton;
class HyperLink;

// The About box (template 100): the banner, the program's name and version, who made the
// program and the dictionary data, with a link to each one's web site, and the OK button in
// the interface language. Its controls are its children.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // The project's page (the home page of its package metadata) and the dictionary data's page.
    static constexpr char kMakerPage[] = "https://mondaro.example/";
    static constexpr char kDataPage[] = "https://freedict.org/";

    // The shell opens the links and must outlive the dialog.
    AboutDialog(DesktopShell& shell, QWidget* parent = nullptr);

    // The OK button's caption in `language`, drawn in `font` (nullptr: the dialog's own).
    void SetLanguage(int language, const QFont* font);

    // The keyboard to the OK button, as the box opens.
    void FocusOkButton();

    FlatButton* okButton() const { return okButton_; }
    HyperLink* makerLink() const { return makerLink_; }
    HyperLink* dataLink() const { return dataLink_; }
    QLabel* picture() const { return picture_; }
    // The text of the control with that id, empty for one that shows none.
    QString ControlText(int controlId) const;

private:
    void CreateControls(DesktopShell& shell);

    FlatButton* okButton_ = nullptr;
    HyperLink* makerLink_ = nullptr;
    HyperLink* dataLink_ = nullptr;
    QLabel* picture_ = nullptr;
};

}  // namespace mondaro
