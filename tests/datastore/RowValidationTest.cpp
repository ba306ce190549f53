/*
 * Checks what ValidRow and DeleteRow of the data store do with the row being edited, depending on
 * the view that is open. A test sets the view in mView and the cells in mRow, calls the store, and
 * then compares the cells, the reported column and message, and the tables. ValidRow both checks a
 * row and fills in cells the user did not type, so the tests look at the completed row too. The
 * two state objects are shared by all tests, and init() puts them back before each one.
 */
#include "FakeCurrentRow.h"
#include "StoreFixture.h"
#include "TestMain.h"

namespace {
// The messages are compared word for word, so a new wording in the store has to be repeated here.
const QString AccountMessage = QStringLiteral("Please enter an account description.");
const QString NumberMessage = QStringLiteral("Please enter an account #.");
const QString DuplicateMessage = QStringLiteral("That account already exists.");
const QString TypeMessage = QStringLiteral("Please enter an account type.");
const QString CategoryMessage = QStringLiteral("Please enter a category.");
} // namespace

// mRow plays the part of the grid's current row: openStore() gets its address, and a test then
// changes its cells directly. As a member it is destroyed before the StoreFixture base, so the
// store has to be closed by then, which cleanup() sees to. The cells are keyed by column number,
// and a number means something else in each view: the account number is column 3 in view 1 but
// column 2 in view 3.
class RowValidationTest : public QObject, private StoreFixture {
    Q_OBJECT

    FakeCurrentRow mRow;

    // Gives each record as one line such as "Food|Living|100", so that whole tables can be
    // compared as lists. Amounts come out unscaled: the stored 1000000 reads as 100. No records
    // give an empty list.
    QStringList rows(const QString& sql) {
        Recordset rs;
        mDb->Fill(rs, sql, true);
        QStringList result;
        // Starts at the record where Fill() leaves the set, without moving to the first one.
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs.FieldCount(); ++i)
                values << rs.Value(i).toText();
            result << values.join(u'|');
        }
        return result;
    }
    // March 2006 is the month of the view in these tests. "(none)" sorts before the letters and so
    // comes first in the expected lists; Sequence settles the order if a category is there twice.
    QStringList marchBudget() {
        return rows(QStringLiteral("SELECT Category, CategoryGroup, Amount FROM Budget WHERE "
                                   "Year = 2006 AND Period = 3 ORDER BY Category, Sequence"));
    }
    // SubSequence is not printed but orders the parts of a split, so the two lines of transaction
    // 3 keep their places.
    QStringList transactions() {
        return rows(QStringLiteral("SELECT Sequence, AccountID, Year, Period, Category FROM "
                                   "Trans ORDER BY Sequence, SubSequence"));
    }
    // A snapshot of the five tables, for showing that a call changed nothing. The accounts come
    // first, in order of Sequence: deleteRowOutsideTheBudget() relies on the first line being
    // account 1.
    QStringList everything() {
        return rows(QStringLiteral("SELECT * FROM Account ORDER BY Sequence")) +
               rows(QStringLiteral("SELECT * FROM Trans ORDER BY Sequence, SubSequence")) +
               rows(QStringLiteral("SELECT * FROM Budget ORDER BY Sequence")) +
               rows(QStringLiteral("SELECT * FROM Investment ORDER BY Sequence")) +
               rows(QStringLiteral("SELECT * FROM Loan ORDER BY Sequence"));
    }

