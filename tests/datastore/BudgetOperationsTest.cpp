/*
 * Checks the operations that change budget months: adding a category, copying one month onto
 * another and moving a transaction to a neighbouring month. Tests write budget rows and
 * transactions with small helpers, call the operation and compare whole months read back as text.
 * Moving also depends on a current grid row, which a fake supplies; it is handed over when the
 * store opens and filled by each test before the move. Two tests make the database refuse a
 * statement through a trigger, to show that a failed operation leaves nothing half done.
 */
#include "FakeCurrentRow.h"
#include "StoreFixture.h"
#include "TestMain.h"

class BudgetOperationsTest : public QObject, private StoreFixture {
    Q_OBJECT

    FakeCurrentRow mRow;

    // Budget rows "Category|Group|Amount" for "Category|Group|Amount" texts of one month.
    void addBudget(int year, int period, const QStringList& rows) {
        // Each text must have all three parts and a valid amount, as neither is checked. Amounts
        // are stored in ten-thousandths, so "Food|Living|100" is stored as 1000000. Values are
        // bound as parameters, so Mum's needs no doubled apostrophe.
        for (const QString& row : rows) {
            const QStringList parts = row.split(u'|');
            mDb->Execute(QStringLiteral("INSERT INTO Budget (Year, Period, Category, "
                                        "CategoryGroup, Amount) VALUES (?, ?, ?, ?, ?)"),
                         {year, period, parts[0], parts[1],
                          qint64(Currency::fromPlainText(parts[2])->units())});
        }
    }

    QStringList budget(int year, int period) {
        Recordset rs;
        // The opening bracket sorts before letters, so a (none) row comes first in every expected
        // list. Sequence settles the order of equal categories, so a category stored twice would
        // show up as two rows.
        mDb->Fill(rs,
                  QStringLiteral("SELECT Category, CategoryGroup, Amount FROM Budget WHERE Year "
                                 "= %1 AND Period = %2 ORDER BY Category, Sequence")
                      .arg(year)
                      .arg(period),
                  true);
        QStringList rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << rs.Value(0).toText() + u'|' + rs.Value(1).toText() + u'|' +
                        rs.Value(2).toCurrency().toPlainText();
        return rows;
    }

    void addTrans(int sequence, int subSequence, const QString& account, int year, int period,
                  const QString& category) {
        // Date and amount are the same for every transaction, whatever year and period are passed:
        // 2006-03-15 and -125000 units, or -12.5. A change to either would therefore show in the
        // expected texts.
        mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, SubSequence, AccountID, "
                                    "PostDate, Amount, Category, Year, Period) VALUES (?, ?, ?, "
                                    "'2006-03-15', -125000, ?, ?, ?)"),
                     {sequence, subSequence, account, category, year, period});
    }

    // "Sequence.SubSequence Year/Period Category PostDate Amount" of every transaction.
    QStringList transactions() {
        Recordset rs;
        mDb->Fill(rs,
                  QStringLiteral("SELECT Sequence, SubSequence, Year, Period, Category, "
                                 "PostDate, Amount FROM Trans ORDER BY Sequence, SubSequence"),
                  true);
        QStringList rows;
        // All seven texts go into one arg call, which fills the places in a single pass; with
        // chained calls a percent sign in a category could be taken for a place marker.
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << QStringLiteral("%1.%2 %3/%4 %5 %6 %7")
                        .arg(rs.Value(0).toText(), rs.Value(1).toText(), rs.Value(2).toText(),
                             rs.Value(3).toText(), rs.Value(4).toText(), rs.Value(5).toText(),
                             rs.Value(6).toCurrency().toPlainText());
        return rows;
    }

