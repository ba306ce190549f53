#pragma once

#include "CsvMapping.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A CSV file cut into records by a mapping's encoding, separator, quote, lines to skip and
// header. Lines end with LF, CR LF or a lone CR; a quoted field may hold any of them.
struct CsvTable {
    struct Record {
        QStringList fields;
        QString source;     // the record as the file writes it, for the person
        qsizetype line = 0; // the file line it starts on, from 1
    };

    QStringList header;   // the header's fields; empty without a header
    QString headerSource; // the header as the file writes it, without its line end
    // The data records in file order. Empty lines, and lines that repeat the header, are
    // left out.
    QList<Record> records;

    // At most maxRecords data records (all when negative): the preview reads only the start.
    static CsvTable Read(const QByteArray& bytes, const CsvMapping& mapping,
                         qsizetype maxRecords = -1);

    // The file's text: a byte-order mark is honoured (and is not part of the text),
    // otherwise the encoding holds; NUL bytes are left out.
    static QString Decode(const QByteArray& bytes, CsvMapping::Encoding encoding);
};
