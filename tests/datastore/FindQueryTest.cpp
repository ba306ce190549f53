/*
 * Runs FindQuery::Find against a real database that is filled anew for every test, and compares
 * the descriptions it returns, in order, with lists worked out by hand or by a plain SQL query.
 * The small builders at the top make a FindCriteria with one kind of criterion set, and the
 * table-driven tests feed those through one shared body. The later tests change transactions
 * through clsDatabase, undo and redo the change, or drop triggers, and then read the search table
 * in both forms of SearchRows, which have to agree. The undo checks rely on init() clearing the
 * history after its own inserts.
 */
#include "FindQuery.h"
#include "SchemaAdditions.h"
#include "StoreFixture.h"
#include "TableDump.h"
#include "TestMain.h"

#include <functional>

using Change = std::function<void(clsDatabase&)>;
// QTest::addColumn and QFETCH carry their values through Qt's meta-type system, so both types used
// as test columns are declared to it before any test uses them.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(FindCriteria)

namespace {

// The parse result is dereferenced unchecked, so pass only literals that parse as an amount.
Currency amount(const char* text) {
    return *Currency::fromPlainText(QString::fromLatin1(text));
}

// Sets the text alone; the amount and date bounds keep their defaults, which ask for nothing.
FindCriteria byText(const QString& text) {
    FindCriteria criteria;
    criteria.text = text;
    return criteria;
}

// An empty string leaves that end of the range open, as in byAmount("45.25", "") for everything
// from 45.25 up. The first character is read straight away, so neither pointer may be null.
FindCriteria byAmount(const char* from, const char* to) {
    FindCriteria criteria;
    if (*from)
        criteria.amountFrom = amount(from);
    if (*to)
        criteria.amountTo = amount(to);
    return criteria;
}

// A default QDate() is passed on as it is and stands for an open end.
FindCriteria byDate(QDate from, QDate to) {
    FindCriteria criteria;
    criteria.dateFrom = from;
    criteria.dateTo = to;
    return criteria;
}

} // namespace

// Find over a real database: each criterion, their combinations, the order and the limit,
// and the search table kept in step with every change to the transactions.
class FindQueryTest : public QObject, private StoreFixture {
    Q_OBJECT

    QStringList found(const FindCriteria& criteria, qsizetype limit = 100) {
        // The descriptions keep the order of the result, so a comparison with the returned list
        // checks sorting as well as matching. The default limit of 100 is far above the five rows
        // of init(), so it cuts nothing off there.
        QStringList descriptions;
        for (const FoundRow& row : FindQuery::Find(mDb->connection(), criteria, limit).rows)
            descriptions << row.description;
        return descriptions;
    }

    // Inserts one unsplit transaction (SubSequence 0). The notes go into the PayeeName column, and
    // the amount is given in stored units of 1/10000, so -452500 is -45.25.
    void add(qint32 sequence, const QString& account, const QString& date,
             const QString& description, qint64 units, const QString& checkID,
             const QString& category, const QString& notes) {
        // Only the first ten characters are the day; a time of day after them would make the ISO
        // date parse fail. "2025-12-02 18:30:00" becomes 2 December 2025 and is booked in year
        // 2025, period 12, while PostDate keeps the full text.
        const QDate day = QDate::fromString(date.left(10), Qt::ISODate);
        mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, SubSequence, AccountID, "
                                    "PostDate, Description, Amount, CheckID, Category, "
                                    "PayeeName, Year, Period) VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, "
                                    "?, ?)"),
                     {sequence, account, date, description, units, checkID, category, notes,
                      day.year(), day.month()});
    }