private slots:
    void init() {
        // The view state and the fake row are members and outlive a single test, so both are
        // emptied before the store opens. The store gets a pointer to the row, which is how cells
        // set later in a test reach it.
        mView = FixedViewState();
        mRow.cells.clear();
        openStore(&mRow);
    }
    void cleanup() { closeStore(); }

    void createBudgetEntry_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("march");
        const QStringList before{"Food|Living|100", "Mum's|Gifts|20"};
        QTest::newRow("new category") << "Rent"
                                      << "Home"
                                      << "500" << (before + QStringList{"Rent|Home|500"});
        // Food already exists as Living with 100; the group (none) and the amount 0 passed in must
        // not replace them.
        QTest::newRow("existing category in another group stays") << "Food"
                                                                  << "(none)"
                                                                  << "0" << before;
        QTest::newRow("apostrophe finds the existing row") << "Mum's"
                                                           << "(none)"
                                                           << "0" << before;
        // Travel exists in February only, so March gets a row of its own with the group and amount
        // of the call, not Fun and 50.
        QTest::newRow("category of another month only")
            << "Travel"
            << "(none)"
            << "0" << (before + QStringList{"Travel|(none)|0"});
    }
    void createBudgetEntry() {
        QFETCH(QString, category);
        QFETCH(QString, group);
        QFETCH(QString, amount);
        QFETCH(QStringList, march);
        addBudget(2006, 3, {"Food|Living|100", "Mum's|Gifts|20"});
        addBudget(2006, 2, {"Travel|Fun|50"});
        // New rows are expected at the end of the list because Rent and Travel sort after Food and
        // Mum's.
        mDb->CreateBudgetEntry(category, 2006, 3, group, *Currency::fromPlainText(amount));
        QCOMPARE(budget(2006, 3), march);
        QCOMPARE(budget(2006, 2), QStringList{"Travel|Fun|50"});
    }

    void copyBudget_data() {
        QTest::addColumn<QStringList>("february");
        QTest::addColumn<QStringList>("marchBefore");
        QTest::addColumn<QStringList>("marchAfter");
        // Food takes group and amount from February, Travel disappears because February lacks it,
        // and Rent is added. Neither month has a (none) row, so one with 0 is created in March.
        QTest::newRow("February onto March")
            << QStringList{"Food|Living|100", "Rent|Home|500"}
            << QStringList{"Food|Groceries|80", "Travel|Fun|50"}
            << QStringList{"(none)|(none)|0", "Food|Living|100", "Rent|Home|500"};
        // An empty source stops the copy before anything is deleted; otherwise March would lose
        // its whole budget.
        QTest::newRow("from an empty month nothing changes, not even (none)")
            << QStringList{} << QStringList{"Food|Groceries|80", "Travel|Fun|50"}
            << QStringList{"Food|Groceries|80", "Travel|Fun|50"};
        QTest::newRow("onto an empty month")
            << QStringList{"Food|Living|100", "Rent|Home|500"} << QStringList{}
            << QStringList{"(none)|(none)|0", "Food|Living|100", "Rent|Home|500"};
        // The 7 shows that an existing (none) row is neither deleted nor reset to 0.
        QTest::newRow("the target's own (none) row stays")
            << QStringList{"Food|Living|100"} << QStringList{"(none)|(none)|7", "Travel|Fun|50"}
            << QStringList{"(none)|(none)|7", "Food|Living|100"};
        // Misc and 3 come from the source row; a second (none) row with 0 must not be added beside
        // it.
        QTest::newRow("the source's (none) row is copied once")
            << QStringList{"(none)|Misc|3", "Food|Living|100"} << QStringList{}
            << QStringList{"(none)|Misc|3", "Food|Living|100"};
        // Mum's is replaced by the source's row and Dad's is removed, so both the copying and the
        // deleting have to handle an apostrophe.
        QTest::newRow("apostrophes in categories")
            << QStringList{"Mum's|Gifts|20"} << QStringList{"Mum's|Family|5", "Dad's|Gifts|3"}
            << QStringList{"(none)|(none)|0", "Mum's|Gifts|20"};
    }
    void copyBudget() {
        QFETCH(QStringList, february);
        QFETCH(QStringList, marchBefore);
        QFETCH(QStringList, marchAfter);
        addBudget(2006, 2, february);
        addBudget(2006, 3, marchBefore);
        // April is neither source nor target. It has a category that some of the copies remove
        // from March, so a deletion not limited to the target month would show here.
        addBudget(2006, 4, {"Travel|Fun|60"});
        const QStringList source = budget(2006, 2);
        mDb->CopyBudget(2006, 2, 2006, 3);
        QCOMPARE(budget(2006, 3), marchAfter);
        QCOMPARE(budget(2006, 2), source);
        QCOMPARE(budget(2006, 4), QStringList{"Travel|Fun|60"});
    }

    void copyBudgetMovesTargetTransactionsOutOfRemovedCategories() {
        addBudget(2006, 2, {"Food|Living|100", "Rent|Home|500"});
        addBudget(2006, 3, {"Food|Groceries|80", "Travel|Fun|50", "Dad's|Gifts|3"});
        addTrans(1, 0, "A", 2006, 3, "Travel");
        addTrans(2, 0, "B", 2006, 3, "Travel");
        addTrans(3, 0, "A", 2006, 3, "Dad's");
        addTrans(4, 0, "A", 2006, 3, "Food");
        addTrans(5, 0, "A", 2006, 2, "Travel");
        addTrans(6, 0, "A", 2006, 4, "Dad's");
        // February has Food but neither Travel nor Dad's. Transactions 1 to 3 therefore lose their
        // category, in account B as well as in A, while 4 keeps Food. Transactions 5 and 6 use the
        // removed categories in other months and must stay as they are.
        mDb->CopyBudget(2006, 2, 2006, 3);
        QCOMPARE(transactions(),
                 QStringList(
                     {"1.0 2006/3 (none) 2006-03-15 -12.5", "2.0 2006/3 (none) 2006-03-15 -12.5",
                      "3.0 2006/3 (none) 2006-03-15 -12.5", "4.0 2006/3 Food 2006-03-15 -12.5",
                      "5.0 2006/2 Travel 2006-03-15 -12.5", "6.0 2006/4 Dad's 2006-03-15 -12.5"}));
    }

    // A copy that fails half-way leaves the target month and its transactions as they were.
    void copyBudgetIsOneUnitOfWork() {
        addBudget(2006, 2, {"Food|Living|100", "Rent|Home|500"});
        addBudget(2006, 3, {"Food|Groceries|80", "Travel|Fun|50"});
        addTrans(1, 0, "A", 2006, 3, "Travel");
        // In SQLite, RAISE(ABORT) undoes only the statement that fired the trigger and leaves an
        // open transaction open. Changes made by earlier statements of the copy disappear only if
        // CopyBudget rolls back itself.
        mDb->connection().executeScript(
            QStringLiteral("CREATE TRIGGER RefuseBudgetDelete BEFORE DELETE ON Budget BEGIN "
                           "SELECT RAISE(ABORT, 'budget rows stay'); END;"));
        const QStringList march = budget(2006, 3);
        const QStringList trans = transactions();
        QVERIFY_THROWS_EXCEPTION(AppError, mDb->CopyBudget(2006, 2, 2006, 3));
        QCOMPARE(budget(2006, 3), march);
        QCOMPARE(transactions(), trans);
        // The connection is usable again, outside any transaction.
        mDb->connection().executeScript(QStringLiteral("DROP TRIGGER RefuseBudgetDelete;"));
        mDb->CopyBudget(2006, 2, 2006, 3);
        QCOMPARE(budget(2006, 3),
                 QStringList({"(none)|(none)|0", "Food|Living|100", "Rent|Home|500"}));
    }

    void moveMonth_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("increment");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("newYear");
        QTest::addColumn<int>("newPeriod");
        QTest::addColumn<QStringList>("newMonthBudget");
        // The new month already has Food, so no budget row is added and the existing 100 stays.
        QTest::newRow("January back to December of the previous year")
            << 2006 << 1 << -1 << "Food" << 2005 << 12 << QStringList{"Food|Living|100"};
        // The new month lacks Travel and gets it with group (none) and 0; the group Mine and the 9
        // of the old month are not carried over.
        QTest::newRow("December forward to January of the next year")
            << 2006 << 12 << 1 << "Travel" << 2007 << 1
            << QStringList{"Food|Living|100", "Travel|(none)|0"};
        QTest::newRow("into a month that lacks the category, with an apostrophe")
            << 2006 << 6 << 1 << "Mum's" << 2006 << 7
            << QStringList{"Food|Living|100", "Mum's|(none)|0"};
        // An increment of 1 moves forward, while 0 and 2 both move back by a single month: June
        // becomes May.
        QTest::newRow("an increment of 0 moves back")
            << 2006 << 6 << 0 << "Food" << 2006 << 5 << QStringList{"Food|Living|100"};
        QTest::newRow("an increment of 2 moves back")
            << 2006 << 6 << 2 << "Food" << 2006 << 5 << QStringList{"Food|Living|100"};
    }
    void moveMonth() {
        QFETCH(int, year);
        QFETCH(int, period);
        QFETCH(int, increment);
        QFETCH(QString, category);
        QFETCH(int, newYear);
        QFETCH(int, newPeriod);
        QFETCH(QStringList, newMonthBudget);
        // The account number has an apostrophe in every row, so both the register query and the
        // move are tried with one.
        addTrans(1, 0, "O'Neil-1", year, period, category);
        addBudget(year, period, {category + "|Mine|9"});
        addBudget(newYear, newPeriod, {"Food|Living|100"});
        mView.view = ViewKind::Register;
        mView.accountID = QStringLiteral("O'Neil-1");
        mView.year = year;
        mView.period = period;
        // GetRows reads the view state, so view, account and month must be set first. The result
        // is kept as a reference because the test looks at the same recordset again after the
        // move.
        Recordset& shown = mDb->GetRows();
        mRow.load(shown);

        mDb->MoveMonth(1, 0, increment);

        // Only year and period change; the posting date stays at 2006-03-15, even for a move into
        // another year.
        QCOMPARE(transactions(), QStringList{QStringLiteral("1.0 %1/%2 %3 2006-03-15 -12.5")
                                                 .arg(newYear)
                                                 .arg(newPeriod)
                                                 .arg(category)});
        QCOMPARE(budget(newYear, newPeriod), newMonthBudget);
        // The old month keeps its budget row although its only transaction has left.
        QCOMPARE(budget(year, period), QStringList{category + "|Mine|9"});
        QVERIFY(shown.IsEOF()); // the moved row has left the shown register
    }

    void moveOneSplitPart() {
        addTrans(6, 0, "A", 2006, 3, "Food");
        addTrans(6, 1, "A", 2006, 3, "Rent");
        addTrans(6, 2, "A", 2006, 3, "Food");
        // Cell 5 holds the category, 11 the Sequence and 12 the SubSequence of the row to move.
        // They match the arguments of MoveMonth below.
        mRow.cells = {{5, Variant(u"Rent")}, {11, 6}, {12, 1}};
        mDb->MoveMonth(6, 1, 1);
        // Parts 6.0 and 6.2 share the Sequence but stay in March, so the update must also compare
        // the SubSequence. Only Rent, the category of the moved part, is added to April.
        QCOMPARE(transactions(), QStringList({"6.0 2006/3 Food 2006-03-15 -12.5",
                                              "6.1 2006/4 Rent 2006-03-15 -12.5",
                                              "6.2 2006/3 Food 2006-03-15 -12.5"}));
        QCOMPARE(budget(2006, 4), QStringList{"Rent|(none)|0"});
    }

    // A move that fails leaves no budget row behind in the target month.
    void moveMonthIsOneUnitOfWork() {
        addTrans(1, 0, "A", 2006, 3, "Food");
        mRow.cells = {{5, Variant(u"Food")}, {11, 1}, {12, 0}};
        // The trigger refuses the update of the transaction, so a budget row already added to
        // April has to be taken back along with it.
        mDb->connection().executeScript(
            QStringLiteral("CREATE TRIGGER RefuseMove BEFORE UPDATE ON Trans BEGIN "
                           "SELECT RAISE(ABORT, 'rows stay'); END;"));
        QVERIFY_THROWS_EXCEPTION(AppError, mDb->MoveMonth(1, 0, 1));
        QCOMPARE(transactions(), QStringList{"1.0 2006/3 Food 2006-03-15 -12.5"});
        QCOMPARE(budget(2006, 4), QStringList());
        mDb->connection().executeScript(QStringLiteral("DROP TRIGGER RefuseMove;"));
        // The same move succeeds once the trigger is gone and does add the April row, so its
        // absence above came from the failure and not from the test data.
        mDb->MoveMonth(1, 0, 1);
        QCOMPARE(budget(2006, 4), QStringList{"Food|(none)|0"});
    }

    void moveMonthNeedsAStoredRowAndAGridRow() {
        addTrans(1, 0, "A", 2006, 3, "Food");
        mRow.cells = {{5, Variant(u"Food")}};
        // Transaction 1 has no part 1, so there is nothing to move; the call must throw and must
        // not add Food to April.
        QVERIFY_THROWS_EXCEPTION(AppError, mDb->MoveMonth(1, 1, 1));
        QCOMPARE(budget(2006, 4), QStringList());

        // One data store at a time has the file: the one with the grid goes first.
        mDb.reset();
        // Opened without a grid row this time, so the move fails although transaction 1.0 is
        // stored. The reset has to come first: a plain assignment would build the new store while
        // the old one still had the file open.
        mDb = std::make_unique<clsDatabase>(mFolder->path(), mView);
        QVERIFY_THROWS_EXCEPTION(AppError, mDb->MoveMonth(1, 0, 1));
        QCOMPARE(transactions(), QStringList{"1.0 2006/3 Food 2006-03-15 -12.5"});
        QCOMPARE(budget(2006, 4), QStringList());
    }
};

OTW_TEST(BudgetOperationsTest)
#include "BudgetOperationsTest.moc"
