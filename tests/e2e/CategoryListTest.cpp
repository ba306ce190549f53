/*
 * Runs the drop-down cells of two views, the category in the Checking register and the account
 * type in Net Worth, through one table of input steps. A table row names the view, the record, the
 * steps and the value expected. The test opens the cell, passes the steps one at a time to step(),
 * waits for the list to close, presses Return to store the row, and compares both the database and
 * the grid with the expected value. Each stage waits for the program's state first, since keys
 * sent too early would reach the wrong window or cell.
 */
#include "E2e.h"
#include "TestMain.h"

// Choosing a value in a drop-down cell, each way a person does it: what is typed or chosen
// is what is stored.
class CategoryListTest : public QObject {
    Q_OBJECT

private slots:
    void storesWhatIsChosen_data();
    void storesWhatIsChosen();

private:
    // Runs one step: "type:Gr", "key:Down", "list:F4" (opens the list with those keys, or
    // with "list:arrow" by a click on its arrow, and waits until it shows), "pick:Rent"
    // (clicks that item of the open list).
    static bool step(RunningProgram& program, const QString& step);
};

// The steps are split at spaces, so one step can hold a single key chord or a text without spaces.
// "type:Gr list:F4 key:Return" becomes three steps. The Return that stores the row is not listed,
// as the test itself sends it after the last step.
void CategoryListTest::storesWhatIsChosen_data() {
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("row"); // its description; a row not shown is the new one
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("stored");

    // City Apartments has the category Rent; the month's list is Coffee, Groceries, Rent,
    // Salary, (none).
    QTest::newRow("category typed, Enter") << "Checking"
                                           << "City Apartments"
                                           << "type:Gr"
                                           << "Groceries";
    // The Return in the steps only takes the item and closes the list; the test's own Return then
    // stores the row.
    QTest::newRow("category typed, list opened with alt+Down, Enter")
        << "Checking"
        << "City Apartments"
        << "type:Gr list:alt+Down key:Return"
        << "Groceries";
    QTest::newRow("category typed, list opened with F4, Enter") << "Checking"
                                                                << "City Apartments"
                                                                << "type:Gr list:F4 key:Return"
                                                                << "Groceries";
    QTest::newRow("category typed, list opened with the arrow, Enter")
        << "Checking"
        << "City Apartments"
        << "type:Gr list:arrow key:Return"
        << "Groceries";
    // Escape closes the list without undoing the text, so the typed Gr must still end as
    // Groceries.
    QTest::newRow("category typed, list opened and closed with Escape")
        << "Checking"
        << "City Apartments"
        << "type:Gr list:alt+Down key:Escape"
        << "Groceries";
    // Co is completed to Coffee, and Down moves from there to the next item, Groceries. Starting
    // from the stored Rent instead would give Salary.
    QTest::newRow("category typed, next item with Down") << "Checking"
                                                         << "City Apartments"
                                                         << "type:Co key:Down"
                                                         << "Groceries";
    QTest::newRow("category typed, next item in the open list")
        << "Checking"
        << "City Apartments"
        << "type:Co list:F4 key:Down key:Return"
        << "Groceries";
    // F2 edits the cell without replacing its text, so Up starts at Rent and reaches the item
    // above it, Groceries.
    QTest::newRow("category stepped with Up") << "Checking"
                                              << "City Apartments"
                                              << "key:F2 key:Up"
                                              << "Groceries";
    // Sa stands for Salary at first; the clicked item must win over the text typed before it.
    QTest::newRow("category picked with the mouse") << "Checking"
                                                    << "City Apartments"
                                                    << "type:Sa list:arrow pick:Coffee"
                                                    << "Coffee";
    QTest::newRow("category typed, Tab") << "Checking"
                                         << "City Apartments"
                                         << "type:Gr key:Tab"
                                         << "Groceries";
    QTest::newRow("category typed in lower case") << "Checking"
                                                  << "City Apartments"
                                                  << "type:gr"
                                                  << "Groceries";
    // No line shows Bakery yet, so the category is typed into the new row. Three shift+Tab then go
    // back from column 5 to column 2, where the description is typed, and the query later finds
    // the row by it.
    QTest::newRow("category of a new row, typed, list opened, Enter")
        << "Checking"
        << "Bakery"
        << "type:Gr list:alt+Down key:Return key:shift+Tab key:shift+Tab key:shift+Tab type:Bakery"
        << "Groceries";
    // A text that matches no item is kept as typed, so the list offers values without limiting
    // them.
    QTest::newRow("category that is no item") << "Checking"
                                              << "City Apartments"
                                              << "type:Travel"
                                              << "Travel";

    // Wallet is a Cash account; the list is Bank, Cash, Credit Card, Investment, Loan.
    QTest::newRow("type typed") << "Net Worth"
                                << "Wallet"
                                << "type:L"
                                << "Loan";
    // Cash and Credit Card both begin with C, so the second letter has to decide; stopping at the
    // first letter would leave Cash.
    QTest::newRow("type typed with two letters") << "Net Worth"
                                                 << "Wallet"
                                                 << "type:Cr"
                                                 << "Credit Card";
    QTest::newRow("type typed, list opened, Enter") << "Net Worth"
                                                    << "Wallet"
                                                    << "type:Cr list:alt+Down key:Return"
                                                    << "Credit Card";
    // The step starts at the stored Cash, whose next item is Credit Card.
    QTest::newRow("type stepped with Down") << "Net Worth"
                                            << "Wallet"
                                            << "key:F2 key:Down"
                                            << "Credit Card";
    QTest::newRow("type picked with the mouse") << "Net Worth"
                                                << "Wallet"
                                                << "key:F2 list:arrow pick:Investment"
                                                << "Investment";
    QTest::newRow("type typed, Tab") << "Net Worth"
                                     << "Wallet"
                                     << "type:B key:Tab"
                                     << "Bank";
}

