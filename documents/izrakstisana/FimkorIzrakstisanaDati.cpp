/*
 * Reads and calculates the data of a timber sale tied to a purchase: orders, priced lines, totals
 * and look-up lists. FimkorPasutijumi() lists a buyer's orders, FimkorIzveletiesPasutijumu() finds
 * the document that exists for the chosen one, and the kind and key of that document, passed on by
 * the caller, tell FimkorIeladetRindas() whether saved purchase figures can be read back.
 * FimkorAprekinat() adds lines up without touching the database. ValKurss carries the currency
 * decision of FimkorPardCena() into those totals, with 0 for no rate.
 */
#include "documents/izrakstisana/FimkorIzrakstisanaDati.h"
#include "common/stock/Cenas.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

// The percentage is taken from the price with the supplement already in it, the transport
// afterwards as a plain amount. With PardCena 50, AgentaPiemaksa 2, IeturejumiProc 10 and
// TranspParM3 4 the result is 52 - 5.20 - 4 = 42.80.
double FimkorRinda::IepirkumaCena() const {
    const double pa = PardCena + AgentaPiemaksa;
    return pa - pa / 100 * IeturejumiProc - TranspParM3;
}

FimkorKopsummas FimkorAprekinat(const std::vector<FimkorRinda>& rindas, double pvn, bool piegPersona) {
    FimkorKopsummas k;
    double iep = 0;
    for (const FimkorRinda& r : rindas) {
        const double q = r.Daudzums, p = r.PardCena, a = r.AgentaPiemaksa;
        k.KopaM3 += q;
        k.KopaPardSumma += r.PardSumma();
        iep += r.IepSumma();
        // Brings the line back to its currency: a price of 90 at rate 0.9 counts as 100. The lower
        // limit keeps a rate of 0, which means no conversion, out of the division.
        if (r.ValKurss > 0.0000001) k.ValSumma += p * q / r.ValKurss;
        // lines priced at 1 or less are not timber the transport is charged for
        if (p > 1) {
            k.KopaM3ArCenu += q;
            k.KopaTransports += r.TranspParM3 * q;
        }
        k.KopaIeturejumi += (p + a) / 100 * r.IeturejumiProc * q;
        k.KopaPiemaksas += a * q;
    }
    k.KopaIepSumma = core::roundMoney(iep);
    // VAT is worked out from the unrounded sum, but the total adds the two rounded figures so that
    // it agrees with them. In cents, 100.126 at 21 % gives 100.13 + 21.03 = 121.16, where rounding
    // 121.15246 once would give 121.15.
    k.PardSumma = core::roundMoney(k.KopaPardSumma);
    k.PardPVN = core::roundMoney(k.KopaPardSumma * pvn / 100);
    k.PardArPVN = k.PardSumma + k.PardPVN;
    k.PardSummaVal = core::roundMoney(k.ValSumma);
    k.PardPVNVal = core::roundMoney(k.ValSumma * pvn / 100);
    k.PardArPVNVal = k.PardSummaVal + k.PardPVNVal;
    k.KopaIepPVN = piegPersona ? 0 : core::roundMoney(k.KopaIepSumma * pvn / 100);
    k.IepArPVN = k.KopaIepSumma + k.KopaIepPVN;
    // With no volume there is nothing to divide by: the averages keep their initial values, and
    // IrVidejas tells the caller whether they were calculated.
    if (k.KopaM3 != 0) {
        k.IrVidejas = true;
        k.IepVidCena = k.KopaIepSumma / k.KopaM3;
        k.PardVidCena = k.KopaPardSumma / k.KopaM3;
        k.PardVidCenaVal = k.ValSumma / k.KopaM3;
        k.TranspM3 = core::roundHalfAway(k.KopaTransports / k.KopaM3, 3);
    }
    return k;
}

FimkorCena FimkorPardCena(double cena1, const QString& valuta, const QString& pavadzVal,
                          const std::function<double(const QString&)>& kurss) {
    const QString v = valuta.trimmed().toUpper(), w = pavadzVal.trimmed().toUpper();
    // An empty currency counts as euro. With no waybill currency a foreign price is converted but
    // rate 0 is reported; equal currencies leave the price alone. For 100 in USD on a EUR waybill
    // at 0.9 the result is price 90 and rate 0.9.
    const bool eiro = v.isEmpty() || v == QLatin1String("EUR");
    if (w.isEmpty()) return {eiro ? cena1 : cena1 * kurss(v), 0};
    if (eiro || v == w) return {cena1, 0};
    const double k = kurss(v);
    return {cena1 * k, k};
}

