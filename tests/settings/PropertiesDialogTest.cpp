// The Properties dialog: live choices, Cancel, the keyboard modes and the mirrored rows.
#include <QAbstractItemView>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "EntryComboBox.h"
#include "FlatButton.h"
#include "FlatGroupBox.h"
#include "FlatLabel.h"
#include "InterfaceFonts.h"
#include "KeyboardMessages.h"
#include "LanguageListBox.h"
#include "LocalText.h"
#include "MessageSink.h"
#include "PropertiesDialog.h"
#include "PropertiesHost.h"
#include "SettingsFile.h"
#include "SettingsTests.h"
#include "TempDir.h"

using namespace mondaro;

namespace {

// Stands in for the main window: keeps what the dialog applies and gives what it saves.
class FakeHost : public PropertiesHost {
public:
    // Keeps the three captions in the order of the tabs, so a test can compare them as one list.
    // The font is ignored.
    void ApplyInterfaceLanguageToWindow(int language, const QFont*) override {
        tabs = {LocalText(InterfaceText::Main, language),
                LocalText(InterfaceText::Filtered, language),
                LocalText(InterfaceText::Query, language)};
    }
    void ApplyReadingDirectionToWindow(bool rightToLeft) override { mirrored = rightToLeft; }
    void RepaintCurrentPage() override { ++repaints; }
    void OnPropertiesClosed() override { ++closes; }
    int SourceLanguage() const override { return source; }
    void TakeWindowSettings(const SettingsValues& values) override { taken = values; }
    // Fills in the source and target alone; the rest of the values stays as the dialog set it. The
    // target follows from the source: 17 for source 1, otherwise 1.
    void GiveWindowSettings(SettingsValues& values) const override {
        values.source = source;
        values.target = source == 1 ? 17 : 1;
    }

    QStringList tabs;
    bool mirrored = false;
    int repaints = 0;
    int closes = 0;
    // Tests write this directly to play a change of language in the main window. The dialog is not
    // told and has to ask through SourceLanguage.
    int source = 1;
    SettingsValues taken;
};

// A dialog on its own settings file; the messages it posts are kept.
struct Fixture {
    // The file must be written before the load. With no text given it is empty, and the dialog
    // starts from its defaults: interface language 1 and the languages 1 and 17 passed here.
    explicit Fixture(const std::string& settings = "") {
        path = QString::fromStdString(
            dir.Write("settings.conf", std::vector<uint8_t>(settings.begin(), settings.end())));
        dialog.LoadSettings(path, 1, 17, 0);
    }
    // The mode messages the dialog posted since the last call.
    std::vector<int> PostedModes() {
        std::vector<int> modes;
        // Set anew on each call, because it writes into this call's own list.
        sink.onMessage = [&](int message) { modes.push_back(message); };
        // Delivers what is queued for the dialog at once, without an event loop. The messages
        // reach the sink only while a ModeForwarder is installed on the dialog.
        QCoreApplication::sendPostedEvents(&dialog);
        return modes;
    }

    TempDir dir;
    QString path;
    FakeHost host;
    InterfaceFonts fonts;
    MessageSink sink;
    // Declared last because it holds on to host and fonts: members are built in order and
    // destroyed in reverse, so the dialog goes before what it uses.
    PropertiesDialog dialog{host, fonts, nullptr};
};

}  // namespace

// The sink only keeps what it is sent; the dialog posts to itself, so forward its queue.
class ModeForwarder : public QObject {
public:
    // As an event filter this sees the dialog's events before the dialog does. Both the watched
    // object and the sink have to outlive its use.
    ModeForwarder(QObject* from, MessageSink& to) : to_(to) { from->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        // False lets all other events go on to the dialog as usual; true, below, keeps the posted
        // message from the dialog itself.
        if (event->type() != PrivateMessage::Type()) return false;
        // sendEvent hands the event over without taking ownership; the queue it came from still
        // deletes it.
        QCoreApplication::sendEvent(&to_, event);
        return true;
    }

private:
    MessageSink& to_;
};

