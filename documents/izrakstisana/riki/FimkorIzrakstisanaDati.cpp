/*
 * Prices timber lines from a buyer's special prices and writes them into a sales waybill together
 * with a second document, either a receiving waybill or transfers between departments. The usual
 * path goes from picking an order, through FimkorIeladetRindas and the totals of FimkorAprekinat,
 * to FimkorSaglabat. The key of the special price, stored as text in PRECKOMENT, ties a line to
 * its rows in the documents, so a later load or save finds the same rows again. The remaining
 * functions read names and settings and spread the transport costs of an order over the lines.
 */
#include "documents/izrakstisana/riki/FimkorIzrakstisanaDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/TO_parpavTable.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

// The percentage is taken from the sales price and the agent's supplement together, and transport
// comes off after it. With price 100, supplement 10, deduction 5 % and transport 4 the result is
// 110 - 5.5 - 4 = 100.5.
double FimkorRinda::IepirkumaCena() const {
    const double pa = PardCena + AgentaPiemaksa;
    return pa - pa / 100 * IeturejumiProc - TranspParM3;
}

// Sums stay unrounded through the loop and are rounded once at the end, so the rounding
// differences of single lines do not add up. `pvn` is a percentage.
FimkorKopsummas FimkorAprekinat(const std::vector<FimkorRinda>& rindas, double pvn, bool piegPersona) {
    FimkorKopsummas k;
    double iep = 0;
    for (const FimkorRinda& r : rindas) {
        const double q = r.Daudzums, p = r.PardCena, a = r.AgentaPiemaksa;
        k.KopaM3 += q;
        k.KopaPardSumma += r.PardSumma();
        iep += r.IepSumma();
        // A rate of 0 marks a line whose price was not converted; the threshold keeps it out of
        // the division and so out of the currency total. Price 140, quantity 10 and rate 0.7 add
        // 2000.
        if (r.ValKurss > 0.0000001) k.ValSumma += p * q / r.ValKurss;
        // lines priced at 1 or less are not timber the transport is charged for
        if (p > 1) {
            k.KopaM3ArCenu += q;
            k.KopaTransports += r.TranspParM3 * q;
        }
        // The same deduction as in IepirkumaCena, times the quantity: (100 + 10) / 100 * 5 * 2
        // gives 11 for 2 m3. Both formulas must change together, or the total of deductions no
        // longer explains the purchase sum.
        k.KopaIeturejumi += (p + a) / 100 * r.IeturejumiProc * q;
        k.KopaPiemaksas += a * q;
    }
    k.KopaIepSumma = core::roundMoney(iep);
    k.PardSumma = core::roundMoney(k.KopaPardSumma);
    // Tax is taken from the unrounded total, while the sum with tax below adds the two rounded
    // figures, so the displayed parts always add up to the displayed whole.
    k.PardPVN = core::roundMoney(k.KopaPardSumma * pvn / 100);
    k.PardArPVN = k.PardSumma + k.PardPVN;
    k.PardSummaVal = core::roundMoney(k.ValSumma);
    k.PardPVNVal = core::roundMoney(k.ValSumma * pvn / 100);
    k.PardArPVNVal = k.PardSummaVal + k.PardPVNVal;
    // A supplier flagged as a person adds no purchase tax. For others the base is the already
    // rounded purchase sum, unlike the sales tax above.
    k.KopaIepPVN = piegPersona ? 0 : core::roundMoney(k.KopaIepSumma * pvn / 100);
    k.IepArPVN = k.KopaIepSumma + k.KopaIepPVN;
    // Without any volume the averages keep their initial values and IrVidejas is not set, which
    // tells the caller that there is nothing to show.
    if (k.KopaM3 != 0) {
        k.IrVidejas = true;
        k.IepVidCena = k.KopaIepSumma / k.KopaM3;
        k.PardVidCena = k.KopaPardSumma / k.KopaM3;
        k.PardVidCenaVal = k.ValSumma / k.KopaM3;
        // The divisor is the whole volume, including lines that carry no transport. With 10 m3 at
        // transport 5 and 2 m3 priced at 1 the average is 50 / 12 = 4.167.
        k.TranspM3 = core::roundHalfAway(k.KopaTransports / k.KopaM3, 3);
    }
    return k;
}

// Returns the price for the sales line and the rate that produced it. An empty price currency
// counts as euro, and currency codes are compared trimmed and in upper case. `kurss` is called
// only when a conversion is needed. A price of 100 in USD at rate 0.9 on a waybill in EUR gives
// {90, 0.9}, and on a waybill in USD it gives {100, 0}.
FimkorCena FimkorPardCena(double cena1, const QString& valuta, const QString& pavadzVal,
                          const std::function<double(const QString&)>& kurss) {
    const QString v = valuta.trimmed().toUpper(), w = pavadzVal.trimmed().toUpper();
    const bool eiro = v.isEmpty() || v == QLatin1String("EUR");
    // With no waybill currency the price is still converted, but the rate goes back as 0, so
    // FimkorAprekinat adds nothing to the currency total for this line.
    if (w.isEmpty()) return {eiro ? cena1 : cena1 * kurss(v), 0};
    if (eiro || v == w) return {cena1, 0};
    const double k = kurss(v);
    return {cena1 * k, k};
}

