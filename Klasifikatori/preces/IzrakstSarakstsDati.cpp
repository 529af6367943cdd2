/*
 * Builds the list query for picking goods, works out the values of its rows and keeps the picked
 * entries. IzrakstSarakstaVaicajums turns the filters into SQL text and parameters for the caller
 * to run; the minimum, price and sales of a row then come from separate queries, one goods item at
 * a time. AizpilditLidzMinimumam turns finished rows into entries of the TIzveletasPreces it is
 * given. The functions keep nothing between calls, so that object is the only lasting state.
 */
#include "Klasifikatori/preces/IzrakstSarakstsDati.h"
#include "common/aprekini/KlprecInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include <QDateTime>
#include <set>

double TIzveletasPreces::IerakstitSaraksta(int prece, int darbiba, double daudzums, double cena) {
    // One lookup serves both actions. Storing 3 and later 0 for the same item leaves a single
    // entry with quantity 0 in its old place.
    auto it = std::find_if(m_rindas.begin(), m_rindas.end(),
                           [prece](const IzveletaPrece& r) { return r.ZovadeISN == prece; });
    if (darbiba == 1) {
        if (prece == 0) return 0;
        if (it == m_rindas.end())
            m_rindas.push_back({prece, daudzums, cena});
        else
            *it = {prece, daudzums, cena};
        return daudzums;
    }
    if (darbiba == 2) return it == m_rindas.end() ? 0 : it->Daudzums;
    return 0;
}

int TIzveletasPreces::RinduArDaudzumu() const {
    return int(std::count_if(m_rindas.begin(), m_rindas.end(),
                             [](const IzveletaPrece& r) { return r.Daudzums > 0; }));
}

QString IzrakstSarakstaVirsraksts(int rezims) {
    switch (rezims) {
    case 1:
        return QStringLiteral("Saņemšana no saraksta");
    case 2:
        return QStringLiteral("Pārvietošana no saraksta");
    case 3:
        return QStringLiteral("Izrakstīšana no saraksta");
    case 4:
        return QStringLiteral("Pasūtījumi no saraksta");
    case 5:
        return QStringLiteral("Atlikumu ievads no saraksta");
    default:
        return {};
    }
}

// The result becomes part of a column name (PARDCENA1 to PARDCENA15), so it must stay in range: 0
// and 16 both give 1, 15 stays 15.
int NormetCenasNumuru(int n) {
    return n < 1 || n > 15 ? 1 : n;
}

QString KartibaPecKolonas(const QString& lauks) {
    const QString l = lauks.toUpper();
    if (l == u"GNOS") return kKartibaNosaukums;
    if (l == u"ATLIKUMS") return kKartibaAtlikums;
    if (l == u"CENA") return kKartibaCena;
    if (l == u"SKKASTE") return kKartibaKaste;
    if (l == u"PRECGRUP") return kKartibaGrupa;
    // Columns without an order of their own, such as the calculated Daudzums, end up here too.
    return kKartibaArtikuls;
}

namespace {

// Only the order texts the title clicks give reach ORDER BY.
QString DerigaKartiba(const QString& k) {
    // The order is pasted into the SQL as text, so it has to equal one of the known texts exactly,
    // spaces included.
    for (const QString& d :
         {kKartibaNosaukums, kKartibaAtlikums, kKartibaCena, kKartibaKaste, kKartibaGrupa, kKartibaArtikuls})
        if (k == d) return k;
    return QStringLiteral(" N_klprec.ARTIKULS, N_klprec.GNOS");
}

void apaksgrupas(db::Connection& c, int grupa, std::set<int>& redzetas, QString& teksts) {
    // The children are collected first and the query ends with its block, so no query stays open
    // while the walk goes deeper.
    std::vector<int> berni;
    {
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_PRGRUP WHERE ISPARENT=:ISPARENT"));
        q.setParam(u"ISPARENT", grupa);
        for (q.open(); !q.eof(); q.next())
            berni.push_back(q.field(u"ISN").asInt());
    }
    for (int b : berni) {
        // A group already met is skipped; without this, parent links that form a loop would
        // recurse without end.
        if (!redzetas.insert(b).second) continue;
        teksts += QStringLiteral(" OR ISPRGRUPA = %1 ").arg(b);
        apaksgrupas(c, b, redzetas, teksts);
    }
}

double izmers(const QString& teksts, const QString& nosaukums) {
    const auto v = core::parseNumber(teksts.trimmed());
    if (!v)
        throw core::Error(
            QStringLiteral("Laukā \"%1\" jāievada skaitlis: %2").arg(nosaukums, teksts.trimmed()));
    return *v;
}

} // namespace

