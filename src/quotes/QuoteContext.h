#pragma once

#include <QString>
#include <functional>

class clsDatabase;
class UiServices;

// What Update Quotes works with: the data store, the person, the quote service, and the
// window's status text and grid.
struct QuoteContext {
    clsDatabase& database;
    UiServices& ui;
    QString host;          // the service's host, optionally with ":port"
    qint32 timeoutSeconds; // the longest one fetch may take
    std::function<QString()> statusText;
    std::function<void(const QString&)> setStatusText;
    // Shows the grid's rows again from the row set behind it.
    std::function<void()> refetch;
};
