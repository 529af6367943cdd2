/*
 * Prints a waybill's receipt through files: CHD5Macro reads the waybill, ChdMacroSaturs turns it
 * into customer, goods and key-macro lines, and the files go to the department's register folder.
 * The payments are entered only after the files are written, and the register's batch file is
 * started last. A check that fails on the way returns false, so neither payments nor the start
 * follow. ChdMacroSaturs touches no database or disk and works only from the ChdMacroDati it is
 * given.
 */
#include "documents/izrakstisana/kase/KasesMacro.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Teksti.h"
#include "common/output/KasesFaili.h"
#include "documents/izrakstisana/kase/KasesComandPos.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/proc/Proc.h"
#include "sesija/Operacijas.h"
#include <QDir>
#include <cmath>

namespace {

// K(t): the text's bytes in code page 1257 as key codes
QString kodi(const QString& t) {
    return TekstsKodos(core::toCp1257(t));
}

// A quote inside a name would end the quoted field early in customer.txt or plu.txt. A space takes
// its place, so the length stays the same.
QString bezPeditemMacro(QString t) {
    return t.replace(u'"', u' ');
}

} // namespace

// Builds the lines of all three files in memory. With kluda set, the result holds no lines and
// must not be written. Macro lines are numbered from 1 without gaps, and each ends with 5000 plus
// the next line's number, except the last goods line, which ends with 25000.
ChdMacroFaili ChdMacroSaturs(const ChdMacroDati& d) {
    ChdMacroFaili r;
    // The order is shared with posNodalas: rate 21 is at index 5 and takes posNodalas[5]. A rate
    // added here needs its department at the same index there, and both loops over 7 must grow
    // with it.
    static const int likmes[7] = {0, 5, 10, 12, 18, 21, 22};
    QStringList plu;
    for (const ChdMacroRinda& x : d.rindas) {
        // Rates are compared as whole numbers, so 20.99 counts as 21. All lines are checked before
        // the first output line is built.
        const long l = std::lround(x.nodoklis);
        bool ir = false;
        for (int i = 0; i < 7; ++i)
            ir = ir || l == likmes[i];
        // a record short of its department would shift the register's fields: refused whole
        if (!ir) {
            r.kluda = TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("CHD5Macro3"),
                                    QStringLiteral("PVN likmei %1% nav kases nodaļas, čeku izsist nevar !!!"))
                          .arg(core::shortestText(x.nodoklis));
            return r;
        }
    }
    // One condition governs both the customer.txt record and the longer first macro line, so the
    // two always appear together.
    const bool klients = d.klientaRekviziti && !d.regNr.trimmed().isEmpty();
    if (klients) {
        QString atl, atl2, atl3;
        // Name and registration number run on as one text over the four quoted fields; each call
        // hands what it left over to the next, and the fourth field takes the rest.
        const QString c1 = AtdalitRindu(bezPeditemMacro(d.klients.trimmed()) + u' ' + d.regNr, 20, atl);
        const QString c2 = AtdalitRindu(atl, 20, atl2);
        const QString c3 = AtdalitRindu(atl2, 20, atl3);
        r.customer << QStringLiteral("1,\"%1\",\"%2\",\"%3\",\"%4\",0,0.00").arg(c1, c2, c3, atl3);
    }
    const QString datums = d.datums.toString(QStringLiteral("dd.MM.yyyy"));
    r.macro << (klients ? QStringLiteral("1,6049,30000,5002") : QStringLiteral("1,5002"))
            << QStringLiteral("2,11000,") +
                   kodi(QStringLiteral("PZ #") + d.serija.left(10).trimmed() + u' ') + QStringLiteral("5003")
            << QStringLiteral("3,") + kodi(d.numurs.left(9).trimmed()) + QStringLiteral("5004")
            << (d.numurs.size() > 9
                    ? QStringLiteral("4,") + kodi(d.numurs.mid(9, 8).trimmed()) + QStringLiteral("24000,5005")
                    : QStringLiteral("4,24000,5005"))
            << QStringLiteral("5,11000,") + kodi(QStringLiteral("PZ Dat.")) + QStringLiteral("5006")
            << QStringLiteral("6,") + kodi(datums.left(8)) + QStringLiteral("5007")
            << QStringLiteral("7,") + kodi(datums.mid(8, 2)) + QStringLiteral("24000,5008");
    int p = 7;
    for (size_t i = 0; i < d.rindas.size(); ++i) {
        const ChdMacroRinda& x = d.rindas[i];
        const QString nos = bezPeditemMacro(x.inos.trimmed().isEmpty() ? x.prece : x.inos).left(20);
        const long l = std::lround(x.nodoklis);
        // The check at the top has already made sure that one rate matches, so the department is
        // always taken from posNodalas.
        int nodala = 0;
        for (int j = 0; j < 7; ++j)
            if (l == likmes[j]) nodala = d.posNodalas[size_t(j)];
        r.plu << QStringLiteral("%1,\"%2\",").arg(p).arg(nos) + core::formatFloat(u"0.00", x.cena) +
                     QStringLiteral(",0.00,0.00,%1,1,0,0,1,0,1,0,0").arg(nodala);
        QString ieraksts = QString::number(p + 1) + u',' +
                           (d.kopsumma < 0 ? QStringLiteral("21000,") : QString()) +
                           kodi(core::formatFloat(u"0.000", std::fabs(x.daudzums))) +
                           QStringLiteral("14000,") + kodi(QString::number(p)) + QStringLiteral("18000,");
        if (std::fabs(x.atlaide) > 0) {
            r.macro << ieraksts + QString::number(5002 + p);
            ieraksts = QString::number(p + 2) + u',' +
                       kodi(core::formatFloat(u"0", std::fabs(x.atlaide) * 100)) + QStringLiteral("13001,");
            ++p;
        }
        r.macro << ieraksts +
                       (i + 1 == d.rindas.size() ? QStringLiteral("25000") : QString::number(5002 + p));
        ++p;
    }
    return r;
}