QString ApaksgrupuNosacijums(db::Connection& c, int grupa) {
    // The starting group counts as met, because the caller writes its condition itself.
    std::set<int> redzetas{grupa};
    QString t;
    apaksgrupas(c, grupa, redzetas, t);
    return t;
}

IzrakstSarakstaSql IzrakstSarakstaVaicajums(db::Connection& c, const IzrakstSarakstaFiltrs& f) {
    const int n = NormetCenasNumuru(f.CenasNumurs);
    IzrakstSarakstaSql r;
    // GROUP BY must repeat every selected column except the sum, so a column added to the SELECT
    // below belongs in `kolonas` or `citas` too.
    const QString kolonas =
        QStringLiteral("N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ARTIKULS2, "
                       "N_KLPREC.PARDCENA%1, N_KLPREC.SKKASTE")
            .arg(n);
    const QString citas = QStringLiteral(
        "N_KLPREC.ISSERTIF1, N_KLPREC.ISPRGRUPA, N_KLPREC.ISPRKLIENT, N_PRGRUP.GNOS, N_KLPREC.MINIMUMS, "
        "N_KLPREC.ARTIKULS3, N_KLPREC.PLATUMS, N_KLPREC.IEKSEJAIS_DIAMETRS, N_KLPREC.AREJAIS_DIAMETRS");
    // The price is named PARDCENA1 whatever its number, so readers need one name only. The orders
    // " 5 " and " 7 " are positions in this list (price and stock): inserting a column before them
    // would change what is sorted.
    QString s =
        QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ARTIKULS2, "
                       "N_KLPREC.PARDCENA%1 PARDCENA1, N_KLPREC.SKKASTE, SUM(O_TEKATLIK.ATLIKUMS) ATLIKUMS, "
                       "N_KLPREC.ISSERTIF1, N_KLPREC.ISPRGRUPA, N_KLPREC.ISPRKLIENT, N_PRGRUP.GNOS PRECGRUP, "
                       "N_KLPREC.MINIMUMS KLAS_MIMIM, N_KLPREC.ARTIKULS3, N_KLPREC.PLATUMS, "
                       "N_KLPREC.IEKSEJAIS_DIAMETRS, N_KLPREC.AREJAIS_DIAMETRS "
                       "FROM N_KLPREC JOIN O_TEKATLIK ON N_KLPREC.ISN = O_TEKATLIK.ISPRECE "
                       "JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE 1=1")
            .arg(n);
    // Keys 0 and 1 set no condition, and the stock is then summed over all departments.
    if (f.NodalaISN > 1) {
        s += QStringLiteral(" AND O_TEKATLIK.ISNODALA = :NODALA");
        r.params.set(QStringLiteral("NODALA"), f.NodalaISN);
    }
    if (f.TikaiAtlikumi) s += QStringLiteral(" AND O_TEKATLIK.ATLIKUMS>0 ");
    if (!f.VisasGrupas) {
        // The brackets keep the OR terms together; without them a row of a subgroup would pass
        // regardless of the other filters. Group 5 with subgroup 8 asks for ISPRGRUPA 5 or 8.
        s += QStringLiteral(" AND ( ISPRGRUPA = %1").arg(f.PrecuGrupaISN);
        if (f.IeklautApaksgrupas && f.PrecuGrupaISN != 0)
            s += QLatin1Char(' ') + ApaksgrupuNosacijums(c, f.PrecuGrupaISN);
        s += QStringLiteral(" ) ");
    }
    if (f.PiegadatajsISN > 0) {
        s += QStringLiteral(" AND ISPRKLIENT = :PIEGADATAJS");
        r.params.set(QStringLiteral("PIEGADATAJS"), f.PiegadatajsISN);
    }
    const QString meklet = f.Meklet.trimmed();
    // CONTAINING finds the text anywhere and ignores case, with no wildcard characters.
    if (f.RaditAtlasi && !meklet.isEmpty()) {
        s +=
            QStringLiteral(" AND (N_KLPREC.ARTIKULS CONTAINING :MEKLET OR N_KLPREC.GNOS CONTAINING :MEKLET)");
        r.params.set(QStringLiteral("MEKLET"), meklet);
    }
    const struct {
        const QString& teksts;
        const char* kolona;
        const char* param;
        const char* nosaukums;
    } izmeri[] = {{f.Platums, "PLATUMS", "PLATUMS", "Platums"},
                  {f.IeksDiam, "IEKSEJAIS_DIAMETRS", "IEKSDIAM", "Iekš.diam."},
                  {f.ArDiam, "AREJAIS_DIAMETRS", "ARDIAM", "Ār.diam."}};
    for (const auto& i : izmeri) {
        if (i.teksts.trimmed().isEmpty()) continue;
        const double v = izmers(i.teksts, QString::fromUtf8(i.nosaukums));
        s += QStringLiteral(" AND N_KLPREC.%1 = :%2").arg(QLatin1String(i.kolona), QLatin1String(i.param));
        r.params.set(QString::fromLatin1(i.param), v);
    }
    // Modes 2 and 5 leave out no inactive goods. COALESCE makes an empty flag count as 'F', so
    // such goods stay listed.
    if (f.Rezims == 1 || f.Rezims == 4) s += QStringLiteral(" AND COALESCE(N_KLPREC.NEAKTIVA, 'F')='F'");
    if (f.Rezims == 3) s += QStringLiteral(" AND COALESCE(N_KLPREC.NEAKTIVA_PARD, 'F')='F'");
    s += QStringLiteral(" GROUP BY ") + kolonas + QStringLiteral(", ") + citas;
    s += QStringLiteral(" ORDER BY ") + DerigaKartiba(f.Kartiba);
    r.sql = s;
    return r;
}

