/*
 * Checks how the grid groups its rows: how a caption expression is read, which caption and footer
 * lines appear, how they look, and what happens to them when a stored row changes group. Each test
 * gets a fresh GridFixture bound to three Budget rows in Sequence order, and most then call
 * AddGroup(6, ...) to group by CategoryGroup, the sixth selected column. Results are read from the
 * table model, from the grid's own row positions and from the event log.
 */
#include "AppError.h"
#include "GridFixture.h"
#include "GroupCaption.h"
#include "TestMain.h"

#include <QTemporaryDir>

namespace {

// Ampersands join the parts and single quotes enclose literals: for the value Living with 2 rows
// this gives "Living (2 items)".
const QString ItemsCaption = QStringLiteral("GroupingValue & ' (' & TotalChildCount & ' items)'");

} // namespace

class GroupsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GridFixture> f;

    // Column 1 is enough to tell the lines apart: it shows the category of a budget row, the text
    // of a group line, and nothing for the new row.
    QStringList shownLines() const {
        QStringList lines;
        for (int line = 0; line < f->model()->rowCount(); ++line)
            lines << f->text(line, 1);
        return lines;
    }

private slots:
    // Fixes the default locale, so that text formatted with it does not depend on the machine's
    // settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() {
        f = std::make_unique<GridFixture>();
        // Read in Sequence order these are Food, Rent, Dining. The two Living rows are not
        // neighbours, so grouping has to bring Dining up beside Food.
        f->db->executeScript(QStringLiteral(R"sql(
INSERT INTO Budget (Year, Period, Category, CategoryGroup, Amount)
  VALUES (2006, 3, 'Food', 'Living', 1000000), (2006, 3, 'Rent', 'Home', 5000000),
         (2006, 3, 'Dining', 'Living', 500000);
)sql"));
        // Puts the row key into the footer text, so that the shown line tells which key the grid
        // asked about.
        f->events.footer = [](qint32 rowKey) { return QStringLiteral("Total of %1").arg(rowKey); };
        // In stored order, so that the groups follow the values' first appearance.
        f->bindQuery(QStringLiteral("SELECT Category, Amount, Sequence, Year, Period, "
                                    "CategoryGroup FROM Budget ORDER BY Sequence"));
    }
    // Destroys the fixture before the next init() builds another; otherwise the old window would
    // still be open while the new one is shown and activated.
    void cleanup() { f.reset(); }

    // An empty caption marks an expression that must be refused.
    void caption_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("caption");
        QTest::newRow("value and count") << ItemsCaption << "Food (4 items)";
        // Inside a literal two quotes stand for one, so the literal '''s' reads as 's and joins to
        // Food's.
        QTest::newRow("doubled quote in a literal") << "GroupingValue&'''s'"
                                                    << "Food's";
        QTest::newRow("names ignore case") << "totalchildcount"
                                           << "4";
        QTest::newRow("missing join") << "GroupingValue ' items'"
                                      << "";
        QTest::newRow("open literal") << "GroupingValue & ' items"
                                      << "";
        QTest::newRow("unknown name") << "GroupName & ' items'"
                                      << "";
        QTest::newRow("dangling join") << "GroupingValue &"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void caption() {
        QFETCH(QString, expression);
        QFETCH(QString, caption);
        if (caption.isEmpty()) {
            // The braces matter: as a statement of its own, GroupCaption(expression) would declare
            // a variable named expression instead of passing the text in.
            QVERIFY_THROWS_EXCEPTION(AppError, GroupCaption{expression});
            return;
        }
        QCOMPARE(GroupCaption(expression).text(QStringLiteral("Food"), 4), caption);
    }

    void groupsShowCaptionsAndFootersAroundTheirRows() {
        f->grid->AddGroup(6, ItemsCaption);
        // Eight lines: the new row, three budget rows, and a caption and a footer for each of two
        // groups. The footer keys 2 and 4 match the positions of the groups' first rows, Food and
        // Rent.
        QCOMPARE(shownLines(), QStringList({"", "Living (2 items)", "Food", "Dining", "Total of 2",
                                            "Home (1 items)", "Rent", "Total of 4"}));
        QCOMPARE(f->grid->RowCount(), 4);
        // DataRow counts from 0 in the recordset's order, not the shown order: Dining is at
        // position 3 but was read third, giving 2, while Rent at position 4 was read second,
        // giving 1.
        QCOMPARE(f->grid->RowAt(3).DataRow, 2);
        QCOMPARE(f->grid->RowAt(4).DataRow, 1);
        QCOMPARE(f->grid->GroupCount(), 2);
        QCOMPARE(f->grid->GroupValue(3), Variant(u"Living"));
        // Position 1 is the new row, which belongs to no group yet.
        QCOMPARE(f->grid->GroupValue(1), Variant());
        QCOMPARE(f->events.log.filter("FetchGroupFooterText"),
                 QStringList({"FetchGroupFooterText(1,2)", "FetchGroupFooterText(2,4)"}));

        // Asked once until the rows change, however often the grid is painted.
        f->view()->viewport()->repaint();
        QCOMPARE(f->events.count("FetchGroupFooterText"), 2);

        // Across every column, less the last grid line.
        const int shownWidth = f->view()->horizontalHeader()->length() - 1;
        for (int line : {1, 4})
            QCOMPARE(f->view()->visualRect(f->model()->index(line, 0)).width(), shownWidth);
    }

    void groupLinesAreNeverCurrent() {
        f->grid->AddGroup(6, ItemsCaption);
        f->focusCell(3, 1);
        GridFixture::press(Qt::Key_Down);
        QCOMPARE(f->grid->Current().Position, 4);
        QCOMPARE(f->grid->ColumnValue(1), Variant(u"Rent"));
        const QRect caption = f->view()->visualRect(f->model()->index(1, 0));
        QTest::mouseClick(f->view()->viewport(), Qt::LeftButton, {}, caption.center());
        QCOMPARE(f->grid->Current().Position, 4);
        // With no flags the footer cell is neither enabled nor selectable.
        QCOMPARE(f->model()->flags(f->model()->index(4, 0)), Qt::NoItemFlags);
    }

    void groupStylesColourTheirLines() {
        f->grid->AddGroup(6, ItemsCaption);
        const QPalette palette = f->view()->palette();
        const auto background = [this](int line) {
            return f->model()->index(line, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        };
        QCOMPARE(background(1), palette.color(QPalette::Button));
        QCOMPARE(background(4), QColor(224, 224, 224));
        QCOMPARE(f->model()->index(4, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                 palette.color(QPalette::ButtonText));
        // The footer's grey gives way at once, without grouping or binding again.
        f->grid->SetStyleBackColor(QStringLiteral("GroupFooter"), palette.color(QPalette::Button));
        QCOMPARE(background(4), palette.color(QPalette::Button));
        QCOMPARE(f->grid->StyleBackColor(QStringLiteral("GroupFooter")),
                 palette.color(QPalette::Button));
    }

    void storedRowMovesToItsNewGroup() {
        f->grid->AddGroup(6, ItemsCaption);
        // Position 4 is Rent, the only row of Home.
        f->focusCell(4, 6);
        GridFixture::type(QStringLiteral("Living"));
        GridFixture::press(Qt::Key_Return);
        // Home loses its last row and so its caption and footer go too, taking eight lines down to
        // six. Within Living the rows keep Sequence order, which puts Rent between Food and
        // Dining.
        QCOMPARE(shownLines(),
                 QStringList({"", "Living (3 items)", "Food", "Rent", "Dining", "Total of 2"}));
        // The current row follows the record, not the place: it is still Rent, now at position 3
        // instead of 4.
        QCOMPARE(f->grid->ColumnValue(1), Variant(u"Rent"));
        QCOMPARE(f->grid->Current().Position, 3);
        // focusCell() cleared the earlier requests, so this one comes from the store, for the
        // single group left.
        QCOMPARE(f->events.log.filter("FetchGroupFooterText"),
                 QStringList{"FetchGroupFooterText(1,2)"});
    }

    void storedRowLeavesEveryLineItsOwnSpan_data() {
        QTest::addColumn<qint32>("position");
        QTest::addColumn<QString>("category"); // typed in column 1; empty: left alone
        QTest::addColumn<QString>("group");    // typed in column 6
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("row moved to another group")
            << 4 << ""
            << "Living"
            << QStringList{"", "Living (3 items)", "Food", "Rent", "Dining", "Total of 2"};
        QTest::newRow("new row in a group")
            << 1 << "Gifts"
            << "Home" << QStringList{"",           "Living (2 items)", "Food", "Dining",
                                     "Total of 2", "Home (2 items)",   "Rent", "Gifts",
                                     "Total of 4"};
        // A group value not seen before opens its group at the end, since groups follow first
        // appearance.
        QTest::newRow("new row in a new group")
            << 1 << "Gifts"
            << "Fun" << QStringList{"",       "Living (2 items)", "Food",
                                    "Dining", "Total of 2",       "Home (1 items)",
                                    "Rent",   "Total of 4",       "Fun (1 items)",
                                    "Gifts",  "Total of 5"};
    }
    // A span stays with its line number: after a store that moves the lines, a stale one
    // would cover a budget line and leave a group line in pieces.
    void storedRowLeavesEveryLineItsOwnSpan() {
        QFETCH(qint32, position);
        QFETCH(QString, category);
        QFETCH(QString, group);
        QFETCH(QStringList, lines);
        f->grid->AddGroup(6, ItemsCaption);
        f->focusCell(position, 1);
        // An empty category types nothing, so the row keeps the one it has.
        GridFixture::type(category);
        // Changing the column stays in the same row, so Return stores both values together.
        f->grid->Col(6);
        GridFixture::type(group);
        GridFixture::press(Qt::Key_Return);
        QCOMPARE(shownLines(), lines);
        for (int line = 0; line < lines.size(); ++line) {
            const bool groupLine =
                lines.at(line).contains(u" items)") || lines.at(line).startsWith(u"Total of");
            // Both checks are needed: a cell inside a span reports the whole span, so column 1
            // must answer 6 on a group line too, and 1 on a budget line.
            QCOMPARE(f->view()->columnSpan(line, 0), groupLine ? 6 : 1);
            QCOMPARE(f->view()->columnSpan(line, 1), groupLine ? 6 : 1);
        }
    }

    void exportShowsGroupLines() {
        f->grid->AddGroup(6, ItemsCaption);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.html"));
        QVERIFY(f->grid->ExportHtml(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains(u"colspan=\"6\">Living (2 items)</td>"));
        QVERIFY(html.contains(u"colspan=\"6\">Total of 4</td>"));
        // The footer has to come after the last row of its group, here Dining.
        QVERIFY(html.indexOf(u"Dining") < html.indexOf(u"Total of 2"));
    }

    void onlyBoundColumnsGroup() {
        // The added column is the seventh and has no field behind it, so it cannot be grouped.
        f->grid->AddColumn();
        QVERIFY_THROWS_EXCEPTION(AppError, f->grid->AddGroup(7, ItemsCaption));
        // Here the column is valid and the caption is not; the error must come before anything
        // changes, leaving no group and the plain four lines, three budget rows and the new row.
        QVERIFY_THROWS_EXCEPTION(AppError, f->grid->AddGroup(6, QStringLiteral("Oops &")));
        QCOMPARE(f->grid->GroupCount(), 0);
        QCOMPARE(f->model()->rowCount(), 4);
    }
};

OTW_TEST(GroupsTest)
#include "GroupsTest.moc"
