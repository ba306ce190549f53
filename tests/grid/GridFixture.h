/*
 * Gives a grid test a live OVGrid to work on: a database with a few rows, a shown window with the
 * grid and a line edit, and an event handler that writes down what the grid raises. The
 * constructor seeds the database, shows the window and hands the grid its event and UI objects;
 * bind() or bindQuery() must then open the recordset and attach it before there are rows to look
 * at. Event handlers append to one log, and the setup helpers clear it when they finish, so a test
 * reads the events that its own steps caused.
 */
#pragma once

#include "DataFixture.h"
#include "GridEvents.h"
#include "OVGrid.h"
#include "Recordset.h"
#include "ScriptedUi.h"
#include "Statement.h"
#include "UiServices.h"
#include "clsDatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

// The host's side of the grid's events: what was raised, in order, and what to answer.
class RecordingEvents : public GridEvents {
public:
    QStringList log;
    bool cancelEdit = false;
    bool cancelUpdate = false;
    bool cancelDelete = false;
    bool cancelValidate = false;
    std::function<void()> beforeEdit;
    std::function<void()> beforeUpdate;
    // Answers Validate in place of cancelValidate: true cancels.
    std::function<bool()> validate;
    std::function<void(qint32 rowKey, qint32 column, Variant& value)> fetch;
    std::function<QString(qint32 rowKey)> footer;
    std::function<QString(qint32 rowKey)> tip;
    QString printHeading;
    QString printFooter;

    int count(const QString& event) const {
        // The word boundary makes the whole name count: "AfterEdit" finds "AfterEdit(3,1)", while
        // "FetchCell" does not find "FetchCellTip(2,1)". The name goes into the pattern unescaped.
        return int(log.filter(QRegularExpression(QStringLiteral("^%1\\b").arg(event))).size());
    }

    void AfterDelete() override { log << QStringLiteral("AfterDelete"); }
    void AfterEdit(qint32 rowKey, qint32 column) override {
        log << QStringLiteral("AfterEdit(%1,%2)").arg(rowKey).arg(column);
    }
    void AfterUpdate() override { log << QStringLiteral("AfterUpdate"); }
    void BeforeDelete(bool& cancel) override {
        log << QStringLiteral("BeforeDelete");
        cancel = cancelDelete;
    }
    void BeforeEdit(qint32 rowKey, qint32 column, qint16 keyAscii, bool& cancel) override {
        log << QStringLiteral("BeforeEdit(%1,%2,%3)").arg(rowKey).arg(column).arg(keyAscii);
        // The hook runs before cancelEdit is read, so it can still decide the answer to this very
        // event by setting the flag.
        if (beforeEdit)
            beforeEdit();
        cancel = cancelEdit;
    }
    void BeforeUpdate(bool& cancel) override {
        log << QStringLiteral("BeforeUpdate");
        // As with editing, the hook may set cancelUpdate for the update now being asked about.
        if (beforeUpdate)
            beforeUpdate();
        cancel = cancelUpdate;
    }
    void FetchColumnData(qint32 rowKey, qint32 column, const Variant&, Variant& value) override {
        log << QStringLiteral("FetchColumnData(%1,%2)").arg(rowKey).arg(column);
        // Without a hook, value stays as the grid passed it in.
        if (fetch)
            fetch(rowKey, column, value);
    }
    void RowColChange(qint32 lastRowKey, qint32 lastColumn) override {
        log << QStringLiteral("RowColChange(%1,%2)").arg(lastRowKey).arg(lastColumn);
    }
    void FetchCellTip(qint32 rowKey, qint32 column, qint32, QString& text) override {
        log << QStringLiteral("FetchCellTip(%1,%2)").arg(rowKey).arg(column);
        if (tip)
            text = tip(rowKey);
    }
    void FetchGroupFooterText(qint16 groupIndex, qint32 rowKey, QString& text) override {
        log << QStringLiteral("FetchGroupFooterText(%1,%2)").arg(groupIndex).arg(rowKey);
        if (footer)
            text = footer(rowKey);
    }
    void FetchPrintTexts(QString& heading, QString& pageFooter) override {
        heading = printHeading;
        pageFooter = printFooter;
    }
    void GotFocus() override { log << QStringLiteral("GotFocus"); }
    void Validate(bool& cancel) override {
        log << QStringLiteral("Validate");
        cancel = validate ? validate() : cancelValidate;
    }
};

