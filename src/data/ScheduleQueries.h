#pragma once

#include "Schedule.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Connection;
class clsDatabase;

// The scheduled transactions kept in the file, table Schedule, and booking them.
namespace ScheduleQueries {

// Makes the table when the file has none; the undo history follows it with the others.
void AddMissing(Connection& connection);

// Every template with its account's description, by the next date; an ended one too.
struct Listed {
    Schedule schedule;
    QString accountDescription; // empty when the account is gone
};
QList<Listed> All(clsDatabase& db);
// None when no template has that number.
std::optional<Schedule> Find(clsDatabase& db, qint64 scheduleID);
// Stores a new template (scheduleID 0) or changes a stored one; returns its number.
qint64 Save(clsDatabase& db, const Schedule& schedule);
void Remove(clsDatabase& db, qint64 scheduleID);
// The categories a template can take: every one the budget of any month has, in order.
QStringList Categories(clsDatabase& db);

// One occurrence of a template that is due.
struct Occurrence {
    Schedule schedule;
    QString accountDescription;
    QDate date;
};
// The occurrences due on or before the day, of the templates whose account is still there,
// in date order (a template that is several periods late has one for each).
QList<Occurrence> Due(clsDatabase& db, QDate day);

// Books one occurrence as a row of the template's account, as a row typed in the register
// is booked: the next transaction number, the booking month of the date, the category
// "(none)" when it has none, and the category's budget row in that month; a category
// naming another account books the transfer's other side instead, with that account's
// balance. The account's own balance is left to the caller. Returns the new row's TransID.
qint64 BookOccurrence(clsDatabase& db, const Schedule& schedule, QDate date);

// Each occurrence must be its template's next one when its turn comes, so a template's
// occurrences go in date order. Entering books each and moves its template on; skipping
// only moves it on. Either is one transaction; the accounts' balances follow. Throws
// AppError, changing nothing, when a template is gone or no longer due on that date.
void Enter(clsDatabase& db, const QList<Occurrence>& occurrences);
void Skip(clsDatabase& db, const QList<Occurrence>& occurrences);

} // namespace ScheduleQueries
