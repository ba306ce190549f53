#pragma once

#include "Connection.h"
#include "Statement.h"

#include <QStringList>

// Every row of the household's tables with its row number, as SQL literals: two dumps are
// equal when the tables hold the same rows under the same numbers.
inline QStringList DumpTables(Connection& connection) {
    QStringList rows;
    for (const char* table : {"Account", "Trans", "Budget", "Investment", "Loan"}) {
        QStringList values{QStringLiteral("quote(rowid)")};
        {
            Statement info(connection, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
            info.bind({QString::fromLatin1(table)});
            while (info.step())
                values
                    << QStringLiteral("quote(\"%1\")").arg(info.value(0, FieldType::Text).toText());
        }
        Statement all(connection,
                      QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                          .arg(values.join(QStringLiteral(" || ',' || ")), QLatin1String(table)));
        while (all.step())
            rows << QLatin1String(table) + u' ' + all.value(0, FieldType::Text).toText();
    }
    return rows;
}

// Each account's sum by booking month, as kept in AccountMonth (kept) or summed from Trans
// afresh; months that sum to zero are left out, as a removed row may leave its month at zero.
inline QStringList MonthSumRows(Connection& connection, bool kept) {
    const QString sums = kept ? QStringLiteral("SELECT AccountID, Year, Period, Amount FROM "
                                               "AccountMonth")
                              : QStringLiteral("SELECT AccountID, Year, Period, "
                                               "SUM(COALESCE(Amount, 0)) AS Amount FROM Trans "
                                               "WHERE AccountID IS NOT NULL AND Year IS NOT NULL "
                                               "AND Period IS NOT NULL GROUP BY AccountID, Year, "
                                               "Period");
    Statement all(connection, QStringLiteral("SELECT AccountID || ' ' || Year || '-' || Period || "
                                             "' ' || Amount FROM (%1) WHERE Amount <> 0 ORDER BY "
                                             "AccountID, Year, Period")
                                  .arg(sums));
    QStringList rows;
    while (all.step())
        rows << all.value(0, FieldType::Text).toText();
    return rows;
}

// The texts Find searches, as kept in TransSearch (kept, after the engine's own check of
// its index) or read from Trans afresh.
inline QStringList SearchRows(Connection& connection, bool kept) {
    if (kept)
        connection.execute(
            QStringLiteral("INSERT INTO TransSearch (TransSearch) VALUES ('integrity-check')"));
    const QString texts = kept ? QStringLiteral("SELECT rowid AS id, Description AS a, Notes AS "
                                                "b, Category AS c, CheckID AS d FROM TransSearch")
                               : QStringLiteral("SELECT TransID AS id, Description AS a, "
                                                "PayeeName AS b, Category AS c, CheckID AS d "
                                                "FROM Trans");
    Statement all(connection, QStringLiteral("SELECT quote(id) || ',' || quote(a) || ',' || "
                                             "quote(b) || ',' || quote(c) || ',' || quote(d) "
                                             "FROM (%1) ORDER BY id")
                                  .arg(texts));
    QStringList rows;
    while (all.step())
        rows << all.value(0, FieldType::Text).toText();
    return rows;
}
