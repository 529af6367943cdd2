/*
 * Turns a department's assortment into a list of goods with suggested quantities, and turns the
 * approved quantities into a written supplier order. VirselSaraksts reads the goods, adds sales,
 * stock, limits and deliveries to each row, and has VirselIeteikums work out the suggestion last.
 * The caller keeps approved quantities by goods key in a VirselDaudzumi, and VirselDaudzumaKluda
 * and VirselDaudzumuIzvele tell it what may be entered for a row. VirselVeidotPasutijumu takes the
 * same rows but orders what Atmina returns for them, not the suggestion stored in the row.
 */
#include "documents/pasutijumi/piegadatajiem/PasutVirselDati.h"

#include "common/data/Tiesibas.h"
#include "common/helpers/Datumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_paspavTable.h"
#include "documents/pasutijumi/piegadatajiem/PasutGrafiksDati.h"
#include "documents/pasutijumi/piegadatajiem/PiegadatajuPasutijumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cmath>

namespace {

// Sort lists the window offers, by the names the registry keeps.
const std::pair<const char*, const char*> virselKartibas[] = {
    {"N_PRGRUP.GNOS, N_KLPREC.ARTIKULS2, N_KLPREC.GNOS", "P.GNOS, G.ARTIKULS2, G.GNOS"},
    {"N_KLPREC.GNOS", "G.GNOS"},
    {"N_KLPREC.ARTIKULS", "G.ARTIKULS"},
    {"N_PRGRUP.GNOS, N_KLPREC.GNOS", "P.GNOS, G.GNOS"},
};

// The result goes straight between the parentheses of an IN, so both callers test for an empty
// list first.
QString keyList(const std::vector<int>& v) {
    return db::keyListSql(std::vector<qint64>(v.begin(), v.end()));
}

// The goods a supplier orders: the internal logistics provider gets every goods marked for it.
QString piegadatajaNosacijums(const SortimVirselAtlase& a, db::Params& p) {
    // Without a supplier key there is no condition and the department's whole assortment is
    // listed.
    if (a.Klients <= 0) return {};
    // The bars around the key keep supplier 12 from matching inside "|112|".
    if (a.IeksLogisti.contains(QStringLiteral("|%1|").arg(a.Klients)))
        return QStringLiteral(" AND G.IEKSLOGISTS_FLAG = 1");
    // KLIENTS is bound only on this path because the other two conditions do not name it. Goods
    // marked for the logistics provider are left out of the supplier's own list, and a null mark
    // counts as unmarked.
    p.set(QStringLiteral("KLIENTS"), a.Klients);
    return QStringLiteral(" AND G.ISPRKLIENT = :KLIENTS AND COALESCE(G.IEKSLOGISTS_FLAG, 0) = 0");
}

// Absorbs binary rounding before ceil and floor: a quotient of 3.0000000000000004 stays 3 instead
// of going up to 4, and 2.9999999999999996 still counts as 3 full steps.
constexpr double tuvu = 1e-9;

} // namespace

// Spaces are collapsed and case is ignored for the comparison, but what comes back is a literal
// from the table. The stored text itself therefore never reaches the ORDER BY, and an empty or
// unknown one gives the first entry.
QString VirselKartiba(const QString& glabata) {
    const QString t = glabata.simplified();
    for (const auto& [vards, sql] : virselKartibas)
        if (t.compare(QLatin1String(vards), Qt::CaseInsensitive) == 0) return QLatin1String(sql);
    return QLatin1String(virselKartibas[0].second);
}

