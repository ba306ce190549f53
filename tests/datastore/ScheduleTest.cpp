/*
 * Follows scheduled bookings from the date arithmetic up to the database.
 * ScheduleDates::Occurrence computes the dates, a Schedule applies its end date and count to them,
 * and ScheduleQueries stores templates and acts on them. The usual path is Save, then Due for the
 * list up to a day, then Enter or Skip with that list, which moves the template on; a list is good
 * only until the template moves. Each test starts with two accounts and one booked row numbered
 * 41.
 */
#include "AppError.h"
#include "ScheduleQueries.h"
#include "Statement.h"
#include "StoreFixture.h"
#include "TestMain.h"

using ScheduleDates::Unit;

class ScheduleTest : public QObject, private StoreFixture {
    Q_OBJECT

    static QDate day(const char* iso) { return QDate::fromString(QLatin1String(iso), Qt::ISODate); }

    // A template without end date or count, so a test sets only what it is about. The -500 shows
    // up in the queries as -5000000, since amounts are stored in ten-thousandths.
    static Schedule rent(QDate anchor, Unit unit = Unit::Months, int every = 1) {
        Schedule schedule;
        schedule.accountID = QStringLiteral("Chk");
        schedule.description = QStringLiteral("Landlord");
        schedule.amount = Currency::fromWhole(-500);
        schedule.category = QStringLiteral("Rent");
        schedule.checkID = QStringLiteral("101");
        schedule.every = every;
        schedule.unit = unit;
        schedule.anchor = anchor;
        return schedule;
    }

    // Gives the first column of all rows as text, so numbers are compared as strings. Several
    // columns are joined with '|' in the SQL to check a whole row at once.
    QStringList column(const QString& sql) {
        Statement query(mDb->connection(), sql);
        QStringList values;
        while (query.step())
            values << query.value(0, FieldType::Text).toText();
        return values;
    }

    static QStringList dates(const QList<ScheduleQueries::Occurrence>& occurrences) {
        QStringList texts;
        for (const ScheduleQueries::Occurrence& occurrence : occurrences)
            texts << occurrence.date.toString(Qt::ISODate);
        return texts;
    }

private slots:
    void init() {
        mView = FixedViewState();
        openStore();
        mDb->Execute(QStringLiteral("INSERT INTO Account (AccountID, Description, Type, "
                                    "OpeningBalance) VALUES ('Chk', 'Checking', 'Bank', 0), "
                                    "('Sav', 'Savings', 'Bank', 0)"));
        // The row lies in the other account on purpose: bookings in Chk must still go on at 42,
        // because the numbers run through the whole table. Its 1000000 also matters to the balance
        // in the transfer test.
        mDb->Execute(QStringLiteral("INSERT INTO Trans (Sequence, AccountID, PostDate, Amount, "
                                    "Category, Year, Period) VALUES (41, 'Sav', '2024-01-02', "
                                    "1000000, 'Interest', 2024, 1)"));
    }
    void cleanup() { closeStore(); }

    void occurrence_data() {
        QTest::addColumn<QDate>("anchor");
        QTest::addColumn<int>("every");
        // The unit travels as an int and is cast back in the test, which spares declaring the enum
        // to Qt's meta-type system.
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("expected"); // occurrences 0, 1, 2, ...
        QTest::newRow("daily across a month end")
            << day("2024-01-30") << 1 << int(Unit::Days)
            << QStringList{"2024-01-30", "2024-01-31", "2024-02-01"};
        QTest::newRow("every 3 days across a leap day")
            << day("2024-02-26") << 3 << int(Unit::Days)
            << QStringList{"2024-02-26", "2024-02-29", "2024-03-03"};
        QTest::newRow("every 2 weeks across a year end")
            << day("2024-12-20") << 2 << int(Unit::Weeks)
            << QStringList{"2024-12-20", "2025-01-03", "2025-01-17"};
        // Each date is counted from the anchor, not from the date before it. Stepping on from
        // February 29 would give March 29 and lose the 31st for good.
        QTest::newRow("monthly on the 31st in a leap year")
            << day("2024-01-31") << 1 << int(Unit::Months)
            << QStringList{"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30", "2024-05-31"};
        QTest::newRow("monthly on the 31st in a common year")
            << day("2023-01-31") << 1 << int(Unit::Months)
            << QStringList{"2023-01-31", "2023-02-28", "2023-03-31"};
        // Tells two rules apart: the day returns to the anchor's 30, so it neither stays at 28 nor
        // sticks to the month's end, which would be March 31.
        QTest::newRow("monthly on the 30th keeps the 30th after February")
            << day("2023-01-30") << 1 << int(Unit::Months)
            << QStringList{"2023-01-30", "2023-02-28", "2023-03-30"};
        // The year has to roll over with the month: November plus 3 is February of 2025. Six
        // months after the anchor is May 30, although May has 31 days.
        QTest::newRow("quarterly across a year end")
            << day("2024-11-30") << 3 << int(Unit::Months)
            << QStringList{"2024-11-30", "2025-02-28", "2025-05-30"};
        // Common years fall back to the 28th, and 2028, a leap year, has the 29th again because
        // the count still starts at the anchor.
        QTest::newRow("yearly on February 29")
            << day("2024-02-29") << 1 << int(Unit::Years)
            << QStringList{"2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29"};
        QTest::newRow("every 2 years on February 29")
            << day("2020-02-29") << 2 << int(Unit::Years)
            << QStringList{"2020-02-29", "2022-02-28", "2024-02-29"};
    }
    void occurrence() {
        QFETCH(QDate, anchor);
        QFETCH(int, every);
        QFETCH(int, unit);
        QFETCH(QStringList, expected);
        QStringList got;
        // The count starts at 0, which is the anchor itself.
        for (qint64 count = 0; count < expected.size(); ++count)
            got << ScheduleDates::Occurrence(anchor, every, Unit(unit), count)
                       .toString(Qt::ISODate);
        QCOMPARE(got, expected);
    }

