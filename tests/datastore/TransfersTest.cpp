/*
 * Checks how a row whose category is another account's description in brackets gets a mirror row
 * in that account, and how the pair holds together through edits, deletion, month moves, splits,
 * undo and redo. Tests write to Trans with plain SQL and then call Transfers::KeepInStep or
 * Transfers::RemoveSide themselves, since an insert or update alone makes and changes no other
 * side. KeepInStep settles only the other account's stored balance, so the row's own account is
 * brought up to date separately where a test needs it. Results are read back with raw queries, in
 * the same whole units that Currency::fromUnits takes.
 */
#include "Transfers.h"
#include "BudgetQueries.h"
#include "FakeCurrentRow.h"
#include "ReportQueries.h"
#include "Statement.h"
#include "StoreFixture.h"
#include "TableDump.h"
#include "TestMain.h"

#include <functional>

using Edit = std::function<void(clsDatabase&)>;
// A std::function has to be known to Qt's meta-type system before addColumn and QFETCH can carry
// it.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(std::optional<QString>)

class TransfersTest : public QObject, private StoreFixture {
    Q_OBJECT

    FakeCurrentRow mRow;

    // Adds a row booked in March 2006 and returns its TransID.
    qint64 addRow(const QString& account, const QString& category, qint64 amount,
                  const QString& date = QStringLiteral("2006-03-10")) {
        // Year and Period are fixed at 2006 and 3 whatever the date is, so a test can make the
        // booking differ from the date. The check number and FITID are filled in to show that the
        // other side does not inherit them.
        mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, SubSequence, AccountID, "
                                    "PostDate, Description, Amount, CheckID, Category, PayeeName, "
                                    "Year, Period, FITID) VALUES (?, 0, ?, ?, 'Card payment', ?, "
                                    "'101', ?, 'note', 2006, 3, 'F1')"),
                     {mDb->GetNextSequence(), account, date, amount, category});
        // Must be read before anything else is inserted on this connection, or it would give that
        // row's number.
        return mDb->connection().lastInsertRowid();
    }
    // A row made a transfer as a new register row is.
    qint64 addTransfer(const QString& account, const QString& category, qint64 amount) {
        // The row has to be in the table first, because KeepInStep is given nothing but its
        // number.
        const qint64 id = addRow(account, category, amount);
        // No earlier category is passed, which is how a new row differs from an edited one.
        Transfers::KeepInStep(*mDb, id);
        updateBalance(account);
        return id;
    }
    // What the grid does for the row's own account.
    void updateBalance(const QString& account) {
        // The view is always the register here, whatever mView holds at the time.
        ViewKind view = ViewKind::Register;
        QString id = account;
        mDb->UpdateBalance(view, id);
    }

    // Gives the first column of the first row, or a default Variant when the query finds no row.
    Variant scalar(const QString& sql, const QList<Variant>& params = {}) {
        Statement query(mDb->connection(), sql);
        query.bind(params);
        return query.step() ? query.value(0, FieldType::Unknown) : Variant();
    }
    // A table name cannot be bound as a parameter, so it is joined into the SQL text; callers pass
    // fixed names.
    qint64 count(const QString& table) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt64();
    }
    // A row as "account|date|description|amount|check|category|year-period|fitid".
    QString row(qint64 id) {
        // In SQLite, joining a NULL with || makes the whole text NULL. An expected text with
        // nothing between two bars therefore also proves that the column holds an empty string and
        // not NULL.
        return scalar(QStringLiteral("SELECT AccountID || '|' || PostDate || '|' || Description "
                                     "|| '|' || Amount || '|' || CheckID || '|' || Category || "
                                     "'|' || Year || '-' || Period || '|' || FITID FROM Trans "
                                     "WHERE TransID = ?"),
                      {id})
            .toText();
    }
    qint64 amountOf(qint64 id) {
        return scalar(QStringLiteral("SELECT Amount FROM Trans WHERE TransID = ?"), {id}).toInt64();
    }
    // Reads the stored figure and does not add up the rows, so a test sees whether the code under
    // test updated it.
    qint64 balance(const QString& account) {
        return scalar(QStringLiteral("SELECT CurrentBalance FROM Account WHERE AccountID = ?"),
                      {account})
            .toInt64();
    }
    // Returns 0 when the row is in no transfer. Numbers that SQLite gives out itself start at 1 in
    // an empty table, so 0 cannot be mistaken for a row here.
    qint64 otherOf(qint64 id) {
        const std::optional<Transfers::Side> other = Transfers::OtherSide(*mDb, id);
        return other ? other->transID : 0;
    }
    // Every row and every link, to compare whole states.
    QStringList dump() {
        QStringList rows = DumpTables(mDb->connection());
        // Sorted by TransID so that two equal states give equal lists, whatever order the links
        // were written in.
        Statement links(mDb->connection(),
                        QStringLiteral("SELECT TransID || '>' || OtherID FROM TransferLink "
                                       "ORDER BY TransID"));
        while (links.step())
            rows << links.value(0, FieldType::Text).toText();
        return rows;
    }

