/*
 * Creates the tables of an empty file, and the indexes and triggers that new and older files
 * share. createCurrent makes the tables first, because createIndexesAndTriggers queries Account
 * and builds on the others, and commits both steps together. The index and trigger statements use
 * IF NOT EXISTS, so they can run again on a file that has them.
 */
#include "Schema.h"

#include "Connection.h"
#include "Statement.h"

namespace Schema {

void createCurrent(Connection& connection) {
    Transaction transaction(connection);
    // The version is the name of the only column in _SchemaVersion, so it can be read without a
    // row. These statements have no IF NOT EXISTS and fail where a table of the same name is
    // already there.
    connection.executeScript(QStringLiteral(R"sql(
CREATE TABLE Account (
    AccountID TEXT,
    Description TEXT,
    Type TEXT,
    OpeningBalance CURRENCY DEFAULT 0,
    CurrentBalance CURRENCY DEFAULT 0,
    BudgetInclude YESNO NOT NULL DEFAULT 1,
    Sequence INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE TABLE Trans (
    Sequence INTEGER,
    SubSequence INTEGER DEFAULT 0,
    AccountID TEXT,
    PostDate DATE,
    Description TEXT,
    Amount CURRENCY,
    CheckID TEXT,
    Category TEXT,
    PayeeName TEXT,
    Year INTEGER,
    Period INTEGER,
    FITID TEXT
);
CREATE TABLE Budget (
    Sequence INTEGER PRIMARY KEY AUTOINCREMENT,
    Year INTEGER,
    Period INTEGER,
    Category TEXT,
    CategoryGroup TEXT,
    Amount CURRENCY
);
CREATE TABLE Investment (
    AccountID TEXT,
    StockSymbol TEXT,
    StockName TEXT,
    PurchaseDate DATE,
    Quantity DOUBLE,
    PurchasePrice CURRENCY,
    LastPrice CURRENCY,
    Total CURRENCY,
    Sequence INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE TABLE Loan (
    AccountID TEXT,
    Description TEXT,
    OriginalAmount CURRENCY,
    PaidAmount CURRENCY,
    InterestRate SINGLE,
    Sequence INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE TABLE _SchemaVersion ("2" LONG);
)sql"));
    createIndexesAndTriggers(connection);
    transaction.commit();
}

void createIndexesAndTriggers(Connection& connection) {
    // An older file may hold two accounts with one number; it still opens, without the check.
    bool duplicateAccounts = false;
    {
        // One number held twice settles the question, hence the limit. The inner block destroys
        // the statement before the script below changes the schema.
        Statement duplicates(connection, QStringLiteral("SELECT 1 FROM Account GROUP BY AccountID "
                                                        "HAVING COUNT(*) > 1 LIMIT 1"));
        duplicateAccounts = duplicates.step();
    }
    // The argument fills the first statement only: it reads CREATE UNIQUE INDEX without duplicates
    // and CREATE INDEX with them. IF NOT EXISTS goes by the name, so an AccountByID already in the
    // file stays as it was made. The trigger compares with IS NOT, which also handles null, and
    // does nothing when an update writes the same number again.
    connection.executeScript(
        QStringLiteral("CREATE %1INDEX IF NOT EXISTS AccountByID ON Account (AccountID);")
            .arg(duplicateAccounts ? QString() : QStringLiteral("UNIQUE ")) +
        QStringLiteral(R"sql(
CREATE INDEX IF NOT EXISTS AccountByType ON Account (Type, Description);
CREATE INDEX IF NOT EXISTS TransByAccountMonth ON Trans (AccountID, Year, Period, Amount);
CREATE INDEX IF NOT EXISTS TransBySequence ON Trans (Sequence, SubSequence);
CREATE INDEX IF NOT EXISTS TransByMonthCategory ON Trans (Year, Period, Category);
CREATE INDEX IF NOT EXISTS BudgetByMonthCategory ON Budget (Year, Period, Category);
CREATE INDEX IF NOT EXISTS InvestmentByAccount ON Investment (AccountID, PurchaseDate);
CREATE INDEX IF NOT EXISTS LoanByAccount ON Loan (AccountID, Description);
-- A changed account number carries the account's history along.
CREATE TRIGGER IF NOT EXISTS AccountIDCarryOver AFTER UPDATE OF AccountID ON Account
WHEN OLD.AccountID IS NOT NEW.AccountID
BEGIN
    UPDATE Trans SET AccountID = NEW.AccountID WHERE AccountID = OLD.AccountID;
    UPDATE Investment SET AccountID = NEW.AccountID WHERE AccountID = OLD.AccountID;
    UPDATE Loan SET AccountID = NEW.AccountID WHERE AccountID = OLD.AccountID;
END;
)sql"));
    // Called here too, so that a new file gets these without a separate step.
    createImportIndexes(connection);
}

void createImportIndexes(Connection& connection) {
    // Led by the date and the FITID, so that the queries by account keep the index and row
    // order they had.
    connection.executeScript(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS TransByDateAccount ON Trans (PostDate, AccountID, Amount); "
        "CREATE INDEX IF NOT EXISTS TransByFitid ON Trans (FITID, AccountID);"));
}

} // namespace Schema