// Each test builds its own Fixture, so no choice, message or settings file carries over from one
// to the next.
class PropertiesDialogTest : public QObject {
    Q_OBJECT

private slots:
    void loadFillsTheListAndTheRows() {
        // Interface=17 must select row 14, as codes 5 and 14 have no row. KB1 and KB2 are the
        // choices of the first and second keyboard rows.
        Fixture f("[Settings]\nInterface=17\nKB1=2\nKB2=1\n");
        QCOMPARE(f.dialog.languageList()->count(), 18);
        QCOMPARE(f.dialog.languageList()->currentRow(), 14);
        QCOMPARE(f.dialog.languageList()->item(14)->text(), QString("Ελληνική"));
        QVERIFY(f.dialog.languageList()->ItemRightAligned(4));  // Arabic
        QVERIFY(!f.dialog.languageList()->ItemRightAligned(14));
        QCOMPARE(f.host.tabs, QStringList({"Βασική", "Φιλτραρισμένη", "Ερώτημα"}));
        QCOMPARE(f.dialog.keyboardLabel(0)->text(), QString("Αγγλική"));
        QCOMPARE(f.dialog.keyboardLabel(1)->text(), QString("Ελληνική"));
        // The first row, English, offers three choices and the second, Greek, two, so the same
        // number need not be valid in both.
        QCOMPARE(f.dialog.keyboardCombo(0)->ItemCount(), 3);
        QCOMPARE(f.dialog.keyboardCombo(0)->currentIndex(), 2);
        QCOMPARE(f.dialog.keyboardCombo(1)->ItemCount(), 2);
        QCOMPARE(f.dialog.keyboardCombo(1)->currentIndex(), 1);
        // The dialog has three rows but two languages to fill them: the spare one is hidden, label
        // and box, and its choice stays 0.
        QVERIFY(f.dialog.keyboardCombo(2)->isHidden());
        QVERIFY(f.dialog.keyboardLabel(2)->isHidden());
        QCOMPARE(f.dialog.keyboardRows().choice[2], 0);
        QCOMPARE(f.dialog.okButton()->text(), QString("OK"));
    }

