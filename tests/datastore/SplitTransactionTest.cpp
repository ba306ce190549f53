/*
 * Checks mDb->SplitTransaction, which gives a stored row one amount and adds a new part with the
 * other: the number it returns, the rows and balance it stores, the register it leaves behind and
 * what remains after a failure. init() opens a store with one account, 'Chk', before each test. A
 * test then writes its rows with SQL of its own, splits one of them and reads the tables back with
 * separate queries, so a result is judged by what is stored and not by what the store reports.
 */
#include "FakeCurrentRow.h"
#include "StoreFixture.h"
#include "TestMain.h"

class SplitTransactionTest : public QObject, private StoreFixture {
    Q_OBJECT

    FakeCurrentRow mRow;

    // The result is dereferenced at once, so the text must be a plain number that can be parsed.
    static Currency amount(const QString& text) { return *Currency::fromPlainText(text); }

    // Transaction rows from "Sequence.SubSequence|Description|Amount"; an empty
    // description is stored as null.
    void addTrans(const QStringList& rows, const QString& postDate = QStringLiteral("2006-03-15")) {
        for (const QString& row : rows) {
            // "7.1|Rent|-20" becomes Sequence 7, SubSequence 1, the description and the amount.
            // Empty parts are kept, so "7.0||100" still has three. A description must not hold a
            // '|' itself.
            const QStringList parts = row.split(u'|');
            const QStringList id = parts[0].split(u'.');
            // Rows go straight into the table, past the store's own methods, so the account's
            // balance does not follow them. Year and Period are fixed at 2006 and 3 whatever
            // postDate says.
            mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, SubSequence, AccountID, "
                                        "PostDate, Description, Amount, Category, Year, Period) "
                                        "VALUES (?, ?, 'Chk', ?, ?, ?, 'Food', 2006, 3)"),
                         {id[0].toInt(), id[1].toInt(), postDate,
                          parts[1].isEmpty() ? Variant() : Variant(parts[1]),
                          amount(parts[2]).units()});
        }
    }

    // Every transaction row as addTrans writes it, in the order of its identity.
    QStringList transactions() {
        // A null description comes out as empty text, so a row added as "7.0||70" reads back in
        // the same form.
        Recordset rs;
        mDb->Fill(rs,
                  QStringLiteral("SELECT Sequence, SubSequence, Description, Amount FROM Trans "
                                 "ORDER BY Sequence, SubSequence"),
                  true);
        QStringList rows;
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << rs.Value(0).toText() + u'.' + rs.Value(1).toText() + u'|' +
                        rs.Value(2).toText() + u'|' + rs.Value(3).toCurrency().toPlainText();
        return rows;
    }

    // Reads the balance as it is stored in the account's row, without adding anything up. The row
    // is there because init() inserts it.
    Currency storedBalance() {
        Recordset rs;
        mDb->Fill(rs, QStringLiteral("SELECT CurrentBalance FROM Account WHERE AccountID = 'Chk'"),
                  true);
        return rs.Value(0).toCurrency();
    }

