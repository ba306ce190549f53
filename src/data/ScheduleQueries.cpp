/*
 * Keeps the scheduled transactions in the table Schedule and turns those that are due into rows of
 * Trans. Due reads the templates and lists their occurrences by date; Enter and Skip take such a
 * list and pass it to passOccurrences, which checks each one against the stored template, books it
 * if asked, and saves the template moved on. The stored NextDate is worked out anew by each Save,
 * and All and Due rely on it to sort and select.
 */
#include "ScheduleQueries.h"

#include "AccountTypes.h"
#include "AppError.h"
#include "Connection.h"
#include "NoneCategory.h"
#include "Statement.h"
#include "Transfers.h"
#include "clsDatabase.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace ScheduleQueries {

namespace {

// The order is that of the columns 0 to 11 in read, so a query that adds the account's description
// finds it in column 12. The names carry their table because Account also has an AccountID and a
// Description.
const QString Fields = QStringLiteral(
    "Schedule.ScheduleID, Schedule.AccountID, Schedule.Description, Schedule.Amount, "
    "Schedule.Category, Schedule.CheckID, Schedule.Every, Schedule.Unit, Schedule.Anchor, "
    "Schedule.Done, Schedule.EndDate, Schedule.Remaining");

// A template from the fields above, from the first column on.
Schedule read(const Statement& query) {
    Schedule schedule;
    schedule.scheduleID = query.value(0, FieldType::Long).toInt64();
    schedule.accountID = query.value(1, FieldType::Text).toText();
    schedule.description = query.value(2, FieldType::Text).toText();
    schedule.amount = query.value(3, FieldType::Currency).toCurrency();
    schedule.category = query.value(4, FieldType::Text).toText();
    schedule.checkID = query.value(5, FieldType::Text).toText();
    schedule.every = query.value(6, FieldType::Long).toLong();
    // A number outside the enum is brought to its nearest end, 7 to Years for instance, since
    // ScheduleDates::Describe uses the unit as an array index.
    schedule.unit = ScheduleDates::Unit(std::clamp(query.value(7, FieldType::Long).toLong(), 0, 3));
    schedule.anchor = query.value(8, FieldType::Date).toDate();
    schedule.done = query.value(9, FieldType::Long).toInt64();
    // Null leaves the end date invalid and the count unset, which Ended takes as no limit. A
    // stored count of 0 is different: it means the template has ended.
    const Variant end = query.value(10, FieldType::Date);
    if (!end.isNull())
        schedule.endDate = end.toDate();
    const Variant remaining = query.value(11, FieldType::Long);
    if (!remaining.isNull())
        schedule.remaining = remaining.toInt64();
    return schedule;
}

// Applies fn to each occurrence, which must be its template's next one, and stores the
// templates moved on; then the balances of the accounts booked into.
void passOccurrences(clsDatabase& db, const QList<Occurrence>& occurrences, bool book) {
    // The exception below leaves before the commit, so the occurrences already passed in this call
    // are not kept either.
    Transaction transaction(db.connection());
    QSet<QString> accounts;
    for (const Occurrence& occurrence : occurrences) {
        // The template is read again because all of its occurrences from Due carry the same copy,
        // with the count from before the first. Monthly from January 31, the list has January 31
        // and February 28; only after the first is saved with done 1 does NextDate give February
        // 28. The wrong order, or the same occurrence twice, therefore throws.
        std::optional<Schedule> schedule = Find(db, occurrence.schedule.scheduleID);
        if (!schedule || schedule->Ended() || schedule->NextDate() != occurrence.date)
            throw AppError(QCoreApplication::translate(
                               "ScheduleQueries",
                               "The scheduled transaction \"%1\" of %2 is no longer due on that "
                               "day; nothing was changed.")
                               .arg(occurrence.schedule.description,
                                    QLocale().toString(occurrence.date, QLocale::ShortFormat)));
        if (book) {
            // The amount, category and account come from the stored template, not from the copy in
            // the list, so a change saved in between is what gets booked.
            BookOccurrence(db, *schedule, occurrence.date);
            accounts.insert(schedule->accountID);
        }
        schedule->Advance();
        Save(db, *schedule);
    }
    // Each account is updated once, after all its rows are in. When skipping, the set is empty and
    // no balance is touched.
    for (QString account : std::as_const(accounts)) {
        ViewKind view = ViewKind::Register;
        db.UpdateBalance(view, account);
    }
    transaction.commit();
}

} // namespace

