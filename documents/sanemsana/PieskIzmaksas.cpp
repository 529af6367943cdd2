/*
 * Reads, converts and stores the extra costs of a waybill and works them into the purchase prices
 * of its lines. A cost may be typed in a foreign currency or as a percentage, but it is kept in
 * base currency on the O_PAVADZ header. Saving compares the new costs with the stored ones and
 * spreads only the difference over the chosen lines, so saving unchanged costs moves no price. A
 * second route ignores the costs and sets purchase prices from a target sum and the sale prices.
 * Both writing routes ask PieskIzmAizliegums first and finish with a single commit.
 */
#include "documents/sanemsana/PieskIzmaksas.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/stock/Cenas.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Cenas.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The order must match the `vertibas` array in SaglabatUnSadalitIzmaksas, which is paired with
// these names by index; the names also serve as parameter names of its UPDATE.
const char* const pieIzmKolonnas[] = {"TRANS2_IZM", "MUITAS_IZM", "DABAS_RES",  "BANK_IZM",
                                      "AKCIZ_NOD",  "CITAS2_IZM", "CITAS3_IZM", "CITAS4_IZM"};

// Joins line keys for an IN list: 4, 7 and 9 give "4,7,9". An empty list would leave "IN ()",
// which is not valid SQL, so both users of this text deal with an empty list beforehand.
QString pieRindasSaraksts(const QList<int>& rindas) {
    QStringList l;
    for (const int r : rindas)
        l << QString::number(r);
    return l.join(QLatin1Char(','));
}

// The marked lines of one waybill (keys are integers, never text from outside).
QString pieRinduSql(const QString& kolonnas, const QList<int>& rindas) {
    return QStringLiteral("SELECT %1 FROM O_PRECE WHERE ISPAVADZ = :ISPAVADZ AND ISN IN (%2) ORDER BY ISN")
        .arg(kolonnas, pieRindasSaraksts(rindas));
}

// Returns 0 for a blank currency; the callers treat a rate of 0 as "no conversion", the same as a
// rate of 1.
double pieKurss(TMainFormDati& sesija, const QString& valuta, const QDate& datums) {
    if (valuta.trimmed().isEmpty()) return 0;
    return ValutasKurss(sesija, valuta.trimmed(), datums);
}

} // namespace

// Currency codes play no part here, because all eight amounts are already in the base currency.
double PieskIzmaksas::kopsumma() const {
    return trans2 + bank + dabasRes + muitas + citas2 + citas3 + citas4 + akciz;
}

// A waybill that does not exist gives the default object, with zero costs and empty texts, and no
// error.
PieskIzmaksas LasitPieskIzmaksas(db::Connection& c, int pavadzime) {
    db::Query q(c, QStringLiteral("SELECT * FROM O_PAVADZ WHERE ISN = :ISN"));
    q.setParam(u"ISN", pavadzime);
    q.open();
    PieskIzmaksas i;
    if (q.eof()) return i;
    i.trans2 = q.field(u"TRANS2_IZM").asDouble();
    i.muitas = q.field(u"MUITAS_IZM").asDouble();
    i.dabasRes = q.field(u"DABAS_RES").asDouble();
    i.bank = q.field(u"BANK_IZM").asDouble();
    i.akciz = q.field(u"AKCIZ_NOD").asDouble();
    i.citas2 = q.field(u"CITAS2_IZM").asDouble();
    i.citas3 = q.field(u"CITAS3_IZM").asDouble();
    i.citas4 = q.field(u"CITAS4_IZM").asDouble();
    i.trans2Val = q.field(u"TRANS2_VAL").asString().trimmed();
    i.citas2Val = q.field(u"CITAS2_VAL").asString().trimmed();
    i.citas3Val = q.field(u"CITAS3_VAL").asString().trimmed();
    i.citas4Val = q.field(u"CITAS4_VAL").asString().trimmed();
    i.citas4Datums = q.field(u"CITAS4_DATUMS").asDate();
    i.citas4Numurs = q.field(u"CITAS4_NUMURS").asString();
    return i;
}

