/*
 * Drives the main window through its tree, toolbar and grid and checks that the three stay in
 * step. A test calls open() first, which builds a window over a database filled by SQL and fixes
 * the date taken as today; it then clicks, presses keys or triggers a button and compares the
 * view's state, the title, the grid and the recorded messages. The slots ending in _data supply
 * the rows for the slot of the same name, and cleanup() destroys the window after each row, so
 * nothing carries over. Where the number of refreshes matters, a spy on the model's reset signal
 * is created after the preparing steps, so that it counts just the action under test.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolBar>

namespace {

// Character code 1 joins the two parts of an account node's tag: the number of its view, then the
// account ID, as in "4", this character, "B1". The nodes for Net Worth, Budget and the account
// types carry the number alone.
const QChar Separator(1);

// The captions of the shown columns, in the order they are shown.
QStringList shownCaptions(OVGrid* grid) {
    // Display positions can differ from column numbers, so the pairs are sorted by position before
    // the captions are taken. In the budget, column 6 stands at position 8, behind columns 7 and
    // 8, and its caption "Group" therefore comes last.
    QList<QPair<int, QString>> shown;
    for (int column = 1; column <= grid->ColumnCount(); ++column)
        if (!grid->Column(column).Hidden())
            shown << qMakePair(grid->Column(column).DisplayPosition(),
                               grid->Column(column).Caption());
    std::sort(shown.begin(), shown.end());
    QStringList captions;
    for (const auto& [position, caption] : shown)
        captions << caption;
    return captions;
}

// Takes a pointer to a const getter of GridColumn, so one loop serves both Hidden and ReadOnly.
// The result holds column numbers from 1 upwards in ascending order, whatever the display order;
// expected lists must be written the same way.
QList<int> columnsWhere(OVGrid* grid, bool (GridColumn::*setting)() const) {
    QList<int> columns;
    for (int column = 1; column <= grid->ColumnCount(); ++column)
        if ((grid->Column(column).*setting)())
            columns << column;
    return columns;
}

// A stored value that differs from its display text is spelled out in the result. A test that
// expects plain texts thus also proves that the value written to the database is the text the
// person sees.
QStringList valueTexts(const GridColumn& column) {
    QStringList texts;
    for (const GridColumn::ValueItem& item : column.ValueItems()) {
        if (item.value.toText() != item.display)
            texts << QStringLiteral("value %1 shown as %2").arg(item.value.toText(), item.display);
        else
            texts << item.display;
    }
    return texts;
}

} // namespace

// The fixture exists only between open() and cleanup(); the helpers and tests dereference f
// without a check, so open() has to come before them.
class NavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    // The default date puts the window in period 1 of 2007, the month for which most expected row
    // counts of the household data are written. A test that passes another date starts in that
    // date's month instead.
    void open(const QString& sql = QString::fromUtf8(HouseholdSql),
              QDate today = QDate(2007, 1, 15)) {
        f = std::make_unique<WindowFixture>(sql, today);
        QVERIFY(f->loaded);
        QVERIFY(f->active);
    }
    // Finds the action by its object name, which is case-sensitive, and not by its caption. An
    // unknown key gives a null pointer.
    QAction* toolbarButton(const char* key) const {
        return f->window->Toolbar->findChild<QAction*>(QLatin1String(key));
    }

private slots:
    // Fixes the default locale so that dates and amounts are read and written alike on every
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Qt Test calls this after every data row too, also when the row failed, so the next one
    // starts with a new window and database.
    void cleanup() { f.reset(); }

    // Without accounts there are no type nodes, which leaves the two fixed nodes. Two spaces in
    // the outline stand for one level of the tree.
    void emptyDatabaseGivesNetWorthWithBudget() {
        open(QString());
        QCOMPARE(f->treeOutline(), QStringList({"Net Worth", "  Budget"}));
        QCOMPARE(clsView::NodeTag(f->node("Net Worth")), QString("1"));
        QCOMPARE(clsView::NodeTag(f->node("Budget")), QString("2"));
        QVERIFY(f->node("Net Worth")->isExpanded());
    }

    void typesInTextOrderWithAccountsByDescription() {
        // The rows are inserted in exactly the reverse of the expected order, so an outline that
        // merely followed insertion would fail.
        open("INSERT INTO Account (AccountID, Description, Type) VALUES "
             "('L2', 'Zed loan', 'Loan'), ('B2', 'Beta', 'Bank'), ('L1', 'Auto', 'Loan'), "
             "('B1', 'Alpha', 'Bank');");
        QCOMPARE(f->treeOutline(), QStringList({"Net Worth", "  Budget", "  Bank", "    Alpha",
                                                "    Beta", "  Loan", "    Auto", "    Zed loan"}));
        QCOMPARE(clsView::NodeTag(f->node("Bank")), QString("3"));
        QCOMPARE(f->node("Bank")->data(0, Qt::DisplayRole).toString(), QString("Bank"));
        QVERIFY(f->node("Bank")->isExpanded() && f->node("Loan")->isExpanded());
        QCOMPARE(clsView::NodeTag(f->node("Zed loan")), QString("6") + Separator + "L2");
        // The result is the node's place in the outline, counted from 1: Net Worth 1, Budget 2,
        // Bank 3, Alpha 4. Zero means not found, as for L1 below, which is a loan and so has a tag
        // starting with 6, not 4.
        QCOMPARE(f->view().FindTreeNodeByTag(QString("4") + Separator + "B1"), 4);
        QCOMPARE(f->view().FindTreeNodeByTag(QString("4") + Separator + "L1"), 0);
        // The type must match in case as well: "Bank" has a view, "bank" has none.
        QCOMPARE(clsView::ViewFromAccountType("bank"), ViewKind::None);
        QCOMPARE(clsView::ViewFromAccountType(""), ViewKind::None);
    }

    void creditCardAccountTag() {
        open();
        QTreeWidgetItem* visa = f->node("Visa");
        QCOMPARE(clsView::NodeTag(visa), QString("4") + Separator + "12345");
        // GetTreeNodeAccountInfo takes no node and answers for the current one, so Visa has to be
        // selected first. Part 0 is the text before the separator, part 1 the account ID after it.
        // A credit card shares view number 4 with bank and cash accounts.
        f->click(visa);
        QCOMPARE(f->tree()->currentItem(), visa);
        QCOMPARE(f->view().GetTreeNodeAccountInfo(0), QString("4"));
        QCOMPARE(f->view().GetTreeNodeAccountInfo(1), QString("12345"));
    }

    void clickingANodeShowsItsView_data() {
        // The row counts include the empty row at position 1 where new entries are typed. Net
        // Worth lists six accounts and therefore expects 7, while Savings with one transaction
        // expects 2.
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("accountType");
        QTest::addColumn<QString>("accountID");
        QTest::addColumn<int>("rows");
        // Net worth follows the grid's first row, the budget keeps what the register set.
        QTest::newRow("net worth") << "Net Worth" << 1 << "Bank"
                                   << "B1" << 7;
        QTest::newRow("budget") << "Budget" << 2 << "Bank"
                                << "B1" << 7;
        // A type node also sets the account ID, taken from an account in its list: for Credit Card
        // that is Visa's number.
        QTest::newRow("account type") << "Credit Card" << 3 << "Credit Card"
                                      << "12345" << 2;
        QTest::newRow("bank account") << "Savings" << 4 << "Bank"
                                      << "B2" << 2;
        QTest::newRow("cash account") << "Wallet" << 4 << "Cash"
                                      << "C1" << 2;
        QTest::newRow("investment account") << "Brokerage" << 5 << "Investment"
                                            << "I1" << 2;
        QTest::newRow("loan account") << "Mortgage" << 6 << "Loan"
                                      << "L1" << 3;
    }
    void clickingANodeShowsItsView() {
        QFETCH(QString, node);
        QFETCH(int, view);
        QFETCH(QString, accountType);
        QFETCH(QString, accountID);
        QFETCH(int, rows);
        open();
        // Starting from Checking gives the view a known account, Bank and B1, before the node
        // under test is clicked. The budget case depends on this, since it expects those two
        // values to be left as they were.
        f->click("Checking");
        QCOMPARE(f->view().View(), ViewKind::Register);
        f->click(node);
        QCOMPARE(f->view().View(), ViewKind(view));
        QCOMPARE(f->view().AccountType(), accountType);
        QCOMPARE(f->view().AccountID(), accountID);
        QCOMPARE(f->window->windowTitle(), node + " - Orvane Tillwright");
        QCOMPARE(f->grid()->RowCount(), rows);
        QVERIFY(f->ui.messages.isEmpty());
    }

    void clickOnTheShownNodeRefreshesOnce() {
        open();
        f->click("Checking");
        QCOMPARE(f->grid()->RowCount(), 5);
        // The row goes straight into the database, so the window can learn of it only by reading
        // again. Its year and period match the month on show; otherwise the row count would stay
        // at 5 even after a refresh.
        f->window->Globals().Database->Execute(
            "INSERT INTO Trans (Sequence, AccountID, Description, Amount, Category, Year, Period) "
            "VALUES (9, 'B1', 'Late entry', -10000, 'Food', 2007, 1)");
        // Created after the first click, so that click's own reset is not counted. Fewer than one
        // reset would leave the new row unseen, and more would mean the same data was loaded
        // twice.
        QSignalSpy refreshes(f->model(), &QAbstractItemModel::modelReset);
        f->click("Checking");
        QCOMPARE(refreshes.size(), 1);
        QCOMPARE(f->grid()->RowCount(), 6);
    }

    // People move through the tree with the keys; the grid follows as for a click.
    void keyboardSelectionActsAsAClick() {
        open();
        // The click gives the tree the keyboard focus as well as a known starting node; the key
        // events below are sent to the tree.
        f->click("Net Worth");
        QVERIFY(f->tree()->hasFocus());
        QTest::keyClick(f->tree(), Qt::Key_Down);
        QCOMPARE(f->view().View(), ViewKind::Budget);
        QCOMPARE(f->window->windowTitle(), QString("Budget - Orvane Tillwright"));
        // The types are in text order, so the last node is Mortgage, the one account under Loan.
        // That is why Key_Up then lands on the Loan node itself and not on another account.
        QTest::keyClick(f->tree(), Qt::Key_End);
        QCOMPARE(f->view().View(), ViewKind::Loan);
        QCOMPARE(f->view().AccountID(), QString("L1"));
        QCOMPARE(f->window->windowTitle(), QString("Mortgage - Orvane Tillwright"));
        QTest::keyClick(f->tree(), Qt::Key_Up);
        QCOMPARE(f->view().View(), ViewKind::AccountsOfType);
        QCOMPARE(f->view().AccountType(), QString("Loan"));
        QTest::keyClick(f->tree(), Qt::Key_Home);
        QCOMPARE(f->view().View(), ViewKind::NetWorth);
        QCOMPARE(f->window->windowTitle(), QString("Net Worth - Orvane Tillwright"));
    }

    void collapsingTheTypeOfTheShownAccountShowsTheTypesList() {
        open();
        f->click("Checking");
        // Collapsing Bank hides the node whose register is shown, so the selection moves up to the
        // type and the view follows. The 3 rows are Checking, Savings and the row for new entries.
        f->node("Bank")->setExpanded(false);
        QCOMPARE(f->view().View(), ViewKind::AccountsOfType);
        QCOMPARE(f->view().AccountType(), QString("Bank"));
        QCOMPARE(f->window->windowTitle(), QString("Bank - Orvane Tillwright"));
        QCOMPARE(f->grid()->RowCount(), 3);
    }

    void collapsingAnotherNodeChangesNothing() {
        open();
        f->click("Checking");
        QSignalSpy refreshes(f->model(), &QAbstractItemModel::modelReset);
        // The shown account is under Bank, so closing Cash hides nothing that is selected. The spy
        // proves that the grid was not even reloaded with the same content.
        f->node("Cash")->setExpanded(false);
        QCOMPARE(refreshes.size(), 0);
        QCOMPARE(f->view().View(), ViewKind::Register);
        QCOMPARE(f->window->windowTitle(), QString("Checking - Orvane Tillwright"));
    }

    void backAndForwardRefreshOnce_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("rows");
        // Both cases cross the turn of the year, where the period wraps and the year has to change
        // with it: 1 of 2007 goes back to 12 of 2006. Checking has no transactions in December
        // 2006, which leaves the row for new entries.
        QTest::newRow("back from January 2007") << QDate(2007, 1, 20) << "Back" << 12 << 2006 << 1;
        QTest::newRow("forward from December 2006")
            << QDate(2006, 12, 20) << "Forward" << 1 << 2007 << 5;
    }
    void backAndForwardRefreshOnce() {
        QFETCH(QDate, today);
        QFETCH(QString, key);
        QFETCH(int, period);
        QFETCH(int, year);
        QFETCH(int, rows);
        open(QString::fromUtf8(HouseholdSql), today);
        f->click("Checking");
        QSignalSpy refreshes(f->model(), &QAbstractItemModel::modelReset);
        // The step changes the period, the year and the two toolbar fields that show them. One
        // reset in total means that updating those fields did not set off further refreshes.
        toolbarButton(key.toLatin1().constData())->trigger();
        QCOMPARE(refreshes.size(), 1);
        QCOMPARE(f->view().Period(), period);
        QCOMPARE(f->view().Year(), year);
        // The period number is read from the item's data, so the check does not depend on the
        // item's index or on the month's name.
        QCOMPARE(f->window->cmbPeriod->currentData().toInt(), period);
        QCOMPARE(f->window->txtYear->text(), QString::number(year));
        QCOMPARE(f->grid()->RowCount(), rows);
        QCOMPARE(f->window->windowTitle(), QString("Checking - Orvane Tillwright"));
    }

    void toolbarWaitsForAnInvalidRow_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("link") << "Link";
        QTest::newRow("back") << "Back";
        QTest::newRow("forward") << "Forward";
    }
    void toolbarWaitsForAnInvalidRow() {
        QFETCH(QString, key);
        open();
        // Row 1 is the one for new entries. With a description but no account number it cannot be
        // stored, so a button that would move away from it has to be refused.
        f->focusCell(1, 1);
        WindowFixture::type("Pension");
        WindowFixture::press(Qt::Key_Tab);
        QSignalSpy refreshes(f->model(), &QAbstractItemModel::modelReset);
        toolbarButton(key.toLatin1().constData())->trigger();
        // Runs the event loop for a moment so that a second message, a late refresh or a delayed
        // opening of the address would be caught by the counts below.
        QTest::qWait(20);
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages[0].text, QString("Please enter an account #."));
        QCOMPARE(f->ui.messages[0].icon, UiServices::Icon::Critical);
        // The three buttons have different effects, and the checks cover them together: no address
        // opened for Link, no reset and an unchanged period for Back and Forward.
        QVERIFY(f->ui.opened.isEmpty());
        QCOMPARE(refreshes.size(), 0);
        QCOMPARE(f->view().Period(), 1);
        QCOMPARE(f->grid()->Current().Position, 1);
        QCOMPARE(f->grid()->ColumnValue(1), Variant(u"Pension"));
        // Tab had left column 1 for column 2; the refusal moves the person on to column 3, Account
        // #, the cell that still needs a value.
        QCOMPARE(f->grid()->CurrentColumn(), 3);
        // The model counts rows from 0, so this is the header of grid row 1. The pencil shows that
        // the typed text is still there, unsaved.
        QCOMPARE(f->model()->headerData(0, Qt::Vertical).toString(), QString("\u270E"));
    }

    void viewLayouts_data() {
        // Shown and hidden columns add up to the column count, for the register 6 + 6 = 12. The
        // captions follow the display order, whereas the hidden and read-only lists hold column
        // numbers in ascending order.
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<QList<int>>("readOnly");
        QTest::addColumn<QString>("totalsLabel");
        QTest::addColumn<bool>("secondTotal");
        QTest::newRow("net worth")
            << "Net Worth" << 6
            << QStringList{"Description", "Type", "Account #", "Opening Balance", "Current Balance"}
            << QList<int>{6} << QList<int>{5} << "Total Net Worth:" << true;
        QTest::newRow("budget") << "Budget" << 8
                                << QStringList{"Category", "Budgeted", "Actual", "Difference",
                                               "Group"}
                                << QList<int>{3, 4, 5} << QList<int>{} << "Month to date:" << true;
        QTest::newRow("accounts of a type")
            << "Bank" << 6
            << QStringList{"Description", "Account #", "Opening Balance", "Current Balance"}
            << QList<int>{5, 6} << QList<int>{4} << "Totals:" << true;
        QTest::newRow("register") << "Checking" << 12
                                  << QStringList{"Date",    "Description", "Amount",
                                                 "Check #", "Category",    "Notes"}
                                  << QList<int>{7, 8, 9, 10, 11, 12} << QList<int>{}
                                  << "Balance:" << false;
        QTest::newRow("investment")
            << "Brokerage" << 9
            << QStringList{"Symbol",         "Name",       "Purchase Date", "Quantity",
                           "Purchase Price", "Last Price", "Total"}
            << QList<int>{8, 9} << QList<int>{} << "Total Investment:" << false;
        QTest::newRow("loan") << "Mortgage" << 7
                              << QStringList{"Description", "Original Amount", "Paid Amount",
                                             "Interest %", "Balance"}
                              << QList<int>{5, 6} << QList<int>{} << "Total Loans:" << false;
    }
    void viewLayouts() {
        QFETCH(QString, node);
        QFETCH(int, columns);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, hidden);
        QFETCH(QList<int>, readOnly);
        QFETCH(QString, totalsLabel);
        QFETCH(bool, secondTotal);
        open();
        f->click(node);
        OVGrid* grid = f->grid();
        QCOMPARE(grid->ColumnCount(), columns);
        QCOMPARE(shownCaptions(grid), captions);
        QCOMPARE(columnsWhere(grid, &GridColumn::Hidden), hidden);
        QCOMPARE(columnsWhere(grid, &GridColumn::ReadOnly), readOnly);
        QCOMPARE(f->window->lblTotal->text(), totalsLabel);
        QCOMPARE(f->window->txtTotal2->isVisible(), secondTotal);
        QVERIFY(f->window->txtTotal->isVisible());
        // The budget is the one view here that groups its rows; a grouping left behind by another
        // view would show up in this line.
        QCOMPARE(grid->GroupCount() > 0, node == "Budget");
    }

    void budgetColumnsAndGroups() {
        open();
        f->click("Budget");
        OVGrid* grid = f->grid();
        // Columns 7 and 8 are Actual and Difference. They have no database field behind them, so
        // their type and alignment cannot come from one and are checked here.
        for (int computed : {7, 8}) {
            QCOMPARE(grid->Column(computed).DataField(), QString());
            QCOMPARE(grid->Column(computed).DataType(), int(GridColumn::Double));
            QCOMPARE(grid->Column(computed).Alignment(), Qt::AlignRight | Qt::AlignVCenter);
        }
        // Moving column 6 to the end shifts 7 and 8 one place to the left, which gives the order
        // Category, Budgeted, Actual, Difference, Group.
        QCOMPARE(grid->Column(7).DisplayPosition(), 6);
        QCOMPARE(grid->Column(8).DisplayPosition(), 7);
        QCOMPARE(grid->Column(6).DisplayPosition(), 8);
        // The filter keeps the group captions, which end in the number of items, and drops the
        // footer lines. The counts add up to 6, one less than the budget's 7 rows, as the row for
        // new entries belongs to no group.
        const QStringList captions = f->groupLines().filter(" items)");
        QCOMPARE(captions, QStringList({"(none) (1 items)", "Food (1 items)", "Home (2 items)",
                                        "Income (1 items)", "Savings (1 items)"}));
        QCOMPARE(grid->StyleBackColor("GroupFooter"), grid->palette().color(QPalette::Button));
    }

    void dropDownLists() {
        open();
        const GridColumn& type = f->grid()->Column(2);
        QCOMPARE(type.DropDownKind(), int(GridColumn::ClosedList));
        QCOMPARE(type.DropDownRows(), 5);
        QCOMPARE(valueTexts(type),
                 QStringList({"Bank", "Cash", "Credit Card", "Investment", "Loan"}));
        // Row 2 is used because row 1 is the one for new entries. Once editing starts the editor
        // holds the focus, which is how the test gets hold of it.
        f->focusCell(2, 2);
        f->grid()->SetEditing(true);
        auto* typeEditor = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(typeEditor);
        QVERIFY(!typeEditor->isEditable());
        // Gives up the edit so that no open editor is in the way when the next view is clicked.
        WindowFixture::press(Qt::Key_Escape);

        f->click("Checking");
        const GridColumn& category = f->grid()->Column(5);
        QCOMPARE(category.DropDownKind(), int(GridColumn::ComboList));
        QCOMPARE(category.DropDownRows(), 5);
        QCOMPARE(category.DropDownWidth(), 2000.0);
        QStringList categories = valueTexts(category);
        // The order of the list is not under test, so it is sorted before comparing. Checking is
        // absent as the account on show, and Brokerage and Mortgage do not appear either: the
        // transfers offered are to bank, credit card and cash accounts.
        categories.sort();
        // After the budget's categories, the other accounts a row can be a transfer to.
        QCOMPARE(categories, QStringList({"(none)", "Food", "Holiday", "Rent", "Salary",
                                          "Utilities", "[Savings]", "[Visa]", "[Wallet]"}));
        f->focusCell(2, 5);
        f->grid()->SetEditing(true);
        // In an editable combo box the focus may lie on the inner line edit, whose parent is the
        // combo box, or on the combo box itself. Both are tried.
        QWidget* focus = QApplication::focusWidget();
        auto* categoryEditor = qobject_cast<QComboBox*>(focus ? focus->parentWidget() : nullptr);
        if (!categoryEditor)
            categoryEditor = qobject_cast<QComboBox*>(focus);
        QVERIFY(categoryEditor);
        QVERIFY(categoryEditor->isEditable());
        WindowFixture::press(Qt::Key_Escape);

        // A month without budget lines offers only the transfers.
        toolbarButton("Forward")->trigger();
        QCOMPARE(f->grid()->Column(5).ValueItems().size(), 3);
        toolbarButton("Back")->trigger();
        // The first Back returns from February to January, the second reaches December 2006, whose
        // budget has Food and Gifts. The transfers stay the same in all three months.
        toolbarButton("Back")->trigger();
        categories = valueTexts(f->grid()->Column(5));
        categories.sort();
        QCOMPARE(categories, QStringList({"Food", "Gifts", "[Savings]", "[Visa]", "[Wallet]"}));
    }

    // Columns take their share of the grid's width at every window size; a totals box sits
    // under its column, as wide as the column less two pixels or to the grid's right edge
    // less three. A last column set to 0 takes the rest of the grid.
    void columnWidthsAndTotalsBoxes_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<double>>("fractions");
        // The column that takes up the remaining width, or 0 where no such column is checked. It
        // has no fraction of its own.
        QTest::addColumn<int>("fills");
        // Per box: the column it is under, the column whose width it takes (0: to the
        // grid's edge) and the pixels it is narrower; the second box's list may be empty.
        QTest::addColumn<QList<int>>("box");
        QTest::addColumn<QList<int>>("box2");
        QTest::newRow("net worth")
            << "Net Worth" << QList<int>{1, 2, 3, 4} << QList<double>{0.3, 0.1, 0.2, 0.2} << 5
            << QList<int>{4, 4, 2} << QList<int>{5, 0, 3};
        QTest::newRow("budget") << "Budget" << QList<int>{1, 2, 7, 8}
                                << QList<double>{0.25, 0.2, 0.2, 0.2} << 0 << QList<int>{2, 2, 2}
                                << QList<int>{7, 7, 2};
        // The second box, {4, 3, 3}, starts under column 4 but takes its width from column 3, less
        // three pixels. If column 3 were 140 pixels wide, the box would be 137.
        QTest::newRow("accounts of a type")
            << "Bank" << QList<int>{1, 2, 3} << QList<double>{0.4, 0.2, 0.2} << 4
            << QList<int>{3, 3, 2} << QList<int>{4, 3, 3};
        QTest::newRow("register") << "Checking" << QList<int>{1, 2, 3, 4, 5}
                                  << QList<double>{0.12, 0.3, 0.1, 0.1, 0.1} << 0
                                  << QList<int>{3, 3, 2} << QList<int>{};
        QTest::newRow("investment") << "Brokerage" << QList<int>{1, 2, 3, 4, 5, 6}
                                    << QList<double>{0.1, 0.3, 0.1, 0.1, 0.1, 0.1} << 0
                                    << QList<int>{7, 0, 3} << QList<int>{};
        QTest::newRow("loan") << "Mortgage" << QList<int>{1, 2, 3, 4}
                              << QList<double>{0.4, 0.16, 0.16, 0.1} << 7 << QList<int>{7, 0, 3}
                              << QList<int>{};
    }
    void columnWidthsAndTotalsBoxes() {
        QFETCH(QString, node);
        QFETCH(QList<int>, columns);
        QFETCH(QList<double>, fractions);
        QFETCH(int, fills);
        QFETCH(QList<int>, box);
        QFETCH(QList<int>, box2);
        open();
        f->click(node);
        QTableView* table = f->table();
        QHeaderView* header = table->horizontalHeader();
        // Adds up the offsets from the grid down to the header section, so that the result can be
        // compared with the x of a totals box. The table counts columns from 0, the tests from 1.
        // Sections are addressed by column number, so the budget's reordered columns need no
        // special case.
        auto columnLeft = [&](int column) {
            return f->grid()->x() + table->x() + table->frameWidth() +
                   table->verticalHeader()->width() + header->sectionViewportPosition(column - 1);
        };
        auto checkBox = [&](const QLineEdit* total, const QList<int>& at) {
            const int width = at[1] > 0
                                  ? table->columnWidth(at[1] - 1) - at[2]
                                  : f->grid()->x() + f->grid()->width() - columnLeft(at[0]) - at[2];
            // One pixel of tolerance allows for rounding a fraction of the width. A box whose
            // column starts beyond the grid's edge would get a negative width, so 0 is expected
            // then.
            QVERIFY2(qAbs(total->x() - columnLeft(at[0])) <= 1 &&
                         qAbs(total->width() - qMax(0, width)) <= 1,
                     qPrintable(QString("%1 at %2 wide %3, expected %4 wide %5")
                                    .arg(total->objectName())
                                    .arg(total->x())
                                    .arg(total->width())
                                    .arg(columnLeft(at[0]))
                                    .arg(width)));
        };
        // The second size shows that the widths are worked out anew when the window changes, not
        // just when a view is loaded.
        for (int windowWidth : {1000, 760}) {
            f->window->resize(windowWidth, 600);
            // The layout may follow the resize only after events have run, so this waits until the
            // grid has taken what the tree leaves, less four pixels. Measuring earlier could
            // compare the old widths.
            QTRY_COMPARE(f->grid()->width(),
                         f->window->centralWidget()->width() - f->window->TreeView->width() - 4);
            // The fractions apply to the width without the row headers. With 700 pixels shared, a
            // column of 0.3 is 210 wide.
            const double shared = f->grid()->width() - table->verticalHeader()->width();
            for (int i = 0; i < columns.size(); ++i)
                QVERIFY(qAbs(table->columnWidth(columns[i] - 1) - shared * fractions[i]) <= 1);
            // The right edge of the filling column must meet the viewport's edge exactly, since it
            // also absorbs the rounding of the others.
            if (fills > 0)
                QCOMPARE(header->sectionViewportPosition(fills - 1) +
                             header->sectionSize(fills - 1),
                         table->viewport()->width());
            checkBox(f->window->txtTotal, box);
            if (!box2.isEmpty())
                checkBox(f->window->txtTotal2, box2);
        }
    }

    void linkOpensTheBankAddress_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<bool>("canOpen");
        QTest::addColumn<QString>("opened");
        QTest::newRow("no settings file") << "" << true << "";
        QTest::newRow("no BankUrl") << "[Settings]\nOther=1\n" << true << "";
        QTest::newRow("empty BankUrl") << "[Settings]\nBankUrl=\n" << true << "";
        QTest::newRow("address with a scheme")
            << "[Settings]\nBankUrl=https://www.bank.example/login?a=1\n"
            << true << "https://www.bank.example/login?a=1";
        QTest::newRow("address without a scheme")
            << "[Settings]\nBankUrl=www.bank.example/login?a=1\n"
            << true << "http://www.bank.example/login?a=1";
        QTest::newRow("address the desktop cannot open") << "[Settings]\nBankUrl=not an address\n"
                                                         << false << "http://not an address";
    }
    void linkOpensTheBankAddress() {
        QFETCH(QString, ini);
        QFETCH(bool, canOpen);
        QFETCH(QString, opened);
        open();
        // Sets how the simulated desktop answers. A request is recorded in ui.opened even when the
        // answer is a failure, which is why both outcomes compare that list.
        f->ui.desktopOpens = canOpen;
        // The settings are written when the window is already open, so the test passes only if the
        // address is read at the moment of the click. The file object closes at the end of this
        // block, which puts the text on disk before the button is triggered.
        if (!ini.isEmpty()) {
            QFile file(QDir(f->folder.path()).filePath("ovtw.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ini.toUtf8());
        }
        toolbarButton("Link")->trigger();
        if (opened.isEmpty()) {
            QVERIFY(f->ui.opened.isEmpty());
            QCOMPARE(f->ui.messages.size(), 1);
            QCOMPARE(f->ui.messages[0].text, QString("You have not yet set your bank's URL, "
                                                     "please do so from Tools|Options..."));
            QCOMPARE(f->ui.messages[0].icon, UiServices::Icon::Exclamation);
            QCOMPARE(f->ui.messages[0].buttons, UiServices::Buttons::Ok);
        } else {
            QCOMPARE(f->ui.opened, QStringList{opened});
            // The message about a failed opening may arrive only once the event loop runs, so this
            // waits before counting.
            QTest::qWait(10);
            // What the desktop cannot open is named; the stored address stays as typed.
            QCOMPARE(f->ui.messages.size(), canOpen ? 0 : 1);
            if (!canOpen)
                QCOMPARE(f->ui.messages[0].text, "The desktop could not open '" + opened + "'.");
            // Compares the whole file, which shows that a scheme added for opening is not written
            // back to the settings.
            QFile file(QDir(f->folder.path()).filePath("ovtw.ini"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()), ini);
        }
    }
};

OTW_TEST(NavigationTest)
#include "NavigationTest.moc"
