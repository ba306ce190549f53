/*
 * Checks the main window against a small household database: which of six menu commands are
 * enabled for a tree node, grid row and focus, what the delete question says, that declining it
 * changes nothing, and what the two total boxes show. open() builds a new window fixture from SQL
 * and cleanup() destroys it after each test row, so cases share no data, though the default locale
 * outlives them. The tests select a tree node first and a grid cell after it, since the node
 * decides which rows exist. Questions land in ui.messages, where their text, icon and buttons are
 * read.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

namespace {

// The status text expected while the grid is active, even with a cell already open for editing.
const QString GridHint = QStringLiteral("Double click or press F2 to edit cell content.");
const QString TreeHint = QStringLiteral("Select an item to work with.");

} // namespace

class CommandStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    // The SQL passed in replaces the household data rather than adding to it. A test that wants
    // both has to concatenate them, as answeringNoTouchesNothing does, while
    // totalsInTheUsersLocale runs on a single account.
    void open(const QString& sql = QString::fromUtf8(HouseholdSql)) {
        f = std::make_unique<WindowFixture>(sql);
        QVERIFY(f->loaded);
        QVERIFY(f->active);
    }
    // New, Delete, Move To Previous Month, Move To Next Month, Split, Export, as letters.
    QString enabledCommands() const {
        // Each command keeps its place in the string and a disabled one becomes a dash, so a
        // mismatch shows at once which command is wrong. N-PXS- means that Delete and Export are
        // disabled and the other four enabled.
        QString letters;
        const frmController& w = *f->window;
        for (const auto& [action, letter] :
             {std::pair{w.mnuE_New, 'N'}, std::pair{w.mnuE_Delete, 'D'},
              std::pair{w.mnuE_MovePrev, 'P'}, std::pair{w.mnuE_MoveNext, 'X'},
              std::pair{w.mnuE_Split, 'S'}, std::pair{w.mnuF_Export, 'E'}})
            letters += action->isEnabled() ? QChar(letter) : QChar(u'-');
        return letters;
    }
    QAction* toolbarButton(const char* key) const {
        return f->window->Toolbar->findChild<QAction*>(QLatin1String(key));
    }

private slots:
    // Expected texts such as 6,550.00 are in US format, so the locale is fixed before a window
    // exists; otherwise the results would depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { f.reset(); }

    void commandStates_data() {
        QTest::addColumn<QString>("node");
        // The current grid row by its text; empty for the new-record row.
        QTest::addColumn<QString>("row");
        // "grid", "editing" a cell of that row, or "tree".
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("states");
        QTest::addColumn<bool>("hasAccount");
        QTest::newRow("register, transaction") << "Checking"
                                               << "Grocer"
                                               << "grid"
                                               << "NDPXSE" << true;
        QTest::newRow("register, new-record row") << "Checking"
                                                  << ""
                                                  << "grid"
                                                  << "-----E" << true;
        // Editing turns off Delete and Export, while New, the two moves and Split stay available
        // for the stored transaction.
        QTest::newRow("register, editing a transaction") << "Checking"
                                                         << "Grocer"
                                                         << "editing"
                                                         << "N-PXS-" << true;
        QTest::newRow("register, editing the new row") << "Checking"
                                                       << ""
                                                       << "editing"
                                                       << "------" << true;
        // Grocer stays the current row, but with the focus in the tree the commands that act on a
        // row are off. New and Export remain, as the register's account is enough for them.
        QTest::newRow("register, tree") << "Checking"
                                        << "Grocer"
                                        << "tree"
                                        << "N----E" << true;
        QTest::newRow("cash register, tree") << "Wallet"
                                             << "Deli"
                                             << "tree"
                                             << "N----E" << true;
        QTest::newRow("net worth, bank account") << "Net Worth"
                                                 << "Savings"
                                                 << "grid"
                                                 << "ND---E" << true;
        QTest::newRow("net worth, credit card") << "Net Worth"
                                                << "Visa"
                                                << "grid"
                                                << "ND---E" << true;
        // A loan account can be deleted but not exported, unlike the bank account and the card
        // above, although the view does have an account here.
        QTest::newRow("net worth, loan account") << "Net Worth"
                                                 << "Mortgage"
                                                 << "grid"
                                                 << "ND----" << true;
        QTest::newRow("net worth, editing a bank account") << "Net Worth"
                                                           << "Savings"
                                                           << "editing"
                                                           << "N-----" << true;
        // There is no account behind the new-record row of this view, so Export is off too. In a
        // register the same row keeps Export, because the account comes from the node.
        QTest::newRow("net worth, new-record row") << "Net Worth"
                                                   << ""
                                                   << "grid"
                                                   << "------" << false;
        QTest::newRow("net worth, tree") << "Net Worth"
                                         << "Checking"
                                         << "tree"
                                         << "N----E" << true;
        QTest::newRow("accounts of a type, account") << "Cash"
                                                     << "Wallet"
                                                     << "grid"
                                                     << "ND---E" << true;
        QTest::newRow("accounts of a type, new-record row") << "Cash"
                                                            << ""
                                                            << "grid"
                                                            << "------" << false;
        QTest::newRow("budget, category") << "Budget"
                                          << "Food"
                                          << "grid"
                                          << "ND----" << false;
        QTest::newRow("budget, tree") << "Budget"
                                      << "Food"
                                      << "tree"
                                      << "N-----" << false;
        QTest::newRow("investment, holding") << "Brokerage"
                                             << "ACME"
                                             << "grid"
                                             << "ND----" << true;
        QTest::newRow("loan, loan") << "Mortgage"
                                    << "House"
                                    << "grid"
                                    << "ND----" << true;
    }
    void commandStates() {
        QFETCH(QString, node);
        QFETCH(QString, row);
        QFETCH(QString, focus);
        QFETCH(QString, states);
        QFETCH(bool, hasAccount);
        open();
        f->click(node);
        // The register is searched by the description in column 2; the other views tested here
        // have their identifying text in column 1.
        const int column = f->view().View() == ViewKind::Register ? 2 : 1;
        // Position 1 is the new-record row and the stored rows follow it. positionOf gives 0 for a
        // text it does not find, so the check below stops a case whose row is missing instead of
        // letting it run on some other cell.
        const qint32 position = row.isEmpty() ? 1 : f->positionOf(column, row);
        QVERIFY(position > 0);
        // The cell is focused in the tree case as well, so that a current row exists there and the
        // case differs from the grid one just in where the focus is.
        f->focusCell(position, column);
        if (focus == "editing") {
            f->grid()->SetEditing(true);
            QVERIFY(f->grid()->Editing());
        } else if (focus == "tree") {
            f->tree()->setFocus();
        }
        QVERIFY(f->view().GridActive() == (focus != "tree"));
        QCOMPARE(enabledCommands(), states);
        QCOMPARE(f->view().HasAccount(), hasAccount);
        QCOMPARE(f->window->statusText->text(), focus == "tree" ? TreeHint : GridHint);
        QCOMPARE(toolbarButton("New")->isEnabled(), f->window->mnuE_New->isEnabled());
        QCOMPARE(toolbarButton("Delete")->isEnabled(), f->window->mnuE_Delete->isEnabled());
        QVERIFY(f->ui.messages.isEmpty());
    }

    // The export command works on the account of the current row of the net worth view.
    void netWorthRowBecomesTheCurrentAccount() {
        open();
        // No node is clicked, as the window opens on the net worth view. Moving to Visa makes
        // 12345 the current account, which can be exported; moving on to Brokerage changes it to
        // I1, an account without export.
        f->focusCell(f->positionOf(1, "Visa"), 1);
        QCOMPARE(f->view().AccountID(), QString("12345"));
        QCOMPARE(f->view().AccountType(), QString("Credit Card"));
        QVERIFY(f->window->mnuF_Export->isEnabled());
        f->focusCell(f->positionOf(1, "Brokerage"), 1);
        QCOMPARE(f->view().AccountID(), QString("I1"));
        QVERIFY(!f->window->mnuF_Export->isEnabled());
    }

    void movingWithinARowKeepsTheStates() {
        open();
        f->click("Checking");
        f->focusCell(2, 1);
        QCOMPARE(enabledCommands(), QString("NDPXSE"));
        // Set by hand so that a recomputation would show.
        f->window->mnuE_Split->setEnabled(false);
        // Another column of row 2 must leave the hand-made state alone. Moving to the row at
        // position 3 then enables Split again, which shows that the states are recomputed on a
        // change of row.
        f->grid()->Col(3);
        QVERIFY(!f->window->mnuE_Split->isEnabled());
        f->grid()->MoveToRowKey(f->grid()->RowAt(3).Key);
        QVERIFY(f->window->mnuE_Split->isEnabled());
    }

    void answeringNoTouchesNothing_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("row");
        // What the question says after its first line; empty for the first line alone.
        QTest::addColumn<QString>("hidden");
        QTest::newRow("transaction") << "Checking" << 2 << "Grocer"
                                     << "";
        QTest::newRow("holding") << "Brokerage" << 1 << "ACME"
                                 << "";
        QTest::newRow("budget category with transactions") << "Budget" << 1 << "Food"
                                                           << "";
        // In these cases the questions about accounts add a second line that counts what the
        // deletion would hide: transactions, loans for a loan account or holdings for an
        // investment account, with a singular form for one and separate wording for none.
        QTest::newRow("account with transactions")
            << "Net Worth" << 1 << "Checking"
            << "The account \"Checking\" has 4 transactions. They will no longer be shown.";
        QTest::newRow("account with one transaction")
            << "Net Worth" << 1 << "Wallet"
            << "The account \"Wallet\" has 1 transaction. It will no longer be shown.";
        QTest::newRow("card without transactions") << "Net Worth" << 1 << "Visa"
                                                   << "The account \"Visa\" has no transactions.";
        QTest::newRow("loan account")
            << "Net Worth" << 1 << "Mortgage"
            << "The account \"Mortgage\" has 2 loans. They will no longer be shown.";
        QTest::newRow("investment account in its type's view")
            << "Investment" << 1 << "Brokerage"
            << "The account \"Brokerage\" has 1 holding. It will no longer be shown.";
        // X9 has an empty description, so the row is found by its number in the AccountID column
        // and the question has to name the account by number.
        QTest::newRow("account without a description")
            << "Net Worth" << int(NetWorth::AccountID) << "X9"
            << "The account numbered X9 has no transactions.";
    }
    void answeringNoTouchesNothing() {
        QFETCH(QString, node);
        QFETCH(int, column);
        QFETCH(QString, row);
        QFETCH(QString, hidden);
        open(QString::fromUtf8(HouseholdSql) +
             "INSERT INTO Account (AccountID, Description, Type) VALUES ('X9', '', 'Cash');");
        f->click(node);
        // The snapshots are taken after the node click, so a change of view cannot account for a
        // later difference.
        const QString before = f->dump();
        const QStringList tree = f->treeOutline();
        const qint32 rows = f->grid()->RowCount();
        f->focusCell(f->positionOf(column, row), column);
        // No Yes is queued in ui.answers, and the deletion is expected to stop after its one
        // question.
        f->window->mnuE_Delete->trigger();
        QCOMPARE(f->ui.messages.size(), 1);
        const QString question = QStringLiteral("Are you sure you want to delete this record?");
        QCOMPARE(f->ui.messages[0].text, hidden.isEmpty() ? question : question + u'\n' + hidden);
        QCOMPARE(f->ui.messages[0].icon, UiServices::Icon::Question);
        QCOMPARE(f->ui.messages[0].buttons, UiServices::Buttons::YesNo);
        QCOMPARE(f->dump(), before);
        QCOMPARE(f->grid()->RowCount(), rows);
        QCOMPARE(f->treeOutline(), tree);
        QVERIFY(f->positionOf(column, row) > 0);
    }

    // A number typed into the row and not stored is given up by the deletion: the question
    // is about the account as stored, not about the account the typed number names.
    void deletionQuestionNamesTheStoredAccount() {
        open();
        f->click("Net Worth");
        f->focusCell(f->positionOf(NetWorth::Description, "Wallet"), NetWorth::AccountID);
        // Puts Visa's number into Wallet's row without storing it. EnableDisable() then takes the
        // account from the row as displayed, so the view says 12345 although the stored number is
        // still C1.
        f->grid()->SetColumnValue(NetWorth::AccountID, Variant(QStringLiteral("12345")));
        f->view().EnableDisable();
        QCOMPARE(f->view().AccountID(), QString("12345"));
        f->window->mnuE_Delete->trigger();
        QCOMPARE(f->ui.messages.size(), 1);
        QVERIFY2(f->ui.messages[0].text.endsWith(
                     "The account \"Wallet\" has 1 transaction. It will no longer be shown."),
                 qPrintable(f->ui.messages[0].text));
        // The row is back to its stored number after the question, and the view's account follows
        // it to C1.
        QCOMPARE(f->view().AccountID(), QString("C1"));
    }

    void totalsInTheUsersLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("total2");
        // Amounts are stored in ten-thousandths: 12345000 is 1,234.50, and the current balance of
        // -1,254.50 added to it gives the -20.00 of the second box.
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "1,234.50"
                                 << "-20.00";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "1.234,50"
                                << "-20,00";
    }
    void totalsInTheUsersLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, total);
        QFETCH(QString, total2);
        // Set before the window is built, so that the totals are formatted under it, and restored
        // before the comparisons, because a failing QCOMPARE returns at once and would leave later
        // tests with the German format.
        QLocale::setDefault(locale);
        // Opening balances of 1234.50 and a net worth of -20.
        open("INSERT INTO Account (AccountID, Description, Type, OpeningBalance, CurrentBalance) "
             "VALUES ('A', 'Checking', 'Bank', 12345000, -12545000);");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(f->window->txtTotal->text(), total);
        QCOMPARE(f->window->txtTotal2->text(), total2);
    }

    void totalsFollowTheView_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("total2");
        QTest::newRow("net worth") << "Net Worth"
                                   << "620.00"
                                   << "620.00";
        // The first box is the sum budgeted, -200 - 600 + 1,200 + 300 = 700, and the second the
        // sum of the actual amounts, -87.70 - 80 + 950.50 = 782.80. GridEventsTest checks the same
        // sums by group in its footers.
        QTest::newRow("budget, excluded account left out") << "Budget"
                                                           << "700.00"
                                                           << "782.80";
        QTest::newRow("accounts of a type") << "Bank"
                                            << "600.00"
                                            << "600.00";
        QTest::newRow("register") << "Checking"
                                  << "895.30"
                                  << "0.00";
        QTest::newRow("investment") << "Brokerage"
                                    << "6,550.00"
                                    << "0.00";
        // The balances of the two loans, 3,300 and 165,000, add up to the first box; the second
        // stays at zero.
        QTest::newRow("loans") << "Mortgage"
                               << "168,300.00"
                               << "0.00";
    }
    void totalsFollowTheView() {
        QFETCH(QString, node);
        QFETCH(QString, total);
        QFETCH(QString, total2);
        open();
        f->click(node);
        QCOMPARE(f->window->txtTotal->text(), total);
        QCOMPARE(f->window->txtTotal2->text(), total2);
    }
};

OTW_TEST(CommandStateTest)
#include "CommandStateTest.moc"
