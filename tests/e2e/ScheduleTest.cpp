/*
 * Puts one Gym Membership row two months back, turns it into a monthly template and enters the
 * occurrences due since. Every key goes to the window with the focus, so each step first waits for
 * the state the step before it brings about. The database is read directly twice: for the
 * template's next date, and at the end for the rows and the account balance.
 */
#include "E2e.h"
#include "TestMain.h"

#include <QDate>
#include <QLocale>

// A monthly template made from a register row through its row menu, entered through the
// due list that Tools > Scheduled Transactions offers.
class ScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void templateFromARowIsEntered();
};

void ScheduleTest::templateFromARowIsEntered() {
    // A row two months back: a month on from it is in the past, and so is this month's first.
    const QDate first = QDate(RunningProgram::Year(), RunningProgram::Period(), 1).addMonths(-2);
    // Year and Period come from the row's own date: in January it falls in November of the year
    // before. The arg calls fill only this INSERT; Household's text is joined on unchanged.
    const QString sql =
        E2e::Household() +
        QStringLiteral("INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, "
                       "Description, Amount, CheckID, Category, PayeeName, Year, Period) VALUES "
                       "(9, 0, 'CHK-1', '%1', 'Gym Membership', -450000, '', 'Fitness', '', %2, "
                       "%3);")
            .arg(first.toString(Qt::ISODate))
            .arg(first.year())
            .arg(first.month());
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, sql);
    QVERIFY(program.ClickNode(QStringLiteral("Checking")));
    // The month keys must reach the register, so the view has to change first.
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"view"].toInt() == 4; });
    program.Keys(QStringLiteral("ctrl+Page_Up"));
    program.Keys(QStringLiteral("ctrl+Page_Up"));
    // English whatever the tester's locale, as launch starts the program with LANG=C.UTF-8.
    const QString month = QLocale(QLocale::English).monthName(first.month());
    E2E_WAIT(program, [&](const QJsonObject& s) {
        return s[u"month"].toString() == month &&
               RunningProgram::LineOf(s, 2, QStringLiteral("Gym Membership")) > 0;
    });

    // The row menu from the keyboard, on the current row.
    QVERIFY(program.ClickCell(
        RunningProgram::LineOf(program.LastState(), 2, QStringLiteral("Gym Membership")), 2));
    // The Menu key opens the row menu only if the click has brought the focus into the grid.
    E2E_WAIT(program, [](const QJsonObject& s) { return s[u"focusInGrid"].toBool(); });
    program.Keys(QStringLiteral("Menu"));
    E2E_WAIT(program, [](const QJsonObject& s) { return s.contains(u"popup"); });
    program.Keys(QStringLiteral("s"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"modal"][u"title"].toString() == u"Scheduled Transaction" &&
               s[u"active"].toString() == u"Scheduled Transaction";
    });
    // Accepts the template as the dialog filled it in.
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program, [](const QJsonObject& s) { return !s.contains(u"modal"); });
    // One month after the row: a row of March 1 gives April 1.
    QCOMPARE(program.Scalar(QStringLiteral("SELECT NextDate FROM Schedule")).toString(),
             first.addMonths(1).toString(Qt::ISODate));

    program.Keys(QStringLiteral("alt+t h"));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"active"].toString() == u"Scheduled Transactions" &&
               s[u"modal"][u"texts"][u"lstSchedules"].toArray().size() == 1;
    });
    // In May the row is of March 1, so April 1 and May 1 are due: two lines.
    program.Keys(QStringLiteral("alt+u"));
    // Each missed month is offered, ticked.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"active"].toString() == u"Scheduled Transactions Due" &&
               s[u"modal"][u"texts"][u"lstDue"].toArray().size() == 2;
    });
    program.Keys(QStringLiteral("alt+e"));
    // The list behind must have the focus again, or Escape would go elsewhere.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return s[u"active"].toString() == u"Scheduled Transactions";
    });
    program.Keys(QStringLiteral("Escape"));
    E2E_WAIT(program, [](const QJsonObject& s) { return !s.contains(u"modal"); });

    // This month's occurrence is a row of this month's register.
    program.Keys(QStringLiteral("ctrl+Page_Down"));
    program.Keys(QStringLiteral("ctrl+Page_Down"));
    // Last month now shows a Gym Membership row as well; Green Grocer, a row of this month, tells
    // the two apart.
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 2, QStringLiteral("Gym Membership")) > 0 &&
               RunningProgram::LineOf(s, 2, QStringLiteral("Green Grocer")) > 0;
    });
    // The inserted row and the two entered from the due list.
    QCOMPARE(program
                 .Scalar(QStringLiteral("SELECT COUNT(*) FROM Trans WHERE Description = "
                                        "'Gym Membership'"))
                 .toInt(),
             3);
    // Amounts count 10,000 to the unit, so 450000 is 45.00. Three of them bring -1500000 to
    // -2850000, or -285.00.
    QCOMPARE(program
                 .Scalar(QStringLiteral("SELECT CurrentBalance FROM Account WHERE AccountID = "
                                        "'CHK-1'"))
                 .toLongLong(),
             -1500000 - 3 * 450000);
}

OTW_TEST(ScheduleTest)
#include "ScheduleTest.moc"
