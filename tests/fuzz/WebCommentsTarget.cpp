/*
 * Checks the lines that WebKomentaruRindas returns: none may hold a line end or a zero character,
 * and at least one must hold the "|" between article and comment. A core::Error is an equally good
 * outcome, provided it names the file.
 */
#include "Klasifikatori/preces/PrecesImporti.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <QStringEncoder>

// The goods' web comment file ("article|comment" lines) as the import reads it.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const QStringList rindas = WebKomentaruRindas(dati, QStringLiteral("komentari.csv"));
        bool ieraksts = false;
        for (const QString& r : rindas) {
            if (r.contains(QLatin1Char('\n')) || r.contains(QLatin1Char('\r')))
                fuzz::fail("a line end inside a line");
            if (r.contains(QChar(0))) fuzz::fail("a zero in a line");
            ieraksts = ieraksts || r.contains(QLatin1Char('|'));
        }
        if (!ieraksts) fuzz::fail("a file without a comment read as one");
    } catch (const core::Error& e) {
        if (!e.message().contains(QStringLiteral("komentari.csv")))
            fuzz::fail("a refusal that does not name the file");
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    // The seeds cover windows-1257, UTF-8 and UTF-16LE with byte order marks, and a text without
    // "|", which has to be refused. The UTF-16 one states its length, 10, because a plain literal
    // would be cut at its first zero byte.
    return {
        QStringEncoder("windows-1257")
            .encode(QStringLiteral("A1|\"Ļoti labs\"\r\nB2|daļa|cits\r\n|x\r\nA1|\r\n")),
        "\xEF\xBB\xBF" + QStringLiteral("A1|Ē\nB2|Ž\n").toUtf8(),
        QByteArray("\xFF\xFE"
                   "A\0|\0x\0\n\0",
                   10),
        "A1 bez atdalītāja\n",
    };
}
