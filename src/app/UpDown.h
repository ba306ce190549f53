#pragma once

#include <QWidget>

class QLineEdit;

// A spin button attached to a text box: each click moves the box's number by one
// within a range.
class UpDown : public QWidget {
    Q_OBJECT

public:
    UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent = nullptr);

    void StepUp() { step(1); }
    void StepDown() { step(-1); }

private:
    void step(int delta);

    QLineEdit* mBuddy;
    int mMinimum;
    int mMaximum;
};
