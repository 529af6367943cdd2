/*
 * Turns the window's choices into goods lists for registers and scales. A selection is first built
 * as one statement, a block per kind of document joined by UNION, and is run later by a reader
 * that fetches the rows and then prices them from one source loaded for the whole list. Builder
 * and reader meet in the column names ISPRECE, ISNODALA, NEDOTATL, CENA2 to CENA5 and NEWCENA, so
 * both sides must change together. The register list needs the same typed price numbers in both
 * steps.
 */
#include "exchange/devices/IericuPreces.h"

#include "common/aprekini/KlprecCenuAvots.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Tiesibas.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QSet>

namespace {

// A part of the price-number text as a whole number; nullopt when it is none.
std::optional<int> icVesels(const QString& dala) {
    // Spaces around the part are allowed, so " 7 " gives 7; an empty part, "2.5" or a number too
    // large for int gives nullopt.
    bool ok = false;
    const int n = dala.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The goods columns of the register selection, in the order the rows carry them; ISNODALA follows.
const char* const kPrecuKolonnas[] = {"ARTIKULS",       "INOS",           "GNOS",
                                      "GRUP_KODS",      "NODOKLIS",       "ISPRECE",
                                      "OPTIM_ARTIKULS", "ARTIKULS2",      "ARTIKULS3",
                                      "ARTIKULS4",      "ARTIKULS5",      "ARTIKULS6",
                                      "ARTIKULS7",      "EXPSVARI",       "EXPSVARI2",
                                      "ISPRGRUPA",      "BRUTOSVARS",     "DERDIENAS",
                                      "MERVIENIBA",     "GABALPRECE",     "PRCNEDOTATL2",
                                      "POS2CENASNR",    "POS2CENASDAUDZ", "ALKOHOLS",
                                      "VIRTUVPRINT",    "PREPAIDCODE",    "PAKALPOJ",
                                      "TARA",           "POS_WARNING",    "POSATLAIDE",
                                      "POSATLDAT_NO",   "POSATLDAT_LIDZ", "SKKASTE",
                                      "SKKASTELIELA",   "SKPALETE",       "EAN_KASTE",
                                      "EAN_KASTELIELA", "EAN_PALETE",     "NEAKTIVA_PARD",
                                      "DEPOZITATARA",   "ISDEPOZITATARA", "DEPOZITATARADAUDZUMS",
                                      "FIELD8",         "FIELD9",         "POS_KATEGORIJA"};

// The select list of one block: the goods columns, the price columns of the numbers typed, and the
// block's department column.
QString icPrecuIzvele(const QString& nodala, const CenuNumuri& cenas) {
    // UNION needs the same columns in the same order from every block, so this list depends only
    // on the price numbers and, in its last place, on the block. For "3,5" it names PRCNEDOTATL3
    // as NEDOTATL, PARDCENA5 as CENA2, zeros as CENA3 to CENA5, and NEWCENA3 as NEWCENA.
    QStringList l;
    for (const char* k : kPrecuKolonnas) {
        const QString v = QLatin1String(k);
        if (v == QLatin1String("GRUP_KODS"))
            l << QStringLiteral("N_PRGRUP.KODS GRUP_KODS");
        else if (v == QLatin1String("ISPRECE"))
            l << QStringLiteral("N_KLPREC.ISN ISPRECE");
        else if (v == QLatin1String("OPTIM_ARTIKULS"))
            l << QStringLiteral("N_KLPREC.ARTIKULS6 OPTIM_ARTIKULS");
        else
            l << QStringLiteral("N_KLPREC.") + v;
    }
    // the price-fields mode reads these instead of asking the goods row once more per row
    l << (cenas.p1 == 1 ? QStringLiteral("N_KLPREC.PRCNEDOTATL NEDOTATL")
                        : QStringLiteral("N_KLPREC.PRCNEDOTATL%1 NEDOTATL").arg(cenas.p1));
    // A price number that was not typed still yields its column, as a constant 0 of type double,
    // because the outer select names CENA2 to CENA5 in any case.
    for (int i = 0; i < 4; ++i)
        l << (cenas.citi[size_t(i)] > 0
                  ? QStringLiteral("N_KLPREC.PARDCENA%1 CENA%2").arg(cenas.citi[size_t(i)]).arg(i + 2)
                  : QStringLiteral("CAST(0 AS DOUBLE PRECISION) CENA%1").arg(i + 2));
    // NEWCENA carries its number for price 1 too (NEWCENA1), unlike PRCNEDOTATL, whose first
    // column has none.
    l << QStringLiteral("N_KLPREC.NEWCENA%1 NEWCENA").arg(cenas.p1);
    l << nodala + QStringLiteral(" ISNODALA");
    return l.join(QStringLiteral(", "));
}

// A block's own tables and the columns the dialog's conditions name there.
struct IcBloks {
    QString no;      // FROM … JOIN … of its document
    QString nodala;  // the document's department column
    QString savi;    // its own conditions
    bool uz = false; // transfers: the receiving department
};

// Waybills are picked by the date of receipt, both ends of the period included.
const IcBloks kSanemts{QStringLiteral("O_PAVADZ JOIN O_PRECE ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN"),
                       QStringLiteral("O_PAVADZ.ISNODALA"),
                       QStringLiteral("O_PAVADZ.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ")};
// A missing PZ_VEIDS counts as 0 here. Documents with PZ_VEIDS 1 reach the register selection
// through kAkcijas, which goes by another date.
const IcBloks kParcenots{
    QStringLiteral("O_PARCPV JOIN O_PARCPR ON O_PARCPR.ISPARCPV = O_PARCPV.ISN"),
    QStringLiteral("O_PARCPV.ISNODALA"),
    QStringLiteral("COALESCE(O_PARCPV.PZ_VEIDS, 0) = 0 AND O_PARCPV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ")};
const IcBloks kParcenotsVisi{QStringLiteral("O_PARCPV JOIN O_PARCPR ON O_PARCPR.ISPARCPV = O_PARCPV.ISN"),
                             QStringLiteral("O_PARCPV.ISNODALA"),
                             QStringLiteral("O_PARCPV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ")};
// The department is the receiving one, and `uz` makes icAste take the condition written for
// ISNODALAUZ to match.
const IcBloks kParvietots{QStringLiteral("O_PARPAV JOIN O_PARPRC ON O_PARPRC.ISPARVPAV = O_PARPAV.ISN"),
                          QStringLiteral("O_PARPAV.ISNODALAUZ"),
                          QStringLiteral("O_PARPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ"), true};
// Lines with a count of zero stay out of the register list, while the scale list takes them
// through kSkaititsVisi.
const IcBloks kSkaitits{
    QStringLiteral("O_PRATL_PAV JOIN O_PRATL_PRC ON O_PRATL_PRC.ISPRATLPAV = O_PRATL_PAV.ISN"),
    QStringLiteral("O_PRATL_PAV.ISNODALA"),
    QStringLiteral("O_PRATL_PRC.DAUDZUMS <> 0 AND O_PRATL_PAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ")};
const IcBloks kSkaititsVisi{
    QStringLiteral("O_PRATL_PAV JOIN O_PRATL_PRC ON O_PRATL_PRC.ISPRATLPAV = O_PRATL_PAV.ISN"),
    QStringLiteral("O_PRATL_PAV.ISNODALA"),
    QStringLiteral("O_PRATL_PAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ")};
// Only the start of the period limits this block: a promotion that begins after DAT_LIDZ is
// selected as well.
const IcBloks kAkcijas{QStringLiteral("O_PARCPV JOIN O_PARCPR ON O_PARCPR.ISPARCPV = O_PARCPV.ISN"),
                       QStringLiteral("O_PARCPV.ISNODALA"),
                       QStringLiteral("O_PARCPV.PZ_VEIDS = 1 AND O_PARCPV.AKCIJA_NO >= :DAT_NO")};

// The line table is recognised by the first table name in `no`. Whatever matches none of the three
// prefixes is taken for a count document, so a block on a new document table needs its own branch
// here.
QString icLinijasPrece(const IcBloks& b) {
    if (b.no.startsWith(QLatin1String("O_PAVADZ"))) return QStringLiteral("O_PRECE.ISPRECE");
    if (b.no.startsWith(QLatin1String("O_PARCPV"))) return QStringLiteral("O_PARCPR.ISPRECE");
    if (b.no.startsWith(QLatin1String("O_PARPAV"))) return QStringLiteral("O_PARPRC.ISPRECE");
    return QStringLiteral("O_PRATL_PRC.ISPRECE");
}

// Only receiving waybills carry a client column; for the other blocks the empty result keeps
// ISKLIENT out of icKolonnas.
QString icKlients(const IcBloks& b) {
    return b.no.startsWith(QLatin1String("O_PAVADZ")) ? QStringLiteral("O_PAVADZ.ISKLIENT") : QString();
}

// The columns a block's conditions may name: the department on the document, goods columns on the goods.
db::ColumnList icKolonnas(const IcBloks& b) {
    // Both department names lead to the block's one department column, so a condition resolves
    // whether it was written for ISNODALA or ISNODALAUZ.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), b.nodala);
    k.add(QStringLiteral("ISNODALAUZ"), b.nodala);
    k.add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"));
    k.add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"));
    k.add(QStringLiteral("ISPRECE"), QStringLiteral("N_KLPREC.ISN"));
    for (int g = 1; g <= 3; ++g)
        k.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(g));
    if (!icKlients(b).isEmpty()) k.add(QStringLiteral("ISKLIENT"), icKlients(b));
    return k;
}

// The same choice of departments is kept under two column names, since transfers are filtered by
// ISNODALAUZ and the other documents by ISNODALA; icAste picks one per block.
struct IcAstes {
    db::Condition nodala, nodalaUz, tail;
};

// The department conditions of the window's choice, else of the dialog.
IcAstes icNodalas(const IericuAtlasesIzvele& iz, const TAtlasesRezultati& a) {
    IcAstes r;
    // With department 7 and kopejaAtlase off, both conditions become "equals 7" and the dialog's
    // departments are ignored; with department 1, or with kopejaAtlase on, the dialog's conditions
    // are taken over.
    if (iz.nodala > 1 && !iz.kopejaAtlase) {
        r.nodala.add(QStringLiteral("ISNODALA"), db::Op::Equal, {iz.nodala});
        r.nodalaUz.add(QStringLiteral("ISNODALAUZ"), db::Op::Equal, {iz.nodala});
    } else {
        r.nodala = a.NodalaWhere;
        r.nodalaUz = a.NodalaUzWhere;
    }
    return r;
}

// Each block gets the next prefix, B0_, B1_ and so on, so that equal conditions in different
// blocks do not share parameter names. The prefix is appended to `prefiksi`, where the caller
// fetches it to bind the values. The joins are inner: a line without its goods, group or
// department row drops out. `papildus` must bring its own leading AND.
QString icBloksSql(const IcBloks& b, const QString& izvele, const db::Condition& astes, QStringList& prefiksi,
                   const QString& papildus = {}) {
    const QString prefikss = QStringLiteral("B%1_").arg(prefiksi.size());
    prefiksi << prefikss;
    return QStringLiteral("SELECT ") + izvele + QStringLiteral(" FROM ") + b.no +
           QStringLiteral(" JOIN N_KLPREC ON N_KLPREC.ISN = ") + icLinijasPrece(b) +
           QStringLiteral(" JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA"
                          " JOIN N_DEPART ON N_DEPART.ISN = ") +
           b.nodala + QStringLiteral(" WHERE ") + b.savi + papildus + astes.andSql(icKolonnas(b), prefikss);
}

// These two names carry no block prefix, because all blocks of a statement share the one period.
db::Params icParams(const IericuAtlasesIzvele& iz) {
    return {{QStringLiteral("DAT_NO"), QDateTime(iz.no, QTime(0, 0))},
            {QStringLiteral("DAT_LIDZ"), QDateTime(iz.lidz, QTime(0, 0))}};
}

// The condition of a block: its department, then groups, client, goods and the extra groups.
db::Condition icAste(const IcBloks& b, const IcAstes& n, const db::Condition& klients,
                     const TAtlasesRezultati& a, bool papGrupas) {
    // The register selection asks for the extra groups, the scale selection leaves them out. The
    // same condition object has to serve both the block's SQL and its parameters, or the names
    // would not match.
    db::Condition c;
    c.add(b.uz ? n.nodalaUz : n.nodala);
    c.add(a.PrGrupaWhere);
    c.add(klients);
    c.add(a.PreceWhere);
    if (papGrupas) {
        c.add(a.PapGrupa1Where);
        c.add(a.PapGrupa2Where);
        c.add(a.PapGrupa3Where);
    }
    return c;
}

// Adds the condition's values to those already collected. The prefix must be the one the block's
// SQL was built with.
void icParametri(IericuVaicajums& v, const db::Condition& c, const QString& prefikss) {
    const db::Params p = c.params(prefikss);
    for (const auto& [k, x] : p.items())
        v.params.set(k, x);
}

} // namespace