// Forecasts a need, lifts it to the minimal order, then rounds it up to whole units. With sales of
// 40 over 28 days, stock 4 and MIN_PASUT 6: 40 / 4 weeks * 1.5 - 4 = 11, which becomes 12 in steps
// of 6, or 20 when rounding to boxes of 10.
double VirselIeteikums(const SortimVirselRinda& r, const QDate& no, const QDate& lidz, int apalosana) {
    double d = 0;
    if (r.SORTIM_PAS_PROGN == 1) {
        // Integer division drops the part week: 19 days between the dates count as 2 weeks.
        const qint64 nedelas = no.daysTo(lidz) / 7;
        if (nedelas > 0) {
            const double vajag = r.Realizets / double(nedelas) * 1.5 - r.ATLIKUMS;
            d = vajag < 2 ? r.MIN_PASUT : vajag;
        }
    }
    // Goods whose group is not forecast arrive here with 0 and keep it, since rounding 0 up to a
    // unit is still 0.
    if (d <= 0)
        d = 0;
    else if (d < r.MIN_PASUT)
        d = r.MIN_PASUT;
    // A unit of 0 means the size is not filled in; rounding is then skipped, which also avoids
    // dividing by zero.
    const double vieniba = apalosana == 1 ? r.SKKASTE : apalosana == 2 ? r.SKPALETE : r.MIN_PASUT;
    if (vieniba != 0) d = std::ceil(d / vieniba - tuvu) * vieniba;
    if (d < 0) d = 0;
    // Comes last because the unit itself may be fractional: a minimal order of 2.5 gives 2.5 above
    // and 3 here for piece goods.
    if (r.GABALPRECE) d = std::ceil(d - tuvu);
    return d;
}

