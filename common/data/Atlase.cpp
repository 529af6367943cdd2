/*
 * Keeps named selection templates as lines of one text column, reads classifier tables as tree
 * rows, and holds small helpers for goods group chains and text cutting. A template change reads
 * the whole text, edits the list of lines and writes everything back, so the reading and writing
 * sides must agree on the line format. Both tree readers take their table and conditions from one
 * shared filter and fetch through one row reader, which picks its columns by position.
 */
#include "common/data/Atlase.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QSet>
#include <optional>

db::Condition VeidotAtlasesWhere(std::initializer_list<db::Condition> nosacijumi) {
    db::Condition r;
    for (const db::Condition& n : nosacijumi)
        r.add(n);
    return r;
}

// ---- selection templates

namespace {

// The column name goes into the SQL as text because a parameter can stand only for a value; the
// callers pass one of the two constants below.
QStringList atlaseLasitSablonus(db::Connection& c, const QString& kolonna) {
    db::Query q(c, QStringLiteral("SELECT %1 FROM N_ISI2").arg(kolonna));
    q.open();
    const QString teksts = q.eof() ? QString() : q.field(0).asString();
    QStringList rindas = teksts.split(QLatin1Char('\n'));
    // split gives at least one element even for an empty text, so last() is valid here.
    // "A=|1|\nB=|2|\n" splits into three parts and the empty third is dropped; if it stayed, each
    // save would add another blank line.
    if (rindas.last().isEmpty()) rindas.removeLast(); // text ending in a line feed, or empty text
    return rindas;
}

AtlasesSablons atlaseSadalit(const QString& rinda) {
    // Only the first "=" separates, so later ones stay with the keys: "A=|1|=x" gives the name "A"
    // and the keys "|1|=x".
    const int p = rinda.indexOf(QLatin1Char('='));
    if (p < 0) return {QString(), rinda};
    return {rinda.left(p), rinda.mid(p + 1)};
}

// Ends each line, the last one too, with the line feed that the reader drops again; an empty list
// stores an empty text.
void atlaseRakstitSablonus(db::Connection& c, const QString& kolonna, const QStringList& rindas) {
    QString teksts;
    for (const QString& r : rindas)
        teksts += r + QLatin1Char('\n');
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET %1=:SABLONI").arg(kolonna));
    q.setParam(u"SABLONI", teksts);
    q.exec();
    save.commit();
}

void atlaseSaglabat(db::Connection& c, const QString& kolonna, const QString& nosaukums,
                    const QString& atslegas) {
    QStringList rindas = atlaseLasitSablonus(c, kolonna);
    const QString jauna = nosaukums + QLatin1Char('=') + atslegas;
    bool aizvietots = false;
    // The loop variable is a reference, so the assignment changes the list itself and a replaced
    // template keeps its place in the order. A name not found goes to the end.
    for (QString& r : rindas)
        if (atlaseSadalit(r).nosaukums == nosaukums) {
            r = jauna;
            aizvietots = true;
            break;
        }
    if (!aizvietots) rindas << jauna;
    atlaseRakstitSablonus(c, kolonna, rindas);
}

std::vector<AtlasesSablons> atlaseSaraksts(db::Connection& c, const QString& kolonna) {
    std::vector<AtlasesSablons> r;
    for (const QString& rinda : atlaseLasitSablonus(c, kolonna))
        r.push_back(atlaseSadalit(rinda));
    return r;
}

void atlaseDzest(db::Connection& c, const QString& kolonna, const QString& nosaukums) {
    QStringList rindas = atlaseLasitSablonus(c, kolonna);
    // The loop must stop after removeAt, which moves the later lines down by one, so going on
    // would skip a line. Without a match the same lines are written back.
    for (int i = 0; i < rindas.size(); ++i)
        if (atlaseSadalit(rindas[i]).nosaukums == nosaukums) {
            rindas.removeAt(i);
            break;
        }
    atlaseRakstitSablonus(c, kolonna, rindas);
}

const QString kNodaluSabloni = QStringLiteral("NODALUSABLONI");
const QString kKlGrupuSabloni = QStringLiteral("KLGRUPUSABLONI");

} // namespace

