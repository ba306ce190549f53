#pragma once

#include "DataSize.h"

#include <QDate>
#include <QString>

// The benchmarks' data, made from fixed seeds: the same bytes on every run.
namespace DataGenerator {

// The day the program is started on: the last month of the history.
inline QDate Today() {
    return QDate(2024, 12, 15);
}
// The bank account with the most transactions, which the statements belong to.
inline QString MainAccount() {
    return QStringLiteral("4471009820");
}

// Files of the work folder.
QString LargeFolder(const QString& work);    // a program folder with the large household
QString ImportDatabase(const QString& work); // the database the import cases start from
QString Statement(const QString& work, const QString& name); // "ofx-small.ofx", ...
// The rows a statement adds, for the storage floor: tab-separated AccountID, FITID,
// CheckID, Year, Period, PostDate, Amount (ten-thousandths), Description, PayeeName,
// Category.
QString FloorRows(const QString& work, const QString& statement);

// Writes the large household, the import database and the statements.
void Generate(const QString& work, const DataSize& size);

} // namespace DataGenerator
