#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <functional>

class clsDatabase;
class UiServices;
class ViewState;

// What an export works with: the data store, the person's answers, the view whose
// account is written, the clock and zone its timestamps come from, and the ISO 4217 code
// of the currency it names.
struct ExportContext {
    clsDatabase& database;
    UiServices& ui;
    const ViewState& view;
    QTimeZone zone = QTimeZone::systemTimeZone();
    std::function<QDateTime()> now = &QDateTime::currentDateTimeUtc;
    QString currency = QStringLiteral("USD");
};
