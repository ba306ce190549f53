#pragma once

#include <QComboBox>

// The editor of a drop-down cell: a closed list, or one that also takes typed text. The
// item that an editable list opens on, or steps from with the arrow keys, is the one its
// text names, so that the item chosen is the one shown.
class GridComboBox : public QComboBox {
    Q_OBJECT

public:
    GridComboBox(bool editable, QWidget* parent);

    // The item the editor holds; -1 for typed text that names no item.
    int chosenItem() const;
    // Begins the entry with the character that opened the cell. A closed list goes to the
    // first item it begins, and the characters typed next go on with that search.
    void startWith(const QString& typed);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Makes the item that the text names current, keeping the text when it names none.
    void followText();
};
