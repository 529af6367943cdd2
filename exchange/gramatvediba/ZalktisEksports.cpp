// The Zalktis export: Zalktis.xml, one Dokuments element per document with its Kontejums postings,
// written line by line as Zalktis reads it, through the XML text writer (which escapes every value).
#include "exchange/gramatvediba/ZalktisEksports.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/helpers/Teksti.h"
#include "common/stock/Cenas.h"
#include "exchange/gramatvediba/EksportaMape.h"
#include "exchange/gramatvediba/SorveltKopejie.h"
#include "exchange/gramatvediba/SorveltSoli.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "platform/xml/XmlTextWriter.h"

#include <QDir>
#include <QHash>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using sorvelt::r2;

// Date and time in the ISO form without a zone, the T quoted so that Qt takes it as a letter: 5
// July 2019, 14:01:23 gives 2019-07-05T14:01:23. An invalid date gives an empty text.
QString ZalktisDatums(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

// Decides whether a document's own accounts are used. They count only as a pair: with a debit but
// a blank credit the callers take both from the account table, so one posting does not mix the two
// sources. Texts of spaces count as blank.
bool ZalktisAbi(const QString& d, const QString& k) {
    return !d.trimmed().isEmpty() && !k.trimmed().isEmpty();
}

// The header of one document; the caller adds its postings and closes it.
struct ZalktisGalva {
    // Each step fills a fresh one per document. What a step leaves unset goes out as an empty
    // element, apart from the currency, which stays EUR unless the step sets it.
    int isn = 0;
    QDateTime datums;
    QString nosaukums, numurs, pamatojums, serija, partneris, regNr, pvnNr, adrese;
    QString valuta = QStringLiteral("EUR");
};

// Writes the header elements and leaves Dokuments open. The caller must add its postings next and
// then close the element at indent 4, or the following document would be nested inside this one.
// The elements keep a fixed order, and the ones without a value are still written, empty.
void ZalktisDokuments(xml::XmlTextWriter& w, const ZalktisGalva& g, const QDateTime& sagatavots) {
    w.open(4, QStringLiteral("Dokuments"));
    w.element(8, QStringLiteral("HronoID"), QString::number(g.isn));
    w.element(8, QStringLiteral("HronoKontets"), QStringLiteral("1"));
    w.element(8, QStringLiteral("HronoTips"), QStringLiteral("2"));
    w.element(8, QStringLiteral("HronoDatums"), ZalktisDatums(g.datums));
    w.element(8, QStringLiteral("HronoDocName"), g.nosaukums);
    w.element(8, QStringLiteral("HronoDocnr"), g.numurs.trimmed());
    w.element(8, QStringLiteral("Valutaskods"), g.valuta);
    w.element(8, QStringLiteral("Pamatojums"), g.pamatojums);
    // The term repeats the document's own date; no separate payment term is passed to this writer.
    w.element(8, QStringLiteral("DateTerm"), ZalktisDatums(g.datums));
    w.empty(8, QStringLiteral("Fadr"));
    w.empty(8, QStringLiteral("Kadr"));
    w.element(8, QStringLiteral("GadaID"), QStringLiteral("4"));
    w.element(8, QStringLiteral("Rezerve1"), g.serija.trimmed());
    w.empty(8, QStringLiteral("Rezerve2"));
    w.empty(8, QStringLiteral("Rezerve3"));
    w.element(8, QStringLiteral("SagDatums"), ZalktisDatums(sagatavots));
    // the partner's name and address without the characters Zalktis refuses
    w.element(8, QStringLiteral("PersonalName"), XMLSpeczimesUzBlankiem(g.partneris));
    w.empty(8, QStringLiteral("PersonalVards"));
    w.element(8, QStringLiteral("PersonalNmrNr"), g.regNr);
    w.element(8, QStringLiteral("PersonalPvnNr"), g.pvnNr);
    w.empty(8, QStringLiteral("PersonalAdresscity"));
    w.element(8, QStringLiteral("PersonalAdressstreet"), XMLSpeczimesUzBlankiem(g.adrese));
    w.empty(8, QStringLiteral("PersonalPastaindekss"));
    w.element(8, QStringLiteral("PersonalValstsID"), QStringLiteral("428"));
    w.element(8, QStringLiteral("PersonalTips"), QStringLiteral("4"));
    w.empty(8, QStringLiteral("PersonalKonts1"));
}

// One posting; none without both of its accounts.
void ZalktisKontejums(xml::XmlTextWriter& w, const QString& d, const QString& k, const QString& valuta,
                      const QString& summaBil, const QString& summa) {
    // This test makes it harmless for callers to pass the empty texts that a missing account row
    // yields: the posting is dropped and the document goes on. ZalktisMarkejams relies on it too,
    // for documents where only some of the postings have accounts.
    if (d.isEmpty() || k.isEmpty()) return;
    w.open(8, QStringLiteral("Kontejums"));
    w.element(12, QStringLiteral("DKonts"), d);
    w.element(12, QStringLiteral("DNosaukums"), d);
    w.element(12, QStringLiteral("DTips"), QStringLiteral("2"));
    w.element(12, QStringLiteral("DDaudzums"), QStringLiteral("0.00"));
    w.element(12, QStringLiteral("DValuta"), valuta);
    w.element(12, QStringLiteral("KKonts"), k);
    w.element(12, QStringLiteral("KNosaukums"), k);
    w.element(12, QStringLiteral("KTips"), QStringLiteral("0"));
    w.element(12, QStringLiteral("KDaudzums"), QStringLiteral("0.00"));
    w.element(12, QStringLiteral("KValuta"), valuta);
    w.element(12, QStringLiteral("PreceID"), QStringLiteral("0"));
    // SummaBIL carries the amount in euro and Summa the amount in the posting's currency. For a
    // euro posting the callers pass the same number twice.
    w.element(12, QStringLiteral("SummaBIL"), summaBil);
    w.element(12, QStringLiteral("Summa"), summa);
    w.empty(12, QStringLiteral("Text"));
    w.element(12, QStringLiteral("Tips"), QStringLiteral("0"));
    w.empty(12, QStringLiteral("Rezerve1"));
    w.empty(12, QStringLiteral("Rezerve2"));
    w.empty(12, QStringLiteral("Rezerve3"));
    w.element(12, QStringLiteral("Cena"), QStringLiteral("0.00"));
    w.empty(12, QStringLiteral("PVN"));
    w.element(12, QStringLiteral("Partija"), QStringLiteral("."));
    w.empty(12, QStringLiteral("AkcizeMarka"));
    w.close(8, QStringLiteral("Kontejums"));
}

// The selection of the receiving and issued waybills: departments, clients and client groups.
struct ZalktisNosacijumi {
    // The condition and its column list are kept together because the query needs both:
    // andSql(kolonnas) puts the condition into the SQL text, and bind must then supply its values
    // before the query is opened.
    db::Condition nos;
    db::ColumnList kolonnas;
    ZalktisNosacijumi(const ZalktisDarbs& d, const QString& t) {
        DokumentaAtlase a = KlientaDokumentaAtlase(t, d.atlase);
        nos = std::move(a.nos);
        kolonnas = std::move(a.kolonnas);
    }
    // Sets the period as well as the selection, so the SQL of a step that uses it must name
    // :DAT_NO and :DAT_LIDZ.
    void bind(db::Query& q, const ZalktisDarbs& d) const {
        q.setParam(u"DAT_NO", d.no);
        q.setParam(u"DAT_LIDZ", d.lidz);
        nos.bind(q);
    }
};

// The sums of a waybill's lines at 0 and 12 %, each rounded to cents: bases and the 12 % VAT.
struct ZalktisSummas {
    // There is no member for the standard rate: the steps get that part as the remainder of the
    // waybill's totals, so that the parts add up to the header and rounding differences fall into
    // the largest-rate part.
    double n0 = 0, n12 = 0, v12 = 0;
};

// Runs the caller's prepared line query for one waybill. The query must take :ISN and return the
// rate in field 0 and the sum in field 1, grouped by rate; with one row per rate the sums are
// assigned, not added up. Other rates are passed over, and a waybill without lines gives zeros.
ZalktisSummas ZalktisLinijas(db::Query& q, int isn) {
    ZalktisSummas s;
    q.setParam(u"ISN", isn);
    for (q.open(); !q.eof(); q.next()) {
        // The rate is rounded to a whole number before the comparison, so a floating-point
        // 11.9999999 is still recognised as 12.
        const int likme = int(std::lround(q.field(0).asDouble()));
        if (likme == 0) s.n0 = r2(q.field(1).asDouble());
        if (likme == 12) {
            s.n12 = r2(q.field(1).asDouble());
            // The VAT is taken from the unrounded sum, not from n12. With a sum of 1.043 the base
            // is 1.04 and the VAT 0.13 (0.12516), while 1.04 itself would give 0.12.
            s.v12 = r2(q.field(1).asDouble() * 12 / 100);
        }
    }
    // Closed here so that the same query can take the next waybill's ISN and be opened again.
    q.close();
    return s;
}

// Writes one document per receiving waybill: the header totals are split into standard rate, 12 %,
// 0 %, packaging and transport, and each part is posted on the waybill's own accounts or on those
// of its department's row. It neither reads nor sets an export mark, so running the same period
// again writes the same waybills again.
int ZalktisSanemsana(db::Connection& c, const ZalktisDarbs& d, xml::XmlTextWriter& w, ui::IProgress& p) {
    const ZalktisNosacijumi n(d, QStringLiteral("O_PAVADZ"));
    // The inner joins leave out a waybill whose client or department row does not exist. Ordering
    // by date and then ISN keeps the order of the documents the same from run to run.
    db::Query q(
        c, QStringLiteral(
               "SELECT O_PAVADZ.ISN, O_PAVADZ.DAT_SANEM, O_PAVADZ.NR_PAVADZ, O_PAVADZ.PZ_SERIJA, "
               "O_PAVADZ.ISNODALA, O_PAVADZ.BEZPVNSUMMA, O_PAVADZ.PVNSUMMA, O_PAVADZ.TARA_IZM, "
               "O_PAVADZ.TARAS_18, O_PAVADZ.TRANSP_IZM, O_PAVADZ.TRANSP_18, O_PAVADZ.VALUTBEZPVNSUM, "
               "O_PAVADZ.PREC_DEB, O_PAVADZ.PREC_KRED, O_PAVADZ.PRPVN_DEB, O_PAVADZ.PRPVN_KRED, "
               "N_KLIENT.GNOS AS KLIENTS, N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.ADRESE FROM O_PAVADZ "
               "JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVADZ.ISKLIENT JOIN N_DEPART ON N_DEPART.ISN = "
               "O_PAVADZ.ISNODALA WHERE O_PAVADZ.NELEGALIZ <> 'T' AND O_PAVADZ.DAT_SANEM BETWEEN :DAT_NO "
               "AND :DAT_LIDZ") +
               n.nos.andSql(n.kolonnas) + QStringLiteral(" ORDER BY O_PAVADZ.DAT_SANEM, O_PAVADZ.ISN"));
    n.bind(q, d);
    // ATLAIDE is a percentage that is added to the price, so a value lowers the sum only when it
    // is negative; NULL counts as no change.
    db::Query linijas(
        c, QStringLiteral("SELECT NODOKLIS, SUM(CENA * DAUDZUMS * (1 + COALESCE(ATLAIDE, 0) / 100)) "
                          "FROM O_PRECE WHERE ISPAVADZ = :ISN GROUP BY NODOKLIS"));
    // The firm's own accounts for packaging (0 debit, 1 credit) and transport (2 debit, 3 credit),
    // used where the department has no account row. Without a row in N_ISI they stay empty and
    // those postings are not written.
    QString isi[4];
    {
        db::Query i(c,
                    QStringLiteral(
                        "SELECT FIRST 1 QUIVOTARA_D, QUIVOTARA_K, QUIVOTRANSP_D, QUIVOTRANSP_K FROM N_ISI"));
        i.open();
        for (int k = 0; k < 4 && !i.eof(); ++k)
            isi[k] = i.field(k).asString();
    }
    // Read before the loop, so the account table is queried once and not for every waybill.
    const KontuTabula konti(c, QStringLiteral("O_PAVADZKONTI"));
    const QString eur = QStringLiteral("EUR");
    const auto nauda = [](double v) { return core::formatFloat(u"0.00", v); };
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const auto F = [&q](const char* k) { return q.field(QString::fromLatin1(k)); };
        const KontuRinda& kr = konti.Rinda(F("ISNODALA").asInt());
        // Rinda returns the empty row when nothing applies, and there ISN is missing and reads as
        // 0. This flag tells such a waybill from one whose row exists but leaves some accounts
        // blank.
        const bool irRinda = kr.value(QStringLiteral("ISN")).toInt() > 0;
        const auto K = [&kr](const char* k) { return kr.value(QLatin1String(k)); };
        const ZalktisSummas s = ZalktisLinijas(linijas, F("ISN").asInt());
        const double tara = F("TARA_IZM").asDouble(), transp = F("TRANSP_IZM").asDouble();
        // The goods alone: the header total also holds packaging and transport, which get postings
        // of their own below. For example 150.00 with 5.00 packaging and 15.00 transport leaves B
        // = 130.00.
        const double B = F("BEZPVNSUMMA").asDouble() - tara - transp;
        // The standard-rate base is what remains after the other two rates: B = 130.00 with 10.00
        // at 0 % and 20.00 at 12 % gives 100.00. Rounding clears the floating-point residue, so
        // the later test against zero holds.
        const double n21 = r2(B - s.n0 - s.n12);
        // The VAT is split the same way: of 27.60 in all, 1.05 for packaging, 3.15 for transport
        // and 2.40 at 12 % leave 21.00 for the standard rate.
        const double v21 =
            F("PVNSUMMA").asDouble() - F("TARAS_18").asDouble() - F("TRANSP_18").asDouble() - s.v12;
        const QString precD = F("PREC_DEB").asString(), precK = F("PREC_KRED").asString();
        const QString pvnD = F("PRPVN_DEB").asString(), pvnK = F("PRPVN_KRED").asString();
        // Goods and VAT are judged separately, so a waybill may bring its own goods accounts and
        // still take the VAT accounts from the table.
        const bool saviPrec = ZalktisAbi(precD, precK), saviPvn = ZalktisAbi(pvnD, pvnK);
        QString gD = saviPrec ? precD : K("PRECE_18_D"), gK = saviPrec ? precK : K("PRECE_18_K");
        const double valutas = F("VALUTBEZPVNSUM").asDouble();
        // A waybill with a currency total different from B moves its standard-rate goods to the
        // row's currency accounts, even when it has its own pair. Both accounts must be filled,
        // otherwise the pair chosen above stays. Only the accounts change: the amounts remain in
        // euro, and the 12 % and 0 % parts keep their usual accounts.
        if (valutas != 0 && valutas != B && irRinda && !K("PRECEVAL_18_D").isEmpty() &&
            !K("PRECEVAL_18_K").isEmpty()) {
            gD = K("PRECEVAL_18_D");
            gK = K("PRECEVAL_18_K");
        }
        ZalktisGalva g;
        g.isn = F("ISN").asInt();
        g.datums = F("DAT_SANEM").asDateTime();
        g.nosaukums = QStringLiteral("Iepirkšanas pavadzīmes kontējums");
        g.numurs = F("NR_PAVADZ").asString();
        g.pamatojums = QStringLiteral("Zovade saņemšana");
        g.serija = F("PZ_SERIJA").asString();
        g.partneris = F("KLIENTS").asString();
        g.regNr = F("REGNR").asString();
        g.pvnNr = F("PVNKODS").asString();
        g.adrese = F("ADRESE").asString();
        ZalktisDokuments(w, g, d.sagatavots);
        // The postings of this step are in euro, so one value serves both amounts. The condition
        // is passed separately because for packaging and transport the amount tested is not the
        // amount posted.
        const auto kont = [&](bool rakstit, const QString& deb, const QString& kred, double v) {
            if (rakstit) ZalktisKontejums(w, deb, kred, eur, nauda(v), nauda(v));
        };
        // a credit waybill keeps its postings: every amount that is not zero is posted, whatever its sign
        kont(n21 != 0, gD, gK, n21);
        // The table has no credit column of its own for this VAT: its fallback credit is the goods
        // account PRECE_18_K, so goods and VAT together build up the debt on one account. The 12 %
        // part does the same with PRECE_5_K.
        kont(v21 != 0, saviPvn ? pvnD : K("PRECE_18_PVN"), saviPvn ? pvnK : K("PRECE_18_K"), v21);
        kont(s.n12 != 0, saviPrec ? precD : K("PRECE_5_D"), saviPrec ? precK : K("PRECE_5_K"), s.n12);
        kont(s.v12 != 0, saviPvn ? pvnD : K("PRECE_5_PVN"), saviPvn ? pvnK : K("PRECE_5_K"), s.v12);
        kont(s.n0 != 0, saviPrec ? precD : K("PRECE_0_D"), saviPrec ? precK : K("PRECE_0_K"), s.n0);
        // Packaging is posted with its VAT in one amount, 5.00 and 1.05 as 6.05, which is why
        // TARAS_18 was taken out of v21 above. The net amount decides whether there is a posting.
        // Transport below works the same way.
        kont(tara != 0, irRinda ? K("TARA_D") : isi[0], irRinda ? K("TARA_K") : isi[1],
             tara + F("TARAS_18").asDouble());
        kont(transp != 0, irRinda ? K("TRANSP_D") : isi[2], irRinda ? K("TRANSP_K") : isi[3],
             transp + F("TRANSP_18").asDouble());
        w.close(4, QStringLiteral("Dokuments"));
        ++skaits;
        p.tick();
    }
    return skaits;
}