// Position matters: an unusable later part leaves a 0 in its place instead of moving the others
// up. "3,,20,5" gives p1 = 3 and citi = {0, 0, 5, 0}, so price number 5 still fills the fourth
// price. Parts after the fifth are ignored, and an empty text gives p1 = 1.
CenuNumuri LasitCenuNumurus(const QString& teksts) {
    CenuNumuri r;
    const QStringList dalas = teksts.split(QLatin1Char(','));
    const std::optional<int> p1 = icVesels(dalas.value(0));
    r.p1 = p1 && *p1 >= 1 && *p1 <= 16 ? *p1 : 1;
    for (int i = 1; i < dalas.size() && i <= 4; ++i) {
        const std::optional<int> n = icVesels(dalas[i]);
        r.citi[size_t(i - 1)] = n && *n >= 1 && *n <= 16 ? *n : 0;
    }
    return r;
}

int AizliegtsCenasNr(const QString& teksts, const QString& aizliegtasCenas) {
    if (teksts.trimmed().isEmpty()) return 0;
    for (const QString& d : teksts.split(QLatin1Char(','))) {
        const std::optional<int> n = icVesels(d);
        // A number below 1 is checked as price 1 too, but the walk goes on after it: "0,4" checks
        // 1 and then 4.
        const int nr = n && *n >= 1 ? *n : 1;
        if (IrCenaAizliegta(aizliegtasCenas, nr)) return nr;
        if (!n) break;
    }
    return 0;
}