private slots:
    // Runs before every test and every data row, so a change made by one never reaches the next.
    void init() {
        openStore();
        mDb->Execute(QStringLiteral(
            "INSERT INTO Account (AccountID, Description, Type, OpeningBalance, "
            "CurrentBalance, BudgetInclude) VALUES ('CHK', 'Checking', 'Bank', 0, 0, 1), "
            "('VISA', 'Visa Card', 'Credit Card', 0, 0, 1)"));
        // The expected lists below depend on these five rows. "green" stands in one description
        // and in another row's notes, two rows share 2 December, and 45.25 occurs with both signs.
        add(1, "CHK", "2025-11-28", "Payroll", 25000000, "", "Salary", "November pay");
        add(2, "CHK", "2025-12-02", "City Apartments", -9500000, "1042", "Rent", "");
        add(3, "VISA", "2025-12-02 18:30:00", "Green Grocer", -452500, "", "Groceries",
            "Weekly shop");
        add(4, "VISA", "2026-01-05", "Café Olé", -45000, "", "Dining", "Latte 100% arabica");
        add(5, "CHK", "2026-01-31", "Refund", 452500, "", "Groceries", "green beans back");
        // The inserts above are recorded too. Clearing them leaves a test's own change as the only
        // step that UndoStep can revert.
        mDb->History().Clear();
    }
    void cleanup() { closeStore(); }

    // Each row pairs a criterion with the full list expected, newest first, so a surplus row fails
    // the test just as a missing one does.
    void findsByEachCriterion_data() {
        QTest::addColumn<FindCriteria>("criteria");
        QTest::addColumn<QStringList>("expected");
        // Two rows fall on 2 December; Green Grocer, which has a time of day and was added later,
        // comes before City Apartments.
        QTest::newRow("nothing asked lists every row, the newest first")
            << FindCriteria()
            << QStringList{"Refund", "Café Olé", "Green Grocer", "City Apartments", "Payroll"};
        QTest::newRow("a text in the description, in other letters' case")
            << byText("GREEN G") << QStringList{"Green Grocer"};
        QTest::newRow("a text in the notes") << byText("beans") << QStringList{"Refund"};
        QTest::newRow("a text in description and notes")
            << byText("green") << QStringList{"Refund", "Green Grocer"};
        // The match may end inside a word: "salar" finds the category "Salary".
        QTest::newRow("a text in the category") << byText("salar") << QStringList{"Payroll"};
        QTest::newRow("a check number") << byText("1042") << QStringList{"City Apartments"};
        // Both É letters must fold to é, so folding the case of ASCII letters alone would not find
        // this row.
        QTest::newRow("accented letters in another case")
            << byText("CAFÉ OLÉ") << QStringList{"Café Olé"};
        QTest::newRow("a wildcard of LIKE is a plain character")
            << byText("100%") << QStringList{"Café Olé"};
        // Payroll contains "pay" but no quote mark, so the right answer is an empty list, neither
        // a syntax error nor a match on the bare word.
        QTest::newRow("a quote of the full-text syntax is a plain character")
            << byText("\"pay") << QStringList();
        QTest::newRow("two characters, scanned") << byText("ef") << QStringList{"Refund"};
        // Taken as a wildcard, a lone percent sign would match all five rows; as a character it
        // stands only in the note "Latte 100% arabica".
        QTest::newRow("one character, scanned") << byText("%") << QStringList{"Café Olé"};
        QTest::newRow("spaces around the text do not count")
            << byText("  rent  ") << QStringList{"City Apartments"};
        QTest::newRow("a text nowhere") << byText("plumber") << QStringList();
        // Equal bounds find the amount itself, so both ends are inclusive. The sign counts:
        // Refund, at +45.25, stays out.
        QTest::newRow("an exact amount")
            << byAmount("-45.25", "-45.25") << QStringList{"Green Grocer"};
        // Café Olé sits exactly on the upper bound of -4.5 and is still listed; -45.25 and -950
        // lie inside.
        QTest::newRow("a range of negative amounts")
            << byAmount("-1000", "-4.5")
            << QStringList{"Café Olé", "Green Grocer", "City Apartments"};
        QTest::newRow("from an amount up")
            << byAmount("45.25", "") << QStringList{"Refund", "Payroll"};
        QTest::newRow("up to an amount") << byAmount("", "-900") << QStringList{"City Apartments"};
        // The bounds are not swapped; no amount is both at least 10 and at most -10, so nothing is
        // found.
        QTest::newRow("a range the wrong way round") << byAmount("10", "-10") << QStringList();
        // Rows on both border days count: two on 2 December, one of them at 18:30, and Café Olé on
        // 5 January.
        QTest::newRow("a range of dates, both days included, a time of day too")
            << byDate(QDate(2025, 12, 2), QDate(2026, 1, 5))
            << QStringList{"Café Olé", "Green Grocer", "City Apartments"};
        QTest::newRow("from a date on")
            << byDate(QDate(2026, 1, 1), QDate()) << QStringList{"Refund", "Café Olé"};
        QTest::newRow("up to a date")
            << byDate(QDate(), QDate(2025, 11, 30)) << QStringList{"Payroll"};
        // "groceries" leaves Refund and Green Grocer, and both pass the lower bound of -100 and
        // the dates.
        FindCriteria all = byDate(QDate(2025, 12, 1), QDate(2026, 1, 31));
        all.text = QStringLiteral("groceries");
        all.amountFrom = amount("-100");
        QTest::newRow("text, amount and date together")
            << all << QStringList{"Refund", "Green Grocer"};
        // QTest keeps a copy of the streamed value, so changing the variable here leaves the row
        // above as it was. The new upper bound of 0 drops Refund with its 45.25.
        all.amountTo = amount("0");
        QTest::newRow("every criterion narrows") << all << QStringList{"Green Grocer"};
        // "ro" occurs in Payroll, in Green Grocer and in Refund's category Groceries; the lower
        // bound of 0 then removes Green Grocer at -45.25.
        FindCriteria shortText = byAmount("0", "");
        shortText.text = QStringLiteral("ro");
        QTest::newRow("a short text with an amount")
            << shortText << QStringList{"Refund", "Payroll"};
    }
    void findsByEachCriterion() {
        QFETCH(FindCriteria, criteria);
        QFETCH(QStringList, expected);
        QCOMPARE(found(criteria), expected);
    }

    // A row says where the register shows it: its account and booking month.
    void rowsTellWhereTheyAre() {
        // The limit of 10 is well above the single match, which is why "more" has to be false at
        // the end.
        const FindResult result = FindQuery::Find(mDb->connection(), byText("green g"), 10);
        // The size is checked before first() is called, as first() needs a list that is not empty;
        // a failed QCOMPARE leaves the function.
        QCOMPARE(result.rows.size(), qsizetype(1));
        const FoundRow& row = result.rows.first();
        QCOMPARE(row.accountID, QStringLiteral("VISA"));
        QCOMPARE(row.account, QStringLiteral("Visa Card"));
        QCOMPARE(row.amount.toCurrency(), amount("-45.25"));
        QCOMPARE(row.category, QStringLiteral("Groceries"));
        QCOMPARE(std::pair(row.year, row.period), std::pair(2025, 12));
        QCOMPARE(std::pair(row.sequence, row.subSequence), std::pair(3, 0));
        // The stored value also holds 18:30, so only its day is compared.
        QCOMPARE(row.postDate.toDate(), QDate(2025, 12, 2));
        QVERIFY(!result.more);
    }

    // The limit keeps the newest rows and says that more were found; a text of many rows
    // is walked by date and is limited the same way.
    void limitKeepsTheNewest_data() {
        QTest::addColumn<QString>("text");
        // "gift" inserts 30 rows. The other two texts insert 6000 rows named "bulk" and a number,
        // and "ul" finds them from inside that word.
        QTest::newRow("a text of few rows") << "gift";
        QTest::newRow("a text of more rows than are sorted") << "bulk";
        QTest::newRow("a short text") << "ul";
    }
    void limitKeepsTheNewest() {
        QFETCH(QString, text);
        const int rows = text == u"gift" ? 30 : 6000;
        // The recursive query counts i from 1 to the number of rows and scatters the dates. As
        // 7919 shares no factor with 30 or 6000, each day offset from 0 to rows - 1 occurs once.
        // With 30 rows, i = 1 gets day 29 and i = 30 gets day 0, so the newest row is the one
        // inserted first, and insertion order cannot pass for date order. The three values are
        // bound in the order of the question marks: the count, the modulus, the text.
        mDb->Execute(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < ?) INSERT INTO Trans (Sequence, AccountID, PostDate, Description, "
                           "Amount, Year, Period) SELECT 100 + i, 'CHK', date('2020-01-01', '+' || "
                           "(i * 7919 % ?) || ' days'), ? || ' ' || i, i, 2020, 1 FROM n"),
            {rows, rows, text == u"gift" ? QStringLiteral("gift") : QStringLiteral("bulk")});
        const FindResult result = FindQuery::Find(mDb->connection(), byText(text), 10);
        QCOMPARE(result.rows.size(), qsizetype(10));
        QVERIFY(result.more);
        // The expected rows come from plain SQL without any search. The new rows start at Sequence
        // 101, so the condition keeps out the five of init().
        Statement newest(mDb->connection(),
                         QStringLiteral("SELECT Description FROM Trans WHERE Sequence > 100 "
                                        "ORDER BY PostDate DESC, TransID DESC LIMIT 10"));
        QStringList expected;
        while (newest.step())
            expected << newest.value(0, FieldType::Text).toText();
        QStringList descriptions;
        for (const FoundRow& row : result.rows)
            descriptions << row.description;
        QCOMPARE(descriptions, expected);
        // A limit equal to the number of matches cuts nothing off, so "more" must be false at
        // exactly that count.
        QVERIFY(!FindQuery::Find(mDb->connection(), byText(text), rows).more);
    }

    // Every way a transaction changes keeps the search table in step, and an undo and a
    // redo of the change too, though they revert with the file's triggers off.
    void searchTableFollowsEveryChange_data() {
        // Each change is a function run on the open database, so one data row can hold several
        // statements.
        QTest::addColumn<Change>("change");
        QTest::newRow("a row added") << Change([](clsDatabase& db) {
            db.Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, PostDate, "
                                      "Description, PayeeName, Amount, Year, Period) VALUES (9, "
                                      "'CHK', '2026-02-01', 'Plumber', 'leaky tap', -5, 2026, 2)"));
        });
        // Changes four texts that Find looks in, one of them to NULL, so the search table has to
        // cope with a text that disappears.
        QTest::newRow("texts changed") << Change([](clsDatabase& db) {
            db.Execute(
                QStringLiteral("UPDATE Trans SET Description = 'Greengrocer', PayeeName = "
                               "NULL, Category = 'Food', CheckID = '77' WHERE Sequence = 3"));
        });
        // The amount is not a searched text, yet the update must still leave the search table
        // matching the rows.
        QTest::newRow("another column changed") << Change([](clsDatabase& db) {
            db.Execute(QStringLiteral("UPDATE Trans SET Amount = 1 WHERE Sequence = 4"));
        });
        QTest::newRow("a row removed") << Change([](clsDatabase& db) {
            db.Execute(QStringLiteral("DELETE FROM Trans WHERE Sequence = 2"));
        });
        // SQLite gives a new row the highest row number plus one, so deleting the last row lets
        // Newcomer take its TransID although its Sequence is 6. An entry left over from Refund
        // would then be attached to the wrong row.
        QTest::newRow("a row removed and its number taken again") << Change([](clsDatabase& db) {
            db.Execute(QStringLiteral("DELETE FROM Trans WHERE Sequence = 5"));
            db.Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, Description, "
                                      "Year, Period) VALUES (6, 'CHK', 'Newcomer', 2026, 2)"));
        });
    }
    void searchTableFollowsEveryChange() {
        QFETCH(Change, change);
        Connection& connection = mDb->connection();
        const QStringList before = SearchRows(connection, false);
        // Both readings must agree before the change; otherwise a later difference would say
        // nothing about the change.
        QCOMPARE(SearchRows(connection, true), before);
        change(*mDb);
        const QStringList after = SearchRows(connection, false);
        QCOMPARE(SearchRows(connection, true), after);
        // Closes everything the change did into one step, so a single UndoStep also reverts the
        // case made of a DELETE and an INSERT.
        mDb->History().CloseStep(QStringLiteral("Change"));
        mDb->UndoStep();
        QCOMPARE(SearchRows(connection, false), before);
        QCOMPARE(SearchRows(connection, true), before);
        mDb->RedoStep();
        QCOMPARE(SearchRows(connection, true), after);
    }

    // A trigger gone (rebuilding Trans drops them all) makes the table anew from the rows.
    void missingTriggerRebuildsTheTable_data() {
        QTest::addColumn<QString>("dropped");
        QTest::newRow("the insert trigger") << "TRIGGER TransSearchAdd";
        QTest::newRow("the delete trigger") << "TRIGGER TransSearchRemove";
        QTest::newRow("the update trigger") << "TRIGGER TransSearchChange";
        // The test puts a single "DROP " in front, so this text begins with "TABLE" and spells out
        // the later DROPs itself. The triggers go as well, because SQLite fails a write whose
        // trigger uses a table that no longer exists.
        QTest::newRow("the table and every trigger")
            << "TABLE TransSearch; DROP TRIGGER TransSearchAdd; DROP TRIGGER "
               "TransSearchRemove; DROP TRIGGER TransSearchChange";
    }
    void missingTriggerRebuildsTheTable() {
        QFETCH(QString, dropped);
        Connection& connection = mDb->connection();
        connection.executeScript(QStringLiteral("DROP ") + dropped);
        // One update, one delete and one insert follow, so whichever trigger was dropped, one of
        // these writes goes past it and the search table has something to catch up on.
        mDb->Execute(QStringLiteral("UPDATE Trans SET Description = 'Moved' WHERE Sequence = 1"));
        mDb->Execute(QStringLiteral("DELETE FROM Trans WHERE Sequence = 2"));
        mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, Description, Year, "
                                    "Period) VALUES (7, 'CHK', 'Late', 2026, 2)"));
        // AddMissing has to do more than put the trigger back: the writes made in between must
        // show in the table too.
        SchemaAdditions::AddMissing(connection);
        QCOMPARE(SearchRows(connection, true), SearchRows(connection, false));
        // Goes through Find as well, since a table with the right content is of use only if the
        // query can search it.
        QCOMPARE(found(byText("moved")), QStringList{"Moved"});
    }
};

OTW_TEST(FindQueryTest)
#include "FindQueryTest.moc"
