#pragma once

#include "DataGenerator.h"
#include "ViewState.h"

// The view state of the cases without a window: the main account's register of "today".
class BenchView : public ViewState {
public:
    ViewKind View() const override { return ViewKind::Register; }
    qint32 Year() const override { return DataGenerator::Today().year(); }
    qint32 Period() const override { return DataGenerator::Today().month(); }
    QString AccountType() const override { return QStringLiteral("Bank"); }
    QString AccountID() const override { return DataGenerator::MainAccount(); }
};