// The result holds the dates once and then each block's own conditions. Nothing is run except the
// small query for the newest waybill's client, which is why a connection is needed here and not in
// SagatavotSvaruSQL.
IericuVaicajums SagatavotPrecuAtlasi(db::Connection& c, const IericuAtlasesIzvele& iz,
                                     const TAtlasesRezultati& a, const CenuNumuri& cenas) {
    IericuVaicajums v;
    v.params = icParams(iz);
    const IcAstes n = icNodalas(iz, a);
    QStringList bloki, prefiksi;
    // icBloksSql has to run before icParametri, since it adds the prefix that prefiksi.last() then
    // reads.
    const auto bloks = [&](const IcBloks& b, const db::Condition& klients) {
        const db::Condition aste = icAste(b, n, klients, a, true);
        bloki << icBloksSql(b, icPrecuIzvele(b.nodala, cenas), aste, prefiksi);
        icParametri(v, aste, prefiksi.last());
    };
    if (iz.pedejaisPiegadatajs) {
        // the client of the newest receiving waybill, even outside the period; none gives an empty list
        const qint64 klients = db::scalar<qint64>(
            c, QStringLiteral("SELECT FIRST 1 ISKLIENT FROM O_PAVADZ ORDER BY ISN DESC"), {}, 0);
        // This client takes the place of the dialog's client condition; the period, department,
        // group and goods conditions still apply.
        db::Condition k;
        k.add(QStringLiteral("ISKLIENT"), db::Op::Equal, {klients});
        bloks(kSanemts, k);
    } else {
        for (const IcBloks* b : {&kSanemts, &kParcenots, &kParvietots, &kSkaitits, &kAkcijas})
            bloks(*b, a.KlientsPrWhere);
    }
    // The outer list repeats the aliases of icPrecuIzvele by name. A column added to
    // kPrecuKolonnas reaches both lists by itself, while a further price column must be added in
    // both places.
    QStringList arejas;
    for (const char* k : kPrecuKolonnas)
        arejas << QLatin1String(k);
    arejas << QStringLiteral("NEDOTATL") << QStringLiteral("CENA2") << QStringLiteral("CENA3")
           << QStringLiteral("CENA4") << QStringLiteral("CENA5") << QStringLiteral("NEWCENA")
           << QStringLiteral("ISNODALA");
    // A row holds only the goods' own columns and the department, so goods that were both received
    // and counted in one department merge into one row. UNION does that between blocks; DISTINCT
    // is what does it in the last-supplier case, where a single block stands without UNION.
    v.sql = QStringLiteral("SELECT DISTINCT ") + arejas.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM (") + bloki.join(QStringLiteral(" UNION ")) + QStringLiteral(" )");
    return v;
}

