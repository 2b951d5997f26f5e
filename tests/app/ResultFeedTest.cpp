// The Source Text result fed from the worker's growing output: only new bytes are taken, they
// are appended, and additions keep a pace the layout allows.
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include "ResultFeed.h"

using namespace mondaro;

namespace {

// Language 17's bytes in capitals, so that a run's language shows in the field.
QString Convert(const std::string& bytes, int language) {
    const QString text = QString::fromLatin1(bytes);
    return language == 17 ? text.toUpper() : text;
}

}  // namespace

class ResultFeedTest : public QObject {
    Q_OBJECT

private slots:
    void additionsKeepAPaceTheLayoutAllows_data() {
        QTest::addColumn<int>("since");
        QTest::addColumn<int>("took");
        QTest::addColumn<bool>("due");
        QTest::newRow("just after a quick addition") << 20 << 1 << false;
        QTest::newRow("a tenth of a second after a quick one") << 100 << 1 << true;
        QTest::newRow("a tenth of a second after one of 50 ms") << 100 << 50 << false;
        QTest::newRow("four times a slow addition later") << 200 << 50 << true;
    }
    void additionsKeepAPaceTheLayoutAllows() {
        QFETCH(int, since);
        QFETCH(int, took);
        QFETCH(bool, due);
        QCOMPARE(ResultAdditionDue(since, took), due);
    }

    void theFirstReportReplacesTheLastResultAndTheRestIsAppended() {
        QPlainTextEdit field;
        field.setPlainText(QStringLiteral("last translation"));
        ResultFeed feed(field, Convert);
        feed.Begin();
        SourceTextOutput output;
        output.Append("house ", 17);
        feed.Take(output);
        QCOMPARE(field.toPlainText(), QStringLiteral("HOUSE "));

        // Soon after: held back, then shown by the end, appended after what was there.
        output.Append("xyz ", 1);
        output.Append("sea ", 17);
        output.Append("\r\n ", 17);
        feed.Take(output);
        output.Append("dog ", 17);
        feed.Take(output);
        QCOMPARE(field.toPlainText(), QStringLiteral("HOUSE "));
        QSignalSpy changes(field.document(), &QTextDocument::contentsChange);
        feed.Finish();
        QCOMPARE(field.toPlainText(), QStringLiteral("HOUSE xyz SEA \n DOG "));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes[0][0].toInt(), 6);  // at the end
        QCOMPARE(changes[0][1].toInt(), 0);  // nothing removed

        feed.Finish();  // nothing more to show
        QCOMPARE(changes.count(), 1);
        feed.Clear();
        QVERIFY(field.toPlainText().isEmpty());
    }
};

QTEST_MAIN(ResultFeedTest)
#include "ResultFeedTest.moc"
