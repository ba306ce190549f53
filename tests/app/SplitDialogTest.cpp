/*
 * Opens frmSplit on a given amount, works its fields and buttons while it is open, and checks both
 * what it shows and what it hands back. The tests go through split(), which queues the checks
 * before the dialog blocks and returns whether the split was confirmed. The two result amounts are
 * members that init() sets to a marker value, so a cancelled dialog can be seen to have written
 * nothing. The rule behind most checks is that the first and second amounts add up to the total.
 */
#include "AmountUpDown.h"
#include "TestMain.h"
#include "frmSplit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace QTest {
// Lets a failed QCOMPARE print the amounts instead of only reporting a difference. Qt Test frees
// the returned text itself, so it has to be a qstrdup copy and not a pointer into the temporary
// byte array.
inline char* toString(const Currency& value) {
    return qstrdup(value.toPlainText().toUtf8().constData());
}
} // namespace QTest

class SplitDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<frmSplit> mDialog;
    // Written only when Split confirms, so they show whether it did.
    Currency mAmount1;
    Currency mAmount2;
    // No case here splits into this value, so finding it in a result means that the result was not
    // written.
    const Currency Untouched = Currency::fromWhole(-999);

    // The parsed result is dereferenced without a test, so the text must be a valid number. It is
    // written with a decimal point whatever the locale, which the German test relies on.
    static Currency amount(const QString& text) { return *Currency::fromPlainText(text); }

    // Opens the dialog on an amount and runs whileOpen in its event loop; a dialog that
    // is still open afterwards is cancelled, so a failed check cannot leave it waiting.
    bool split(const QString& originalAmount, const std::function<void()>& whileOpen) {
        // Has to be queued before Split is called, because Split returns only once the dialog is
        // closed. With the dialog as context object, the call is dropped if the dialog is
        // destroyed first.
        QTimer::singleShot(0, mDialog.get(), [this, whileOpen] {
            // Runs on each way out of the lambda, including the early return of a failed
            // QTRY_VERIFY. After a normal OK or Cancel the dialog is already hidden and nothing
            // more happens.
            const auto closer = qScopeGuard([this] {
                if (mDialog->isVisible())
                    mDialog->reject();
            });
            // The timer may fire before the dialog is on screen, so this keeps processing events
            // until it is.
            QTRY_VERIFY(mDialog->isVisible());
            whileOpen();
        });
        return mDialog->Split(amount(originalAmount), QStringLiteral("Hardware store"), mAmount1,
                              mAmount2);
    }

    // Looks up a step button inside the spin control by its object name, "up" or "down"; the
    // result is null when no such child exists.
    QToolButton* arrow(const char* name) {
        return mDialog->upDown->findChild<QToolButton*>(QLatin1String(name));
    }