// The first reason found wins: 1 for a missing waybill, 2 for a blocked receiving date, 3 for
// PZ_BLOK equal to "T". Reason 1 has no form or key, so its text is shown untranslated. Callers
// need only test `nr`.
PavadzKluda PieskIzmAizliegums(TMainFormDati& sesija, db::Connection& c, int pavadzime) {
    db::Query q(c, QStringLiteral("SELECT DAT_SANEM, PZ_BLOK FROM O_PAVADZ WHERE ISN = :ISN"));
    q.setParam(u"ISN", pavadzime);
    q.open();
    if (q.eof()) return {1, {}, {}, QStringLiteral("Pavadzīme nav atrasta !!!"), {}};
    if (!DienaNavBloketa(sesija, q.field(u"DAT_SANEM").asDate()))
        return {2, "Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};
    if (q.field(u"PZ_BLOK").asString().trimmed() == QLatin1String("T"))
        return {
            3, "o_pavadz", "PavadzBloketaLabot", "Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!", {}};
    return {};
}

// Turns the stored amount back into its currency: 50 at a rate of 0.5 gives 100. With a rate of 1
// the two amounts are equal and nothing is shown.
QString IzmaksaValutaTeksts(TMainFormDati& sesija, double summa, const QString& valuta, const QDate& datums) {
    if (summa == 0 || valuta.trimmed().isEmpty()) return {};
    const double kurss = pieKurss(sesija, valuta, datums);
    if (kurss == 0 || kurss == 1) return {};
    return core::shortestText(summa / kurss);
}

// The reverse of IzmaksaValutaTeksts, rounded to money: 100 typed at a rate of 0.5 gives 50.00. An
// empty optional means "keep the cost as it is" and must not be read as a cost of zero.
std::optional<double> IzmaksaNoValutas(TMainFormDati& sesija, const QString& teksts, const QString& valuta,
                                       const QDate& datums) {
    if (teksts.trimmed().isEmpty() || valuta.trimmed().isEmpty()) return std::nullopt;
    const std::optional<double> v = core::parseNumber(teksts.trimmed());
    if (!v) return std::nullopt;
    const double kurss = pieKurss(sesija, valuta, datums);
    if (kurss == 0 || kurss == 1) return std::nullopt;
    return core::roundMoney(kurss * *v);
}

// 5 percent of a stored total of 200 gives 10.00. A waybill that is not found counts as a total of
// 0, so the result is then 0 and not an empty optional.
std::optional<double> TransportsNoProcentiem(db::Connection& c, int pavadzime, const QString& procenti) {
    const std::optional<double> p = core::parseNumber(procenti.trimmed());
    if (!p) return std::nullopt;
    const double kopsumma = db::scalar<double>(
        c, QStringLiteral("SELECT KOPSUMMA FROM O_PAVADZ WHERE ISN = :ISN"), {{"ISN", pavadzime}}, 0.0);
    return core::roundMoney(*p * kopsumma / 100);
}

// Returns three entries in every case, blank ones when the table has no row, so callers may index
// 0 to 2 freely.
QStringList CitoIzmaksuNosaukumi(db::Connection& c) {
    db::Query q(
        c, QStringLiteral("SELECT FIRST 1 ISISANEMCITIZMTXT, SANEMCITIZMTXT2, SANEMCITIZMTXT3 FROM N_ISI2"));
    q.open();
    QStringList l;
    for (int i = 0; i < 3; ++i)
        l << (q.eof() ? QString() : q.field(i).asString().trimmed());
    return l;
}

// Writes the three names together: once one of them is filled in, a blank one is stored as blank.
// Three blank names leave the stored ones untouched.
void SaglabatCitoIzmaksuNosaukumus(db::Connection& c, const Lietotajs& l, const QStringList& nosaukumi) {
    if (std::all_of(nosaukumi.begin(), nosaukumi.end(),
                    [](const QString& s) { return s.trimmed().isEmpty(); }))
        return;
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Labot);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET ISISANEMCITIZMTXT = :T1, SANEMCITIZMTXT2 = :T2, "
                                  "SANEMCITIZMTXT3 = :T3"));
    // `value(i)` yields an empty text when the list is shorter than three, and names are cut to 30
    // characters before they are stored.
    for (int i = 0; i < 3; ++i)
        q.setParam(QStringLiteral("T%1").arg(i + 1), nosaukumi.value(i).trimmed().left(30));
    q.exec();
    save.commit();
}

