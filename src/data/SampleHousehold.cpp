/*
 * Fills a database with a small demonstration household and takes it out again. Load writes the
 * constant tables below in one transaction, dated relative to the given day, and then has the
 * account balances updated. It notes the row numbers of the accounts and budget rows it adds in
 * SampleAccount and SampleBudget, the tables that AddMissing creates and the other steps need.
 * Present and Remove go by those numbers and not by the account numbers below, so a sample account
 * is still found after its account number was changed.
 */
#include "SampleHousehold.h"

#include "AccountTypes.h"
#include "AppError.h"
#include "Connection.h"
#include "Statement.h"
#include "clsDatabase.h"

#include <QCoreApplication>
#include <array>

namespace SampleHousehold {

namespace {

// Amounts below are in cents; the tables hold ten-thousandths.
constexpr qint64 cents(qint64 value) {
    // cents(150000) is 1,500.00 and gives 15,000,000 ten-thousandths.
    return value * 100;
}

struct Account {
    const char* id;
    const char* description;
    const char* type;
    qint64 opening;
};

// Positions in Accounts, so both must keep the same order: Brokerage is 4 and finds "BRK-7".
enum AccountIndex { Checking, Savings, Wallet, Visa, Brokerage, HomeLoans };

const std::array<Account, 6> Accounts{{
    {"1001-22", "Household Checking", "Bank", cents(150000)},
    {"1001-23", "Rainy Day Savings", "Bank", cents(500000)},
    {"CASH", "Wallet", "Cash", cents(12000)},
    {"4111-01", "Visa Card", "Credit Card", 0},
    {"BRK-7", "Brokerage", "Investment", 0},
    {"MTG-1", "Home Loans", "Loan", 0},
}};

// Positions in the months array of Load: 0 is the month before the given day, 1 the month of that
// day.
enum Month { Previous, Current };

// One transaction to add. The amount is signed as booked, below zero for money that leaves the
// account, and Load stores the notes in the PayeeName column.
struct Entry {
    AccountIndex account;
    Month month;
    int day; // at most 28: every month has it
    const char* description;
    qint64 amount;
    const char* checkID;
    const char* category;
    const char* notes;
};

const char* const None = "(none)";

// Money moved between two accounts takes two rows that cancel out, such as -250.00 in Checking and
// +250.00 in Savings on day 15. The card payment of 94.20 equals the previous month's card
// purchases, 61.30 + 32.90, so the card enters the current month at zero. The size must match the
// number of rows: a larger one would add entries with null texts and day 0.
const std::array<Entry, 23> Entries{{
    {Checking, Previous, 1, "Payroll", cents(325000), "", "Salary", "Monthly pay"},
    {Checking, Previous, 2, "City Apartments", cents(-145000), "1041", "Rent", ""},
    {Checking, Previous, 6, "Green Grocer", cents(-8410), "", "Groceries", ""},
    {Checking, Previous, 10, "Power & Light", cents(-11840), "", "Utilities", ""},
    {Checking, Previous, 15, "Transfer to savings", cents(-25000), "", None, ""},
    {Savings, Previous, 15, "Transfer from checking", cents(25000), "", None, ""},
    {Wallet, Previous, 7, "Farmers market", cents(-3850), "", "Groceries", ""},
    {Wallet, Previous, 20, "Cinema", cents(-2400), "", "Leisure", ""},
    {Visa, Previous, 12, "Fuel station", cents(-6130), "", "Car", ""},
    {Visa, Previous, 18, "Bookshop", cents(-3290), "", "Leisure", ""},
    {Checking, Previous, 22, "Green Grocer", cents(-9175), "", "Groceries", ""},
    {Checking, Previous, 25, "Visa Card payment", cents(-9420), "", None, ""},
    {Visa, Previous, 25, "Payment, thank you", cents(9420), "", None, ""},
    {Checking, Current, 1, "Payroll", cents(325000), "", "Salary", "Monthly pay"},
    {Checking, Current, 2, "City Apartments", cents(-145000), "1042", "Rent", ""},
    {Checking, Current, 5, "Green Grocer", cents(-8725), "", "Groceries", "Weekly shop"},
    {Checking, Current, 9, "Power & Light", cents(-11200), "", "Utilities", ""},
    {Checking, Current, 12, "Green Grocer", cents(-9450), "", "Groceries", ""},
    {Checking, Current, 15, "Transfer to savings", cents(-25000), "", None, ""},
    {Savings, Current, 15, "Transfer from checking", cents(25000), "", None, ""},
    {Wallet, Current, 6, "Farmers market", cents(-4500), "", "Groceries", ""},
    {Visa, Current, 10, "Bookshop", cents(-6530), "", "Leisure", "Gifts"},
    {Visa, Current, 14, "Fuel station", cents(-12200), "", "Car", ""},
}};

struct BudgetLine {
    const char* category;
    const char* group;
    qint64 amount;
};

// Each category used in Entries has a line here, None included, so that no sample transaction
// lacks a budget row in its month. A category added there needs one here too.
const std::array<BudgetLine, 7> BudgetLines{{
    {"Salary", "Income", cents(325000)},
    {"Rent", "Home", cents(-145000)},
    {"Utilities", "Home", cents(-15000)},
    {"Groceries", "Food", cents(-30000)},
    {"Leisure", "Fun", cents(-10000)},
    {"Car", "Transport", cents(-15000)},
    {None, None, 0},
}};

// The purchase date is stored as an age in years, so that it moves with the day of loading. Prices
// are per share.
struct Holding {
    const char* symbol;
    const char* name;
    int yearsAgo;
    double quantity;
    qint64 purchasePrice;
    qint64 lastPrice;
};

const std::array<Holding, 2> Holdings{{
    {"ACME", "Acme Corporation", 6, 100, cents(4125), cents(6550)},
    {"GLBX", "Globex Holdings", 4, 40, cents(11000), cents(14000)},
}};

// What is still owed is original less paid: 250,000.00 - 85,000.00 = 165,000.00 for the mortgage.
struct LoanLine {
    const char* description;
    qint64 original;
    qint64 paid;
    float rate;
};

const std::array<LoanLine, 2> Loans{{
    {"Mortgage", cents(25000000), cents(8500000), 3.25F},
    {"Car loan", cents(1800000), cents(1470000), 4.9F},
}};

QString text(const char* value) {
    return QString::fromUtf8(value);
}

// Gives year, month and day with leading zeros, such as 2024-03-05, so that dates compare
// correctly as text.
QString isoDate(const QDate& date) {
    return date.toString(Qt::ISODate);
}

// Looks beyond Account because Remove deletes by account number from the other four tables: rows
// already stored under a sample number would be mixed with the sample's and go with them. The
// table name is put into the text because SQL cannot bind a name as a parameter.
bool inUse(Connection& connection, const QString& accountID) {
    for (const char* table : {"Account", "Trans", "Investment", "Loan", "Schedule"}) {
        Statement query(connection, QStringLiteral("SELECT 1 FROM %1 WHERE AccountID = ? LIMIT 1")
                                        .arg(QLatin1String(table)));
        query.bind({accountID});
        if (query.step())
            return true;
    }
    return false;
}

// Adds the budget lines that the month lacks. Only rows inserted here are noted in SampleBudget,
// so a row that was there before is never removed with the sample.
void addBudget(Connection& connection, const QDate& month) {
    for (const BudgetLine& line : BudgetLines) {
        // A month's category has one row: one the person made stays as it is.
        {
            Statement existing(connection,
                               QStringLiteral("SELECT 1 FROM Budget WHERE Year = ? AND Period = ? "
                                              "AND Category = ? LIMIT 1"));
            existing.bind({qint32(month.year()), qint32(month.month()), text(line.category)});
            if (existing.step())
                continue;
        }
        connection.execute(QStringLiteral("INSERT INTO Budget (Year, Period, Category, "
                                          "CategoryGroup, Amount) VALUES (?, ?, ?, ?, ?)"),
                           {qint32(month.year()), qint32(month.month()), text(line.category),
                            text(line.group), line.amount});
        // The row number must be read straight after the budget insert, before another insert
        // replaces it.
        connection.execute(QStringLiteral("INSERT INTO SampleBudget (BudgetSequence) VALUES (?)"),
                           {connection.lastInsertRowid()});
    }
}

} // namespace

void AddMissing(Connection& connection) {
    // Account and budget rows by their own numbers, which the engine never gives out twice
    // (a changed account number keeps its row).
    connection.executeScript(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS SampleAccount (AccountSequence INTEGER PRIMARY KEY); "
        "CREATE TABLE IF NOT EXISTS SampleBudget (BudgetSequence INTEGER PRIMARY KEY);"));
}

