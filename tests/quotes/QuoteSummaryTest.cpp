/*
 * Checks the closing report of a price update, compared whole with the expected text. A row gives
 * the number of holdings, the number updated, the unknown symbols, the reasons of failed requests
 * and the number left unanswered. The test function replays these on one QuoteSummary and asks for
 * its text last.
 */
#include "QuoteSummary.h"
#include "TestMain.h"

class QuoteSummaryTest : public QObject {
    Q_OBJECT

private slots:
    void textSaysWhatHappened_data() {
        QTest::addColumn<int>("holdings");
        QTest::addColumn<int>("updated");
        QTest::addColumn<QStringList>("unknown");
        QTest::addColumn<QStringList>("failures");
        QTest::addColumn<int>("unanswered");
        QTest::addColumn<QString>("text");
        const QStringList none;
        QTest::newRow("no holdings")
            << 0 << 0 << none << none << 0 << "No price was updated: there are no stock holdings.";
        QTest::newRow("one updated")
            << 1 << 1 << none << none << 0 << "Updated the price of 1 holding.";
        // With nothing updated and no symbol unknown, the failures become part of the first
        // sentence: no count, and only the first of the two reasons.
        QTest::newRow("no answer at all")
            << 3 << 0 << none << QStringList{"did not answer", "refused the connection"} << 0
            << "No price was updated: the quote service at q.example did not answer.";
        // Two holdings of the same symbol count as one unknown symbol, named once.
        QTest::newRow("unknown only")
            << 2 << 0 << QStringList{"ZZZZ", "ZZZZ"} << none << 0
            << "No price was updated.\nThe quote service did not know 1 symbol: ZZZZ.";
        // 2 updated, 2 unknown and 2 failed make up the 6 holdings. The count covers both
        // failures, but only the first reason is named.
        QTest::newRow("all three")
            << 6 << 2 << QStringList{"X1", "X2"}
            << QStringList{"answered with HTTP status 503", "did not answer"} << 0
            << "Updated the price of 2 holdings.\n"
               "The quote service did not know 2 symbols: X1, X2.\n"
               "2 requests failed: the quote service at q.example answered with HTTP status 503.";
        // Ten names are listed and the rest counted: 12 - 10 gives "2 more".
        QTest::newRow("many unknown")
            << 12 << 0 << QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}
            << none << 0
            << "No price was updated.\nThe quote service did not know 12 symbols: A, B, C, D, E, "
               "F, G, H, I, J and 2 more.";
        // 1 failed and 8 unanswered make up the 9 holdings. The failure has its own counted line
        // here, unlike in the row where no request was answered.
        QTest::newRow("cancelled")
            << 9 << 0 << none << QStringList{"did not answer"} << 8
            << "No price was updated.\n1 request failed: the quote service at q.example did not "
               "answer.\nCancelled before 8 holdings had an answer.";
    }
    void textSaysWhatHappened() {
        QFETCH(int, holdings);
        QFETCH(int, updated);
        QFETCH(QStringList, unknown);
        QFETCH(QStringList, failures);
        QFETCH(int, unanswered);
        QFETCH(QString, text);
        QuoteSummary summary("q.example", holdings);
        for (int i = 0; i < updated; ++i)
            summary.Updated();
        for (const QString& symbol : unknown)
            summary.Unknown(symbol);
        for (const QString& reason : failures)
            summary.Failed(reason);
        // Cancelled is called only for a count above 0, so the other rows stand for updates that
        // ran to their end.
        if (unanswered > 0)
            summary.Cancelled(unanswered);
        QCOMPARE(summary.Text(), text);
    }
};

OTW_TEST(QuoteSummaryTest)
#include "QuoteSummaryTest.moc"
