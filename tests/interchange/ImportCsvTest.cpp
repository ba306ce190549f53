/*
 * Drives CSV files through the whole import and checks the stored rows, the mapping proposed to
 * the dialog and the summary line. A test first calls answer, which installs a scripted reply to
 * the dialog, and then import, which writes the file and imports it. The reply notes what the
 * dialog was offered before it changes anything, so shown and shownAccounts tell what the program
 * proposed at each question. Each test gets a new fixture with one account, CHK.
 */
#include "CsvMapping.h"
#include "ImportFixture.h"
#include "TestMain.h"

#include <QDir>
#include <QTest>

namespace {

QByteArray csvFixture(const char* name) {
    return ImportFixture::readBytes(QStringLiteral(OTW_TEST_DATA "/csv/") + QLatin1String(name));
}

// The rows add up to -45.10 + 2500.00 - 12.00 = 2442.90. The salary has a comma inside quotes and
// an empty category, the dates would also read as day/month, and the line ends are bare LF.
const QByteArray Checking = QByteArrayLiteral("Date,Description,Amount,Category\n"
                                              "01/05/2026,Grocer,-45.10,Food\n"
                                              "01/09/2026,Salary,\"2,500.00\",\n"
                                              "02/02/2026,Grocer,-12.00,Food\n");

} // namespace

// File > Import of CSV files, from the file dialog to the rows, the kept mapping and the
// summary, with the Import CSV dialog answered by a script.
class ImportCsvTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ImportFixture> f;
    QList<CsvMapping> shown; // what the dialog was given, at each question
    QStringList shownAccounts;

    // The dialog answered with the account, after the change the person makes.
    void answer(const QString& account, const std::function<void(CsvMapping&)>& change = {}) {
        // The account and the change are captured by value because the script is kept by the host
        // and runs after this method has returned. It stays in force until the next call of
        // answer.
        f->host.csvAnswer = [this, account, change](CsvMapping& mapping, QString& accountID) {
            shown << mapping;
            shownAccounts << accountID;
            if (change)
                change(mapping);
            accountID = account;
            return true;
        };
    }

    QString import(const QString& name, const QByteArray& bytes) {
        QString path = f->writeFile(name, bytes);
        f->importFile(path);
        return path;
    }

