/*
 * Turns a payment into command lines for a cash register driver and then has the driver carry them
 * out. SagatavotCeku decides whether the receipt is allowed, finds the driver's folder and fills a
 * CekaFails with either a refusal or the commands; IzsistCeku takes that same struct, writes the
 * file and runs the program named by KasesDraiveris. Preparing writes no file, so a caller can
 * look at the refusal or the lines before printing. Both steps check the user's rights for
 * themselves.
 */
#include "documents/apmaksas/FiskalieCeki.h"

#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/output/KasesFaili.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {

// Appended to reg::root() as it stands, so the leading backslash is the separator; the reader and
// the writer of the setting must share it.
const QString draiveraAtslega = QStringLiteral("\\KasesDraiveris");

// "%10.2f": two decimals right-aligned in ten, the workstation's decimal separator.
QString summa10(double x) {
    return core::format(u"%10.2f", {x});
}

// Up to three comment lines of 16 characters, right-aligned; quotes would end the driver's text.
void komentari(QStringList& r, QString t) {
    t = t.trimmed();
    t.replace(QLatin1Char('"'), QLatin1Char(' '));
    // Text past 48 characters is dropped. A text of 20 gives two lines: the first 16 characters,
    // then the last 4 after 12 blanks. Blank text gives no line, because the trim above leaves
    // nothing to loop over.
    for (int no = 0; no < 48 && no < t.size(); no += 16)
        r << QStringLiteral("comment: text=\"%1\"").arg(t.mid(no, 16).rightJustified(16));
}

} // namespace

CekaFails SagatavotCeku(db::Connection& c, const Lietotajs& l, const Apmaksa& a, CekaVeids veids) {
    PrasitTiesibas(l, RakstitajaVeids::FiskalieCeki, Darbiba::Jauns);
    CekaFails f;
    // the register records the firm's sales: money paid to a supplier is none, nor a deposit taken
    const bool ienemums = veids == CekaVeids::Pardosana || veids == CekaVeids::DrosibasNaudaOptima ||
                          veids == CekaVeids::DrosibasNaudaChd;
    if (ienemums && a.puse == 1) {
        f.atteikums = TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("CeksCHD3010_3"),
                                    QStringLiteral("Šī ir apmaksa piegādātājam: kases aparāts reģistrē "
                                                   "pārdošanu, pārdošanas vai drošības naudas čeku izsist "
                                                   "nevar !!!"));
        return f;
    }
    // a STORNO takes back a sale the register recorded: of money the firm paid out, only a refund to a
    // buyer was one
    if (veids == CekaVeids::Storno && a.puse == 1 &&
        db::scalar<QString>(c, QStringLiteral("SELECT PIRCEJS FROM N_KLIENT WHERE ISN = :K"),
                            {{"K", a.klients}}, QString()) != QLatin1String("T")) {
        // The default for the client lookup is an empty text, which is not "T", so a client that
        // is not found is refused like a supplier.
        f.atteikums = TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("CeksCHD3010_4"),
                                    QStringLiteral("Šī ir apmaksa piegādātājam: STORNO čeku izsist var tikai "
                                                   "par naudu, kas atmaksāta pircējam !!!"));
        return f;
    }
    // The department's own folder comes first; the system-wide driver path is read only when that
    // one is empty.
    f.mape = db::scalar<QString>(c, QStringLiteral("SELECT KASE_DIR FROM N_DEPART WHERE ISN = :N"),
                                 {{"N", a.nodala}}, QString());
    if (f.mape.isEmpty()) {
        const QString cels = db::scalar<QString>(
            c, QStringLiteral("SELECT FIRST 1 OMRON2810COM1PATH FROM N_ISI"), {}, QString());
        // the folder part of the chosen driver path
        const qsizetype i = std::max(cels.lastIndexOf(QLatin1Char('\\')), cels.lastIndexOf(QLatin1Char('/')));
        // "C:\KASE\3010s.bat" gives "C:\KASE". A path without a separator, or with its only one at
        // the start, gives no folder and ends in the refusal below.
        f.mape = i > 0 ? cels.left(i) : QString();
    }
    if (f.mape.isEmpty()) {
        f.atteikums = TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("CeksCHD3010_1"),
                                    QStringLiteral("Nav iestādīts OMRON 2810S/CHD3010 COM1 draiveru katalogs "
                                                   "(sistēmas iestādīšanā vai pie nodaļas) !!!"));
        return f;
    }
    // The receipt covers the whole money moved: 100 allocated and 5 overpaid print as 105.00.
    double summa = a.summa + a.parpalikums;
    // Compared with a cent and not with zero, since adding two doubles can leave a tiny remainder.
    if (std::abs(summa) < 0.01) {
        f.atteikums = TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("CeksCHD3010_2"),
                                    QStringLiteral("Ar 0 summu čeku izsist nevar !!!"));
        return f;
    }
    // A total of -50 goes out as 50.00 for this kind; the other kinds print the sign they were
    // given.
    if (veids == CekaVeids::AtgrDrosibasNaudaChd) summa = std::abs(summa);
    db::Query k(c, QStringLiteral("SELECT REGNR, GNOS, ADRESE FROM N_KLIENT WHERE ISN = :K"));
    k.setParam(u"K", a.klients);
    k.open();
    const QString regNr = k.eof() ? QString() : k.field(0).asString();
    // The registration number decides for the whole client block: without it neither name nor
    // address is printed. The number itself stays on one line, uncut.
    if (!regNr.isEmpty()) {
        komentari(f.rindas, k.field(1).asString());
        f.rindas << QStringLiteral("comment: text=\"%1\"").arg(regNr.trimmed());
        const QString adrese = k.field(2).asString();
        if (!adrese.isEmpty()) komentari(f.rindas, adrese);
    }
    // Used by the sale and the STORNO only; the deposit kinds carry fixed names.
    const QString nosaukums = QStringLiteral("; name=\"Nr.%1\"").arg(a.dok.trimmed());
    switch (veids) {
    case CekaVeids::Pardosana:
        f.rindas << QStringLiteral("sale: deptnr=7; qnty=1; price=") + summa10(summa) + nosaukums;
        break;
    case CekaVeids::Storno:
        f.rindas << QStringLiteral("RETURN: deptnr=7; qnty=1; price=") + summa10(summa) + nosaukums;
        break;
    case CekaVeids::DrosibasNaudaOptima:
        f.rindas
            << QStringLiteral("SALE: DEPTNR=10; AMOUNT=%1; NAME = \"DROŠĪBAS NAUDA\"").arg(summa10(summa));
        break;
    case CekaVeids::AtgrDrosibasNaudaOptima:
        f.rindas << QStringLiteral("RETURN: DEPTNR=11; AMOUNT=%1; NAME = \"ATGR.DROŠĪBAS NAUDA\"")
                        .arg(summa10(summa));
        break;
    case CekaVeids::DrosibasNaudaChd:
        f.rindas
            << QStringLiteral("SALE: DEPTNR=8; AMOUNT=%1; NAME = \"DROŠĪBAS NAUDA\"").arg(summa10(summa));
        break;
    case CekaVeids::AtgrDrosibasNaudaChd:
        f.rindas << QStringLiteral("RETURN: DEPTNR=8; AMOUNT=%1; NAME = \"ATGR.DROŠĪBAS NAUDA\"")
                        .arg(summa10(summa));
        break;
    }
    if (veids == CekaVeids::Pardosana || veids == CekaVeids::Storno)
        f.rindas << QStringLiteral("comment: text=\"Dat.%1\"")
                        .arg(a.datums.toString(QStringLiteral("dd.MM.yyyy")));
    const int tips = db::scalar<int>(c, QStringLiteral("SELECT BANKAKASECITS FROM O_APMKONTI WHERE ISN = :V"),
                                     {{"V", a.veids}}, 0);
    // A payment kind that is not found reads as 0 and so prints as CARD; a value other than 0, 1
    // or 2 becomes TENDER4.
    const char* media = tips == 0 ? "CARD" : tips == 1 ? "cash" : tips == 2 ? "TENDER2" : "TENDER4";
    // Takes the same total as the item line above, so the amount paid and the amount sold agree.
    f.rindas << QStringLiteral("payment: media=%1; amount=%2").arg(QLatin1String(media), summa10(summa));
    return f;
}