// Writes one document per issued waybill, with the amounts given both in euro and in the waybill's
// currency. As in the receiving step, no export mark is read or set, so a repeated run writes the
// same waybills again.
int ZalktisIzrakstisana(db::Connection& c, const ZalktisDarbs& d, xml::XmlTextWriter& w, ui::IProgress& p) {
    const ZalktisNosacijumi n(d, QStringLiteral("O_PAVOUT"));
    // The IS NULL branches are needed because in SQL a NULL compared with <> 'T' is not true, and
    // a waybill or client whose flag was never set would drop out. Clients flagged in PERSONA are
    // left out.
    db::Query q(
        c, QStringLiteral(
               "SELECT O_PAVOUT.ISN, O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, "
               "O_PAVOUT.ISNODALA, O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.IEPBEZPVNSUMMA, "
               "O_PAVOUT.PREC_DEB, O_PAVOUT.PREC_KRED, O_PAVOUT.PRPVN_DEB, O_PAVOUT.PRPVN_KRED, "
               "O_PAVOUT.PAVADZ_VAL, N_KLIENT.GNOS AS KLIENTS, N_KLIENT.REGNR, N_KLIENT.PVNKODS, "
               "N_KLIENT.ADRESE FROM O_PAVOUT JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT JOIN "
               "N_DEPART ON N_DEPART.ISN = O_PAVOUT.ISNODALA WHERE (O_PAVOUT.NELEGALIZ <> 'T' OR "
               "O_PAVOUT.NELEGALIZ IS NULL) AND (N_KLIENT.PERSONA <> 'T' OR N_KLIENT.PERSONA IS NULL) AND "
               "O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
               n.nos.andSql(n.kolonnas) + QStringLiteral(" ORDER BY O_PAVOUT.DATUMS, O_PAVOUT.ISN"));
    n.bind(q, d);
    db::Query linijas(
        c, QStringLiteral("SELECT NODOKLIS, SUM(CENA * DAUDZUMS * (1 + COALESCE(PIECENOJ, 0) / 100)) "
                          "FROM O_PRCOUT WHERE ISPAVOUT = :ISN GROUP BY NODOKLIS"));
    const KontuTabula konti(c, QStringLiteral("O_IZRKONTI"));
    // Amounts go out here in their shortest form, not with the fixed two decimals that the
    // receiving step uses.
    const auto sk = [](double v) { return core::shortestText(core::shortestValue(v)); };
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const auto F = [&q](const char* k) { return q.field(QString::fromLatin1(k)); };
        const KontuRinda& kr = konti.Rinda(F("ISNODALA").asInt());
        const auto K = [&kr](const char* k) { return kr.value(QLatin1String(k)); };
        const ZalktisSummas s = ZalktisLinijas(linijas, F("ISN").asInt());
        const QString pavVal = F("PAVADZ_VAL").asString();
        const QDate datums = F("DATUMS").asDate();
        // the waybill's currency: the posting currency text and the rate R that the amount given
        // works out to in it; the amount comes back converted
        QString valuta;
        // Euro per unit of the waybill's currency: dividing by it converts out of euro and
        // multiplying converts back. It is shared state that each call of parrekinat replaces.
        double R = 1;
        // Returns the amount converted and, as a side effect, sets valuta and R for the postings
        // that follow, so the order of its calls matters. For a euro waybill, or one without a
        // currency, the amount comes back unchanged with R = 1.
        const auto parrekinat = [&](double a) {
            if (pavVal.isEmpty() || pavVal == QLatin1String("EUR")) {
                valuta.clear();
                R = 1;
                return a;
            }
            valuta = pavVal;
            R = ValutasKurss(c, pavVal, datums);
            const double jauna = r2(a / R);
            // Adjusts the rate to the rounded result, so that multiplying back gives the starting
            // amount: 10.00 at 1.5 becomes 6.67, R becomes 1.49925, and 6.67 × R is 10.00 again.
            // When the result rounds to zero the table rate stays, which avoids a division by
            // zero.
            if (jauna != 0) R = a / jauna;
            return jauna;
        };
        // Called only for its side effect: R now comes from the waybill's total with VAT, and the
        // standard-rate goods posting below uses that rate. Without this call valuta would be
        // empty and R 1 for that posting.
        parrekinat(r2(F("BEZPVNSUMMA").asDouble() + F("PVNSUMMA").asDouble()));
        const QString precD = F("PREC_DEB").asString(), precK = F("PREC_KRED").asString();
        const QString pvnD = F("PRPVN_DEB").asString().trimmed(), pvnK = F("PRPVN_KRED").asString().trimmed();
        const bool saviPrec = ZalktisAbi(precD, precK), saviPvn = ZalktisAbi(pvnD, pvnK);
        ZalktisGalva g;
        g.isn = F("ISN").asInt();
        g.datums = F("DATUMS").asDateTime();
        g.nosaukums = QStringLiteral("Pārdošanas pavadzīmes kontējums");
        g.numurs = F("NR_PAVADZ").asString();
        g.pamatojums = QStringLiteral("Zovade izrakstīšana");
        g.serija = F("PZ_SERIJA").asString();
        g.partneris = F("KLIENTS").asString();
        g.regNr = F("REGNR").asString();
        g.pvnNr = F("PVNKODS").asString();
        g.adrese = F("ADRESE").asString();
        ZalktisDokuments(w, g, d.sagatavots);
        // a credit waybill keeps its postings: every amount that is not zero is posted, whatever its sign
        const double n21 = r2(F("BEZPVNSUMMA").asDouble() - s.n12 - s.n0);
        // n21 is in euro, so it is written as it stands for the euro amount and divided by R for
        // the currency amount.
        if (n21 != 0)
            ZalktisKontejums(w, saviPrec ? precD : K("PARD_18_D"), saviPrec ? precK : K("PARD_18_K"), valuta,
                             sk(n21), sk(r2(n21 / R)));
        // Replaces R by the rate that fits this VAT amount, so v21 * R below returns the euro VAT
        // to the cent. The goods posting above must therefore be written before this call.
        const double v21 = parrekinat(r2(F("PVNSUMMA").asDouble() - s.v12));
        if (v21 != 0)
            ZalktisKontejums(w, saviPvn ? pvnD : K("PARD_18_D"), saviPvn ? pvnK : K("PARD_18_PVN"), valuta,
                             sk(r2(v21 * R)), sk(v21));
        if (s.n12 != 0)
            ZalktisKontejums(w, saviPrec ? precD : K("PARD_5_D"), saviPrec ? precK : K("PARD_5_K"), valuta,
                             sk(r2((s.n12 + s.v12) * R)), sk(r2(s.n12 + s.v12)));
        if (s.v12 != 0) parrekinat(s.v12);
        if (s.n0 != 0)
            ZalktisKontejums(w, saviPrec ? precD : K("PARD_0_D"), saviPrec ? precK : K("PARD_0_K"), valuta,
                             sk(r2(s.n0 * R)), sk(s.n0));
        // The purchase cost has no accounts on the waybill itself, so they come only from the
        // department's row; where the row lacks one of them, ZalktisKontejums writes nothing.
        if (const double iep = F("IEPBEZPVNSUMMA").asDouble(); iep != 0)
            ZalktisKontejums(w, K("IEP_D"), K("IEP_K"), valuta, sk(r2(iep)), sk(r2(iep / R)));
        w.close(4, QStringLiteral("Dokuments"));
        ++skaits;
        p.tick();
    }
    return skaits;
}

