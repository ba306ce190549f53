-- A database of schema version 0: no _SchemaVersion table, InterestRate a double,
-- no BudgetInclude.
CREATE TABLE Account (AccountID TEXT, Description TEXT, Type TEXT,
    OpeningBalance CURRENCY DEFAULT 0, CurrentBalance CURRENCY DEFAULT 0,
    Sequence INTEGER PRIMARY KEY AUTOINCREMENT);
CREATE TABLE Trans (Sequence INTEGER, SubSequence INTEGER DEFAULT 0, AccountID TEXT,
    PostDate DATE, Description TEXT, Amount CURRENCY, CheckID TEXT, Category TEXT,
    PayeeName TEXT, Year INTEGER, Period INTEGER, FITID TEXT);
CREATE TABLE Budget (Sequence INTEGER PRIMARY KEY AUTOINCREMENT, Year INTEGER, Period INTEGER,
    Category TEXT, CategoryGroup TEXT, Amount CURRENCY);
CREATE TABLE Investment (AccountID TEXT, StockSymbol TEXT, StockName TEXT, PurchaseDate DATE,
    Quantity DOUBLE, PurchasePrice CURRENCY, LastPrice CURRENCY, Total CURRENCY,
    Sequence INTEGER PRIMARY KEY AUTOINCREMENT);
CREATE TABLE Loan (AccountID TEXT, Description TEXT, OriginalAmount CURRENCY,
    PaidAmount CURRENCY, InterestRate DOUBLE, Sequence INTEGER PRIMARY KEY AUTOINCREMENT);
INSERT INTO Account (AccountID, Description, Type, OpeningBalance) VALUES
    ('100', 'Checking', 'Bank', 1000000), ('200', 'Mortgage', 'Loan', 0);
INSERT INTO Loan (AccountID, Description, OriginalAmount, PaidAmount, InterestRate, Sequence) VALUES
    ('200', 'House', 1500000000, 250000000, 5.1, 7), ('200', 'Car', 200000000, 0, 3.125, 9);
