#pragma once

#include <QString>
#include <QTextDocument>

class QPageLayout;
class QPrinter;

// Prints a grid's HTML page with its table fitted to the width of the printed page: a
// table wider than the page is shrunk as a whole, so every column prints and keeps its
// share of the width; a narrower one prints at its size on screen.
class PageFit {
public:
    // screenDpi: the resolution the table's pixel widths were measured at.
    PageFit(const QString& html, double screenDpi);

    // Turns the page to landscape when an upright page would shrink the text below a
    // readable size; the person can still turn it back in the print dialog.
    void ChooseOrientation(QPrinter& printer) const;
    void Print(QPrinter& printer);

private:
    // How much the table shrinks on a page of that layout; 1 when it fits.
    double scaleOn(const QPageLayout& layout) const;

    QTextDocument mDocument;
    double mScreenDpi;
    double mWidth; // what the table needs, in screen pixels
};
