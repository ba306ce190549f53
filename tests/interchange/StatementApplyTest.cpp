#include "StatementApply.h"
#include "ImportFixture.h"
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

ApplyRules valueRules(const QString& batch = QStringLiteral("batch 2")) {
    ApplyRules rules;
    rules.duplicates = ApplyRules::Duplicates::ByValues;
    rules.batchID = batch;
    rules.stopAtRefusal = false;
    return rules;
}

} // namespace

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

    // Held rows as either rule compares them: the ids, or the values of rows stored by an
    // earlier batch, the check number only when the line has one; the apply's own rows and
    // other accounts never count.
    void present_data() {
        QTest::addColumn<bool>("byFitid");
        QTest::addColumn<QString>("held"); // FITID, AccountID, PayeeName, CheckID
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("present");

        const QString one = QStringLiteral("batch 2|1");
        QTest::newRow("held FITID") << true << "'F1', 'A1', '', ''" << QStringList{"F2|2"} << 2;
        QTest::newRow("FITID of another account")
            << true << "'F1', 'B2', '', ''" << QStringList{"F1|1", "F2|2"} << 1;
        QTest::newRow("values of an earlier batch")
            << false << "'batch 1', 'A1', 'memo', ''" << QStringList{one} << 2;
        QTest::newRow("same check number")
            << false << "'batch 1', 'A1', 'memo', '8'" << QStringList() << 3;
        QTest::newRow("other check number")
            << false << "'batch 1', 'A1', 'memo', '7'" << QStringList{one} << 2;
        QTest::newRow("values of this batch")
            << false << "'batch 2', 'A1', 'memo', ''" << QStringList{one, one, one} << 0;
        QTest::newRow("other memo")
            << false << "'batch 1', 'A1', 'other', ''" << QStringList{one, one, one} << 0;
    }

    void present() {
        QFETCH(bool, byFitid);
        QFETCH(QString, held);
        QFETCH(QStringList, stored);
        QFETCH(int, present);
        f->database->Execute(QStringLiteral("INSERT INTO Trans (Sequence, Year, Period, "
                                            "PostDate, Amount, FITID, AccountID, PayeeName, "
                                            "CheckID) VALUES (1, 2006, 3, '2006-03-05', 10000, ") +
                             held + u')');
        const QString memo = QStringLiteral("memo");
        const QList<StatementLine> lines =
            byFitid ? QList<StatementLine>{transaction("F1", 1), transaction("F1", 1),
                                           transaction("F2", 2)}
                    : QList<StatementLine>{transaction("", 1, memo), transaction("", 1, memo),
                                           transaction("", 1, memo, "8")};
        const ApplyOutcome outcome = apply(lines, byFitid ? fitidRules() : valueRules());
        QCOMPARE(outcome.present, qsizetype(present));
        QCOMPARE(outcome.stored, qsizetype(stored.size()));
        QStringList rows = fitids();
        if (held.contains(QStringLiteral("'A1'")))
            rows.removeFirst();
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
    }
};

OTW_TEST(StatementApplyTest)
#include "StatementApplyTest.moc"
