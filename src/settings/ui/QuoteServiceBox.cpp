/*
 * Builds the group of fields that describes a stock quote service and lets the person try it out.
 * SetService fills the fields and Service gathers them again, so the widgets themselves hold the
 * settings, apart from the timeout. The chosen kind decides which fields are enabled. Check shows
 * what is wrong with the entries, and a test passes through it first, then asks for one symbol
 * with a QuoteFetcher and shows the reading together with the start of the raw answer.
 */
#include "QuoteServiceBox.h"

#include "QuoteFetcher.h"
#include "QuoteReading.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// Lines of the service's answer shown after a test, and characters of each.
constexpr int ShownLines = 3;
constexpr int ShownCharacters = 120;

// The start of the answer, as text, for the person to see which columns it has.
QString answerStart(const QByteArray& body) {
    // An empty body leaves no lines here, so the result is empty and testResult leaves out the
    // answer part.
    QStringList lines = QString::fromUtf8(body).split(u'\n', Qt::SkipEmptyParts).mid(0, ShownLines);
    for (QString& line : lines) {
        line = line.trimmed();
        // Trimming comes first, so a carriage return at the line's end does not count: a line of
        // 120 characters stays whole, and one of 121 becomes its first 120 and three dots.
        if (line.size() > ShownCharacters)
            line = line.left(ShownCharacters) + QStringLiteral("...");
    }
    return lines.join(u'\n');
}

// Words the outcome of one fetch for the person. The start of the answer follows whatever the
// outcome, since it helps to find the right column names when no price could be read.
QString testResult(const QuoteService& service, const QString& symbol, const QuoteFetch& fetch) {
    const QuoteReading reading = QuoteReading::Read(service, fetch, QDate::currentDate());
    QString text;
    switch (reading.outcome) {
    case QuoteReading::Outcome::Price:
        // One arg call with all three texts fills the places in a single pass, so a "%2" typed
        // within the symbol is not taken for a place to fill.
        text = QuoteServiceBox::tr("%1 is at %2 on %3.")
                   .arg(symbol, reading.priceText,
                        QLocale().toString(reading.date, QLocale::ShortFormat));
        break;
    case QuoteReading::Outcome::Unknown:
        text = QuoteServiceBox::tr("The quote service has no price for %1.").arg(symbol);
        break;
    case QuoteReading::Outcome::Failed:
        text = QuoteServiceBox::tr("The quote service at %1 %2.")
                   .arg(service.HostName(), reading.reason);
        break;
    case QuoteReading::Outcome::NotANumber:
        text = QuoteServiceBox::tr("The quote service sent a price that is not a number: \"%1\".")
                   .arg(reading.priceText);
        break;
    }
    const QString start = answerStart(fetch.body);
    if (!start.isEmpty())
        text += u'\n' + QuoteServiceBox::tr("Its answer:") + u'\n' + start;
    return text;
}

} // namespace

