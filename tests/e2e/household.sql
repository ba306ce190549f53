-- A small household in the month the program opens on (%YEAR%, %PERIOD%).
-- Amounts are in ten-thousandths (1234500 is 123.45).
INSERT INTO Account (AccountID, Description, Type, OpeningBalance, CurrentBalance, BudgetInclude) VALUES
  ('CHK-1', 'Checking', 'Bank', 10000000, 8500000, 1),
  ('SAV-1', 'Savings', 'Bank', 50000000, 50000000, 1),
  ('CASH', 'Wallet', 'Cash', 1000000, 1000000, 1),
  ('BRK-7', 'Brokerage', 'Investment', 0, 6550000, 0),
  ('MTG-1', 'Home Loans', 'Loan', 0, 16500000, 0);
INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, Amount, CheckID, Category, PayeeName, Year, Period) VALUES
  (1, 0, 'CHK-1', printf('%04d-%02d-01', %YEAR%, %PERIOD%), 'Payroll', 5000000, '', 'Salary', '', %YEAR%, %PERIOD%),
  (2, 0, 'CHK-1', printf('%04d-%02d-02', %YEAR%, %PERIOD%), 'City Apartments', -5000000, '1042', 'Rent', '', %YEAR%, %PERIOD%),
  (3, 0, 'CHK-1', printf('%04d-%02d-03', %YEAR%, %PERIOD%), 'Green Grocer', -1500000, '', 'Groceries', '', %YEAR%, %PERIOD%);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES
  (%YEAR%, %PERIOD%, 'Coffee', 'Food', -200000),
  (%YEAR%, %PERIOD%, 'Groceries', 'Food', -3000000),
  (%YEAR%, %PERIOD%, 'Rent', 'Home', -5000000),
  (%YEAR%, %PERIOD%, 'Salary', 'Income', 5000000),
  (%YEAR%, %PERIOD%, '(none)', '(none)', 0);
INSERT INTO Investment (AccountID, StockSymbol, StockName, PurchaseDate, Quantity, PurchasePrice, LastPrice, Total) VALUES
  ('BRK-7', 'ACME', 'Acme Corporation', '2019-03-14', 100, 412500, 655000, 65500000);
INSERT INTO Loan (AccountID, Description, OriginalAmount, PaidAmount, InterestRate) VALUES
  ('MTG-1', 'Car loan', 180000000, 15000000, 4.9);
