#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

struct CsvMapping;
class clsDatabase;
class UiServices;
class ViewState;

// What a statement import works with: the data store, the person's answers, the month
// on screen, and the step that makes sure the imported account exists (it may ask the
// person to create or pick one, and may replace the identifier; false when cancelled),
// and what is told how far the storing has come (none: nobody is told).
struct ImportContext {
    clsDatabase& database;
    UiServices& ui;
    const ViewState& view;
    std::function<bool(QString& accountID)> resolveAccount;
    std::function<void(qsizetype done, qsizetype total)> progress = {};
    // Asks how a CSV file is read and where it goes (ImportHost::MapCsv); false when
    // cancelled.
    std::function<bool(const QByteArray& bytes, CsvMapping& mapping, QString& accountID)> mapCsv =
        {};
};
