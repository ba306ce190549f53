/*
 * Writes the data the benchmarks run on: two SQLite databases, and OFX, QIF and CSV statements for
 * the main account, each with a tab-separated file of the same transactions beside it. Generate
 * calls the writers, and each draws from its own Random with a fixed seed, so a change in one
 * doesn't shift the others. Within a writer the order of the draws is part of the data: an added
 * or moved draw changes what follows. Amounts are whole ten-thousandths, and months are counted as
 * year * 12 + month - 1.
 */
#include "DataGenerator.h"

#include "AppError.h"
#include "Connection.h"
#include "Random.h"
#include "Schema.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <sqlite3.h>

namespace DataGenerator {

namespace {

// The order matters: accountType returns positions in this list, and writeHousehold treats 0 to 2
// as accounts with transactions, 3 as investments and 4 as loans.
const QStringList AccountTypes = {QStringLiteral("Bank"), QStringLiteral("Cash"),
                                  QStringLiteral("Credit Card"), QStringLiteral("Investment"),
                                  QStringLiteral("Loan")};
// After one account of each type, three in ten are bank accounts and one a cash account.
const int TypePattern[10] = {0, 0, 0, 1, 2, 2, 3, 3, 4, 4};

// categoryName looks up the group here, so size.groups can't exceed the 20 names.
const QStringList GroupNames = {"Housing",  "Food",    "Transport", "Health",    "Children",
                                "Clothing", "Leisure", "Travel",    "Insurance", "Utilities",
                                "Gifts",    "Pets",    "Garden",    "Education", "Savings",
                                "Taxes",    "Hobbies", "Household", "Personal",  "Income"};
// These texts go unescaped into the OFX markup and the tab-separated rows, so an entry must not
// hold a '<', an '&', a tab or a line break.
const QStringList Payees = {
    "SAFEWAY #1182",        "SHELL OIL 5744",    "AMAZON MKTPLACE",   "CITY WATER UTIL",
    "COMCAST CABLE",        "WALGREENS #3021",   "TRADER JOE'S #552", "HOME DEPOT 4410",
    "STARBUCKS STORE 83",   "PAYROLL ACME CORP", "ATM WITHDRAWAL",    "CHECK",
    "PACIFIC GAS ELECTRIC", "COSTCO WHSE #0431", "UNITED AIRLINES",   "NETFLIX.COM",
    "KAISER PERMANENTE",    "TARGET T-1907",     "CHEVRON 0092781",   "TRANSFER FROM SAVINGS"};
// Where a card purchase was made, as bank exports append it to the description.
const QStringList Places = {"OAKLAND, CA", "SAN JOSE, CA", "PORTLAND, OR",
                            "SEATTLE, WA", "RENO, NV",     "BOISE, ID"};
// With the empty entry some transactions of the databases get no text. The OFX and QIF writers add
// a number, so their memos are never empty.
const QStringList Memos = {"POS PURCHASE",      "DEBIT CARD PURCHASE",
                           "RECURRING PAYMENT", "ONLINE PAYMENT",
                           "DIRECT DEPOSIT",    "ATM CASH",
                           "CHECK PAID",        ""};

// The counts in which the two databases differ; years and categories come from the shared
// DataSize.
struct Household {
    int accounts;
    int transactions;
    int holdings;
    int loans;
};

// Index 0 is the main account. The others lie 7919 apart and so differ from one another: index 1
// gives 5000007919.
QString accountID(int index) {
    return index == 0 ? MainAccount() : QString::number(5000000000LL + qint64(index) * 7919);
}

// The first five accounts cover the five types. After that the last digit of the index decides: 12
// gives TypePattern[2] = 0, a bank account, and 16 gives TypePattern[6] = 3, an investment
// account.
int accountType(int index) {
    return index < 5 ? index : TypePattern[index % 10];
}

// With 5 categories a group, index 7 is in group 7 / 5 = 1 and has number 7 % 5 + 1 = 3, which
// makes "Food 3". The budget, the transactions and the statements all name categories through this
// function, so they match.
QString categoryName(int index, const DataSize& size) {
    return GroupNames.at(index / size.categoriesPerGroup) + u' ' +
           QString::number(index % size.categoriesPerGroup + 1);
}

// The first month of the history, as a count of months.
int firstMonth(const DataSize& size) {
    // In this count m / 12 is the year and m % 12 + 1 the month. The current month is the last of
    // the history: December 2024 is 24299, and 2 years give 24299 - 24 + 1 = 24276, January 2023.
    return Today().year() * 12 + Today().month() - 1 - size.years * 12 + 1;
}

// The factor 100 makes whole hundredths of a currency unit. Income runs from 500.00 to 3499.99 and
// spending from -1.00 to -200.99, so no amount is zero.
qint64 spending(Random& random) {
    // Mostly small spending, now and then an income.
    if (random.oneIn(8))
        return (50000 + random.below(300000)) * 100LL;
    return -(100 + random.below(20000)) * 100LL;
}

// One prepared statement used for many rows. The binding methods count parameters from 1 and
// return the object, so a row is a chain ending in run. Bindings survive the reset, so a parameter
// left out would keep the value of the row before. The object owns its statement, hence no copies,
// and must be destroyed before the connection closes.
class Insert {
public:
    // When preparing fails SQLite leaves mStmt null, so nothing is lost although the destructor
    // doesn't run after a throw here.
    Insert(sqlite3* db, const char* sql) : mDb(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &mStmt, nullptr) != SQLITE_OK)
            fail();
    }
    ~Insert() { sqlite3_finalize(mStmt); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    Insert& text(int index, const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        // SQLITE_TRANSIENT has SQLite copy the bytes at once; utf8 is gone when this method
        // returns, before run uses the binding.
        sqlite3_bind_text(mStmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Insert& number(int index, qint64 value) {
        sqlite3_bind_int64(mStmt, index, value);
        return *this;
    }
    Insert& real(int index, double value) {
        sqlite3_bind_double(mStmt, index, value);
        return *this;
    }
    // An INSERT returns no rows, so SQLITE_DONE is the one good outcome. The reset makes the
    // statement ready for the next row.
    void run() {
        if (sqlite3_step(mStmt) != SQLITE_DONE)
            fail();
        sqlite3_reset(mStmt);
    }

private:
    // The message belongs to the connection's latest call, so this has to follow the failed one
    // directly.
    [[noreturn]] void fail() { throw AppError(QString::fromUtf8(sqlite3_errmsg(mDb))); }
    sqlite3* mDb;
    sqlite3_stmt* mStmt = nullptr;
};

// Builds a database from nothing, replacing the file at path. Accounts come first, because the
// lists of their indexes decide where transactions, holdings and loans go; the balances come last,
// because they are summed from those rows.
void writeHousehold(const QString& path, const DataSize& size, const Household& household,
                    std::uint64_t seed) {
    QFile::remove(path);
    Connection connection = Connection::create(path);
    Schema::createCurrent(connection);
    sqlite3* db = connection.handle();
    Random random(seed);
    // One transaction spans all the inserts. With one for each row SQLite would have to bring
    // every row to disk separately.
    Transaction transaction(connection);

    // The lists hold account indexes, not IDs. Account 0 has type 0, so the main account is first
    // in registers.
    QList<int> registers;
    QList<int> investments;
    QList<int> loans;
    Insert account(db, "INSERT INTO Account (AccountID, Description, Type, OpeningBalance) "
                       "VALUES (?, ?, ?, ?)");
    for (int i = 0; i < household.accounts; ++i) {
        const int type = accountType(i);
        account.text(1, accountID(i))
            .text(2, i == 0
                         ? QStringLiteral("Household checking")
                         : AccountTypes.at(type) + QStringLiteral(" account ") + QString::number(i))
            .text(3, AccountTypes.at(type))
            .number(4, random.below(500000) * 100LL)
            .run();
        (type <= 2 ? registers : type == 3 ? investments : loans) << i;
    }

    const int months = size.years * 12;
    const int start = firstMonth(size);
    const int categories = size.groups * size.categoriesPerGroup;
    Insert budget(db, "INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount) "
                      "VALUES (?, ?, ?, ?, ?)");
    // Each month gets a row for every category: 10 years and 60 categories make 120 * 60 = 7200
    // rows.
    for (int m = start; m < start + months; ++m) {
        for (int c = 0; c < categories; ++c)
            budget.number(1, m / 12)
                .number(2, m % 12 + 1)
                .text(3, categoryName(c, size))
                .text(4, GroupNames.at(c / size.categoriesPerGroup))
                .number(5, random.below(100000) * 100LL)
                .run();
    }

    Insert trans(db, "INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, "
                     "Description, Amount, CheckID, Category, PayeeName, Year, Period, FITID) "
                     "VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Capped so that the rest below can't become negative. In the import database the two numbers
    // are equal, so the main account gets all the transactions, which is the count DataCase starts
    // from.
    const int main = household.transactions < size.mainTransactions ? household.transactions
                                                                    : size.mainTransactions;
    const int others = int(registers.size()) - 1;
    qint64 sequence = 0;
    for (int r = 0; r < registers.size(); ++r) {
        const int rest = household.transactions - main;
        // The remainder goes to the first of the other accounts, one each: 11 transactions over 3
        // accounts make 4, 4 and 3. The division is reached only for r > 0, when others is at
        // least 1.
        const int count = r == 0 ? main : rest / others + (r - 1 < rest % others ? 1 : 0);
        const QString id = accountID(registers.at(r));
        for (int k = 0; k < count; ++k) {
            // Spreads the rows evenly in rising months: with 120 months and 2400 rows, k = 50
            // gives 50 * 120 / 2400 = 2, the third month. As k stays below count, the last month
            // is never passed. The product is taken in 64 bits so that it can't overflow an int.
            const int m = start + int(qint64(k) * months / count);
            // Days stop at 28, so the date is valid in every month.
            const QDate date(m / 12, m % 12 + 1, 1 + random.below(28));
            const bool check = random.oneIn(20);
            // The sequence runs on across the accounts, and the FITID joins the account's index
            // and the row's, as in H0-17, so neither repeats. Year and Period must agree with
            // PostDate. Payees fill Description, and the memo texts fill PayeeName.
            trans.number(1, ++sequence)
                .text(2, id)
                .text(3, date.toString(Qt::ISODate))
                .text(4, Payees.at(random.below(int(Payees.size()))))
                .number(5, spending(random))
                .text(6, check ? QString::number(1000 + k % 9000) : QString())
                .text(7, categoryName(random.below(categories), size))
                .text(8, Memos.at(random.below(int(Memos.size()))))
                .number(9, date.year())
                .number(10, date.month())
                .text(11, QStringLiteral("H%1-%2").arg(registers.at(r)).arg(k))
                .run();
        }
    }

    Insert holding(db,
                   "INSERT INTO Investment (AccountID, StockSymbol, StockName, PurchaseDate, "
                   "Quantity, PurchasePrice, LastPrice, Total) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // Deals the holdings out to the investment accounts in turn. The second condition keeps the
    // modulo from dividing by zero when there are none.
    for (int i = 0; i < household.holdings && !investments.isEmpty(); ++i) {
        const int quantity = 1 + random.below(500);
        const qint64 price = (100 + random.below(50000)) * 100LL;
        const qint64 last = price + (random.below(20000) - 10000) * 10LL;
        const int m = start + random.below(months);
        // Symbols have three digits and start again after 900: holdings 7 and 907 are both S007,
        // so a stock can be held more than once. Total is the last price times the quantity, and
        // the account's balance is summed from it.
        holding.text(1, accountID(investments.at(i % investments.size())))
            .text(2, QStringLiteral("S%1").arg(i % 900, 3, 10, QLatin1Char('0')))
            .text(3, QStringLiteral("Stock %1 Inc.").arg(i % 900))
            .text(4, QDate(m / 12, m % 12 + 1, 1 + random.below(28)).toString(Qt::ISODate))
            .real(5, quantity)
            .number(6, price)
            .number(7, last)
            .number(8, last * quantity)
            .run();
    }
    Insert loan(db, "INSERT INTO Loan (AccountID, Description, OriginalAmount, PaidAmount, "
                    "InterestRate) VALUES (?, ?, ?, ?, ?)");
    for (int i = 0; i < household.loans && !loans.isEmpty(); ++i) {
        // The factor is a long long because the largest product, about 3010000000, doesn't fit an
        // int.
        const qint64 original = (1000 + random.below(300000)) * 10000LL;
        // The paid part is a whole percentage from 0 to 99 of the original amount, so something is
        // still owed on each loan.
        loan.text(1, accountID(loans.at(i % loans.size())))
            .text(2, QStringLiteral("Loan %1").arg(i + 1))
            .number(3, original)
            .number(4, original / 100 * random.below(100))
            .real(5, double(float(2.0 + random.below(800) / 100.0)))
            .run();
    }
    // Each type has its own source: the totals of its holdings, what is still owed on its loans,
    // or the sum of its transactions. SUM over no rows is NULL, which COALESCE turns into 0.
    // OpeningBalance has no part in it.
    connection.executeScript(QStringLiteral(
        "UPDATE Account SET CurrentBalance = COALESCE(CASE Type "
        "WHEN 'Investment' THEN (SELECT SUM(Total) FROM Investment AS i "
        "WHERE i.AccountID = Account.AccountID) "
        "WHEN 'Loan' THEN (SELECT SUM(OriginalAmount - PaidAmount) FROM Loan AS l "
        "WHERE l.AccountID = Account.AccountID) "
        "ELSE (SELECT SUM(Amount) FROM Trans AS t WHERE t.AccountID = Account.AccountID) END, 0)"));
    transaction.commit();
}

// Replaces an existing file. A write that takes fewer bytes than given counts as a failure.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw AppError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

// -123400 becomes "-12.34".
QByteArray amountText(qint64 units) {
    return QByteArray::number(double(units) / 10000, 'f', 2);
}

// A time of day as six digits, from 080000 to 195959.
QByteArray time(Random& random) {
    return QString::asprintf("%02d%02d%02d", 8 + random.below(12), random.below(60),
                             random.below(60))
        .toLatin1();
}

// Ten fields with tabs between them and a newline at the end; the amount stays a whole number of
// units, not a decimal text. Nothing is escaped, so a tab in a text would shift the fields after
// it.
QByteArray floorRow(const QDate& date, const QByteArray& fitid, const QByteArray& checkID,
                    qint64 units, const QByteArray& description, const QByteArray& memo,
                    const QByteArray& category) {
    return MainAccount().toLatin1() + '\t' + fitid + '\t' + checkID + '\t' +
           QByteArray::number(date.year()) + '\t' + QByteArray::number(date.month()) + '\t' +
           date.toString(Qt::ISODate).toLatin1() + '\t' + QByteArray::number(units) + '\t' +
           description + '\t' + memo + '\t' + category + '\n';
}

// A statement over the last months of the history, in the shape banks send: one element a
// line without closing tags, CR LF endings, times with their zone.
void writeOfx(const QString& work, const QString& name, int lines, int months, std::uint64_t seed) {
    Random random(seed);
    const QByteArray zone = ".000[-5:EST]";
    // The statement ends with the current month: for December 2024 and 12 months this is 24288,
    // January 2024.
    const int start = Today().year() * 12 + Today().month() - months;
    QByteArray text =
        "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\n"
        "ENCODING:USASCII\r\nCHARSET:1252\r\nCOMPRESSION:NONE\r\n"
        "OLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
        "<OFX>\r\n<SIGNONMSGSRSV1>\r\n<SONRS>\r\n<STATUS>\r\n<CODE>0\r\n"
        "<SEVERITY>INFO\r\n</STATUS>\r\n<DTSERVER>20241215083000" +
        zone +
        "\r\n<LANGUAGE>ENG\r\n</SONRS>\r\n</SIGNONMSGSRSV1>\r\n<BANKMSGSRSV1>\r\n"
        "<STMTTRNRS>\r\n<TRNUID>1\r\n<STATUS>\r\n<CODE>0\r\n<SEVERITY>INFO\r\n"
        "</STATUS>\r\n<STMTRS>\r\n<CURDEF>USD\r\n<BANKACCTFROM>\r\n"
        "<BANKID>121000358\r\n<ACCTID>" +
        MainAccount().toLatin1() +
        "\r\n<ACCTTYPE>CHECKING\r\n</BANKACCTFROM>\r\n<BANKTRANLIST>\r\n"
        "<DTSTART>" +
        QDate(start / 12, start % 12 + 1, 1).toString(QStringLiteral("yyyyMMdd")).toLatin1() +
        "000000" + zone + "\r\n<DTEND>20241215083000" + zone + "\r\n";
    QByteArray rows;
    qint64 balance = 0;
    for (int k = 0; k < lines; ++k) {
        const int m = start + int(qint64(k) * months / lines);
        const QDate date(m / 12, m % 12 + 1, 1 + random.below(28));
        const QByteArray day = date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        const qint64 units = spending(random);
        balance += units;
        // Checks are drawn among spending alone; for an income the && skips the draw.
        const bool check = units < 0 && random.oneIn(20);
        const QByteArray fitid = day + QByteArray::number(100000000 + k);
        // Numbers start again at 2000 after 8000 lines, which keeps them at four digits. The QIF
        // and CSV writers do the same from 3000 and 4000.
        const QByteArray checkID = check ? QByteArray::number(2000 + k % 8000) : QByteArray();
        const QByteArray payee = Payees.at(random.below(int(Payees.size()))).toLatin1();
        const QByteArray memo =
            Memos.at(random.below(int(Memos.size()))).toLatin1() + " " + QByteArray::number(k);
        text += "<STMTTRN>\r\n<TRNTYPE>" +
                QByteArray(check       ? "CHECK"
                           : units > 0 ? "CREDIT"
                                       : "DEBIT") +
                "\r\n<DTPOSTED>" + day + time(random) + zone + "\r\n<TRNAMT>" + amountText(units) +
                "\r\n<FITID>" + fitid + "\r\n";
        if (check)
            text += "<CHECKNUM>" + checkID + "\r\n";
        text += "<NAME>" + payee + "\r\n<MEMO>" + memo + "\r\n</STMTTRN>\r\n";
        // The OFX carries no category, so the row has "(none)" in its place.
        rows += floorRow(date, fitid, checkID, units, payee, memo, "(none)");
    }
    // The ledger balance is the sum of the amounts in this statement.
    text += "</BANKTRANLIST>\r\n<LEDGERBAL>\r\n<BALAMT>" + amountText(balance) +
            "\r\n<DTASOF>20241215083000" + zone +
            "\r\n</LEDGERBAL>\r\n</STMTRS>\r\n</STMTTRNRS>\r\n</BANKMSGSRSV1>\r\n</OFX>\r\n";
    writeFile(Statement(work, name), text);
    writeFile(FloorRows(work, name), rows);
}

// A bank section as Quicken writes it, month/day/year dates, with the budget's categories.
void writeQif(const QString& work, const QString& name, const DataSize& size, int records,
              int months, std::uint64_t seed) {
    Random random(seed);
    const int start = Today().year() * 12 + Today().month() - months;
    const int categories = size.groups * size.categoriesPerGroup;
    QByteArray text = "!Type:Bank\r\n";
    QByteArray rows;
    for (int k = 0; k < records; ++k) {
        const int m = start + int(qint64(k) * months / records);
        const QDate date(m / 12, m % 12 + 1, 1 + random.below(28));
        const qint64 units = spending(random);
        const bool check = units < 0 && random.oneIn(20);
        const QByteArray checkID = check ? QByteArray::number(3000 + k % 7000) : QByteArray();
        const QByteArray payee = Payees.at(random.below(int(Payees.size()))).toLatin1();
        // The running number tells apart records that agree in date, amount and payee.
        const QByteArray memo = "REF " + QByteArray::number(k) + " " +
                                Memos.at(random.below(int(Memos.size()))).toLatin1();
        const QByteArray category = categoryName(random.below(categories), size).toLatin1();
        // Dates have no leading zeros here, as in 3/7/2024, unlike those of the CSV.
        text += "D" + QByteArray::number(date.month()) + '/' + QByteArray::number(date.day()) +
                '/' + QByteArray::number(date.year()) + "\r\nT" + amountText(units) + "\r\n";
        if (check)
            text += "N" + checkID + "\r\n";
        text += "P" + payee + "\r\nM" + memo + "\r\nL" + category + "\r\n^\r\n";
        // The records have no ID of their own, so each row has the same "QIF" in that field.
        rows += floorRow(date, "QIF", checkID, units, payee, memo, category);
    }
    writeFile(Statement(work, name), text);
    writeFile(FloorRows(work, name), rows);
}

// "-1,234.56": the sign, digits grouped by thousands and two decimals.
QByteArray groupedAmount(qint64 units) {
    const qint64 cents = (units < 0 ? -units : units) / 100;
    QByteArray whole = QByteArray::number(cents / 100);
    // Works from the right, so a comma put in doesn't move the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, ',');
    // The sign was taken off before the division and is put back here. The cents are padded, so 5
    // gives ".05".
    return (units < 0 ? "-" : "") + whole + '.' +
           QByteArray::number(cents % 100).rightJustified(2, '0');
}

// A field quoted where it holds the separator.
QByteArray csvField(const QByteArray& value) {
    // Needed for amounts from 1,000.00 up and for descriptions with a place such as "RENO, NV". A
    // quote within a value isn't doubled; the generated texts hold none.
    return value.contains(',') ? '"' + value + '"' : value;
}

// A checking account's export as banks offer it for download: a header, month/day/year
// dates, signed amounts grouped by thousands, the check number where there is one and the
// bank's category; CR LF endings.
void writeCsv(const QString& work, const QString& name, const DataSize& size, int lines, int months,
              std::uint64_t seed) {
    Random random(seed);
    const int start = Today().year() * 12 + Today().month() - months;
    const int categories = size.groups * size.categoriesPerGroup;
    QByteArray text = "Date,Description,Amount,Check Number,Category\r\n";
    QByteArray rows;
    for (int k = 0; k < lines; ++k) {
        const int m = start + int(qint64(k) * months / lines);
        const QDate date(m / 12, m % 12 + 1, 1 + random.below(28));
        const qint64 units = spending(random);
        const bool check = units < 0 && random.oneIn(20);
        const QByteArray checkID = check ? QByteArray::number(4000 + k % 6000) : QByteArray();
        // A reference number of the bank's keeps the lines apart, as in real exports.
        QByteArray description = check ? "CHECK " + checkID
                                       : Payees.at(random.below(int(Payees.size()))).toLatin1() +
                                             ' ' + QByteArray::number(100000 + k);
        // A place is added to about a third of the lines that aren't checks, and its comma makes
        // csvField quote the description.
        if (!check && random.oneIn(3))
            description += ' ' + Places.at(random.below(int(Places.size()))).toLatin1();
        const QByteArray category = categoryName(random.below(categories), size).toLatin1();
        text += date.toString(QStringLiteral("MM/dd/yyyy")).toLatin1() + ',' +
                csvField(description) + ',' + csvField(groupedAmount(units)) + ',' + checkID + ',' +
                category + "\r\n";
        // The row takes the description as it is, without the quotes of the CSV. There is no memo
        // column, so that field is empty.
        rows += floorRow(date, "CSV", checkID, units, description, QByteArray(), category);
    }
    writeFile(Statement(work, name), text);
    writeFile(FloorRows(work, name), rows);
}

} // namespace

QString LargeFolder(const QString& work) {
    return QDir(work).filePath(QStringLiteral("large"));
}

// Lies directly in the work folder: the cases open copies of it, not the file itself.
QString ImportDatabase(const QString& work) {
    return QDir(work).filePath(QStringLiteral("import.mdb"));
}

QString Statement(const QString& work, const QString& name) {
    return QDir(work).filePath(name);
}

// The suffix is added to the full name: ofx-small.ofx gives ofx-small.ofx.rows.
QString FloorRows(const QString& work, const QString& statement) {
    return QDir(work).filePath(statement + QStringLiteral(".rows"));
}

// mkpath comes first because it also creates the work folder, into which all the later files go.
void Generate(const QString& work, const DataSize& size) {
    QDir(LargeFolder(work)).mkpath(QStringLiteral("db"));
    // DataCase looks for this file through clsDatabase::DatabasePath, so the name has to agree
    // with that function.
    writeHousehold(QDir(LargeFolder(work)).filePath(QStringLiteral("db/otw.mdb")), size,
                   {size.accounts, size.transactions, size.holdings, size.loans}, 1);
    // One account of each type; the main one holds its full history.
    writeHousehold(ImportDatabase(work), size, {5, size.mainTransactions, 25, 5}, 2);
    // The small statements cover 12 months and the large ones 36. Each call has a seed of its own,
    // so no two statements start from the same draws.
    writeOfx(work, QStringLiteral("ofx-small.ofx"), size.smallStatement, 12, 3);
    writeOfx(work, QStringLiteral("ofx-large.ofx"), size.largeStatement, 36, 4);
    writeQif(work, QStringLiteral("qif-small.qif"), size, size.smallStatement, 12, 5);
    writeQif(work, QStringLiteral("qif-large.qif"), size, size.largeStatement, 36, 6);
    writeCsv(work, QStringLiteral("csv-large.csv"), size, size.largeStatement, 36, 7);
}

} // namespace DataGenerator