void NodaluSablonuAtslegasSaglabat(db::Connection& c, const QString& nosaukums, const QString& atslegas) {
    atlaseSaglabat(c, kNodaluSabloni, nosaukums, atslegas);
}
std::vector<AtlasesSablons> NodaluSablonuSaraksts(db::Connection& c) {
    return atlaseSaraksts(c, kNodaluSabloni);
}
void NodaluSablonsDzest(db::Connection& c, const QString& nosaukums) {
    atlaseDzest(c, kNodaluSabloni, nosaukums);
}
void KlGrupuSablonaAtslegasSaglabat(db::Connection& c, const QString& nosaukums, const QString& atslegas) {
    atlaseSaglabat(c, kKlGrupuSabloni, nosaukums, atslegas);
}
std::vector<AtlasesSablons> KlGrupuSablonuSaraksts(db::Connection& c) {
    return atlaseSaraksts(c, kKlGrupuSabloni);
}
void KlGrupuSablonsDzest(db::Connection& c, const QString& nosaukums) {
    atlaseDzest(c, kKlGrupuSabloni, nosaukums);
}

// For key 12 the text ends in "|12|", and that is what SablonaAtslegasDala cuts out again. With a
// bar on both sides keys can be joined as "|12||15|", and "|1|" is not found inside "|12|".
QString SablonaSarakstaTeksts(const QString& nosaukums, qint64 isn) {
    return nosaukums + QString(150, QLatin1Char(' ')) + QLatin1Char('|') + QString::number(isn) +
           QLatin1Char('|');
}

QString SablonaAtslegasDala(const QString& teksts) {
    const int p = teksts.indexOf(QLatin1Char('|'));
    return p < 0 ? QString() : teksts.mid(p);
}

// ---- classifier trees