// The cut at 50 characters falls on the end, so a long route costs the order number first. The
// three separators and a full date take 19 characters, which leaves 31 for the route, the CAV
// number and the order number.
QString FimkorPasutijums::Apraksts() const {
    const QString sep = QStringLiteral(" / ");
    return (Marsruts + sep + CavNr + sep + Datums.toString(QStringLiteral("dd.MM.yyyy")) + sep + Numurs)
        .left(50);
}

std::vector<FimkorPasutijums> FimkorPasutijumi(db::Connection& c, int pircejs) {
    std::vector<FimkorPasutijums> r;
    db::Query q(
        c, QStringLiteral("SELECT ISN, NR_PAVADZ, DATUMS, ISKLIENT_OTRS, MARSRUTS_UZ, TRANSP_VEIDS, CAV_NR "
                          "FROM O_PASPAV WHERE ISKLIENT = :K ORDER BY DATUMS DESC, NR_PAVADZ"));
    q.setParam(u"K", pircejs);
    // The initialiser follows the member order of the struct, not that of the SELECT: the CAV
    // number (column 6) comes before the transport type (column 5). A new column must be placed in
    // both orders.
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asString(), q.field(2).asDate(), q.field(3).asInt(),
                     q.field(4).asString(), q.field(6).asString(), q.field(5).asInt()});
    return r;
}

// Looks for a document already made for the order, first among the receiving waybills and then
// among the transfers. EsosasPZVeids tells which was found, 1 or 2, and keeps its initial value
// when there is none. The later save uses it to decide between adding to that document and making
// a new one.
FimkorIzvele FimkorIzveletiesPasutijumu(db::Connection& c, const FimkorPasutijums& p,
                                        const QDate& sanemDatums) {
    FimkorIzvele z;
    z.Piegadatajs = p.Piegadatajs;
    {
        db::Query k(c, QStringLiteral("SELECT GNOS, KONSIGN, PERSONA FROM N_KLIENT WHERE ISN = :K"));
        k.setParam(u"K", p.Piegadatajs);
        k.open();
        // An unknown supplier is not an error here: the name, the consignment days and the person
        // flag keep their initial values.
        if (!k.eof()) {
            z.PiegadatajaNosaukums = k.field(0).asString();
            z.KonsignDienas = k.field(1).asInt();
            z.PiegPersona = k.field(2).asString().trimmed() == QLatin1String("T");
        }
    }
    z.SanemDatums = sanemDatums;
    db::Query s(c, QStringLiteral("SELECT FIRST 1 ISN, NR_PAVADZ, DAT_SANEM, APM_LIDZ FROM O_PAVADZ WHERE "
                                  "ISKLIENT = :K AND PASUT_NR = :NR ORDER BY ISN"));
    s.setParam(u"K", p.Piegadatajs).setParam(u"NR", p.Numurs);
    s.open();
    // A receiving waybill that exists brings its own number, receiving date and payment term;
    // these replace the date passed in, and the consignment days are not applied again.
    if (!s.eof()) {
        z.EsosaPZ = s.field(0).asInt();
        z.SanemNr = s.field(1).asString();
        z.SanemDatums = s.field(2).asDate();
        z.ApmaksatLidz = s.field(3).asDate();
        z.EsosasPZVeids = 1;
        return z;
    }
    // The payment term counts from the receiving date: 1 March with 30 consignment days gives 31
    // March.
    z.ApmaksatLidz = sanemDatums.addDays(z.KonsignDienas);
    db::Query t(
        c, QStringLiteral("SELECT FIRST 1 ISN, NR_PAVADZ FROM O_PARPAV WHERE PASUT_NR = :NR ORDER BY ISN"));
    t.setParam(u"NR", p.Numurs);
    t.open();
    // The match is by order number alone, without the supplier. Only the key and number are taken,
    // so the dates computed above stay even if the transfer carries another date.
    if (!t.eof()) {
        z.EsosaPZ = t.field(0).asInt();
        z.SanemNr = t.field(1).asString();
        z.EsosasPZVeids = 2;
    }
    return z;
}

