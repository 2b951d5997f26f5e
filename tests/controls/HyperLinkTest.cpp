// The About box's link label: drawn underlined in blue, the hand over it, a click to the shell.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QtTest>

#include "ControlsTests.h"
#include "HyperLink.h"
#include "RecordingDesktopShell.h"

using namespace mondaro;

class HyperLinkTest : public QObject {
    Q_OBJECT

private slots:
    void aLeftPressHandsTheTextToTheShell_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("web address") << "https://freedict.org/";
        // Nothing in the link checks what it holds.
        QTest::newRow("no address at all") << "not an address";
    }
    void aLeftPressHandsTheTextToTheShell() {
        QFETCH(QString, text);
        RecordingDesktopShell shell;
        shell.refused = {QUrl(text)};  // a failure changes nothing either
        HyperLink link(shell, text);
        link.resize(200, 16);
        QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(shell.opened.size(), size_t{2});
        QCOMPARE(shell.opened[0], QUrl(text));
        QCOMPARE(link.text(), text);
    }

    // From the keyboard and for assistive technology the label is a link: Enter or Space on it,
    // or the Press action, follows it.
    void keysAndThePressActionFollowTheLink() {
        RecordingDesktopShell shell;
        const QString address = QStringLiteral("https://freedict.org/");
        HyperLink link(shell, address);
        QCOMPARE(link.focusPolicy(), Qt::TabFocus);
        QTest::keyClick(&link, Qt::Key_Return);
        QTest::keyClick(&link, Qt::Key_Space);
        QTest::keyClick(&link, Qt::Key_A);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&link);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), address);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(shell.opened, (std::vector<QUrl>{QUrl(address), QUrl(address), QUrl(address)}));
    }

    void otherButtonsOpenNothing() {
        RecordingDesktopShell shell;
        HyperLink link(shell, QStringLiteral("https://freedict.org/"));
        link.resize(200, 16);
        QTest::mousePress(&link, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mousePress(&link, Qt::MiddleButton, {}, QPoint(5, 5));
        QVERIFY(shell.opened.empty());
    }

    void showsTheHandAndItsTextInBlueOnTheParentsBackground() {
        RecordingDesktopShell shell;
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor(10, 200, 10));
        parent.setPalette(palette);
        auto* link = new HyperLink(shell, QStringLiteral("https://freedict.org/"), &parent);
        link->setGeometry(0, 0, 200, 20);
        parent.resize(200, 20);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        const QImage image = parent.grab().toImage();
        bool blue = false;
        for (int y = 0; y < image.height() && !blue; ++y)
            for (int x = 0; x < image.width() && !blue; ++x)
                blue = image.pixelColor(x, y) == QColor(0, 0, 255);
        QVERIFY(blue);
        // Transparent: the parent's green shows between the letters, to the right of the text.
        QCOMPARE(image.pixelColor(195, 10), QColor(10, 200, 10));
        // The underline runs under the text, below the letters' baseline.
        const int underline = link->fontMetrics().ascent() + link->fontMetrics().underlinePos();
        int bluePixels = 0;
        for (int x = 0; x < 40; ++x)
            for (int y = underline - 1; y <= underline + 1; ++y)
                bluePixels += image.pixelColor(x, y) == QColor(0, 0, 255) ? 1 : 0;
        QVERIFY(bluePixels >= 30);
    }
};

int RunHyperLinkTest(int argc, char** argv) {
    HyperLinkTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HyperLinkTest.moc"
