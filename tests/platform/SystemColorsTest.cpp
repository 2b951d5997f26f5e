/*
 * Checks that SystemColorOf() reads each listed SystemColor from the right entry of the
 * application palette, and reads it afresh when the palette changes. Before every test function
 * and data row init() saves the current palette and installs one in which no two entries share a
 * colour, so a wrong mapping cannot pass by coincidence. cleanup() puts the saved palette back.
 * The data function names the expected group and role, and the test looks that entry up in the
 * live palette.
 */
#include "PlatformTests.h"
#include "SystemColors.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

using namespace mondaro;

// QTest keeps table values in QVariant, which needs the enum as a metatype; the macro has to stand
// outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(mondaro::SystemColor)

class SystemColorsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        saved_ = QApplication::palette();
        // A palette in which every role of both groups has a colour of its own.
        QPalette palette;
        // Becomes the red part and rises by one per entry. The three groups together have fewer
        // than 255 roles, so it stays within a colour's range.
        int shade = 1;
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                palette.setColor(group, static_cast<QPalette::ColorRole>(role),
                                 QColor::fromRgb(shade++, 0, 0));
        QApplication::setPalette(palette);
    }
    void cleanup() { QApplication::setPalette(saved_); }

    void roleIsReadFromItsPaletteEntry_data() {
        QTest::addColumn<SystemColor>("role");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("paletteRole");
        auto row = [](const char* name, SystemColor role, QPalette::ColorGroup group,
                      QPalette::ColorRole paletteRole) {
            // The two palette enums are stored as int, and the test casts them back.
            QTest::newRow(name) << role << int(group) << int(paletteRole);
        };
        // Pairs with Base, the background of text fields; QPalette::Window belongs to the menu row
        // further down.
        row("window", SystemColor::Window, QPalette::Active, QPalette::Base);
        row("window text", SystemColor::WindowText, QPalette::Active, QPalette::Text);
        row("highlight", SystemColor::Highlight, QPalette::Active, QPalette::Highlight);
        row("highlight text", SystemColor::HighlightText, QPalette::Active,
            QPalette::HighlightedText);
        row("button face", SystemColor::ButtonFace, QPalette::Active, QPalette::Button);
        row("button highlight", SystemColor::ButtonHighlight, QPalette::Active, QPalette::Light);
        row("3-D light", SystemColor::Light3D, QPalette::Active, QPalette::Midlight);
        row("button shadow", SystemColor::ButtonShadow, QPalette::Active, QPalette::Dark);
        row("3-D dark shadow", SystemColor::DarkShadow3D, QPalette::Active, QPalette::Shadow);
        row("info background", SystemColor::InfoBackground, QPalette::Active,
            QPalette::ToolTipBase);
        row("info text", SystemColor::InfoText, QPalette::Active, QPalette::ToolTipText);
        // The one row from the Disabled group. Read from Active, it would give the same colour as
        // window text.
        row("grey text", SystemColor::GrayText, QPalette::Disabled, QPalette::Text);
        row("menu", SystemColor::Menu, QPalette::Active, QPalette::Window);
        row("menu text", SystemColor::MenuText, QPalette::Active, QPalette::WindowText);
    }
    void roleIsReadFromItsPaletteEntry() {
        QFETCH(SystemColor, role);
        QFETCH(int, group);
        QFETCH(int, paletteRole);
        QCOMPARE(SystemColorOf(role),
                 QApplication::palette().color(static_cast<QPalette::ColorGroup>(group),
                                               static_cast<QPalette::ColorRole>(paletteRole)));
    }

    void paletteChangeShowsAtTheNextRead() {
        QPalette palette = QApplication::palette();
        // Green has no red part, while every colour from init() has at least 1, so a stale value
        // cannot match.
        palette.setColor(QPalette::Active, QPalette::Highlight, Qt::green);
        QApplication::setPalette(palette);
        QCOMPARE(SystemColorOf(SystemColor::Highlight), QColor(Qt::green));
    }

private:
    QPalette saved_;
};

int RunSystemColorsTest(int argc, char** argv) {
    SystemColorsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SystemColorsTest.moc"
