#include "CsvMappingQueries.h"
#include "StoreFixture.h"
#include "TableDump.h"
#include "TestMain.h"

class CsvMappingQueriesTest : public QObject, private StoreFixture {
    Q_OBJECT

    // The account and mapping proposed for the layout, "none" when there is none.
    QString proposed(const QString& layout) {
        const std::optional<CsvMappingQueries::Kept> kept =
            CsvMappingQueries::ForLayout(*mDb, layout);
        return kept ? kept->accountID + u'|' + kept->mapping : QStringLiteral("none");
    }

    qint64 keptCount() {
        Statement count(mDb->connection(), QStringLiteral("SELECT COUNT(*) FROM CsvMapping"));
        count.step();
        return count.value(0, FieldType::Long).toInt64();
    }

    // The lock on the file goes with the data store, so it closes before the file opens again.
    void reopen() {
        mDb.reset();
        mDb = std::make_unique<clsDatabase>(mFolder->path(), mView);
    }

private slots:
    void init() {
        openStore();
        mDb->connection().executeScript(QStringLiteral(
            "INSERT INTO Account (AccountID, Description, Type) VALUES ('B1', 'Checking', "
            "'Bank'), ('V1', 'Visa', 'Credit Card'), ('O''Brien', 'Purse', 'Cash')"));
    }
    void cleanup() { closeStore(); }

    // Found again by its layout only, also after the file is opened again; values with
    // quotes are kept as they are.
    void keptMappingIsFoundAgain() {
        const QString layout = QStringLiteral("date,payee's name,amount");
        CsvMappingQueries::Keep(*mDb, QStringLiteral("O'Brien"), layout,
                                QStringLiteral("date=0;text='x' OR '1'='1'"));
        QCOMPARE(proposed(QStringLiteral("date,amount")), QStringLiteral("none"));
        reopen();
        QCOMPARE(proposed(layout), QStringLiteral("O'Brien|date=0;text='x' OR '1'='1'"));
    }

    // Of the accounts that kept one for the layout, the one that kept it last is proposed;
    // keeping it again replaces the account's mapping and makes it the latest.
    void latestKeptWins() {
        const QString layout = QStringLiteral("Date,Description,Amount");
        CsvMappingQueries::Keep(*mDb, QStringLiteral("B1"), layout, QStringLiteral("first"));
        CsvMappingQueries::Keep(*mDb, QStringLiteral("V1"), layout, QStringLiteral("second"));
        CsvMappingQueries::Keep(*mDb, QStringLiteral("B1"), QStringLiteral("other"),
                                QStringLiteral("elsewhere"));
        QCOMPARE(proposed(layout), QStringLiteral("V1|second"));
        CsvMappingQueries::Keep(*mDb, QStringLiteral("B1"), layout, QStringLiteral("third"));
        QCOMPARE(proposed(layout), QStringLiteral("B1|third"));
        QCOMPARE(proposed(QStringLiteral("other")), QStringLiteral("B1|elsewhere"));
        QCOMPARE(keptCount(), qint64(3));
    }

    // An account that is gone proposes nothing; the one that kept the layout before it does.
    void deletedAccountIsNotProposed() {
        const QString layout = QStringLiteral("Date,Amount");
        CsvMappingQueries::Keep(*mDb, QStringLiteral("B1"), layout, QStringLiteral("bank"));
        CsvMappingQueries::Keep(*mDb, QStringLiteral("V1"), layout, QStringLiteral("card"));
        mDb->Execute(QStringLiteral("DELETE FROM Account WHERE AccountID = 'V1'"));
        QCOMPARE(proposed(layout), QStringLiteral("B1|bank"));
        mDb->Execute(QStringLiteral("DELETE FROM Account WHERE AccountID = 'B1'"));
        QCOMPARE(proposed(layout), QStringLiteral("none"));
    }

    // A file the program opened before the mappings were kept gets their table when it
    // opens, and every row of the household stays as it was.
    void olderFileGetsTheTable() {
        mDb->connection().executeScript(QStringLiteral(
            "INSERT INTO Trans (Sequence, AccountID, Amount) VALUES (1, 'B1', 5), (2, 'V1', 7); "
            "DROP TABLE CsvMapping"));
        const QStringList before = DumpTables(mDb->connection());
        reopen();
        QVERIFY(mDb->connection().tableExists(QStringLiteral("CsvMapping")));
        QCOMPARE(DumpTables(mDb->connection()), before);
        QCOMPARE(keptCount(), qint64(0));
        CsvMappingQueries::Keep(*mDb, QStringLiteral("B1"), QStringLiteral("a"),
                                QStringLiteral("b"));
        QCOMPARE(proposed(QStringLiteral("a")), QStringLiteral("B1|b"));
    }
};

OTW_TEST(CsvMappingQueriesTest)
#include "CsvMappingQueriesTest.moc"
