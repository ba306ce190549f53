#include "E2e.h"
#include "TestMain.h"

#include <QRegularExpression>

namespace {

bool isGroupLine(const QJsonObject& line) {
    static const QRegularExpression groupText(
        QStringLiteral(R"(^(.* \(\d+ items\)|Total \(budgeted/actual\): .*)$)"));
    return groupText.match(line[QStringLiteral("cells")].toArray().at(0).toString()).hasMatch();
}

// The first line whose spans do not fit it: a group line spans the whole row from its first
// cell, a budget line spans nothing. Empty when every line fits.
QString misfit(const QJsonObject& state) {
    const QJsonArray lines = state[QStringLiteral("grid")][QStringLiteral("lines")].toArray();
    for (int at = 0; at < lines.size(); ++at) {
        const QJsonObject line = lines.at(at).toObject();
        const QJsonArray spans = line[QStringLiteral("spans")].toArray();
        const QString first = line[QStringLiteral("cells")].toArray().at(0).toString();
        const int wanted = isGroupLine(line) ? int(spans.size()) : 1;
        for (const QJsonValue span : spans)
            if (span.toInt() != wanted)
                return QStringLiteral("line %1 \"%2\" has a span of %3")
                    .arg(at)
                    .arg(first)
                    .arg(span.toInt());
    }
    return QString();
}

} // namespace

// Stores in the grouped budget view, typed as a person types them.
class BudgetGridTest : public QObject {
    Q_OBJECT

private slots:
    void linesAndSpansAgreeAfterAStore_data();
    void linesAndSpansAgreeAfterAStore();
};

void BudgetGridTest::linesAndSpansAgreeAfterAStore_data() {
    QTest::addColumn<QString>("row"); // the Category of the line typed into; empty: the new row
    QTest::addColumn<QStringList>("typed"); // per column 1, 2 and 6; empty: left alone
    QTest::addColumn<QString>("caption");   // the caption of the group the row is in afterwards
    QTest::newRow("new line in a group")
        << "" << QStringList{"Books", "-25", "Food"} << "Food (3 items)";
    QTest::newRow("new line in a new group")
        << "" << QStringList{"Books", "-25", "Leisure"} << "Leisure (1 items)";
    QTest::newRow("line moved to another group")
        << "Rent" << QStringList{"", "", "Food"} << "Food (3 items)";
}

// After a store the group captions and footers span the row and the budget lines span
// nothing, so that a click on a Budgeted cell edits Budgeted.
void BudgetGridTest::linesAndSpansAgreeAfterAStore() {
    QFETCH(QString, row);
    QFETCH(QStringList, typed);
    QFETCH(QString, caption);
    RunningProgram program(E2e::TheDesktop());
    E2E_START(program, E2e::Household());
    QVERIFY(program.ClickNode(QStringLiteral("Budget")));
    E2E_WAIT(program, [](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 1, QStringLiteral("Rent")) > 0;
    });
    const int line = row.isEmpty() ? 0 : RunningProgram::LineOf(program.LastState(), 1, row);
    const int columns[] = {1, 2, 6};
    for (int i = 0; i < 3; ++i) {
        if (typed.at(i).isEmpty())
            continue;
        QVERIFY(program.ClickCell(line, columns[i]));
        program.Type(typed.at(i));
    }
    program.Keys(QStringLiteral("Return"));
    E2E_WAIT(program, [&](const QJsonObject& s) {
        return RunningProgram::LineOf(s, 1, caption) > 0 &&
               !s[QStringLiteral("grid")].toObject().value(QStringLiteral("pending")).toBool();
    });
    QVERIFY2(!program.LastState().contains(QStringLiteral("modal")),
             program.Describe().constData());
    const QString stored = row.isEmpty() ? typed.at(0) : row;
    QCOMPARE(program
                 .Scalar(QStringLiteral("SELECT CategoryGroup FROM Budget WHERE Category = '%1'")
                             .arg(stored))
                 .toString(),
             typed.at(2));
    const QString fault = misfit(program.LastState());
    QVERIFY2(fault.isEmpty(), qPrintable(fault + u' ' + program.Describe()));

    // Every budget line takes a click on its Budgeted cell as one on Budgeted.
    for (const QString& category : {QStringLiteral("Rent"), QStringLiteral("Salary")}) {
        const int at = RunningProgram::LineOf(program.State(), 1, category);
        QVERIFY2(at > 0, program.Describe().constData());
        QVERIFY(program.ClickCell(at, 2));
        program.Type(QStringLiteral("-60"));
        program.Keys(QStringLiteral("Return"));
        const QString amount =
            QStringLiteral("SELECT Amount FROM Budget WHERE Category = '%1'").arg(category);
        program.WaitUntil(
            [&](const QJsonObject&) { return program.Scalar(amount).toLongLong() == -600000; });
        QVERIFY2(program.Scalar(amount).toLongLong() == -600000, program.Describe().constData());
    }
    QCOMPARE(program.Scalar(QStringLiteral("SELECT COUNT(*) FROM Budget WHERE Category = '-60'"))
                 .toLongLong(),
             0);
    const QString after = misfit(program.State());
    QVERIFY2(after.isEmpty(), qPrintable(after + u' ' + program.Describe()));
}

OTW_TEST(BudgetGridTest)
#include "BudgetGridTest.moc"