QString ChdMacroKoplietojums(const QString& mape) {
    // Twelve characters are exactly the share with its drive letter, as in \\tsclient\C. Another
    // folder gives an empty text, and the caller then skips the reconnecting.
    return mape.contains(QStringLiteral("\\tsclient")) ? mape.left(12) : QString();
}

bool ChdMacroKoplietojumsAtjaunots(const QString& koplietojums) {
    // A tool set in the settings replaces "net use" and gets the share as its only argument. It
    // must print the same English success sentence on its first output line, or the share counts
    // as not restored.
    const QString riks = KasesIestatijums(kKasesKoplietojums);
    const proc::RunResult r = riks.isEmpty()
                                  ? proc::run(QStringLiteral("net"), {QStringLiteral("use"), koplietojums})
                                  : proc::run(riks, {koplietojums});
    const QString pirma = QString::fromLocal8Bit(r.out).split(u'\n').value(0);
    return r.started && pirma.contains(QStringLiteral("The command completed successfully"));
}

bool CHD5Macro(db::Connection& c, qint64 pavadzime, int /*veids*/, const CekaVide& v) {
    // the register records a sale: refused before its file and its payments
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::FiskalieCeki, Darbiba::Jauns);
    const auto zina = [&](const QString& t) {
        if (v.zina) v.zina(t);
    };
    ChdMacroDati d;
    d.klientaRekviziti = v.klientaRekviziti;
    const auto g = LasitCekaPavadzimi(c, pavadzime);
    if (!g) return false;
    const int nodala = g->nodala, konts = g->konts;
    d.datums = g->datums;
    d.numurs = g->numurs;
    d.serija = g->serija;
    const QString mape = CekaMape(c, nodala);
    if (mape.isEmpty()) {
        zina(TranslateLine(
            QStringLiteral("Izrakstisana"), QStringLiteral("CHD5Macro1"),
            QStringLiteral(
                "Nav iestādīts Kases draiveru katalogs (sistēmas iestādīšanā vai pie nodaļas) !!!")));
        return false;
    }
    const QString koplietojums = ChdMacroKoplietojums(mape);
    if (!koplietojums.isEmpty() && !ChdMacroKoplietojumsAtjaunots(koplietojums)) {
        zina(TranslateLine(
            QStringLiteral("Izrakstisana"), QStringLiteral("CHD5Macro2"),
            QStringLiteral("Neizdevās atjaunot savienojumu ar lokālo disku, čeku izsist neizdevās !!!")));
        return false;
    }
    {
        // The price includes VAT, and the discount is reckoned from that price rounded to cents: 2
        // pieces at 10.00 with 21% VAT and PIECENOJ 5 give 2 * 12.10 * 5 / 100 = 1.21. The client
        // is joined loosely, so a waybill without one still yields its lines.
        db::Query q(
            c, QStringLiteral("SELECT K.REGNR, K.GNOS, L.CENA*(1+COALESCE(L.NODOKLIS,0)/100), "
                              "L.DAUDZUMS*ROUND(L.CENA*(1+COALESCE(L.NODOKLIS,0)/"
                              "100),2)*COALESCE(L.PIECENOJ,0)/100, L.DAUDZUMS, "
                              "N.GNOS, N.INOS, L.NODOKLIS, P.KOPSUMMA FROM O_PAVOUT P JOIN O_PRCOUT L ON "
                              "L.ISPAVOUT = P.ISN LEFT JOIN N_KLIENT K ON K.ISN = P.ISKLIENT JOIN N_KLPREC N "
                              "ON N.ISN = L.ISPRECE WHERE P.ISN = :P ORDER BY L.ISN"));
        q.setParam(u"P", pavadzime);
        for (q.open(); !q.eof(); q.next()) {
            // Client and total repeat on each row, so the first row is enough.
            if (d.rindas.empty()) {
                d.regNr = q.field(0).asString();
                d.klients = q.field(1).asString();
                d.kopsumma = q.field(8).asDouble();
            }
            ChdMacroRinda x;
            x.cena = q.field(2).asDouble();
            x.atlaide = q.field(3).asDouble();
            x.daudzums = q.field(4).asDouble();
            x.prece = q.field(5).asString();
            x.inos = q.field(6).asString();
            x.nodoklis = q.field(7).asDouble();
            d.rindas.push_back(x);
        }
    }
    // Checked before any file is written, so a refused total leaves the folder as it was.
    if (!CekaSummaDer(d.kopsumma, v)) return false;
    d.posNodalas = LasitPosNodalas(c);
    const ChdMacroFaili f = ChdMacroSaturs(d);
    if (!f.kluda.isEmpty()) {
        zina(f.kluda);
        return false;
    }
    const auto rakstit = [&](const char* vards, const QStringList& rindas) {
        const QString cels = QDir(mape).filePath(QLatin1String(vards));
        QString kluda;
        if (RakstitKasesFailu(cels, rindas, &kluda)) return true;
        zina(QStringLiteral("Nevar ierakstīt failu %1, apmaksa nav veikta !!!").arg(cels));
        return false;
    };
    // The macro goes last, after the goods records its lines refer to by number. A failed write
    // stops here, but files already written stay in the folder.
    if (!f.customer.isEmpty() && !rakstit("customer.txt", f.customer)) return false;
    if (!rakstit("plu.txt", f.plu) || !rakstit("chdmacro.txt", f.macro)) return false;
    if (v.sesija)
        InsertOperacija(*v.sesija, QStringLiteral("CHD_MACRO_IZR"), QString(), QString(), core::today(), 0,
                        QStringLiteral("Nr=") + d.numurs + QStringLiteral(" Datums=") +
                            d.datums.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" Summa=") +
                            core::format(u"%10.2f", {d.kopsumma}));
    // No callback and no answer from it end the same way: the files stay, but no payment is
    // entered and the batch file is not started.
    const auto sloti =
        v.sanemtNaudu ? v.sanemtNaudu(d.kopsumma, nodala, konts) : std::optional<std::array<CekaSlots, 3>>();
    if (!sloti) return false;
    IerakstitSlotuMaksajumus(c, *v.sesija, v.lietotajs, pavadzime, d.kopsumma, *sloti, v.zina);
    KasesRiksPalaist(mape, QStringLiteral("CHDMACRO.bat"));
    return true;
}