// Repricings of any PZ_VEIDS and zero counts are taken here, so no separate promotion block is
// needed. The statement has no CENA or NEDOTATL columns and therefore belongs to LasitSvaruSQL,
// which stops after the first price.
IericuVaicajums SagatavotSvaruSQL(const IericuAtlasesIzvele& iz, const TAtlasesRezultati& a) {
    IericuVaicajums v;
    v.params = icParams(iz);
    const IcAstes n = icNodalas(iz, a);
    QStringList bloki, prefiksi;
    for (const IcBloks* b : {&kSanemts, &kParcenotsVisi, &kParvietots, &kSkaititsVisi}) {
        // GROUP BY further down repeats these columns without their aliases; a column added here
        // must be added there too, or the database refuses the statement.
        const QString izvele =
            QStringLiteral("N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS6, N_KLPREC.INOS, N_KLPREC.GNOS, "
                           "N_PRGRUP.KODS GRUP_KODS, ") +
            b->nodala +
            QStringLiteral(
                " ISNODALA, N_KLPREC.NODOKLIS, N_KLPREC.BRUTOSVARS, N_KLPREC.DERDIENAS, "
                "N_KLPREC.GABALPRECE, N_PRGRUP.SVARUNR, N_KLPREC.DIGI_UZLIME, N_KLPREC.ISN ISPRECE, "
                "N_KLPREC.LITRAZA");
        const db::Condition aste = icAste(*b, n, a.KlientsPrWhere, a, false);
        // The comparison with '' also drops goods whose ARTIKULS is NULL, as a comparison with
        // NULL is never true.
        bloki << icBloksSql(*b, izvele, aste, prefiksi,
                            QStringLiteral(" AND N_KLPREC.EXPSVARI = 'T' AND N_KLPREC.ARTIKULS <> ''")) +
                     QStringLiteral(" GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS6, N_KLPREC.INOS, "
                                    "N_KLPREC.GNOS, N_PRGRUP.KODS, ") +
                     b->nodala +
                     QStringLiteral(", N_KLPREC.NODOKLIS, N_KLPREC.BRUTOSVARS, N_KLPREC.DERDIENAS, "
                                    "N_KLPREC.GABALPRECE, N_PRGRUP.SVARUNR, N_KLPREC.DIGI_UZLIME, "
                                    "N_KLPREC.ISN, N_KLPREC.LITRAZA");
        icParametri(v, aste, prefiksi.last());
    }
    v.sql = bloki.join(QStringLiteral(" UNION "));
    return v;
}

