#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Connection;

// The session's changes to the household's tables, as steps that can be undone and redone.
// Triggers of the connection's own (temporary, so the file never sees them) copy every row
// a change touches into a log, before and after; a step is the log entries of one command.
// Undoing a step puts its rows back as they were, newest first, after checking that each
// still is as the step left it; the entries that writes itself become the step's redo.
class UndoHistory {
public:
    // The tables of these names that the file holds are followed.
    UndoHistory(Connection& connection, const QStringList& tables);
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // What changed since the last step becomes one step of that name; nothing, no step.
    // A new step ends what could be redone.
    void CloseStep(const QString& name);

    bool CanUndo() const { return !mUndo.isEmpty(); }
    bool CanRedo() const { return !mRedo.isEmpty(); }
    QString UndoName() const { return CanUndo() ? mUndo.last().name : QString(); }
    QString RedoName() const { return CanRedo() ? mRedo.last().name : QString(); }

    // Reverts the last step in one transaction; settle runs inside it afterwards, and what
    // it writes joins the step. A row that is no longer as the step left it refuses the
    // whole step with an AppError, and nothing is changed.
    void Undo(const std::function<void()>& settle = {});
    void Redo(const std::function<void()>& settle = {});

    // While settle runs: the values a column of that name held, before or after, in the rows
    // of the step being reverted, in any table that has it.
    QStringList ValuesReverted(const QString& column);

    // Forgets every step: the file was replaced under the history.
    void Clear();

    // The steps kept; the oldest go first.
    static constexpr int MaxSteps = 200;

private:
    // A followed table and the statements that check and put back its rows from the log.
    struct Table {
        QString name;
        QStringList columns; // every column but a rowid alias, which the rowid stands for
        QString isAsLeft;    // the row is as an image shows it
        QString isGone;      // no row has an image's row number
        QString removeRow;   // of an image's row number
        QString restoreRow;  // as an image shows it
        QString putBack;     // the row of one image as another shows it
    };
    struct Step {
        QString name;
        qint64 first; // log entries first to last
        qint64 last;
    };

    void createLog(const QStringList& tables);
    void follow(const QString& name);
    qint64 lastEntry();
    // Reverts one step and returns the step of the entries that wrote.
    Step revert(const Step& step, const std::function<void()>& settle);
    void revertEntry(qint64 entry);
    void forget(const Step& step);
    void forget(QList<Step>& steps);

    Connection& mConnection;
    QList<Table> mTables;
    QList<Step> mUndo;
    QList<Step> mRedo;
    qint64 mClosed = 0; // the last entry that belongs to a step
    const Step* mReverting = nullptr;
};
