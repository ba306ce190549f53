#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Connection;
struct sqlite3_session;

// The session's changes to the household's tables, as steps that can be undone and redone.
// The engine records every change to the tables followed (each has a key) as a change set;
// a step is the change set of one command. Undoing a step applies its inverse, refused
// whole when a row is no longer as the step left it; the changes that writes, recorded in
// turn, are what redoing it inverts again.
class UndoHistory {
public:
    // The tables of these names that the file holds are followed.
    UndoHistory(Connection& connection, const QStringList& tables);
    ~UndoHistory();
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

    // While settle runs: the values a column of that name holds in the rows of those tables
    // that the step being reverted touched, before or after.
    QStringList ValuesReverted(const QString& column, const QStringList& tables);

    // Forgets every step: the file was replaced under the history.
    void Clear();

    // The steps kept; the oldest go first.
    static constexpr int MaxSteps = 200;

private:
    struct Step {
        QString name;
        QByteArray changes; // the change set that made the step
    };

    // A recording of what changes from now on.
    void record();
    // The changes recorded since record(), and a new recording after them.
    QByteArray takeChanges();
    // Applies the inverse of a step's changes and returns the step of what that changed.
    Step revert(const Step& step, const std::function<void()>& settle);

    Connection& mConnection;
    QStringList mTables;
    sqlite3_session* mSession = nullptr;
    QList<Step> mUndo;
    QList<Step> mRedo;
    const Step* mReverting = nullptr;
};
