/*
 * Enters transfers through the register grid with key presses and cell edits, then checks the
 * database, the other account's register and the undo steps. A category in square brackets names
 * another account: storing such a row makes a matching row there, with the amount's sign turned,
 * and two entries in TransferLink. Each test builds a new window, so balances start from the same
 * figures. Amounts read by SQL are ten-thousandths of a unit, so -3000000 stands for -300.00.
 */
#include "BudgetQueries.h"
#include "TableDump.h"
#include "TestMain.h"
#include "ViewColumns.h"
#include "WindowFixture.h"

#include <QAction>
#include <QLineEdit>

// Transfers typed in the register of one account, as a person types them.
class TransfersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    // Reads the list of the register on screen, so the account has to be clicked first.
    QStringList categoryItems() const {
        QStringList items;
        for (const GridColumn::ValueItem& item : f->grid()->Column(Register::Category).ValueItems())
            items << item.display;
        return items;
    }
    qint64 integer(const QString& sql) const { return f->scalar(sql).toInt64(); }
    // The rows of the tables the user edits, and the links, to compare whole states.
    QStringList dump() const {
        QStringList rows = DumpTables(f->window->Globals().Database->connection());
        // Folds the links into a single string, in the form 5>6,6>5 for two of them, so that a
        // lost or changed link shows up when two dumps are compared.
        rows << f->scalar("SELECT group_concat(TransID || '>' || OtherID) FROM TransferLink")
                    .toText();
        return rows;
    }
    // Types a new row in the register shown and stores it.
    void typeRow(const QString& description, const QString& amount, const QString& category) {
        f->focusCell(1, Register::Description);
        WindowFixture::type(description);
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::type(amount);
        WindowFixture::press(Qt::Key_Tab);
        // The second Tab steps over the column between the amount and the category.
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::type(category);
        // The date is set in the cell and not typed. It has to be there before Return, which
        // stores the row.
        f->grid()->SetColumnValue(Register::PostDate, QDate(2007, 1, 20));
        WindowFixture::press(Qt::Key_Return);
        // The row must go in without a message. The delete test relies on this when it expects
        // exactly one message afterwards.
        QVERIFY(f->ui.messages.isEmpty());
    }
    // Changes a cell of the row with that description in the register shown, and stores it.
    void editRow(const QString& description, int column, const Variant& value) {
        // Focusing the row by its description makes it the current one, which SetColumnValue and
        // Update then work on. The description should therefore occur once in the register shown.
        f->focusCell(f->positionOf(Register::Description, description), Register::Description);
        f->grid()->SetColumnValue(column, value);
        QVERIFY(f->grid()->Update());
    }