// Gives one line per special price of the buyer, so a product with two special prices appears
// twice. Quantities and prices saved earlier are laid over the special price data, which lets the
// window reopen a waybill with its former contents.
std::vector<FimkorRinda> FimkorIeladetRindas(db::Connection& c, const FimkorIelade& i,
                                             const FimkorFiltrs& f) {
    db::Condition cond;
    cond.add(QStringLiteral("ISKLIENT"), db::Op::Equal, {i.Pircejs});
    // Comparing with the start of the next day keeps prices that begin on the waybill date at any
    // hour: for 15 March the limit is below 16 March 00:00.
    cond.add(QStringLiteral("DAT_NO"), db::Op::Less, {i.IzrDatums.addDays(1)});
    const auto vertibas = [](const QStringList& l) {
        std::vector<db::Value> r;
        for (const QString& s : l)
            r.emplace_back(s.trimmed());
        return r;
    };
    // An empty filter list adds no condition and so means all articles, not none.
    if (!f.Artikuli2.isEmpty()) cond.add(QStringLiteral("ARTIKULS2"), db::Op::In, vertibas(f.Artikuli2));
    if (!f.Artikuli3.isEmpty()) cond.add(QStringLiteral("ARTIKULS3"), db::Op::In, vertibas(f.Artikuli3));
    // The conditions use plain column names; this list maps them to the aliases S and P of the
    // query below. A condition on a new column needs its entry here.
    db::ColumnList kol;
    kol.add(QStringLiteral("ISKLIENT"), QStringLiteral("S.ISKLIENT"))
        .add(QStringLiteral("DAT_NO"), QStringLiteral("S.DAT_NO"))
        .add(QStringLiteral("ARTIKULS2"), QStringLiteral("P.ARTIKULS2"))
        .add(QStringLiteral("ARTIKULS3"), QStringLiteral("P.ARTIKULS3"));
    // each line's first sales line and (for an existing receiving waybill) receiving line of its
    // special price, joined in the one query
    db::Query q(
        c,
        QStringLiteral(
            "SELECT P.ISN, P.ARTIKULS, P.GNOS, P.NODOKLIS, S.CENA_1, S.ISN, S.VALUTA, O.DAUDZUMS, O.CENA, "
            "R.ISN, R.PIEMAKSA, R.IETUREJUMI, R.TRANSP_M3, R.PRECKOMENT2 FROM O_SPECCENAS S JOIN N_KLPREC P "
            "ON P.ISN = S.ISPRECE LEFT JOIN O_PRCOUT O ON O.ISN = (SELECT FIRST 1 X.ISN FROM O_PRCOUT X "
            "WHERE X.ISPAVOUT = :IZR AND X.ISPRECE = P.ISN AND X.PRECKOMENT = CAST(S.ISN AS VARCHAR(20)) "
            "ORDER BY X.ISN) LEFT JOIN O_PRECE R ON R.ISN = (SELECT FIRST 1 Y.ISN FROM O_PRECE Y WHERE "
            "Y.ISPAVADZ = :SAN AND Y.ISPRECE = P.ISN AND Y.PRECKOMENT = CAST(S.ISN AS VARCHAR(20)) ORDER "
            "BY Y.ISN) WHERE ") +
            cond.sql(kol) + QStringLiteral(" ORDER BY P.GNOS, P.ARTIKULS, S.ISN"));
    // The values go in through the same Condition object that wrote the SQL text, so no condition
    // may be added between the two steps.
    cond.bind(q);
    q.setParam(u"IZR", i.Pavadzime);
    // For anything but a receiving waybill NULL is bound. No ISPAVADZ equals NULL, so the left
    // join finds no receiving line and the line still comes back.
    q.setParam(u"SAN", i.EsosasPZVeids == 1 ? db::Value(i.EsosaPZ) : db::Value());
    // Rates are those of `Sodien`, not of the waybill date used in the price condition.
    const auto kurss = [&](const QString& v) { return ValutasKurss(c, v, i.Sodien); };
    std::vector<FimkorRinda> r;
    for (q.open(); !q.eof(); q.next()) {
        FimkorRinda x;
        x.Prece = q.field(0).asInt();
        x.Artikuls = q.field(1).asString();
        x.Nosaukums = q.field(2).asString();
        x.Nodoklis = q.field(3).asDouble();
        x.Cena1 = q.field(4).asDouble();
        x.SpecCena = q.field(5).asInt();
        x.Valuta = q.field(6).asString();
        x.Daudzums = q.field(7).asDouble();
        // A price of 0 counts as no saved price, and the line then takes the price worked out from
        // its special price.
        const double cena = q.field(8).asDouble();
        // a saved sales line keeps its price; the currency rate follows the currencies all the same
        const FimkorCena fc = FimkorPardCena(x.Cena1, x.Valuta, i.PavadzVal, kurss);
        x.PardCena = cena != 0 ? cena : fc.Cena;
        x.ValKurss = fc.ValKurss;
        // A key of 0 means that the join found no receiving line; the supplement, deduction,
        // transport and comment then keep their initial values.
        if (q.field(9).asInt() != 0) {
            // stored as text in the receiving lines, by other windows too: either decimal separator
            x.AgentaPiemaksa = core::toNumber(q.field(10).asString());
            x.IeturejumiProc = core::toNumber(q.field(11).asString());
            x.TranspParM3 = core::toNumber(q.field(12).asString());
            x.PrecKoment2 = q.field(13).asString();
        }
        r.push_back(x);
    }
    return r;
}

// `kurs` 3 reads ARTIKULS3 and any other value reads ARTIKULS2. The column name is put into the
// text because an SQL parameter cannot stand for an identifier; only these two literals reach it.
QStringList FimkorArtikuli(db::Connection& c, int kurs) {
    const QString kol = kurs == 3 ? QStringLiteral("ARTIKULS3") : QStringLiteral("ARTIKULS2");
    QStringList r;
    db::Query q(
        c, QStringLiteral("SELECT DISTINCT %1 FROM N_KLPREC WHERE %1 IS NOT NULL AND %1 <> '' ORDER BY 1")
               .arg(kol));
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString();
    return r;
}

QStringList FimkorKomentari(db::Connection& c) {
    QStringList r;
    db::Query q(c, QStringLiteral(
                       "SELECT DISTINCT PRECKOMENT2 FROM O_PRECE WHERE PRECKOMENT2 IS NOT NULL ORDER BY 1"));
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString();
    return r;
}

QString FimkorKlientaNosaukums(db::Connection& c, int klients) {
    return db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_KLIENT WHERE ISN = :K"),
                               {{"K", klients}});
}

// GEN_ID with step 0 reads the generator without moving it, so nothing is reserved: two calls with
// no insert between them return the same number. N_ISI only supplies a row to select from.
qint64 FimkorNakamaisNumurs(db::Connection& c) {
    return db::scalar<qint64>(c, QStringLiteral("SELECT FIRST 1 GEN_ID(O_PAVADZGEN, 0) FROM N_ISI"));
}

