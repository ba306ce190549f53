/*
 * Checks what the grid tells assistive technology: the names and descriptions of its cells, and
 * the focus and value events it sends. A handler installed for the whole run copies each event of
 * the grid into a list, and the tests filter that list by event type. The list is filled only
 * while a test's fixture is alive. Tests clear it right before the action they examine, so events
 * from the setup do not count. Grid columns count from 1 and accessible ones from 0, which
 * explains the subtractions of 1.
 */
#include "GridAccessibility.h"
#include "GridFixture.h"
#include "TestMain.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <memory>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// One event as assistive technology received it, read while it was sent.
struct Heard {
    QAccessible::Event type = QAccessible::InvalidEvent;
    int row = -1; // of the table's cell the event names; -1 for none
    int column = -1;
    QString name;
    QVariant value;
};

// Points to the running test's list between init and cleanup; while it is null, events are
// dropped.
QList<Heard>* heard = nullptr;

// Copies everything needed at once, because the event object is only valid during the call. Events
// of other objects, or with no object, are ignored.
void hear(QAccessibleEvent* event) {
    if (heard == nullptr || event->object() == nullptr ||
        event->object()->objectName() != QLatin1String("Grid"))
        return;
    Heard one;
    one.type = event->type();
    if (QAccessibleInterface* target = event->accessibleInterface()) {
        one.name = target->text(QAccessible::Name);
        if (QAccessibleTableCellInterface* cell = target->tableCellInterface()) {
            one.row = cell->rowIndex();
            one.column = cell->columnIndex();
        }
    }
    // Only a ValueChanged event has the class that this cast assumes; for other types the value
    // stays invalid.
    if (event->type() == QAccessible::ValueChanged)
        one.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    *heard << one;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GridFixture> f;
    QList<Heard> events;

    // The grid column with that caption, from 1; 0 when none.
    int column(const QString& caption) const {
        for (int index = 1; index <= f->grid->ColumnCount(); ++index)
            if (f->grid->Column(index).Caption() == caption)
                return index;
        return 0;
    }
    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(f->view()); }
    QList<Heard> heardOf(QAccessible::Event type) const {
        QList<Heard> found;
        for (const Heard& one : events)
            if (one.type == type)
                found << one;
        return found;
    }

private slots:
    // Fixes the locale, so that texts do not depend on the machine, and installs the handler
    // before accessibility is switched on.
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QAccessible::installUpdateHandler(hear);
        // As when a screen reader listens: the offscreen platform has none.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform != nullptr);
        platform->setActive(true);
    }
    void cleanupTestCase() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    void init() {
        f = std::make_unique<GridFixture>();
        f->bind(4);
        heard = &events;
    }
    // Recording stops before the fixture goes, so events sent while the grid is destroyed are not
    // written to the list.
    void cleanup() {
        heard = nullptr;
        events.clear();
        f.reset();
    }

    void cellsNameTheirValueAndDescribeItWithTheColumn() {
        QAccessibleInterface* grid = table();
        QVERIFY(grid != nullptr);
        QCOMPARE(grid->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = grid->tableInterface();
        QVERIFY(cells != nullptr);
        QCOMPARE(cells->rowCount(), f->model()->rowCount());
        QCOMPARE(cells->columnCount(), f->grid->ColumnCount());

        const int amount = column(QStringLiteral("Amount"));
        QVERIFY(amount > 0);
        // Line 1 is the first stored row, under the new-record row.
        QAccessibleInterface* cell = cells->cellAt(1, amount - 1);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->text(QAccessible::Name), f->text(1, amount));
        QCOMPARE(cell->text(QAccessible::Description), "Amount: " + f->text(1, amount));
        const QList<QAccessibleInterface*> headers =
            cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        // Qt makes the header cells for the asker, who gives them back.
        QAccessibleInterface* header = headers.first();
        // Registering returns the interface's id, which is what the delete function takes. The
        // guard does this even when a comparison below leaves the test early.
        const auto release = qScopeGuard([header] {
            QAccessible::deleteAccessibleInterface(
                QAccessible::registerAccessibleInterface(header));
        });
        QCOMPARE(header->text(QAccessible::Name), QString("Amount"));

        const int description = column(QStringLiteral("Description"));
        QCOMPARE(cells->cellAt(0, description - 1)->text(QAccessible::Description),
                 QString("New record, Description"));
    }

    void movingTheCurrentCellAnnouncesItsValue() {
        const int description = column(QStringLiteral("Description"));
        f->focusCell(2, description);
        events.clear();
        GridFixture::press(Qt::Key_Down);
        // Positions count from 1 with the new-record row as the first, so position 3 is accessible
        // row 2, the second stored row.
        QCOMPARE(f->grid->Current().Position, 3);

        const QList<Heard> focus = heardOf(QAccessible::Focus);
        QVERIFY(!focus.isEmpty());
        QCOMPARE(focus.last().row, 2);
        QCOMPARE(focus.last().column, description - 1);
        // Exactly one focus event may come, or a screen reader would read the cell twice.
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.last().name, f->text(2, description));
        const QList<Heard> values = heardOf(QAccessible::ValueChanged);
        QCOMPARE(values.size(), 1);
        QCOMPARE(values.first().row, 2);
        QCOMPARE(values.first().value.toString(), f->text(2, description));

        // A reader that asks for the focus must get the same cell that the event named.
        QAccessibleInterface* focused = table()->focusChild();
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->text(QAccessible::Name), f->text(2, description));
    }

    void storedValueOfTheCurrentCellIsAnnounced() {
        const int description = column(QStringLiteral("Description"));
        f->focusCell(2, description);
        GridFixture::type(QStringLiteral("Lodging"));
        // Drops the events from typing, so what follows comes from storing the value with Return.
        events.clear();
        GridFixture::press(Qt::Key_Return);
        QCOMPARE(f->text(1, description), QString("Lodging"));
        const QList<Heard> values = heardOf(QAccessible::ValueChanged);
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.last().value.toString(), QString("Lodging"));
        QCOMPARE(values.last().row, 1);
    }

    // Qt's item view still names the new current cell; its value waits for the focus.
    void valueIsNotSentWhileTheFocusIsElsewhere() {
        // With the focus on another widget the current cell still moves to position 3, but no
        // value may be announced.
        f->other->setFocus();
        events.clear();
        f->grid->MoveToRowKey(f->grid->RowAt(3).Key);
        QCOMPARE(f->grid->Current().Position, 3);
        QVERIFY(heardOf(QAccessible::ValueChanged).isEmpty());
    }
};

OTW_TEST(AccessibilityTest)
#include "AccessibilityTest.moc"
