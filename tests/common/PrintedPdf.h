#pragma once

#include <QProcess>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// What a printed PDF file holds, read back with poppler's pdftotext and pdfinfo (Debian
// package poppler-utils).
class PrintedPdf {
public:
    explicit PrintedPdf(const QString& path) {
        // Ligatures ("ff") come out as one character.
        text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                .normalized(QString::NormalizationForm_KC);
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        pages = field(info, QStringLiteral("Pages")).toInt();
        const QStringList size = field(info, QStringLiteral("Page size")).split(u' ');
        if (size.size() > 2)
            pageSize = QSizeF(size[0].toDouble(), size[2].toDouble());
    }

    static bool ToolsFound() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
    }

    // The first line of the text that holds a part; empty when none.
    QString LineWith(const QString& part) const { return lineWith(text, part); }
    // The first caption that the line of the first one does not show in this order; empty
    // when the line shows them all.
    QString MissingHeading(const QStringList& captions) const {
        const QString headings = LineWith(captions.value(0));
        qsizetype at = 0;
        for (const QString& caption : captions) {
            at = headings.indexOf(caption, at);
            if (at < 0)
                return caption;
        }
        return QString();
    }
    bool Landscape() const { return pageSize.width() > pageSize.height(); }

    QString text; // laid out as on the page
    int pages = 0;
    QSizeF pageSize; // of the first page, in points

private:
    static QString run(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static QString lineWith(const QString& text, const QString& part) {
        for (const QString& line : text.split(u'\n'))
            if (line.contains(part))
                return line;
        return QString();
    }
    static QString field(const QString& info, const QString& name) {
        return lineWith(info, name + u':').mid(name.size() + 1).trimmed();
    }
};
