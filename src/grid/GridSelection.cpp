/*
 * Asks the gate before the current cell changes and moves to the cell it returns; without a gate,
 * or for an invalid or unchanged index, the change passes directly.
 */
#include "GridSelection.h"

GridSelection::GridSelection(QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent) {}

void GridSelection::setCurrentIndex(const QModelIndex& index,
                                    QItemSelectionModel::SelectionFlags command) {
    if (!mGate || !index.isValid() || index == currentIndex()) {
        QItemSelectionModel::setCurrentIndex(index, command);
        return;
    }
    const QModelIndex target = mGate(index);
    if (target.isValid())
        QItemSelectionModel::setCurrentIndex(target, command);
}