    void dueBy_data() {
        QTest::addColumn<QDate>("endDate");
        QTest::addColumn<int>("remaining"); // -1: no count
        QTest::addColumn<int>("done");
        QTest::addColumn<QStringList>("due");
        QTest::addColumn<bool>("endedAfter"); // once all of them are passed
        // The occurrences up to April 29, the day the test asks for. The next one is April 30, so
        // a limit that is off by one day would show.
        const QStringList all{"2024-01-31", "2024-02-29", "2024-03-31"};
        QTest::newRow("no end") << QDate() << -1 << 0 << all << false;
        // The end date is inclusive: an occurrence on that very day is still due. After it the
        // next date is March 31, past the end, so the schedule has ended.
        QTest::newRow("the end date is an occurrence's day")
            << day("2024-02-29") << -1 << 0 << all.mid(0, 2) << true;
        // March 31 misses the end by one day and is not offered.
        QTest::newRow("the end date between two occurrences")
            << day("2024-03-30") << -1 << 0 << all.mid(0, 2) << true;
        QTest::newRow("two left") << QDate() << 2 << 0 << all.mid(0, 2) << true;
        // The number done says where to go on and the number left how far: occurrence 0 is passed,
        // so the one left is February 29.
        QTest::newRow("one left, one done") << QDate() << 1 << 1 << all.mid(1, 1) << true;
        // A count of 0 has ended without any step, which is not the same as having no count.
        QTest::newRow("none left") << QDate() << 0 << 0 << QStringList() << true;
        // Three of five are used up by the day asked for, so two are left and the schedule goes
        // on.
        QTest::newRow("more left than due") << QDate() << 5 << 0 << all << false;
    }
    void dueBy() {
        QFETCH(QDate, endDate);
        QFETCH(int, remaining);
        QFETCH(int, done);
        QFETCH(QStringList, due);
        QFETCH(bool, endedAfter);
        Schedule schedule = rent(day("2024-01-31"));
        schedule.endDate = endDate;
        schedule.done = done;
        // With -1 the optional stays empty, which means no limit.
        if (remaining >= 0)
            schedule.remaining = remaining;
        QStringList got;
        for (const QDate date : schedule.DueBy(day("2024-04-29")))
            got << date.toString(Qt::ISODate);
        QCOMPARE(got, due);
        // One step for each date that was due, as entering or skipping them would do; only then is
        // the end asked for.
        for (qsizetype i = 0; i < due.size(); ++i)
            schedule.Advance();
        QCOMPARE(schedule.Ended(), endedAfter);
    }

