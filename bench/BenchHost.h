#pragma once

#include "ImportHost.h"

// The window as an import sees it, without a window: the account question is answered
// with the account the case imports into, and the CSV mapping as proposed.
class BenchHost : public ImportHost {
public:
    QString account;

    QString StatusText() const override { return mStatus; }
    void SetStatusText(const QString& text) override { mStatus = text; }
    void SetWindowEnabled(bool) override {}
    void RefreshView() override {}
    void RebuildTree(TreeSelection) override {}
    bool SelectAccount(QString& accountID) override {
        accountID = account;
        return true;
    }
    bool MapCsv(const QByteArray&, CsvMapping&, QString& accountID) override {
        accountID = account;
        return true;
    }
    void ShowProgress(qsizetype, qsizetype) override {}
    void HideProgress() override {}
    void ShowImportSummary(const QString&, const modImport::ImportReport&) override {}

private:
    QString mStatus;
};