// Works in this order: refusal check, rights, locked read of the old costs, header update,
// spreading, commit. The old costs must be read before the header update, since afterwards the
// change could no longer be worked out.
PavadzKluda SaglabatUnSadalitIzmaksas(TMainFormDati& sesija, db::Connection& c, int pavadzime,
                                      const PieskIzmaksas& izm, const QList<int>& rindas, bool papildCena) {
    PavadzKluda k = PieskIzmAizliegums(sesija, c, pavadzime);
    if (k.nr) return k;
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Labot);
    db::SaveScope save(c);
    // the stored costs, held against a second workstation spreading the same change
    const double bija = [&] {
        db::Query q(
            c, QStringLiteral("SELECT TRANS2_IZM, MUITAS_IZM, DABAS_RES, BANK_IZM, AKCIZ_NOD, CITAS2_IZM, "
                              "CITAS3_IZM, CITAS4_IZM FROM O_PAVADZ WHERE ISN = :ISN WITH LOCK"));
        q.setParam(u"ISN", pavadzime);
        q.open();
        double s = 0;
        for (int i = 0; i < 8; ++i)
            s += q.field(i).asDouble();
        return s;
    }();
    db::Query u(
        c, QStringLiteral("UPDATE O_PAVADZ SET TRANS2_IZM = :TRANS2_IZM, TRANS2_VAL = :TRANS2_VAL, "
                          "MUITAS_IZM = :MUITAS_IZM, DABAS_RES = :DABAS_RES, BANK_IZM = :BANK_IZM, "
                          "AKCIZ_NOD = :AKCIZ_NOD, CITAS2_IZM = :CITAS2_IZM, CITAS2_VAL = :CITAS2_VAL, "
                          "CITAS3_IZM = :CITAS3_IZM, CITAS3_VAL = :CITAS3_VAL, CITAS4_IZM = :CITAS4_IZM, "
                          "CITAS4_VAL = :CITAS4_VAL, CITAS4_DATUMS = :CITAS4_DATUMS, "
                          "CITAS4_NUMURS = :CITAS4_NUMURS WHERE ISN = :ISN"));
    const double vertibas[] = {izm.trans2, izm.muitas, izm.dabasRes, izm.bank,
                               izm.akciz,  izm.citas2, izm.citas3,   izm.citas4};
    for (int i = 0; i < 8; ++i)
        u.setParam(QString::fromLatin1(pieIzmKolonnas[i]), vertibas[i]);
    u.setParam(u"TRANS2_VAL", izm.trans2Val.left(3));
    u.setParam(u"CITAS2_VAL", izm.citas2Val.left(3));
    u.setParam(u"CITAS3_VAL", izm.citas3Val.left(3));
    u.setParam(u"CITAS4_VAL", izm.citas4Val.left(3));
    // An invalid date is stored as NULL.
    u.setParam(u"CITAS4_DATUMS", izm.citas4Datums.isValid() ? db::Value(izm.citas4Datums) : db::Value());
    u.setParam(u"CITAS4_NUMURS", izm.citas4Numurs);
    u.setParam(u"ISN", pavadzime);
    u.exec();

    // The change is taken in whole cents so it can be divided without fractions: stored costs of
    // 10.00 and new ones of 11.00 give 100. It is negative when the costs went down. The header is
    // already written at this point, so a change of 0 still keeps new currencies, date and number.
    const qint64 izmainaCenti = core::moneyCents(izm.kopsumma()) - core::moneyCents(bija);
    if (izmainaCenti != 0 && !rindas.isEmpty()) {
        struct Rinda {
            int isn;
            double daudz, atlaide, svars;
            qint64 centi = 0;
            double atlikums = 0;
        };
        std::vector<Rinda> rr;
        double kopSvars = 0;
        db::Query q(c, pieRinduSql(QStringLiteral("ISN, CENA, DAUDZUMS, NODOKLIS, ATLAIDE"), rindas));
        q.setParam(u"ISPAVADZ", pavadzime);
        for (q.open(); !q.eof(); q.next()) {
            const double daudz = q.field(u"DAUDZUMS").asDouble();
            const double atl = q.field(u"ATLAIDE").asDouble();
            // The weight of a line is its purchase sum with tax and discount. ATLAIDE is signed,
            // so -10 means ten percent off and gives a factor of 0.9.
            const double w = daudz == 0 ? 0
                                        : q.field(u"CENA").asDouble() * daudz *
                                              (1 + q.field(u"NODOKLIS").asDouble() / 100) * (1 + atl / 100);
            // Skipping lines of weight 0 also protects the divisions below: a quantity of 0 and an
            // ATLAIDE of -100 both give weight 0, and either would otherwise be a divisor of zero.
            if (w == 0) continue;
            rr.push_back({q.field(u"ISN").asInt(), daudz, atl, w});
            kopSvars += w;
        }
        q.close();
        if (kopSvars != 0) {
            // whole cents by largest remainder, so the shares add up to the change exactly
            const qint64 absCenti = std::llabs(izmainaCenti);
            qint64 dalits = 0;
            for (Rinda& r : rr) {
                const double precizi = double(absCenti) * r.svars / kopSvars;
                r.centi = qint64(std::floor(precizi));
                r.atlikums = precizi - double(r.centi);
                dalits += r.centi;
            }
            // `seciba` orders the lines by the fraction they lost in rounding down, largest first.
            // The sort is stable, so equal fractions keep the ISN order of the query and the same
            // input gives the same split.
            std::vector<size_t> seciba(rr.size());
            for (size_t i = 0; i < seciba.size(); ++i)
                seciba[i] = i;
            std::stable_sort(seciba.begin(), seciba.end(),
                             [&rr](size_t a, size_t b) { return rr[a].atlikums > rr[b].atlikums; });
            // Hands out the cents left over, one per line. For 100 cents over three equal lines
            // each gets 33, one cent remains, and the first line takes it: 34, 33, 33.
            for (size_t i = 0; dalits < absCenti && !seciba.empty(); i = (i + 1) % seciba.size(), ++dalits)
                ++rr[seciba[i]].centi;
            db::Query w(
                c, QStringLiteral("UPDATE O_PRECE SET CENA = CENA + :PAR_VIENU, CITASIZM_TAJA_SK = "
                                  "COALESCE(CITASIZM_TAJA_SK, 0) + :DALA, CENA_PAP3 = CASE WHEN :PAP = 1 "
                                  "THEN COALESCE(CENA_PAP3, 0) + :PAR_VIENU2 ELSE CENA_PAP3 END "
                                  "WHERE ISN = :ISN"));
            for (const Rinda& r : rr) {
                const double atlaideta = double(izmainaCenti < 0 ? -r.centi : r.centi) / 100;
                // Takes the discount back out, because CENA is the price before discount. A share
                // of 0.90 on a line with ATLAIDE -10 becomes 0.90 * 100 / 90 = 1.00; with quantity
                // 4 the price rises by 0.25, and after the discount the line costs 0.90 more.
                const double dala = atlaideta * 100 / (r.atlaide + 100);
                w.setParam(u"PAR_VIENU", dala / r.daudz);
                // Carries the same amount as PAR_VIENU and is used only when PAP is 1; otherwise
                // CENA_PAP3 keeps its value, NULL included.
                w.setParam(u"PAR_VIENU2", dala / r.daudz);
                w.setParam(u"DALA", dala);
                w.setParam(u"PAP", papildCena ? 1 : 0);
                w.setParam(u"ISN", r.isn);
                w.exec();
            }
        }
    }
    // The header and the line prices are committed together, so the stored costs cannot move ahead
    // of the prices that contain them.
    save.commit();
    return {};
}