    // The keyboard layouts' names are longer than their box in several languages: the dropped
    // list is as wide as its longest name, and the closed box ends a cut name with an ellipsis
    // and shows it whole as its tip.
    void longLayoutNamesShowWhole_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("cut");
        QTest::newRow("English") << 1 << false;
        QTest::newRow("French") << 2 << true;
        QTest::newRow("Russian") << 3 << true;
        QTest::newRow("Turkish") << 11 << true;
        QTest::newRow("Italian") << 13 << true;
        QTest::newRow("Spanish") << 15 << true;
    }
    void longLayoutNamesShowWhole() {
        QFETCH(int, language);
        QFETCH(bool, cut);
        Fixture f;
        // The face the program's own Latin, Cyrillic and Turkish fonts are made from, at
        // their size.
        QFont face(QStringLiteral("DejaVu Sans"));
        face.setPixelSize(11);
        // Whether a name is cut depends on measured widths, so the face is fixed for these scripts
        // before the dialog is shown; otherwise the machine's fonts would decide.
        for (int script : {1, 2, 4})
            f.fonts.SetScript(script, &face, &face);
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        f.dialog.ApplyInterfaceLanguage(language);
        EntryComboBox* combo = f.dialog.keyboardCombo(0);
        const QString whole = LocalText(InterfaceText::UsInternational, language);
        // Changing the language refills the box, so the name is looked up again. A result of -1
        // would clear the selection and make the checks below meaningless.
        QVERIFY(combo->findText(whole) >= 0);
        combo->setCurrentIndex(combo->findText(whole));
        QCOMPARE(combo->ClosedTextIsCut(), cut);
        if (cut) QVERIFY(combo->ClosedText().endsWith(QChar(0x2026)));

        // Sent directly, so the test need not hover and wait. A name that fits must give no tip at
        // all.
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), combo->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(combo, &tip);
        QCOMPARE(QToolTip::text(), cut ? whole : QString());
        QToolTip::hideText();

        QTest::mouseClick(combo, Qt::LeftButton);
        QWidget* list = combo->view()->window();
        // The list may appear and vanish with a delay, so both states are waited for and not
        // checked once.
        QTRY_VERIFY(list->isVisible());
        int longest = 0;
        for (int i = 0; i < combo->count(); ++i)
            longest = std::max(longest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        // The list's inner width is measured, without frame or scroll bar, and must exceed the
        // widest name by at least 7 pixels.
        QVERIFY2(
            combo->view()->viewport()->width() >= longest + 7,
            qPrintable(QString("%1 < %2").arg(combo->view()->viewport()->width()).arg(longest)));
        QVERIFY(list->width() >= combo->width());
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
    }

    void aChoiceAppliesAtOnceAndCancelRestores() {
        Fixture f;
        f.dialog.show();
        f.dialog.ChooseListRow(3);  // Deutsch
        // Row 3 is code 4. The window's tabs and the dialog's own buttons change with the choice,
        // before OK is pressed.
        QCOMPARE(f.dialog.interfaceLanguage(), 4);
        QCOMPARE(f.host.tabs, QStringList({"Haupt", "Gefiltert", "Abfrage"}));
        QCOMPARE(f.dialog.cancelButton()->text(), QString("Abbrechen"));
        f.dialog.ChooseKeyboard(0, 2);
        // Cancel has to undo the language in the dialog, in the window and in the list, and the
        // keyboard choice too. The first row returns to 1, its value with an empty settings file.
        f.dialog.reject();
        QCOMPARE(f.dialog.interfaceLanguage(), 1);
        QCOMPARE(f.host.tabs, QStringList({"Main", "Filtered", "Query"}));
        QCOMPARE(f.dialog.languageList()->currentRow(), 0);
        QCOMPARE(f.dialog.keyboardRows().choice[0], 1);
        QCOMPARE(f.host.closes, 1);
        QVERIFY(f.dialog.isHidden());
    }

    void okKeepsTheChoicesAndSaveWritesThem() {
        Fixture f;
        f.dialog.show();
        f.dialog.ChooseListRow(14);
        f.dialog.ChooseKeyboard(1, 1);
        f.dialog.accept();
        QCOMPARE(f.dialog.interfaceLanguage(), 17);
        QCOMPARE(f.host.closes, 1);
        // Changed after the dialog was closed: saving must ask the host for the source at that
        // moment and not use the one from loading.
        f.host.source = 17;
        QVERIFY(f.dialog.SaveSettings());
        // The defaults passed here say source 1, so the 17 found below must have come from the
        // file.
        const SettingsValues saved = SettingsFile::Load(f.path, {1, 17, 0});
        QCOMPARE(saved.interfaceLanguage, 17);
        QCOMPARE(saved.keyboardChoice[1], 1);
        QCOMPARE(saved.source, 17);
        // Shown again, Cancel goes back to what was in force then.
        f.dialog.show();
        f.dialog.ChooseListRow(0);
        // What Cancel restores is noted anew each time the dialog is shown. Kept from the first
        // showing, it would bring back 1 and lose the accepted 17.
        f.dialog.reject();
        QCOMPARE(f.dialog.interfaceLanguage(), 17);
    }

    void keyboardModesFollowTheSourceLanguage() {
        Fixture f("[Settings]\nKB1=0\nKB2=0\n");
        ModeForwarder forward(&f.dialog, f.sink);
        // Takes away whatever loading has posted, so the next list holds the answer to one choice
        // alone.
        f.PostedModes();
        f.dialog.ChooseKeyboard(0, 2);  // English: US - International, English the source
        QCOMPARE(f.PostedModes(), std::vector<int>{UM_KEYBOARD_ENGLISH_INTERNATIONAL});
        f.dialog.ChooseKeyboard(1, 1);  // Greek: posts the English row's mode again
        QCOMPARE(f.PostedModes(), std::vector<int>{UM_KEYBOARD_ENGLISH_INTERNATIONAL});
        // A new source in the host posts nothing by itself; PostKeyboardMode has to be called, and
        // then the Greek row, still at choice 1, decides.
        f.host.source = 17;
        f.dialog.PostKeyboardMode();
        QCOMPARE(f.PostedModes(), std::vector<int>{UM_KEYBOARD_GREEK});
        f.dialog.ChooseKeyboard(1, 0);
        QCOMPARE(f.PostedModes(), std::vector<int>{UM_KEYBOARD_OFF});
        f.dialog.ChooseKeyboard(1, 7);  // no such choice: nothing
        QCOMPARE(f.PostedModes(), std::vector<int>{});
        // Off means choice 0 alone. The first row stands at 2, and the second, after the 7, no
        // longer counts as off although nothing was posted; choosing 0 again turns the answer to
        // 1.
        QCOMPARE(f.dialog.IsEmulationOff(1), 0);
        QCOMPARE(f.dialog.IsEmulationOff(17), 0);
        f.dialog.ChooseKeyboard(1, 0);
        QCOMPARE(f.dialog.IsEmulationOff(17), 1);
        // A language without a keyboard row gives -1, so the result must not be treated as a plain
        // yes or no.
        QCOMPARE(f.dialog.IsEmulationOff(6), -1);
    }

    void arabicMirrorsTheRowsAndEnglishPutsThemBack() {
        Fixture f;
        // Both places are noted before the change, since the mirrored ones are worked out from
        // them.
        const QRect combo = f.dialog.keyboardCombo(0)->geometry();
        const QRect label = f.dialog.keyboardLabel(0)->geometry();
        f.dialog.ChooseListRow(4);  // Arabic
        QVERIFY(f.host.mirrored);
        // Label and box change sides within the same span: the box starts where the label did and
        // keeps its size, and the label now ends where the box ended.
        QCOMPARE(f.dialog.keyboardCombo(0)->geometry(),
                 QRect(label.left(), combo.top(), combo.width(), combo.height()));
        QCOMPARE(f.dialog.keyboardLabel(0)->geometry().right(), combo.right());
        QCOMPARE(f.dialog.keyboardLabel(0)->geometry().top(), label.top());
        QVERIFY(f.dialog.keyboardLabel(0)->alignment() & Qt::AlignRight);
        QVERIFY(f.dialog.keyboardGroup()->captionRightAligned());
        QCOMPARE(f.dialog.keyboardLabel(1)->text(), QString("اليونانية"));
        f.dialog.ChooseListRow(0);
        QVERIFY(!f.host.mirrored);
        // The old places must come back exactly; mirroring from the current place with a small
        // error would shift the rows a little at each change.
        QCOMPARE(f.dialog.keyboardCombo(0)->geometry(), combo);
        QCOMPARE(f.dialog.keyboardLabel(0)->geometry(), label);
        QVERIFY(f.dialog.keyboardLabel(0)->alignment() & Qt::AlignLeft);
        QVERIFY(!f.dialog.languageGroup()->captionRightAligned());
    }

    void theGroupCaptionInterruptsTheFrameAtItsEnd() {
        Fixture f;
        FlatGroupBox* group = f.dialog.keyboardGroup();
        const QSize caption(40, 10);
        QCOMPARE(group->CaptionRect(caption).left(), 5);
        group->SetCaptionRightAligned(true);
        // QRect's right is the last column inside, hence the extra 1. In a group 200 wide, a
        // caption of 40 covers columns 155 to 194 and leaves 5 free, as many as on the left
        // before.
        QCOMPARE(group->CaptionRect(caption).right(), group->width() - 5 - 1);
    }
};

int RunPropertiesDialogTest(int argc, char** argv) {
    PropertiesDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PropertiesDialogTest.moc"
