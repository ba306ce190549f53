/*
 * Drives the Find dialog from typed criteria to its result list and on to the register that a
 * chosen result opens. The first two tests trigger the menu command in a fixture window and act on
 * the open dialog inside a callback given to OnDialog, then inspect the window once the dialog has
 * closed. That callback has to be registered before the trigger, because the dialog runs its
 * course within it. The later tests construct the dialog themselves on the window's database
 * connection, fill in its fields and press its button.
 */
#include "TestMain.h"
#include "ViewColumns.h"
#include "WindowFixture.h"
#include "frmFind.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The household and, months before it, a transaction of the Visa card and a second one of
// the same text in Checking.
QString householdWithGifts() {
    // Amounts are ten-thousandths, so -250000 is -25.00 and -40000 is -4.00. Toy Shop is posted on
    // 28 November but belongs to period 12, which lets the tests tell a result's register month
    // from its date.
    return QString::fromUtf8(HouseholdSql) +
           QStringLiteral(
               "INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, "
               "Amount, CheckID, Category, PayeeName, Year, Period) VALUES "
               "(7, 0, '12345', '2006-11-28', 'Toy Shop', -250000, '', 'Gifts', 'Nephew', "
               "2006, 12), "
               "(8, 0, 'B1', '2006-10-02', 'Card shop', -40000, '', 'Gifts', '', 2006, 10);");
}

} // namespace

// The Find dialog in the real window: what it lists, and that Enter or a double click on a
// result shows that transaction's month of its account's register, the row current.
class FindDialogTest : public QObject {
    Q_OBJECT