// One posting of a document still to be written: written only with both accounts. `summaBil` is the
// amount in euro where the posting is in another currency.
struct ZalktisIeraksts {
    // Postings are collected first and written later, because whether a document is written at all
    // depends on all of them together. NaN in summaBil means "not given", so that a zero stays
    // usable as a real amount; ZalktisMarkejams then writes summa in both places.
    QString d, k;
    double summa = 0;
    double summaBil = std::nan("");
};

// Writes a document of the payments, returns or transfers with its postings and tells whether it
// may be marked: a document with amounts to post none of which has its accounts is left out.
bool ZalktisMarkejams(xml::XmlTextWriter& w, const ZalktisGalva& g, const QDateTime& sagatavots,
                      const std::vector<ZalktisIeraksts>& ieraksti,
                      const QString& valuta = QStringLiteral("EUR")) {
    // The decision is made before anything is written, since the header cannot be taken back from
    // the writer. One complete posting among several is enough to write the document, and the
    // incomplete ones are then dropped by ZalktisKontejums. A document whose amounts are all zero
    // is written as a header without postings and returns true, so it gets marked and does not
    // come back in the next run.
    bool summas = false, rakstams = false;
    for (const ZalktisIeraksts& i : ieraksti) {
        if (i.summa == 0) continue;
        summas = true;
        if (!i.d.isEmpty() && !i.k.isEmpty()) rakstams = true;
    }
    if (summas && !rakstams) return false;
    ZalktisDokuments(w, g, sagatavots);
    for (const ZalktisIeraksts& i : ieraksti)
        if (i.summa != 0)
            ZalktisKontejums(w, i.d, i.k, valuta,
                             core::formatFloat(u"0.00", std::isnan(i.summaBil) ? i.summa : i.summaBil),
                             core::formatFloat(u"0.00", i.summa));
    w.close(4, QStringLiteral("Dokuments"));
    return true;
}

