#include "GridAccessibility.h"

#include <QAccessible>
#include <QEvent>
#include <QItemSelectionModel>
#include <QTableView>

GridAccessibility::GridAccessibility(QTableView* view) : QObject(view), mView(view) {
    // Made once the view has the grid's model and selection model for good.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &GridAccessibility::announce);
    connect(view->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                const QModelIndex current = mView->currentIndex();
                if (current.isValid() && current.row() >= topLeft.row() &&
                    current.row() <= bottomRight.row() && current.column() >= topLeft.column() &&
                    current.column() <= bottomRight.column())
                    announce(current);
            });
    // Coming back from an open cell or from another control lands on the current cell.
    view->installEventFilter(this);
}

QString GridAccessibility::CellDescription(const QString& caption, const QString& value,
                                           bool newRecord) {
    const QString cell = caption.isEmpty() ? value
                         : value.isEmpty() ? caption
                                           : tr("%1: %2").arg(caption, value);
    return newRecord ? tr("New record, %1").arg(cell) : cell;
}

bool GridAccessibility::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mView && event->type() == QEvent::FocusIn)
        announce(mView->currentIndex());
    return QObject::eventFilter(watched, event);
}

void GridAccessibility::announce(const QModelIndex& cell) {
    if (!QAccessible::isActive() || !cell.isValid() || !mView->hasFocus())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(mView);
    if (table == nullptr || table->tableInterface() == nullptr)
        return;
    QAccessibleInterface* child = table->tableInterface()->cellAt(cell.row(), cell.column());
    if (child == nullptr)
        return;
    QAccessibleValueChangeEvent value(mView, cell.data(Qt::DisplayRole));
    value.setChild(table->indexOfChild(child));
    QAccessible::updateAccessibility(&value);
}
