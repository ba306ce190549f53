#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

class QPushButton;
class QTreeWidget;
class UiServices;
class clsDatabase;

// "Scheduled Transactions": the templates, to add, change and delete them, and to enter
// the ones that are due.
class frmSchedules : public QDialog {
    Q_OBJECT

public:
    // stepDone closes a command's step under its name; enterDue offers the due occurrences.
    // A new template starts on today.
    frmSchedules(clsDatabase& db, UiServices& ui, QDate today,
                 std::function<void(const QString&)> stepDone, std::function<void()> enterDue,
                 QWidget* parent = nullptr);

    void ShowDialog();

    QTreeWidget* lstSchedules;
    QPushButton* btnNew;
    QPushButton* btnEdit;
    QPushButton* btnDelete;
    QPushButton* btnEnterDue;
    QPushButton* btnClose;

private:
    // Lists the templates again, keeping the one of that number selected.
    void fill(qint64 selectID);
    qint64 selectedID() const;
    void editSchedule(bool isNew);
    void deleteSchedule();
    // Runs a button's work; a failure of the database is told, and the dialog stays.
    void guarded(const std::function<void()>& work);

    clsDatabase& mDb;
    UiServices& mUi;
    QDate mToday;
    std::function<void(const QString&)> mStepDone;
    std::function<void()> mEnterDue;
};