// The goods and the period's sales are each read with one query, while the last order, the limits
// and the deliveries are asked per goods with three queries that are reused. Rows keep the order
// of the SQL.
std::vector<SortimVirselRinda> VirselSaraksts(db::Connection& c, const SortimVirselAtlase& a) {
    db::Params p{{"N", a.Nodala}};
    // The loop below reads these columns by position, 0 to 20, so a column added or moved here
    // must be moved there too. The LEFT JOIN keeps goods that have no group.
    QString sql = QStringLiteral(
        "SELECT G.ISN, G.ARTIKULS, G.GNOS, G.NEWIEPCENA, P.GNOS, P.SORTIM_PAS_PROGN, G.SKKASTE, G.SKPALETE, "
        "G.MIN_PASUT, G.MAX_PASUT, G.AKCIJAS_VEIDS_1, G.AKCIJAS_VEIDS_2, G.PIEGSK, G.FAKT_PIEG_VEIDS, "
        "G.GABALPRECE, G.ISDEPOZITATARA, G.DEPOZITATARADAUDZUMS, G.ISPRKLIENT, G.ISPRLOGISTIKA, (SELECT "
        "SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = G.ISN AND T.ISNODALA = :N), G.SORTIM_KOMENT "
        "FROM N_KLPREC G LEFT JOIN N_PRGRUP P ON P.ISN = G.ISPRGRUPA WHERE EXISTS (SELECT 1 FROM "
        "O_SORTIMENTS S WHERE S.FLAG = 2 "
        "AND "
        "S.ISPRGRUPA_PRECE = G.ISN AND S.ISNODALA = :N)");
    sql += piegadatajaNosacijums(a, p);
    if (!a.PrGrupas.empty()) sql += QStringLiteral(" AND G.ISPRGRUPA IN (%1)").arg(keyList(a.PrGrupas));
    // The category is the parent of the goods' group, so goods without a group drop out once this
    // condition is present.
    if (!a.Kategorijas.empty()) sql += QStringLiteral(" AND P.ISPARENT IN (%1)").arg(keyList(a.Kategorijas));
    if (!a.FaktPiegVeidi.isEmpty()) {
        // One bound parameter per kind, :F0, :F1 and so on, so quotes in a kind's text cannot
        // alter the statement.
        QStringList v;
        for (int i = 0; i < a.FaktPiegVeidi.size(); ++i) {
            v << QStringLiteral(":F%1").arg(i);
            p.set(QStringLiteral("F%1").arg(i), a.FaktPiegVeidi[i].trimmed());
        }
        sql += QStringLiteral(" AND G.FAKT_PIEG_VEIDS IN (%1)").arg(v.join(QStringLiteral(", ")));
    }
    sql += QStringLiteral(" ORDER BY ") + VirselKartiba(a.Kartiba);
    std::vector<SortimVirselRinda> r;
    {
        db::Query q(c, sql);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next()) {
            SortimVirselRinda x;
            x.ISN = q.field(0).asInt();
            x.EAN = q.field(1).asString().trimmed().left(16);
            x.PREC_NOS = q.field(2).asString().trimmed();
            x.NEWIEPCENA = q.field(3).asDouble();
            x.PR_GRUPA = q.field(4).asString().trimmed();
            x.SORTIM_PAS_PROGN = q.field(5).asInt();
            x.SKKASTE = q.field(6).asDouble();
            x.SKPALETE = q.field(7).asDouble();
            x.MIN_PASUT = q.field(8).asDouble();
            x.MAX_PASUT = q.field(9).asDouble();
            x.AKCIJAS_VEIDS_1 = q.field(10).asString().trimmed();
            x.AKCIJAS_VEIDS_2 = q.field(11).asString().trimmed();
            x.PIEGSK = q.field(12).asDouble();
            x.FAKT_PIEG_VEIDS = q.field(13).asString().trimmed();
            x.GABALPRECE = q.field(14).asString().trimmed() == QLatin1String("T");
            x.ISDEPOZITATARA = q.field(15).asInt();
            x.DEPOZITATARADAUDZUMS = q.field(16).asDouble();
            x.ISPRKLIENT = q.field(17).asInt();
            x.ISPRLOGISTIKA = q.field(18).asInt();
            x.ATLIKUMS = q.field(19).asDouble();
            x.SORTIM_KOMENT = q.field(20).asString().trimmed();
            r.push_back(std::move(x));
        }
    }
    if (r.empty()) return r;

    // the period's sales of the department, read once
    const db::Params periods{{"N", a.Nodala}, {"NO", a.No}, {"LIDZ", a.Lidz.addDays(1)}};
    // Goods without sales in the period get no entry here and keep the zeros of the row's
    // defaults.
    QHash<int, std::pair<double, double>> realizets;
    {
        db::Query q(
            c, QStringLiteral("SELECT L.ISPRECE, SUM(L.DAUDZUMS), SUM(COALESCE(L.DAUDZUMS_NOCEN, 0)) FROM "
                              "O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.ISNODALA = :N AND "
                              "H.DATUMS >= :NO AND H.DATUMS < :LIDZ GROUP BY L.ISPRECE"));
        // LIDZ is the day after the last one and is compared with "<", so sales at any hour of the
        // last day count: for 31 March the limit is 1 April 00:00.
        q.setParams(periods);
        for (q.open(); !q.eof(); q.next())
            realizets.insert(q.field(0).asInt(), {q.field(1).asDouble(), q.field(2).asDouble()});
    }
    // an empty web flag is no web order
    db::Query ped(
        c, QStringLiteral(
               "SELECT FIRST 1 D, Q FROM (SELECT H.DATUMS AS D, L.DAUDZUMS AS Q FROM O_PASPRC L JOIN "
               "O_PASPAV H ON H.ISN = L.ISPASPAV WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND "
               "COALESCE(H.WEB_PASUTIJUMS, '') <> 'T' UNION ALL SELECT H.DATUMS, L.DAUDZUMS FROM O_PARPRC "
               "L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE L.ISPRECE = :P AND H.ISNODALAUZ = :N) "
               "ORDER BY 1 DESC"));
    // When several limit rows exist for the goods in the department, the one with the lowest ISN
    // counts.
    db::Query min(c,
                  QStringLiteral("SELECT FIRST 1 DAUDZUMS, MAKSIMUMS FROM O_MINIMUMI WHERE ISPRECE = :P AND "
                                 "ISNODALA = :N ORDER BY ISN"));
    // Adds goods received on delivery notes to goods transferred in from other departments.
    // RDB$DATABASE holds exactly one row, so this query always returns a record and is read below
    // without an eof test.
    db::Query pieg(
        c, QStringLiteral(
               "SELECT (SELECT COALESCE(SUM(L.DAUDZUMS), 0) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
               "L.ISPAVADZ "
               "WHERE L.ISPRECE = :P AND H.ISNODALA = :N AND H.DAT_SANEM >= :NO AND H.DAT_SANEM < :LIDZ) + "
               "(SELECT "
               "COALESCE(SUM(L.DAUDZUMS), 0) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE "
               "L.ISPRECE = :P AND H.ISNODALAUZ = :N AND H.DATUMS >= :NO AND H.DATUMS < :LIDZ) FROM "
               "RDB$DATABASE"));
    for (SortimVirselRinda& x : r) {
        ped.setParam(u"P", x.ISN);
        ped.setParam(u"N", a.Nodala);
        ped.open();
        if (!ped.eof()) {
            x.PedDatums = ped.field(0).asDate();
            x.PedPasut = ped.field(1).asDouble();
        }
        ped.close();
        min.setParam(u"P", x.ISN);
        min.setParam(u"N", a.Nodala);
        min.open();
        const double oMin = min.eof() ? 0 : min.field(0).asDouble();
        const double oMax = min.eof() ? 0 : min.field(1).asDouble();
        min.close();
        // The goods' own limits win, and 0 there means not set, which falls back to the
        // department's row. With MIN_PASUT 0 and a department minimum of 5, 5 is shown.
        x.ShMinimums = x.MIN_PASUT != 0 ? x.MIN_PASUT : oMin;
        x.ShMaksimums = x.MAX_PASUT != 0 ? x.MAX_PASUT : oMax;
        const auto rz = realizets.constFind(x.ISN);
        if (rz != realizets.cend()) {
            x.Realizets = rz->first;
            x.RealizNocenots = rz->second;
        }
        // Must follow the sales figures, which the forecast divides by weeks. It works from
        // MIN_PASUT, not from the fallback in ShMinimums.
        x.Daudzums = VirselIeteikums(x, a.No, a.Lidz, a.Apalosana);
        // This one promotion text is blanked for display, while AKCIJAS_VEIDS_1 keeps it for other
        // readers.
        x.ShAkcijasVeids1 = x.AKCIJAS_VEIDS_1.trimmed().toUpper() == QLatin1String("IZTIRGOJAM ATLIKUMUS")
                                ? QString()
                                : x.AKCIJAS_VEIDS_1;
        pieg.setParams(periods);
        pieg.setParam(u"P", x.ISN);
        pieg.open();
        x.Piegadatais = pieg.field(0).asDouble();
        pieg.close();
    }
    return r;
}

