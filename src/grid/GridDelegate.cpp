/*
 * Opens, fills and closes the editor of one grid cell at a time. createEditor records the widget
 * and its cell and clears the filled mark, setEditorData then loads the cell's value once, and
 * chosenItem, editorText and startWith work on the recorded widget. The keys that end an edit
 * leave through eventFilter as the editorKey signal, and close drops the record before it asks the
 * view to remove the editor. The record is mutable because the creating and filling methods are
 * const in Qt's interface.
 */
#include "GridDelegate.h"

#include "GridComboBox.h"
#include "GridModel.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

GridDelegate::GridDelegate(const GridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), mModel(model) {}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    // Grid columns count from 1 and model columns from 0, so index column 0 is grid column 1.
    const GridColumn& column = mModel.gridColumn(index.column() + 1);
    QWidget* editor = nullptr;
    const int kind = column.DropDownKind();
    if (kind == GridColumn::ComboList || kind == GridColumn::ClosedList) {
        auto* combo = new GridComboBox(kind == GridColumn::ComboList, parent);
        for (const GridColumn::ValueItem& item : column.ValueItems())
            combo->addItem(item.display);
        if (column.DropDownRows() > 0)
            combo->setMaxVisibleItems(column.DropDownRows());
        // The width counts 1440 to the inch: 2880 on a 96 dpi screen gives 192 pixels. A width of
        // 0 leaves the list to Qt's own sizing.
        if (column.DropDownWidth() > 0)
            combo->view()->setMinimumWidth(
                qRound(column.DropDownWidth() * parent->logicalDpiX() / 1440.0));
        if (combo->lineEdit() != nullptr) {
            // The keys that end a cell edit are typed into the combo box's own line edit.
            combo->lineEdit()->installEventFilter(const_cast<GridDelegate*>(this));
        }
        editor = combo;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        line->setAlignment(column.Alignment());
        editor = line;
    }
    mEditor = editor;
    mIndex = index;
    mFilled = false;
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Filled once: a later change of the row must not overwrite what is being typed.
    if (editor != mEditor || mFilled)
        return;
    mFilled = true;
    if (auto* combo = qobject_cast<GridComboBox*>(editor)) {
        const int column = index.column() + 1;
        const Variant value = mModel.value(mModel.rows().line(index.row()).dataRow, column);
        const int item =
            value.isNull() ? -1 : mModel.gridColumn(column).FindValueItem(value.toText());
        // The index is set first because setting it rewrites the text of an editable box; done
        // last, -1 would blank the text put in below.
        combo->setCurrentIndex(item);
        if (combo->isEditable() && item < 0)
            combo->setEditText(index.data(Qt::EditRole).toString());
        return;
    }
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

// The base class would copy the editor's content into the model here; with an empty body a commit
// by the view stores nothing.
void GridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

int GridDelegate::chosenItem() const {
    auto* combo = qobject_cast<GridComboBox*>(mEditor.data());
    return combo != nullptr ? combo->chosenItem() : -1;
}

QString GridDelegate::editorText() const {
    if (auto* combo = qobject_cast<GridComboBox*>(mEditor.data()))
        return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(mEditor.data()))
        return line->text();
    return QString();
}

void GridDelegate::startWith(const QString& typed) {
    if (auto* combo = qobject_cast<GridComboBox*>(mEditor.data())) {
        combo->startWith(typed);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(mEditor.data()))
        line->setText(typed);
}

void GridDelegate::close() {
    // The record is cleared before the signal, so a slot that asks for the editor finds none and a
    // nested close emits nothing.
    QWidget* editor = mEditor;
    mEditor = nullptr;
    mIndex = QPersistentModelIndex();
    if (editor != nullptr)
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    // Undo while a cell is open gives up its entry, as Esc does, before the menu's Undo
    // could take back anything stored.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
        // Accepting the override makes Qt deliver the key as an ordinary key press, which the next
        // test turns into Escape, instead of firing a shortcut.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
        emit editorKey(Qt::Key_Escape);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            if (plain) {
                // Shift+Tab can arrive as Backtab or as Tab with Shift; both go out as Backtab,
                // and the keypad's Enter goes out as Return.
                const bool back =
                    key->key() == Qt::Key_Backtab ||
                    (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
                emit editorKey(back                          ? Qt::Key_Backtab
                               : key->key() == Qt::Key_Enter ? Qt::Key_Return
                                                             : key->key());
                return true;
            }
            break;
        default:
            break;
        }
    }
    // The base class would commit and close the editor when the focus leaves it; returning early
    // keeps the cell open.
    if (event->type() == QEvent::FocusOut)
        return false;
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
    if (view != nullptr && view->currentIndex() == index)
        option->state |= QStyle::State_Selected;
}