// A key that cannot be opened and an empty stored value both lead to the default program.
QString KasesDraiveris() {
    reg::RegKey k;
    QString p;
    if (k.openKey(reg::root() + draiveraAtslega, false)) p = k.readString(QStringLiteral("Programma"));
    return p.isEmpty() ? QStringLiteral("3010s.bat") : p;
}

// Storing an empty name brings back the default of KasesDraiveris. If the key cannot be opened,
// the setting stays as it was.
void IestatitKasesDraiveri(const QString& programma) {
    reg::RegKey k;
    if (k.openKey(reg::root() + draiveraAtslega, true)) k.writeString(QStringLiteral("Programma"), programma);
}

QString IzsistCeku(const Lietotajs& l, const CekaFails& f) {
    PrasitTiesibas(l, RakstitajaVeids::FiskalieCeki, Darbiba::Jauns);
    // A refused receipt may have no folder or lines, so it must return before the path is built.
    if (!f.atteikums.isEmpty()) return f.atteikums;
    const QString cels = QDir(f.mape).filePath(QStringLiteral("s3010.txt"));
    QString kluda;
    if (!RakstitKasesFailu(cels, f.rindas, &kluda))
        return QStringLiteral("Failu \"%1\" nevar ierakstīt: %2").arg(cels, kluda);
    // The driver's outcome is its own affair: the receipt is on the register or not.
    proc::run(QDir(f.mape).filePath(KasesDraiveris()), {}, -1, f.mape);
    // Empty text means the file was written and the driver was called, not that the register
    // printed.
    return QString();
}