// Mode 1 overwrites even with 0, so the goods still count in Skaits. Mode 3 leaves an existing
// entry alone, and reading does not create one.
double VirselDaudzumi::Atmina(int prece, int rezims, double daudzums) {
    switch (rezims) {
    case 1:
        m_d.insert(prece, daudzums);
        return daudzums;
    case 3:
        if (m_d.contains(prece)) return 0;
        m_d.insert(prece, daudzums);
        return daudzums;
    default:
        return m_d.value(prece, 0);
    }
}

// The first broken rule decides the message. With boxes of 12 and no other limits, 6 passes, 7 is
// refused as more than half a box, 12 passes, 18 is refused as a broken box and 24 passes.
QString VirselDaudzumaKluda(const SortimVirselRinda& r, double q) {
    if (!(q > 0)) return {};
    if (q < r.MIN_PASUT - tuvu) return QStringLiteral("Daudzums nedrīkst būt mazāks par MIN !!!");
    // The maximum tested includes the department's fallback, and 0 means there is none.
    if (r.ShMaksimums > 0 && q > r.ShMaksimums + tuvu)
        return QStringLiteral("Daudzums nedrīkst pārsniegt MAX pasūtījumu !!!");
    if (q > r.SKKASTE / 2 && q < r.SKKASTE)
        return QStringLiteral("Obligāti jāņem pilns iepakojums - ") + core::shortestText(r.SKKASTE);
    // A fractional box size is exempt from the whole-box rule, and the 0.001 margin forgives
    // rounding in the multiplication.
    if (r.SKKASTE > 0 && r.SKKASTE == std::floor(r.SKKASTE) && q > r.SKKASTE &&
        std::abs(q - r.SKKASTE * std::floor(q / r.SKKASTE)) > 0.001)
        return QStringLiteral("Drīkst pasūtīt tikai pilnus iepakojumus !!!\nVienā iepakojumā ir ") +
               core::formatFloat(u"0", r.SKKASTE) + QStringLiteral(" gab.");
    // Only the half-to-full range is refused: with pallets of 240, 120 passes and 150 does not,
    // while quantities above a pallet need not be multiples of it.
    if (q > r.SKPALETE / 2 && q < r.SKPALETE)
        return QStringLiteral("Obligāti jāņem pilna palete - ") + core::shortestText(r.SKPALETE);
    return {};
}