// Creates the fields, lays them out and connects them, ending with the fields enabled for the kind
// that is selected at first.
QuoteServiceBox::QuoteServiceBox(QWidget* parent) : QGroupBox(tr("Stock quotes"), parent) {
    setObjectName(QStringLiteral("fraQuotes"));
    setAccessibleName(tr("Stock quotes"));
    setAccessibleDescription(tr("Where Update Quotes asks for the prices of the holdings."));

    cmbQuoteKind = new QComboBox(this);
    cmbQuoteKind->setObjectName(QStringLiteral("cmbQuoteKind"));
    // Each entry carries its kind as item data. The other methods find the kind through that data
    // and not through the row or the translated text, so entries can be reordered or reworded
    // freely.
    cmbQuoteKind->addItem(tr("One-line service on a host"), int(QuoteService::Kind::Line));
    cmbQuoteKind->addItem(tr("CSV table from an address"), int(QuoteService::Kind::CsvUrl));
    cmbQuoteKind->setAccessibleName(tr("Quote service"));
    cmbQuoteKind->setAccessibleDescription(
        tr("The kind of quote service: the program's first one-line service, or any service "
           "that answers a CSV table for an address."));
    txtQuoteHost = new QLineEdit(this);
    txtQuoteHost->setObjectName(QStringLiteral("txtQuoteHost"));
    txtQuoteHost->setAccessibleName(tr("Quote host"));
    txtQuoteHost->setAccessibleDescription(
        tr("The host of the one-line service, with a port if needed."));
    txtQuoteUrl = new QLineEdit(this);
    txtQuoteUrl->setObjectName(QStringLiteral("txtQuoteUrl"));
    txtQuoteUrl->setPlaceholderText(QStringLiteral("https://quotes.example/q?s={symbol}"));
    // Wide enough for the preset's address to show whole.
    txtQuoteUrl->setMinimumWidth(
        txtQuoteUrl->fontMetrics().horizontalAdvance(QuoteService::PresetUrl) + 16);
    txtQuoteUrl->setAccessibleName(tr("Quote address"));
    txtQuoteUrl->setAccessibleDescription(
        tr("The address asked for one symbol; {symbol} stands where the symbol goes."));
    btnQuotePreset = new QPushButton(tr("Use the &free daily service"), this);
    btnQuotePreset->setObjectName(QStringLiteral("btnQuotePreset"));
    btnQuotePreset->setAccessibleName(tr("Use the free daily service"));
    btnQuotePreset->setAccessibleDescription(
        tr("Fills in the address and columns of a free service of daily closing prices, whose "
           "symbols name their market, such as AAPL.US."));
    txtPriceColumn = new QLineEdit(this);
    txtPriceColumn->setObjectName(QStringLiteral("txtPriceColumn"));
    txtPriceColumn->setAccessibleName(tr("Price column"));
    txtPriceColumn->setAccessibleDescription(
        tr("The name of the column of the answer's header that holds the price."));
    txtDateColumn = new QLineEdit(this);
    txtDateColumn->setObjectName(QStringLiteral("txtDateColumn"));
    txtDateColumn->setAccessibleName(tr("Date column"));
    txtDateColumn->setAccessibleDescription(
        tr("The name of the column that holds the price's date; without one, the day of the "
           "update."));
    txtTestSymbol = new QLineEdit(this);
    txtTestSymbol->setObjectName(QStringLiteral("txtTestSymbol"));
    txtTestSymbol->setAccessibleName(tr("Test symbol"));
    txtTestSymbol->setAccessibleDescription(tr("A symbol to ask the service for as a test."));
    btnQuoteTest = new QPushButton(tr("&Ask"), this);
    btnQuoteTest->setObjectName(QStringLiteral("btnQuoteTest"));
    btnQuoteTest->setAccessibleName(tr("Ask"));
    btnQuoteTest->setAccessibleDescription(
        tr("Asks the service, as set here, for the test symbol and shows its answer."));
    lblQuoteError = new QLabel(this);
    lblQuoteError->setObjectName(QStringLiteral("lblQuoteError"));
    lblQuoteError->setWordWrap(true);
    lblQuoteError->setAccessibleName(tr("Quote service error"));
    lblQuoteError->setAccessibleDescription(tr("Says why the quote service was not accepted."));
    // Stays hidden until Check finds a problem.
    lblQuoteError->hide();
    lblQuoteTest = new QLabel(this);
    lblQuoteTest->setObjectName(QStringLiteral("lblQuoteTest"));
    lblQuoteTest->setWordWrap(true);
    // The text includes what the service sent; as plain text, markup in an answer is shown as it
    // came instead of being rendered.
    lblQuoteTest->setTextFormat(Qt::PlainText);
    lblQuoteTest->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblQuoteTest->setAccessibleName(tr("Test answer"));
    lblQuoteTest->setAccessibleDescription(tr("What the service answered to the test."));

    // The buddy is what makes the letter marked with & in a label move the focus to the field
    // beside it.
    const auto labelled = [this](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        return label;
    };
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(txtTestSymbol, 1);
    testRow->addWidget(btnQuoteTest);
    auto* layout = new QFormLayout(this);
    layout->addRow(labelled(tr("Quote &service:"), cmbQuoteKind), cmbQuoteKind);
    layout->addRow(labelled(tr("Quote &host:"), txtQuoteHost), txtQuoteHost);
    layout->addRow(labelled(tr("Quote a&ddress:"), txtQuoteUrl), txtQuoteUrl);
    layout->addRow(QString(), btnQuotePreset);
    layout->addRow(labelled(tr("&Price column:"), txtPriceColumn), txtPriceColumn);
    layout->addRow(labelled(tr("Dat&e column:"), txtDateColumn), txtDateColumn);
    layout->addRow(lblQuoteError);
    layout->addRow(labelled(tr("Test s&ymbol:"), txtTestSymbol), testRow);
    layout->addRow(lblQuoteTest);

    connect(cmbQuoteKind, &QComboBox::currentIndexChanged, this, [this] { showKind(); });
    connect(btnQuotePreset, &QPushButton::clicked, this, [this] { usePreset(); });
    connect(btnQuoteTest, &QPushButton::clicked, this, [this] { test(); });
    // The first entry became current while the box was being filled, before the signal was
    // connected, so the fields must be set to match it here.
    showKind();
}

