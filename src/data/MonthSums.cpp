#include "MonthSums.h"

#include "Connection.h"
#include "Statement.h"

namespace MonthSums {

namespace {

// Nothing in the triggers may abort (hence no upsert, no NOT NULL, and a row without its
// account or month ignored): a trigger that may makes the engine journal each row's insert
// on its own, which slows an import two-fold.
const QString AddNew = QStringLiteral(R"sql(
    INSERT OR IGNORE INTO AccountMonth (AccountID, Year, Period, Amount)
    VALUES (NEW.AccountID, NEW.Year, NEW.Period, 0);
    UPDATE AccountMonth SET Amount = Amount + COALESCE(NEW.Amount, 0)
    WHERE AccountID = NEW.AccountID AND Year = NEW.Year AND Period = NEW.Period;
)sql");

const QString TakeOld = QStringLiteral(R"sql(
    UPDATE AccountMonth SET Amount = Amount - COALESCE(OLD.Amount, 0)
    WHERE AccountID = OLD.AccountID AND Year = OLD.Year AND Period = OLD.Period;
)sql");

const QString AddTrigger =
    QStringLiteral("CREATE TRIGGER AccountMonthAdd AFTER INSERT ON Trans BEGIN") + AddNew +
    QStringLiteral("END;");

const QString OtherTriggers =
    QStringLiteral("CREATE TRIGGER AccountMonthRemove AFTER DELETE ON Trans BEGIN") + TakeOld +
    QStringLiteral("END; CREATE TRIGGER AccountMonthMove AFTER UPDATE OF AccountID, Year, "
                   "Period, Amount ON Trans BEGIN") +
    TakeOld + AddNew + QStringLiteral("END;");

// The sums of the rows numbered after a row, added to those kept.
const QString SumRowsAfter = QStringLiteral(
    "INSERT INTO AccountMonth (AccountID, Year, Period, Amount) SELECT AccountID, Year, "
    "Period, SUM(COALESCE(Amount, 0)) FROM Trans WHERE rowid > ? AND AccountID IS NOT NULL "
    "AND Year IS NOT NULL AND Period IS NOT NULL GROUP BY AccountID, Year, Period "
    "ON CONFLICT (AccountID, Year, Period) DO UPDATE SET Amount = Amount + excluded.Amount");

bool triggersKept(Connection& connection) {
    Statement triggers(connection,
                       QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' "
                                      "AND name IN ('AccountMonthAdd', 'AccountMonthRemove', "
                                      "'AccountMonthMove') AND tbl_name = 'Trans'"));
    return triggers.step() && triggers.value(0, FieldType::Long).toInt64() == 3;
}

} // namespace

void AddMissing(Connection& connection) {
    if (triggersKept(connection))
        return;
    connection.executeScript(
        QStringLiteral(
            "DROP TRIGGER IF EXISTS AccountMonthAdd; DROP TRIGGER IF EXISTS AccountMonthRemove; "
            "DROP TRIGGER IF EXISTS AccountMonthMove; DROP TABLE IF EXISTS AccountMonth; "
            "CREATE TABLE AccountMonth (AccountID TEXT, Year INTEGER, Period INTEGER, "
            "Amount CURRENCY, PRIMARY KEY (AccountID, Year, Period)) WITHOUT ROWID;") +
        AddTrigger + OtherTriggers);
    connection.execute(SumRowsAfter, {qint64(0)});
}

BulkTrigger BulkInsert(Connection& connection) {
    return BulkTrigger(connection, QStringLiteral("AccountMonthAdd"), SumRowsAfter, AddTrigger);
}

} // namespace MonthSums