FimkorIestatijumi FimkorLasitIestatijumus(db::Connection& c) {
    FimkorIestatijumi r;
    db::Query q(c,
                QStringLiteral("SELECT FIRST 1 ISPREC_KOKMATTRANSP, ISPREC_KOKMATTRANSP2, ISKOKMATPRECGRUP1 "
                               "FROM N_ISI2"));
    q.open();
    // Without a settings row the defaults go back. FimkorTransportaParrekins refuses each setting
    // that is 0 with a message of its own.
    if (q.eof()) return r;
    r.Transp1 = q.field(0).asInt();
    r.Transp2 = q.field(1).asInt();
    r.IzmaksuGrupa = q.field(2).asInt();
    return r;
}

namespace {

const QString fkPiezime = QStringLiteral("Fimkor Izrakstīšanas logs");

// Builds a refusal: the message for the user and, where one control is to blame, its object name
// so that the caller can move the focus there.
FimkorSaglabasanasRezultats fkAtteikt(const QString& teksts, const QString& fokuss = {}) {
    return {false, teksts, fokuss};
}

// A row's key and quantity by the prepared lookup `q`, 0 when there is none.
std::pair<int, double> fkRinda(db::Query& q, const db::Params& p) {
    // Returns the key and the stored quantity. The 0 for a missing row lets the caller work out a
    // stock change as a plain difference for new and existing lines alike.
    q.setParams(p);
    q.open();
    const std::pair<int, double> r = q.eof()
                                         ? std::pair<int, double>{0, 0}
                                         : std::pair<int, double>{q.field(0).asInt(), q.field(1).asDouble()};
    // The same prepared query serves the next line, so its result set must be closed before it is
    // opened again.
    q.close();
    return r;
}

// The header data of a document that a stock movement needs. NodalaUz has a meaning for transfers
// only; the queries for other documents select 0 in its place.
struct FkGalva {
    int Nodala = 0, NodalaUz = 0;
    QDate Datums;
    QString Nelegaliz;
};

// The SQL must take the key as :H and return four columns in this order: department, target
// department, date, NELEGALIZ. A missing header gives an empty FkGalva, not an error.
FkGalva fkGalva(db::Connection& c, const QString& sql, int isn) {
    db::Query q(c, sql);
    q.setParam(u"H", isn);
    q.open();
    FkGalva g;
    if (q.eof()) return g;
    g.Nodala = q.field(0).asInt();
    g.NodalaUz = q.field(1).asInt();
    g.Datums = q.field(2).asDate();
    // Any value but T, a blank included, becomes F, so the stock procedure gets one of two values.
    g.Nelegaliz =
        q.field(3).asString().trimmed() == QLatin1String("T") ? QStringLiteral("T") : QStringLiteral("F");
    return g;
}

// An insert reports failure by leaving its key at 0. Throwing here ends the whole save block, so
// no later line or document is written on top of a missing one.
void fkNeizdevas(int atslega, const QString& teksts) {
    if (atslega == 0) throw core::Error(teksts);
}

} // namespace

// Needs the right to create sales waybills and at least one of the two rights for the second
// document. Which of these is needed is known only after the kind is chosen, so FimkorSaglabat
// checks again then.
bool FimkorVarSaglabat(const Lietotajs& l) {
    return VarRakstit(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns) &&
           (VarRakstit(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns) ||
            VarRakstit(l, RakstitajaVeids::Parvietosana, Darbiba::Jauns));
}

