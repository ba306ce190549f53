#pragma once

#include "QuoteService.h"

#include <QDate>
#include <QString>
#include <functional>

class clsDatabase;
class UiServices;

// What Update Quotes works with: the data store, the person, the quote service, the day,
// and the window's status text and grid.
struct QuoteContext {
    clsDatabase& database;
    UiServices& ui;
    QuoteService service;
    std::function<QString()> statusText;
    std::function<void(const QString&)> setStatusText;
    // Shows the grid's rows again from the row set behind it.
    std::function<void()> refetch;
    // The day a price is of when the service names none.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
};
