/*
 * Builds the text lines of the VISION exchange and puts them on disk. The record functions keep no
 * state: each joins a leading digit, "1" for partner, article and order headers or "2" for order
 * lines, with padded fields in a fixed sequence, so position alone gives a field its meaning. A
 * caller collects these strings in order, header before its lines, and hands the list to
 * VisionRakstit with a path made from VisionMape and VisionFails.
 */
#include "common/output/VisionIeraksti.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString vLauks(const QString& v, int platums) {
    return v.leftJustified(platums, QLatin1Char(' '), false);
}

// The number's text trimmed, its first characters, zeros on the left.
QString vSkaits(double v, int platums) {
    return IzlidzinatPaLabi(core::shortestText(v, core::decimalSeparator()).trimmed(), platums,
                            QLatin1Char('0'));
}

} // namespace

QString VisionMape(const QString& visionPath, const QString& aizstajejs) {
    // A root of blanks alone counts as empty; the fallback is taken as given, untrimmed.
    const QString sakne = visionPath.trimmed().isEmpty() ? aizstajejs : visionPath.trimmed();
    return QDir(QDir::fromNativeSeparators(sakne)).filePath(QStringLiteral("DATA/IN"));
}

QString VisionFails(const QString& veids, int atslega) {
    return veids + QString::number(atslega).rightJustified(6, QLatin1Char('0'));
}

QString VisionMervieniba(const QString& mervieniba) {
    const QString l = mervieniba.toUpper();
    // The order decides: "kg/m2" contains both units and comes out as KG.
    if (l.contains(u"KG")) return QStringLiteral("KG");
    // Compared whole, since a search for the letter M would also catch M2 and M3 before their own
    // test.
    if (l == u"M" || l == u"M.") return QStringLiteral("M");
    if (l.contains(u"M2") || l.contains(u"M3")) return QStringLiteral("M2");
    // the package rule is VISION's and minds the case
    if (mervieniba.contains(u"PAC") || mervieniba.contains(u"PAK")) return QStringLiteral("PAK");
    // Whatever matched nothing ends here, an empty unit and a lower-case "pac" included.
    return QStringLiteral("VNT");
}

QString VisionDaudzums(double daudzums) {
    // asprintf writes a point whatever the locale, so the separator is put in afterwards: 12.5
    // gives "12.50", then with a comma "000012,50".
    QString t = QString::asprintf("%9.2f", daudzums).trimmed();
    t.replace(QLatin1Char('.'), core::decimalSeparator());
    return IzlidzinatPaLabi(t, 9, QLatin1Char('0'));
}

QString VisionSP(const VisionPartneris& p) {
    // The 95 blanks hold the places of the three empty fields; with values that fit, the record is
    // 418 characters.
    return QStringLiteral("1") + vLauks(p.kods, 20) +
           (p.pircejs ? QStringLiteral("U") : QStringLiteral("T")) + vLauks(p.nosaukums, 70) +
           vLauks(p.valsts, 10) + QString(15 + 50 + 30, QLatin1Char(' ')) + vLauks(p.pastaIndekss, 20) +
           vLauks(p.adrese, 100) + vLauks(p.adrese2, 100) + QStringLiteral("T");
}

QString VisionSK(const VisionPrece& p) {
    const QString otrais = p.artikuls2.isEmpty() ? p.artikuls : p.artikuls2;
    // The name is cut to 50 yet padded to 100, so its second half stays blank. Sizes are
    // multiplied by 1000 before formatting: 0.25 m becomes "000250".
    return QStringLiteral("1") + vLauks(p.artikuls, 30) + vLauks(otrais, 20) +
           vLauks(p.nosaukums.left(50), 100) + vLauks(p.artikuls3, 20) + vSkaits(p.kaste, 6) +
           vSkaits(p.palete, 6) + QStringLiteral("000000000") + vSkaits(p.garums * 1000, 6) +
           vSkaits(p.platums * 1000, 6) + vSkaits(p.augstums * 1000, 6) + vSkaits(p.svars, 7) +
           vSkaits(p.litraza, 7) + vLauks(VisionMervieniba(p.mervieniba), 10) + QStringLiteral("00") +
           vLauks(p.grupa2, 10) + QStringLiteral("0000.0");
}

QString VisionPOGalva(const QString& numurs, const QString& partneris, const QDate& datums) {
    return QStringLiteral("1") + vLauks(numurs, 20) + vLauks(numurs, 20) + QStringLiteral("P") +
           vLauks(partneris, 20) + DatumsYYYYMMDD(datums) + QString(20, QLatin1Char(' '));
}

QString VisionSOGalva(const QString& numurs, const QString& partneris, const QDate& datums,
                      const QString& adrese) {
    return QStringLiteral("1") + vLauks(numurs, 20) + vLauks(numurs, 20) + QStringLiteral("N") +
           vLauks(partneris, 20) + DatumsYYYYMMDD(datums) + QStringLiteral("M") + vLauks(adrese, 100);
}

QString VisionRinda(const QString& artikuls, double daudzums, bool izejosa) {
    return QStringLiteral("2") + vLauks(artikuls, 30) + VisionDaudzums(daudzums) +
           (izejosa ? QStringLiteral("N") : QString());
}

void VisionRakstit(const QString& cels, const QStringList& ieraksti) {
    const QString mape = QFileInfo(cels).absolutePath();
    if (!QDir(mape).exists() && !QDir().mkpath(mape))
        throw core::Error(QStringLiteral("Nevar izveidot mapi ") + QDir::toNativeSeparators(mape));
    // Encoded once, before the attempts, so each writes the same bytes; an empty list gives an
    // empty file.
    QByteArray dati;
    for (const QString& r : ieraksti)
        dati += core::toCp1257(r) + "\r\n";
    QString kluda;
    for (int meginajums = 0; meginajums < 3; ++meginajums) {
        // A new object per attempt: one left without a commit drops its temporary file and leaves
        // an existing target as it was.
        QSaveFile f(cels);
        if (f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size() && f.commit() &&
            QFileInfo::exists(cels))
            return;
        // Overwritten each time, so the exception carries the last attempt's reason.
        kluda = f.errorString();
    }
    throw core::Error(QStringLiteral("Nevar ierakstīt failu ") + QDir::toNativeSeparators(cels) +
                      QStringLiteral(": ") + kluda);
}

void VisionRakstit(const QString& mape, const QString& vards, const QStringList& ieraksti,
                   QStringList& rakstiti) {
    const QString cels = QDir(mape).filePath(vards);
    VisionRakstit(cels, ieraksti);
    // Reached only when the write did not throw; paths of earlier files stay in the list if a
    // later one fails.
    rakstiti << cels;
}