// Works in three stages: checks that refuse with a message, the question about the second
// document, then the writing. Nothing is written before all checks have passed. Failures during
// the writing leave as exceptions, not as a refusal result.
FimkorSaglabasanasRezultats FimkorSaglabat(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                           const FimkorSaglabasana& s, const std::vector<FimkorRinda>& rindas,
                                           const std::function<FimkorOtraisDokuments()>& jautat) {
    // the sales waybill takes new lines whichever document comes beside it
    if (!VarRakstit(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns))
        return fkAtteikt(AtteikumaZina(RakstitajaVeids::Izrakstisana, Darbiba::Jauns));
    // The sales right was confirmed just above, so a refusal here means that the rights for both
    // kinds of second document are lacking; the message speaks of the receiving one.
    if (!FimkorVarSaglabat(l)) return fkAtteikt(AtteikumaZina(RakstitajaVeids::Sanemsana, Darbiba::Jauns));
    if (s.SanemNr.trimmed().isEmpty())
        return fkAtteikt(TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("MakePavadzKontrole2"),
                                       QStringLiteral("Nav ievadīts pavadzīmes numurs !!!")),
                         QStringLiteral("shSanemPZNr"));
    // Equal dates pass; only a receiving date later than the sales date is refused. The date shown
    // in the message is the sales date.
    if (s.IzrDatums < s.SanemDatums)
        return fkAtteikt(
            QStringLiteral("Saņemšanas pavadzīmes datums nedrīkst būt pēc izrakstīšanas datuma !!!(") +
                s.IzrDatums.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(')'),
            QStringLiteral("SanemDatums"));
    if (s.Piegadatajs == 0) return fkAtteikt(QStringLiteral("Pasūtījumā nav ievadīts preču piegādātājs !!!"));
    if (!DienaNavBloketa(c, s.SanemDatums))
        return fkAtteikt(QStringLiteral("Datums ir bloķēts !!!"), QStringLiteral("SanemDatums"));
    // Both values are needed later: the order is marked as used in the save, and the CAV number is
    // written into the waybill headers.
    if (s.Pasutijums == 0 || s.CavNr.trimmed().isEmpty())
        return fkAtteikt(QStringLiteral("Pasūtījumā nav ievadīts CAV numurs !!!"),
                         QStringLiteral("cmbPasutNr"));
    // the sales waybill's own locks, as every change of its lines checks them
    const BlokaTeksti bt = LabosanasBlokaTeksti();
    const QString bloks = PavadzimesBloks(c, s.Pavadzime, bt);
    if (!bloks.isEmpty()) return fkAtteikt(bloks);
    // the order's document made earlier gets lines too: its locks hold as well
    if (s.EsosaPZ > 0 && s.EsosasPZVeids > 0) {
        db::Query q(c, s.EsosasPZVeids == 1
                           ? QStringLiteral("SELECT DAT_SANEM, PZ_BLOK FROM O_PAVADZ WHERE ISN = :H")
                           : QStringLiteral("SELECT DATUMS, PZ_BLOK FROM O_PARPAV WHERE ISN = :H"));
        q.setParam(u"H", s.EsosaPZ);
        q.open();
        // If the document is no longer there, the query is at its end and neither lock applies.
        if (!q.eof() && !DienaNavBloketa(c, q.field(0).asDate())) return fkAtteikt(bt.Diena);
        if (!q.eof() && q.field(1).asString().trimmed() == QLatin1String("T")) return fkAtteikt(bt.Bloks);
    }

    FimkorOtraisDokuments otrs;
    otrs.Veids = s.EsosasPZVeids;
    // The question comes only when the order has no document yet, and it stands outside the save
    // block so that a repeated save does not ask again. Answer 0 leaves with an empty result: no
    // message and nothing written.
    if (s.EsosasPZVeids == 0) {
        otrs = jautat();
        if (otrs.Veids == 0) return {};
    }
    if (otrs.Veids == 1 && !VarRakstit(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns))
        return fkAtteikt(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("FimkorTiesibas1"),
                                       QStringLiteral("Jums nav tiesību veidot saņemšanas pavadzīmes !!!")));
    if (otrs.Veids == 2 && !VarRakstit(l, RakstitajaVeids::Parvietosana, Darbiba::Jauns))
        return fkAtteikt(
            TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("ParvietotVisuTiesibas"),
                          QStringLiteral("Jums nav tiesību veidot pārvietošanas pavadzīmes !!!")));

    // Department, date and flag of the sales waybill are read once here, because the stock
    // movement of each line below needs them.
    const FkGalva izr =
        fkGalva(c, QStringLiteral("SELECT ISNODALA, 0, DATUMS, NELEGALIZ FROM O_PAVOUT WHERE ISN = :H"),
                int(s.Pavadzime));
    // Either of the two client flags makes the newly inserted sales lines carry tax rate 0 in
    // place of the product's own.
    const bool bezPvn =
        db::scalar<int>(
            c,
            QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE "
                           "H.ISN = :H AND (K.NAVAPGRNOD = 'T' OR K.NAVAPGRNOD2 = 'T')"),
            {{"H", s.Pavadzime}}) > 0;

    // a lock conflict on a stock row writes all three documents again from their start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        {
            db::Query q(c, QStringLiteral("UPDATE O_PASPAV SET ATKR_FLAG = 2 WHERE ISN = :P"));
            q.setParam(u"P", s.Pasutijums);
            q.exec();
            db::Query h(c, QStringLiteral(
                               "UPDATE O_PAVOUT SET CAV_NR = :CAV, PVN_REVERSS = 'T', PASUT_NR = :NR WHERE "
                               "ISN = :H"));
            h.setParam(u"CAV", s.CavNr).setParam(u"NR", s.PasutNr).setParam(u"H", s.Pavadzime);
            h.exec();
        }

        // The writers are created inside the repeated block on purpose. After a lock conflict each
        // attempt starts with fresh objects, with no keys or fields left over from the failed one.
        TO_preceTable sanem(c, l, f);
        TO_parpavTable uz(c, l), atpakal(c, l);
        for (TO_parpavTable* w : {&uz, &atpakal}) {
            w->DATUMS = s.SanemDatums;
            w->NR_PAVADZ = s.SanemNr;
            w->KustetAtlikumu = true;
            w->OperacijuPiezimes = fkPiezime;
        }
        // The two transfers mirror each other. With NodalaNo 3 and Nodala 5, `uz` moves the timber
        // from 3 to 5 and `atpakal` moves the product chosen in the answer from 5 to 3.
        uz.ISNODALANO = atpakal.ISNODALAUZ = otrs.NodalaNo;
        uz.ISNODALAUZ = atpakal.ISNODALANO = s.Nodala;
        // Creates the second document only when the order has none. Its key must be set before the
        // line loop, since each line looks up and inserts under it.
        if (s.EsosaPZ < 1) {
            if (otrs.Veids == 1) {
                sanem.BezKludasLoga = true;
                sanem.ISKLIENT = s.Piegadatajs;
                sanem.ISAGENTS = db::scalar<int>(
                    c, QStringLiteral("SELECT ISAGENTS FROM O_PAVOUT WHERE ISN = :H"), {{"H", s.Pavadzime}});
                sanem.ISNODALA = s.Nodala;
                sanem.DAT_SANEM = s.SanemDatums;
                sanem.APM_LIDZ = s.ApmaksatLidz;
                sanem.NR_PAVADZ = s.SanemNr;
                sanem.PASUT_NR = s.PasutNr;
                sanem.CAV_NR = s.CavNr;
                sanem.PVN_REVERSS = QStringLiteral("T");
                sanem.OperacijuPiezimes = fkPiezime;
                sanem.O_PAVADZInsert();
                // The insert leaves its reason in KludasTeksts, and that text becomes the message
                // of the exception.
                fkNeizdevas(sanem.ISPAVADZ, sanem.KludasTeksts);
            } else {
                uz.O_PARPAVInsert();
                fkNeizdevas(uz.ISPARVPAV, QStringLiteral("Neizdevās izveidot pārvietošanas pavadzīmi !!!"));
                atpakal.O_PARPAVInsert();
                fkNeizdevas(atpakal.ISPARVPAV,
                            QStringLiteral("Neizdevās izveidot pārvietošanas pavadzīmi !!!"));
            }
        } else if (otrs.Veids == 1) {
            // Only the key is set: lines are added under the existing header, and its number and
            // dates stay as stored.
            sanem.ISPAVADZ = s.EsosaPZ;
        } else {
            // an existing transfer of the order takes the timber lines only: its direction is its own
            const FkGalva g =
                fkGalva(c,
                        QStringLiteral(
                            "SELECT ISNODALANO, ISNODALAUZ, DATUMS, NELEGALIZ FROM O_PARPAV WHERE ISN = :H"),
                        s.EsosaPZ);
            // These fields replace the ones prepared above, because the stock movements must go to
            // the departments, date and flag that the stored transfer really has.
            uz.ISPARVPAV = s.EsosaPZ;
            uz.ISNODALANO = g.Nodala;
            uz.ISNODALAUZ = g.NodalaUz;
            uz.DATUMS = g.Datums;
            uz.NELEGALIZ = g.Nelegaliz == QLatin1String("T");
        }
        // The return transfer exists only when the pair has just been made. For a transfer found
        // by its order no return document is known here, so no return lines are written.
        const bool atpakalRindas = s.EsosaPZ < 1;
        // the lookups prepared once for all lines
        db::Query sanemRinda(
            c, QStringLiteral("SELECT FIRST 1 ISN, DAUDZUMS FROM O_PRECE WHERE ISPRECE = :P AND "
                              "ISPAVADZ = :H AND PRECKOMENT = :S ORDER BY ISN"));
        db::Query parvRinda(
            c, QStringLiteral("SELECT FIRST 1 ISN, DAUDZUMS FROM O_PARPRC WHERE ISPRECE = :P AND "
                              "ISPARVPAV = :H AND PRECKOMENT = :S ORDER BY ISN"));
        db::Query izrRinda(c,
                           QStringLiteral("SELECT FIRST 1 ISN, DAUDZUMS FROM O_PRCOUT WHERE ISPRECE = :P AND "
                                          "ISPAVOUT = :H AND PRECKOMENT = :S ORDER BY ISN"));
        // Read only after the receiving waybill has its key, whether new or existing. For
        // transfers it stays empty and is not used.
        const FkGalva sanemGalva =
            otrs.Veids == 1
                ? fkGalva(
                      c,
                      QStringLiteral("SELECT ISNODALA, 0, DAT_SANEM, NELEGALIZ FROM O_PAVADZ WHERE ISN = :H"),
                      sanem.ISPAVADZ)
                : FkGalva{};

        for (const FimkorRinda& r : rindas) {
            // A line without a positive quantity is passed over for all the documents.
            if (r.Daudzums <= 0) continue;
            const QString atslega = QString::number(r.SpecCena);
            const double iepCena = r.IepirkumaCena();
            if (otrs.Veids == 1) {
                const auto [isn, bija] =
                    fkRinda(sanemRinda, {{"P", r.Prece}, {"H", sanem.ISPAVADZ}, {"S", atslega}});
                if (isn == 0) {
                    sanem.SaucejaVieniba = true;
                    sanem.BezKludasLoga = true;
                    sanem.ISPRECE = r.Prece;
                    sanem.CENA = iepCena;
                    sanem.DAUDZUMS = r.Daudzums;
                    sanem.ATLAIDE = 0;
                    sanem.PIEMAKSA = r.AgentaPiemaksa;
                    sanem.IETUREJUMI = r.IeturejumiProc;
                    sanem.TRANSP_M3 = r.TranspParM3;
                    sanem.PRECKOMENT = atslega;
                    sanem.PRECKOMENT2 = r.PrecKoment2;
                    sanem.OperacijuPiezimes = fkPiezime;
                    sanem.O_PRECEInsert();
                    fkNeizdevas(sanem.RindasISN, sanem.KludasTeksts);
                } else {
                    db::Query u(c,
                                QStringLiteral(
                                    "UPDATE O_PRECE SET DAUDZUMS = :D, CENA = :C, PIEMAKSA = :A, IETUREJUMI "
                                    "= :I, TRANSP_M3 = :T, PRECKOMENT2 = :K2 WHERE ISN = :ISN"));
                    u.setParams({{"D", r.Daudzums},
                                 {"C", iepCena},
                                 {"A", r.AgentaPiemaksa},
                                 {"I", r.IeturejumiProc},
                                 {"T", r.TranspParM3},
                                 {"K2", r.PrecKoment2},
                                 {"ISN", isn}});
                    u.exec();
                    // The direct UPDATE does not go through the writer object, so the stock is
                    // corrected here, by the difference only: from 10 to 12 adds 2 to the
                    // receiving department.
                    ZovadeKustibaProc(c, r.Prece, sanemGalva.Nodala, 1, r.Daudzums - bija,
                                      sanemGalva.Nelegaliz, sanemGalva.Datums);
                }
            } else {
                const auto [isn, bija] =
                    fkRinda(parvRinda, {{"P", r.Prece}, {"H", uz.ISPARVPAV}, {"S", atslega}});
                if (isn == 0) {
                    uz.ISPRECE = r.Prece;
                    uz.CENA = 0;
                    uz.DAUDZUMS = r.Daudzums;
                    uz.PRECKOMENT = atslega; // the line is found again by its special price
                    uz.O_PARPRCInsert();
                    fkNeizdevas(uz.RindasISN,
                                QStringLiteral("Neizdevās ievietot preci pārvietošanas pavadzīmē !!!"));
                    if (atpakalRindas) {
                        // The return line carries the product from the user's answer, not the
                        // timber, with the same quantity as the timber line.
                        atpakal.ISPRECE = otrs.Prece;
                        atpakal.CENA = 0;
                        atpakal.DAUDZUMS = r.Daudzums;
                        atpakal.O_PARPRCInsert();
                        fkNeizdevas(atpakal.RindasISN,
                                    QStringLiteral("Neizdevās ievietot preci pārvietošanas pavadzīmē !!!"));
                    }
                } else {
                    db::Query u(
                        c, QStringLiteral("UPDATE O_PARPRC SET DAUDZUMS = :D, CENA = :C WHERE ISN = :ISN"));
                    u.setParams({{"D", r.Daudzums}, {"C", iepCena}, {"ISN", isn}});
                    u.exec();
                    const QString nel = uz.NELEGALIZ ? QStringLiteral("T") : QStringLiteral("F");
                    // A changed transfer line moves the difference out of one department and into
                    // the other: from 10 to 12 gives -2 at the source and +2 at the target. The
                    // two calls must stay a pair, or stock appears or vanishes.
                    ZovadeKustibaProc(c, r.Prece, uz.ISNODALANO, 1, bija - r.Daudzums, nel, uz.DATUMS);
                    ZovadeKustibaProc(c, r.Prece, uz.ISNODALAUZ, 1, r.Daudzums - bija, nel, uz.DATUMS);
                }
            }

            // The sales line is looked up in its own right, so it may be new while the line of the
            // second document exists, or the other way round.
            const auto [izrIsn, izrBija] =
                fkRinda(izrRinda, {{"P", r.Prece}, {"H", s.Pavadzime}, {"S", atslega}});
            if (izrIsn == 0) {
                // PRECKOMENT gets the special price key here, so the next save finds this line and
                // updates it instead of adding a second one.
                db::Query q(
                    c, QStringLiteral(
                           "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, ISSERTIF, NODOKLIS, CENA, DAUDZUMS, "
                           "PIECENOJ, IEP_CENA, IS3DVIETA, PRECKOMENT, PRECKOMENT2, PVN_REVERSS, "
                           "IEVDAT, IEVKODS) VALUES (:H, :P, 1, :N, :C, :D, 0, 0, 1, :S, :K2, 1, "
                           "CURRENT_TIMESTAMP, :U)"));
                q.setParams({{"H", s.Pavadzime},
                             {"P", r.Prece},
                             {"N", bezPvn ? 0.0 : r.Nodoklis},
                             {"C", r.PardCena},
                             {"D", r.Daudzums},
                             {"S", atslega},
                             {"K2", r.PrecKoment2},
                             {"U", rakstitaji::AuditaVards(l)}});
                q.exec();
            } else {
                db::Query q(c,
                            QStringLiteral(
                                "UPDATE O_PRCOUT SET DAUDZUMS = :D, CENA = :C, PRECKOMENT2 = :K2, "
                                "PVN_REVERSS = (SELECT PVN_REVERSS FROM N_KLPREC WHERE ISN = :P), EDITDAT = "
                                "CURRENT_TIMESTAMP, EDITKODS = :U WHERE ISN = :ISN"));
                q.setParams({{"D", r.Daudzums},
                             {"C", r.PardCena},
                             {"K2", r.PrecKoment2},
                             {"P", r.Prece},
                             {"U", rakstitaji::AuditaVards(l)},
                             {"ISN", izrIsn}});
                q.exec();
            }
            // Covers both branches above. Sales reduce stock, so the sign is old minus new: a new
            // line of 12 gives 0 - 12 = -12, a change from 10 to 12 gives -2, and a change from 12
            // to 10 returns 2.
            ZovadeKustibaProc(c, r.Prece, izr.Nodala, 1, izrBija - r.Daudzums, izr.Nelegaliz, izr.Datums);
        }
        // The waybill's sums are renewed once, after the last line; earlier they would miss lines
        // still to be written.
        PavadzimesSummuProc(c, int(s.Pavadzime));
        // the later document's savepoint first
        atpakal.Saglabat();
        uz.Saglabat();
        sanem.Saglabat();
    });
    return {true, {}, {}};
}