// The checks make the file refuse a frequency below 1 or an unknown unit. The trigger has its own
// name beside the one in Schema that moves the rows of Trans, Investment and Loan, so both run
// when an account number changes.
void AddMissing(Connection& connection) {
    // Amounts in ten-thousandths and dates as ISO text, as in Trans. NextDate follows from
    // Anchor and Done; it is kept for a reader of the file.
    connection.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Schedule (ScheduleID INTEGER PRIMARY KEY, "
        "AccountID TEXT NOT NULL, Description TEXT, Amount CURRENCY NOT NULL, Category TEXT, "
        "CheckID TEXT, Every INTEGER NOT NULL CHECK (Every >= 1), "
        "Unit INTEGER NOT NULL CHECK (Unit BETWEEN 0 AND 3), Anchor DATE NOT NULL, "
        "Done INTEGER NOT NULL, NextDate DATE NOT NULL, EndDate DATE, Remaining INTEGER)"));
    // A changed account number carries the account's templates along, as its rows.
    connection.execute(QStringLiteral(
        "CREATE TRIGGER IF NOT EXISTS ScheduleAccountCarryOver AFTER UPDATE OF AccountID ON "
        "Account WHEN OLD.AccountID IS NOT NEW.AccountID BEGIN UPDATE Schedule SET AccountID = "
        "NEW.AccountID WHERE AccountID = OLD.AccountID; END"));
}

QList<Listed> All(clsDatabase& db) {
    // The LEFT JOIN keeps a template whose account is gone, so that it can still be listed.
    // Templates with the same next date follow in the order of their numbers.
    Statement query(db.connection(),
                    QStringLiteral("SELECT ") + Fields +
                        QStringLiteral(", Account.Description FROM Schedule LEFT JOIN Account ON "
                                       "Account.AccountID = Schedule.AccountID ORDER BY "
                                       "Schedule.NextDate, Schedule.ScheduleID"));
    QList<Listed> listed;
    while (query.step())
        listed.append({read(query), query.value(12, FieldType::Text).toText()});
    return listed;
}

std::optional<Schedule> Find(clsDatabase& db, qint64 scheduleID) {
    Statement query(db.connection(), QStringLiteral("SELECT ") + Fields +
                                         QStringLiteral(" FROM Schedule WHERE ScheduleID = ?"));
    query.bind({scheduleID});
    if (!query.step())
        return std::nullopt;
    return read(query);
}

