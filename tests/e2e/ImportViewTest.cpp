/*
 * Each data row opens a view, imports the same statement of account 55501 and either maps that
 * number to an existing account or has a new one created. The wait after the import looks for the
 * rows the view must show; the rows that must be absent, the kind of view, the title and the tree
 * node are then checked on that same state. The database is asked last which account now has the
 * number and how many transactions belong to it.
 */
#include "E2e.h"
#include "TestMain.h"

// File > Import with an account on screen, answered in the real file chooser and the real
// account dialog: the view stays on its account and shows it as it now is.
class ImportViewTest : public QObject {
    Q_OBJECT

private slots:
    void viewKeepsItsAccount_data();
    void viewKeepsItsAccount();

private:
    // A statement of account 55501 with two transactions of this month; its path.
    static QString writeStatement(const QString& folder);
};

QString ImportViewTest::writeStatement(const QString& folder) {
    // Year times 100 plus month gives six digits without padding: 2026 and 3 make 202603, and the
    // "10" added below makes the date 20260310.
    const QByteArray month =
        QByteArray::number(RunningProgram::Year() * 100 + RunningProgram::Period());
    return E2e::WriteStatement(
        folder, "55501",
        "<STMTTRN><TRNTYPE>DEBIT\r\n<DTPOSTED>" + month +
            "10\r\n<TRNAMT>-12.40\r\n<FITID>F1\r\n<NAME>Corner Bakery\r\n</STMTTRN>\r\n"
            "<STMTTRN><TRNTYPE>CREDIT\r\n<DTPOSTED>" +
            month + "11\r\n<TRNAMT>30.00\r\n<FITID>F2\r\n<NAME>Refund Desk\r\n</STMTTRN>\r\n");
}

void ImportViewTest::viewKeepsItsAccount_data() {
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("mapTo"); // empty: a new account "Travel Fund" is created
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    QTest::addColumn<QString>("owner");          // the account now numbered 55501
    QTest::addColumn<qlonglong>("transactions"); // numbered 55501

    const QStringList imported{QStringLiteral("Corner Bakery"), QStringLiteral("Refund Desk")};
    // Mapping gives Checking the number 55501 and its own 3 transactions go along, so with the 2
    // imported ones 5 are stored under it.
    QTest::newRow("register mapped to its account")
        << "Checking" << 4 << "Checking" << 2 << QStringList{QStringLiteral("Payroll")} + imported
        << QStringList() << "Checking" << 5LL;
    // The holdings grid is only expected to keep ACME; the two imported transactions are counted
    // in the database.
    QTest::newRow("holdings mapped to their account")
        << "Brokerage" << 5 << "Brokerage" << 1 << QStringList{QStringLiteral("ACME")}
        << QStringList() << "Brokerage" << 2LL;
    QTest::newRow("loans mapped to their account")
        << "Home Loans" << 6 << "Home Loans" << 1 << QStringList{QStringLiteral("Car loan")}
        << QStringList() << "Home Loans" << 2LL;
    // Checking stays on screen while Savings receives the import, so the imported rows must not
    // appear in the grid.
    QTest::newRow("another account mapped")
        << "Checking" << 4 << "Savings" << 2 << QStringList{QStringLiteral("Payroll")} << imported
        << "Savings" << 2LL;
    // The empty mapTo selects the branch that types a name for the new account.
    QTest::newRow("new account created")
        << "Checking" << 4 << QString() << 2 << QStringList{QStringLiteral("Payroll")} << imported
        << "Travel Fund" << 2LL;
}

void ImportViewTest::viewKeepsItsAccount() {
    QFETCH(QString, node);
    QFETCH(int, view);
    QFETCH(QString, mapTo);
    QFETCH(int, column);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    QFETCH(QString, owner);
    QFETCH(qlonglong, transactions);
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    const QString path = writeStatement(program.Folder());
    QVERIFY(!path.isEmpty());
    QVERIFY(program.ClickNode(node));
    E2E_WAIT(program, [&](const QJsonObject& s) { return s[u"view"].toInt() == view; });
    // The title is built from the node clicked before the import, so a view that moved to the
    // imported account fails the comparison below.
    const QString title = node + QStringLiteral(" - Orvane Tillwright");

    program.Keys(QStringLiteral("ctrl+i"));
    // The chooser is answered here step by step because E2e::ImportFile waits until no dialog is
    // open, which cannot happen while Select Account still wants its answer.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"modal"][u"class"].toString() == u"QFileDialog" &&
               s[u"focus"].toString().endsWith(u"fileNameEdit");
    });
    program.Type(path);
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"modal"][u"name"].toString() == u"frmSelectAccount" &&
               s[u"active"].toString() == u"Select Account";
    });
    if (mapTo.isEmpty()) {
        // The name is typed without a click, so it relies on the dialog opening with the focus in
        // the field for the new name.
        program.Type(QStringLiteral("Travel Fund"));
    } else {
        // The position comes from the state that just passed the wait, so the dialog is known to
        // be open. Choosing this option first lets the Tab land on the account list.
        program.ClickAt(program.LastState()[u"modal"][u"at"][u"optAccount1"].toArray());
        program.Keys(QStringLiteral("Tab"));
        E2E_WAIT(program, [](const QJsonObject& s) {
            return s[u"focus"].toString().endsWith(u"cmbAccountID");
        });
        // The list finds its entry by the first letters typed; a blank would open it.
        program.Type(mapTo.section(u' ', 0, 0));
        // Only the first word was typed, "Home" for "Home Loans". Return has to wait until the
        // list shows the full name, or another account could be mapped.
        E2E_WAIT(program,
                 [&](const QJsonObject& s) { return s[u"comboText"].toString() == mapTo; });
    }
    program.Keys(QStringLiteral("Return"));

    // Right after the import, without another click in the tree.
    E2E_WAIT(program, [&](const QJsonObject& s) {
        // An open dialog or a status still beginning with Importing means the import is not done,
        // and rows seen then prove nothing yet.
        if (s.contains(u"modal") || s[u"status"].toString().startsWith(u"Importing"))
            return false;
        for (const QString& text : shown)
            if (RunningProgram::LineOf(s, column, text) < 0)
                return false;
        return true;
    });
    // Absence is checked on the state that passed the wait, because before the import these rows
    // were missing anyway and waiting for that would succeed too early.
    const QJsonObject after = program.LastState();
    for (const QString& text : notShown)
        QVERIFY2(RunningProgram::LineOf(after, column, text) < 0, qPrintable(text));
    QCOMPARE(after[u"view"].toInt(), view);
    QCOMPARE(after[u"title"].toString(), title);
    QCOMPARE(after[u"tree"][u"current"].toString(), node);
    // If no account had the number, the result would be an empty text and differ from the owner.
    QCOMPARE(program
                 .Scalar(QStringLiteral("SELECT Description FROM Account "
                                        "WHERE AccountID = '55501'"))
                 .toString(),
             owner);
    QCOMPARE(program.Scalar(QStringLiteral("SELECT COUNT(*) FROM Trans WHERE AccountID = '55501'"))
                 .toLongLong(),
             transactions);
}

OTW_TEST(ImportViewTest)
#include "ImportViewTest.moc"