QString PrecuSaraksts::teksts(const PrecuRinda& r, const QString& vards) const {
    const int i = kolonna(vards);
    return i < 0 || size_t(i) >= r.v.size() ? QString() : r.v[size_t(i)].toString();
}

double PrecuSaraksts::skaitlis(const PrecuRinda& r, const QString& vards) const {
    const int i = kolonna(vards);
    return i < 0 || size_t(i) >= r.v.size() || r.v[size_t(i)].isNull() ? 0 : r.v[size_t(i)].toDouble();
}

// Must be called after `kolonnas` is filled or changed, because lookups read this index and not
// the list. Names are kept in upper case, which makes kolonna() blind to case; of two equal names
// the later column wins.
void PrecuSaraksts::indeksets() {
    m_idx.clear();
    for (int i = 0; i < kolonnas.size(); ++i)
        m_idx.insert(kolonnas[i].toUpper(), i);
}

namespace {

// The price text's number, its promotion mark and the text cut before "<".
struct IcCena {
    std::optional<double> v;
    bool akcija = false;
};
// The mark is looked for before the text is cut: "2 <AKCIJA !>" gives 2 with akcija set, while "2
// <" followed by anything else gives 2 without it. Text that is no number leaves `v` empty.
IcCena icCena(const QString& teksts) {
    IcCena r;
    QString t = teksts;
    const qsizetype lt = t.indexOf(QLatin1Char('<'));
    if (lt >= 0) {
        r.akcija = t.contains(QLatin1String("<AKCIJA !>"));
        t = t.left(lt);
    }
    r.v = core::parseNumber(t.trimmed());
    return r;
}

// Works in two passes: the first reads all rows and collects their goods and departments, the
// second prices each row. The price source can thus be loaded once, and the progress range is
// known before the first tick.
PrecuSaraksts icLasit(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                      const IericuVaicajums& v, const CenuNumuri& cenas, bool svari, ui::IProgress& p) {
    PrecuSaraksts s;
    db::Query q(c, v.sql);
    q.setParams(v.params);
    q.open();
    for (int i = 0; i < q.fieldCount(); ++i)
        s.kolonnas << q.fieldName(i).toUpper();
    // The index has to exist before the loop, which looks up ISPRECE and ISNODALA and uses the
    // positions unchecked; each statement passed in must return both columns.
    s.indeksets();
    QSet<int> preces, nodalas;
    for (; !q.eof(); q.next()) {
        PrecuRinda r;
        r.v = q.rowValues();
        preces.insert(r.v[size_t(s.kolonna(QStringLiteral("ISPRECE")))].toInt());
        nodalas.insert(r.v[size_t(s.kolonna(QStringLiteral("ISNODALA")))].toInt());
        s.rindas.push_back(std::move(r));
    }
    q.close();
    p.setRange(int(s.rindas.size()));

    const QDateTime sodien(core::today(), QTime(0, 0));
    // every price question of the list answered from rows read once for all its goods and departments
    TN_KlprecCenuAvots avots(c);
    // Both ends of the date range are today, the same day that is put into info.DATUMS for every
    // question below.
    avots.Ieladet(preces, {}, nodalas, sodien, sodien);
    TN_KlprecInfo info(c, l, f, 0);
    info.CenuAvots = &avots;
    const int iPrece = s.kolonna(QStringLiteral("ISPRECE")), iNodala = s.kolonna(QStringLiteral("ISNODALA"));
    // One `info` object serves all rows, so each call sets its goods, department and filter anew
    // and empties the price list before AkcijasCena fills it. The list is returned by value, so
    // the next call does not disturb it.
    const auto cenuSaraksts = [&](int prece, int nodala, int filtrs) {
        info.ISN = prece;
        info.IeladetPecISN();
        info.DATUMS = sodien;
        info.ISNODALA = nodala;
        info.CenasNrFiltrs = filtrs;
        info.ArPaskaidrojumu = true;
        if (info.CenuSaraksts) info.CenuSaraksts->clear();
        info.AkcijasCena();
        return info.CenuSaraksts ? *info.CenuSaraksts : QStringList();
    };
    for (PrecuRinda& r : s.rindas) {
        p.tick();
        const int prece = r.v[size_t(iPrece)].toInt(), nodala = r.v[size_t(iNodala)].toInt();
        const QStringList saraksts = cenuSaraksts(prece, nodala, 0);
        // The list counts from 0 and the typed number from 1. With p1 = 3, a list of five prices
        // gives the one at index 2, and a list of two falls back to its first; an empty list
        // counts as the text "0".
        const int nr = saraksts.size() < cenas.p1 ? 1 : cenas.p1;
        const IcCena pirma = icCena(saraksts.isEmpty() ? QStringLiteral("0") : saraksts[nr - 1]);
        r.PardCena = pirma.v;
        if (svari) continue;
        r.Akcija = pirma.akcija ? QStringLiteral("T") : QStringLiteral("F");
        // Here each typed number is asked for separately through the filter, and a price not typed
        // or not found stays empty. NedotAtlaidi and NewPardCena are not set in this mode.
        if (f.PARDCENASAR) {
            for (size_t i = 0; i < 4; ++i)
                if (cenas.citi[i] > 0) {
                    const QStringList s2 = cenuSaraksts(prece, nodala, cenas.citi[i]);
                    r.PardCenas[i] = s2.isEmpty() ? std::nullopt : icCena(s2.first()).v;
                }
        } else {
            r.NedotAtlaidi = s.teksts(r, QStringLiteral("NEDOTATL")) == QLatin1String("T")
                                 ? QStringLiteral("T")
                                 : QStringLiteral("F");
            // In this mode the four prices always have a value: a price not typed comes from the
            // constant 0, and skaitlis() turns NULL into 0.
            for (size_t i = 0; i < 4; ++i)
                r.PardCenas[i] = s.skaitlis(r, QStringLiteral("CENA%1").arg(i + 2));
            r.NewPardCena = s.skaitlis(r, QStringLiteral("NEWCENA"));
        }
    }
    info.CenuAvots = nullptr;
    return s;
}

} // namespace