qint64 Save(clsDatabase& db, const Schedule& schedule) {
    // An invalid end date and an unset count are stored as null, the form read turns back into no
    // limit.
    const Variant endDate = schedule.endDate.isValid() ? Variant(schedule.endDate) : Variant();
    const Variant remaining = schedule.remaining ? Variant(*schedule.remaining) : Variant();
    // The order must match the placeholders of both statements below; the update adds the
    // template's number as the last value.
    const QList<Variant> values{schedule.accountID,
                                schedule.description,
                                schedule.amount,
                                schedule.category,
                                schedule.checkID,
                                qint64(schedule.every),
                                qint64(schedule.unit),
                                schedule.anchor,
                                schedule.done,
                                schedule.NextDate(),
                                endDate,
                                remaining};
    // The insert leaves ScheduleID out, so SQLite assigns it, and as the integer primary key it is
    // also the rowid returned here. The caller's schedule keeps its 0: saving it again without
    // taking over the number would add a second template.
    if (schedule.scheduleID == 0) {
        db.Execute(
            QStringLiteral("INSERT INTO Schedule (AccountID, Description, Amount, "
                           "Category, CheckID, Every, Unit, Anchor, Done, NextDate, "
                           "EndDate, Remaining) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values);
        return db.connection().lastInsertRowid();
    }
    // A number that is not in the table changes no row and is still returned.
    db.Execute(QStringLiteral("UPDATE Schedule SET AccountID = ?, Description = ?, Amount = ?, "
                              "Category = ?, CheckID = ?, Every = ?, Unit = ?, Anchor = ?, "
                              "Done = ?, NextDate = ?, EndDate = ?, Remaining = ? "
                              "WHERE ScheduleID = ?"),
               QList<Variant>(values) << schedule.scheduleID);
    return schedule.scheduleID;
}

void Remove(clsDatabase& db, qint64 scheduleID) {
    db.Execute(QStringLiteral("DELETE FROM Schedule WHERE ScheduleID = ?"), {scheduleID});
}

// The comparison with the empty text also leaves out null categories.
QStringList Categories(clsDatabase& db) {
    // Every booked category has its month's budget row, so the budget names them all.
    Statement query(db.connection(),
                    QStringLiteral("SELECT DISTINCT Category FROM Budget WHERE Category <> '' "
                                   "ORDER BY Category"));
    QStringList categories;
    while (query.step())
        categories << query.value(0, FieldType::Text).toText();
    return categories;
}

// The query only narrows the choice. An ended template still has a stored NextDate and may be
// found here, but DueBy then gives no dates for it.
QList<Occurrence> Due(clsDatabase& db, QDate day) {
    Statement query(db.connection(),
                    QStringLiteral("SELECT ") + Fields +
                        QStringLiteral(", Account.Description FROM Schedule INNER JOIN Account "
                                       "ON Account.AccountID = Schedule.AccountID WHERE "
                                       "Schedule.NextDate <= ?"));
    query.bind({day});
    QList<Occurrence> due;
    while (query.step()) {
        const Schedule schedule = read(query);
        const QString account = query.value(12, FieldType::Text).toText();
        // With the anchor January 31, monthly, nothing done yet and March 15 as the day, this adds
        // January 31 and February 28 (or 29).
        for (const QDate date : schedule.DueBy(day))
            due.append({schedule, account, date});
    }
    // Across all templates the earlier date goes first, which also puts each template's own
    // occurrences in the order that Enter and Skip need.
    std::stable_sort(due.begin(), due.end(), [](const Occurrence& a, const Occurrence& b) {
        return a.date != b.date ? a.date < b.date : a.schedule.scheduleID < b.schedule.scheduleID;
    });
    return due;
}

// This opens no transaction of its own; passOccurrences holds one around the booking and the
// template's move.
qint64 BookOccurrence(clsDatabase& db, const Schedule& schedule, QDate date) {
    const QString category = schedule.category.isEmpty() ? NoneCategory : schedule.category;
    const qint32 year = date.year();
    const qint32 period = date.month();
    db.Execute(QStringLiteral("INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, "
                              "Description, Amount, CheckID, Category, PayeeName, Year, Period, "
                              "FITID) VALUES (?, 0, ?, ?, ?, ?, ?, ?, '', ?, ?, '')"),
               {db.GetNextSequence(), schedule.accountID, date, schedule.description,
                schedule.amount, schedule.checkID, category, year, period});
    // The number is taken before KeepInStep, which may insert the transfer's other side and so
    // change the last rowid.
    const qint64 transID = db.connection().lastInsertRowid();
    // A template to another account books both sides, as a typed transfer does.
    if (Transfers::AccountNamed(db, category, schedule.accountID))
        Transfers::KeepInStep(db, transID);
    else
        db.CreateBudgetEntry(category, year, period, NoneCategory, Currency());
    return transID;
}

void Enter(clsDatabase& db, const QList<Occurrence>& occurrences) {
    passOccurrences(db, occurrences, true);
}

// Skipping writes no row in Trans but uses up an occurrence just as entering does: of 3 remaining,
// 2 are left.
void Skip(clsDatabase& db, const QList<Occurrence>& occurrences) {
    passOccurrences(db, occurrences, false);
}

} // namespace ScheduleQueries
