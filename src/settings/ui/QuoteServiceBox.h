#pragma once

#include "QuoteService.h"

#include <QGroupBox>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QuoteFetcher;

// The Options dialog's part for the quote service: its kind, its host or address, which
// columns of its answer hold the price and the date, and a test that asks it for one symbol
// and shows the answer.
class QuoteServiceBox : public QGroupBox {
    Q_OBJECT

public:
    explicit QuoteServiceBox(QWidget* parent);
    ~QuoteServiceBox() override;

    void SetService(const QuoteService& service);
    // As the person set it; the time-out as it was set.
    QuoteService Service() const;
    // False when the settings make no address; the box then says why and takes the focus.
    bool Check();

    QComboBox* cmbQuoteKind;
    QLineEdit* txtQuoteHost;
    QLineEdit* txtQuoteUrl;
    QPushButton* btnQuotePreset;
    QLineEdit* txtPriceColumn;
    QLineEdit* txtDateColumn;
    QLineEdit* txtTestSymbol;
    QPushButton* btnQuoteTest;
    QLabel* lblQuoteError;
    QLabel* lblQuoteTest;

private:
    void showKind();
    void usePreset();
    void test();

    qint32 mTimeoutSeconds = QuoteService::DefaultTimeout;
    std::unique_ptr<QuoteFetcher> mTest;
};