// Defined where QuoteFetcher.h is included, because destroying a fetcher through a unique_ptr
// needs its complete type.
QuoteServiceBox::~QuoteServiceBox() = default;

void QuoteServiceBox::SetService(const QuoteService& service) {
    cmbQuoteKind->setCurrentIndex(cmbQuoteKind->findData(int(service.kind)));
    txtQuoteHost->setText(service.host);
    txtQuoteUrl->setText(service.urlTemplate);
    txtPriceColumn->setText(service.priceColumn);
    txtDateColumn->setText(service.dateColumn);
    // No field shows the timeout, so it is kept here for Service to hand back unchanged and for a
    // test to use.
    mTimeoutSeconds = service.timeoutSeconds;
    // Needed for certainty even if the kind was already selected, as currentIndexChanged is
    // emitted only when the index changes.
    showKind();
}

// Reads the disabled fields too, so the entries of the kind that is not chosen are kept along with
// the others. Blanks around a text are dropped.
QuoteService QuoteServiceBox::Service() const {
    QuoteService service;
    service.kind = QuoteService::Kind(cmbQuoteKind->currentData().toInt());
    service.host = txtQuoteHost->text().trimmed();
    service.urlTemplate = txtQuoteUrl->text().trimmed();
    service.priceColumn = txtPriceColumn->text().trimmed();
    service.dateColumn = txtDateColumn->text().trimmed();
    service.timeoutSeconds = mTimeoutSeconds;
    return service;
}

// Shows the problem that the service reports about itself, an empty text meaning none, and clears
// an earlier message once the entries are accepted.
bool QuoteServiceBox::Check() {
    const QuoteService service = Service();
    const QString problem = service.Problem();
    lblQuoteError->setText(problem);
    lblQuoteError->setVisible(!problem.isEmpty());
    if (problem.isEmpty())
        return true;
    // The focus goes to the field most likely at fault. For a table, that is the price column only
    // when an address is given but no column; with both empty, the address comes first.
    if (service.kind == QuoteService::Kind::Line)
        txtQuoteHost->setFocus();
    else if (service.priceColumn.isEmpty() && !service.urlTemplate.isEmpty())
        txtPriceColumn->setFocus();
    else
        txtQuoteUrl->setFocus();
    return false;
}

// Enables the fields of the selected kind and disables the others without clearing them, so
// switching back and forth loses no text.
void QuoteServiceBox::showKind() {
    const bool table =
        QuoteService::Kind(cmbQuoteKind->currentData().toInt()) == QuoteService::Kind::CsvUrl;
    // The preset stays at hand: it switches to the table kind itself.
    txtQuoteHost->setEnabled(!table);
    for (QWidget* part :
         std::initializer_list<QWidget*>{txtQuoteUrl, txtPriceColumn, txtDateColumn})
        part->setEnabled(table);
}

void QuoteServiceBox::usePreset() {
    // Changing the kind emits currentIndexChanged, and through it showKind enables the three
    // fields filled next. The host text is left as it was.
    cmbQuoteKind->setCurrentIndex(cmbQuoteKind->findData(int(QuoteService::Kind::CsvUrl)));
    txtQuoteUrl->setText(QuoteService::PresetUrl);
    txtPriceColumn->setText(QuoteService::PresetPriceColumn);
    txtDateColumn->setText(QuoteService::PresetDateColumn);
}

// Tries the service as the fields describe it now, whether or not those entries have been stored.
// Problems with the service are reported before a missing symbol.
void QuoteServiceBox::test() {
    if (!Check())
        return;
    const QString symbol = txtTestSymbol->text().trimmed();
    if (symbol.isEmpty()) {
        lblQuoteTest->setText(tr("Type a symbol to ask for."));
        txtTestSymbol->setFocus();
        return;
    }
    const QuoteService service = Service();
    lblQuoteTest->setText(
        tr("Asking the quote service at %1 for %2...").arg(service.HostName(), symbol));
    // Off until the answer arrives, since another click would replace mTest and with it the
    // fetcher still at work. It is turned off before Start, so the callback's turning it on again
    // comes last in any case.
    btnQuoteTest->setEnabled(false);
    // The fetcher of the last test has ended; it goes with the next test or the box.
    mTest = std::make_unique<QuoteFetcher>(QStringList{service.Address(symbol)},
                                           service.timeoutSeconds, 1);
    // The service and the symbol are captured by value, so the answer is read with the settings it
    // was asked for with, even if the person edits the fields meanwhile.
    mTest->Start([this, service, symbol](int, const QuoteFetch& fetch) {
        lblQuoteTest->setText(testResult(service, symbol, fetch));
        btnQuoteTest->setEnabled(true);
    });
}
