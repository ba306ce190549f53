/*
 * Runs the data store class against a real SQLite file, filled afresh with the same small set of
 * accounts, transactions, budgets, investments and loans before every test. Most view tests put
 * their choice into the shared mView, call GetRows() without arguments and compare the columns and
 * rows that come back. Others send SQL straight through Execute(), Fill() or RowExists() and check
 * what is stored, found or refused. The last group opens further stores on missing, foreign,
 * shared or linked files and checks the error text or, once the first store is released, that the
 * file opens again.
 */
#include "Characters.h"
#include "StoreFixture.h"
#include "TestMain.h"
#include "ViewColumns.h"

#include <sqlite3.h>
#include <unistd.h>

// Qt Test calls each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so a pair must be renamed together. QObject has to stay the first base class, as moc
// requires.
class DatabaseTest : public QObject, private StoreFixture {
    Q_OBJECT

    QStringList fieldNames(Recordset& rs) {
        // FieldName() counts from 0 here, unlike the column constants used in
        // namedColumnsReadTheirFields().
        QStringList names;
        for (int i = 0; i < rs.FieldCount(); ++i)
            names << rs.FieldName(i);
        return names;
    }

private slots:
    // Runs before every test and before every data row of a test, so changes to mView or to the
    // tables do not carry over. cleanup() closes the store again, also after a failed test.
    void init() {
        mView = FixedViewState();
        openStore();
        // Amounts are stored in ten-thousandths: 1000000 is 100. Many rows go in out of the order
        // their view returns them, so a lost ORDER BY shows up. Trans rows 8 (April) and 9
        // (account 2) must be filtered out of the March register, and row 6 has a split part 6.1
        // with the same Sequence. The expected lists below rest on these rows; a Trans row with a
        // Sequence above 9, for instance, would change the 10 expected by getNextSequence().
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Account (AccountID, Description, Type, OpeningBalance, CurrentBalance) VALUES
  ('O''Neil-1', 'Savings', 'Bank', 1000000, 250000),
  ('2', 'Wallet', 'Cash', 0, 0),
  ('3', 'Brokerage', 'Investment', 0, 0),
  ('4', 'Mortgage', 'Loan', 0, 0);
INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, Amount, Category, PayeeName, Year, Period)
  VALUES (5, 0, 'O''Neil-1', '2006-03-01', 'Early', -100000, 'Food', 'a', 2006, 3),
         (7, 0, 'O''Neil-1', '2006-03-09', 'Late', 350000, 'Pay', 'b', 2006, 3),
         (6, 0, 'O''Neil-1', '2006-03-09', 'Same day', 1, 'Food', 'c', 2006, 3),
         (6, 1, 'O''Neil-1', '2006-03-09', 'Same day (split #1)', 2, 'Food', 'c', 2006, 3),
         (8, 0, 'O''Neil-1', '2006-04-01', 'April', 1, 'Food', 'd', 2006, 4),
         (9, 0, '2', '2006-03-01', 'Other account', 1, 'Food', 'e', 2006, 3);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES
  (2006, 3, 'Rent', 'Home', 5000000), (2006, 3, 'Food', 'Living', 1000000),
  (2006, 3, 'Fuel', 'Car', 0), (2006, 4, 'Food', 'Living', 1000000);
INSERT INTO Investment (AccountID, StockSymbol, PurchaseDate, Quantity, Total) VALUES
  ('3', 'LATE', '2005-01-01', 1.5, 10000), ('3', 'EARLY', '2001-01-01', 2, 20000);
INSERT INTO Loan (AccountID, Description, OriginalAmount, PaidAmount, InterestRate) VALUES
  ('4', 'House', 1000000000, 10000000, 5.25), ('4', 'Car', 100000000, 0, 3.5);
)sql"));
    }
    void cleanup() { closeStore(); }

    // Each row gives the view number, the two filters, the complete list of column names in order,
    // and the text of the first column for every row expected, also in order.
    void viewQueries_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("accountType");
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("firstColumn");
        QTest::newRow("net worth") << 1 << ""
                                   << "" << QStringList{"Description",    "Type",       "AccountID",
                                                        "OpeningBalance", "TotBalance", "Sequence"}
                                   << QStringList{"Savings", "Wallet", "Brokerage", "Mortgage"};
        // The order follows CategoryGroup (Car, Home, Living), not Category, which would put Food
        // first. The second Food row belongs to period 4 and must not appear.
        QTest::newRow("budget of March")
            << 2 << ""
            << ""
            << QStringList{"Category", "Amount", "Sequence", "Year", "Period", "CategoryGroup"}
            << QStringList{"Fuel", "Rent", "Food"};
        QTest::newRow("accounts of one type")
            << 3 << "Bank"
            << "" << QStringList{"Description", "AccountID", "OpeningBalance",
                                 "TotBalance",  "Sequence",  "Type"}
            << QStringList{"Savings"};
        // The account ID is given as the user would see it, with a single apostrophe, so the query
        // itself has to double it. Of this account's five rows the April one drops out, which
        // leaves three of 9 March before the one of 1 March.
        QTest::newRow("register of an account with an apostrophe")
            << 4 << "Bank"
            << "O'Neil-1" << QStringList{"PostDate", "Description", "Amount",    "CheckID",
                                         "Category", "Notes",       "AccountID", "Year",
                                         "Period",   "FITID",       "Sequence",  "SubSequence"}
            << QStringList{"2006-03-09", "2006-03-09", "2006-03-09", "2006-03-01"};
        // LATE is inserted first but was bought in 2005, so EARLY from 2001 must come before it.
        QTest::newRow("investments by purchase date")
            << 5 << ""
            << "3"
            << QStringList{"StockSymbol", "StockName", "PurchaseDate", "Quantity", "PurchasePrice",
                           "LastPrice",   "Total",     "AccountID",    "Sequence"}
            << QStringList{"EARLY", "LATE"};
        // House is inserted first; sorting by Description puts Car ahead of it.
        QTest::newRow("loans by description")
            << 6 << ""
            << "4" << QStringList{"Description",  "OriginalAmount", "PaidAmount",
                                  "InterestRate", "AccountID",      "Sequence"}
            << QStringList{"Car", "House"};
    }
    void viewQueries() {
        QFETCH(int, view);
        QFETCH(QString, accountType);
        QFETCH(QString, accountID);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, firstColumn);
        // The plain numbers 1 to 6 in the data tie down the numeric values of ViewKind: reordering
        // the enum would make a row fetch another view's columns and fail here.
        mView.view = ViewKind(view);
        mView.accountType = accountType;
        mView.accountID = accountID;
        // The store reads mView at the time of this call, so the three fields must be set before
        // it.
        Recordset& rs = mDb->GetRows();
        QCOMPARE(fieldNames(rs), fields);
        QStringList values;
        for (; !rs.IsEOF(); rs.MoveNext())
            values << rs.Value(0).toText();
        QCOMPARE(values, firstColumn);
    }

    // Each named column reads the field of its name, and the query has no field unnamed.
    void namedColumnsReadTheirFields_data() {
        using Names = QList<QPair<int, QString>>;
        // ViewKind is the column type here, not int, and QFETCH below has to name exactly the same
        // type as addColumn did.
        QTest::addColumn<ViewKind>("view");
        QTest::addColumn<Names>("columns");
        QTest::newRow("net worth")
            << ViewKind::NetWorth << Names{{NetWorth::Description, "Description"},
                                           {NetWorth::Type, "Type"},
                                           {NetWorth::AccountID, "AccountID"},
                                           {NetWorth::OpeningBalance, "OpeningBalance"},
                                           {NetWorth::TotBalance, "TotBalance"},
                                           {NetWorth::Sequence, "Sequence"}};
        QTest::newRow("budget") << ViewKind::Budget
                                << Names{{Budget::Category, "Category"},
                                         {Budget::Amount, "Amount"},
                                         {Budget::Sequence, "Sequence"},
                                         {Budget::Year, "Year"},
                                         {Budget::Period, "Period"},
                                         {Budget::CategoryGroup, "CategoryGroup"}};
        QTest::newRow("accounts of one type")
            << ViewKind::AccountsOfType
            << Names{{AccountsOfType::Description, "Description"},
                     {AccountsOfType::AccountID, "AccountID"},
                     {AccountsOfType::OpeningBalance, "OpeningBalance"},
                     {AccountsOfType::TotBalance, "TotBalance"},
                     {AccountsOfType::Sequence, "Sequence"},
                     {AccountsOfType::Type, "Type"}};
        // The Notes constant must match the name the query gives to PayeeName by its alias, not
        // the name of the table's field.
        QTest::newRow("register")
            << ViewKind::Register
            << Names{{Register::PostDate, "PostDate"},   {Register::Description, "Description"},
                     {Register::Amount, "Amount"},       {Register::CheckID, "CheckID"},
                     {Register::Category, "Category"},   {Register::Notes, "Notes"},
                     {Register::AccountID, "AccountID"}, {Register::Year, "Year"},
                     {Register::Period, "Period"},       {Register::FITID, "FITID"},
                     {Register::Sequence, "Sequence"},   {Register::SubSequence, "SubSequence"}};
        QTest::newRow("investment") << ViewKind::Investment
                                    << Names{{Investment::StockSymbol, "StockSymbol"},
                                             {Investment::StockName, "StockName"},
                                             {Investment::PurchaseDate, "PurchaseDate"},
                                             {Investment::Quantity, "Quantity"},
                                             {Investment::PurchasePrice, "PurchasePrice"},
                                             {Investment::LastPrice, "LastPrice"},
                                             {Investment::Total, "Total"},
                                             {Investment::AccountID, "AccountID"},
                                             {Investment::Sequence, "Sequence"}};
        QTest::newRow("loan") << ViewKind::Loan << Names{{Loan::Description, "Description"},
                                                         {Loan::OriginalAmount, "OriginalAmount"},
                                                         {Loan::PaidAmount, "PaidAmount"},
                                                         {Loan::InterestRate, "InterestRate"},
                                                         {Loan::AccountID, "AccountID"},
                                                         {Loan::Sequence, "Sequence"}};
    }
    void namedColumnsReadTheirFields() {
        using Names = QList<QPair<int, QString>>;
        QFETCH(ViewKind, view);
        // The alias is needed because QFETCH is a macro: the comma inside QPair<int, QString>
        // would split its arguments.
        QFETCH(Names, columns);
        mView.view = view;
        Recordset& rs = mDb->GetRows();
        QCOMPARE(rs.FieldCount(), columns.size());
        // The constants count from 1 and FieldName() from 0, hence the subtraction:
        // Budget::CategoryGroup is 6 and reads field 5. as_const keeps the loop from detaching the
        // shared list.
        for (const auto& [column, name] : std::as_const(columns))
            QCOMPARE(rs.FieldName(column - 1), name);
    }

    // Sequence 7, 6 and 6.1 share the date 2006-03-09, so the date alone does not settle their
    // order. Sequence descending puts 7 first, and SubSequence ascending puts 6.0 before its split
    // part 6.1; the older 5.0 comes last.
    void registerOrdersNewestFirstWithSplitPartsTogether() {
        mView.view = ViewKind::Register;
        mView.accountID = QStringLiteral("O'Neil-1");
        Recordset& rs = mDb->GetRows();
        QStringList order;
        for (; !rs.IsEOF(); rs.MoveNext())
            order << rs.Value("Sequence").toText() + u'.' + rs.Value("SubSequence").toText();
        QCOMPARE(order, QStringList({"7.0", "6.0", "6.1", "5.0"}));
    }

    // Compares the SQL word for word, so any change to spacing, column order or sorting fails here
    // even if the rows stay the same. Period 3 and year 2006 come from FixedViewState(), and the
    // account ID is quoted as text although it looks like a number.
    void registerQueryText() {
        mView.view = ViewKind::Register;
        mView.accountID = QStringLiteral("123");
        QCOMPARE(
            clsDatabase::ViewQuery(mView),
            QString("SELECT PostDate, Description, Amount, CheckID, Category, PayeeName AS Notes, "
                    "AccountID, Year, Period, FITID, Sequence, SubSequence FROM Trans WHERE "
                    "AccountID = '123' AND Period = 3 AND Year = 2006 ORDER BY PostDate DESC, "
                    "Sequence DESC, SubSequence"));
    }

    // The set stands on its first row, Savings, whose opening 1000000 and current 250000 add up to
    // 1250000, which is 125 in ten-thousandths. The value must arrive as a Currency, not as the
    // raw integer.
    void netWorthBalanceIsAnAmount() {
        mView.view = ViewKind::NetWorth;
        Recordset& rs = mDb->GetRows();
        QCOMPARE(rs.Value("TotBalance"), Variant(*Currency::fromPlainText("125")));
    }

    // No budget row has period 7. The set is still open, with IsEOF() and IsBOF() both true, which
    // tells an empty result from no result at all; compare viewZeroHasNoRows().
    void emptyBudgetMonthGivesAnOpenEmptySet() {
        mView.view = ViewKind::Budget;
        mView.period = 7;
        Recordset& rs = mDb->GetRows();
        QVERIFY(rs.IsOpen());
        QVERIFY(rs.IsEOF() && rs.IsBOF());
    }

    // GetRows() hands out a reference to one and the same Recordset, so a second call replaces the
    // rows seen through the first reference. Callers must finish with one view before asking for
    // the next.
    void getRowsTwiceKeepsOneOpenSet() {
        mView.view = ViewKind::NetWorth;
        Recordset& first = mDb->GetRows();
        mView.view = ViewKind::Budget;
        Recordset& second = mDb->GetRows();
        QCOMPARE(&first, &second);
        QVERIFY(second.IsOpen());
        // Field 5 of the net worth view is Sequence, so this name proves that the second query's
        // columns are in place.
        QCOMPARE(second.FieldName(5), QString("CategoryGroup"));
        // Walks all prepared statements of the connection. A statement is busy when it has been
        // stepped but neither run to its end nor reset, and such a read would keep its transaction
        // on the file open. The sum must therefore be 0 even while the set is open.
        int busy = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(mDb->connection().handle(), nullptr); s;
             s = sqlite3_next_stmt(mDb->connection().handle(), s))
            busy += sqlite3_stmt_busy(s);
        QCOMPARE(busy, 0);
    }

    // With no view chosen the returned set is closed, so code that calls GetRows() must test
    // IsOpen() before it reads rows.
    void viewZeroHasNoRows() {
        mView.view = ViewKind::None;
        QVERIFY(!mDb->GetRows().IsOpen());
    }

    // CanFind() searches from the first row whatever the current position, and leaves the set on
    // the match. When nothing matches, the set ends up at EOF and the earlier position is lost.
    void canFind() {
        Recordset empty;
        mDb->Fill(empty, QStringLiteral("SELECT * FROM Budget WHERE Year = 1999"), false);
        QVERIFY(!mDb->CanFind(empty, QStringLiteral("Category = 'Food'")));

        Recordset rs;
        mDb->Fill(rs,
                  QStringLiteral("SELECT * FROM Budget WHERE Year = 2006 AND Period = 3 "
                                 "ORDER BY Sequence"),
                  false);
        // The rows are Rent, Food, Fuel. Starting on the last one shows that the current row can
        // itself be the match, and that Rent at position 0 is found although it lies behind.
        rs.MoveLast();
        QVERIFY(mDb->CanFind(rs, QStringLiteral("Category = 'Fuel'"))); // the last row
        QCOMPARE(rs.Value("Category"), Variant(u"Fuel"));
        QVERIFY(mDb->CanFind(rs, QStringLiteral("Category = 'Rent'"))); // from the first row again
        QCOMPARE(rs.AbsolutePosition(), 0);
        QVERIFY(!mDb->CanFind(rs, QStringLiteral("Category = 'Travel'")));
        QVERIFY(rs.IsEOF());
    }

    // The next number is the highest Sequence plus one, not the row count plus one and not the
    // first gap: 3 and 41 give 42. An empty table gives 1.
    void getNextSequence() {
        QCOMPARE(mDb->GetNextSequence(), 10);
        mDb->Execute(QStringLiteral("DELETE FROM Trans"));
        QCOMPARE(mDb->GetNextSequence(), 1);
        mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence) VALUES (3), (41)"));
        QCOMPARE(mDb->GetNextSequence(), 42);
    }

    void rowExists() {
        QVERIFY(!mDb->RowExists(QStringLiteral("Account"), QStringLiteral("AccountID = 'none'")));
        QVERIFY(mDb->RowExists(QStringLiteral("Trans"), QStringLiteral("Category = 'Food'")));
        // The condition is passed on as SQL text, so the caller has to double apostrophes with
        // ToSqlString() and add the enclosing quotes.
        QVERIFY(mDb->RowExists(QStringLiteral("Account"),
                               "AccountID = '" + clsDatabase::ToSqlString("O'Neil-1") + "'"));
    }

    // An UPDATE that matches no row is no error, whereas one on an unknown table throws AppError.
    void executeMatchingNothingChangesNothing() {
        mDb->Execute(QStringLiteral("UPDATE Trans SET Category = 'x' WHERE Sequence = 999"));
        QVERIFY(!mDb->RowExists(QStringLiteral("Trans"), QStringLiteral("Category = 'x'")));
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 mDb->Execute(QStringLiteral("UPDATE Nowhere SET x = 1")));
    }

    // ToSqlString() doubles each apostrophe and adds no quotes around the text, so an empty string
    // stays empty and two adjacent apostrophes become four.
    void toSqlString_data() {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("two apostrophes") << "O'Brien's"
                                         << "O''Brien''s";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("none") << "Food"
                              << "Food";
        QTest::newRow("adjacent") << "''"
                                  << "''''";
    }
    void toSqlString() {
        QFETCH(QString, plain);
        QFETCH(QString, quoted);
        QCOMPARE(clsDatabase::ToSqlString(plain), quoted);
    }

    void truncateString_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("result");
        // The first 11 characters after the leading blanks are "Groceries" and two blanks, and
        // those blanks go as well. The length is thus an upper limit, not the length of the
        // result.
        QTest::newRow("blanks cut on both sides") << "  Groceries  and more" << 11 << "Groceries";
        QTest::newRow("shorter text is trimmed") << "  Rent  " << 50 << "Rent";
        QTest::newRow("length zero") << "Rent" << 0 << "";
        QTest::newRow("cut inside a word") << "Supermarket" << 5 << "Super";
        // An emoji is one character, though two UTF-16 units.
        QTest::newRow("emoji as the last character kept is kept whole")
            << QString::fromUtf8("Cafe\U0001F600!") << 5 << QString::fromUtf8("Cafe\U0001F600");
        // Keeping 5 characters of the row above takes 6 UTF-16 units; a cut by units would leave
        // half a surrogate pair.
        QTest::newRow("emoji after the last character kept is dropped whole")
            << QString::fromUtf8("Caf\U0001F600") << 3 << "Caf";
        // Leading blanks are removed before counting: cutting to 2 first would keep only the two
        // blanks and give an empty string.
        QTest::newRow("emoji counted one each")
            << QString::fromUtf8("  \U0001F600\U0001F389\U0001F4B0") << 2
            << QString::fromUtf8("\U0001F600\U0001F389");
    }
    void truncateString() {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, result);
        QCOMPARE(Characters::TruncateString(text, length), result);
    }

    // Changing an account's number must take its dependent rows along. Both loans of account 4
    // have to move, since one left behind would make the first check fail.
    void changedAccountNumberCarriesItsRows() {
        mDb->Execute(QStringLiteral("UPDATE Account SET AccountID = '44' WHERE AccountID = '4'"));
        QVERIFY(!mDb->RowExists(QStringLiteral("Loan"), QStringLiteral("AccountID = '4'")));
        QVERIFY(mDb->RowExists(QStringLiteral("Loan"), QStringLiteral("AccountID = '44'")));
    }

    void stepInsideATransactionRollsBackAlone() {
        Connection& db = mDb->connection();
        {
            Transaction outer(db);
            db.execute("UPDATE Account SET Description = 'kept' WHERE AccountID = '2'");
            {
                // This one is never committed, so its destructor undoes its own change at the end
                // of the inner block. The outer change made before it must survive and is stored
                // by the commit() that follows.
                Transaction inner(db);
                db.execute("UPDATE Account SET Description = 'undone' WHERE AccountID = '3'");
            }
            outer.commit();
        }
        QVERIFY(mDb->RowExists("Account", "Description = 'kept'"));
        QVERIFY(!mDb->RowExists("Account", "Description = 'undone'"));
        // The old text must be back, not merely the new one gone.
        QVERIFY(mDb->RowExists("Account", "Description = 'Brokerage'"));
    }

    void accountNumbersAreUnique() {
        QVERIFY_THROWS_EXCEPTION(
            AppError, mDb->Execute(QStringLiteral("INSERT INTO Account (AccountID) VALUES ('2')")));
    }

    // SQLite by default creates a file that does not exist, so the store has to refuse instead.
    // Neither a database nor a lock file may be left in the folder.
    void missingFileIsAnErrorNamingIt() {
        ProgramFolder empty;
        try {
            clsDatabase db(empty.path(), mView);
            QFAIL("opened a missing file");
        } catch (const AppError& error) {
            QVERIFY2(error.message().contains(empty.databasePath()), qPrintable(error.message()));
        }
        QVERIFY(!QFile::exists(empty.databasePath()));
        QVERIFY(!QFile::exists(empty.databasePath() + ".lock"));
    }

    void otherFileIsAnErrorNamingIt() {
        ProgramFolder folder;
        QFile file(folder.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Text without the header of an SQLite file. close() comes before the bytes are read, so
        // that buffered text has reached the disk.
        file.write("This is not a database, it is a letter to the bank.\n");
        file.close();
        const QByteArray before = folder.databaseBytes();
        try {
            clsDatabase db(folder.path(), mView);
            QFAIL("opened a text file");
        } catch (const AppError& error) {
            QVERIFY2(error.message().contains(folder.databasePath()), qPrintable(error.message()));
        }
        // The refused file must be left byte for byte as it was.
        QCOMPARE(folder.databaseBytes(), before);
    }

    // A fault the engine words for programmers says what happened and names the file;
    // the engine's words come first and the statement follows on a line of its own.
    void faultNamesTheFile_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("meaning");
        QTest::newRow("full") << "full"
                              << "database or disk is full: the database file '%1' could not "
                                 "grow, so the change was not stored.";
        QTest::newRow("overflow") << "overflow"
                                  << "integer overflow: a sum of amounts in the database file "
                                     "'%1' is too large to be worked out.";
    }
    void faultNamesTheFile() {
        QFETCH(QString, fault);
        QFETCH(QString, meaning);
        QString sql;
        if (fault == u"full") {
            // Capping the page count at the present size keeps the file from growing. Inserts
            // still succeed while the existing pages have room, so the fault comes only after some
            // repetitions.
            Recordset pages;
            mDb->Fill(pages, QStringLiteral("PRAGMA page_count"), true);
            mDb->Execute(QStringLiteral("PRAGMA max_page_count = ") + pages.Value(0).toText());
            sql = QStringLiteral("INSERT INTO Trans (AccountID, Description, Year) VALUES "
                                 "('2', 'filler filler filler filler filler', 1900)");
        } else {
            // This is the largest signed 64-bit integer, given to all four accounts; adding just
            // two of them already overflows SUM.
            mDb->Execute(QStringLiteral("UPDATE Account SET OpeningBalance = 9223372036854775807"));
            sql = QStringLiteral("SELECT SUM( OpeningBalance ) FROM Account");
        }
        try {
            // The only way out is the exception: "full" may need many rounds, "overflow" fails in
            // the first. If no error came, the loop would not end by itself.
            for (;;) {
                Recordset rs;
                mDb->Fill(rs, sql, true);
            }
        } catch (const AppError& error) {
            // The whole message is compared: the meaning with the path put in for %1, a line
            // break, then the statement exactly as it was sent.
            QCOMPARE(error.message(),
                     meaning.arg(mFolder->databasePath()) + QStringLiteral("\n(in: ") + sql + u')');
        }
    }

    // While one data store has the file a second is refused, and the first goes on.
    void secondDataStoreOnTheFileIsRefused() {
        try {
            clsDatabase second(mFolder->path(), mView);
            QFAIL("opened a file in use");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), "The database " +
                                          QDir::toNativeSeparators(mFolder->databasePath()) +
                                          " is in use by another copy of Orvane Tillwright.");
        }
        // The failed attempt must not have cost the first store its hold on the file or its
        // ability to write.
        mDb->Execute("INSERT INTO Account (AccountID, Description, Type) VALUES ('5', 'New', "
                     "'Cash')");
        QVERIFY(mDb->RowExists("Account", "AccountID = '5'"));
        // Destroying the first store releases the file, after which a new one can open it and see
        // the row added above.
        mDb.reset();
        clsDatabase next(mFolder->path(), mView);
        QVERIFY(next.RowExists("Account", "AccountID = '5'"));
    }

    // The lock is the file's, not its name's: another folder whose database is a link to
    // this one is refused too.
    void linkedDatabaseFileIsRefused_data() {
        QTest::addColumn<bool>("symbolic");
        QTest::newRow("symbolic link") << true;
        QTest::newRow("hard link") << false;
    }
    void linkedDatabaseFileIsRefused() {
        QFETCH(bool, symbolic);
        ProgramFolder other;
        // The system calls take the path as bytes in the file system's encoding. A relative
        // symlink target would be resolved from the link's own folder, and a hard link works only
        // within one file system, so both folders must lie on the same one.
        const QByteArray target = QFile::encodeName(mFolder->databasePath());
        const QByteArray link = QFile::encodeName(other.databasePath());
        QCOMPARE(symbolic ? ::symlink(target.constData(), link.constData())
                          : ::link(target.constData(), link.constData()),
                 0);
        try {
            clsDatabase second(other.path(), mView);
            QFAIL("opened a file in use through a link");
        } catch (const AppError& error) {
            QVERIFY2(error.message().contains("is in use by another copy"),
                     qPrintable(error.message()));
        }
        // Once the first store is gone the same link opens normally and shows the first store's
        // data, so it was the lock that stood in the way and not the link.
        mDb.reset();
        clsDatabase next(other.path(), mView);
        QVERIFY(next.RowExists("Account", "AccountID = '2'"));
    }

    // A lock file beside the database, as earlier versions kept one, locks nothing.
    void lockFileLeftBehindLocksNothing() {
        // The fixture's own store has to let go first, or the open below would be refused for that
        // reason.
        mDb.reset();
        QFile left(mFolder->databasePath() + ".lock");
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("4711\n");
        left.close();
        clsDatabase db(mFolder->path(), mView);
        QVERIFY(db.RowExists("Account", "AccountID = '2'"));
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// Qt Test finds the slots through that generated code.
OTW_TEST(DatabaseTest)
#include "DatabaseTest.moc"