// Writes the payments not yet exported. Each gives a posting of the amount and, where VAT applies,
// a second one for the VAT; ZalktisMarkejams decides whether the document is written, and only
// written ones are marked. A payment without accounts is added to bezKontiem, stays unmarked and
// is selected again by the next run over its period.
int ZalktisApmaksas(db::Connection& c, const ZalktisDarbs& d, xml::XmlTextWriter& w, ui::IProgress& p,
                    QStringList& bezKontiem) {
    auto [nos, kolonnas] =
        KlientaDokumentaAtlase(QStringLiteral("O_APMAKS"), d.atlase, d.atlase.agentiApmaks);
    // KOPSUMMA is the payment together with its overpayment, where there is one; COALESCE keeps a
    // missing overpayment from turning the whole sum into NULL. The mark QUIVO_EXPORT is tested
    // for NULL as well, so that payments never marked are found.
    db::Query q(
        c,
        QStringLiteral(
            "SELECT O_APMAKS.ISN, O_APMAKS.APMAKS_DAT, N_KLIENT.GNOS AS KLIENTS, N_KLIENT.REGNR, "
            "N_KLIENT.PVNKODS, N_KLIENT.ADRESE, N_KLIENT.NAVAPGRNOD, O_APMAKS.APMAKS_SUM + "
            "COALESCE(O_APMAKS.PARPALIKUM, 0) AS KOPSUMMA, O_APMAKS.DEBETS, O_APMAKS.KREDITS, "
            "O_APMAKS.DEBETSPVN, O_APMAKS.KREDITSPVN, O_APMAKS.SANEM_IZR, COALESCE(O_APMAKS.ISAPMAKSVEIDS, "
            "0) AS ISAPMAKSVEIDS, COALESCE(O_APMAKS.VAL_KURSS, 0) AS VAL_KURSS FROM O_APMAKS JOIN "
            "N_KLIENT ON N_KLIENT.ISN = O_APMAKS.ISKLIENT JOIN N_DEPART ON N_DEPART.ISN = "
            "O_APMAKS.ISNODALA WHERE (O_APMAKS.QUIVO_EXPORT IS NULL OR O_APMAKS.QUIVO_EXPORT <> 'T') AND "
            "O_APMAKS.NELEGALIZ <> 'T' AND O_APMAKS.APMAKS_DAT BETWEEN :DAT_NO AND :DAT_LIDZ") +
            nos.andSql(kolonnas) + QStringLiteral(" ORDER BY O_APMAKS.APMAKS_DAT, O_APMAKS.ISN"));
    q.setParam(u"DAT_NO", d.no);
    q.setParam(u"DAT_LIDZ", d.lidz);
    nos.bind(q);
    db::Query saites(
        c, QStringLiteral("SELECT NR_PAVADZ FROM O_APMPAV WHERE ISAPMAKS = :ISAPMAKS ORDER BY ISN"));
    // every kind's accounts, read once: debit, credit, VAT debit, VAT credit received, then issued
    QHash<int, std::array<QString, 8>> veidi;
    {
        db::Query k(
            c, QStringLiteral("SELECT ISN, SANEMTS_D, SANEMTS_K, SANEMTSPVN_D, SANEMTSPVN_K, IZRAKSTITS_D, "
                              "IZRAKSTITS_K, IZRAKSTITSPVN_D, IZRAKSTITSPVN_K FROM O_APMKONTI"));
        for (k.open(); !k.eof(); k.next()) {
            std::array<QString, 8> a;
            // Field 0 is the kind's ISN, so account i stands in field i + 1. The order of the
            // columns in the SELECT is the order of the array, and the indexes used below depend
            // on it.
            for (int i = 0; i < 8; ++i)
                a[size_t(i)] = k.field(i + 1).asString();
            veidi.insert(k.field(0).asInt(), a);
        }
    }
    // A firm whose registration number equals the one in the settings posts its payments without
    // VAT; for it neither branch of the VAT condition below can hold.
    const bool arPvn =
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISIREGNR FROM N_ISI")).trimmed() !=
        d.bezPvnRegNr.trimmed();
    sorvelt::Atzime atzime(c, "O_APMAKS");
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const auto F = [&q](const char* k) { return q.field(QString::fromLatin1(k)); };
        const int isn = F("ISN").asInt();
        ZalktisGalva g;
        g.isn = isn;
        g.datums = F("APMAKS_DAT").asDateTime();
        g.nosaukums = QStringLiteral("Pavadzīmju apmaksas kontējums");
        g.pamatojums = QStringLiteral("Pavadzīmju apmaksa");
        saites.setParam(u"ISAPMAKS", isn);
        // Every number is followed by a semicolon, the last one too: a payment for A1 and A2 gives
        // "A1;A2;". A payment linked to no waybill has an empty document number.
        for (saites.open(); !saites.eof(); saites.next())
            g.numurs += saites.field(0).asString() + QLatin1Char(';');
        saites.close();
        g.partneris = F("KLIENTS").asString();
        g.regNr = F("REGNR").asString();
        g.pvnNr = F("PVNKODS").asString();
        g.adrese = F("ADRESE").asString();
        const int puse = F("SANEM_IZR").asInt(), veids = F("ISAPMAKSVEIDS").asInt();
        // A kind that is not in the table gives eight empty accounts, so such a payment can be
        // posted only on accounts of its own.
        const std::array<QString, 8> k = veidi.value(veids);
        // The start of the four accounts for the payment's direction: 0 when SANEM_IZR is 1,
        // otherwise 4. From there +0 and +1 are the debit and credit, +2 and +3 the VAT debit and
        // credit.
        const size_t no = puse == 1 ? 0 : 4;
        const QString deb = F("DEBETS").asString(), kred = F("KREDITS").asString();
        const bool savi = ZalktisAbi(deb, kred);
        const QString pD = F("DEBETSPVN").asString(), pK = F("KREDITSPVN").asString();
        const bool saviPvn = ZalktisAbi(pD, pK);
        const double kopa = F("KOPSUMMA").asDouble(), vk = F("VAL_KURSS").asDouble();
        const bool arKursu = vk != 0 && vk != 1;
        // Tells whether the gross amount is divided into net and VAT. It takes SANEM_IZR 2 and a
        // firm that posts VAT, and then either kind 1 or 2 with a debit on the payment itself, or
        // a kind whose VAT pair is complete.
        const bool dalit = puse == 2 && arPvn &&
                           (((veids == 1 || veids == 2) && !deb.trimmed().isEmpty()) ||
                            (!k[no + 2].isEmpty() && !k[no + 3].isEmpty()));
        // With a rate of 21, a divided payment of 121.00 gives a1 = 100.00 and a2 = 21.00. An
        // undivided one keeps a1 = 121.00, and where VAT is still posted, a2 = 21.00 comes on top
        // as a posting of its own.
        double a1 = r2(dalit ? kopa / (d.defPvn / 100 + 1) : kopa);
        double a2 = r2(kopa * d.defPvn / (d.defPvn + 100));
        // A rate of 0, which also stands for NULL, or of 1 means no conversion. Otherwise both
        // amounts are divided by the rate after rounding, and formatting brings them back to two
        // decimals when they are written.
        if (arKursu) {
            a1 /= vk;
            a2 /= vk;
        }
        // a refund keeps its postings: every amount that is not zero is posted, whatever its sign
        std::vector<ZalktisIeraksts> ieraksti{{savi ? deb : k[no], savi ? kred : k[no + 1], a1}};
        // The VAT posting is added for a payment with SANEM_IZR 1, unless the client is flagged in
        // NAVAPGRNOD, and for every divided one. It chooses its accounts separately from the main
        // posting.
        if ((puse == 1 && arPvn && F("NAVAPGRNOD").asString() != QLatin1String("T")) || dalit)
            ieraksti.push_back({saviPvn ? pD : k[no + 2], saviPvn ? pK : k[no + 3], a2});
        if (ZalktisMarkejams(w, g, d.sagatavots, ieraksti)) {
            atzime(isn);
            ++skaits;
        } else {
            bezKontiem << F("APMAKS_DAT").asDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                              g.partneris;
        }
        p.tick();
    }
    // Called once after the loop, when the last written payment has been handed to atzime.
    atzime.pabeigt();
    return skaits;
}