private slots:
    // Runs before each test function and each of its data rows. The view and the grid's cells are
    // members that outlive a test, so they are set back before the store is opened. The opening
    // balance of 0 makes an expected balance simply the sum of the amounts.
    void init() {
        mView = FixedViewState();
        mView.view = ViewKind::Register;
        mView.accountID = QStringLiteral("Chk");
        mRow.cells.clear();
        openStore(&mRow);
        mDb->Execute(QStringLiteral("INSERT INTO Account (AccountID, Description, Type, "
                                    "OpeningBalance) VALUES ('Chk', 'Checking', 'Bank', 0)"));
    }
    void cleanup() { closeStore(); }

    void splitTransaction_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("subSequence");
        QTest::addColumn<QString>("amount1");
        QTest::addColumn<QString>("amount2");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("part"); // the SubSequence of the part added
        QTest::newRow("first split of a transaction never split")
            << QStringList{"7.0|Groceries|-100"} << 0 << "-60"
            << "-40" << QStringList{"7.0|Groceries|-60", "7.1|Groceries (split #1)|-40"} << 1;
        // The highest part so far is 1, so the new one is 2. The row that was split keeps amount1,
        // and the part from the first split is not touched.
        QTest::newRow("the same row split again")
            << QStringList{"7.0|Groceries|-60", "7.1|Groceries (split #1)|-40"} << 0 << "-50"
            << "-10"
            << QStringList{"7.0|Groceries|-50", "7.1|Groceries (split #1)|-40",
                           "7.2|Groceries (split #2)|-10"}
            << 2;
        // The number comes from the whole transaction, where 2 is the highest, and so is 3. The
        // description comes from the row being split, part 1, which already ends in "(split #1)",
        // so the new suffix is added behind the old one.
        QTest::newRow("splitting part 1 takes the next free number of the whole transaction")
            << QStringList{"7.0|Groceries|-50", "7.1|Groceries (split #1)|-40",
                           "7.2|Groceries (split #2)|-10"}
            << 1 << "-30"
            << "-10"
            << QStringList{"7.0|Groceries|-50", "7.1|Groceries (split #1)|-30",
                           "7.2|Groceries (split #2)|-10",
                           "7.3|Groceries (split #1) (split #3)|-10"}
            << 3;
        // A description holds at most 50 characters. The suffix " (split #1)" has 11, and after 45
        // there is room for 5, which leaves " (spl".
        QTest::newRow("45 characters keep the first 5 of the suffix")
            << QStringList{"7.0|Monthly membership fee, community sports club|25.25"} << 0
            << "12.63"
            << "12.62"
            << QStringList{"7.0|Monthly membership fee, community sports club|12.63",
                           "7.1|Monthly membership fee, community sports club (spl|12.62"}
            << 1;
        // Counted in characters: the UTF-16 units would cut the 25th emoji in half.
        const QString emoji = QString::fromUtf8("\U0001F600").repeated(30);
        // The 'a' and 30 emoji are 31 characters, 42 with the suffix, so nothing is cut. In UTF-16
        // units the description alone would be 61, and since the 'a' shifts the pairs by one, a
        // cut at 50 would fall inside a pair.
        QTest::newRow("emoji count one character each")
            << QStringList{"7.0|a" + emoji + "|100"} << 0 << "70"
            << "30" << QStringList{"7.0|a" + emoji + "|70", "7.1|a" + emoji + " (split #1)|30"}
            << 1;
        // The suffix keeps its leading space even with nothing before it, and the row that was
        // split still has no description.
        QTest::newRow("without a description the suffix stands alone")
            << QStringList{"7.0||100"} << 0 << "70"
            << "30" << QStringList{"7.0||70", "7.1| (split #1)|30"} << 1;
    }
    void splitTransaction() {
        QFETCH(QStringList, before);
        QFETCH(int, subSequence);
        QFETCH(QString, amount1);
        QFETCH(QString, amount2);
        QFETCH(QStringList, after);
        QFETCH(int, part);
        // Another transaction with parts of its own must not count.
        addTrans({"8.0|Rent|-500", "8.5|Rent (split #5)|-20"});
        addTrans(before);
        // If the parts of transaction 8 counted, its 5 would make the new part 6.
        QCOMPARE(mDb->SplitTransaction(7, subSequence, amount(amount1), amount(amount2)), part);
        QCOMPARE(transactions(), after + QStringList({"8.0|Rent|-500", "8.5|Rent (split #5)|-20"}));
    }

    // The part number counts over the transaction passed in, even when the grid's row is
    // another one.
    void partNumberFollowsTheSplitTransactionNotTheGrid() {
        addTrans({"7.0|Groceries|-100", "8.0|Rent|-500", "8.5|Rent (split #5)|-20"});
        // Puts the numbers of row 8.5 in the grid. A split that counted from there would add part
        // 6 instead of part 1.
        mRow.cells = {{11, 8}, {12, 5}};
        mDb->SplitTransaction(7, 0, amount("-60"), amount("-40"));
        QCOMPARE(transactions(), QStringList({"7.0|Groceries|-60", "7.1|Groceries (split #1)|-40",
                                              "8.0|Rent|-500", "8.5|Rent (split #5)|-20"}));
    }

    void newPartCopiesEveryOtherColumn() {
        mDb->Execute(QStringLiteral(
            "INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, Amount, "
            "CheckID, Category, PayeeName, Year, Period, FITID) VALUES (7, 0, 'Chk', "
            "'2006-02-28 14:30:00', 'Hardware', 1000000, '1042', 'Home', 'Note', 2006, 3, "
            "'FIT-9')"));
        mDb->SplitTransaction(7, 0, amount("60"), amount("40"));

        Recordset rs;
        // Sorted by SubSequence, so record 0 is the row that was split and record 1 the new part.
        // SELECT * brings in whatever columns the table has, so a column added later is checked as
        // well.
        mDb->Fill(rs, QStringLiteral("SELECT * FROM Trans ORDER BY SubSequence"), false);
        QCOMPARE(rs.RecordCount(), 2);
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QString name = rs.FieldName(i);
            const Variant original = rs.ValueAt(0, i);
            const Variant part = rs.ValueAt(1, i);
            if (name == QStringLiteral("Amount")) {
                QCOMPARE(original.toCurrency(), amount("60"));
                QCOMPARE(part.toCurrency(), amount("40"));
            } else if (name == QStringLiteral("SubSequence")) {
                QCOMPARE(original, Variant(0));
                QCOMPARE(part, Variant(1));
            } else if (name == QStringLiteral("Description")) {
                QCOMPARE(part, Variant(u"Hardware (split #1)"));
            } else if (name == QStringLiteral("TransID")) {
                QVERIFY(!(part == original)); // each row its own key
            } else {
                // A column that is null in both rows would compare equal even if it were never
                // copied. The insert above must therefore fill each column that reaches this
                // branch, and a failure here names the one it missed.
                QVERIFY2(!original.isNull(), qPrintable(name));
                QCOMPARE(part, original);
            }
        }
    }

    void registerShowsThePartsTogetherAfterTheSplit() {
        addTrans({"6.0|Later|-1"}, QStringLiteral("2006-03-20"));
        addTrans({"9.0|Newer number|-2", "7.0|Groceries|-100", "7.1|Groceries (split #1)|-5"});
        // The reference is taken before the split and read after it without asking for the rows
        // again, so the split itself has to bring this same recordset up to date.
        Recordset& shown = mDb->GetRows();
        mDb->SplitTransaction(7, 0, amount("-60"), amount("-40"));

        const int description = shown.FieldIndex(QStringLiteral("Description"));
        const int amountField = shown.FieldIndex(QStringLiteral("Amount"));
        QStringList rows;
        for (shown.MoveFirst(); !shown.IsEOF(); shown.MoveNext())
            rows << shown.Value(description).toText() + u'|' +
                        shown.Value(amountField).toCurrency().toPlainText();
        // The later date comes first, then within a date the higher Sequence, and within a
        // transaction the parts count upwards. That puts the new part 2 right behind part 1,
        // though its row was added last.
        QCOMPARE(rows, QStringList({"Later|-1", "Newer number|-2", "Groceries|-60",
                                    "Groceries (split #1)|-5", "Groceries (split #2)|-40"}));
    }

    void balanceFollowsTheSplit_data() {
        QTest::addColumn<QString>("amount1");
        QTest::addColumn<QString>("amount2");
        QTest::addColumn<QString>("balance");
        // With 250 from the other row, -66.67 - 33.33 gives 150 and -60 - 50 gives 140. The second
        // case shows that the balance follows the amounts stored, not the -100 that was split.
        QTest::newRow("amounts add up") << "-66.67"
                                        << "-33.33"
                                        << "150";
        QTest::newRow("amounts do not add up") << "-60"
                                               << "-50"
                                               << "140";
    }
    // The split stores the account's balance with its rows.
    void balanceFollowsTheSplit() {
        QFETCH(QString, amount1);
        QFETCH(QString, amount2);
        QFETCH(QString, balance);
        addTrans({"7.0|Groceries|-100", "8.0|Pay|250"});
        ViewKind view = ViewKind::Current;
        QString account;
        // Stores the balance of the rows added above first, since addTrans leaves it alone.
        mDb->UpdateBalance(view, account);
        mDb->SplitTransaction(7, 0, amount(amount1), amount(amount2));
        QCOMPARE(storedBalance(), amount(balance));
    }

    void failedSplitChangesNothing_data() {
        QTest::addColumn<QString>("trigger");
        // The two triggers stop the split at different writes: adding the part, and storing the
        // balance. The second fires whenever an UPDATE names CurrentBalance, even if the value
        // would stay the same.
        QTest::newRow("new part refused") << "BEFORE INSERT ON Trans";
        QTest::newRow("balance refused") << "BEFORE UPDATE OF CurrentBalance ON Account";
    }
    // A failure while adding the new part or storing the balance leaves the row being split
    // with its old amount, and the balance as it was.
    void failedSplitChangesNothing() {
        QFETCH(QString, trigger);
        addTrans({"7.0|Groceries|-100"});
        // RAISE(ABORT) undoes the failing statement but leaves the transaction open with its
        // earlier changes, so the old amount comes back only if the split rolls the transaction
        // back.
        mDb->connection().executeScript(QStringLiteral("CREATE TRIGGER Refuse ") + trigger +
                                        QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); "
                                                       "END;"));
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 mDb->SplitTransaction(7, 0, amount("-60"), amount("-50")));
        QCOMPARE(transactions(), QStringList{"7.0|Groceries|-100"});
        // Still zero, although a row of -100 is stored: addTrans did not touch the balance, and
        // the failed split must not either.
        QCOMPARE(storedBalance(), Currency());

        // No transaction is left open: the next split works.
        mDb->connection().executeScript(QStringLiteral("DROP TRIGGER Refuse;"));
        mDb->SplitTransaction(7, 0, amount("-60"), amount("-50"));
        QCOMPARE(transactions(),
                 QStringList({"7.0|Groceries|-60", "7.1|Groceries (split #1)|-50"}));
        // The balance is summed from the rows, -60 - 50 = -110. Adding just the change of -10 to
        // the stored zero would give -10.
        QCOMPARE(storedBalance(), amount("-110"));
    }

    void splittingARowThatIsNotStoredChangesNothing() {
        addTrans({"7.0|Groceries|-100"});
        // Two ways of not being stored: transaction 7 exists but has no part 4, and transaction 99
        // does not exist at all. Neither call may add a part or change the one row there is.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 mDb->SplitTransaction(7, 4, amount("-60"), amount("-40")));
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 mDb->SplitTransaction(99, 0, amount("-60"), amount("-40")));
        QCOMPARE(transactions(), QStringList{"7.0|Groceries|-100"});
    }
};

OTW_TEST(SplitTransactionTest)
#include "SplitTransactionTest.moc"
