#pragma once

#include "DataFixture.h"
#include "OVGrid.h"
#include "Recordset.h"
#include "ScriptedUi.h"
#include "Statement.h"
#include "frmController.h"
#include "frmSelectAccount.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

// Runs act on the dialog of that class once it shows; a dialog left open is cancelled, so
// that a failed check cannot leave it waiting.
template <class Dialog> void OnDialog(const std::function<void(Dialog&)>& act) {
    QTimer::singleShot(0, [act] {
        Dialog* dialog = nullptr;
        auto find = [&dialog] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<Dialog*>(widget); found && found->isVisible())
                    dialog = found;
            return dialog != nullptr;
        };
        QTRY_VERIFY(find());
        if (dialog == nullptr)
            return;
        const auto closer = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
        act(*dialog);
    });
}

// A household of every account type, a budget for January 2007 and December 2006, and
// transactions in January 2007. Savings is left out of the budget. Amounts are in
// ten-thousandths.
inline const char* const HouseholdSql = R"sql(
INSERT INTO Account (AccountID, Description, Type, OpeningBalance, CurrentBalance, BudgetInclude)
  VALUES ('B1', 'Checking', 'Bank', 1000000, 0, 1), ('B2', 'Savings', 'Bank', 5000000, 0, 0),
         ('C1', 'Wallet', 'Cash', 200000, 0, 1), ('12345', 'Visa', 'Credit Card', 0, 0, 1),
         ('I1', 'Brokerage', 'Investment', 0, 0, 1), ('L1', 'Mortgage', 'Loan', 0, 0, 1);
INSERT INTO Trans (Sequence, SubSequence, AccountID, PostDate, Description, Amount, CheckID,
                   Category, PayeeName, Year, Period)
  VALUES (1, 0, 'B1', '2007-01-03', 'Grocer', -452000, '', 'Food', '', 2007, 1),
         (2, 0, 'B1', '2007-01-05', 'Market', -300000, '', 'Food', '', 2007, 1),
         (3, 0, 'C1', '2007-01-09', 'Deli', -125000, '', 'Food', '', 2007, 1),
         (4, 0, 'B1', '2007-01-10', 'Power', -800000, '', 'Utilities', '', 2007, 1),
         (5, 0, 'B1', '2007-01-15', 'Payroll', 9505000, '', 'Salary', '', 2007, 1),
         (6, 0, 'B2', '2007-01-12', 'Caterer', -9990000, '', 'Food', '', 2007, 1);
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount)
  VALUES (2007, 1, 'Food', 'Food', -2000000), (2007, 1, 'Rent', 'Home', -5000000),
         (2007, 1, 'Utilities', 'Home', -1000000), (2007, 1, 'Salary', 'Income', 12000000),
         (2007, 1, 'Holiday', 'Savings', 3000000), (2007, 1, '(none)', '(none)', 0),
         (2006, 12, 'Food', 'Food', -1500000), (2006, 12, 'Gifts', 'Fun', -750000);
INSERT INTO Investment (AccountID, StockSymbol, StockName, PurchaseDate, Quantity,
                        PurchasePrice, LastPrice, Total)
  VALUES ('I1', 'ACME', 'Acme Corporation', '2005-03-14', 10, 412500, 655000, 65500000);
INSERT INTO Loan (AccountID, Description, OriginalAmount, PaidAmount, InterestRate)
  VALUES ('L1', 'Car loan', 180000000, 147000000, 4.9),
         ('L1', 'House', 2500000000, 850000000, 3.25);
)sql";

// The scripted answers, a desktop that may refuse to open an address, and a look at the
// window whenever the pointer turns busy or normal.
class WindowUi : public ScriptedUi {
public:
    std::function<void(bool busy)> onBusy;
    void SetBusy(bool on) override {
        ScriptedUi::SetBusy(on);
        if (onBusy)
            onBusy(on);
    }
};

// A real main window on a database in a temporary program folder, shown and active so
// that the keyboard focus behaves as for a person.
class WindowFixture {
public:
    // beforeLoad prepares the program folder further, once the database is there.
    explicit WindowFixture(const QString& sql = QString::fromUtf8(HouseholdSql),
                           QDate today = QDate(2007, 1, 15), const QString& subfolder = QString(),
                           const std::function<void(const ProgramFolder&)>& beforeLoad = {})
        : folder(subfolder) {
        folder.createCurrent();
        if (!sql.isEmpty())
            Connection(folder.databasePath()).executeScript(sql);
        if (beforeLoad)
            beforeLoad(folder);
        window = std::make_unique<frmController>(folder.path(), ui, [today] { return today; });
        loaded = window->Load();
        window->show();
        QApplication::setActiveWindow(window.get());
        active = QTest::qWaitForWindowActive(window.get());
    }