// Writes the returns not yet exported, in both directions: goods sent back to a supplier and goods
// taken back from a buyer. The amounts are split by rate and, for a return in another currency,
// converted and moved to the currency accounts. Marking and bezKontiem work as in ZalktisApmaksas.
int ZalktisAtgriesana(db::Connection& c, const ZalktisDarbs& d, xml::XmlTextWriter& w, ui::IProgress& p,
                      QStringList& bezKontiem) {
    auto [nos, kolonnas] = KlientaDokumentaAtlase(QStringLiteral("O_ATGPAV"), d.atlase, d.atlase.agentiAtgr);
    db::Query q(
        c, QStringLiteral(
               "SELECT O_ATGPAV.ISN, O_ATGPAV.DATUMS, O_ATGPAV.NR_PAVADZ, O_ATGPAV.BEZPVNSUMMA, "
               "O_ATGPAV.PVNSUMMA, O_ATGPAV.IEPBEZPVNSUMMA, O_ATGPAV.PREC_DEB, O_ATGPAV.PREC_KRED, "
               "O_ATGPAV.PRPVN_DEB, O_ATGPAV.PRPVN_KRED, O_ATGPAV.FROM_WHAT, O_ATGPAV.ISNODALA, "
               "N_KLIENT.GNOS AS KLIENTS, N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.ADRESE FROM O_ATGPAV "
               "JOIN N_KLIENT ON N_KLIENT.ISN = O_ATGPAV.ISKLIENT JOIN N_DEPART ON N_DEPART.ISN = "
               "O_ATGPAV.ISNODALA WHERE (O_ATGPAV.QUIVO_EXPORT IS NULL OR O_ATGPAV.QUIVO_EXPORT <> 'T') AND "
               "O_ATGPAV.NELEGALIZ <> 'T' AND O_ATGPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
               nos.andSql(kolonnas) + QStringLiteral(" ORDER BY O_ATGPAV.DATUMS, O_ATGPAV.ISN"));
    q.setParam(u"DAT_NO", d.no);
    q.setParam(u"DAT_LIDZ", d.lidz);
    nos.bind(q);
    db::Query linijas(
        c, QStringLiteral("SELECT NODOKLIS, SUM(CENA * DAUDZUMS * (1 + COALESCE(PIECENOJ, 0) / 100)) "
                          "FROM O_ATGPRC WHERE ISATGPAV = :ISN GROUP BY NODOKLIS"));
    const KontuTabula konti(c, QStringLiteral("O_ATGRKONTI"));
    sorvelt::Atzime atzime(c, "O_ATGPAV");
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const auto F = [&q](const char* k) { return q.field(QString::fromLatin1(k)); };
        const int isn = F("ISN").asInt();
        const KontuRinda& kr = konti.Rinda(F("ISNODALA").asInt());
        const auto K = [&kr](const QString& k) { return kr.value(k); };
        // Picks the family of table columns by the direction of the return; the rate and side are
        // appended later, for example PIEG_18_D or IZR_5_PVN_K.
        const QString gim = F("FROM_WHAT").asInt() == 1 ? QStringLiteral("PIEG_") : QStringLiteral("IZR_");
        // the lines' sums at 0 and 12 %, unrounded
        double n0 = 0, n12 = 0, v12 = 0;
        // ZalktisLinijas is not used here because it rounds its sums; in this step the rounding is
        // left to ieraksts, after the subtraction from the header totals.
        linijas.setParam(u"ISN", isn);
        for (linijas.open(); !linijas.eof(); linijas.next()) {
            const int likme = int(std::lround(linijas.field(0).asDouble()));
            if (likme == 0) n0 = linijas.field(1).asDouble();
            if (likme == 12) {
                n12 = linijas.field(1).asDouble();
                v12 = n12 * 12 / 100;
            }
        }
        linijas.close();
        QString valuta;
        const double R = AtgriesanasValutasKurss(c, isn, valuta);
        if (valuta.isEmpty()) valuta = QStringLiteral("EUR");
        // A rate of 0 comes from a return without lines and is treated like 1, as euro, which also
        // keeps it out of the division below.
        const bool arzemju = R != 0 && R != 1;
        const QString precD = F("PREC_DEB").asString(), precK = F("PREC_KRED").asString();
        const QString pvnD = F("PRPVN_DEB").asString(), pvnK = F("PRPVN_KRED").asString();
        const bool saviPrec = ZalktisAbi(precD, precK), saviPvn = ZalktisAbi(pvnD, pvnK);
        // an amount of the goods or VAT in the return's currency on its foreign pair, in euro beside it
        std::vector<ZalktisIeraksts> ieraksti;
        // Takes an amount in euro and rounds it to cents. With a foreign rate it is divided by R,
        // and both accounts are replaced by the row's currency pair, even if the return has its
        // own. At R = 1.25 an amount of 100.00 becomes 80.00 in the currency, with 80.00 × 1.25 =
        // 100.00 beside it as the euro amount.
        const auto ieraksts = [&](double summa, QString deb, QString kred, const char* valDeb,
                                  const char* valKred) {
            double v = r2(summa);
            if (arzemju) {
                v /= R;
                deb = K(QLatin1String(valDeb));
                kred = K(QLatin1String(valKred));
            }
            ieraksti.push_back({deb, kred, v, arzemju ? v * R : v});
        };
        // The standard-rate part is again the remainder, and it is added even when it is zero,
        // because ZalktisMarkejams skips zero amounts. The return's own accounts are used only for
        // this part and for its VAT; the 12 % and 0 % parts go by the table.
        ieraksts(F("BEZPVNSUMMA").asDouble() - n0 - n12, saviPrec ? precD : K(gim + QStringLiteral("18_D")),
                 saviPrec ? precK : K(gim + QStringLiteral("18_K")), "PIEGVAL_21_D", "PIEGVAL_21_K");
        if (n12 != 0)
            ieraksts(n12, K(gim + QStringLiteral("5_D")), K(gim + QStringLiteral("5_K")), "PIEGVAL_5_D",
                     "PIEGVAL_5_K");
        // the 0 % goods post on the standard rate's accounts in euro
        if (n0 != 0)
            ieraksts(n0, K(gim + QStringLiteral("18_D")), K(gim + QStringLiteral("18_K")), "PIEGVAL_0_D",
                     "PIEGVAL_0_K");
        ieraksts(F("PVNSUMMA").asDouble() - v12, saviPvn ? pvnD : K(gim + QStringLiteral("18_PVN_D")),
                 saviPvn ? pvnK : K(gim + QStringLiteral("18_PVN_K")), "PIEGVAL_21_PVN_D",
                 "PIEGVAL_21_PVN_K");
        if (v12 != 0)
            ieraksts(v12, K(gim + QStringLiteral("5_PVN_D")), K(gim + QStringLiteral("5_PVN_K")),
                     "PIEGVAL_5_PVN_D", "PIEGVAL_5_PVN_K");
        // the cost of goods taken back from a buyer, in euro, on its own pair
        if (F("FROM_WHAT").asInt() == 2) {
            const double iep = r2(F("IEPBEZPVNSUMMA").asDouble());
            ieraksti.push_back(
                {K(QStringLiteral("IEP_D")), K(QStringLiteral("IEP_K")), iep, arzemju ? iep * R : iep});
        }
        ZalktisGalva g;
        g.isn = isn;
        g.datums = F("DATUMS").asDateTime();
        g.nosaukums = QStringLiteral("Preču pavadzīme-rēķins (atgr.)");
        g.numurs = F("NR_PAVADZ").asString();
        g.pamatojums = QStringLiteral("Zovade atgriešana");
        g.valuta = valuta;
        g.partneris = F("KLIENTS").asString();
        g.regNr = F("REGNR").asString();
        g.pvnNr = F("PVNKODS").asString();
        g.adrese = F("ADRESE").asString();
        // The currency is passed twice, in the header and as an argument, because the postings do
        // not read it from the header; the two must stay the same.
        if (ZalktisMarkejams(w, g, d.sagatavots, ieraksti, valuta)) {
            atzime(isn);
            ++skaits;
        } else {
            // The return is named by its number and stays unmarked, so it is selected again once
            // its accounts are filled in.
            bezKontiem << g.numurs.trimmed();
        }
        p.tick();
    }
    atzime.pabeigt();
    return skaits;
}