    // Each missed month is offered and booked as a typed row would be: the next number, the
    // month of its date, the budget row and the balance; the template moves past them.
    void enteringBooksEachMissedOccurrence() {
        const qint64 id = ScheduleQueries::Save(*mDb, rent(day("2024-01-31")));
        const QList<ScheduleQueries::Occurrence> due =
            ScheduleQueries::Due(*mDb, day("2024-03-31"));
        QCOMPARE(dates(due), QStringList({"2024-01-31", "2024-02-29", "2024-03-31"}));
        // Closes the step that holds the saving, so the undo further down takes back the entering
        // and leaves the template in place.
        mDb->History().CloseStep(QStringLiteral("Other"));

        ScheduleQueries::Enter(*mDb, due);
        // The numbers go on from 41, each row is whole with part 0, and year and period come from
        // the occurrence's date and not from the day of entering.
        QCOMPARE(column("SELECT Sequence || '|' || SubSequence || '|' || PostDate || '|' || "
                        "Description || '|' || Amount || '|' || CheckID || '|' || Category || "
                        "'|' || Year || '|' || Period FROM Trans WHERE AccountID = 'Chk' ORDER "
                        "BY Sequence"),
                 QStringList({"42|0|2024-01-31|Landlord|-5000000|101|Rent|2024|1",
                              "43|0|2024-02-29|Landlord|-5000000|101|Rent|2024|2",
                              "44|0|2024-03-31|Landlord|-5000000|101|Rent|2024|3"}));
        // A category without a budget row for the month gets one with group (none) and amount 0.
        QCOMPARE(column("SELECT Year || '-' || Period || '|' || CategoryGroup || '|' || Amount "
                        "FROM Budget WHERE Category = 'Rent' ORDER BY Year, Period"),
                 QStringList({"2024-1|(none)|0", "2024-2|(none)|0", "2024-3|(none)|0"}));
        // Three times -5000000.
        QCOMPARE(column("SELECT CurrentBalance FROM Account WHERE AccountID = 'Chk'"),
                 QStringList{"-15000000"});
        // The anchor stays at January 31 while the next date moves to April 30. A template that
        // moved its anchor to a shorter month's last day would lose the 31st.
        const Schedule moved = *ScheduleQueries::Find(*mDb, id);
        QCOMPARE(moved.NextDate(), day("2024-04-30"));
        QCOMPARE(moved.anchor, day("2024-01-31"));
        // The date is also stored in a column of its own, which must move together with the
        // template.
        QCOMPARE(column("SELECT NextDate FROM Schedule"), QStringList{"2024-04-30"});
        QVERIFY(ScheduleQueries::Due(*mDb, day("2024-04-29")).isEmpty());

        // The whole command is one step: undone, the rows, the budget, the balance and the
        // template are as they were.
        mDb->History().CloseStep(QStringLiteral("Enter"));
        mDb->UndoStep();
        QCOMPARE(column("SELECT COUNT(*) FROM Trans WHERE AccountID = 'Chk'"), QStringList{"0"});
        QCOMPARE(column("SELECT COUNT(*) FROM Budget"), QStringList{"0"});
        QCOMPARE(column("SELECT CurrentBalance FROM Account WHERE AccountID = 'Chk'"),
                 QStringList{"0"});
        // The same three dates are offered again, so the undo reached the template's progress as
        // well as the rows.
        QCOMPARE(dates(ScheduleQueries::Due(*mDb, day("2024-03-31"))), dates(due));
    }

    void bookingGivesTheNewRowsKey() {
        // The template is never saved here: booking one date needs only its values, and the key
        // given back leads to the new row.
        const qint64 transID =
            ScheduleQueries::BookOccurrence(*mDb, rent(day("2024-05-01")), day("2024-05-01"));
        QCOMPARE(
            column("SELECT Description FROM Trans WHERE TransID = " + QString::number(transID)),
            QStringList{"Landlord"});
    }

    void anEmptyCategoryIsBookedAsNone() {
        Schedule schedule = rent(day("2024-05-01"));
        // Both the transaction and its budget row take (none), so the two still match by category.
        schedule.category.clear();
        ScheduleQueries::Save(*mDb, schedule);
        ScheduleQueries::Enter(*mDb, ScheduleQueries::Due(*mDb, day("2024-05-01")));
        QCOMPARE(column("SELECT Category FROM Trans WHERE AccountID = 'Chk'"),
                 QStringList{"(none)"});
        QCOMPARE(column("SELECT Category || '|' || CategoryGroup FROM Budget"),
                 QStringList{"(none)|(none)"});
    }

    // A template to another account books both sides of a transfer, and no budget line.
    void aTransferTemplateBooksBothSides() {
        Schedule schedule = rent(day("2024-05-01"));
        // The brackets hold the other account's description, Savings, and not its number Sav.
        schedule.category = QStringLiteral("[Savings]");
        ScheduleQueries::Save(*mDb, schedule);
        ScheduleQueries::Enter(*mDb, ScheduleQueries::Due(*mDb, day("2024-05-01")));
        // The second row has the opposite sign and names the first account in its category, so
        // each side points to the other.
        QCOMPARE(column("SELECT AccountID || '|' || PostDate || '|' || Amount || '|' || Category "
                        "|| '|' || Year || '|' || Period FROM Trans WHERE Description = "
                        "'Landlord' ORDER BY AccountID"),
                 QStringList({"Chk|2024-05-01|-5000000|[Savings]|2024|5",
                              "Sav|2024-05-01|5000000|[Checking]|2024|5"}));
        // One link row for each direction.
        QCOMPARE(column("SELECT COUNT(*) FROM TransferLink"), QStringList{"2"});
        QCOMPARE(column("SELECT COUNT(*) FROM Budget"), QStringList{"0"});
        // Savings comes to 1000000 + 5000000 = 6000000. The row from init is part of it although
        // init sets no balance, so the stored figure stands for all the account's rows.
        QCOMPARE(column("SELECT AccountID || '|' || CurrentBalance FROM Account ORDER BY "
                        "AccountID"),
                 QStringList({"Chk|-5000000", "Sav|6000000"}));
    }