QStringList AccountIDs() {
    QStringList ids;
    for (const Account& account : Accounts)
        ids << text(account.id);
    return ids;
}

// The day of the month in today does not decide which entries are added: on the 3rd, the current
// month still gets its entries up to day 15.
void Load(clsDatabase& db, const QDate& today) {
    Connection& connection = db.connection();
    Transaction transaction(connection);
    // All numbers are checked before the first insert. A second load also stops here while a
    // sample account still has its number.
    for (const QString& id : AccountIDs())
        if (inUse(connection, id))
            throw AppError(QCoreApplication::translate(
                               "SampleHousehold",
                               "The sample household cannot be loaded: the account number %1 "
                               "is in use already.")
                               .arg(id));
    // CurrentBalance starts at 0 and is brought up to date at the end, when the rows it depends on
    // exist.
    for (const Account& account : Accounts) {
        connection.execute(
            QStringLiteral("INSERT INTO Account (AccountID, Description, Type, "
                           "OpeningBalance, CurrentBalance) VALUES (?, ?, ?, ?, 0)"),
            {text(account.id), text(account.description), text(account.type), account.opening});
        connection.execute(QStringLiteral("INSERT INTO SampleAccount (AccountSequence) VALUES (?)"),
                           {connection.lastInsertRowid()});
    }

    // Only year and month of these dates are used, so it does no harm that addMonths shortens 31
    // March to the end of February. From January it goes to December of the year before.
    const std::array<QDate, 2> months{today.addMonths(-1), today};
    // Asked for once and then counted up here: starting at 50, the 23 entries get 50 to 72.
    qint32 sequence = db.GetNextSequence();
    for (const Entry& entry : Entries) {
        const QDate& month = months.at(entry.month);
        connection.execute(
            QStringLiteral("INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, "
                           "Description, Amount, CheckID, Category, PayeeName, Year, Period) "
                           "VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {sequence++, text(Accounts.at(entry.account).id),
             isoDate(QDate(month.year(), month.month(), entry.day)), text(entry.description),
             entry.amount, text(entry.checkID), text(entry.category), text(entry.notes),
             qint32(month.year()), qint32(month.month())});
    }
    for (const QDate& month : months)
        addBudget(connection, month);

    // Total is the present value: 100 shares at 65.50 make 6,550.00. The quantity is cut to a
    // whole number for this, so the quantities in Holdings must be whole.
    for (const Holding& holding : Holdings)
        connection.execute(
            QStringLiteral("INSERT INTO Investment (AccountID, StockSymbol, StockName, "
                           "PurchaseDate, Quantity, PurchasePrice, LastPrice, Total) VALUES "
                           "(?, ?, ?, ?, ?, ?, ?, ?)"),
            {text(Accounts.at(Brokerage).id), text(holding.symbol), text(holding.name),
             isoDate(today.addYears(-holding.yearsAgo)), holding.quantity, holding.purchasePrice,
             holding.lastPrice, qint64(holding.quantity) * holding.lastPrice});
    for (const LoanLine& loan : Loans)
        connection.execute(QStringLiteral("INSERT INTO Loan (AccountID, Description, "
                                          "OriginalAmount, PaidAmount, InterestRate) VALUES "
                                          "(?, ?, ?, ?, ?)"),
                           {text(Accounts.at(HomeLoans).id), text(loan.description), loan.original,
                            loan.paid, double(loan.rate)});

    // Comes after all inserts, since a balance updated earlier would miss the rows added later.
    // The account's type decides which view's way of balancing is used.
    for (const Account& account : Accounts) {
        ViewKind view = ViewFromAccountType(text(account.type));
        QString id = text(account.id);
        db.UpdateBalance(view, id);
    }
    transaction.commit();
}