namespace {
// Keys and names of a table by name; the table comes from the two callers below.
std::vector<std::pair<int, QString>> fkNosaukumi(db::Connection& c, const QString& tabula) {
    std::vector<std::pair<int, QString>> r;
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM %1 ORDER BY GNOS").arg(tabula));
    for (q.open(); !q.eof(); q.next())
        r.emplace_back(q.field(0).asInt(), q.field(1).asString());
    return r;
}
} // namespace

std::vector<std::pair<int, QString>> FimkorNodalas(db::Connection& c) {
    return fkNosaukumi(c, QStringLiteral("N_DEPART"));
}

std::vector<std::pair<int, QString>> FimkorPreces(db::Connection& c) {
    return fkNosaukumi(c, QStringLiteral("N_KLPREC"));
}

// The right to edit is asked for before anything is changed. Any value of `kurs` other than the
// two transport ones writes the cost group.
void FimkorRakstitIestatijumu(db::Connection& c, const Lietotajs& l, FimkorIestatijums kurs, int vertiba) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    const QString kolonna = kurs == FimkorIestatijums::Transp1   ? QStringLiteral("ISPREC_KOKMATTRANSP")
                            : kurs == FimkorIestatijums::Transp2 ? QStringLiteral("ISPREC_KOKMATTRANSP2")
                                                                 : QStringLiteral("ISKOKMATPRECGRUP1");
    db::SaveScope save(c);
    // The update has no WHERE, so it sets the column in each row of N_ISI2;
    // FimkorLasitIestatijumus reads the first one.
    db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET %1 = :ISTRANSP").arg(kolonna));
    q.setParam(u"ISTRANSP", vertiba);
    q.exec();
    save.commit();
}

