-- A small household for trying the program and for the screenshots: run
-- sqlite3 build/bin/db/otw.mdb < tests/data/db/sample_household.sql on an empty database.
-- Amounts are in ten-thousandths (1234500 is 123.45).
INSERT INTO Account (AccountID, Description, Type, OpeningBalance, CurrentBalance) VALUES
  ('1001-22', 'Household Checking', 'Bank', 15000000, -3264500),
  ('1001-23', 'Rainy Day Savings', 'Bank', 50000000, 2500000),
  ('CASH', 'Wallet', 'Cash', 1200000, -450000),
  ('4111-01', 'Visa Card', 'Credit Card', 0, -1873000),
  ('BRK-7', 'Brokerage', 'Investment', 0, 121500000),
  ('MTG-1', 'Home Loans', 'Loan', 0, 1683000000);
INSERT INTO Trans (Sequence, AccountID, PostDate, Description, Amount, CheckID, Category, PayeeName, Year, Period) VALUES
  (1, '1001-22', '2026-12-01', 'Payroll', 32500000, '', 'Salary', 'December pay', 2026, 12),
  (2, '1001-22', '2026-12-02', 'City Apartments', -14500000, '1042', 'Rent', '', 2026, 12),
  (3, '1001-22', '2026-12-05', 'Green Grocer', -872500, '', 'Groceries', 'Weekly shop', 2026, 12),
  (4, '1001-22', '2026-12-09', 'Power & Light', -1120000, '', 'Utilities', '', 2026, 12),
  (5, '1001-22', '2026-12-12', 'Green Grocer', -945000, '', 'Groceries', '', 2026, 12),
  (6, '1001-22', '2026-12-15', 'Transfer to savings', -2500000, '', '(none)', '', 2026, 12),
  (7, '1001-23', '2026-12-15', 'Transfer from checking', 2500000, '', '(none)', '', 2026, 12),
  (8, 'CASH', '2026-12-06', 'Farmers market', -450000, '', 'Groceries', '', 2026, 12),
  (9, '4111-01', '2026-12-10', 'Bookshop', -653000, '', 'Leisure', 'Gifts', 2026, 12),
  (10, '4111-01', '2026-12-14', 'Fuel station', -1220000, '', 'Car', '', 2026, 12);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) VALUES
  (2026, 12, 'Salary', 'Income', 32500000), (2026, 12, 'Rent', 'Home', -14500000),
  (2026, 12, 'Utilities', 'Home', -1500000), (2026, 12, 'Groceries', 'Food', -3000000),
  (2026, 12, 'Leisure', 'Fun', -1000000), (2026, 12, 'Car', 'Transport', -1500000),
  (2026, 12, '(none)', '(none)', 0);
INSERT INTO Investment (AccountID, StockSymbol, StockName, PurchaseDate, Quantity, PurchasePrice, LastPrice, Total) VALUES
  ('BRK-7', 'ACME', 'Acme Corporation', '2019-03-14', 100, 412500, 655000, 65500000),
  ('BRK-7', 'GLBX', 'Globex Holdings', '2021-07-01', 40, 1100000, 1400000, 56000000);
INSERT INTO Loan (AccountID, Description, OriginalAmount, PaidAmount, InterestRate) VALUES
  ('MTG-1', 'Mortgage', 2500000000, 850000000, 3.25),
  ('MTG-1', 'Car loan', 180000000, 147000000, 4.9);