// `cenas` must be the numbers the statement was built with, as they decided which PARDCENA columns
// stand behind CENA2 to CENA5.
PrecuSaraksts LasitPrecuAtlasi(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                               const IericuVaicajums& v, const CenuNumuri& cenas, ui::IProgress& p) {
    return icLasit(c, l, f, v, cenas, false, p);
}

// Of `cenas` only p1 has an effect here.
PrecuSaraksts LasitSvaruSQL(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                            const IericuVaicajums& v, const CenuNumuri& cenas, ui::IProgress& p) {
    return icLasit(c, l, f, v, cenas, true, p);
}

// Only a single character from 2 to 7 forms a column name, so "12" and "8" both give an empty name
// and typed text never gets into one unchecked.
QString ArtikulaKolonna(const QString& artikulaNr) {
    if (artikulaNr.isEmpty() || artikulaNr == QLatin1String("1")) return QStringLiteral("ARTIKULS");
    if (artikulaNr.size() == 1 && artikulaNr[0] >= QLatin1Char('2') && artikulaNr[0] <= QLatin1Char('7'))
        return QStringLiteral("ARTIKULS") + artikulaNr;
    return {};
}

// Every digit is a number of its own and other characters are skipped: "2,3" and "23" both give 2
// and 3. One 0, 8 or 9 refuses the whole edit, so "28" returns no numbers at all.
ArtikuluNumuri LasitArtikuluNumurus(const QString& teksts) {
    ArtikuluNumuri r;
    for (QChar ch : teksts) {
        if (!ch.isDigit()) continue;
        const int n = ch.digitValue();
        if (n < 1 || n > 7) {
            r.derigi = false;
            r.numuri.clear();
            return r;
        }
        r.numuri << QString(ch);
    }
    if (teksts.isEmpty()) r.numuri << QStringLiteral("1");
    return r;
}

