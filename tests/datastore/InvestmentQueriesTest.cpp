/*
 * Checks that holdings are listed row by row, telling a NULL symbol from an empty one, and that a
 * new price reaches just the row it was set for.
 */
#include "InvestmentQueries.h"
#include "StoreFixture.h"
#include "TestMain.h"

class InvestmentQueriesTest : public QObject, private StoreFixture {
    Q_OBJECT

private slots:
    void init() {
        openStore();
        mDb->connection().executeScript(QStringLiteral(R"sql(
INSERT INTO Investment (AccountID, StockSymbol, LastPrice) VALUES
  ('S1', 'MSFT', 10000), ('S2', NULL, 20000), ('S1', '', 30000), ('S1', 'MSFT', 40000);
)sql"));
    }
    void cleanup() { closeStore(); }

    // Two holdings of one stock are two rows, and a missing symbol is not an empty one.
    void holdingsAndThePriceOfOne() {
        // The expected order is the order of insertion in init().
        const QList<InvestmentQueries::Holding> holdings = InvestmentQueries::Holdings(*mDb);
        QCOMPARE(holdings.size(), 4);
        QCOMPARE(holdings[0].symbol, std::optional<QString>("MSFT"));
        QCOMPARE(holdings[1].symbol, std::optional<QString>());
        QCOMPARE(holdings[2].symbol, std::optional<QString>(""));
        QCOMPARE(holdings[3].symbol, std::optional<QString>("MSFT"));

        // The first and last holdings share account and symbol, so only the row value from
        // Holdings tells them apart. 123456 units are 12.3456, and the first price must stay
        // 10000.
        InvestmentQueries::SetLastPrice(*mDb, holdings[3].row, Currency::fromUnits(123456));
        Recordset rs;
        mDb->Fill(rs, "SELECT LastPrice FROM Investment ORDER BY Sequence", true);
        QList<qint64> prices;
        for (; !rs.IsEOF(); rs.MoveNext())
            prices << rs.Value(0).toCurrency().units();
        QCOMPARE(prices, QList<qint64>({10000, 20000, 30000, 123456}));
    }
};

OTW_TEST(InvestmentQueriesTest)
#include "InvestmentQueriesTest.moc"