namespace {

// The checked table and the conditions every level of its tree shares (client, 3D places, the
// user's departments); the client is bound as :ISKLIENT.
struct KokaFiltrs {
    QString tabula; // as checked; DRELMARK_AGENTS for the agents' group layout
    QString no;     // the table read
    QString kur;    // " AND …" or empty
};

KokaFiltrs kokaFiltrs(const Lietotajs& l, const QString& tabula, qint64 klients, bool ar3D,
                      bool parvietojumamUz) {
    static const QSet<QString> atlautas = {
        "N_DEPART",      "N_AGENTS",      "N_KLGRUP",       "N_TIKLS",       "N_KLGRUPPAP1",
        "N_PAPILDGRUP1", "N_PAPILDGRUP2", "N_PAPILDGRUP3",  "N_PAPILDGRUP4", "N_PAPILDGRUP5",
        "N_PAPILDGRUP6", "N_PAPILDGRUP7", "DRELMARK_AGENTS"};
    KokaFiltrs f;
    // The name is later pasted into the SQL, so it has to pass the list of permitted tables before
    // anything else uses it.
    f.tabula = db::checkedIdentifier(tabula, atlautas);
    f.no = f.tabula == QLatin1String("DRELMARK_AGENTS") ? QStringLiteral("N_AGENTS") : f.tabula;
    // Each condition starts with " AND", so the SQL it is appended to must already have a WHERE.
    if (klients != 0) f.kur += QStringLiteral(" AND ISKLIENT = :ISKLIENT");
    if (!ar3D) f.kur += QStringLiteral(" AND (FLAG_3D IS NULL OR FLAG_3D='' OR FLAG_3D='F') ");
    if (f.tabula == QLatin1String("N_DEPART") && !l.LietotajaNodalas.trimmed().isEmpty() &&
        !(parvietojumamUz && l.PARV_VISAS_NOD)) {
        const auto nodalas = db::parseKeyList(l.LietotajaNodalas);
        // A list without keys adds no condition, since "IN()" is not valid SQL.
        if (!nodalas.empty()) f.kur += QStringLiteral(" AND ISN IN(%1) ").arg(db::keyListSql(nodalas));
    }
    return f;
}

// The SELECT must give name, parent and key in this order; further columns, such as KARTA, serve
// only for sorting. An empty `vecaks` means the SQL has no :ISPARENT, whereas 0 is a real value
// and is bound.
std::vector<KokaMezglaRinda> kokaLasit(db::Connection& c, const QString& sql,
                                       const std::optional<qint64>& vecaks, qint64 klients) {
    std::vector<KokaMezglaRinda> rindas;
    db::Query q(c, sql);
    if (vecaks) q.setParam(u"ISPARENT", *vecaks);
    if (klients != 0 && sql.contains(QLatin1String(":ISKLIENT"))) q.setParam(u"ISKLIENT", klients);
    q.open();
    for (; !q.eof(); q.next())
        rindas.push_back({q.field(0).asString(), q.field(1).asInt64(), q.field(2).asInt64()});
    return rindas;
}

// agents without members at the top; group agents at the top with their members below
const QString kDrelmarkAugsa =
    QStringLiteral("SELECT A.GNOS, 0 AS ISPARENT, A.ISN, 1 AS KARTA FROM N_AGENTS A "
                   "WHERE NOT EXISTS (SELECT 1 FROM N_AGENTS B WHERE B.ISPARENT = A.ISN AND B.ISN <> A.ISN) "
                   "UNION ALL "
                   "SELECT A.GNOS, COALESCE(A.ISPARENT, 0), A.ISN, 2 FROM N_AGENTS A "
                   "WHERE EXISTS (SELECT 1 FROM N_AGENTS B WHERE B.ISPARENT = A.ISN AND B.ISN <> A.ISN) "
                   "AND COALESCE(A.ISPARENT, 0) = :ISPARENT "
                   "ORDER BY 4, 2, 1");

} // namespace

std::vector<KokaMezglaRinda> KokaRindas(db::Connection& c, const Lietotajs& l, const QString& tabula,
                                        qint64 vecaks, qint64 klients, bool ar3D, bool parvietojumamUz) {
    const KokaFiltrs f = kokaFiltrs(l, tabula, klients, ar3D, parvietojumamUz);
    if (f.tabula == QLatin1String("DRELMARK_AGENTS") && vecaks == 0)
        return kokaLasit(c, kDrelmarkAugsa, 0, 0);
    QString sql;
    // Three kinds of row count as top level: parent 0, parent NULL and a row that is its own
    // parent. The brackets are needed because the filter follows with AND, which binds tighter
    // than OR and would otherwise restrict only the last alternative.
    if (vecaks == 0)
        sql = QStringLiteral("SELECT GNOS, ISPARENT, ISN FROM %1 WHERE (ISPARENT = :ISPARENT OR "
                             "ISPARENT = ISN OR ISPARENT IS NULL)")
                  .arg(f.no);
    else // a row that is its own parent would otherwise load under itself without end
        sql = QStringLiteral("SELECT GNOS, ISPARENT, ISN FROM %1 WHERE ISPARENT = :ISPARENT AND ISN <> "
                             ":ISPARENT")
                  .arg(f.no);
    sql += f.kur + QStringLiteral(" ORDER BY COALESCE(ISPARENT,0), GNOS ASCENDING");
    return kokaLasit(c, sql, vecaks, klients);
}