private slots:
    // Amounts are typed and compared as text such as 645.30, so the decimal point must not depend
    // on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->loaded);
        // Key presses need a window that holds the keyboard focus, so a test stops here if the
        // window did not become active.
        QVERIFY(f->active);
    }
    void cleanup() { f.reset(); }

    // The budget's categories first, as they were, then every other register account.
    void categoryListOffersTheOtherAccounts() {
        f->click("Checking");
        const QStringList budgeted =
            BudgetQueries::Categories(*f->window->Globals().Database, 2007, 1);
        QCOMPARE(budgeted.size(), 6);
        // The account on screen is left out of its own list: Checking does not offer [Checking],
        // and Visa below does not offer [Visa].
        QCOMPARE(categoryItems(), budgeted + QStringList({"[Savings]", "[Visa]", "[Wallet]"}));
        f->click("Visa");
        // Skips the six budget categories, whose number was checked above.
        QCOMPARE(categoryItems().mid(6), (QStringList{"[Checking]", "[Savings]", "[Wallet]"}));
    }

    void typedTransferStaysInStepAndIsDeletedWhole() {
        f->click("Checking");
        typeRow("To savings", "-250", "[Savings]");
        // One transfer is held as two link rows.
        QCOMPARE(integer("SELECT COUNT(*) FROM TransferLink"), 2);
        // A transfer is not spending, so its bracketed name must not turn up as a budget category.
        QCOMPARE(integer("SELECT COUNT(*) FROM Budget WHERE Category = '[Savings]'"), 0);
        // The month's balance of 895.30, less the 250 moved out.
        QCOMPARE(f->window->txtTotal->text(), QString("645.30"));
        // Savings stood at -999.00 and gains 250.00, which leaves -749.00.
        QCOMPARE(integer("SELECT CurrentBalance FROM Account WHERE AccountID = 'B2'"), -7490000);

        f->click("Savings");
        const qint32 other = f->positionOf(Register::Description, "To savings");
        QVERIFY(other > 0);
        QCOMPARE(f->cellText(other, Register::Category), QString("[Checking]"));
        // Positions on the grid and rows of the data are counted apart, so RowAt translates before
        // the value is fetched. The 250 that left Checking arrives here as a positive amount.
        QCOMPARE(f->grid()->DBArrayValue(f->grid()->RowAt(other).DataRow, Register::Amount),
                 Variant(Currency::fromWhole(250)));
        QCOMPARE(
            f->grid()->DBArrayValue(f->grid()->RowAt(other).DataRow, Register::PostDate).toDate(),
            QDate(2007, 1, 20));

        // Either side's amount and date carry over to the other.
        editRow("To savings", Register::Amount, Currency::fromWhole(300));
        editRow("To savings", Register::PostDate, QDate(2007, 1, 22));
        // The edit was made in Savings, and the query reads the row in Checking: 300 coming in
        // there is -300 going out here.
        QCOMPARE(integer("SELECT Amount FROM Trans WHERE AccountID = 'B1' AND Description = 'To "
                         "savings'"),
                 -3000000);
        QCOMPARE(f->scalar("SELECT PostDate FROM Trans WHERE AccountID = 'B1' AND Description = "
                           "'To savings'")
                     .toText(),
                 QString("2007-01-22"));
        // Checking held 795.30 before the transfer, and 795.30 less 300 is 495.30.
        QCOMPARE(integer("SELECT CurrentBalance FROM Account WHERE AccountID = 'B1'"), 4953000);

        f->click("Checking");
        // Taken after the edits and just before the deletion, since a single undo has to lead back
        // to exactly this state.
        const QStringList stored = dump();
        f->focusCell(f->positionOf(Register::Description, "To savings"), Register::Description);
        // The answer is queued beforehand because the question comes up while the delete command
        // is still running.
        f->ui.answers << UiServices::Answer::Yes;
        f->window->mnuE_Delete->trigger();
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages[0].text,
                 QString("Are you sure you want to delete this record?\nThis is a transfer: its "
                         "other side in \"Savings\" is deleted as well."));
        // Both sides carry the same description, so a count of zero shows that neither was left
        // behind.
        QCOMPARE(integer("SELECT COUNT(*) FROM Trans WHERE Description = 'To savings'"), 0);
        QCOMPARE(integer("SELECT COUNT(*) FROM TransferLink"), 0);
        // Both accounts are back at their balances from before the transfer, -999.00 and 795.30.
        QCOMPARE(integer("SELECT CurrentBalance FROM Account WHERE AccountID = 'B2'"), -9990000);
        QCOMPARE(integer("SELECT CurrentBalance FROM Account WHERE AccountID = 'B1'"), 7953000);
        const QStringList deleted = dump();

        // One step brings both sides back with their link, and takes them again.
        QCOMPARE(f->window->mnuE_Undo->text(), QString("&Undo Delete Record"));
        f->window->mnuE_Undo->trigger();
        QCOMPARE(dump(), stored);
        f->window->mnuE_Redo->trigger();
        QCOMPARE(dump(), deleted);
    }

    // Answering No leaves both sides.
    void deleteAnsweredNoKeepsBothSides() {
        f->click("Wallet");
        typeRow("Cash back", "40", "[Visa]");
        f->focusCell(f->positionOf(Register::Description, "Cash back"), Register::Description);
        f->ui.answers << UiServices::Answer::No;
        f->window->mnuE_Delete->trigger();
        // One row in Wallet and its counterpart in Visa.
        QCOMPARE(integer("SELECT COUNT(*) FROM Trans WHERE Description = 'Cash back'"), 2);
        QCOMPARE(integer("SELECT COUNT(*) FROM TransferLink"), 2);
    }

    void categoryChangedAwayTakesTheOtherSide() {
        f->click("Checking");
        typeRow("Card bill", "-80", "[Visa]");
        editRow("Card bill", Register::Category, QStringLiteral("[Wallet]"));
        // The counterpart is the row whose category points back at Checking. It now sits in
        // Wallet, whose account is C1.
        QCOMPARE(f->scalar("SELECT AccountID FROM Trans WHERE Category = '[Checking]'").toText(),
                 QString("C1"));
        // The first counterpart must be gone from Visa, whose balance returns to zero.
        QCOMPARE(integer("SELECT CurrentBalance FROM Account WHERE AccountID = '12345'"), 0);
        // An ordinary category ends the transfer: the typed row stays, while its counterpart and
        // the links go.
        editRow("Card bill", Register::Category, QStringLiteral("Food"));
        QCOMPARE(integer("SELECT COUNT(*) FROM Trans WHERE Description = 'Card bill'"), 1);
        QCOMPARE(integer("SELECT COUNT(*) FROM TransferLink"), 0);
        // Wallet is back at its own -12.50.
        QCOMPARE(integer("SELECT CurrentBalance FROM Account WHERE AccountID = 'C1'"), -125000);
        // One step for each edit.
        f->window->mnuE_Undo->trigger();
        QCOMPARE(integer("SELECT COUNT(*) FROM TransferLink"), 2);
        // Only the change to Food is undone, so the transfer to Wallet is there again: -12.50 plus
        // 80.00 is 67.50.
        QCOMPARE(integer("SELECT CurrentBalance FROM Account WHERE AccountID = 'C1'"), 675000);
    }
};

OTW_TEST(TransfersTest)
#include "TransfersTest.moc"