QString FimkorPasutijums::Apraksts() const {
    const QString sep = QStringLiteral(" / ");
    // The separators take 9 characters and the date 10, so Marsruts, CavNr and Numurs have 31
    // between them; what goes over is cut from the end, Numurs first.
    return (Marsruts + sep + CavNr + sep + Datums.toString(QStringLiteral("dd.MM.yyyy")) + sep + Numurs)
        .left(50);
}

std::vector<FimkorPasutijums> FimkorPasutijumi(db::Connection& c, int pircejs) {
    std::vector<FimkorPasutijums> r;
    db::Query q(
        c, QStringLiteral("SELECT ISN, NR_PAVADZ, DATUMS, ISKLIENT_OTRS, MARSRUTS_UZ, TRANSP_VEIDS, CAV_NR "
                          "FROM O_PASPAV WHERE ISKLIENT = :K ORDER BY DATUMS DESC, NR_PAVADZ"));
    q.setParam(u"K", pircejs);
    // The values fill FimkorPasutijums by position, and CAV_NR goes before TRANSP_VEIDS though the
    // query selects them the other way round.
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asString(), q.field(2).asDate(), q.field(3).asInt(),
                     q.field(4).asString(), q.field(6).asString(), q.field(5).asInt()});
    return r;
}

FimkorIzvele FimkorIzveletiesPasutijumu(db::Connection& c, const FimkorPasutijums& p,
                                        const QDate& sanemDatums) {
    FimkorIzvele z;
    z.Piegadatajs = p.Piegadatajs;
    {
        db::Query k(c, QStringLiteral("SELECT GNOS, KONSIGN, PERSONA FROM N_KLIENT WHERE ISN = :K"));
        k.setParam(u"K", p.Piegadatajs);
        k.open();
        if (!k.eof()) {
            z.PiegadatajaNosaukums = k.field(0).asString();
            z.KonsignDienas = k.field(1).asInt();
            z.PiegPersona = k.field(2).asString().trimmed() == QLatin1String("T");
        }
    }
    z.SanemDatums = sanemDatums;
    // A document in O_PAVADZ for the same supplier and order number wins: kind 1, with its own
    // dates. The lowest ISN settles the choice if there are several.
    db::Query s(c, QStringLiteral("SELECT FIRST 1 ISN, NR_PAVADZ, DAT_SANEM, APM_LIDZ FROM O_PAVADZ WHERE "
                                  "ISKLIENT = :K AND PASUT_NR = :NR ORDER BY ISN"));
    s.setParam(u"K", p.Piegadatajs).setParam(u"NR", p.Numurs);
    s.open();
    if (!s.eof()) {
        z.EsosaPZ = s.field(0).asInt();
        z.SanemNr = s.field(1).asString();
        z.SanemDatums = s.field(2).asDate();
        z.ApmaksatLidz = s.field(3).asDate();
        z.EsosasPZVeids = 1;
        return z;
    }
    // The due date is counted from the given day, so 10 March plus 30 days is 9 April. A document
    // found in O_PARPAV, kind 2, gives its key and number but leaves both dates as they are here.
    z.ApmaksatLidz = sanemDatums.addDays(z.KonsignDienas);
    db::Query t(
        c, QStringLiteral("SELECT FIRST 1 ISN, NR_PAVADZ FROM O_PARPAV WHERE PASUT_NR = :NR ORDER BY ISN"));
    t.setParam(u"NR", p.Numurs);
    t.open();
    if (!t.eof()) {
        z.EsosaPZ = t.field(0).asInt();
        z.SanemNr = t.field(1).asString();
        z.EsosasPZVeids = 2;
    }
    return z;
}