KokaVisasRindas KokaRindasVisas(db::Connection& c, const Lietotajs& l, const QString& tabula, qint64 klients,
                                bool ar3D, bool parvietojumamUz) {
    const KokaFiltrs f = kokaFiltrs(l, tabula, klients, ar3D, parvietojumamUz);
    KokaVisasRindas r;
    // one read in the order each level is shown: a level is the rows of one parent, already by name
    r.visas = kokaLasit(c,
                        QStringLiteral("SELECT GNOS, ISPARENT, ISN FROM %1 WHERE 1=1%2 ORDER BY "
                                       "COALESCE(ISPARENT,0), GNOS ASCENDING")
                            .arg(f.no, f.kur),
                        std::nullopt, klients);
    if (f.tabula == QLatin1String("DRELMARK_AGENTS")) {
        r.augsa = kokaLasit(c, kDrelmarkAugsa, 0, 0);
        r.drelmark = true;
    } else {
        // Picks the same three kinds of top row as KokaRindas, a NULL parent having been read as
        // 0. Since `visas` is already sorted, `augsa` keeps that order. A row whose parent was
        // filtered out stays in `visas` but does not move up to the top.
        for (const KokaMezglaRinda& k : r.visas)
            if (k.isparent == 0 || k.isparent == k.isn) r.augsa.push_back(k);
    }
    return r;
}

// ---- goods groups

namespace {

// Compares whole elements, so "1" is not found in "12,31", as a plain substring search would find
// it. Blanks around the list's elements are ignored.
bool atlaseSarakstaElements(const QString& saraksts, const QString& elements) {
    const QStringList dalas = saraksts.split(QLatin1Char(','));
    for (const QString& d : dalas)
        if (d.trimmed() == elements) return true;
    return false;
}

} // namespace

// Climbs one parent per call. For 7 under 3 under 0 and nothing collected, r becomes "7,3"; the
// call for 3 finds itself in that list, so it adds only "0", and the result is "7,3,0". The climb
// ends when a group has no row or its parent is already listed, as with a group that is its own
// parent.
QString GrupasVecaki(db::Connection& c, qint64 grupa, const QString& savaktie) {
    const QString atsl = QString::number(grupa);
    QString r = atlaseSarakstaElements(savaktie, atsl) ? QString() : atsl;
    db::Query q(c, QStringLiteral("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :ISN"));
    q.setParam(u"ISN", grupa);
    q.open();
    if (q.eof()) return r;
    const QString vecaks = QString::number(q.field(0).asInt64());
    // The value is copied out first, so this query is closed before the recursive call opens its
    // own.
    q.close();
    if (atlaseSarakstaElements(r, vecaks) || atlaseSarakstaElements(savaktie, vecaks)) return r;
    if (!r.isEmpty()) r += QLatin1Char(',');
    r += vecaks;
    const QString talak = GrupasVecaki(c, vecaks.toLongLong(), r);
    if (!talak.isEmpty()) r += QLatin1Char(',') + talak;
    return r;
}

// With maximum 9, "abc def ghi" gives "abc def" and leaves "ghi"; the blank at the cut is in
// neither part. With maximum 8 the search starts at index 6, so the result is "abc" and "def ghi"
// remains. Below 2 the search is skipped, because lastIndexOf takes a start of -1 as the last
// character and would find blanks beyond the limit.
QString AplauztTekstu(const QString& teksts, int maksGarums, QString& atlikums) {
    if (teksts.size() <= maksGarums) {
        atlikums.clear();
        return teksts;
    }
    // last blank among the characters 1 … max-1 (0-based: 0 … max-2)
    const int p = maksGarums >= 2 ? teksts.lastIndexOf(QLatin1Char(' '), maksGarums - 2) : -1;
    if (p >= 0) {
        atlikums = teksts.mid(p + 1);
        return teksts.left(p);
    }
    // Without a usable blank the text is cut hard at the maximum. A negative maximum counts as 0,
    // which returns an empty text and leaves everything in `atlikums`.
    const int n = qMax(maksGarums, 0);
    atlikums = teksts.mid(n);
    return teksts.left(n);
}

QString PVNReversaKods(int veids) {
    return veids >= 1 && veids <= 9 ? QStringLiteral("R%1").arg(veids) : QString();
}