private slots:
    // Qt runs all tests on one object, so the notes of the last test have to be cleared along with
    // the fixture.
    void init() {
        f = std::make_unique<ImportFixture>();
        f->addAccount(QStringLiteral("CHK"), QStringLiteral("Checking"));
        shown.clear();
        shownAccounts.clear();
    }
    void cleanup() { f.reset(); }

    void storesTheRowsWithTheirMonthsBudgetLines() {
        answer(QStringLiteral("CHK"));
        const QString path = import(QStringLiteral("bank.csv"), Checking);

        QCOMPARE(f->host.csvAsked, QList<QByteArray>{Checking});
        const QList<ImportFixture::Row> rows = f->transactions(QStringLiteral("CHK"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).postDate, QDate(2026, 1, 5));
        QCOMPARE(rows.at(0).amount, Currency::parse(QStringLiteral("-45.10")).value());
        QCOMPARE(rows.at(0).description, QStringLiteral("Grocer"));
        QCOMPARE(rows.at(0).category, QStringLiteral("Food"));
        QCOMPARE(rows.at(1).category, QStringLiteral("(none)"));
        QCOMPARE(rows.at(2).period, 2);
        // Food was bought in January and in February, so the import makes one budget line for each
        // month.
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM Budget WHERE Category = 'Food' "
                                         "AND CategoryGroup = '(none)'")),
                 2);
        // Multiplying by 100 and rounding compares whole hundredths, so a binary fraction in the
        // stored balance cannot upset the test: 2442.90 gives 244290.
        QCOMPARE(f->count(QStringLiteral("SELECT round(CurrentBalance * 100) FROM Account WHERE "
                                         "AccountID = 'CHK'")),
                 244290);
        QCOMPARE(f->host.summaries,
                 QStringList{"Imported 3 transactions into Checking; 5 Jan - 2 Feb 2026; dates "
                             "read as month/day/year"});
        // The bank's file stays as it came, line ends and all.
        QCOMPARE(ImportFixture::readBytes(path), Checking);
        // A CSV file is not rewritten although its line ends are bare LF, so no original is set
        // aside.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".org")));
    }

    void addsOnlyWhatIsNew() {
        answer(QStringLiteral("CHK"));
        import(QStringLiteral("bank.csv"), Checking);
        import(QStringLiteral("again.csv"), Checking);
        QCOMPARE(f->host.summaries.last(),
                 QStringLiteral("Nothing new: all 3 transactions were already present."));
        import(QStringLiteral("overlap.csv"),
               Checking + "02/02/2026,Grocer,-12.00,Food\n02/03/2026,Fuel,-30.00,Car\n");
        // The repeated line was held before this import, so it is present too.
        QCOMPARE(f->transactionCount(QStringLiteral("CHK")), 4);
        // The file has five lines: the three already stored, the repeated Grocer line and Fuel.
        // Four are present and one is new, which makes four rows in all.
        QVERIFY(f->host.summaries.last().startsWith(
            QStringLiteral("Imported 1 transaction into Checking, 4 already present")));
    }

    void proposesTheKeptMappingAgain() {
        // A card export that shows purchases as positive: the person negates once.
        f->addAccount(QStringLiteral("CARD"), QStringLiteral("Mastercard"),
                      QStringLiteral("Credit Card"));
        answer(QStringLiteral("CARD"), [](CsvMapping& mapping) { mapping.negate = true; });
        import(QStringLiteral("card.csv"), csvFixture("csv2ofx__pcmastercard.csv"));
        // False here because the mapping is noted before the script sets negate.
        QVERIFY(!shown.at(0).negate);
        QCOMPARE(shownAccounts.at(0), QString());

        answer(QStringLiteral("CARD"));
        import(QStringLiteral("card-next.csv"), csvFixture("csv2ofx__pcmastercard.csv"));
        // The second script changes nothing, so negate can only come from the mapping kept after
        // the first import.
        QVERIFY(shown.at(1).negate);
        QCOMPARE(shownAccounts.at(1), QStringLiteral("CARD"));
        QCOMPARE(f->transactionSum(QStringLiteral("CARD")),
                 Currency::parse(QStringLiteral("-50.31")).value());

        // Another layout is not proposed the card's mapping.
        answer(QStringLiteral("CHK"));
        import(QStringLiteral("bank.csv"), Checking);
        // The different header line gives neither an account nor a mapping, although one is stored
        // for the card.
        QCOMPARE(shownAccounts.at(2), QString());
        QVERIFY(!shown.at(2).negate);
    }

    void cancelStoresNothing() {
        const QStringList before = f->dump();
        // The question comes with the normal pointer and "Ready".
        int busyAsked = -1;
        QString statusAsked;
        f->host.csvAnswer = [&](CsvMapping&, QString&) {
            busyAsked = f->ui.busy;
            statusAsked = f->host.status;
            return false;
        };
        import(QStringLiteral("bank.csv"), Checking);
        // The variable starts at -1, so 0 also proves that the question was asked.
        QCOMPARE(busyAsked, 0);
        QCOMPARE(statusAsked, QStringLiteral("Ready"));
        QCOMPARE(f->dump(), before);
        // A mapping is kept with an answered question only; cancelling leaves none behind.
        QCOMPARE(f->count(QStringLiteral("SELECT COUNT(*) FROM CsvMapping")), 0);
        QCOMPARE(f->host.summaries,
                 QStringList{QStringLiteral("Nothing imported: no account was chosen.")});
    }

    void unreadableLinesAreListedNotGuessed() {
        answer(QStringLiteral("CHK"));
        import(QStringLiteral("bank.csv"),
               "Date,Description,Amount\n01/05/2026,Grocer,-45.10\n02/30/2026,Odd day,-1.00\n"
               "01/07/2026,Odd amount,12..5\n");
        QCOMPARE(f->transactionCount(QStringLiteral("CHK")), 1);
        const QList<modImport::Refusal> refused = f->host.report.parts.at(0).outcome.refused;
        QCOMPARE(refused.size(), 2);
        // The refusal holds the line as it stood in the file, and its reason names the value that
        // could not be read: a day that February lacks, or an amount with two points. Both go to
        // the report and the summary, not to a message box.
        QCOMPARE(refused.at(0).source, QStringLiteral("02/30/2026,Odd day,-1.00"));
        QVERIFY(refused.at(0).reason.contains(QStringLiteral("02/30/2026")));
        QVERIFY(refused.at(1).reason.contains(QStringLiteral("12..5")));
        QVERIFY(f->host.summaries.last().contains(QStringLiteral("2 lines not read")));
        QVERIFY(f->ui.messages.isEmpty());
    }
};

OTW_TEST(ImportCsvTest)
#include "ImportCsvTest.moc"