private slots:
    void init() {
        // QtTest runs all the tests on one object, so the view and the grid's row must be reset
        // here or a change made by one test would reach the next.
        mView = FixedViewState();
        mView.view = ViewKind::Register;
        mView.accountID = QStringLiteral("CHK");
        mRow.cells.clear();
        openStore(&mRow);
        // Checking, Visa Card and Wallet can be sides of a transfer, while Brokerage is there as
        // an account that cannot. The budget line for [Visa Card] lets the budget tests have
        // actual spending under a category that looks like a transfer.
        mDb->connection().executeScript(QStringLiteral(
            "INSERT INTO Account (AccountID, Description, Type, OpeningBalance, BudgetInclude) "
            "VALUES ('CHK', 'Checking', 'Bank', 0, 1), ('VISA', 'Visa Card', 'Credit Card', 0, "
            "1), ('CASH', 'Wallet', 'Cash', 0, 0), ('INV', 'Brokerage', 'Investment', 0, 1);"
            "INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES (2006, 3, "
            "'Food', 'Food', -1000000), (2006, 3, '[Visa Card]', 'Imported', 0);"));
    }
    void cleanup() { closeStore(); }

    // An empty account stands for "names no other side". The match is exact: it needs the brackets
    // and the same case, and the account must be neither the row's own nor an investment account.
    void accountNamedByACategory_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("account");
        QTest::newRow("credit card") << "[Visa Card]"
                                     << "VISA";
        QTest::newRow("cash") << "[Wallet]"
                              << "CASH";
        QTest::newRow("the row's own account") << "[Checking]" << QString();
        QTest::newRow("investment account") << "[Brokerage]" << QString();
        QTest::newRow("no such account") << "[Savings]" << QString();
        QTest::newRow("other case") << "[visa card]" << QString();
        QTest::newRow("without brackets") << "Visa Card" << QString();
    }
    void accountNamedByACategory() {
        QFETCH(QString, category);
        QFETCH(QString, account);
        // value_or turns the missing result into an empty string, so one column can hold both
        // kinds of expectation.
        QCOMPARE(Transfers::AccountNamed(*mDb, category, QStringLiteral("CHK")).value_or(QString()),
                 account);
    }

    void categoriesOfTheOtherRegisterAccounts() {
        // The names come back in brackets, in the form a category has. The account asked about and
        // the investment account are missing from both lists.
        QCOMPARE(Transfers::CategoriesBesides(*mDb, QStringLiteral("CHK")),
                 (QStringList{"[Visa Card]", "[Wallet]"}));
        QCOMPARE(Transfers::CategoriesBesides(*mDb, QStringLiteral("CASH")),
                 (QStringList{"[Checking]", "[Visa Card]"}));
    }

    void newRowMakesTheOtherSide() {
        // The row of -500000 in CHK gives a row of 500000 in VISA whose category is [Checking], so
        // each side names the other's account.
        const qint64 id = addTransfer("CHK", "[Visa Card]", -500000);
        const qint64 other = otherOf(id);
        QVERIFY(other > 0);
        // The link must be found from both ends, which is why one transfer makes two rows in
        // TransferLink.
        QCOMPARE(otherOf(other), id);
        QCOMPARE(row(other), QString("VISA|2006-03-10|Card payment|500000||[Checking]|2006-3|"));
        // The typed row took sequence 1, so the other side gets the next number and does not share
        // it.
        QCOMPARE(scalar("SELECT Sequence FROM Trans WHERE TransID = ?", {other}).toInt64(), 2);
        QCOMPARE(Transfers::OtherSide(*mDb, id)->accountDescription, QString("Visa Card"));
        // The other account's stored balance follows; the row's own is the caller's.
        QCOMPARE(balance("VISA"), 500000);
        QCOMPARE(count("TransferLink"), 2);
    }

    // The other side is booked in the month of the row's date, not of the row's booking.
    void otherSideIsBookedInTheMonthOfTheDate() {
        // addRow books this row in period 3 although its date is in April, so the two months
        // differ.
        const qint64 id = addRow("CHK", "[Wallet]", -10000, "2006-04-02");
        Transfers::KeepInStep(*mDb, id);
        QCOMPARE(row(otherOf(id)),
                 QString("CASH|2006-04-02|Card payment|10000||[Checking]|2006-4|"));
    }

    // With no earlier category a row counts as new, and it stays plain only if its category names
    // no other register account. In the last case the earlier category equals the present one: an
    // unlinked row whose bracketed text did not change is not turned into a transfer by some other
    // edit.
    void rowsThatStayPlain_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<std::optional<QString>>("before");
        QTest::newRow("ordinary category") << "Food" << std::optional<QString>();
        QTest::newRow("own account") << "[Checking]" << std::optional<QString>();
        QTest::newRow("investment account") << "[Brokerage]" << std::optional<QString>();
        QTest::newRow("imported bracketed text kept")
            << "[Visa Card]" << std::optional<QString>("[Visa Card]");
    }
    void rowsThatStayPlain() {
        QFETCH(QString, category);
        QFETCH(std::optional<QString>, before);
        const qint64 id = addRow("CHK", category, -500000);
        Transfers::KeepInStep(*mDb, id, before);
        // One row and no links shows that nothing was made in another account either.
        QCOMPARE(count("TransferLink"), 0);
        QCOMPARE(count("Trans"), 1);
    }

    void changedToAnAccountNameBecomesATransfer() {
        const qint64 id = addRow("CHK", "Food", -500000);
        mDb->Execute("UPDATE Trans SET Category = '[Visa Card]' WHERE TransID = ?", {id});
        // The earlier category differs from the one now stored, and this change is what turns an
        // existing plain row into a transfer.
        Transfers::KeepInStep(*mDb, id, QStringLiteral("Food"));
        QCOMPARE(row(otherOf(id)).section(u'|', 0, 0), QString("VISA"));
    }

    // The link has no leading side, so the same edit is made once from each end.
    void eitherSideKeepsTheOtherInStep_data() {
        QTest::addColumn<bool>("editOtherSide");
        QTest::newRow("the row typed") << false;
        QTest::newRow("its other side") << true;
    }
    void eitherSideKeepsTheOtherInStep() {
        QFETCH(bool, editOtherSide);
        const qint64 first = addTransfer("CHK", "[Visa Card]", -500000);
        const qint64 second = otherOf(first);
        const qint64 edited = editOtherSide ? second : first;
        const qint64 follower = editOtherSide ? first : second;
        // Read before the update and passed on as the earlier category, so KeepInStep sees a
        // change of amount and date but not of category.
        const QString category = Transfers::CategoryOf(*mDb, edited);
        mDb->Execute("UPDATE Trans SET Amount = 123400, PostDate = '2006-03-28', Description = "
                     "'Edited' WHERE TransID = ?",
                     {edited});
        Transfers::KeepInStep(*mDb, edited, category);
        // The follower takes the edited amount with its sign turned: 123400 on one side gives
        // -123400 on the other, whichever side was edited.
        QCOMPARE(amountOf(follower), -123400);
        // Amount and date follow; the description and the month booked in stay.
        QCOMPARE(scalar("SELECT PostDate || Description || Period FROM Trans WHERE TransID = ?",
                        {follower})
                     .toText(),
                 QString("2006-03-28Card payment3"));
        // Only the follower's account is checked, because KeepInStep leaves the edited row's own
        // balance to its caller.
        QCOMPARE(balance(editOtherSide ? "CHK" : "VISA"), -123400);
    }

    void categoryChangedAwayRemovesTheOtherSide() {
        const qint64 id = addTransfer("CHK", "[Visa Card]", -500000);
        mDb->Execute("UPDATE Trans SET Category = 'Food' WHERE TransID = ?", {id});
        // Food names no account, so the linked row goes along with both links, and VISA falls from
        // 500000 back to 0.
        Transfers::KeepInStep(*mDb, id, QStringLiteral("[Visa Card]"));
        QCOMPARE(count("Trans"), 1);
        QCOMPARE(count("TransferLink"), 0);
        QCOMPARE(balance("VISA"), 0);
    }

    void categoryChangedToAnotherAccountMovesTheOtherSide() {
        const qint64 id = addTransfer("CHK", "[Visa Card]", -500000);
        const qint64 other = otherOf(id);
        mDb->Execute("UPDATE Trans SET Category = '[Wallet]' WHERE TransID = ?", {id});
        Transfers::KeepInStep(*mDb, id, QStringLiteral("[Visa Card]"));
        // The other side keeps its TransID and changes account; it is not deleted and made anew.
        // Both accounts must be settled: VISA goes back to 0 and CASH gets the 500000.
        QCOMPARE(otherOf(id), other);
        QCOMPARE(row(other).section(u'|', 0, 0), QString("CASH"));
        QCOMPARE(balance("VISA"), 0);
        QCOMPARE(balance("CASH"), 500000);
    }

    // A renamed account keeps its transfers: the old name in brackets still links them.
    void renamedAccountKeepsItsTransfers() {
        const qint64 id = addTransfer("CHK", "[Visa Card]", -500000);
        mDb->Execute("UPDATE Account SET Description = 'Blue Card' WHERE AccountID = 'VISA'");
        mDb->Execute("UPDATE Trans SET Amount = -700000 WHERE TransID = ?", {id});
        // [Visa Card] no longer names any account, yet it is both the earlier and the present
        // category. With the category unchanged, the existing link decides and the other side
        // still follows to 700000.
        Transfers::KeepInStep(*mDb, id, QStringLiteral("[Visa Card]"));
        QCOMPARE(amountOf(otherOf(id)), 700000);
    }

    void deletingEitherSideForgetsTheLink() {
        const qint64 id = addTransfer("CHK", "[Visa Card]", -500000);
        // The other side's number must be fetched before the delete, because the links go together
        // with the row.
        const qint64 other = otherOf(id);
        mDb->Execute("DELETE FROM Trans WHERE TransID = ?", {id});
        QCOMPARE(count("TransferLink"), 0);
        // Deleting one side drops the links but leaves the other row standing. RemoveSide takes
        // that row out and settles its account.
        Transfers::RemoveSide(*mDb, other);
        QCOMPARE(count("Trans"), 0);
        QCOMPARE(balance("VISA"), 0);
        // A later row that takes the freed number is no transfer.
        const qint64 reused = addRow("CHK", "Food", -1);
        // The table is empty again, so SQLite gives out the first number once more. A link left
        // behind would make this plain row look like a transfer.
        QCOMPARE(reused, id);
        QVERIFY(!Transfers::OtherSide(*mDb, reused));
    }

    // Spending is -20000 for Food and -30000 for the unlinked row, so -50000 in all; neither side
    // of the linked pair counts. Net worth comes to the same figure by another way: CHK holds
    // -550000 and VISA 500000.
    void transfersAreNoSpending() {
        addTransfer("CHK", "[Visa Card]", -500000);
        addRow("CHK", "Food", -20000);
        // An imported row with the same text is spending all the same.
        addRow("CHK", "[Visa Card]", -30000);
        // Two rows carry this category, one linked and one not. The text alone cannot tell them
        // apart, so the query has to go by the link.
        QCOMPARE(BudgetQueries::Actuals(*mDb, 2006, 3).value("[Visa Card]"),
                 Currency::fromUnits(-30000));
        QCOMPARE(BudgetQueries::ActualTransactions(*mDb, 2006, 3, "[Visa Card]").size(), 1);
        QCOMPARE(BudgetQueries::GroupActual(*mDb, 2006, 3, "Imported"),
                 Currency::fromUnits(-30000));
        mView.view = ViewKind::Budget;
        Currency budgeted;
        Currency actual;
        mDb->CalcTotals(budgeted, actual);
        QCOMPARE(actual, Currency::fromUnits(-50000));

        const auto month = ReportQueries::Period::Month(2006, 3);
        const auto all = ReportQueries::AccountFilter::All();
        QCOMPARE(ReportQueries::SpendingByCategory(*mDb, month, all).total,
                 Currency::fromUnits(-50000));
        // Only the other side of the transfer has the category [Checking], so no row may be left
        // under it.
        QCOMPARE(ReportQueries::TransactionsOf(*mDb, month, all, "[Checking]").size(), 0);
        QCOMPARE(ReportQueries::TransactionsOf(*mDb, month, all, "[Visa Card]").size(), 1);
        const QList<ReportQueries::IncomeExpenseMonth> flows =
            ReportQueries::IncomeExpense(*mDb, month, all);
        // The 500000 that arrived in VISA must not show up as income.
        QCOMPARE(flows.at(0).income, Currency());
        QCOMPARE(flows.at(0).expense, Currency::fromUnits(-50000));
        for (const ReportQueries::BudgetMonth& line :
             ReportQueries::BudgetAgainstActual(*mDb, month, all, false)) {
            QVERIFY2(line.name != "[Checking]", qPrintable(line.name));
            if (line.name == "[Visa Card]")
                QCOMPARE(line.actual, Currency::fromUnits(-30000));
        }
        // Both sides are real changes of what the household holds.
        QCOMPARE(ReportQueries::NetWorth(*mDb, month, all).at(0).netWorth,
                 Currency::fromUnits(-50000));
    }

    void transferIsNoBudgetCategory() {
        // The register shows CHK, so [Wallet] names another account and gets no budget line.
        // [Checking] is the row's own account, hence an ordinary category, and ValidRow adds a
        // line for it.
        mRow.cells = {{Register::Category, QStringLiteral("[Wallet]")}};
        int column = 0;
        QString message;
        QVERIFY(mDb->ValidRow(column, message));
        QCOMPARE(scalar("SELECT COUNT(*) FROM Budget WHERE Category = '[Wallet]'").toInt64(), 0);
        mRow.cells = {{Register::Category, QStringLiteral("[Checking]")}};
        QVERIFY(mDb->ValidRow(column, message));
        QCOMPARE(scalar("SELECT COUNT(*) FROM Budget WHERE Category = '[Checking]'").toInt64(), 1);
    }

    void movingATransferMovesBothSides_data() {
        QTest::addColumn<qint32>("increment");
        QTest::addColumn<QString>("months");
        QTest::newRow("next month") << 1 << "2006-4 2006-4";
        QTest::newRow("previous month") << -1 << "2006-2 2006-2";
    }
    // Both sides start in 2006-3, so an increment of 1 takes them to 2006-4 and -1 to 2006-2. The
    // link must survive the move.
    void movingATransferMovesBothSides() {
        QFETCH(qint32, increment);
        QFETCH(QString, months);
        const qint64 id = addTransfer("CHK", "[Visa Card]", -500000);
        // The grid's current row supplies the category of the row being moved.
        mRow.cells = {{Register::Category, QStringLiteral("[Visa Card]")}};
        mDb->MoveMonth(1, 0, increment);
        QCOMPARE(scalar("SELECT group_concat(Year || '-' || Period, ' ') FROM Trans").toText(),
                 months);
        QVERIFY(otherOf(id) > 0);
        // Moving a transfer must not add a budget line for its bracketed category in the new
        // month.
        QCOMPARE(scalar("SELECT COUNT(*) FROM Budget WHERE Period <> 3").toInt64(), 0);
    }

    // Each part stays a transfer, so the other account's balance stays as it was.
    void splittingATransferGivesEachPartAnOtherSide() {
        // The -500000 is split into -300000 and -200000, whose other sides are 300000 and 200000,
        // so VISA still holds 500000. Two pairs make four link rows.
        const qint64 id = addTransfer("CHK", "[Visa Card]", -500000);
        const qint32 part =
            mDb->SplitTransaction(1, 0, Currency::fromUnits(-300000), Currency::fromUnits(-200000));
        // SplitTransaction returns the new part's subsequence, and RowOf turns account, sequence
        // and subsequence into the TransID that the link needs.
        const qint64 added = *Transfers::RowOf(*mDb, "CHK", 1, part);
        QCOMPARE(amountOf(otherOf(id)), 300000);
        QCOMPARE(row(otherOf(added)),
                 QString("VISA|2006-03-10|Card payment (split #1)|200000||[Checking]|2006-3|"));
        QCOMPARE(balance("VISA"), 500000);
        QCOMPARE(count("TransferLink"), 4);
    }

    void splittingAPlainRowMakesNoTransfer() {
        addRow("CHK", "[Visa Card]", -500000);
        mDb->SplitTransaction(1, 0, Currency::fromUnits(-300000), Currency::fromUnits(-200000));
        // The bracketed text is copied to both parts, but since the row was not linked, neither
        // part becomes a transfer.
        QCOMPARE(count("TransferLink"), 0);
        QCOMPARE(count("Trans"), 2);
    }

    // QtTest runs this function before init, when the store for the test is not yet open. Each
    // edit therefore takes the database as a parameter.
    void undoAndRedoTakeBothSidesAndTheLinks_data() {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("made") << Edit([](clsDatabase& db) {
            db.Execute("INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, "
                       "Description, Amount, Category, Year, Period) VALUES (9, 0, 'CHK', "
                       "'2006-03-12', 'Top up', -1000, '[Wallet]', 2006, 3)");
            Transfers::KeepInStep(db, db.connection().lastInsertRowid());
        });
        QTest::newRow("amount changed") << Edit([](clsDatabase& db) {
            db.Execute("UPDATE Trans SET Amount = -9 WHERE TransID = 1");
            Transfers::KeepInStep(db, 1, QStringLiteral("[Visa Card]"));
        });
        QTest::newRow("moved to another account") << Edit([](clsDatabase& db) {
            db.Execute("UPDATE Trans SET Category = '[Wallet]' WHERE TransID = 1");
            Transfers::KeepInStep(db, 1, QStringLiteral("[Visa Card]"));
        });
        QTest::newRow("deleted") << Edit([](clsDatabase& db) {
            // Looked up first, since the delete on the next line also drops the link that leads
            // there.
            const qint64 other = Transfers::OtherSide(db, 1)->transID;
            db.Execute("DELETE FROM Trans WHERE TransID = 1");
            Transfers::RemoveSide(db, other);
        });
    }
    void undoAndRedoTakeBothSidesAndTheLinks() {
        QFETCH(Edit, edit);
        // The edits name TransID 1 outright, so this must hold for them to reach the transfer.
        QCOMPARE(addTransfer("CHK", "[Visa Card]", -500000), 1);
        // Closes the setup as a step of its own, so that the undo below takes back the edit alone.
        mDb->History().CloseStep("New Record");
        const QStringList before = dump();
        edit(*mDb);
        // The own account is settled before the step closes, so that the state kept in "after" has
        // both balances right.
        updateBalance("CHK");
        mDb->History().CloseStep("Edit Record");
        const QStringList after = dump();
        // An edit that changed nothing would make the comparisons below pass without proving
        // anything.
        QVERIFY(before != after);
        mDb->UndoStep();
        QCOMPARE(dump(), before);
        mDb->RedoStep();
        QCOMPARE(dump(), after);
    }
};

OTW_TEST(TransfersTest)
#include "TransfersTest.moc"
