#include "TransactionQueries.h"
#include "StoreFixture.h"
#include "TestMain.h"

class TransactionQueriesTest : public QObject, private StoreFixture {
    Q_OBJECT

private slots:
    void init() {
        openStore();
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Trans (Sequence, AccountID, Description, FITID) VALUES
  (1, 'O''Brien', 'one', 'A1'), (2, 'O''Brien', 'two', ' A1 '), (3, 'O''Brien', 'three', 'B'),
  (4, 'O''Brien', 'blank', ' '), (5, 'O''Brien', 'blank too', ''), (6, 'other', 'B again', 'B'),
  (7, 'O''Brien', 'none', NULL), (8, 'O''Brien', 'c1', 'C'), (9, 'O''Brien', 'c2', 'C'),
  (10, 'O''Brien', 'tab', char(9) || 'B'), (11, 'O''Brien', 'd1', ' D'), (12, 'O''Brien', 'd2', 'D ');
)sql"));
    }
    void cleanup() { closeStore(); }

    // Blanks at either end do not make two ids differ, other white space does; another
    // account's rows do not count, and an id that only padded rows share is no row's id.
    void sharedFitidsOfOneAccount() {
        QCOMPARE(TransactionQueries::SharedFitids(*mDb, "O'Brien"),
                 QSet<QString>({"A1", " A1 ", "C", " D", "D "}));
        QVERIFY(TransactionQueries::SharedFitids(*mDb, "other").isEmpty());
    }

    void openOfAccountHasEveryFieldOfItsRows() {
        Recordset rs;
        TransactionQueries::OpenOfAccount(*mDb, rs, "O'Brien");
        QCOMPARE(rs.FieldCount(), 13); // the twelve and the key
        QStringList descriptions;
        for (; !rs.IsEOF(); rs.MoveNext())
            descriptions << rs.Value(QStringLiteral("Description")).toText();
        descriptions.sort();
        QCOMPARE(descriptions, QStringList({"blank", "blank too", "c1", "c2", "d1", "d2", "none",
                                            "one", "tab", "three", "two"}));
        rs.Close();
        TransactionQueries::OpenOfAccount(*mDb, rs, "x' OR '1'='1");
        QVERIFY(rs.IsEOF());
    }
};

OTW_TEST(TransactionQueriesTest)
#include "TransactionQueriesTest.moc"
