/*
 * Turns a waybill into the text records of a point-of-sale command file and writes them into the
 * department's cash folder. CeksComandPos runs the whole path: it checks rights, folder and sum,
 * loads the waybill into ComandPosDati, lets ComandPosRindas compose the records and asks for the
 * money. It then adds the payment record, writes the file and books what is still unpaid. The
 * composing functions work only on the values given to them, so they need neither a database nor a
 * window.
 */
#include "documents/izrakstisana/kase/KasesComandPos.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/output/KasesFaili.h"
#include "documents/izrakstisana/operacijas/IzrakstApmaksa.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QDir>
#include <cmath>

namespace {

QString nauda(double v) {
    return core::formatFloat(u"0.00", v);
}

// a HEAD value: trimmed first, then each double quote a blank
QString galvasTeksts(const QString& t) {
    // Trimming comes first, so blanks made from quotes at the ends remain: the text "A" B, with
    // its quotes, becomes a blank, A, two blanks and B.
    return t.trimmed().replace(u'"', u' ');
}

} // namespace

// The column order must match the list of rates in PosNodala, since both are tied only by
// position. An empty settings table gives seven zeros.
std::array<int, 7> LasitPosNodalas(db::Connection& c) {
    std::array<int, 7> r{};
    db::Query q(
        c, QStringLiteral("SELECT FIRST 1 POSNOD_0, POSNOD_5, POSNOD_10, POSNOD_12, POSNOD_18, POSNOD_21, "
                          "POSNOD_22 FROM N_ISI2"));
    q.open();
    if (!q.eof())
        for (int i = 0; i < 7; ++i)
            r[size_t(i)] = q.field(i).asInt();
    return r;
}

int PosNodala(const std::array<int, 7>& posNodalas, double likme) {
    static const int likmes[6] = {0, 5, 10, 12, 18, 21};
    const long l = std::lround(likme);
    // Slot 6 stands for a rate outside the list. A rate of 21.4 rounds to 21 and takes slot 5; 5.5
    // rounds to 6, is not listed and stays at slot 6.
    int i = 6;
    for (int j = 0; j < 6; ++j)
        if (l == likmes[j]) i = j;
    const int n = posNodalas[size_t(i)];
    return n == 0 ? 1 : n;
}

QStringList ComandPosRindas(const ComandPosDati& d) {
    QStringList r;
    if (!d.regNr.trimmed().isEmpty())
        r << QStringLiteral("HEAD: MAKS=") + galvasTeksts(d.klients) + QStringLiteral("; PVN=") +
                 galvasTeksts(d.pvnKods) + QStringLiteral(";ADR=") + galvasTeksts(d.adrese) + u';';
    // The direction is carried by the record name, which is why the item quantities below are
    // written without a sign. A total of 0 counts as RETURN.
    const QString vards = d.kopsumma > 0 ? QStringLiteral("SALE") : QStringLiteral("RETURN");
    if (d.serija.isEmpty()) {
        for (const ComandPosRinda& x : d.rindas) {
            const QString cena = nauda(x.cena);
            // Each item gives three records in this order: PRG describes the article with its
            // price, DISC gives the percentage, and the sale or return names the same PLU and
            // price again.
            r << QStringLiteral("PRG:  PLU=") + x.artikuls + QStringLiteral("; MERV=") + x.mervieniba +
                     QStringLiteral("; NODALA=") + QString::number(PosNodala(d.posNodalas, x.nodoklis)) +
                     QStringLiteral("; CENA=") + cena + QStringLiteral("; GNOS=") + x.prece + u';'
              << QStringLiteral("DISC: PRC=") + core::formatFloat(u"0.000000", std::fabs(x.atlaide)) + u';'
              << vards + QStringLiteral(":  PLU=") + x.artikuls + QStringLiteral("; QNTY=") +
                     nauda(std::fabs(x.daudzums)) + QStringLiteral("; CENA=") + cena + u';';
        }
        return r;
    }
    // With a series the whole waybill is sold as one article whose code is number and series
    // together: 123 and AB give 123AB.
    const QString plu = d.numurs + d.serija;
    // The summary takes the VAT rate of the first line, or 0 when there are no lines.
    const double likme = d.rindas.empty() ? 0 : d.rindas.front().nodoklis;
    const QString summa = nauda(d.kopsumma);
    r << QStringLiteral("PRG:  PLU=") + plu + QStringLiteral("; MERV=GAB; NODALA=") +
             QString::number(PosNodala(d.posNodalas, likme)) + QStringLiteral("; CENA=") + summa +
             QStringLiteral("; GNOS=Pavadzīme Nr.") + d.numurs + u' ' + d.serija + u'-' +
             d.datums.toString(QStringLiteral("dd.MM.yyyy")) + u';'
      << vards + QStringLiteral(":  PLU=") + plu + QStringLiteral("; QNTY=1; CENA=") + summa + u';';
    return r;
}

