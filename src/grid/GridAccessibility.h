#pragma once

#include <QObject>
#include <QString>

class QModelIndex;
class QTableView;

// What assistive technology learns of the grid beyond Qt's own item-view accessibility
// (the table, its cells with their values as names, the column and row headers, and the
// focus on the current cell as it moves): each cell's description names its column
// ("Amount: -45.20"), and while the grid has the keyboard focus, the current cell's value
// is sent each time the cell moves, the focus comes back to the grid or the value changes.
class GridAccessibility : public QObject {
    Q_OBJECT

public:
    explicit GridAccessibility(QTableView* view);

    // A cell as read aloud with its column; the new-record row says so first.
    static QString CellDescription(const QString& caption, const QString& value, bool newRecord);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The current cell's value, to a screen reader listening.
    void announce(const QModelIndex& cell);

    QTableView* mView;
};