double SarakstaMinimums(db::Connection& c, int prece, int nodala, double klasMinimums) {
    db::Query q(c, QStringLiteral("SELECT ISN, DAUDZUMS FROM O_MINIMUMI WHERE ISPRECE=:P AND ISNODALA=:N"));
    q.setParams({{"P", prece}, {"N", nodala}});
    q.open();
    // A department's row wins even when its quantity is 0.
    if (!q.eof() && q.field(u"ISN").asInt() != 0) return q.field(u"DAUDZUMS").asDouble();
    return klasMinimums;
}

double SarakstaIepirkumaCena(db::Connection& c, int prece, int nodala, int piegadatajs) {
    // COALESCE keeps an empty discount or tax from making the whole price null: CENA 10 with no
    // ATLAIDE and NODOKLIS 21 gives 12.1.
    QString s = QStringLiteral(
        "SELECT FIRST 1 "
        "O_PRECE.CENA*(1+COALESCE(O_PRECE.ATLAIDE,0)/100)*(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) CENA FROM "
        "O_PRECE "
        "JOIN O_PAVADZ ON O_PAVADZ.ISN = O_PRECE.ISPAVADZ JOIN N_KLPREC ON N_KLPREC.ISN = O_PRECE.ISPRECE "
        "WHERE O_PRECE.ISPRECE = :P AND O_PAVADZ.ISNODALA = :N");
    db::Params p{{"P", prece}, {"N", nodala}};
    if (piegadatajs != 0) {
        s += QStringLiteral(" AND O_PAVADZ.ISKLIENT = :K");
        p.set(QStringLiteral("K"), piegadatajs);
    }
    // the newest line breaks a tie of receiving dates
    s += QStringLiteral(" ORDER BY O_PAVADZ.DAT_SANEM DESC, O_PRECE.ISN DESC");
    return db::scalar<double>(c, s, p, 0.0);
}

