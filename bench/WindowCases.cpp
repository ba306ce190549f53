// The cases of the main window: the views and the start-up, on the large household.
#include "AppError.h"
#include "BenchUi.h"
#include "Cases.h"
#include "DataGenerator.h"
#include "FirstPaint.h"
#include "OVGrid.h"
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
        controller->repaint();
    }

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

} // namespace

CaseSteps WindowCase(const BenchCase& info, const QString& work, const DataSize&) {
    auto window = std::make_shared<Window>();
    const QString folder = DataGenerator::LargeFolder(work);
    const QString netWorth = QStringLiteral("1");
    const QString budget = QStringLiteral("2");
    const QString account = QStringLiteral("4") + FieldSeparator + DataGenerator::MainAccount();
    CaseSteps steps;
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
