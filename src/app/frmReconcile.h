#pragma once

#include "Currency.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QList>

class clsDatabase;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The "Reconcile" dialog: the rows of one account that a bank statement ending on a date
// may hold, each ticked as the person finds it on the statement, until the rows reconciled
// before and the ticked ones add up to the statement's ending balance.
class frmReconcile : public QDialog {
    Q_OBJECT

public:
    frmReconcile(clsDatabase& database, const QString& accountID, const QString& accountName,
                 QWidget* parent = nullptr);

    // Shows the dialog modally with the end date proposed; true when the person finished,
    // the ticked rows then being reconciled in one transaction. Cancel changes nothing.
    bool ShowDialog(const QDate& endDate);

    QLineEdit* txtEndDate;
    QLineEdit* txtBalance;
    QTreeWidget* lstTransactions;
    QLabel* lblCleared;
    QLabel* lblDifference;
    QPushButton* btnFinish;
    QPushButton* btnCancel;

private:
    // Lists the rows up to the end date typed; none while it is no date.
    void LoadRows();
    void RecalcDifference();
    void Tick(QTreeWidgetItem* item);

    clsDatabase& mDatabase;
    QString mAccountID;
    Currency mReconciled;       // the opening balance and the rows reconciled before
    QHash<qint64, bool> mTicks; // the person's ticks by TransID, kept while the date changes
    QList<qint64> mFinished;    // the rows ticked when the person finished
    bool mOK = false;
};