// The flag searched for is never empty, so the table's unfilled entries, whose Pazime is empty,
// cannot match. The unit name must match exactly, including case.
int MervienibuTabula::atrast(const QString& vieniba, const QString& pazime) const {
    const QString p = pazime.trimmed().isEmpty() ? QStringLiteral("F") : pazime;
    for (size_t i = 0; i < ieraksti.size(); ++i)
        if (ieraksti[i].Nosaukums == vieniba && ieraksti[i].Pazime == p) return int(i);
    return -1;
}

// The code is the entry's position in the table, not its ID, so the order in which Iestatit fills
// the table decides it.
QString MervienibuTabula::MervienibasKods(const QString& vieniba, const QString& pazime) const {
    const int i = atrast(vieniba, pazime);
    return i < 0 ? QStringLiteral("EA") : QString::number(i);
}

int MervienibuTabula::MervienibasID(const QString& vieniba, const QString& pazime) const {
    const int i = atrast(vieniba, pazime);
    return i < 0 ? 1 : ieraksti[size_t(i)].ID;
}

// A negative index is ignored. Index 250 grows the table to 251 entries, leaving those in between
// unfilled; an entry already at `i` is replaced.
void MervienibuTabula::Iestatit(int i, const Mervieniba& m) {
    if (i < 0) return;
    if (size_t(i) >= ieraksti.size()) ieraksti.resize(size_t(i) + 1);
    ieraksti[size_t(i)] = m;
}

int SveramoPrecuSkaits(db::Connection& c) {
    return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) SKAITS FROM N_KLPREC WHERE EXPSVARI = 'T'"), {},
                           0);
}
