// The OFX, QFX and OFC reader on any bytes: decoding, the tag search and each
// transaction's values, with amounts read by a decimal-point and a decimal-comma locale.
#include "FuzzTarget.h"
#include "OfxReader.h"
#include "StatementText.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static const QLocale german(QLocale::German, QLocale::Germany);
    const QString text = StatementText::Decode(FuzzTarget::bytes(data, size));
    for (const QLocale& locale : {english, german}) {
        const QList<modImport::ImportedStatement> statements = modImport::ReadOfx(text, locale);
        FUZZ_CHECK(!statements.isEmpty());
        for (const modImport::ImportedStatement& statement : statements) {
            for (const modImport::StatementLine& line : statement.lines)
                FUZZ_CHECK(!line.error.isEmpty() || line.postDate.isValid());
        }
    }
    return 0;
}