// Entries are matched with the approved quantity as text of three decimals, which avoids comparing
// doubles. For MIN_PASUT 6 and MAX_PASUT 20 the entries are 0, 6, 12 and 18, and an approved 12
// gives index 2; a quantity that is no multiple leaves index 0.
QStringList VirselDaudzumuIzvele(const SortimVirselRinda& r, double apstiprinats, bool solis, int& izveleta) {
    const QString a = core::formatFloat(u"0.000", apstiprinats);
    izveleta = 0;
    if (!solis || !(r.MIN_PASUT > 0)) return {a};
    QStringList l{core::formatFloat(u"0.000", 0)};
    const int skaits =
        r.MAX_PASUT > 0 ? std::min(500, int(std::floor(r.MAX_PASUT / r.MIN_PASUT + tuvu))) : 50;
    for (int i = 1; i <= skaits; ++i) {
        l << core::formatFloat(u"0.000", r.MIN_PASUT * i);
        if (l.last() == a) izveleta = i;
    }
    return l;
}

// The checks and the delivery date only read; writing starts in the block that can be repeated. A
// refusal returns with kluda filled and tekPZNr unchanged.
VirselRezultats VirselVeidotPasutijumu(db::Connection& c, const Lietotajs& l, const VirselPasutijums& p,
                                       const std::vector<SortimVirselRinda>& rindas, int tekosa,
                                       VirselDaudzumi& daudzumi, int& tekPZNr) {
    VirselRezultats rez;
    if (!DienaNavBloketa(c, p.Datums)) {
        rez.kluda = QStringLiteral("Datums ir bloķēts, datus ievadīt nedrīkst !!!");
        return rez;
    }
    // Recognises an earlier order by the schedule key, which is stored in APMNOTEIKUMI when the
    // header is written below. The day is tested as a half-open range, so a time part in DATUMS
    // does not hide a match.
    if (db::scalar<int>(
            c,
            QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV WHERE ISKLIENT = :K AND ISNODALA = :N AND "
                           "DATUMS >= :D AND DATUMS < :D1 AND APMNOTEIKUMI = :G"),
            {{"K", p.Klients},
             {"N", p.Nodala},
             {"D", p.Datums},
             {"D1", p.Datums.addDays(1)},
             {"G", p.GrafiksISN}},
            0) > 0) {
        rez.kluda = QStringLiteral("Šāds pasūtījums klientam jau ir izveidots!!!");
        return rez;
    }
    // The current row stands for the whole list here; with no current row the test is skipped.
    if (tekosa >= 0 && tekosa < int(rindas.size())) {
        const SortimVirselRinda& x = rindas[size_t(tekosa)];
        if (x.ISPRKLIENT != p.Klients && x.ISPRLOGISTIKA != p.Klients &&
            !p.IeksLogisti.contains(QStringLiteral("|%1|").arg(p.Klients))) {
            rez.kluda = QStringLiteral(
                "Preču saraksts neatbilst konkrētā piegādātāja/loģistikas nodrošinātāja pasūtāmām precēm!!!");
            return rez;
        }
    }
    // the schedule rows of that weekday: the deadline and the shop's delivery date
    struct Grafiks {
        int veids, diena;
    };
    std::vector<Grafiks> grafiki;
    {
        db::Query q(
            c, QStringLiteral("SELECT PIEG_TERMINS_FLAG, PIEGADE FROM N_KLPASGRAF WHERE ISKLIENT = :K AND "
                              "NODALAS CONTAINING :N AND DIENA_DATUMS = :W AND PIEGAD_VEIDS = :V ORDER BY "
                              "DIENA_DATUMS, PASUT_LAIKS"));
        // The department key is searched with its bars, so 5 does not match "|15|". Qt numbers
        // weekdays from Monday = 1 to Sunday = 7.
        q.setParams({{"K", p.Klients},
                     {"N", QStringLiteral("|%1|").arg(p.Nodala)},
                     {"W", p.Datums.dayOfWeek()},
                     {"V", p.PiegadVeids}});
        for (q.open(); !q.eof(); q.next())
            grafiki.push_back({q.field(0).asInt(), q.field(1).asInt()});
    }
    const QDate sodien = p.Tagad.date();
    if (!grafiki.empty()) {
        // once the day has come, only the time of day counts
        if (p.NakPasutDatums.isValid() && sodien >= p.NakPasutDatums &&
            p.Tagad.time() > GrafikaLaiks(p.PasutLaiks)) {
            rez.kluda = QStringLiteral("Pasūtījuma termiņš ir nokavēts !!!");
            return rez;
        }
        // A far date serves as "none found yet" while the loop looks for the earliest delivery day
        // after today.
        QDate d(3000, 12, 31);
        for (const Grafiks& g : grafiki) {
            const QDate k = NedelasDienaUnNedela(g.veids, g.diena, p.Datums.addDays(1));
            if (k.isValid() && k < d && k > sodien) d = k;
        }
        // no day after today: the writer's own value, not a date a thousand years away
        if (d != QDate(3000, 12, 31)) rez.PiegadeVeikala = d;
    }
    // The block may run more than once, so the line count is reset and the number is taken anew on
    // each attempt.
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        rez.rindas = 0;
        db::SaveScope save(c);
        rez.numurs = PiegNemtNumuru(c, tekPZNr);
        TO_paspavTable w(c, l);
        w.ISKLIENT = p.Klients;
        w.ISNODALA = p.Nodala;
        w.PIEGADPIRCEJS = 1;
        w.NR_PAVADZ = rez.numurs;
        w.PZ_SERIJA = p.Serija;
        w.DATUMS = p.Datums;
        w.DAT_PIEGADE = p.Termins;
        if (rez.PiegadeVeikala.isValid()) w.PIEGADE_VEIKALA = rez.PiegadeVeikala;
        w.APMNOTEIKUMI = p.GrafiksISN;
        w.PZ_BLOK = true;
        w.D365_READY = true;
        w.OperacijuPiezimes = QStringLiteral("Automātiski no Pasūtījuma grafika");
        w.O_PASPAVInsert();
        rez.isn = w.ISPASPAV;
        for (const SortimVirselRinda& x : rindas) {
            // Goods that are absent from the approved quantities or stand at 0 get no line.
            const double q = daudzumi.Atmina(x.ISN, 2);
            if (!(q > 0)) continue;
            w.ISPRECE = x.ISN;
            w.DAUDZUMS = q;
            w.APSTIPRIN_DAUDZ = q;
            w.CENA = x.NEWIEPCENA;
            w.O_PASPRCInsert();
            ++rez.rindas;
            if (x.ISDEPOZITATARA > 1) {
                w.ISPRECE = x.ISDEPOZITATARA;
                // At least one package goes with each unit: 10 pieces with a count of 0 give 10
                // packages, with a count of 2 they give 20. The writer's line fields are
                // overwritten here and set afresh for the next goods.
                w.DAUDZUMS = q * (x.DEPOZITATARADAUDZUMS < 1 ? 1 : x.DEPOZITATARADAUDZUMS);
                w.APSTIPRIN_DAUDZ = w.DAUDZUMS;
                w.CENA =
                    db::scalar<double>(c, QStringLiteral("SELECT NEWIEPCENA FROM N_KLPREC WHERE ISN = :P"),
                                       {{"P", x.ISDEPOZITATARA}}, 0);
                w.O_PASPRCInsert();
                ++rez.rindas;
            }
        }
        w.Saglabat();
        save.commit();
    });
    // Reached only after the write has succeeded, so the next order starts its search one past the
    // number just used.
    tekPZNr = rez.numurs.toInt() + 1;
    return rez;
}
