// The cases of the main window: the views and the start-up, on the large household.
#include "AppError.h"
#include "BenchUi.h"
#include "BenchView.h"
#include "BudgetQueries.h"
#include "Cases.h"
#include "DataGenerator.h"
#include "FirstPaint.h"
#include "OVGrid.h"
#include "Recordset.h"
#include "clsDatabase.h"
#include "frmController.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTreeWidget>
#include <QWindow>
#include <memory>

namespace {

const QChar FieldSeparator(1);

// Paints what the last change left to paint, as the event loop would next; the grid must
// be among it.
void paintPending(OVGrid& grid) {
    FirstPaint watch;
    grid.InnerGrid()->viewport()->installEventFilter(&watch);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    grid.InnerGrid()->viewport()->removeEventFilter(&watch);
    if (!watch.painted)
        throw AppError(QStringLiteral("The grid was not painted."));
}

struct Window {
    BenchUi ui;
    std::unique_ptr<frmController> controller;

    // Construction, Load and show, until the grid has been painted.
    void start(const QString& folder) {
        controller = std::make_unique<frmController>(folder, ui, &DataGenerator::Today);
        FirstPaint watch;
        controller->Grid->InnerGrid()->viewport()->installEventFilter(&watch);
        if (!controller->Load())
            throw AppError(QStringLiteral("The window did not load: ") + ui.messages.value(0));
        controller->show();
        QElapsedTimer waited;
        waited.start();
        while (!watch.painted) {
            if (waited.elapsed() > 60000)
                throw AppError(QStringLiteral("The window was not painted within a minute."));
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
        controller->Grid->InnerGrid()->viewport()->removeEventFilter(&watch);
    }

    // A click on the tree node with that tag, then the window painted.
    void click(const QString& tag) {
        clsView& view = *controller->Globals().View;
        const qint32 index = view.FindTreeNodeByTag(tag);
        if (index == 0)
            throw AppError(QStringLiteral("The tree has no node %1.").arg(tag));
        QTreeWidgetItem* node = view.TreeNodes().at(index - 1);
        controller->TreeView->setFocus();
        controller->TreeView->setCurrentItem(node);
        emit controller->TreeView->itemClicked(node, 0);
        paintPending();
    }

    void paintPending() { ::paintPending(*controller->Grid); }

    // What the grid shows in every cell, computed ones and group footers included.
    void readEveryCell() {
        const QAbstractItemModel* model = controller->Grid->InnerGrid()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                model->data(model->index(row, column), Qt::DisplayRole);
        }
    }

    void requireNoMessage() const {
        if (!ui.messages.isEmpty())
            throw AppError(QStringLiteral("The program showed: ") + ui.messages.first());
    }
};

// What a view's change is measured against: the rows of the same view read by a data store
// of its own, its totals (and the budget's spending by category), and one paint of an empty
// grid of the size the window gives it.
struct ViewAnchor {
    BenchView view;
    std::unique_ptr<clsDatabase> database;
    std::unique_ptr<OVGrid> grid;

    ViewAnchor(ViewKind kind, const QString& folder) : view(kind) {
        QSize size;
        {
            Window window;
            window.start(folder);
            size = window.controller->Grid->size();
        }
        database = std::make_unique<clsDatabase>(folder, view);
        grid = std::make_unique<OVGrid>();
        grid->resize(size);
        grid->show();
        // Painted only once the window system shows it.
        QElapsedTimer waited;
        waited.start();
        while (!grid->windowHandle()->isExposed()) {
            if (waited.elapsed() > 60000)
                throw AppError(QStringLiteral("The empty grid was not shown within a minute."));
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
        QCoreApplication::sendPostedEvents();
    }

    void run() {
        Recordset& rows = database->GetRows();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            for (int field = 0; field < rows.FieldCount(); ++field)
                rows.Value(field);
        }
        Currency total1;
        Currency total2;
        database->CalcTotals(total1, total2);
        if (view.View() == ViewKind::Budget)
            BudgetQueries::Actuals(*database, view.Year(), view.Period());
        grid->update();
        grid->InnerGrid()->viewport()->update();
        paintPending(*grid);
    }
};

} // namespace

CaseSteps WindowCase(const BenchCase& info, const QString& work, const DataSize&, bool anchor) {
    const QString folder = DataGenerator::LargeFolder(work);
    CaseSteps steps;
    if (anchor) {
        auto own = std::make_shared<std::unique_ptr<ViewAnchor>>();
        const ViewKind kind = info.name == u"view-budget" ? ViewKind::Budget : ViewKind::Register;
        steps.setup = [=] { *own = std::make_unique<ViewAnchor>(kind, folder); };
        steps.run = [=] { (*own)->run(); };
        return steps;
    }
    auto window = std::make_shared<Window>();
    const QString netWorth = QStringLiteral("1");
    const QString budget = QStringLiteral("2");
    const QString account = QStringLiteral("4") + FieldSeparator + DataGenerator::MainAccount();
    steps.check = [=] { window->requireNoMessage(); };
    if (info.name == u"startup") {
        steps.prepare = [=] { window->controller.reset(); };
        steps.run = [=] { window->start(folder); };
        return steps;
    }
    steps.setup = [=] { window->start(folder); };
    if (info.name == u"view-register") {
        steps.prepare = [=] { window->click(netWorth); };
        steps.run = [=] { window->click(account); };
    } else if (info.name == u"view-budget") {
        steps.prepare = [=] { window->click(netWorth); };
        steps.run = [=] {
            window->click(budget);
            window->readEveryCell();
        };
    } else {
        steps.prepare = [=] { window->click(budget); };
        steps.run = [=] { window->click(netWorth); };
    }
    return steps;
}