// Writes the transfers between departments not yet exported. The sending department takes the
// place of the partner, with its name, registration numbers and address. A transfer has up to four
// postings: the goods and VAT at purchase value, then both at the transfer's own value.
int ZalktisParvietosana(db::Connection& c, const ZalktisDarbs& d, xml::XmlTextWriter& w, ui::IProgress& p,
                        QStringList& bezKontiem) {
    db::Condition nos;
    db::ColumnList kolonnas;
    // Only the sending departments restrict the transfers; the rest of the selection in d.atlase
    // is not applied here.
    nos.add(d.atlase.nodalasNo);
    kolonnas.add(QStringLiteral("ISNODALANO"), QStringLiteral("O_PARPAV.ISNODALANO"));
    db::Query q(
        c,
        QStringLiteral(
            "SELECT O_PARPAV.ISN, O_PARPAV.DATUMS, O_PARPAV.NR_PAVADZ, O_PARPAV.PZ_SERIJA, "
            "O_PARPAV.IEPBEZPVNSUMMA, O_PARPAV.IEPPVNSUMMA, O_PARPAV.BEZPVNSUMMA, O_PARPAV.PVNSUMMA, "
            "O_PARPAV.IEP_D, O_PARPAV.IEP_K, O_PARPAV.IEPPVN_D, O_PARPAV.IEPPVN_K, O_PARPAV.PREC_DEB, "
            "O_PARPAV.PREC_KRED, O_PARPAV.PRPVN_DEB, O_PARPAV.PRPVN_KRED, O_PARPAV.ISNODALANO AS "
            "ISNODALA, N_DEPART.GNOS AS KLIENTS, N_DEPART.REGNR, N_DEPART.NODOKLA_NR, N_DEPART.ADRESE "
            "FROM O_PARPAV JOIN N_DEPART ON N_DEPART.ISN = O_PARPAV.ISNODALANO WHERE "
            "(O_PARPAV.QUIVO_EXPORT IS NULL OR O_PARPAV.QUIVO_EXPORT <> 'T') AND O_PARPAV.NELEGALIZ <> 'T' "
            "AND O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ") +
            nos.andSql(kolonnas) + QStringLiteral(" ORDER BY O_PARPAV.DATUMS, O_PARPAV.ISN"));
    q.setParam(u"DAT_NO", d.no);
    q.setParam(u"DAT_LIDZ", d.lidz);
    nos.bind(q);
    const KontuTabula konti(c, QStringLiteral("O_PARVKONTI"));
    sorvelt::Atzime atzime(c, "O_PARPAV");
    int skaits = 0;
    for (q.open(); !q.eof(); q.next()) {
        const auto F = [&q](const char* k) { return q.field(QString::fromLatin1(k)); };
        const int isn = F("ISN").asInt();
        const KontuRinda& kr = konti.Rinda(F("ISNODALA").asInt());
        std::vector<ZalktisIeraksts> ieraksti;
        // Adds one posting from column names: the amount, the waybill's own pair, and the pair of
        // the account row used when the own one is incomplete. Zero amounts are added too and are
        // skipped at writing.
        const auto ieraksts = [&](const char* summa, const char* savsD, const char* savsK,
                                  const char* rindasD, const char* rindasK) {
            const QString sd = F(savsD).asString(), sk = F(savsK).asString();
            const bool savi = ZalktisAbi(sd, sk);
            ieraksti.push_back({savi ? sd : kr.value(QLatin1String(rindasD)),
                                savi ? sk : kr.value(QLatin1String(rindasK)), r2(F(summa).asDouble())});
        };
        ieraksts("IEPBEZPVNSUMMA", "IEP_D", "IEP_K", "IEP_D", "IEP_K");
        // The waybill and the account table spell this pair differently, IEPPVN_D against
        // IEP_PVN_D, which is why both sets of names are passed.
        ieraksts("IEPPVNSUMMA", "IEPPVN_D", "IEPPVN_K", "IEP_PVN_D", "IEP_PVN_K");
        ieraksts("BEZPVNSUMMA", "PREC_DEB", "PREC_KRED", "PARD_D", "PARD_K");
        ieraksts("PVNSUMMA", "PRPVN_DEB", "PRPVN_KRED", "PARD_PVN_D", "PARD_PVN_K");
        ZalktisGalva g;
        g.isn = isn;
        g.datums = F("DATUMS").asDateTime();
        g.nosaukums = QStringLiteral("Pārvietošanas pavadzīme");
        // Unlike in the waybill steps above, the series becomes part of the number and Rezerve1
        // stays empty. Trimming removes the leading space when there is no series.
        g.numurs = (F("PZ_SERIJA").asString() + QLatin1Char(' ') + F("NR_PAVADZ").asString()).trimmed();
        g.pamatojums = QStringLiteral("Zovade pārvietošana");
        g.partneris = F("KLIENTS").asString();
        g.regNr = F("REGNR").asString();
        g.pvnNr = F("NODOKLA_NR").asString();
        g.adrese = F("ADRESE").asString();
        if (ZalktisMarkejams(w, g, d.sagatavots, ieraksti)) {
            atzime(isn);
            ++skaits;
        } else {
            bezKontiem << g.numurs;
        }
        p.tick();
    }
    atzime.pabeigt();
    return skaits;
}

} // namespace

