// The QIF reader on any bytes, to the end of the file, with the dates and numbers of a
// month-first and a day-first locale.
#include "FuzzTarget.h"
#include "QifReader.h"

#include <QBuffer>
#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static const QLocale german(QLocale::German, QLocale::Germany);
    QByteArray bytes = FuzzTarget::bytes(data, size);
    for (const QLocale& locale : {english, german}) {
        QBuffer device(&bytes);
        FUZZ_CHECK(device.open(QIODevice::ReadOnly));
        QifReader reader(device, locale);
        while (const std::optional<QifItem> item = reader.next()) {
            if (const auto* transaction = std::get_if<QifTransaction>(&*item))
                FUZZ_CHECK(transaction->date.isValid());
        }
    }
    return 0;
}
