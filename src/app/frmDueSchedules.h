#pragma once

#include "ScheduleQueries.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Scheduled Transactions Due": each due occurrence with a check box, to enter or skip the
// ticked ones, or to leave them all for later.
class frmDueSchedules : public QDialog {
    Q_OBJECT

public:
    enum class Choice { Later, Enter, Skip };

    explicit frmDueSchedules(const QList<ScheduleQueries::Occurrence>& due,
                             QWidget* parent = nullptr);

    // What the person chose, with the occurrences ticked, in date order. A template's
    // occurrences are ticked from its earliest on: ticking one ticks those before it, and
    // clearing one clears those after it, so that none is passed over.
    Choice ShowDialog(QList<ScheduleQueries::Occurrence>& ticked);

    QLabel* lblPrompt;
    QTreeWidget* lstDue;
    QPushButton* btnEnter;
    QPushButton* btnSkip;
    QPushButton* btnLater;

private:
    void keepInTurn(QTreeWidgetItem* changed);
    void updateButtons();

    QList<ScheduleQueries::Occurrence> mDue;
    Choice mChoice = Choice::Later;
};