std::vector<FimkorRinda> FimkorIeladetRindas(db::Connection& c, const FimkorIelade& i,
                                             const FimkorFiltrs& f) {
    db::Condition cond;
    cond.add(QStringLiteral("ISKLIENT"), db::Op::Equal, {i.Pircejs});
    // Less than the next day rather than up to this one, so a DAT_NO with a time of day on the
    // last date still counts.
    cond.add(QStringLiteral("DAT_NO"), db::Op::Less, {i.IzrDatums.addDays(1)});
    const auto vertibas = [](const QStringList& l) {
        std::vector<db::Value> r;
        for (const QString& s : l)
            r.emplace_back(s.trimmed());
        return r;
    };
    // An empty filter adds no condition and lets all articles through; IN with no values would not
    // be valid SQL.
    if (!f.Artikuli2.isEmpty()) cond.add(QStringLiteral("ARTIKULS2"), db::Op::In, vertibas(f.Artikuli2));
    if (!f.Artikuli3.isEmpty()) cond.add(QStringLiteral("ARTIKULS3"), db::Op::In, vertibas(f.Artikuli3));
    db::ColumnList kol;
    kol.add(QStringLiteral("ISKLIENT"), QStringLiteral("S.ISKLIENT"))
        .add(QStringLiteral("DAT_NO"), QStringLiteral("S.DAT_NO"))
        .add(QStringLiteral("ARTIKULS2"), QStringLiteral("P.ARTIKULS2"))
        .add(QStringLiteral("ARTIKULS3"), QStringLiteral("P.ARTIKULS3"));
    db::Query q(c,
                QStringLiteral("SELECT P.ISN, P.ARTIKULS, P.GNOS, P.NODOKLIS, S.CENA_1, S.ISN, S.VALUTA FROM "
                               "O_SPECCENAS S JOIN N_KLPREC P ON P.ISN = S.ISPRECE WHERE ") +
                    cond.sql(kol) + QStringLiteral(" ORDER BY P.GNOS, P.ARTIKULS, S.ISN"));
    cond.bind(q);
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
        r.push_back(x);
    }
    q.close();
    db::Query pard(c, QStringLiteral("SELECT FIRST 1 DAUDZUMS, CENA FROM O_PRCOUT WHERE ISPAVOUT = :H AND "
                                     "ISPRECE = :P AND PRECKOMENT = :S ORDER BY ISN"));
    db::Query san(c,
                  QStringLiteral("SELECT FIRST 1 PIEMAKSA, IETUREJUMI, TRANSP_M3, PRECKOMENT2 FROM O_PRECE "
                                 "WHERE ISPAVADZ = :H AND ISPRECE = :P AND PRECKOMENT = :S ORDER BY ISN"));
    const auto kurss = [&](const QString& v) { return ValutasKurss(v, i.Sodien); };
    for (FimkorRinda& x : r) {
        // The key of the O_SPECCENAS row, kept as text in PRECKOMENT, ties a saved line to its
        // price row; the goods key alone would not do, as one article may have several prices.
        const QString atslega = QString::number(x.SpecCena);
        pard.setParam(u"H", i.Pavadzime).setParam(u"P", x.Prece).setParam(u"S", atslega);
        pard.open();
        const double cena = pard.eof() ? 0 : pard.field(1).asDouble();
        x.Daudzums = pard.eof() ? 0 : pard.field(0).asDouble();
        pard.close();
        // a saved sales line keeps its price; the currency rate follows the currencies all the same
        const FimkorCena fc = FimkorPardCena(x.Cena1, x.Valuta, i.PavadzVal, kurss);
        x.PardCena = cena != 0 ? cena : fc.Cena;
        x.ValKurss = fc.ValKurss;
        // Only kind 1 has purchase figures to read; otherwise the supplement, deduction, transport
        // and PrecKoment2 stay at their initial values.
        if (i.EsosasPZVeids != 1) continue;
        san.setParam(u"H", i.EsosaPZ).setParam(u"P", x.Prece).setParam(u"S", atslega);
        san.open();
        if (!san.eof()) {
            // stored as text in the receiving lines
            x.AgentaPiemaksa = san.field(0).asString().toDouble();
            x.IeturejumiProc = san.field(1).asString().toDouble();
            x.TranspParM3 = san.field(2).asString().toDouble();
            x.PrecKoment2 = san.field(3).asString();
        }
        san.close();
    }
    return r;
}

QStringList FimkorArtikuli(db::Connection& c, int kurs) {
    const QString kol = kurs == 3 ? QStringLiteral("ARTIKULS3") : QStringLiteral("ARTIKULS2");
    QStringList r;
    // A column name cannot be a query parameter, so one of the two constants above goes in as
    // text; the single arg() fills each %1.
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

qint64 FimkorNakamaisNumurs(db::Connection& c) {
    // A step of 0 reads the generator without advancing it, so asking reserves nothing and two
    // callers may get the same value.
    return db::scalar<qint64>(c, QStringLiteral("SELECT FIRST 1 GEN_ID(O_PAVADZGEN, 0) FROM N_ISI"));
}

FimkorIestatijumi FimkorLasitIestatijumus(db::Connection& c) {
    FimkorIestatijumi r;
    db::Query q(c,
                QStringLiteral("SELECT FIRST 1 ISPREC_KOKMATTRANSP, ISPREC_KOKMATTRANSP2, ISKOKMATPRECGRUP1 "
                               "FROM N_ISI2"));
    q.open();
    // An empty table gives the structure's initial values.
    if (q.eof()) return r;
    r.Transp1 = q.field(0).asInt();
    r.Transp2 = q.field(1).asInt();
    r.IzmaksuGrupa = q.field(2).asInt();
    return r;
}
