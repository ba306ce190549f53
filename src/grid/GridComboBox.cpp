#include "GridComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>

GridComboBox::GridComboBox(bool editable, QWidget* parent) : QComboBox(parent) {
    setEditable(editable);
    if (editable)
        setInsertPolicy(QComboBox::NoInsert);
}

int GridComboBox::chosenItem() const {
    if (!isEditable())
        return currentIndex();
    const int exact = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The completion of "gr" reads "groceries" but stands for the item Groceries.
    return exact >= 0 ? exact : findText(currentText(), Qt::MatchFixedString);
}

void GridComboBox::startWith(const QString& typed) {
    if (isEditable()) {
        setEditText(typed);
        return;
    }
    // The list's own search runs from the top and joins the next characters to this one.
    QAbstractItemView* list = view();
    list->setCurrentIndex(QModelIndex());
    list->keyboardSearch(typed);
    if (list->currentIndex().isValid())
        setCurrentIndex(list->currentIndex().row());
}

void GridComboBox::showPopup() {
    followText();
    QComboBox::showPopup();
}

void GridComboBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        followText();
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void GridComboBox::wheelEvent(QWheelEvent* event) {
    followText();
    QComboBox::wheelEvent(event);
}

void GridComboBox::followText() {
    if (!isEditable())
        return;
    const int item = chosenItem();
    if (item == currentIndex())
        return;
    const QString text = currentText();
    setCurrentIndex(item);
    if (item < 0)
        setEditText(text);
}