private slots:
    // Qt Test calls this before each data row as well as each plain test, so every row starts with
    // a fresh dialog and unwritten results.
    void init() {
        mDialog = std::make_unique<frmSplit>();
        mAmount1 = Untouched;
        mAmount2 = Untouched;
    }
    void cleanup() { mDialog.reset(); }

    void proposesHalves_data() {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("total");
        QTest::newRow("a negative amount") << "-100"
                                           << "-50"
                                           << "-50"
                                           << "-100";
        // Half of 25.25 is 12.625, a tie that goes to the even digit, 12.62. The first amount is
        // the rest, 12.63, and not a second rounding, so no cent is lost.
        QTest::newRow("half a cent down to the even digit") << "25.25"
                                                            << "12.62"
                                                            << "12.63"
                                                            << "25.25";
        // Half of 25.35 is 12.675, and here the even digit lies above: 12.68, leaving 12.67.
        QTest::newRow("half a cent up to the even digit") << "25.35"
                                                          << "12.68"
                                                          << "12.67"
                                                          << "25.35";
        // Half of 0.0101 is 0.00505, just over the tie at 0.005, so it rounds up to 0.01 and
        // leaves 0.0001.
        QTest::newRow("an odd fourth decimal is past the tie") << "0.0101"
                                                               << "0.01"
                                                               << "0.0001"
                                                               << "0.0101";
        QTest::newRow("zero") << "0"
                              << "0"
                              << "0"
                              << "0";
    }
    void proposesHalves() {
        QFETCH(QString, original);
        QFETCH(QString, second);
        QFETCH(QString, first);
        QFETCH(QString, total);
        const bool confirmed = split(original, [&] {
            QCOMPARE(mDialog->windowTitle(), QStringLiteral("Split Transaction"));
            QCOMPARE(mDialog->txtDescription->text(), QStringLiteral("Hardware store"));
            QCOMPARE(mDialog->txtNew->text(), second);
            // The whole proposal must be selected, so that the first key typed replaces it; the
            // typing tests depend on this.
            QCOMPARE(mDialog->txtNew->selectedText(), second);
            QCOMPARE(mDialog->txtOriginal->text(), first);
            QCOMPARE(mDialog->txtTotal->text(), total);
            QVERIFY(mDialog->btnOK->isEnabled());
            QVERIFY(mDialog->txtOriginal->isReadOnly());
            QVERIFY(mDialog->txtTotal->isReadOnly());
            mDialog->btnOK->click();
        });
        QVERIFY(confirmed);
        QCOMPARE(mAmount1, amount(first));
        QCOMPARE(mAmount2, amount(second));
    }

    void typingRecalculatesAndALetterDisablesOK() {
        const bool confirmed = split(QStringLiteral("100"), [&] {
            // The proposal is selected, so typing replaces it.
            QTest::keyClicks(mDialog->txtNew, QStringLiteral("30"));
            QTRY_COMPARE(mDialog->txtOriginal->text(), QStringLiteral("70"));
            QCOMPARE(mDialog->txtNew->text(), QStringLiteral("30"));
            QCOMPARE(mDialog->txtTotal->text(), QStringLiteral("100"));

            // "30x" is not a number, so OK is disabled while the other two fields keep the last
            // good figures, 70 and 100.
            QTest::keyClicks(mDialog->txtNew, QStringLiteral("x"));
            QTRY_VERIFY(!mDialog->btnOK->isEnabled());
            QCOMPARE(mDialog->txtOriginal->text(), QStringLiteral("70"));
            QCOMPARE(mDialog->txtTotal->text(), QStringLiteral("100"));

            // Removing the letter and adding ".5" gives 30.5, which must enable OK again and leave
            // 69.5 for the first amount.
            QTest::keyClick(mDialog->txtNew, Qt::Key_Backspace);
            QTest::keyClicks(mDialog->txtNew, QStringLiteral(".5"));
            QTRY_VERIFY(mDialog->btnOK->isEnabled());
            QCOMPARE(mDialog->txtOriginal->text(), QStringLiteral("69.5"));
            mDialog->btnOK->click();
        });
        QVERIFY(confirmed);
        QCOMPARE(mAmount1, amount(QStringLiteral("69.5")));
        QCOMPARE(mAmount2, amount(QStringLiteral("30.5")));
    }

    void endsWithoutConfirming_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel button") << 0;
        QTest::newRow("Escape key") << 1;
        QTest::newRow("window closed") << 2;
    }
    void endsWithoutConfirming() {
        QFETCH(int, how);
        const bool confirmed = split(QStringLiteral("100"), [&] {
            // A valid split of 70 and 30 is on display before the dialog ends, so the unchanged
            // results below show that it was discarded and not merely missing.
            QTest::keyClicks(mDialog->txtNew, QStringLiteral("30"));
            QTRY_COMPARE(mDialog->txtOriginal->text(), QStringLiteral("70"));
            if (how == 0)
                mDialog->btnCancel->click();
            else if (how == 1)
                QTest::keyClick(mDialog->txtNew, Qt::Key_Escape);
            else
                mDialog->close();
            QTRY_VERIFY(!mDialog->isVisible());
        });
        QVERIFY(!confirmed);
        QCOMPARE(mAmount1, Untouched);
        QCOMPARE(mAmount2, Untouched);
    }

    void spinButtonStepsTheSecondAmountByOne() {
        const bool confirmed = split(QStringLiteral("1"), [&] {
            QCOMPARE(mDialog->txtNew->text(), QStringLiteral("0.5"));
            // Two steps take 0.5 to 2.5, more than the total of 1, so the first amount turns
            // negative: 1 - 2.5 = -1.5.
            arrow("up")->click();
            arrow("up")->click();
            QTRY_COMPARE(mDialog->txtNew->text(), QStringLiteral("2.5"));
            QCOMPARE(mDialog->txtOriginal->text(), QStringLiteral("-1.5"));
            // Three steps down cross zero, from 2.5 to -0.5, and the first amount becomes 1.5; the
            // total stays at 1 throughout.
            for (int i = 0; i < 3; ++i)
                arrow("down")->click();
            QTRY_COMPARE(mDialog->txtNew->text(), QStringLiteral("-0.5"));
            QCOMPARE(mDialog->txtOriginal->text(), QStringLiteral("1.5"));
            QCOMPARE(mDialog->txtTotal->text(), QStringLiteral("1"));
            mDialog->btnOK->click();
        });
        QVERIFY(confirmed);
        QCOMPARE(mAmount2, amount(QStringLiteral("-0.5")));
    }

    // Amounts at the ends of the range an amount may take neither step past them nor let
    // the first amount leave it.
    void amountsAtTheEndsOfTheRange() {
        const QString largest = QStringLiteral("999999999999.99");
        split(QStringLiteral("-1000000"), [&] {
            // The second amount is itself allowed, but the first would have to be -1000000 -
            // 999999999999.99, which is out of range. OK is disabled and the field keeps -500000
            // from the proposal.
            mDialog->txtNew->setText(largest);
            QTRY_VERIFY(!mDialog->btnOK->isEnabled());
            QCOMPARE(mDialog->txtOriginal->text(), QStringLiteral("-500000"));
            // A step up would pass the largest amount, so the text stays as it is; a step down is
            // still accepted.
            arrow("up")->click();
            QCOMPARE(mDialog->txtNew->text(), largest);
            arrow("down")->click();
            QCOMPARE(mDialog->txtNew->text(), QStringLiteral("999999999998.99"));
            mDialog->txtNew->setText(QStringLiteral("922337203685477.5807"));
            QTRY_VERIFY(!mDialog->btnOK->isEnabled());
            mDialog->btnCancel->click();
        });
    }

    void amountsFollowTheUsersDecimalSeparator() {
        const QLocale before;
        // Restores the default locale even when a check fails, since it is shared by the whole
        // process and would change the number format in later tests.
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        // init() has already built the dialog under the earlier locale, so the commas expected
        // below must come from the locale in force once Split is called.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const bool confirmed = split(QStringLiteral("25.25"), [&] {
            QCOMPARE(mDialog->txtNew->text(), QStringLiteral("12,62"));
            QCOMPARE(mDialog->txtOriginal->text(), QStringLiteral("12,63"));
            QTest::keyClicks(mDialog->txtNew, QStringLiteral("10,5"));
            QTRY_COMPARE(mDialog->txtOriginal->text(), QStringLiteral("14,75"));
            QCOMPARE(mDialog->txtTotal->text(), QStringLiteral("25,25"));
            mDialog->btnOK->click();
        });
        QVERIFY(confirmed);
        // The results are amounts, not texts, so they are compared with values written with a
        // point: 25.25 - 10.5 = 14.75.
        QCOMPARE(mAmount1, amount(QStringLiteral("14.75")));
        QCOMPARE(mAmount2, amount(QStringLiteral("10.5")));
    }
};

OTW_TEST(SplitDialogTest)
#include "SplitDialogTest.moc"