QString FimkorPrecesNosaukums(db::Connection& c, int prece) {
    return db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN = :P"), {{"P", prece}});
}

QString FimkorGrupasNosaukums(db::Connection& c, int grupa) {
    return db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_PRGRUP WHERE ISN = :G"), {{"G", grupa}});
}

int FimkorPrecesGrupa(db::Connection& c, int prece) {
    return db::scalar<int>(c, QStringLiteral("SELECT ISPRGRUPA FROM N_KLPREC WHERE ISN = :P"),
                           {{"P", prece}});
}

// Puts the timber volume on the order's transport lines, sums the order's costs and spreads them
// per m3 over the priced lines. The rows are changed in memory only, so the new transport figures
// reach the documents with the next FimkorSaglabat. Refusals are thrown as core::Error before
// anything is written.
double FimkorTransportaParrekins(db::Connection& c, const Lietotajs& l, const FimkorIestatijumi& iest,
                                 const FimkorPasutijums* pasut, double kopaM3, double kopaM3ArCenu,
                                 std::vector<FimkorRinda>& rindas) {
    if (iest.Transp1 == 0)
        throw core::Error(QStringLiteral("Nav izvēlēta 1. transporta par m**3 prece - pie parametriem !!!"));
    if (iest.Transp2 == 0)
        throw core::Error(QStringLiteral("Nav izvēlēta 2. transporta par m**3 prece - pie parametriem !!!"));
    if (iest.IzmaksuGrupa == 0)
        throw core::Error(QStringLiteral(
            "Nav izvēlēta 'Pieskaitāmo izmaksu pasūtījuma preču grupa' - pie parametriem !!!"));
    if (kopaM3 == 0) throw core::Error(QStringLiteral("Kokmateriāliem nav savadīti m**3!!!"));
    // The order may still be null here, hence the guard; the null case gets its own message in the
    // next check.
    if (pasut && pasut->TranspVeids == 1)
        throw core::Error(QStringLiteral("Pasūtījumiem ar PPR transporta veidu transportu ņerēķina !!!"));
    if (!pasut) throw core::Error(QStringLiteral("Nav izvēlēts pasūtījums no kura rēķināt transportu !!!"));
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);

    db::SaveScope save(c);
    // Both transport products get the full volume as quantity, not a share of it. A product that
    // the order lacks is not added; the update simply matches no row for it.
    db::Query u(
        c, QStringLiteral("UPDATE O_PASPRC SET DAUDZUMS = :D WHERE ISPASPAV = :P AND ISPRECE IN (:T1, :T2)"));
    u.setParams({{"D", kopaM3}, {"P", pasut->Isn}, {"T1", iest.Transp1}, {"T2", iest.Transp2}});
    u.exec();
    // Must run after the update, because the transport lines count with their new quantities if
    // their products belong to the cost group. With 60 m3, a transport line at 4 and another cost
    // of 60 give 240 + 60 = 300. An order without such lines gives 0.
    const double izmaksas = db::scalar<double>(
        c,
        QStringLiteral(
            "SELECT COALESCE(SUM(L.CENA * L.DAUDZUMS), 0) FROM O_PASPRC L JOIN N_KLPREC P ON P.ISN = "
            "L.ISPRECE WHERE L.ISPASPAV = :P AND P.ISPRGRUPA = :G"),
        {{"P", pasut->Isn}, {"G", iest.IzmaksuGrupa}}, 0.0);
    // the order's m3 stand only with the costs read after them
    save.commit();
    // priced lines without m3 leave no m3 to spread over: no share then
    const double dala = kopaM3ArCenu != 0 ? izmaksas / kopaM3ArCenu : 0;
    // Overwrites earlier transport values, typed ones included. The limit of 1 must match the one
    // in FimkorAprekinat: 300 over 60 priced m3 is 5 per m3, and 5 * 60 brings back 300 only if
    // both count the same lines.
    for (FimkorRinda& r : rindas)
        r.TranspParM3 = r.PardCena > 1 ? dala : 0;
    return izmaksas;
}
