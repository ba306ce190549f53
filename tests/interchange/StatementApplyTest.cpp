#include "StatementApply.h"
#include "FindQuery.h"
#include "ImportFixture.h"
#include "TableDump.h"
#include "TestMain.h"

#include <QTest>

using namespace modImport;

namespace {

const QString Account = QStringLiteral("A1");

StatementLine transaction(const QString& fitid, qint64 whole, const QString& memo = QString(),
                          const QString& checkID = QString()) {
    StatementLine line;
    line.fitid = fitid;
    line.postDate = QDate(2006, 3, 5);
    line.year = 2006;
    line.period = 3;
    line.amount = Currency::fromWhole(whole);
    line.description = QStringLiteral("Shop");
    line.memo = memo;
    line.checkID = checkID;
    line.category = QStringLiteral("Food");
    line.source = QStringLiteral("^") + fitid;
    return line;
}

StatementLine unreadable(const QString& fitid, const QString& source) {
    StatementLine line;
    line.fitid = fitid;
    line.source = source;
    line.error = QStringLiteral("no date");
    return line;
}

ImportedStatement statementOf(const QList<StatementLine>& lines) {
    ImportedStatement statement;
    statement.lines = lines;
    return statement;
}

ApplyRules fitidRules() {
    return ApplyRules{};
}

ApplyRules valueRules(const QString& batch = QStringLiteral("batch 2"),
                      ApplyRules::Duplicates duplicates = ApplyRules::Duplicates::ByValues) {
    ApplyRules rules;
    rules.duplicates = duplicates;
    rules.batchID = batch;
    rules.stopAtRefusal = false;
    return rules;
}

} // namespace

Q_DECLARE_METATYPE(ApplyRules::Duplicates)

// The apply step on its own: what it stores and the outcome it reports, without a window.
class StatementApplyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ImportFixture> f;

    ApplyOutcome apply(const QList<StatementLine>& lines, const ApplyRules& rules) {
        return ApplyStatement(*f->database, statementOf(lines), Account, rules);
    }
    QStringList fitids() {
        QStringList ids;
        for (const ImportFixture::Row& row : f->transactions(Account))
            ids << row.fitid + u'|' + row.amount.toPlainText();
        return ids;
    }

