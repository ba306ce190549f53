#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <functional>

class clsDatabase;
class UiServices;
class ViewState;

// What an export works with: the data store, the person's answers, the view whose
// account is written, and the clock and zone its timestamps come from.
struct ExportContext {
    clsDatabase& database;
    UiServices& ui;
    const ViewState& view;
    QTimeZone zone = QTimeZone::systemTimeZone();
    std::function<QDateTime()> now = &QDateTime::currentDateTimeUtc;
};