// Gives each line the price PARD_CENA * target / total sale sum. With sale prices 10 and 20,
// quantities 2 and 1 and a target of 20, the sale sum is 40, the new prices are 5 and 10, and 5 *
// 2 + 10 * 1 is 20 again.
PavadzKluda IepCenasNoSummas(TMainFormDati& sesija, db::Connection& c, int pavadzime,
                             const QList<int>& rindas, const QString& summa) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Sanemsana, Darbiba::Labot);
    if (rindas.isEmpty())
        return {1,
                "o_pavadzSadalPieskIzm",
                "btParrekIepSummuClick1",
                "Nav iezīmētas zovade, kurām pārrēķināt iepirkuma cenu !!!",
                {}};
    // Text that is not a number becomes 0 and is refused together with an empty or zero sum.
    const double merkis = core::parseNumber(summa.trimmed()).value_or(0);
    if (merkis == 0)
        return {2, "o_pavadzSadalPieskIzm", "btParrekIepSummuClick2", "Nav ievadīta izlīdzinošā summa !!!",
                "edIepSumma"};
    struct Rinda {
        int isn, prece;
        double pardCena;
        QString artikuls;
    };
    std::vector<Rinda> rr;
    double s = 0;
    // Filtering by waybill as well as by key leaves out keys that belong to another waybill. The
    // outer join keeps lines whose product is not found; they only lack an article code for the
    // log.
    db::Query q(c,
                QStringLiteral("SELECT P.ISN, P.ISPRECE, P.PARD_CENA, P.DAUDZUMS, K.ARTIKULS FROM O_PRECE P "
                               "LEFT JOIN N_KLPREC K ON K.ISN = P.ISPRECE WHERE P.ISPAVADZ = :ISPAVADZ AND "
                               "P.ISN IN (%1) ORDER BY P.ISN")
                    .arg(pieRindasSaraksts(rindas)));
    q.setParam(u"ISPAVADZ", pavadzime);
    for (q.open(); !q.eof(); q.next()) {
        rr.push_back({q.field(u"ISN").asInt(), q.field(u"ISPRECE").asInt(), q.field(u"PARD_CENA").asDouble(),
                      q.field(u"ARTIKULS").asString()});
        s += q.field(u"PARD_CENA").asDouble() * q.field(u"DAUDZUMS").asDouble();
    }
    q.close();
    // This refusal also protects the division by `s` below.
    if (s == 0)
        return {3,
                "o_pavadzSadalPieskIzm",
                "btParrekIepSummuClick3",
                "Nav ievadītas pārdošanas cenas pie precēm !!!",
                {}};
    PavadzKluda k = PieskIzmAizliegums(sesija, c, pavadzime);
    if (k.nr) return k;
    // The row is known to exist here, because PieskIzmAizliegums has just refused a missing
    // waybill; that is why it is read without an end-of-data test.
    db::Query g(c, QStringLiteral("SELECT NR_PAVADZ, DAT_SANEM FROM O_PAVADZ WHERE ISN = :ISN"));
    g.setParam(u"ISN", pavadzime);
    g.open();
    const QString nr = g.field(u"NR_PAVADZ").asString();
    const QDate sanem = g.field(u"DAT_SANEM").asDate();
    g.close();
    db::SaveScope save(c);
    db::Query w(c, QStringLiteral("UPDATE O_PRECE SET CENA = :CENA WHERE ISN = :ISN"));
    for (const Rinda& r : rr) {
        w.setParam(u"CENA", r.pardCena * merkis / s);
        w.setParam(u"ISN", r.isn);
        w.exec();
        // Logged before the commit, right after each price, with the waybill number and receiving
        // date read above.
        InsertOperacijaIB(sesija, QStringLiteral("Iep.C.no p"), nr, QStringLiteral("O_PRECE"), sanem, r.isn,
                          r.artikuls, {}, r.prece);
    }
    save.commit();
    return {};
}
