#pragma once

#include <QItemSelectionModel>
#include <functional>

// Every change of the current cell passes the grid's gate first, from the mouse, the keys
// or the grid itself: leaving a row stores it, and a refused store keeps the cell.
class GridSelection : public QItemSelectionModel {
    Q_OBJECT

public:
    // Returns the cell to make current instead of the one asked for (the rows may have
    // changed while the old row was stored), or an invalid index to stay.
    using Gate = std::function<QModelIndex(const QModelIndex& wanted)>;

    explicit GridSelection(QAbstractItemModel* model, QObject* parent = nullptr);

    // An empty gate lets every change through.
    void setGate(Gate gate) { mGate = std::move(gate); }
    void setCurrentIndex(const QModelIndex& index,
                         QItemSelectionModel::SelectionFlags command) override;

private:
    Gate mGate;
};
