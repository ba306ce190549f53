/*
 * Checks money at both ends: typed entries that must be refused in the register's amount cell, and
 * large totals that must fit their boxes. Both tests are driven by tables, and each row gets a
 * freshly started program. Amounts are stored as whole numbers of ten-thousandths, so -1500000 in
 * the database is -150.00 on the screen.
 */
#include "E2e.h"
#include "TestMain.h"

#include <QJsonArray>

// Amounts as a person types them and as the totals line shows them.
class MoneyFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void refusesAmount_data();
    void refusesAmount();
    void totalsBoxesFitTheirFigures_data();
    void totalsBoxesFitTheirFigures();
};

void MoneyFiguresTest::refusesAmount_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("decimal comma in English") << "12,50";
    QTest::newRow("groups of one") << "1,2,3";
    // This is the largest signed 64-bit integer, 9223372036854775807, read as ten-thousandths: it
    // would fit the storage and must still be refused.
    QTest::newRow("beyond the largest amount") << "922337203685477.5807";
    // The grouping is correct here, so the size alone is the reason to refuse it.
    QTest::newRow("just beyond the largest amount") << "-1,000,000,000,000.00";
}

// The grid refuses the entry with its message and keeps the cell open; nothing is stored.
void MoneyFiguresTest::refusesAmount() {
    QFETCH(QString, typed);
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"view"].toInt() == 4; });
    QVERIFY(program.ClickCell(RunningProgram::LineOf(program.LastState(), 2, "Green Grocer"), 3));
    program.Keys(QStringLiteral("F2 ctrl+a"));
    program.Type(typed);
    // Return is sent only when the editor holds the whole text; otherwise a part of it could be
    // judged.
    E2E_WAIT(program, [&](const QJsonObject& s) { return s[u"editorText"].toString() == typed; });
    program.Keys(QStringLiteral("Return"));
    QVERIFY2(program.Answer(QStringLiteral("The value '") + typed +
                                QStringLiteral("' is not a valid amount for Amount."),
                            QStringLiteral("Return")),
             program.Describe().constData());
    E2E_WAIT(program, [](const QJsonObject& s) {
        return !s.contains(u"modal") && s[u"grid"][u"editing"].toBool();
    });
    // Escape gives up the entry. A wrong store or a second message would come late and there is no
    // state to wait for, hence the fixed pause before the checks.
    program.Keys(QStringLiteral("Escape"));
    QTest::qWait(300);
    QCOMPARE(
        program.Scalar(QStringLiteral("SELECT Amount FROM Trans WHERE Sequence = 3")).toLongLong(),
        -1500000);
    QVERIFY2(!program.State().contains(u"modal"), program.Describe().constData());
}

void MoneyFiguresTest::totalsBoxesFitTheirFigures_data() {
    QTest::addColumn<QString>("node");
    // The number by which the reported state names the view that the node opens.
    QTest::addColumn<int>("view");
    QTest::newRow("net worth") << "Net Worth" << 1;
    QTest::newRow("budget") << "Budget" << 2;
    QTest::newRow("accounts of a type") << "Bank" << 3;
    QTest::newRow("register") << "Checking" << 4;
    QTest::newRow("holdings") << "Brokerage" << 5;
    QTest::newRow("loans") << "Home Loans" << 6;
}

// At the window's default size every totals box shows its whole figure.
void MoneyFiguresTest::totalsBoxesFitTheirFigures() {
    QFETCH(QString, node);
    QFETCH(int, view);
    RunningProgram program(E2e::TheDesktop());
    // Figures of seven digits in every view.
    E2E_START(program, E2e::Household() + QStringLiteral(R"(
UPDATE Account SET OpeningBalance = OpeningBalance + 27562500000, CurrentBalance = CurrentBalance + 27562500000;
UPDATE Budget SET Amount = -27562500000 WHERE Category = 'Rent';
UPDATE Trans SET Amount = 27562500000 WHERE Sequence = 1;
UPDATE Investment SET Total = 27562500000;
UPDATE Loan SET OriginalAmount = 27562500000;
)"));
    // The statements above store 27562500000, which is 2,756,250.00.
    QVERIFY(program.ClickNode(node));
    E2E_WAIT(program, [&](const QJsonObject& s) { return s[u"view"].toInt() == view; });
    const QJsonArray fits = program.LastState()[u"totalsFit"].toArray();
    // Views 1 to 3 show two totals, the others one; the count also keeps the loop below from
    // passing on an empty list.
    QCOMPARE(fits.size(), view <= 3 ? 2 : 1);
    for (const QJsonValue fit : fits) {
        const QString text = fit[u"text"].toString();
        // A short figure would fit any box and prove nothing, so the length is checked before the
        // width.
        QVERIFY2(text.size() >= 12, qPrintable(text)); // "2,756,250.00" and longer
        QVERIFY2(fit[u"needs"].toInt() <= fit[u"room"].toInt(), program.Describe().constData());
    }
}

OTW_TEST(MoneyFiguresTest)
#include "MoneyFiguresTest.moc"
