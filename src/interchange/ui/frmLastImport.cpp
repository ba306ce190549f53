/*
 * Builds a modal dialog that shows an import's summary text above a two-column list of the lines
 * that were refused. The constructor does all the work: it flattens the refusals of every imported
 * part into rows, then decides from those rows which column and widgets to show. The report is
 * read during construction and not kept. ShowDialog afterwards just runs the finished window.
 */
#include "frmLastImport.h"

#include "AccessibleText.h"
#include "ImportReport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmLastImport::frmLastImport(const QString& summary, const modImport::ImportReport& report,
                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmLastImport"));
    setWindowTitle(tr("Last Import"));
    setModal(true);

    // The summary is shown as plain text because QLabel would otherwise guess at rich text and
    // could take a "<" in it for markup. It can be selected with the mouse, so that the person can
    // copy it.
    lblSummary = new QLabel(summary, this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblSummary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLines = new QLabel(tr("Lines not read:"), this);
    lblLines->setObjectName(QStringLiteral("lblLines"));
    lstLines = new QTreeWidget(this);
    lstLines->setObjectName(QStringLiteral("lstLines"));
    lstLines->setHeaderLabels({tr("Line"), tr("Reason")});
    lstLines->setRootIsDecorated(false);
    lstLines->setUniformRowHeights(true);
    // Each line and reason whole, on one row; a long one scrolls.
    lstLines->setTextElideMode(Qt::ElideNone);
    // With the last section not stretched and both sized to their contents, the columns can grow
    // wider than the view, which then scrolls sideways instead of cutting text off.
    lstLines->header()->setStretchLastSection(false);
    lstLines->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SetAccessibleText(lblSummary, tr("Summary"), tr("What the last import stored"));
    SetAccessibleText(lstLines, tr("Lines not read"),
                      tr("The lines of the file that were not imported, each with the reason"));
    lblLines->setBuddy(lstLines);
    bool anySource = false;
    // Rows follow the order of the parts and, within a part, that of its refusals. The tree owns
    // each item once it is added.
    for (const modImport::ImportedPart& part : report.parts) {
        for (const modImport::Refusal& refusal : part.outcome.refused) {
            auto* item = new QTreeWidgetItem({refusal.source, refusal.reason});
            item->setToolTip(0, refusal.source);
            item->setToolTip(1, refusal.reason);
            lstLines->addTopLevelItem(item);
            // One refusal with source text is enough to keep the first column for the whole list.
            anySource = anySource || !refusal.source.isEmpty();
        }
    }
    // A reader that names the line in its reason gives no text of its own to show.
    lstLines->setColumnHidden(0, !anySource);
    // Counted after the loop, so that a report without refusals hides both the label and the list
    // and leaves the summary with the button.
    const bool anyLines = lstLines->topLevelItemCount() > 0;
    lblLines->setVisible(anyLines);
    lstLines->setVisible(anyLines);

    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    SetAccessibleText(btnClose, tr("Close"), tr("Closes this window"));
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(lblLines);
    layout->addWidget(lstLines, 1);
    layout->addLayout(buttons);
    // The list of lines takes room to read; a summary alone needs its line and the button.
    setMinimumSize(560, anyLines ? 300 : 0);
}

// The result of exec is dropped, as closing is all that the person can do here.
void frmLastImport::ShowDialog() {
    exec();
}
