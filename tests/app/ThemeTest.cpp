/*
 * Opens the budget view of a live window and checks the colours it paints as the application's
 * palette changes underneath it. The light palette is set before the window is built and the
 * Budget node is opened, so a test's own palette change always reaches a window that already
 * exists. Text and background pairs are read from the grid's model and from widget palettes, then
 * measured with the contrast formula. The application palette is shared by the whole process, so
 * it is put back to light after each test.
 */
#include "AppTheme.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <cmath>

namespace {

// WCAG 2: relative luminance from the sRGB channels, and the ratio of two of them.
double relativeLuminance(const QColor& colour) {
    // Very dark channels take the straight part of the curve: 10 gives 0.0392, which is divided by
    // 12.92 to about 0.0030, while 11 gives 0.0431 and already goes through the power.
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white comes out as 1 and black as 0.
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

// The order of the arguments does not matter. Black against white gives 1.05 / 0.05 = 21, and two
// equal colours give 1. The added 0.05 also keeps the divisor above zero for black.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A role the model leaves unset turns into a default QBrush, whose colour is black, so a missing
// background shows up as #000000 and not as an error here.
QColor brush(const QModelIndex& index, int role) {
    return index.data(role).value<QBrush>().color();
}

} // namespace

// The grid's and the totals' colours under a light and a dark palette, as the person
// switches between them while the window is open.
class ThemeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    // Every pair of text and background the budget view paints, named for the message.
    QList<std::tuple<QString, QColor, QColor>> paintedPairs() const {
        QList<std::tuple<QString, QColor, QColor>> pairs;
        QAbstractItemModel* model = f->model();
        const QPalette table = f->table()->palette();
        for (int line = 0; line < model->rowCount(); ++line) {
            const QModelIndex index = model->index(line, 0);
            // A line that is not enabled counts as a group line. Those bring their own text colour
            // from the model, while ordinary rows are measured with the text colour of the table's
            // palette.
            const bool group = !(model->flags(index) & Qt::ItemIsEnabled);
            pairs.append({QStringLiteral("line %1").arg(line),
                          group ? brush(index, Qt::ForegroundRole) : table.color(QPalette::Text),
                          brush(index, Qt::BackgroundRole)});
        }
        const QPalette heading = f->table()->horizontalHeader()->palette();
        pairs.append({QStringLiteral("headings"), heading.color(QPalette::ButtonText),
                      heading.color(QPalette::Button)});
        for (const char* name : {"txtTotal", "txtTotal2"}) {
            const QPalette total = f->window->findChild<QLineEdit*>(name)->palette();
            pairs.append({QString::fromLatin1(name), total.color(QPalette::Text),
                          total.color(QPalette::Base)});
        }
        return pairs;
    }

    // Asked of the style and not read back from the application, so it does not return a dark
    // palette that a test has just set.
    static QPalette lightPalette() { return QApplication::style()->standardPalette(); }

private slots:
    void init() {
        QApplication::setPalette(lightPalette());
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->loaded);
        f->click(f->node(QStringLiteral("Budget")));
        // Without a group line the loops over the model would pass without having looked at a
        // single group colour.
        QVERIFY(!f->groupLines().isEmpty());
    }
    void cleanup() {
        // The window goes first, so it does not have to follow the palette change below.
        f.reset();
        QApplication::setPalette(lightPalette());
    }

    // After a trip through the dark palette the light one shows the grid's own colours.
    void lightPaletteKeepsTheColours() {
        // The dark palette has to come in between: init has already set the light one, and setting
        // it again alone would only show the colours the window started with.
        QApplication::setPalette(AppTheme::DarkPalette());
        QApplication::setPalette(lightPalette());
        const QPalette palette = f->table()->palette();
        QAbstractItemModel* model = f->model();
        QStringList rows;
        for (int line = 0; line < model->rowCount(); ++line) {
            const QModelIndex index = model->index(line, 0);
            const QColor background = brush(index, Qt::BackgroundRole);
            if (!(model->flags(index) & Qt::ItemIsEnabled)) {
                // Group lines wear the button colours and are kept out of the list of row colours,
                // which then holds data rows alone.
                QCOMPARE(background, palette.color(QPalette::Button));
                QCOMPARE(brush(index, Qt::ForegroundRole), palette.color(QPalette::ButtonText));
                continue;
            }
            rows << background.name();
        }
        // Three data rows are enough to see the alternate colour come and go again.
        QCOMPARE(rows.mid(0, 3), QStringList({"#ffffff", "#d6dbe7", "#ffffff"}));
        QCOMPARE(f->grid()->StyleBackColor(QStringLiteral("GroupFooter")),
                 palette.color(QPalette::Button));
        const QPalette total = f->window->findChild<QLineEdit*>("txtTotal")->palette();
        QCOMPARE(total.color(QPalette::Base), palette.color(QPalette::Button));
        QCOMPARE(total.color(QPalette::Text), palette.color(QPalette::ButtonText));
    }

    // Paper stays white: the printed page of a dark screen has the light colours.
    void darkScreenPrintsLight() {
        // The dark palette stays set during the export, so the page has to find its light colours
        // without help from the screen.
        QApplication::setPalette(AppTheme::DarkPalette());
        const QString path = f->folder.path() + QStringLiteral("/print.html");
        QVERIFY(f->grid()->ExportHtml(path));
        QFile page(path);
        QVERIFY(page.open(QIODevice::ReadOnly));
        QSet<QString> backgrounds;
        // The pattern takes lower-case digits, the form in which QColor::name() writes the
        // expected colours.
        const QRegularExpression background(QStringLiteral("<tr style=\"background:(#[0-9a-f]+)"));
        for (const auto& match : background.globalMatch(QString::fromUtf8(page.readAll())))
            backgrounds.insert(match.captured(1));
        const QString button = lightPalette().color(QPalette::Button).name();
        // Comparing whole sets fails for a dark colour that slips onto the page as well as for a
        // light one that is absent, however many rows share a colour.
        QCOMPARE(backgrounds, QSet<QString>({"#ffffff", "#d6dbe7", button}));
    }

    void everyTextReads_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << lightPalette();
        QTest::newRow("dark") << AppTheme::DarkPalette();
        // A desktop's dark palette whose own base and alternate base are close to its text.
        QPalette murky = AppTheme::DarkPalette();
        // Even pure white text reaches only about 4.42 on this grey, as 1.05 / 0.238, which is
        // below the 4.5 demanded. Light text on the unchanged base therefore cannot pass.
        murky.setColor(QPalette::Base, QColor(120, 120, 120));
        murky.setColor(QPalette::AlternateBase, QColor(140, 140, 150));
        murky.setColor(QPalette::Mid, QColor(160, 160, 160));
        QTest::newRow("dark with pale bases") << murky;
    }
    void everyTextReads() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        QSet<QRgb> rowColours;
        for (const auto& [what, text, background] : paintedPairs()) {
            const double ratio = contrastRatio(text, background);
            // 4.5 is the WCAG AA minimum for text of normal size. The message names the pair and
            // both colours, since the loop stops at the first failure.
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                  .arg(what, text.name(), background.name())
                                                  .arg(ratio)));
            // Headings and totals are counted here too, not just rows. Good contrast alone could
            // be had with one background everywhere, which the check on the set's size rules out.
            rowColours.insert(background.rgb());
        }
        // Rows, group lines and totals still stand apart.
        QVERIFY(rowColours.size() >= 3);
    }
};

OTW_TEST(ThemeTest)
#include "ThemeTest.moc"
