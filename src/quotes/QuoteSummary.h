#pragma once

#include <QString>
#include <QStringList>

// What one run of Update Quotes did, said to the person after it.
class QuoteSummary {
public:
    // The host as the messages name it, and how many holdings the run was to ask for.
    QuoteSummary(QString host, int holdings);

    void Updated() { ++mUpdated; }
    void Unknown(const QString& symbol);
    // The first reason is the one told.
    void Failed(const QString& reason);
    // The person cancelled with so many holdings still without an answer.
    void Cancelled(int unanswered) { mUnanswered = unanswered; }

    int UpdatedCount() const { return mUpdated; }
    QString Text() const;

private:
    QString mHost;
    int mHoldings;
    int mUpdated = 0;
    int mUnknown = 0;
    QStringList mUnknownSymbols; // each once, in the order met
    int mFailed = 0;
    QString mFirstReason;
    int mUnanswered = 0;
};