    // Skipping moves the template on and uses up its count, without booking anything; the
    // last one ends it, and it stays listed.
    void skippingUsesUpTheCount() {
        Schedule schedule = rent(day("2024-01-15"), Unit::Weeks, 2);
        schedule.remaining = 2;
        const qint64 id = ScheduleQueries::Save(*mDb, schedule);
        // Asked for up to the year's end, the list still stops after two dates: the count cuts it
        // off before February 12.
        const QList<ScheduleQueries::Occurrence> due =
            ScheduleQueries::Due(*mDb, day("2024-12-31"));
        QCOMPARE(dates(due), QStringList({"2024-01-15", "2024-01-29"}));
        ScheduleQueries::Skip(*mDb, due.mid(0, 1));
        QCOMPARE(ScheduleQueries::Find(*mDb, id)->remaining, std::optional<qint64>(1));
        // The list is fetched again because the first one begins with a date that has been passed.
        // This uses up the last of the count.
        ScheduleQueries::Skip(*mDb, ScheduleQueries::Due(*mDb, day("2024-12-31")));
        QCOMPARE(column("SELECT COUNT(*) FROM Trans WHERE AccountID = 'Chk'"), QStringList{"0"});
        QCOMPARE(column("SELECT CurrentBalance FROM Account WHERE AccountID = 'Chk'"),
                 QStringList{"0"});
        QVERIFY(ScheduleQueries::Find(*mDb, id)->Ended());
        QVERIFY(ScheduleQueries::Due(*mDb, day("2024-12-31")).isEmpty());
        QCOMPARE(ScheduleQueries::All(*mDb).size(), 1);
    }

    // A list shown before another change must not book twice or out of turn.
    void anOccurrenceNoLongerDueChangesNothing() {
        ScheduleQueries::Save(*mDb, rent(day("2024-01-31")));
        const QList<ScheduleQueries::Occurrence> due =
            ScheduleQueries::Due(*mDb, day("2024-02-29"));
        ScheduleQueries::Enter(*mDb, due.mid(0, 1));
        // The old list begins with January, which is booked by now. The call must fail as a whole:
        // February is still due, yet it isn't booked either, so one row remains and the template
        // waits at February 29.
        QVERIFY_THROWS_EXCEPTION(AppError, ScheduleQueries::Enter(*mDb, due));
        QCOMPARE(column("SELECT COUNT(*) FROM Trans WHERE AccountID = 'Chk'"), QStringList{"1"});
        QCOMPARE(column("SELECT NextDate FROM Schedule"), QStringList{"2024-02-29"});
    }

    void templatesFollowTheirAccount() {
        ScheduleQueries::Save(*mDb, rent(day("2024-01-31")));
        Schedule gone = rent(day("2024-01-31"));
        gone.accountID = QStringLiteral("Old");
        // Saving takes an account number that has no account.
        ScheduleQueries::Save(*mDb, gone);
        // A template whose account is gone is listed but not offered.
        QCOMPARE(ScheduleQueries::Due(*mDb, day("2024-01-31")).size(), 1);
        // The second template's account can't be found, so its description is empty; the row is
        // kept and not left out of the list.
        QCOMPARE(ScheduleQueries::All(*mDb).at(1).accountDescription, QString());
        // Renumbering the account must carry over to the templates that name it and leave the one
        // for Old alone. The description is found again under the new number.
        mDb->Execute(
            QStringLiteral("UPDATE Account SET AccountID = 'Chk2' WHERE AccountID = 'Chk'"));
        QCOMPARE(column("SELECT AccountID FROM Schedule ORDER BY ScheduleID"),
                 QStringList({"Chk2", "Old"}));
        QCOMPARE(ScheduleQueries::All(*mDb).at(0).accountDescription, QStringLiteral("Checking"));
    }
};

OTW_TEST(ScheduleTest)
#include "ScheduleTest.moc"