private slots:
    void init() {
        f = std::make_unique<ImportFixture>();
        f->addAccount(Account, QStringLiteral("Checking"));
    }
    void cleanup() { f.reset(); }

    void storesTransactionsAndBudgetEntries() {
        StatementLine entry;
        entry.kind = StatementLine::Kind::BudgetEntry;
        entry.category = QStringLiteral("Rent");
        entry.categoryGroup = QStringLiteral("Home");
        entry.amount = Currency::fromWhole(750);
        ApplyRules rules = fitidRules();
        rules.budgetYear = 2007;
        rules.budgetPeriod = 2;
        const ApplyOutcome outcome =
            apply({transaction("F1", 1), transaction("F2", 2), entry}, rules);
        QCOMPARE(outcome.stored, qsizetype(2));
        QCOMPARE(outcome.budgetEntries, qsizetype(1));
        QCOMPARE(outcome.present, qsizetype(0));
        QCOMPARE(outcome.refused.size(), qsizetype(0));
        QVERIFY(!outcome.failure);
        QCOMPARE(fitids(), (QStringList{"F1|1", "F2|2"}));
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Budget WHERE Year = 2006 AND "
                                         "Period = 3 AND Category = 'Food' AND CategoryGroup = "
                                         "'(none)' AND Amount = 0")),
                 1);
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Budget WHERE Year = 2007 AND "
                                         "Period = 2 AND Category = 'Rent' AND CategoryGroup = "
                                         "'Home' AND Amount = 7500000")),
                 1);
    }

    void batchStampReplacesTheLinesFitid() {
        apply({transaction(QString(), 1)}, valueRules(QStringLiteral("stamp")));
        QCOMPARE(fitids(), QStringList{"stamp|1"});
    }

    // Held rows as each rule compares them: the ids, or the values of rows stored by an
    // earlier batch, the check number only when the line has one; the apply's own rows and
    // other accounts never count. The lines are "Shop" with the memo "memo", the last with
    // the check number 8.
    void present_data() {
        using Rule = ApplyRules::Duplicates;
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<QString>("held"); // FITID, AccountID, Description, PayeeName, CheckID
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("present");

        const QString one = QStringLiteral("batch 2|1");
        const QStringList all{one, one, one};
        QTest::newRow("held FITID")
            << Rule::ByFitid << "'F1', 'A1', 'Shop', '', ''" << QStringList{"F2|2"} << 2;
        QTest::newRow("FITID of another account")
            << Rule::ByFitid << "'F1', 'B2', 'Shop', '', ''" << QStringList{"F1|1", "F2|2"} << 1;
        QTest::newRow("values of an earlier batch, other description")
            << Rule::ByValues << "'batch 1', 'A1', 'Other', 'memo', ''" << QStringList{one} << 2;
        QTest::newRow("same check number")
            << Rule::ByValues << "'batch 1', 'A1', 'Shop', 'memo', '8'" << QStringList() << 3;
        QTest::newRow("other check number")
            << Rule::ByValues << "'batch 1', 'A1', 'Shop', 'memo', '7'" << QStringList{one} << 2;
        QTest::newRow("values of this batch")
            << Rule::ByValues << "'batch 2', 'A1', 'Shop', 'memo', ''" << all << 0;
        QTest::newRow("other memo")
            << Rule::ByValues << "'batch 1', 'A1', 'Shop', 'other', ''" << all << 0;
        QTest::newRow("description of an earlier batch, other memo")
            << Rule::ByDescription << "'batch 1', 'A1', 'Shop', 'other', ''" << QStringList{one}
            << 2;
        QTest::newRow("description and the same check number")
            << Rule::ByDescription << "'batch 1', 'A1', 'Shop', 'memo', '8'" << QStringList() << 3;
        QTest::newRow("description and another check number")
            << Rule::ByDescription << "'batch 1', 'A1', 'Shop', 'memo', '7'" << QStringList{one}
            << 2;
        QTest::newRow("description of this batch")
            << Rule::ByDescription << "'batch 2', 'A1', 'Shop', 'memo', ''" << all << 0;
        QTest::newRow("other description")
            << Rule::ByDescription << "'batch 1', 'A1', 'Other', 'memo', ''" << all << 0;
    }

    void present() {
        QFETCH(ApplyRules::Duplicates, rule);
        QFETCH(QString, held);
        QFETCH(QStringList, stored);
        QFETCH(int, present);
        f->database->Execute(QStringLiteral("INSERT INTO Trans (Sequence, Year, Period, "
                                            "PostDate, Amount, FITID, AccountID, Description, "
                                            "PayeeName, CheckID) VALUES (1, 2006, 3, "
                                            "'2006-03-05', 10000, ") +
                             held + u')');
        const QString memo = QStringLiteral("memo");
        const bool byFitid = rule == ApplyRules::Duplicates::ByFitid;
        const QList<StatementLine> lines =
            byFitid ? QList<StatementLine>{transaction("F1", 1), transaction("F1", 1),
                                           transaction("F2", 2)}
                    : QList<StatementLine>{transaction("", 1, memo), transaction("", 1, memo),
                                           transaction("", 1, memo, "8")};
        const ApplyOutcome outcome =
            apply(lines, byFitid ? fitidRules() : valueRules(QStringLiteral("batch 2"), rule));
        QCOMPARE(outcome.present, qsizetype(present));
        QCOMPARE(outcome.stored, qsizetype(stored.size()));
        QStringList rows = fitids();
        if (held.contains(QStringLiteral("'A1'")))
            rows.removeFirst();
        QCOMPARE(rows, stored);
    }

    // The same statement again stores nothing, and one that overlaps it only its new lines;
    // lines alike in one statement are each stored.
    void reimportAndOverlap_data() {
        QTest::addColumn<ApplyRules::Duplicates>("rule");
        QTest::newRow("by values") << ApplyRules::Duplicates::ByValues;
        QTest::newRow("by description") << ApplyRules::Duplicates::ByDescription;
    }
    void reimportAndOverlap() {
        QFETCH(ApplyRules::Duplicates, rule);
        const QList<StatementLine> first{transaction("", 1), transaction("", 1),
                                         transaction("", 2, QString(), "101")};
        ApplyOutcome outcome = apply(first, valueRules(QStringLiteral("first"), rule));
        QCOMPARE(outcome.stored, qsizetype(3));
        outcome = apply(first, valueRules(QStringLiteral("again"), rule));
        QCOMPARE(outcome.stored, qsizetype(0));
        QCOMPARE(outcome.present, qsizetype(3));
        outcome = apply({first.last(), transaction("", 3), transaction("", 1)},
                        valueRules(QStringLiteral("next"), rule));
        QCOMPARE(outcome.present, qsizetype(2));
        QCOMPARE(fitids(), (QStringList{"first|1", "first|1", "first|2", "next|3"}));
    }

    // Only the rows on the statement's days are compared: a held row on its first or its
    // last day counts, whatever the rule.
    void heldOnTheStatementsEdges_data() {
        QTest::addColumn<ApplyRules::Duplicates>("rule");
        QTest::newRow("without FITIDs") << ApplyRules::Duplicates::ByFitid;
        QTest::newRow("by values") << ApplyRules::Duplicates::ByValues;
        QTest::newRow("by description") << ApplyRules::Duplicates::ByDescription;
    }
    void heldOnTheStatementsEdges() {
        QFETCH(ApplyRules::Duplicates, rule);
        const auto on = [](int month, int day, qint64 whole) {
            StatementLine line = transaction(QString(), whole);
            line.postDate = QDate(2006, month, day);
            line.period = month;
            return line;
        };
        const auto rules = [rule](const QString& batch) {
            return rule == ApplyRules::Duplicates::ByFitid ? fitidRules() : valueRules(batch, rule);
        };
        ApplyOutcome outcome =
            apply({on(2, 28, 1), on(3, 5, 2), on(3, 31, 3), on(4, 1, 4)}, rules("first"));
        QCOMPARE(outcome.stored, qsizetype(4));
        outcome = apply({on(3, 5, 2), on(3, 20, 5), on(3, 31, 3)}, rules("next"));
        QCOMPARE(outcome.present, qsizetype(2));
        QCOMPARE(outcome.stored, qsizetype(1));
    }

    // The account's FITIDs are found however the rows between the statement's first and
    // last FITID lie: read in one pass, or looked up line by line when many others lie
    // between or a FITID is not ASCII.
    void heldFitidsOfTheRange_data() {
        QTest::addColumn<QStringList>("held"); // FITID and account of each row held
        QTest::addColumn<int>("between");      // rows of another account from "F1-" on
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("stored");
        const QStringList three{"F1", "F5", "F9"};
        QTest::newRow("the range's first and last")
            << QStringList{"F1|A1", "F9|A1"} << 0 << three << QStringList{"F5"};
        QTest::newRow("many rows between")
            << QStringList{"F1|A1", "F9|A1"} << 3000 << three << QStringList{"F5"};
        QTest::newRow("another account's") << QStringList{"F5|B2"} << 10 << three << three;
        QTest::newRow("a held FITID twice in the statement")
            << QStringList{"F5|A1"} << 0 << QStringList{"F5", "F9", "F5"} << QStringList{"F9"};
        QTest::newRow("lines out of order")
            << QStringList{"F2|A1", "F8|A1"} << 0 << QStringList{"F9", "F2", "F1", "F8"}
            << QStringList{"F9", "F1"};
        QTest::newRow("a FITID not ASCII")
            << QStringList{"F\u00e9|A1"} << 0 << QStringList{"F1", "F\u00e9"} << QStringList{"F1"};
        QTest::newRow("a held FITID not ASCII in the range")
            << QStringList{"F5\u00e9|A1"} << 0 << three << three;
    }
    void heldFitidsOfTheRange() {
        QFETCH(QStringList, held);
        QFETCH(int, between);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, stored);
        f->database->Execute(
            QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n "
                           "WHERE k < %1) INSERT INTO Trans (Sequence, Year, Period, PostDate, "
                           "Amount, FITID, AccountID) SELECT k, 2006, 3, '2006-03-05', 10000, "
                           "printf('F1-%05d', k), 'B2' FROM n WHERE %1 > 0")
                .arg(between));
        qsizetype ownHeld = 0;
        for (const QString& row : std::as_const(held)) {
            const QStringList parts = row.split(u'|');
            f->database->Execute(QStringLiteral("INSERT INTO Trans (Sequence, Year, Period, "
                                                "PostDate, Amount, FITID, AccountID) VALUES (1, "
                                                "2006, 3, '2006-03-05', 10000, ?, ?)"),
                                 {parts.at(0), parts.at(1)});
            ownHeld += parts.at(1) == Account ? 1 : 0;
        }
        QList<StatementLine> statement;
        for (const QString& fitid : std::as_const(lines))
            statement << transaction(fitid, 2);
        const ApplyOutcome outcome = apply(statement, fitidRules());
        QCOMPARE(outcome.present, lines.size() - stored.size());
        QStringList rows;
        for (const ImportFixture::Row& row : f->transactions(Account).mid(ownHeld))
            rows << row.fitid;
        QCOMPARE(rows, stored);
    }

    // A line that cannot be read, or that the database refuses, is listed with why; it ends
    // the apply or is left out alone, as the rules say.
    void refused_data() {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("stop at the first") << true << QStringList{"F1|1"};
        QTest::newRow("leave out alone") << false << QStringList{"F1|1", "F4|4"};
    }

    void refused() {
        QFETCH(bool, stop);
        QFETCH(QStringList, stored);
        f->database->connection().executeScript(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Trans WHEN NEW.FITID = 'F3' "
                           "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"));
        StatementLine refusedByDatabase = transaction("F3", 3);
        refusedByDatabase.category = QStringLiteral("Fuel");
        ApplyRules rules;
        rules.stopAtRefusal = stop;
        const ApplyOutcome outcome = apply({transaction("F1", 1), unreadable("F2", "D13/45/2006"),
                                            refusedByDatabase, transaction("F4", 4)},
                                           rules);
        QCOMPARE(fitids(), stored);
        QCOMPARE(outcome.stored, qsizetype(stored.size()));
        QVERIFY(!outcome.failure);
        QCOMPARE(outcome.refused.size(), qsizetype(stop ? 1 : 2));
        QCOMPARE(outcome.refused.first().source, QStringLiteral("D13/45/2006"));
        QCOMPARE(outcome.refused.first().reason, QStringLiteral("no date"));
        if (!stop) {
            QCOMPARE(outcome.refused.last().source, QStringLiteral("^F3"));
            QVERIFY2(outcome.refused.last().reason.contains(QStringLiteral("refused by the test")),
                     qPrintable(outcome.refused.last().reason));
        }
        // The refused line's budget row goes with it.
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Budget WHERE Category = 'Fuel'")),
                 0);
        // The month sums count what was stored, and follow the rows again afterwards.
        Connection& connection = f->database->connection();
        QCOMPARE(MonthSumRows(connection, true),
                 QStringList{QStringLiteral("A1 2006-3 ") + (stop ? "10000" : "50000")});
        f->database->Execute(QStringLiteral(
            "INSERT INTO Trans (AccountID, Year, Period, Amount) VALUES ('A1', 2006, 3, 5)"));
        QCOMPARE(MonthSumRows(connection, true), MonthSumRows(connection, false));
    }

    // A bad line whose FITID is held is skipped as present before its fault counts.
    void heldBadLineIsPresent() {
        apply({transaction("F2", 2)}, fitidRules());
        const ApplyOutcome outcome = apply(
            {transaction("F1", 1), unreadable("F2", "x"), transaction("F3", 3)}, fitidRules());
        QCOMPARE(outcome.present, qsizetype(1));
        QCOMPARE(outcome.refused.size(), qsizetype(0));
        QCOMPARE(outcome.stored, qsizetype(2));
    }

    // A database that cannot grow: the engine gives up the whole transaction, so the
    // outcome is the failure with the engine's message and nothing stored; nothing is thrown.
    void fullDatabaseIsTheFailure() {
        QList<StatementLine> lines;
        for (int i = 0; i < 2000; ++i)
            lines << transaction(QStringLiteral("T%1").arg(i), 1);
        const qint64 pages = f->count(QStringLiteral("PRAGMA page_count"));
        f->database->Execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 10));
        ApplyOutcome outcome;
        QVERIFY_THROWS_NO_EXCEPTION(outcome = apply(lines, fitidRules()));
        QVERIFY(outcome.failure);
        QVERIFY2(outcome.failure->message().startsWith(QStringLiteral("database or disk is full")),
                 qPrintable(outcome.failure->message()));
        QCOMPARE(outcome.stored, qsizetype(0));
        QCOMPARE(outcome.refused.size(), qsizetype(0));
        QVERIFY(f->transactionCount(Account) < 2000);
        Connection& connection = f->database->connection();
        QCOMPARE(MonthSumRows(connection, true), MonthSumRows(connection, false));
    }

    // The rows an apply stores in bulk wait to be indexed until the next search, which finds
    // them; the insert trigger is back for the rows after it, and undoing and redoing the
    // apply takes them out and back.
    void storedRowsAreSearchable() {
        Connection& connection = f->database->connection();
        f->database->History().Clear();
        apply({transaction("F1", 1, QStringLiteral("Window cleaner")), transaction("F2", 2),
               transaction("F3", 3, QString(), QStringLiteral("5531"))},
              fitidRules());
        QCOMPARE(SearchRows(connection, true), QStringList());
        FindCriteria cleaner;
        cleaner.text = QStringLiteral("cleaner");
        QCOMPARE(FindQuery::Find(connection, cleaner, 10).rows.size(), qsizetype(1));
        QCOMPARE(SearchRows(connection, true), SearchRows(connection, false));
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM TransSearchPending")), 0);
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM TransSearch WHERE TransSearch "
                                         "MATCH '\"cleaner\" OR \"5531\"'")),
                 2);
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = "
                                         "'TransSearchAdd'")),
                 1);
        f->database->History().CloseStep(QStringLiteral("Import"));
        f->database->Execute(QStringLiteral("INSERT INTO Trans (AccountID, Description) VALUES "
                                            "('A1', 'Typed later')"));
        QCOMPARE(SearchRows(connection, true), SearchRows(connection, false));
        f->database->History().CloseStep(QStringLiteral("New"));
        f->database->UndoStep();
        f->database->UndoStep();
        QCOMPARE(SearchRows(connection, true), QStringList());
        f->database->RedoStep();
        QCOMPARE(SearchRows(connection, true), SearchRows(connection, false));
        QCOMPARE(SearchRows(connection, true).size(), qsizetype(3));
    }
};

OTW_TEST(StatementApplyTest)
#include "StatementApplyTest.moc"