QString ComandPosMaksajums(int konts, int tips, double summa) {
    // The empty text tells CeksComandPos to add no payment record at all.
    if (konts == 1) return {};
    // Type 0 is written as MEDIA=1 and type 1 as MEDIA=0. An amount of 12.5 with type 0 gives
    // "PAYM: MEDIA=1;AMOUNT=12.50;".
    if (tips == 0) return QStringLiteral("PAYM: MEDIA=1;AMOUNT=") + nauda(summa) + u';';
    if (tips == 1) return QStringLiteral("PAYM: MEDIA=0;AMOUNT=") + nauda(summa) + u';';
    return QStringLiteral("PAYM: ");
}

QString KaseDirMape(db::Connection& c, int nodala) {
    const QString dir =
        db::scalarValue(c, QStringLiteral("SELECT KASE_DIR FROM N_DEPART WHERE ISN = :N"), {{"N", nodala}})
            .toString()
            .trimmed();
    const int i = std::max(dir.lastIndexOf(u'\\'), dir.lastIndexOf(u'/'));
    if (i < 0) return {};
    // a drive root keeps its backslash
    if (i == 2 && dir.at(1) == u':') return dir.left(3);
    return i == 0 ? dir.left(1) : dir.left(i);
}

bool CeksComandPos(db::Connection& c, qint64 pavadzime, int /*veids*/, const CekaVide& v) {
    // the register records a sale: refused before its file and its payments
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::FiskalieCeki, Darbiba::Jauns);
    const auto zina = [&](const QString& t) {
        if (v.zina) v.zina(t);
    };
    ComandPosDati d;
    const auto g = LasitCekaPavadzimi(c, pavadzime);
    // A waybill that cannot be read ends the receipt without a message.
    if (!g) return false;
    const int nodala = g->nodala, konts = g->konts;
    const double apmaksats = g->apmaksats;
    d.kopsumma = g->kopsumma;
    d.datums = g->datums;
    d.numurs = g->numurs;
    d.serija = g->serija;
    d.regNr = g->regNr;
    d.klients = g->klients;
    d.pvnKods = g->pvnKods;
    d.adrese = g->adrese;
    // without a folder the file would land at the root of a drive: refused before anything
    const QString mape = KaseDirMape(c, nodala);
    if (mape.isEmpty()) {
        zina(TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("CeksComandPos1"),
                           QStringLiteral("Nodaļai nav iestādīts kases katalogs, čeku izveidot nevar !!!")));
        return false;
    }
    if (!CekaSummaDer(d.kopsumma, v)) return false;
    d.posNodalas = LasitPosNodalas(c);
    {
        // The price is loaded with VAT, a missing rate counting as 0: 10 at 21 becomes 12.10.
        // Ordering by the line key keeps the receipt in a fixed order.
        db::Query q(
            c, QStringLiteral("SELECT L.CENA*(1+COALESCE(L.NODOKLIS,0)/100), L.PIECENOJ, L.DAUDZUMS, K.GNOS, "
                              "L.NODOKLIS, K.ARTIKULS, K.MERVIENIBA FROM O_PRCOUT L JOIN N_KLPREC K ON "
                              "K.ISN = L.ISPRECE WHERE L.ISPAVOUT = :P ORDER BY L.ISN"));
        q.setParam(u"P", pavadzime);
        for (q.open(); !q.eof(); q.next()) {
            ComandPosRinda x;
            x.cena = q.field(0).asDouble();
            x.atlaide = q.field(1).asDouble();
            x.daudzums = q.field(2).asDouble();
            x.prece = q.field(3).asString();
            x.nodoklis = q.field(4).asDouble();
            x.artikuls = q.field(5).asString();
            x.mervieniba = q.field(6).asString();
            d.rindas.push_back(x);
        }
    }
    QStringList rindas = ComandPosRindas(d);
    const double summa = core::roundMoney(d.kopsumma);
    // A missing callback counts like a cancelled dialog. Nothing has been written or paid by then,
    // so leaving here changes nothing.
    const auto pirmais = v.sanemtPirmo ? v.sanemtPirmo(summa, nodala, konts) : std::optional<CekaSlots>();
    if (!pirmais) return false;
    const QString paym = ComandPosMaksajums(pirmais->konts, pirmais->tips, pirmais->summa);
    if (!paym.isEmpty()) rindas << paym;
    // the file is in place before the payment: an unwritable folder pays nothing
    const QString cels = QDir(mape).filePath(QStringLiteral("comand.pos"));
    if (!RakstitKasesFailu(cels, rindas)) {
        zina(QStringLiteral("Nevar ierakstīt failu %1, apmaksa nav veikta !!!").arg(cels));
        return false;
    }
    // The rest is the total less what was already paid, not the amount typed in the dialog: 20.00
    // with 15.00 paid books 5.00. Less than half a cent books nothing, which absorbs rounding
    // remainders.
    const double atlikums = d.kopsumma - apmaksats;
    if (atlikums >= 0.005) {
        try {
            VeicCekaApmaksu(c, *v.sesija, v.lietotajs, pavadzime, pirmais->konts, atlikums);
        } catch (const core::Error& e) {
            // A failed payment is only reported. The command file is already in place, so the
            // function still returns true for the receipt.
            zina(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("VeicCekaApmaksu1"),
                               QStringLiteral("Apmaksu izdarīt neizdevās !!!")) +
                 u'\n' + e.message());
        }
    }
    return true;
}
