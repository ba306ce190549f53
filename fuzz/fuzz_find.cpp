// The row set's find criterion on any text, against row sets with columns of every type:
// a row, the end, or the program's own AppError. And the FITID criterion that the OFX
// import builds from any text parses back to that text and can be searched.
#include "AppError.h"
#include "Connection.h"
#include "FuzzTarget.h"
#include "Recordset.h"
#include "Schema.h"
#include "SqlText.h"
#include "clsDatabase.h"

#include <QLocale>
#include <array>

namespace {

using Cursor = Recordset::CursorType;
using Lock = Recordset::LockType;

// The connection is declared before the row sets opened on it, so it is constructed first and
// destroyed last. Keep that order.
struct Store {
    Connection connection;
    std::array<Recordset, 4> sets;

    Store() : connection(Connection::create(FuzzTarget::folder() + QStringLiteral("/otw.mdb"))) {
        Schema::createCurrent(connection);
        // The rows mix the values a criterion can meet: a quote inside a key, a date with and
        // without a time, and empty text beside NULL. Sequence 2 comes twice, told apart by
        // SubSequence 0 and 1.
        connection.executeScript(QStringLiteral(
            "INSERT INTO Account (AccountID, Description, Type, OpeningBalance, BudgetInclude) "
            "VALUES ('1001', 'Checking', 'Bank', 1500000, 1), ('O''Hara', 'Cash', 'Cash', 0, 0);"
            "INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, Amount, "
            "CheckID, Category, PayeeName, Year, Period, FITID) VALUES "
            "(1, 0, '1001', '2006-03-05', 'Grocer', -452000, '', 'Food', 'milk', 2006, 3, 'A1'),"
            "(2, 0, '1001', '2006-03-06 12:30:00', '(blank)', 10000, '1042', '(none)', NULL, "
            "2006, 3, ''),"
            "(2, 1, '1001', '2006-04-01', 'Rent', -9000000, NULL, 'Home:Rent', '', 2006, 4, "
            "NULL);"
            "INSERT INTO Investment (AccountID, StockSymbol, StockName, PurchaseDate, Quantity, "
            "PurchasePrice, LastPrice, Total) VALUES ('2001', 'ACME', 'Acme', '2005-01-31', "
            "12.5, 100000, 110000, 1375000);"
            "INSERT INTO Loan (AccountID, Description, OriginalAmount, PaidAmount, "
            "InterestRate) VALUES ('3001', 'Car', 200000000, 50000000, 4.25);"));
        // The Trans query has to stay first and keep its FITID column, because the FITID search
        // below uses sets[0]. TotBalance is computed, and PayeeName goes by the name Notes, so
        // columns that are not plain table fields are searched too.
        const QStringList queries = {
            QStringLiteral("SELECT AccountID, PostDate, Amount, Description, FITID, CheckID, "
                           "Period, Year, Category, PayeeName AS Notes, Sequence, SubSequence "
                           "FROM Trans"),
            QStringLiteral("SELECT AccountID, Description, Type, OpeningBalance, "
                           "OpeningBalance + CurrentBalance AS TotBalance, BudgetInclude, "
                           "Sequence FROM Account"),
            QStringLiteral("SELECT * FROM Investment"),
            QStringLiteral("SELECT * FROM Loan"),
        };
        for (int i = 0; i < int(sets.size()); ++i)
            sets[i].Open(queries[i], connection, Cursor::Keyset, Lock::Pessimistic);
    }
};

} // namespace

// Texts become numbers and dates by the default locale.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for the later ones, which spares a new database each time.
    // The harness only searches it, so what passes from one input to the next is the row position.
    static Store store;
    const QString text = QString::fromUtf8(FuzzTarget::bytes(data, size));

    for (Recordset& rs : store.sets) {
        // Starting from the first row makes the result depend on this input alone. Otherwise a
        // crash might not come back when its input is run by itself.
        rs.MoveFirst();
        try {
            // A hit has to leave a row whose first column can be read, and a miss has to leave the
            // set at its end.
            if (rs.Find(text))
                rs.Value(0);
            else
                FUZZ_CHECK(rs.IsEOF());
        } catch (const AppError&) {
            // A criterion the row set cannot use is refused with a message.
        }
    }

    const QString criteria =
        QStringLiteral("FITID = '") + clsDatabase::ToSqlString(text) + QStringLiteral("'");
    // Whatever ToSqlString does to the text, the parser has to undo. The comparison is with the
    // decoded text, not the raw bytes, as fromUtf8 has already replaced invalid sequences.
    const std::optional<SqlText::Criterion> criterion = SqlText::parseCriterion(criteria);
    FUZZ_CHECK(criterion && criterion->column == QStringLiteral("FITID") &&
               criterion->kind == SqlText::Criterion::Kind::Text && criterion->value == text);
    Recordset& trans = store.sets[0];
    trans.MoveFirst();
    // This search stands outside any try block on purpose: an AppError here goes uncaught and ends
    // the run as a crash. The result is ignored, since no row need hold the text.
    trans.Find(criteria);
    return 0;
}