// For 01.01 to 31.01 the bound is DATUMS < 01.02, so a sale at 23:50 on the 31st counts.
double RealizacijaParPeriodu(db::Connection& c, int prece, int nodala, const QDate& no, const QDate& lidz) {
    // DATUMS holds a time of day too: the last day counts up to its end
    return db::scalar<double>(
        c,
        QStringLiteral("SELECT SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS FROM O_PRCOUT JOIN O_PAVOUT ON O_PAVOUT.ISN = "
                       "O_PRCOUT.ISPAVOUT WHERE O_PRCOUT.ISPRECE = :P AND O_PAVOUT.ISNODALA = :N AND "
                       "O_PAVOUT.DATUMS >= :NO AND O_PAVOUT.DATUMS < :LIDZ"),
        {{"P", prece}, {"N", nodala}, {"NO", no}, {"LIDZ", lidz.addDays(1)}}, 0.0);
}

int IzmantojamaisCenasVeids(int veids, bool iepCenasSlepenas) {
    // Hidden prices are checked first: -1 then gives 0, otherwise 1. Kind 2 passes unchanged in
    // both cases.
    if (iepCenasSlepenas && (veids == CenasVeidsIep || veids < 0 || veids > 2)) return CenasVeidsPard;
    if (veids < 0 || veids > 2) return CenasVeidsIep;
    return veids;
}

double SarakstaCena(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int veids, int prece,
                    double pardCena, int klients, int nodala, int piegadatajs) {
    switch (veids) {
    case CenasVeidsPard: {
        if (klients == 0) return pardCena;
        TN_KlprecInfo info(c, l, f, prece);
        info.ISN = prece;
        info.ISKLIENT = klients;
        info.KLIENTNODALAFLAG = 1;
        info.ISNODALA = 0;
        // A valid date with an invalid time makes QDateTime take midnight.
        info.DATUMS = QDateTime(core::today(), QTime());
        // An item that fails to load shows price 0 instead of falling back to `pardCena`.
        if (!info.IeladetPecISN()) return 0;
        return info.Cena();
    }
    case CenasVeidsPard1:
        return pardCena;
    default:
        return SarakstaIepirkumaCena(c, prece, nodala, piegadatajs);
    }
}

double AtvertieDaudzumiPasutijumos(db::Connection& c, int prece, int nodala) {
    return db::scalar<double>(
        c,
        QStringLiteral(
            "SELECT SUM(O_PASPRC.APSTIPRIN_DAUDZ-O_PASPRC.ATKR_DAUDZ) FROM O_PASPRC JOIN O_PASPAV ON "
            "O_PASPAV.ISN = O_PASPRC.ISPASPAV WHERE O_PASPRC.ISPRECE = :P AND O_PASPAV.ISNODALA = :N"),
        {{"P", prece}, {"N", nodala}}, 0.0);
}

void AizpilditLidzMinimumam(TIzveletasPreces& l, const std::vector<MinimumaRindaSaraksta>& rindas,
                            const std::function<double(int prece)>& atverts, ui::IProgress& progress) {
    // The pointers stay valid because `rindas` is not changed here.
    std::vector<std::pair<const MinimumaRindaSaraksta*, double>> pietrukst;
    progress.setRange(int(rindas.size()));
    for (const MinimumaRindaSaraksta& r : rindas) {
        progress.tick();
        const double pasutits = atverts ? atverts(r.prece) : 0;
        // With minimum 10, stock 4 and 3 on order the shortage is 3; with 6 on order nothing is
        // missing and the row is skipped.
        if (r.minimums > r.atlikums + pasutits)
            pietrukst.emplace_back(&r, r.minimums - r.atlikums - pasutits);
    }
    // The shortage replaces an earlier entry and is not added to it: a typed 2 with a shortage of
    // 6 becomes 6.
    for (const auto& [r, daudzums] : pietrukst)
        l.IerakstitSaraksta(r->prece, 1, daudzums, r->cena);
}