    static QStringList listed(const frmFind& dialog) {
        // Column 0 is left out; the four joined columns are account, description, amount and
        // category, as in Visa|Toy Shop|-25.00|Gifts.
        QStringList rows;
        for (int i = 0; i < dialog.lstResults->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = dialog.lstResults->topLevelItem(i);
            rows << item->text(1) + u'|' + item->text(2) + u'|' + item->text(3) + u'|' +
                        item->text(4);
        }
        return rows;
    }

private slots:
    void resultPickedShowsItsRegisterMonth_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("down"); // rows down from the newest
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("period");
        QTest::newRow("Enter on the newest") << false << 0 << "Visa"
                                             << "Toy Shop" << 12;
        QTest::newRow("Enter on the next") << false << 1 << "Checking"
                                           << "Card shop" << 10;
        QTest::newRow("a double click") << true << 1 << "Checking"
                                        << "Card shop" << 10;
    }
    void resultPickedShowsItsRegisterMonth() {
        QFETCH(bool, doubleClick);
        QFETCH(int, down);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(int, period);
        WindowFixture f(householdWithGifts());
        QVERIFY(f.loaded && f.active);
        // A failed check in the lambda returns from the lambda alone, so this flag tells the outer
        // test that the dialog did open and that its list was right.
        bool listedBoth = false;
        OnDialog<frmFind>([&](frmFind& dialog) {
            // The search ignores case: SHOP finds both Toy Shop and Card shop, with the newest
            // first.
            QTest::keyClicks(dialog.txtText, QStringLiteral("SHOP"));
            QTest::keyClick(dialog.txtText, Qt::Key_Return);
            QCOMPARE(listed(dialog),
                     QStringList({"Visa|Toy Shop|-25.00|Gifts", "Checking|Card shop|-4.00|Gifts"}));
            QCOMPARE(dialog.lblFound->text(), QStringLiteral("2 transactions found."));
            listedBoth = true;
            // The list starts on the newest row, so the number of steps down is also the index of
            // the row that Enter picks.
            for (int i = 0; i < down; ++i)
                QTest::keyClick(dialog.lstResults, Qt::Key_Down);
            if (doubleClick) {
                // The signal is emitted by hand with the item itself, so no mouse position has to
                // be worked out.
                emit dialog.lstResults->itemDoubleClicked(dialog.lstResults->topLevelItem(down), 0);
            } else {
                QTest::keyClick(dialog.lstResults, Qt::Key_Return);
            }
        });
        f.window->mnuE_Find->trigger();
        QVERIFY(listedBoth);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(f.window->windowTitle(), title + QStringLiteral(" - Orvane Tillwright"));
        QCOMPARE(f.view().View(), ViewKind::Register);
        QCOMPARE(f.view().Year(), 2006);
        QCOMPARE(f.view().Period(), period);
        // The month box counts from 0, so period 12 is index 11.
        QCOMPARE(f.window->cmbPeriod->currentIndex(), period - 1);
        QCOMPARE(f.window->txtYear->text(), QStringLiteral("2006"));
        QCOMPARE(f.grid()->ColumnValue(Register::Description).toText(), description);
    }

    // Closing the dialog, or Enter with nothing found, leaves the view as it was.
    void closingLeavesTheView() {
        WindowFixture f(householdWithGifts());
        QVERIFY(f.loaded && f.active);
        f.click(QStringLiteral("Checking"));
        OnDialog<frmFind>([](frmFind& dialog) {
            QTest::keyClicks(dialog.txtText, QStringLiteral("plumber"));
            QTest::keyClick(dialog.txtText, Qt::Key_Return);
            QCOMPARE(dialog.lblFound->text(), QStringLiteral("0 transactions found."));
            // The first Enter ran the search; this second one has no result to pick, so the dialog
            // has to stay open until Escape closes it.
            QTest::keyClick(dialog.txtText, Qt::Key_Return);
            QVERIFY(dialog.isVisible());
            QTest::keyClick(dialog.txtText, Qt::Key_Escape);
        });
        f.window->mnuE_Find->trigger();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Checking - Orvane Tillwright"));
        QCOMPARE(f.view().Period(), 1);
        QCOMPARE(f.view().Year(), 2007);
    }

    void criteriaAndTheirMessages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("dateFrom");
        QTest::addColumn<QString>("dateTo");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows");
        // Both ends count: Grocer at -45.20 and Toy Shop at -25.00 lie on the limits and Market at
        // -30.00 between them.
        QTest::newRow("an amount range") << ""
                                         << "-45.20"
                                         << "-25"
                                         << ""
                                         << ""
                                         << "3 transactions found." << 3;
        QTest::newRow("an exact amount") << ""
                                         << "-4"
                                         << "-4"
                                         << ""
                                         << ""
                                         << "1 transaction found." << 1;
        // The limits apply to the posting date: 2 October and 28 November are both inside, though
        // Toy Shop's period is December.
        QTest::newRow("a date range in ISO form") << ""
                                                  << ""
                                                  << ""
                                                  << "2006-10-01"
                                                  << "2006-11-30"
                                                  << "2 transactions found." << 2;
        // The word is found through the category, as the descriptions are Market at -30.00 and
        // Deli at -12.50. Grocer at -45.20 is below the lower limit, and the empty upper one sets
        // none.
        QTest::newRow("text and amount") << "food"
                                         << "-40"
                                         << ""
                                         << ""
                                         << ""
                                         << "2 transactions found." << 2;
        // A value that cannot be read gives a message quoting it in place of the count, and no
        // rows are listed.
        QTest::newRow("no amount") << ""
                                   << "ten"
                                   << ""
                                   << ""
                                   << ""
                                   << "'ten' is no amount." << 0;
        QTest::newRow("no date") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "2006-13-01"
                                 << "'2006-13-01' is no date." << 0;
    }
    void criteriaAndTheirMessages() {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, dateFrom);
        QFETCH(QString, dateTo);
        QFETCH(QString, message);
        QFETCH(int, rows);
        WindowFixture f(householdWithGifts());
        QVERIFY(f.loaded);
        // Built directly and not shown, since these checks need just the fields, the button and
        // the results. The fixture is declared first and so outlives the dialog, which works on
        // its connection.
        frmFind dialog(f.window->Globals().Database->connection());
        dialog.txtText->setText(text);
        dialog.txtAmountFrom->setText(from);
        dialog.txtAmountTo->setText(to);
        dialog.txtDateFrom->setText(dateFrom);
        dialog.txtDateTo->setText(dateTo);
        dialog.btnFind->click();
        QCOMPARE(dialog.lblFound->text(), message);
        QCOMPARE(dialog.lstResults->topLevelItemCount(), rows);
    }

    // A search of more rows than the list holds lists the newest and says so.
    void manyFoundAreCut() {
        // One row more than the list holds: i runs from 1 to 1001, each a day later than the one
        // before, so Coffee 1001 is the newest and Coffee 1 is the row left out.
        WindowFixture f(QString::fromUtf8(HouseholdSql) +
                        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                       "FROM n WHERE i < 1001) INSERT INTO Trans (Sequence, "
                                       "AccountID, PostDate, Description, Amount, Year, Period) "
                                       "SELECT 100 + i, 'B1', date('2000-01-01', '+' || i || ' "
                                       "days'), 'Coffee ' || i, -1, 2000, 1 FROM n;"));
        QVERIFY(f.loaded);
        frmFind dialog(f.window->Globals().Database->connection());
        dialog.txtText->setText(QStringLiteral("coffee"));
        dialog.btnFind->click();
        QCOMPARE(dialog.lblFound->text(),
                 QStringLiteral("1000 shown, more found: narrow the search."));
        QCOMPARE(dialog.lstResults->topLevelItemCount(), int(frmFind::MaxRows));
        QCOMPARE(dialog.lstResults->topLevelItem(0)->text(2), QStringLiteral("Coffee 1001"));
    }
};

OTW_TEST(FindDialogTest)
#include "FindDialogTest.moc"
