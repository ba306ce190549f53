#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

class GridModel;

// The grid's cell editors: a line edit, or a combo box for a drop-down column (closed for
// a closed list, editable for a list that takes typed text). The grid decides when a cell
// edit ends, so the keys that end one are handed to it rather than acted on here, and the
// grid, not the view, stores what an editor holds once it could be read. The current cell
// is drawn as selected.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GridDelegate(const GridModel& model, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // The open editor and its cell; null when none is open.
    QWidget* editor() const { return mEditor; }
    QModelIndex editIndex() const { return mIndex; }
    // The list item an editor holds; -1 for typed text that is not an item.
    int chosenItem() const;
    QString editorText() const;
    // Begins the entry with the character that opened the cell.
    void startWith(const QString& typed);
    // Closes the open editor without storing anything.
    void close();

signals:
    // Enter, Tab, Backtab or Escape was pressed in the editor.
    void editorKey(int key);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const GridModel& mModel;
    mutable QPointer<QWidget> mEditor;
    mutable QPersistentModelIndex mIndex;
    mutable bool mFilled = false;
};