private slots:
    // One test object serves all the tests, so the view and the cells left by the last test have
    // to be reset here. The account type Bank is what the view for one type fills into a new
    // account.
    void init() {
        mView = FixedViewState();
        mView.accountType = QStringLiteral("Bank");
        mRow.cells.clear();
        openStore(&mRow);
        // The rows are chosen to tell near cases apart. Food is used in March by two accounts and
        // once more in April; Rent is budgeted in March 2006 but booked only in March 2005.
        // Transaction 3 is a split with one part in "(none)", which has no budget row. The
        // Sequence numbers jump from 4 to 7. Account O'Neil-1 and category Mum's carry an
        // apostrophe, written twice in SQL.
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Account (Sequence, AccountID, Description, Type) VALUES
  (1, 'O''Neil-1', 'Savings', 'Bank'), (2, '2', 'Wallet', 'Cash'),
  (3, '3', 'Brokerage', 'Investment'), (4, '4', 'Mortgage', 'Loan');
INSERT INTO Trans (Sequence, SubSequence, AccountID, Category, Year, Period) VALUES
  (1, 0, 'O''Neil-1', 'Food', 2006, 3), (2, 0, '2', 'Food', 2006, 3),
  (3, 0, 'O''Neil-1', 'Mum''s', 2006, 3), (3, 1, 'O''Neil-1', '(none)', 2006, 3),
  (4, 0, 'O''Neil-1', 'Food', 2006, 4), (7, 0, '2', 'Rent', 2005, 3);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES
  (2006, 3, 'Food', 'Living', 1000000), (2006, 3, 'Mum''s', 'Gifts', 200000),
  (2006, 3, 'Rent', 'Home', 5000000), (2006, 4, 'Food', 'Living', 1000000);
INSERT INTO Investment (AccountID, StockSymbol) VALUES ('3', 'ACME');
INSERT INTO Loan (AccountID, Description) VALUES ('4', 'House');
)sql"));
    }
    void cleanup() { closeStore(); }

    // The view is the number behind ViewKind: 1 is net worth, 2 budget, 3 accounts of one type, 5
    // investment and 6 loan. The column expected is the one holding the faulty cell. A rejected
    // row is expected back with its cells as they were, so there "completed" is the same as
    // "cells".
    void validRow_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<int>("column"); // 0 when the row is accepted
        QTest::addColumn<QString>("message");
        QTest::addColumn<Cells>("completed");

        // Two cells are wrong, and only one can be reported: the description is checked before the
        // number.
        const Cells noDescription{{2, Variant(u"Bank")}, {3, Variant(u"")}};
        QTest::newRow("net worth: empty description and number report the description")
            << 1 << "" << noDescription << 1 << AccountMessage << noDescription;
        const Cells noNumber{{1, Variant(u"New")}, {2, Variant(u"Bank")}, {3, Variant(u"")}};
        QTest::newRow("net worth: empty number")
            << 1 << "" << noNumber << 3 << NumberMessage << noNumber;
        // Fixes the rest of the order: the number is looked up before the type is checked. The
        // type cell is missing here, not just empty.
        const Cells duplicateNoType{{1, Variant(u"New")}, {3, Variant(u"2")}};
        QTest::newRow("net worth: a duplicate number is reported before the empty type")
            << 1 << "" << duplicateNoType << 3 << DuplicateMessage << duplicateNoType;
        // The number has to be quoted properly in the lookup. Otherwise the apostrophe would break
        // the SQL or the existing account would not be found.
        const Cells apostrophe{
            {1, Variant(u"New")}, {2, Variant(u"Bank")}, {3, Variant(u"O'Neil-1")}};
        QTest::newRow("net worth: apostrophe in a duplicate number")
            << 1 << "" << apostrophe << 3 << DuplicateMessage << apostrophe;
        // Cell 6 holds the Sequence of a stored account, here 1. The number 2 belongs to the
        // account with Sequence 2, so it is a duplicate even though the row being edited is not
        // new.
        const Cells othersNumber{
            {1, Variant(u"Savings")}, {2, Variant(u"Bank")}, {3, Variant(u"2")}, {6, 1}};
        QTest::newRow("net worth: a stored account taking another's number")
            << 1 << "" << othersNumber << 3 << DuplicateMessage << othersNumber;
        // The same number as in the apostrophe case, but accepted: the only account that has it is
        // the one being edited, Sequence 1. Without cell 6 the row would count as new and be
        // refused.
        const Cells renamed{
            {1, Variant(u"Renamed")}, {2, Variant(u"Bank")}, {3, Variant(u"O'Neil-1")}, {6, 1}};
        QTest::newRow("net worth: a stored account keeps its number")
            << 1 << "" << renamed << 0 << "" << renamed;
        const Cells noType{{1, Variant(u"New")}, {2, Variant(u"")}, {3, Variant(u"5")}};
        QTest::newRow("net worth: empty type") << 1 << "" << noType << 2 << TypeMessage << noType;

        // In this view the columns shift: the number is in 2, the Sequence in 5 and the type in 6.
        const Cells typeNoDescription{{1, Variant(u"")}, {2, Variant(u"5")}};
        QTest::newRow("one type: empty description")
            << 3 << "" << typeNoDescription << 1 << AccountMessage << typeNoDescription;
        const Cells typeNoNumber{{1, Variant(u"Visa")}};
        QTest::newRow("one type: empty number")
            << 3 << "" << typeNoNumber << 2 << NumberMessage << typeNoNumber;
        // The missing cell 6 in the expected row shows that the type is filled in only after the
        // checks have passed.
        const Cells typeDuplicate{{1, Variant(u"Visa")}, {2, Variant(u"O'Neil-1")}};
        QTest::newRow("one type: duplicate number, the type is not set")
            << 3 << "" << typeDuplicate << 2 << DuplicateMessage << typeDuplicate;
        // The user cannot see a type column to fill in here, so an accepted row gets Bank from
        // mView.accountType.
        QTest::newRow("one type: a new account gets the view's type")
            << 3 << "" << Cells{{1, Variant(u"Visa")}, {2, Variant(u"5")}} << 0 << ""
            << Cells{{1, Variant(u"Visa")}, {2, Variant(u"5")}, {6, Variant(u"Bank")}};
        // Cell 5 has the Sequence, so the account does not clash with itself. The type is written
        // for a stored account as well as for a new one.
        QTest::newRow("one type: a stored account keeps its number")
            << 3 << "" << Cells{{1, Variant(u"Savings")}, {2, Variant(u"O'Neil-1")}, {5, 1}} << 0
            << ""
            << Cells{{1, Variant(u"Savings")},
                     {2, Variant(u"O'Neil-1")},
                     {5, 1},
                     {6, Variant(u"Bank")}};

        // The group is filled in, so the missing category alone is the reason for refusing the
        // row.
        const Cells noCategory{{1, Variant(u"")}, {6, Variant(u"Home")}};
        QTest::newRow("budget: empty category")
            << 2 << "" << noCategory << 1 << CategoryMessage << noCategory;
        // Cells 4 and 5 are year and month. The 2001 and 9 already in them are overwritten with
        // the view's 2006 and 3, so a budget row always lands in the month on screen.
        QTest::newRow("budget: empty group becomes (none), month from the view")
            << 2 << "" << Cells{{1, Variant(u"Gym")}, {4, 2001}, {5, 9}, {6, Variant(u"")}} << 0
            << "" << Cells{{1, Variant(u"Gym")}, {4, 2006}, {5, 3}, {6, Variant(u"(none)")}};
        // Year and month are added when their cells are missing. Only an empty group is replaced;
        // Health stays.
        QTest::newRow("budget: own group kept")
            << 2 << "" << Cells{{1, Variant(u"Gym")}, {6, Variant(u"Health")}} << 0 << ""
            << Cells{{1, Variant(u"Gym")}, {4, 2006}, {5, 3}, {6, Variant(u"Health")}};

        // An investment row does not know its account, so the view's one goes into cell 8. For a
        // loan it is cell 5, and the loan passes although its description is empty.
        QTest::newRow("investment gets the view's account")
            << 5 << "3" << Cells{{1, Variant(u"ACME")}} << 0 << ""
            << Cells{{1, Variant(u"ACME")}, {8, Variant(u"3")}};
        QTest::newRow("loan gets the view's account")
            << 6 << "4" << Cells{{1, Variant(u"")}} << 0 << ""
            << Cells{{1, Variant(u"")}, {5, Variant(u"4")}};
        // With view 0 there is nothing to check: even an empty first cell passes, and no cell is
        // added.
        QTest::newRow("no view accepts anything")
            << 0 << "" << Cells{{1, Variant(u"")}} << 0 << "" << Cells{{1, Variant(u"")}};
    }
    void validRow() {
        QFETCH(int, view);
        QFETCH(QString, accountID);
        QFETCH(Cells, cells);
        QFETCH(int, column);
        QFETCH(QString, message);
        QFETCH(Cells, completed);
        mView.view = ViewKind(view);
        mView.accountID = accountID;
        mRow.cells = cells;
        // The two starting values are markers. If the row is accepted they must still be there,
        // which shows that ValidRow writes its outputs only when it refuses a row.
        int columnID = -1;
        QString errorMessage = QStringLiteral("untouched");
        const QStringList before = everything();

        const bool ok = mDb->ValidRow(columnID, errorMessage);

        QCOMPARE(ok, column == 0);
        QCOMPARE(columnID, ok ? -1 : column);
        QCOMPARE(errorMessage, ok ? QStringLiteral("untouched") : message);
        QCOMPARE(describe(mRow.cells), describe(completed));
        // In these views ValidRow may complete the row in the grid but must leave the tables
        // alone, whether it accepts the row or not.
        QCOMPARE(everything(), before);
    }

    // Goes through accounts as the store itself delivers them. Each one finds its own number in
    // the table, so the check for duplicates has to leave out the account being checked.
    void storedAccountsPassUnchanged_data() {
        QTest::addColumn<int>("view");
        QTest::newRow("net worth") << 1;
        QTest::newRow("accounts of one type") << 3;
    }
    void storedAccountsPassUnchanged() {
        QFETCH(int, view);
        mView.view = ViewKind(view);
        Recordset& rs = mDb->GetRows();
        // Without this a view that shows no accounts would skip the loop and pass without checking
        // anything.
        QVERIFY(!rs.IsEOF());
        // The loop walks the store's own record set, so it counts on ValidRow not moving it.
        for (; !rs.IsEOF(); rs.MoveNext()) {
            mRow.load(rs);
            int columnID = -1;
            QString errorMessage;
            QVERIFY2(mDb->ValidRow(columnID, errorMessage), qPrintable(errorMessage));
        }
    }

    // In the register, cell 3 is the amount, 5 the category, 7 the account, 8 the year, 9 the
    // month, and 11 and 12 are Sequence and SubSequence. A row without these last cells is a new
    // one.
    void registerRow_data() {
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<Cells>("completed");
        QTest::addColumn<QStringList>("budget");
        const QStringList march{"Food|Living|100", "Mum's|Gifts|20", "Rent|Home|500"};
        const Cells typed{{2, Variant(u"Shop")}, {3, Variant(Currency::fromWhole(-5))}};

        // The next number is the highest Sequence plus one, 7 + 1 = 8. The unused 5 and 6 are not
        // filled, and counting the six stored rows would give 7, which is taken.
        Cells food = typed;
        food[5] = Variant(u"Food");
        Cells foodStored = food;
        foodStored.insert({{7, Variant(u"O'Neil-1")}, {8, 2006}, {9, 3}, {11, 8}});
        QTest::newRow("a new row gets the account, month, year and next number")
            << food << foodStored << march;

        // Differs from the view in account and month: account 2 and February, against O'Neil-1 and
        // March. A row that has its number already must keep these values and not be moved to
        // where the view stands.
        const Cells edited{{3, Variant(Currency::fromWhole(-7))},
                           {5, Variant(u"Food")},
                           {7, Variant(u"2")},
                           {8, 2006},
                           {9, 2},
                           {11, 2},
                           {12, 0}};
        QTest::newRow("an edited row keeps its own account, month and number")
            << edited << edited << march;

        // insert() replaces the empty cell 5 by "(none)". As March has no budget row for "(none)",
        // one is added with an amount of zero, so that the category of the transaction can be
        // found in the budget.
        Cells empty = typed;
        empty[5] = Variant(u"");
        Cells emptyStored = empty;
        emptyStored.insert(
            {{5, Variant(u"(none)")}, {7, Variant(u"O'Neil-1")}, {8, 2006}, {9, 3}, {11, 8}});
        QTest::newRow("an empty category is stored as (none) with its budget row")
            << empty << emptyStored << (QStringList{"(none)|(none)|0"} + march);

        // Here cell 5 is absent, where the case above has an empty text in it. The row itself says
        // month 2, yet the new budget row is expected in March, the month of the view.
        Cells unsetStored = edited;
        unsetStored[5] = Variant(u"(none)");
        Cells unset = edited;
        unset.remove(5);
        QTest::newRow("a category without a value counts as empty")
            << unset << unsetStored << (QStringList{"(none)|(none)|0"} + march);

        // Gym keeps its name and gets a budget row of its own with group "(none)" and amount zero.
        // It sorts between Food and Mum's.
        Cells gym = typed;
        gym[5] = Variant(u"Gym");
        Cells gymStored = gym;
        gymStored.insert({{7, Variant(u"O'Neil-1")}, {8, 2006}, {9, 3}, {11, 8}});
        QTest::newRow("a category without a budget row gets one in group (none)")
            << gym << gymStored
            << QStringList{"Food|Living|100", "Gym|(none)|0", "Mum's|Gifts|20", "Rent|Home|500"};

        // The budget row for Mum's exists. If the apostrophe spoiled the lookup, a second one
        // would be added and the list would no longer equal march.
        Cells mums = typed;
        mums[5] = Variant(u"Mum's");
        Cells mumsStored = mums;
        mumsStored.insert({{7, Variant(u"O'Neil-1")}, {8, 2006}, {9, 3}, {11, 8}});
        QTest::newRow("a category with an apostrophe finds its budget row")
            << mums << mumsStored << march;
    }
    void registerRow() {
        QFETCH(Cells, cells);
        QFETCH(Cells, completed);
        QFETCH(QStringList, budget);
        mView.view = ViewKind::Register;
        mView.accountID = QStringLiteral("O'Neil-1");
        mRow.cells = cells;
        // Validating a transaction may add a budget row, but it does not store the transaction:
        // the Trans table has to look the same afterwards, though the cells already hold its
        // number.
        const QStringList trans = transactions();
        int columnID = -1;
        QString errorMessage;

        QVERIFY(mDb->ValidRow(columnID, errorMessage));

        QCOMPARE(describe(mRow.cells), describe(completed));
        QCOMPARE(marchBudget(), budget);
        QCOMPARE(transactions(), trans);
    }

    // The budget lists still contain the deleted category, because DeleteRow(true) does not remove
    // the shown row itself. What is tested is the work around it: moving transactions to "(none)"
    // and making sure that category has a budget row.
    void deleteBudgetRow_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("noneRowBefore");
        QTest::addColumn<QStringList>("transAfter");
        QTest::addColumn<QStringList>("budgetAfter");
        const QStringList march{"Food|Living|100", "Mum's|Gifts|20", "Rent|Home|500"};
        const QStringList none{"(none)|(none)|0"};
        // Rent is used by transaction 7, but in March 2005. Only the year tells it apart from the
        // month shown, so nothing moves and no "(none)" row is made.
        QTest::newRow("an unused category changes nothing else")
            << "Rent" << false << QStringList{"1|O'Neil-1|2006|3|Food",  "2|2|2006|3|Food",
                                              "3|O'Neil-1|2006|3|Mum's", "3|O'Neil-1|2006|3|(none)",
                                              "4|O'Neil-1|2006|4|Food",  "7|2|2005|3|Rent"}
            << march;
        // Transactions 1 and 2 belong to different accounts, and both move, since a budget covers
        // them all. Transaction 4 is Food too, but in April, and stays.
        QTest::newRow("a used category moves the month's transactions of every account")
            << "Food" << false
            << QStringList{"1|O'Neil-1|2006|3|(none)", "2|2|2006|3|(none)",
                           "3|O'Neil-1|2006|3|Mum's",  "3|O'Neil-1|2006|3|(none)",
                           "4|O'Neil-1|2006|4|Food",   "7|2|2005|3|Rent"}
            << none + march;
        // Only the first part of the split moves; after that both parts of transaction 3 are in
        // "(none)" and their lines are equal.
        QTest::newRow("a used category with an apostrophe")
            << "Mum's" << false
            << QStringList{"1|O'Neil-1|2006|3|Food",   "2|2|2006|3|Food",
                           "3|O'Neil-1|2006|3|(none)", "3|O'Neil-1|2006|3|(none)",
                           "4|O'Neil-1|2006|4|Food",   "7|2|2005|3|Rent"}
            << none + march;
        // A "(none)" row exists before the call, so the expected list has it once: no second one
        // may be added.
        QTest::newRow("the (none) row itself finds its own row")
            << "(none)" << true
            << QStringList{"1|O'Neil-1|2006|3|Food",  "2|2|2006|3|Food",
                           "3|O'Neil-1|2006|3|Mum's", "3|O'Neil-1|2006|3|(none)",
                           "4|O'Neil-1|2006|4|Food",  "7|2|2005|3|Rent"}
            << none + march;
    }
    void deleteBudgetRow() {
        QFETCH(QString, category);
        QFETCH(bool, noneRowBefore);
        QFETCH(QStringList, transAfter);
        QFETCH(QStringList, budgetAfter);
        // Has to come before GetRows(), so that the added row is among the rows shown.
        if (noneRowBefore)
            mDb->CreateBudgetEntry(QStringLiteral("(none)"), 2006, 3, QStringLiteral("(none)"),
                                   Currency());
        mView.view = ViewKind::Budget;
        Recordset& shown = mDb->GetRows();
        // Finding the row also makes it the current one, which mRow.load() then copies. The name
        // is escaped first because of Mum's.
        QVERIFY(mDb->CanFind(shown, "Category = '" + clsDatabase::ToSqlString(category) + "'"));
        mRow.load(shown);
        const QStringList accounts = rows(QStringLiteral("SELECT * FROM Account"));

        QVERIFY(mDb->DeleteRow(true));

        QCOMPARE(transactions(), transAfter);
        QCOMPARE(marchBudget(), budgetAfter);
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Account")), accounts);
    }

    // With true, as the grid calls it, nothing is changed in these views. With false, views 4, 5
    // and 6 delete the account they show, and views 0 to 3 delete nothing.
    void deleteRowOutsideTheBudget_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<bool>("noActualDelete");
        QTest::addColumn<bool>("accountDeleted");
        // View 2 is left out: there the same call moves transactions, which deleteBudgetRow()
        // covers.
        for (int view : {1, 3, 4, 5, 6})
            QTest::addRow("grid deletes a row of view %d", view)
                << view << "O'Neil-1" << true << false;
        QTest::newRow("register deletes its account") << 4 << "O'Neil-1" << false << true;
        QTest::newRow("investment deletes its account") << 5 << "O'Neil-1" << false << true;
        QTest::newRow("loan deletes its account") << 6 << "O'Neil-1" << false << true;
        // View 2 is included here: with false, even the budget view must not move the Food
        // transactions.
        for (int view : {0, 1, 2, 3})
            QTest::addRow("view %d deletes no account", view)
                << view << "O'Neil-1" << false << false;
    }
    void deleteRowOutsideTheBudget() {
        QFETCH(int, view);
        QFETCH(QString, accountID);
        QFETCH(bool, noActualDelete);
        QFETCH(bool, accountDeleted);
        mView.view = ViewKind(view);
        mView.accountID = accountID;
        // Food is a category in use, placed in the category column of both the budget (1) and the
        // register (5). If the budget's handling ran for another view, transactions would move and
        // the comparison would fail.
        mRow.cells = {{1, Variant(u"Food")}, {5, Variant(u"Food")}};
        QStringList expected = everything();
        // Only the Account line goes. The transactions of O'Neil-1 stay in the expected list, as
        // do the other tables.
        if (accountDeleted)
            expected.removeFirst(); // the Account row with Sequence 1

        QVERIFY(mDb->DeleteRow(noActualDelete));

        QCOMPARE(everything(), expected);
    }

    // A store opened without a grid row has nothing to check, and must throw AppError instead of
    // accepting or refusing.
    void withoutGridRowIsAnError() {
        // One data store at a time has the file: the one with the grid goes first.
        mDb.reset();
        clsDatabase withoutGrid(mFolder->path(), mView);
        int columnID = -1;
        QString errorMessage;
        // The store was built with mView before the loop, so this works only because it sees later
        // changes to that object.
        for (int view : {1, 2, 3, 4, 5, 6}) {
            mView.view = ViewKind(view);
            QVERIFY_THROWS_EXCEPTION(AppError, withoutGrid.ValidRow(columnID, errorMessage));
        }
        // The loop leaves the view at 6, and DeleteRow(true) needs the current row in the budget
        // view, where it has to look up the category.
        mView.view = ViewKind::Budget;
        QVERIFY_THROWS_EXCEPTION(AppError, withoutGrid.DeleteRow(true));
        // After seven exceptions both outputs still have their first values: the error is raised
        // before either is written.
        QCOMPARE(columnID, -1);
        QVERIFY(errorMessage.isEmpty());
    }
};

OTW_TEST(RowValidationTest)
#include "RowValidationTest.moc"