    clsView& view() const { return *window->Globals().View; }
    OVGrid* grid() const { return window->Grid; }
    QTableView* table() const { return window->Grid->InnerGrid(); }
    // The captions of the grid's shown columns, in display order.
    QStringList shownCaptions() const {
        const QHeaderView* header = table()->horizontalHeader();
        QStringList captions;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical))
                captions << model()->headerData(logical, Qt::Horizontal).toString();
        }
        return captions;
    }
    QAbstractItemModel* model() const { return table()->model(); }
    QTreeWidget* tree() const { return window->TreeView; }

    // The first node with that text, anywhere in the tree.
    QTreeWidgetItem* node(const QString& text) const {
        const QList<QTreeWidgetItem*> found =
            tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Clicks a node with the mouse, as a person does.
    void click(QTreeWidgetItem* item) const {
        tree()->scrollToItem(item);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                          tree()->visualItemRect(item).center());
    }
    void click(const QString& text) const { click(node(text)); }
    // The texts of the tree in order, children indented by two blanks per level.
    QStringList treeOutline() const {
        QStringList lines;
        for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
            qsizetype depth = 0;
            for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                ++depth;
            lines << QString(depth * 2, u' ') + (*it)->text(0);
        }
        return lines;
    }

    // Puts the keyboard focus in the grid on a row position and a grid column.
    void focusCell(qint32 position, int column) const {
        table()->setFocus();
        grid()->MoveToRowKey(grid()->RowAt(position).Key);
        grid()->Col(column);
    }
    // The grid position of the first row whose column holds that text; 0 when none.
    qint32 positionOf(int column, const QString& text) const {
        for (qint32 position = 2; position <= grid()->RowCount(); ++position)
            if (grid()->DBArrayValue(grid()->RowAt(position).DataRow, column).toText() == text)
                return position;
        return 0;
    }
    // The table index of a row position and a grid column; group lines are not rows.
    QModelIndex indexOf(qint32 position, int column) const {
        qint32 at = 0;
        for (int line = 0; line < model()->rowCount(); ++line) {
            if (model()->flags(model()->index(line, 0)) & Qt::ItemIsSelectable)
                ++at;
            if (at == position)
                return model()->index(line, column - 1);
        }
        return QModelIndex();
    }
    // What the grid shows in a grid column at a row position.
    QString cellText(qint32 position, int column) const {
        return indexOf(position, column).data().toString();
    }
    // The texts of the group captions and footers, in order.
    QStringList groupLines() const {
        QStringList lines;
        for (int line = 0; line < model()->rowCount(); ++line)
            if (!(model()->flags(model()->index(line, 0)) & Qt::ItemIsSelectable))
                lines << model()->index(line, 0).data().toString();
        return lines;
    }

    static void type(const QString& text) {
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Answers the account dialog that the next import shows by mapping the statement to
    // the account with that description; `asked` tells whether the dialog came.
    static void mapNextImportTo(const QString& description, bool& asked) {
        QTimer::singleShot(0, [description, &asked] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<frmSelectAccount*>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                asked = true;
                QTimer::singleShot(5000, dialog, &QDialog::reject);
                dialog->optAccount1->setChecked(true);
                dialog->cmbAccountID->setCurrentIndex(dialog->cmbAccountID->findText(description));
                dialog->btnOK->click();
            }
        });
    }

    Variant scalar(const QString& sql) const {
        Statement statement(window->Globals().Database->connection(), sql);
        return statement.step() ? statement.value(0, FieldType::Unknown) : Variant();
    }
    // Every row of the tables the user edits, as text, to show that nothing changed.
    QString dump() const {
        QString all;
        for (const char* table : {"Account", "Trans", "Budget", "Investment", "Loan"}) {
            Recordset rs;
            window->Globals().Database->Fill(
                rs, QStringLiteral("SELECT * FROM ") + QLatin1String(table), true);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                for (int field = 0; field < rs.FieldCount(); ++field)
                    all += rs.Value(field).toText() + u'|';
                all += u'\n';
            }
        }
        return all;
    }

    ProgramFolder folder;
    WindowUi ui;
    std::unique_ptr<frmController> window;
    bool loaded = false;
    bool active = false;
};
