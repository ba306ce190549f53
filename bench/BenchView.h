#pragma once

#include "DataGenerator.h"
#include "ViewState.h"

// The view state of the cases without a window: the main account's register of "today",
// or another view of that month.
class BenchView : public ViewState {
public:
    explicit BenchView(ViewKind view = ViewKind::Register) : mView(view) {}

    ViewKind View() const override { return mView; }
    qint32 Year() const override { return DataGenerator::Today().year(); }
    qint32 Period() const override { return DataGenerator::Today().month(); }
    QString AccountType() const override { return QStringLiteral("Bank"); }
    QString AccountID() const override { return DataGenerator::MainAccount(); }

private:
    ViewKind mView;
};
