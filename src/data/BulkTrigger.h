#pragma once

#include <QString>
#include <QtGlobal>

class Connection;

// An insert trigger on Trans that rows added in bulk are spared, inside the caller's
// transaction: it is dropped meanwhile, and Finish does its work for every row added in one
// statement and makes it again, before the caller commits. Unfinished, the caller's
// transaction must be rolled back, which brings the trigger back.
class BulkTrigger {
public:
    // catchUp takes the last row held before as its one parameter; create makes the trigger
    // again. Throws AppError outside a transaction.
    BulkTrigger(Connection& connection, const QString& trigger, QString catchUp, QString create);
    void Finish();
    // The rows added are numbered after it.
    qint64 LastRow() const { return mLastRow; }

private:
    Connection& mConnection;
    QString mCatchUp;
    QString mCreate;
    qint64 mLastRow;
};
