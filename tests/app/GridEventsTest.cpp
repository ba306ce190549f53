/*
 * Exercises what the window does in answer to the grid: storing and refusing rows, deleting,
 * computing budget and loan columns, cell tips, group footers, and the New, Copy and Move
 * commands. Each test opens a household window for a chosen day, goes to a node or a cell, then
 * types keys, triggers actions or calls handlers, and compares the outcome in the grid, tree,
 * totals or database. A confirmation must be queued in ui.answers before the command that asks for
 * it. Rows inserted through Database->Execute reach the window when it next reads the data, and
 * several tests rely on that.
 */
#include "TestMain.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>

class GridEventsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    // The day decides which month the window shows; the totals expected for the household belong
    // to January 2007.
    void open(QDate today = QDate(2007, 1, 15)) {
        f = std::make_unique<WindowFixture>(QString::fromUtf8(HouseholdSql), today);
        QVERIFY(f->loaded);
        QVERIFY(f->active);
    }
    QAction* toolbarButton(const char* key) const {
        return f->window->Toolbar->findChild<QAction*>(QLatin1String(key));
    }
    // The combo box of the open cell, whether it or its line edit has the focus.
    static QComboBox* openCombo() {
        QWidget* focus = QApplication::focusWidget();
        if (auto* combo = qobject_cast<QComboBox*>(focus))
            return combo;
        // An editable combo box passes the focus to its line edit, so the parent of the focused
        // widget is tried next. The result is null when nothing has the focus or the open cell has
        // no combo box.
        return focus ? qobject_cast<QComboBox*>(focus->parentWidget()) : nullptr;
    }
    QStringList categoryItems() const {
        QStringList items;
        for (const GridColumn::ValueItem& item : f->grid()->Column(5).ValueItems())
            items << item.display;
        return items;
    }
    Variant computed(const QString& category, int column) const {
        // The window's handler is asked directly, bypassing the grid, so that a test decides the
        // order of the requests. The value starts null and stays so when the handler has nothing
        // to give.
        Variant value;
        f->window->FetchColumnData(f->positionOf(1, category), column, Variant(), value);
        return value;
    }
    QString tip(qint32 rowKey) const {
        // The marker text shows whether the handler wrote to its argument: where there is no tip
        // it must leave the text alone, not clear it.
        QString text = QStringLiteral("unchanged");
        f->window->FetchCellTip(rowKey, 2, 0, text);
        return text;
    }
    void deleteCurrentRow() {
        // Yes has to be queued before the trigger, because the question is asked and answered
        // inside it. The count of one message holds just for a window that had none before.
        f->ui.answers << UiServices::Answer::Yes;
        f->window->mnuE_Delete->trigger();
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages[0].icon, UiServices::Icon::Question);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { f.reset(); }

    void typedCategoryIsOfferedToTheNextRows_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("added");
        // A category new to the list is appended to it, one already listed is not repeated, and an
        // empty entry is stored as (none) and adds nothing.
        QTest::newRow("category not in the budget") << "Travel"
                                                    << "Travel" << QStringList{"Travel"};
        QTest::newRow("category already listed") << "Food"
                                                 << "Food" << QStringList{};
        QTest::newRow("no category") << ""
                                     << "(none)" << QStringList{};
    }
    void typedCategoryIsOfferedToTheNextRows() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QStringList, added);
        open();
        f->click("Checking");
        const QStringList before = categoryItems();
        // The new-record row is filled from left to right: description in column 2, Tab to the
        // amount, two more Tabs to the category in column 5, and Return to store.
        f->focusCell(1, 2);
        WindowFixture::type("Taxi");
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::type("-5");
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::type(typed);
        WindowFixture::press(Qt::Key_Return);
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(f->scalar("SELECT Category FROM Trans WHERE Description = 'Taxi'"),
                 Variant(stored));
        QCOMPARE(categoryItems(), before + added);
        // The stored balance and the totals line follow the new row.
        QCOMPARE(f->scalar("SELECT CurrentBalance FROM Account WHERE AccountID = 'B1'").toInt64(),
                 7903000);
        // The -5.00 takes the balance from 795.30 to 790.30, held as 7903000 ten-thousandths, and
        // the total from 895.30 to 890.30.
        QCOMPARE(f->window->txtTotal->text(), QString("890.30"));

        f->focusCell(1, 5);
        f->grid()->SetEditing(true);
        QComboBox* combo = openCombo();
        QVERIFY(combo);
        QStringList offered;
        for (int item = 0; item < combo->count(); ++item)
            offered << combo->itemText(item);
        QCOMPARE(offered, before + added);
    }

    // A refused row is told once, waits on the column named, and is not stored.
    void refusedRowStaysInEditOnTheNamedColumn() {
        open();
        // An account added behind the window's back shows whether the tree was rebuilt.
        f->window->Globals().Database->Execute(
            "INSERT INTO Account (AccountID, Description, Type) VALUES ('Q', 'Quiet', 'Cash')");
        f->focusCell(1, 1);
        WindowFixture::type("Pension");
        WindowFixture::press(Qt::Key_Tab);
        // The second Tab passes the type column without a choice, so Return tries to store Pension
        // with the number P-1 but no type.
        WindowFixture::press(Qt::Key_Tab);
        WindowFixture::type("P-1");
        WindowFixture::press(Qt::Key_Return);
        // The move to the type column may come after the key has been handled, so the test waits
        // for it. The extra 20 ms give a second message time to appear before the count is
        // checked.
        QTRY_COMPARE(f->grid()->CurrentColumn(), 2);
        QTest::qWait(20);
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages[0].text, QString("Please enter an account type."));
        QCOMPARE(f->ui.messages[0].icon, UiServices::Icon::Critical);
        QCOMPARE(f->grid()->Current().Position, 1);
        QCOMPARE(f->grid()->ColumnValue(3), Variant(u"P-1"));
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM Account WHERE AccountID = 'P-1'"), Variant(0));
        // Quiet is still absent from the tree, so the refused row has not caused a rebuild.
        QVERIFY(!f->node("Quiet"));

        // The row continues from where it was: once a type is chosen, Return stores it without a
        // new message, and the rebuild that follows brings in both Pension and Quiet.
        f->grid()->SetEditing(true);
        QComboBox* type = openCombo();
        QVERIFY(type);
        type->setCurrentIndex(type->findText("Loan"));
        WindowFixture::press(Qt::Key_Return);
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->scalar("SELECT Type FROM Account WHERE AccountID = 'P-1'"), Variant(u"Loan"));
        QVERIFY(f->node("Quiet"));
        QVERIFY(f->node("Pension"));
    }

    // A click in the tree while the row is refused leaves the row and the view as they were.
    void treeClickWaitsForARefusedRow() {
        open();
        f->focusCell(1, 1);
        WindowFixture::type("Pension");
        // Tab leaves the cell but stays in the row, so the row without a type is not refused until
        // the click tries to leave it.
        WindowFixture::press(Qt::Key_Tab);
        f->click("Budget");
        QTest::qWait(20);
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->view().View(), ViewKind::NetWorth);
        QCOMPARE(f->grid()->ColumnValue(1), Variant(u"Pension"));
        QVERIFY(f->view().GridActive());
    }

    // Storing an account rebuilds the tree and selects the same node position again.
    void storedAccountRebuildsTheTree_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("position");
        QTest::newRow("net worth") << "Net Worth" << 1;
        QTest::newRow("accounts of a type") << "Cash" << 6;
    }
    void storedAccountRebuildsTheTree() {
        QFETCH(QString, node);
        QFETCH(int, position);
        open();
        f->click(node);
        // Adding one makes positions count from 1, and a node that is not in the list would give
        // 0.
        QCOMPARE(f->view().TreeNodes().indexOf(f->tree()->currentItem()) + 1, position);
        f->focusCell(1, 1);
        WindowFixture::type("Purse");
        WindowFixture::press(Qt::Key_Tab);
        // The net worth view has a type column to fill in, where item 1 is Cash, as the check on
        // the parent node shows. In the view of a single type there is no such step, and one Tab
        // already leads to the account number.
        if (f->view().View() == ViewKind::NetWorth) {
            f->grid()->SetEditing(true);
            openCombo()->setCurrentIndex(1);
            WindowFixture::press(Qt::Key_Tab);
        }
        WindowFixture::type("C2");
        WindowFixture::press(Qt::Key_Return);
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(f->node("Purse")->parent()->text(0), QString("Cash"));
        QCOMPARE(f->view().TreeNodes().indexOf(f->tree()->currentItem()) + 1, position);
        QCOMPARE(f->tree()->currentItem()->text(0), node);
    }

    void deletingAnAccountRemovesItsNode_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("gone");
        // The outline indents each level by two spaces. A type's node goes with its last account:
        // Wallet takes Cash with it, while Checking leaves Bank in place for the other account.
        QTest::newRow("the only Cash account") << "Wallet"
                                               << "menu" << QStringList{"  Cash", "    Wallet"};
        QTest::newRow("one of two Bank accounts") << "Checking"
                                                  << "menu" << QStringList{"    Checking"};
        QTest::newRow("toolbar button") << "Visa"
                                        << "toolbar" << QStringList{"  Credit Card", "    Visa"};
        QTest::newRow("Del key") << "Mortgage"
                                 << "key" << QStringList{"  Loan", "    Mortgage"};
    }
    void deletingAnAccountRemovesItsNode() {
        QFETCH(QString, account);
        QFETCH(QString, how);
        QFETCH(QStringList, gone);
        open();
        QStringList expected = f->treeOutline();
        for (const QString& line : gone)
            expected.removeOne(line);
        f->focusCell(f->positionOf(1, account), 1);
        f->ui.answers << UiServices::Answer::Yes;
        // The toolbar case clicks the button that belongs to the action instead of triggering the
        // action, so the path through the widget is covered too.
        if (how == "toolbar")
            QTest::mouseClick(f->window->Toolbar->widgetForAction(toolbarButton("Delete")),
                              Qt::LeftButton);
        else if (how == "key")
            WindowFixture::press(Qt::Key_Delete);
        else
            f->window->mnuE_Delete->trigger();
        QCOMPARE(f->ui.messages.size(), 1);
        QCOMPARE(f->ui.messages[0].icon, UiServices::Icon::Question);
        QCOMPARE(f->treeOutline(), expected);
        QCOMPARE(f->positionOf(1, account), 0);
        QCOMPARE(f->tree()->currentItem()->text(0), QString("Net Worth"));
        QCOMPARE(f->window->windowTitle(), QString("Net Worth - Orvane Tillwright"));
        QCOMPARE(f->view().View(), ViewKind::NetWorth);
    }

    // The type's node goes with its last account, and the grid follows the new selection.
    void deletingTheLastAccountOfTheShownType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("account");
        QTest::newRow("a type with types after it") << "Cash"
                                                    << "Wallet";
        QTest::newRow("the last type") << "Loan"
                                       << "Mortgage";
    }
    void deletingTheLastAccountOfTheShownType() {
        QFETCH(QString, type);
        QFETCH(QString, account);
        open();
        f->click(type);
        QCOMPARE(f->view().View(), ViewKind::AccountsOfType);
        f->focusCell(f->positionOf(1, account), 1);
        deleteCurrentRow();
        QVERIFY(!f->node(type));
        QVERIFY(!f->node(account));
        // Which node is selected next is left open; the test asks that title, view and account
        // type agree with whatever it is.
        QTreeWidgetItem* selected = f->tree()->currentItem();
        QVERIFY(selected);
        QCOMPARE(f->window->windowTitle(), selected->text(0) + " - Orvane Tillwright");
        // The parts of a node tag are separated by the character with code 1, and the first part
        // is the tag of the view.
        QCOMPARE(clsView::TagOf(f->view().View()),
                 clsView::NodeTag(selected).section(QChar(1), 0, 0));
        if (f->view().View() == ViewKind::AccountsOfType)
            QCOMPARE(f->view().AccountType(), selected->text(0));
    }

    void deletingATransactionRecomputesTheBalance() {
        open();
        f->click("Checking");
        f->focusCell(f->positionOf(2, "Grocer"), 2);
        deleteCurrentRow();
        QCOMPARE(f->positionOf(2, "Grocer"), 0);
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM Trans WHERE Description = 'Grocer'"), Variant(0));
        QCOMPARE(f->scalar("SELECT CurrentBalance FROM Account WHERE AccountID = 'B1'").toInt64(),
                 8405000);
        // Grocer was -45.20, so its removal lifts the balance from 795.30 to 840.50 and the total
        // from 895.30 to 940.50.
        QCOMPARE(f->window->txtTotal->text(), QString("940.50"));
    }

    void deleteRecordOutsideTheGridDoesNothing() {
        open();
        f->click("Checking");
        f->focusCell(2, 2);
        f->tree()->setFocus();
        QVERIFY(!toolbarButton("Delete")->isEnabled());
        const QString before = f->dump();
        f->ui.answers << UiServices::Answer::Yes;
        // Calls the handler itself, because triggering a disabled action does nothing in Qt. The
        // queued Yes would let a deletion through if the question were asked, so an unchanged dump
        // shows that the handler checks the state on its own.
        f->window->mnuE_Delete_Click();
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(f->dump(), before);
    }

    void budgetActualAndDifference_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("difference");
        // The difference is the actual amount less the budgeted one: -87.70 - (-200.00) = 112.30
        // for Food and 950.50 - 1,200.00 = -249.50 for Salary.
        QTest::newRow("spent, excluded account left out") << "Food"
                                                          << "-87.70"
                                                          << "112.30";
        // Without transactions the Actual cell stays blank but counts as zero, so the difference
        // is 0 - (-500.00) = 500.00.
        QTest::newRow("no transactions") << "Rent"
                                         << ""
                                         << "500.00";
        QTest::newRow("income below the plan") << "Salary"
                                               << "950.50"
                                               << "-249.50";
        QTest::newRow("nothing budgeted nor spent") << "(none)"
                                                    << ""
                                                    << "0.00";
    }
    void budgetActualAndDifference() {
        QFETCH(QString, category);
        QFETCH(QString, actual);
        QFETCH(QString, difference);
        open();
        f->click("Budget");
        const qint32 position = f->positionOf(1, category);
        QCOMPARE(f->cellText(position, 7), actual);
        QCOMPARE(f->cellText(position, 8), difference);
    }

    // The Actual column sums the month again once the view is shown anew, or another month.
    void budgetActualFollowsTheRows() {
        open();
        f->click("Budget");
        QCOMPARE(f->cellText(f->positionOf(1, "Food"), 7), QString("-87.70"));
        f->window->Globals().Database->Execute(
            "INSERT INTO Trans (Sequence, AccountID, PostDate, Amount, Category, Year, Period) "
            "VALUES (7, 'C1', '2007-01-20', -123000, 'Food', 2007, 1)");
        // Refresh() makes the window read the row added behind it: -87.70 and -12.30 give -100.00,
        // in the cell and in the group's footer alike.
        f->window->Globals().View->Refresh();
        QCOMPARE(f->cellText(f->positionOf(1, "Food"), 7), QString("-100.00"));
        QVERIFY(f->groupLines().contains("Total (budgeted/actual): -$200.00 / -$100.00"));
        // January's sum must not be carried over to December 2006, where the cell is blank.
        f->window->Globals().View->SetPeriod(12);
        f->window->Globals().View->SetYear(2006);
        QCOMPARE(f->cellText(f->positionOf(1, "Food"), 7), QString());
    }

    // The Difference of a row comes from its own Actual, whatever was asked for before.
    void differenceDoesNotDependOnTheOrderOfRequests() {
        open();
        f->click("Budget");
        // Each request for an Actual is followed by the Difference of another category. A handler
        // that reused the last Actual would answer 412.30 for Rent, from Food's -87.70, instead of
        // 500.00.
        computed("Food", 7);
        QCOMPARE(computed("Rent", 8), Variant(Currency::fromWhole(500)));
        computed("Salary", 7);
        // The units are ten-thousandths, so 1123000 is 112.30.
        QCOMPARE(computed("Food", 8), Variant(Currency::fromUnits(1123000)));
        // Rent has no transactions, and its Actual is null rather than zero.
        QVERIFY(computed("Rent", 7).isNull());
    }

    void loanBalance() {
        open();
        // This loan gets just a description and an original amount of 100.00; its balance cell is
        // expected to be blank, not 100.00.
        f->window->Globals().Database->Execute("INSERT INTO Loan (AccountID, Description, "
                                               "OriginalAmount) VALUES ('L1', 'Unpaid', 1000000)");
        f->click("Mortgage");
        QCOMPARE(f->cellText(f->positionOf(1, "Car loan"), 7), QString("3,300.00"));
        QCOMPARE(f->cellText(f->positionOf(1, "House"), 7), QString("165,000.00"));
        QCOMPARE(f->cellText(f->positionOf(1, "Unpaid"), 7), QString());
    }

    void cellTips_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("blocks");
        QTest::newRow("three transactions")
            << "Food"
            << QStringList{"Number of transactions: 3",
                           "Date: 1/3/07\r\nDescription: Grocer\r\nAmount: -$45.20",
                           "Date: 1/5/07\r\nDescription: Market\r\nAmount: -$30.00",
                           "Date: 1/9/07\r\nDescription: Deli\r\nAmount: -$12.50"};
        QTest::newRow("no transactions") << "Rent" << QStringList{"Number of transactions: 0"};
        // An apostrophe would end a quoted SQL literal, so this category shows that the tip's
        // lookup copes with one. In the inserts below it is doubled for the same reason.
        QTest::newRow("quote in the category")
            << "Kid's"
            << QStringList{"Number of transactions: 1",
                           "Date: 1/20/07\r\nDescription: Toys\r\nAmount: $1234.50"};
    }
    void cellTips() {
        QFETCH(QString, category);
        QFETCH(QStringList, blocks);
        open();
        clsDatabase& db = *f->window->Globals().Database;
        // The budget row of amount 0 is there so that the grid has a Kid's row to ask about.
        db.Execute("INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES "
                   "(2007, 1, 'Kid''s', 'Fun', 0)");
        db.Execute("INSERT INTO Trans (Sequence, AccountID, PostDate, Description, Amount, "
                   "Category, Year, Period) VALUES (7, 'C1', '2007-01-20', 'Toys', 12345000, "
                   "'Kid''s', 2007, 1)");
        f->click("Budget");
        // Blocks are separated by an empty line. The first, with the count, stays in front and the
        // rest are sorted, so the order in which the transactions are listed does not matter.
        QStringList parts = tip(f->positionOf(1, category)).split("\r\n\r\n");
        std::sort(parts.begin() + 1, parts.end());
        QCOMPARE(parts, blocks);
    }

    void noTipOnTheNewRowNorOutsideTheBudget() {
        open();
        f->click("Budget");
        QCOMPARE(tip(1), QString("unchanged"));
        f->click("Checking");
        QCOMPARE(tip(2), QString("unchanged"));
    }

    // A budget row whose category is no text leaves the sums to the engine: the same totals.
    void groupFooters_data() {
        QTest::addColumn<bool>("blobCategory");
        QTest::newRow("text") << false;
        QTest::newRow("a category of another type") << true;
    }
    void groupFooters() {
        QFETCH(bool, blobCategory);
        open();
        // The extra row has a blob as its category and an amount of 0, so it can change the way
        // the sums are made but not the sums.
        if (blobCategory)
            f->window->Globals().Database->Execute(
                "INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES "
                "(2007, 1, x'41', 'Food', 0)");
        f->click("Budget");
        QCOMPARE(f->groupLines().filter("Total"),
                 QStringList({"Total (budgeted/actual): $0.00 / $0.00",
                              "Total (budgeted/actual): -$200.00 / -$87.70",
                              "Total (budgeted/actual): -$600.00 / -$80.00",
                              "Total (budgeted/actual): $1200.00 / $950.50",
                              "Total (budgeted/actual): $300.00 / $0.00"}));
    }

    void newRecordOpensTheFirstCellOfTheNewRow_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("toolbar");
        QTest::newRow("register, from a transaction") << "Checking"
                                                      << "grid" << false;
        QTest::newRow("register, from the tree") << "Checking"
                                                 << "tree" << false;
        QTest::newRow("net worth, toolbar") << "Net Worth"
                                            << "grid" << true;
    }
    void newRecordOpensTheFirstCellOfTheNewRow() {
        QFETCH(QString, node);
        QFETCH(QString, from);
        QFETCH(bool, toolbar);
        open();
        f->click(node);
        // Starts away from row 1 and column 1, so that the command has to move both.
        f->focusCell(3, 4);
        if (from == "tree")
            f->tree()->setFocus();
        (toolbar ? toolbarButton("New") : f->window->mnuE_New)->trigger();
        QCOMPARE(f->grid()->Current().Position, 1);
        QCOMPARE(f->grid()->CurrentColumn(), 1);
        QVERIFY(f->grid()->Editing());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // The focused line edit must belong to the grid, and the typed 7 must be its whole text,
        // which shows that the cell takes input at once.
        QVERIFY(f->grid()->isAncestorOf(editor));
        WindowFixture::type("7");
        QCOMPARE(editor->text(), QString("7"));
        QVERIFY(f->ui.messages.isEmpty());
    }

    void copyBudgetFromThePreviousMonth_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("fromYear");
        QTest::addColumn<int>("fromPeriod");
        QTest::newRow("January copies December of the year before")
            << QDate(2007, 1, 15) << 2006 << 12;
        QTest::newRow("March copies February") << QDate(2007, 3, 15) << 2007 << 2;
    }
    void copyBudgetFromThePreviousMonth() {
        QFETCH(QDate, today);
        QFETCH(int, fromYear);
        QFETCH(int, fromPeriod);
        open(today);
        // Marker is put into the month before the shown one and nowhere else, so finding it in the
        // shown month proves the copy. For January 2007 that source is period 12 of 2006.
        f->window->Globals().Database->Execute(
            QString("INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES "
                    "(%1, %2, 'Marker', 'Copied', 10000)")
                .arg(fromYear)
                .arg(fromPeriod));
        f->click("Budget");
        f->window->mnuE_Copy->trigger();
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(f->scalar(QString("SELECT COUNT(*) FROM Budget WHERE Category = 'Marker' AND "
                                   "Year = %1 AND Period = %2")
                               .arg(today.year())
                               .arg(today.month())),
                 Variant(1));
        QVERIFY(f->positionOf(1, "Marker") > 0);
    }

    void moveToAnotherMonth_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("showsIt");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("period");
        // Power is -80.00. Moved to February it no longer counts in January, so the total rises
        // from 895.30 to 975.30.
        QTest::newRow("next month") << "mnuE_MoveNext"
                                    << "975.30"
                                    << "Forward" << 2007 << 2;
        // A month earlier still counts in this month's balance.
        QTest::newRow("previous month") << "mnuE_MovePrev"
                                        << "895.30"
                                        << "Back" << 2006 << 12;
    }
    void moveToAnotherMonth() {
        QFETCH(QString, command);
        QFETCH(QString, total);
        QFETCH(QString, showsIt);
        QFETCH(int, year);
        QFETCH(int, period);
        open();
        f->click("Checking");
        QCOMPARE(f->window->txtTotal->text(), QString("895.30"));
        const qint32 rows = f->grid()->RowCount();
        f->focusCell(f->positionOf(2, "Power"), 2);
        f->window->findChild<QAction*>(command)->trigger();
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(f->positionOf(2, "Power"), 0);
        QCOMPARE(f->grid()->RowCount(), rows - 1);
        QCOMPARE(f->window->txtTotal->text(), total);
        // Year and month are checked as one number, 200702 or 200612.
        QCOMPARE(f->scalar("SELECT Year * 100 + Period FROM Trans WHERE Description = 'Power'"),
                 Variant(year * 100 + period));
        toolbarButton(showsIt.toLatin1().constData())->trigger();
        QVERIFY(f->positionOf(2, "Power") > 0);
    }
};

OTW_TEST(GridEventsTest)
#include "GridEventsTest.moc"
