#pragma once

#include "FindQuery.h"

#include <QDialog>
#include <optional>

class Connection;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The "Find" dialog: looks for transactions of every account and month by a text, an
// amount range and a date range, and lists them, the newest first. Enter or a double
// click on one closes the dialog with that one picked.
class frmFind : public QDialog {
    Q_OBJECT

public:
    // The most rows listed: beyond them, the person narrows the search.
    static constexpr qsizetype MaxRows = 1000;

    explicit frmFind(Connection& connection, QWidget* parent = nullptr);

    // Shows the dialog until it is closed; the transaction picked, if any.
    std::optional<FoundRow> ShowDialog();

    // Searches by what the boxes hold and lists what it found.
    void Search();

    QLineEdit* txtText;
    QLineEdit* txtAmountFrom;
    QLineEdit* txtAmountTo;
    QLineEdit* txtDateFrom;
    QLineEdit* txtDateTo;
    QPushButton* btnFind;
    QPushButton* btnClose;
    QTreeWidget* lstResults;
    QLabel* lblFound;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The criteria the boxes hold; nullopt (with the reason shown) when one is unreadable.
    std::optional<FindCriteria> criteria();
    void pick(int index);

    Connection& mConnection;
    FindResult mFound;
    std::optional<FoundRow> mPicked;
};
