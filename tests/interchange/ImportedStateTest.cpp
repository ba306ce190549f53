/*
 * Checks which state a transaction ends up with after a bank statement is brought in. Before each
 * test, init builds a new fixture holding account A1 with two rows put in by plain SQL, one
 * without a state and one reconciled. The tests then send lines through ApplyStatement directly,
 * or a whole file through the fixture's import, and compare the table as "description:state"
 * texts. In those texts 0 is no state, 1 is cleared and 2 is reconciled.
 */
#include "ImportFixture.h"
#include "Reconciliation.h"
#include "StatementApply.h"
#include "TestMain.h"

using namespace modImport;
using Reconciliation::State;

// What the bank reports comes in cleared; rows typed in, or held before, keep their state.
class ImportedStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ImportFixture> f;

    // Each transaction's description with its state, in the order they were stored.
    QStringList states() {
        QStringList rows;
        Recordset rs;
        // The left join keeps a transaction that has no TransState row, and COALESCE turns its
        // missing state into 0. An inner join would drop the typed row from the list.
        f->database->Fill(rs,
                          QStringLiteral("SELECT Description, COALESCE(State, 0) FROM Trans LEFT "
                                         "JOIN TransState ON TransState.TransID = Trans.TransID "
                                         "ORDER BY Trans.TransID"),
                          true);
        for (; !rs.IsEOF(); rs.MoveNext())
            rows << rs.Value(0).toText() + u':' + rs.Value(1).toText();
        return rows;
    }

    void addTyped(qint32 sequence, const QString& description, const QString& fitid, State state) {
        f->database->Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, PostDate, "
                                            "Description, Amount, FITID, Year, Period) VALUES "
                                            "(?, 'A1', '2007-01-02', ?, -10000, ?, 2007, 1)"),
                             {sequence, description, fitid});
        // A row without a state gets no TransState record at all. Otherwise the last inserted row
        // id is still that of the Trans row above, so nothing else may be inserted between the two
        // statements.
        if (state != State::None)
            f->database->Execute(QStringLiteral("INSERT INTO TransState VALUES (?, ?)"),
                                 {f->database->connection().lastInsertRowid(), qint32(state)});
    }

    static StatementLine line(const QString& fitid, const QString& description,
                              const QString& error = QString()) {
        // A line with a non-empty error stands for one the reader could not make sense of, which
        // the apply refuses.
        StatementLine line;
        line.fitid = fitid;
        line.postDate = QDate(2007, 1, 5);
        line.year = 2007;
        line.period = 1;
        line.amount = Currency::fromWhole(-3);
        line.description = description;
        line.category = QStringLiteral("Food");
        line.error = error;
        return line;
    }

private slots:
    void init() {
        f = std::make_unique<ImportFixture>();
        f->addAccount(QStringLiteral("A1"), QStringLiteral("Checking"));
        addTyped(1, QStringLiteral("Typed"), QString(), State::None);
        // F1 is the FITID that the held line in appliedRowsAreCleared repeats, so that line meets
        // this row.
        addTyped(2, QStringLiteral("Reconciled before"), QStringLiteral("F1"), State::Reconciled);
    }
    void cleanup() { f.reset(); }

    // Only the rows the apply stores are marked: not a line held already, nor one refused.
    void appliedRowsAreCleared() {
        ImportedStatement statement;
        statement.lines = {line(QStringLiteral("F1"), QStringLiteral("Held")),
                           line(QStringLiteral("F2"), QStringLiteral("New")),
                           line(QStringLiteral("F3"), QString(), QStringLiteral("no date")),
                           line(QStringLiteral("F4"), QStringLiteral("Newer"))};
        ApplyRules rules;
        // The refused F3 comes before F4, so stopping at a refusal would keep F4 from being
        // reached.
        rules.stopAtRefusal = false;
        const ApplyOutcome outcome =
            ApplyStatement(*f->database, statement, QStringLiteral("A1"), rules);
        // Of four lines, F1 is held already and F3 is refused, which leaves F2 and F4.
        QCOMPARE(outcome.stored, qsizetype(2));
        QCOMPARE(states(), QStringList({"Typed:0", "Reconciled before:2", "New:1", "Newer:1"}));
    }

    void importedFilesAreCleared_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("OFX") << "bank.ofx"
                             << QByteArray("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n"
                                           "<OFX><ACCTID>A1\r\n<STMTTRN><TRNTYPE>DEBIT\r\n"
                                           "<DTPOSTED>20070104\r\n<TRNAMT>-12.50\r\n<FITID>V1\r\n"
                                           "<NAME>Books\r\n</STMTTRN></OFX>\r\n");
        QTest::newRow("QIF") << "bank.qif"
                             << QByteArray("!Type:Bank\r\nD01/04/2007\r\nT-12.50\r\nPBooks\r\n"
                                           "^\r\n");
    }
    void importedFilesAreCleared() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        // The QIF text names no account, so the answer supplies A1; the OFX text carries A1
        // itself.
        f->host.answer = [](QString& accountID) {
            accountID = QStringLiteral("A1");
            return true;
        };
        f->importFile(f->writeFile(name, bytes));
        QCOMPARE(states(), QStringList({"Typed:0", "Reconciled before:2", "Books:1"}));
    }
};

OTW_TEST(ImportedStateTest)
#include "ImportedStateTest.moc"