// Picks the action by the word before the colon and returns false for an unknown word or a wait
// that fails, which makes the caller report the step by name.
bool CategoryListTest::step(RunningProgram& program, const QString& step) {
    // Takes what follows the first colon: "list:alt+Down" gives "alt+Down".
    const QString argument = step.section(u':', 1);
    if (step.startsWith(u"type:")) {
        program.Type(argument);
    } else if (step == u"list:arrow") {
        if (!program.WaitUntil([](const QJsonObject& s) {
                return s[QStringLiteral("at")][QStringLiteral("comboArrow")].isArray();
            }))
            return false;
        program.ClickAt(
            program.LastState()[QStringLiteral("at")][QStringLiteral("comboArrow")].toArray());
    } else if (step.startsWith(u"key:") || step.startsWith(u"list:")) {
        program.Keys(argument);
    } else if (step.startsWith(u"pick:")) {
        QJsonArray at;
        if (!program.WaitUntil([&](const QJsonObject& s) {
                // Looks for the item by its exact text on each new state and keeps its position;
                // an empty array means that it is not listed yet.
                for (const QJsonValue item : s[QStringLiteral("popupItems")].toArray())
                    if (item[QStringLiteral("text")].toString() == argument)
                        at = item[QStringLiteral("at")].toArray();
                return !at.isEmpty();
            }))
            return false;
        program.ClickAt(at);
    } else {
        return false;
    }
    // Both ways of opening the list end here, so that the next key or click meets an open list and
    // not the bare cell.
    if (step.startsWith(u"list:"))
        return program.WaitUntil(
            [](const QJsonObject& s) { return s.contains(QStringLiteral("popupItems")); });
    return true;
}

void CategoryListTest::storesWhatIsChosen() {
    QFETCH(QString, node);
    QFETCH(QString, row);
    QFETCH(QString, steps);
    QFETCH(QString, stored);
    const bool register_ = node == u"Checking";
    // The two grids differ in layout: the register has the description in column 2 and the
    // category in column 5, Net Worth the description in column 1 and the type in column 2.
    const int rowColumn = register_ ? 2 : 1;
    const int column = register_ ? 5 : 2;
    const QString query = (register_ ? QStringLiteral("SELECT Category FROM Trans")
                                     : QStringLiteral("SELECT Type FROM Account")) +
                          QStringLiteral(" WHERE Description = '") + row + u'\'';

    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(node));
    E2E_WAIT(program, [&](const QJsonObject& s) {
        return s[QStringLiteral("view")].toInt() == (register_ ? 4 : 1);
    });
    // A description that is not shown gives a negative line, which becomes 0, the line of the new
    // row.
    const int line = std::max(RunningProgram::LineOf(program.LastState(), rowColumn, row), 0);
    QVERIFY(program.ClickCell(line, column));
    E2E_WAIT(program, [&](const QJsonObject& s) {
        const QJsonObject grid = s[QStringLiteral("grid")].toObject();
        return s[QStringLiteral("focusInGrid")].toBool() &&
               grid[QStringLiteral("position")].toInt() == line + 1 &&
               grid[QStringLiteral("column")].toInt() == column;
    });
    for (const QString& action : steps.split(u' '))
        QVERIFY2(step(program, action), qPrintable(action + u' ' + program.Describe()));
    // Once the list has closed, Enter stores the row.
    E2E_WAIT(program, [](const QJsonObject& s) { return !s.contains(QStringLiteral("popup")); });
    program.Keys(QStringLiteral("Return"));
    // With no cell being edited and no change pending, the row has been stored and the query can
    // see it.
    E2E_WAIT(program, [](const QJsonObject& s) {
        const QJsonObject grid = s[QStringLiteral("grid")].toObject();
        return !grid[QStringLiteral("editing")].toBool() &&
               !grid[QStringLiteral("pending")].toBool();
    });
    QCOMPARE(program.Scalar(query).toString(), stored);
    const QJsonObject state = program.State();
    QCOMPARE(RunningProgram::Cell(state, RunningProgram::LineOf(state, rowColumn, row), column),
             stored);
    QVERIFY2(!state.contains(QStringLiteral("modal")), program.Describe().constData());
}

OTW_TEST(CategoryListTest)
#include "CategoryListTest.moc"