// Message boxes answered with OK and remembered.
// A database with three accounts and a month of one account's register, and a shown
// window holding the grid and a second control to move the focus to.
class GridFixture {
public:
    GridFixture() {
        mFolder.createCurrent();
        db = std::make_unique<Connection>(mFolder.databasePath());
        // The three Trans rows belong to account A, the one bind() asks for; B and C have no
        // register rows.
        db->executeScript(QStringLiteral(R"sql(
INSERT INTO Account (AccountID, Description, Type, OpeningBalance)
  VALUES ('A', 'Checking', 'Bank', 0), ('B', 'Savings', 'Bank', 1000000),
         ('C', 'Wallet', 'Cash', 0);
INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, Amount, CheckID,
                   Category, PayeeName, Year, Period)
  VALUES (1, 0, 'A', '2006-03-01', 'Shop', -452000, '', 'Food', '', 2006, 3),
         (2, 0, 'A', '2006-03-02', 'Pay', 10000000, '', '(none)', '', 2006, 3),
         (3, 0, 'A', '2006-03-05', 'Rent', -5000000, '101', 'Rent', '', 2006, 3);
)sql"));
        auto* layout = new QVBoxLayout(&window);
        // The window is the parent and deletes both controls; the fixture's pointers to them own
        // nothing.
        grid = new OVGrid(&window);
        other = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->SetEventHandler(&events);
        grid->SetUiServices(&ui);
        window.resize(640, 400);
        window.show();
        // type() and press() send keys to the application's focus widget, which exists only while
        // one of its windows is active.
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the test window did not become active");
        // Showing and activating the window can raise events such as GotFocus, which no test asked
        // for.
        events.log.clear();
    }

    // Binds the rows of a view: 1 net worth, 2 budget, 4 the register of account A.
    void bind(int viewId) {
        FixedViewState view;
        view.view = ViewKind(viewId);
        view.accountID = QStringLiteral("A");
        bindQuery(clsDatabase::ViewQuery(view));
    }
    void bindQuery(const QString& query) {
        // The same recordset serves every binding, so a test may bind again; the earlier query is
        // closed first.
        rs.Close();
        rs.Open(query, *db, Recordset::CursorType::Keyset, Recordset::LockType::Pessimistic);
        grid->DataSource(&rs);
        events.log.clear();
    }

    // First column of the first row, or an empty Variant when the query returns no row.
    Variant scalar(const QString& sql) {
        Statement statement(*db, sql);
        return statement.step() ? statement.value(0, FieldType::Unknown) : Variant();
    }

    QTableView* view() const { return grid->InnerGrid(); }
    QAbstractItemModel* model() const { return view()->model(); }
    // What the grid shows at a line of its table and a grid column.
    QString text(int line, int column) const {
        // Grid columns count from 1 and model columns from 0, so grid column 6 is read from model
        // column 5.
        return model()->index(line, column - 1).data().toString();
    }
    QString rowHeader(int line) const { return model()->headerData(line, Qt::Vertical).toString(); }

    // Keys go where the keyboard focus is, as when a person types.
    static void type(const QString& text) {
        // The focus widget is looked up anew for each character: if the first key opens an editor
        // that takes the focus, the rest go into it. An empty text sends no key at all.
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Focuses the grid on a cell: a position and a grid column.
    void focusCell(qint32 position, int column) {
        // A position is turned into a row key first, because the grid moves by key. The log is
        // cleared last, so that the focus and cell changes made here do not show up in the test's
        // events.
        view()->setFocus();
        grid->MoveToRowKey(grid->RowAt(position).Key);
        grid->Col(column);
        events.log.clear();
    }

    // Members are destroyed in reverse order, and this order relies on it: the window goes first
    // and takes the grid with it while the UI, events and recordset still exist, then the
    // recordset goes before its connection, and the folder holding the database goes last.
    ProgramFolder mFolder;
    std::unique_ptr<Connection> db;
    Recordset rs;
    RecordingEvents events;
    ScriptedUi ui;
    QWidget window;
    OVGrid* grid;
    QLineEdit* other;
};