// True while at least one noted account or budget row still exists. A number whose row has been
// deleted since finds no partner in the join and does not count.
bool Present(clsDatabase& db) {
    // CROSS JOIN keeps the order: from the few sample rows to their rows by number, not
    // through every account and budget row of a long history.
    Statement query(db.connection(),
                    QStringLiteral("SELECT EXISTS (SELECT 1 FROM SampleAccount CROSS JOIN Account "
                                   "ON Account.Sequence = SampleAccount.AccountSequence) OR "
                                   "EXISTS (SELECT 1 FROM SampleBudget CROSS JOIN Budget ON "
                                   "Budget.Sequence = SampleBudget.BudgetSequence)"));
    return query.step() && query.value(0, FieldType::Boolean).toBool();
}

// The order matters. Account numbers are read while the accounts still exist, transactions go
// before the budget rows that are tested against them, and the notes go last because the deletes
// select by them. Everything under a sample account goes, including rows the user added to it.
void Remove(clsDatabase& db) {
    Connection& connection = db.connection();
    Transaction transaction(connection);
    QStringList ids;
    {
        // Reads the present account numbers, which may differ from those in Accounts. The block
        // ends the query before the deletes begin.
        Statement query(connection,
                        QStringLiteral("SELECT AccountID FROM Account WHERE Sequence IN (SELECT "
                                       "AccountSequence FROM SampleAccount)"));
        while (query.step())
            ids << query.value(0, FieldType::Text).toText();
    }
    // The triggers on Trans keep the month sums, the search index, the reconciliation
    // states and the transfer links of the rows that go.
    for (const QString& id : std::as_const(ids))
        for (const char* table : {"Trans", "Investment", "Loan", "Schedule"})
            connection.execute(
                QStringLiteral("DELETE FROM %1 WHERE AccountID = ?").arg(QLatin1String(table)),
                {id});
    connection.execute(QStringLiteral(
        "DELETE FROM Account WHERE Sequence IN (SELECT AccountSequence FROM SampleAccount)"));
    // A category that a transaction left in the month still uses keeps its budget row.
    connection.execute(QStringLiteral(
        "DELETE FROM Budget WHERE Sequence IN (SELECT BudgetSequence FROM SampleBudget) AND NOT "
        "EXISTS (SELECT 1 FROM Trans WHERE Trans.Year = Budget.Year AND Trans.Period = "
        "Budget.Period AND Trans.Category = Budget.Category)"));
    // A budget row kept above loses its note here and from then on counts as the user's own, so
    // Present is false after a removal.
    connection.executeScript(
        QStringLiteral("DELETE FROM SampleAccount; DELETE FROM SampleBudget;"));
    transaction.commit();
}

} // namespace SampleHousehold