// Runs the selected steps into one file and one database transaction. Every step writes to the
// same XML writer, so the documents stand in the file in the order of the table below. An
// exception from any step leaves before both commits, so neither the file nor the marks are
// completed.
ZalktisRezultats EksportetUzZalkti(db::Connection& c, const Lietotajs& l, const ZalktisDarbs& d,
                                   ui::IProgress& p) {
    // Comes first, before the folder is resolved, the file opened or a document marked.
    PrasitTiesibas(l, RakstitajaVeids::Horizon, Darbiba::Labot);
    const QString mape = EksportaMape(d.cels);
    ZalktisRezultats r;
    r.fails = QDir(mape).filePath(QStringLiteral("Zalktis.xml"));
    xml::XmlTextWriter w(r.fails, xml::Encoding::Utf8);
    // The mark has to be the very first bytes of the file, so it precedes the declaration.
    w.byteOrderMark();
    w.declaration();
    w.open(0, QStringLiteral("Root"));
    w.open(4, QStringLiteral("FailaPase"));
    w.element(8, QStringLiteral("Pamats"), QStringLiteral("Zalktis"));
    w.element(8, QStringLiteral("DatuAvots"), QStringLiteral("frmZalktis_Dokumentu_Eksports"));
    w.element(8, QStringLiteral("Versija"), QStringLiteral("170"));
    w.close(4, QStringLiteral("FailaPase"));
    // Opened before the first step, so the marks of all the steps are kept or dropped together.
    db::SaveScope save(c);
    // The lambdas hold references to c, d, w, p and r, which is sound because they run only inside
    // this function. The receiving and issued steps take no bezKontiem: they write every waybill
    // they select.
    const struct {
        bool atzimets;
        const char* nosaukums;
        std::function<int()> solis;
    } soli[] = {
        {d.sanemsana, "Saņemšanas pavadzīmes", [&] { return ZalktisSanemsana(c, d, w, p); }},
        {d.izrakstisana, "Izrakstītās pavadzīmes", [&] { return ZalktisIzrakstisana(c, d, w, p); }},
        {d.apmaksas, "Pavadzīmju apmaksas", [&] { return ZalktisApmaksas(c, d, w, p, r.bezKontiem); }},
        {d.atgriesana, "Atgrieztās pavadzīmes", [&] { return ZalktisAtgriesana(c, d, w, p, r.bezKontiem); }},
        {d.parvietosana, "Pārvietošanas pavadzīmes",
         [&] { return ZalktisParvietosana(c, d, w, p, r.bezKontiem); }}};
    for (const auto& s : soli) {
        if (!s.atzimets) continue;
        p.line(QString::fromUtf8(s.nosaukums));
        p.setRange(0);
        // Each step returns the documents it wrote, so those listed in bezKontiem are not in the
        // total.
        r.dokumenti += s.solis();
    }
    w.close(0, QStringLiteral("Root"));
    // Placed ahead of both commits: if it throws, the file is not finished and no mark is kept.
    p.check();
    // the file whole before the marks are kept
    w.commit();
    // In the opposite order a file that failed to complete would leave its payments, returns and
    // transfers marked, and later runs would pass them over.
    save.commit();
    return r;
}
