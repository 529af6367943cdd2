/*
 * Serves the goods window's data: it checks and renames goods groups, turns the typed filter into
 * SQL conditions, builds the paged list query, searches goods, and works out list colours and
 * stock notes. VeidotPrecuAtlasi makes three texts together: conditions for N_KLPREC alone, the
 * same with qualified names for the joined list, and one on the summed stock. PrecuSarakstaSql and
 * PrecuGrupuNosacijums then place them in their queries, so the texts and the query forms must
 * change in step. The group checks load all parents into a map and walk it in memory. TPrecuKrasas
 * keeps the minimums it has read.
 */
#include "Klasifikatori/preces/PrecesDati.h"
#include "Klasifikatori/koki/KokaDati.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Kodi.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/core/Ean.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace {

// Every group's parent (0 at the top), read at once: the table is small and the checks walk it.
QHash<qint64, qint64> prGrupuVecaki(db::Connection& c) {
    // A null ISPARENT is read as 0, so a group whose parent was never set counts as a top group in
    // the walks below.
    QHash<qint64, qint64> v;
    db::Query q(c, QStringLiteral("SELECT ISN, COALESCE(ISPARENT, 0) FROM N_PRGRUP"));
    for (q.open(); !q.eof(); q.next())
        v.insert(q.field(0).asInt64(), q.field(1).asInt64());
    return v;
}

// Counts the groups from isn up to the top, isn included: with 3 under 2 and 2 under 1, group 3
// has level 3, and key 0 has level 0. A key not in the table ends the count. redzeti ends it when
// the parents form a ring, which would otherwise loop for ever.
int prGrupasLimenis(const QHash<qint64, qint64>& vecaki, qint64 isn) {
    int n = 0;
    QSet<qint64> redzeti;
    for (qint64 g = isn; g != 0 && !redzeti.contains(g); ++n) {
        const auto it = vecaki.constFind(g);
        if (it == vecaki.constEnd()) break;
        redzeti.insert(g);
        g = *it;
    }
    return n;
}

// The height of the subtree in levels: a group without children gives 1, any other 1 more than its
// deepest child. A group already seen gives 0, so a ring of parents cannot recurse without end.
// The caller passes in an empty set, which the whole descent shares.
int prGrupasDzilums(const QMultiHash<qint64, qint64>& berni, qint64 isn, QSet<qint64>& redzeti) {
    if (redzeti.contains(isn)) return 0;
    redzeti.insert(isn);
    int d = 0;
    // QMultiHash keeps the values of one key next to each other, so the walk may stop at the first
    // other key.
    for (auto it = berni.constFind(isn); it != berni.constEnd() && it.key() == isn; ++it)
        d = qMax(d, prGrupasDzilums(berni, *it, redzeti));
    return d + 1;
}

// Turns the child-to-parent map round into parent-to-children, so the descent needs no query per
// level. With 2 and 4 under 1 and 3 under 2, the depth of group 1 is 3.
int prGrupasApaksDzilums(const QHash<qint64, qint64>& vecaki, qint64 isn) {
    QMultiHash<qint64, qint64> berni;
    for (auto it = vecaki.constBegin(); it != vecaki.constEnd(); ++it)
        if (it.value() != it.key()) berni.insert(it.value(), it.key());
    QSet<qint64> redzeti;
    return prGrupasDzilums(berni, isn, redzeti);
}

// True when vecaks stands somewhere above grupa. The walk begins at the parent of grupa, so in a
// proper tree a group is not its own descendant, and the caller has to test equal keys itself.
bool prGrupasPecnacejs(const QHash<qint64, qint64>& vecaki, qint64 grupa, qint64 vecaks) {
    QSet<qint64> redzeti;
    for (qint64 g = vecaki.value(grupa, 0); g != 0 && !redzeti.contains(g); g = vecaki.value(g, 0)) {
        if (g == vecaks) return true;
        redzeti.insert(g);
    }
    return false;
}

// Joins the common start of the message, the limit and an ending chosen by the caller:
// beigasAtslega is the ending's translation key and beigas its Latvian text, which has to begin
// with the closing bracket.
QString dzilumaKluda(int limits, const QString& beigasAtslega, const QString& beigas) {
    return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("JaunsZemTekClick1"),
                         QStringLiteral("Ir sasniegts iestatītais maksimālais apakšzaru dziļums(")) +
           QString::number(limits) + TranslateLine(QStringLiteral("n_klprec"), beigasAtslega, beigas);
}

// A number as SQL writes it: digits, a point, at most 15 significant digits.
QString sqlSkaitlis(double v) {
    // QString::number writes in the C locale, so the point does not depend on the user's notation,
    // and 'g' drops trailing zeros: 2.50 gives 2.5.
    return QString::number(v, 'g', 15);
}

// The typed text is parsed and written anew, so what goes into the SQL is a number and not the
// user's own characters. Text that is no number, or a value that is not finite, throws core::Error
// naming the field, which ends the building of the whole filter instead of dropping one condition
// unnoticed.
QString atlasesSkaitlis(const QString& teksts, const QString& lauks) {
    const auto v = core::parseNumber(teksts);
    if (!v || !std::isfinite(*v))
        throw core::Error(
            QStringLiteral("Preču atlasē laukā \"%1\" jābūt skaitlim, nevis \"%2\" !!!").arg(lauks, teksts));
    return sqlSkaitlis(*v);
}

// Gives for example (GNOS CONTAINING 'x' OR INOS CONTAINING 'x'). The brackets are needed because
// the caller joins the result to other conditions with AND, which binds tighter than OR.
QString vaiSaraksts(const QStringList& kolonnas, const QString& prefikss, const QString& nosacijums) {
    QStringList d;
    for (const QString& k : kolonnas)
        d << prefikss + k + QLatin1Char(' ') + nosacijums;
    return QLatin1Char('(') + d.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The names serve as result columns and as allowed sort fields, and their order fixes the
// positions that PrecuSarakstaSql sorts by. A name added here has to exist both in N_KLPREC and in
// the output of PR_NKLPREC1, or get a case of its own in savienotaIzteiksme and
// proceduraIzteiksme.
const QStringList& pamataLauki() {
    static const QStringList l = [] {
        QStringList v = {"GNOS", "ARTIKULS"};
        for (int i = 2; i <= 7; ++i)
            v << QStringLiteral("ARTIKULS%1").arg(i);
        v << "INOS"
          << "GNOS2"
          << "GNOS3"
          << "ISN";
        for (int i = 1; i <= 16; ++i)
            v << QStringLiteral("PARDCENA%1").arg(i);
        for (int i = 1; i <= 16; ++i)
            v << QStringLiteral("PIECEN%1").arg(i);
        v << "NEAKTIVA"
          << "COLOR"
          << "CENA1BEZPVN"
          << "LOGISTS"
          << "ISPRLOGISTIKA"
          << "WEB_NESUTIT"
          << "MERVIENIBA"
          << "BRUTOSVARS"
          << "NETTO"
          << "GARUMS"
          << "PLATUMS"
          << "IEKSEJAIS_DIAMETRS"
          << "AREJAIS_DIAMETRS"
          << "KN_KODS"
          << "PIEGADATAJS"
          << "PAPILDGRUPA_1"
          << "PAPILDGRUPA_2"
          << "PAPILDGRUPA_3"
          << "SKKASTE"
          << "DIGI_UZLIME"
          << "AKCIJAS_VEIDS_1"
          << "AKCIJAS_VEIDS_2"
          << "ISPAPILDGRUP1"
          << "ISPAPILDGRUP2"
          << "ISPAPILDGRUP3"
          << "COLOR_IEP_C"
          << "PVN_138";
        return v;
    }();
    return l;
}

// Takes ATLIKUMS as column 1 and ATLIKUMS2 up to number PrecuAtlikumuKolonnas as the others;
// ATLIKUMS1 is refused, as column 1 carries no number. n may be written for a refused name as
// well, so it counts only when the result is true.
bool irAtlikumaLauks(const QString& l, int* n = nullptr) {
    if (l == QLatin1String("ATLIKUMS")) {
        if (n) *n = 1;
        return true;
    }
    if (!l.startsWith(QLatin1String("ATLIKUMS"))) return false;
    bool ok = false;
    const int k = l.mid(8).toInt(&ok);
    if (n) *n = k;
    return ok && k >= 2 && k <= PrecuAtlikumuKolonnas;
}

// The select expression of a list field in the joined form, with an alias where the source column
// has another name: ATLIKUMS3 gives "ATLIK.DAUDZUMS3 ATLIKUMS3" and PAPILDGRUPA_2 gives
// "N_PAPILDGRUP2.GNOS PAPILDGRUPA_2". The prefixes must match the table aliases that
// PrecuSarakstaSql joins. A field without a case of its own is read from N_KLPREC.
QString savienotaIzteiksme(const QString& l) {
    int n = 0;
    if (irAtlikumaLauks(l, &n)) return QStringLiteral("ATLIK.DAUDZUMS%1 %2").arg(n).arg(l);
    // A null NODOKLIS counts as 0 and leaves the price as it is; without COALESCE the whole
    // expression would be null.
    if (l == QLatin1String("CENA1BEZPVN"))
        return QStringLiteral("N_KLPREC.PARDCENA1/(1+COALESCE(N_KLPREC.NODOKLIS,0)/100) CENA1BEZPVN");
    if (l == QLatin1String("LOGISTS")) return QStringLiteral("N_LOGISTS.GNOS LOGISTS");
    if (l == QLatin1String("PIEGADATAJS")) return QStringLiteral("N_PIEGADATAJS.GNOS PIEGADATAJS");
    if (l == QLatin1String("COLOR_IEP_C")) return QStringLiteral("N_PIEGADATAJS.COLOR_IEP_C");
    if (l.startsWith(QLatin1String("PAPILDGRUPA_")))
        return QStringLiteral("N_PAPILDGRUP%1.GNOS %2").arg(l.right(1), l);
    if (l.startsWith(QLatin1String("FIELD")))
        return QStringLiteral("SUBSTRING(N_KLPREC.%1 FROM 1 FOR 50) %1").arg(l);
    return QStringLiteral("N_KLPREC.") + l;
}

// The column of the procedure form: the procedure gives one row per goods item with its stock
// already summed, so the list needs no grouping of its own.
QString proceduraIzteiksme(const QString& l) {
    // The first stock column is the procedure's own. The further ones are a constant 0.00 under
    // the field's name, as this form is used when no second department is chosen. This keeps the
    // same columns at the same positions in both forms.
    int n = 0;
    if (irAtlikumaLauks(l, &n)) return n == 1 ? l : QStringLiteral("0.00 ") + l;
    if (l.startsWith(QLatin1String("FIELD"))) return QStringLiteral("SUBSTRING(%1 FROM 1 FOR 50) %1").arg(l);
    return l;
}

// Firebird gives a parameter the type of the column it is compared with, and a longer text then
// fails with a truncation error. The cast gives it room for 1000 characters, so a text longer than
// the column simply does not match.
QString teksts1000(const QString& param) {
    return QStringLiteral("CAST(:%1 AS VARCHAR(1000))").arg(param);
}

// Puts a backslash before the LIKE signs, for a condition that ends in ESCAPE '\'. The backslash
// has to be doubled first, or the ones added for "%" and "_" would be doubled too: 50%_a becomes
// 50\%\_a.
QString likeAizsargats(QString t) {
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return t;
}

} // namespace

// ---- goods-group tree ----

int PrGrupuMaxDzilums(db::Connection& c) {
    // Without a row in N_ISI2 the result is 0; the checks below take 0 or less as no limit.
    return db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 MAX_N_PRGRUP_TREE FROM N_ISI2"), {}, 0);
}

int PrGrupasLimenis(db::Connection& c, qint64 isn) {
    return prGrupasLimenis(prGrupuVecaki(c), isn);
}

int PrGrupasApaksDzilums(db::Connection& c, qint64 isn) {
    return prGrupasApaksDzilums(prGrupuVecaki(c), isn);
}

// An empty result lets the subgroup be made. It would stand one level below vecaks: with a limit
// of 3, a parent on level 2 passes and one on level 3 is refused. Without a limit, or with a
// parent key of 0 or less, the tree is not read at all.
QString JaunasApaksgrupasKluda(db::Connection& c, qint64 vecaks) {
    const int limits = PrGrupuMaxDzilums(c);
    if (limits <= 0 || vecaks <= 0) return {};
    if (limits < PrGrupasLimenis(c, vecaks) + 1)
        return dzilumaKluda(limits, QStringLiteral("JaunsZemTekClick2"),
                            QStringLiteral("). Apakšzaru nevar veidot !!!"));
    return {};
}

// An empty result allows the move. Moving a group under itself or under its own descendant would
// cut the subtree off from the top, so these two cases are refused first, whether or not a limit
// is set.
QString PrGrupasParvietosanasKluda(db::Connection& c, qint64 grupa, qint64 merkis) {
    if (grupa == merkis)
        return TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("TreeView1EndDrag2"),
                             QStringLiteral("Pašu zem sevis pārvietot nedrīkst !!!"));
    // the parents are read once for all three checks
    const auto vecaki = prGrupuVecaki(c);
    if (prGrupasPecnacejs(vecaki, merkis, grupa))
        return TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("TreeView1EndDrag3"),
                             QStringLiteral("Pārvietot zem sava apakšzara nedrīkst !!!"));
    // With a limit of 4, a subtree 3 levels deep moved under a group on level 2 would reach level
    // 5 and is refused; moved to key 0 it reaches level 3 and passes.
    const int limits = PrGrupuMaxDzilums(c);
    // the deepest group of the moved subtree must stay within the limit
    if (limits > 0 && prGrupasLimenis(vecaki, merkis) + prGrupasApaksDzilums(vecaki, grupa) > limits)
        return dzilumaKluda(limits, QStringLiteral("TreeView1EndDrag2"),
                            QStringLiteral("). Pārvietot zem šī nedrīkst !!!"));
    return {};
}

// The table and writer kind that KokaParsaukt gets for goods groups, made once and shared by
// reference.
const KokaVeids& PrecuLogaGrupas() {
    static const KokaVeids v{.tabula = QStringLiteral("N_PRGRUP"), .tiesibas = RakstitajaVeids::PrecuGrupas};
    return v;
}

// Returns false when the group is no longer there, and then neither renames nor logs anything. The
// log row holds the new name cut to 15 characters.
bool PardevetPrGrupu(db::Connection& c, const Lietotajs& l, qint64 grupa, const QString& gnos) {
    if (db::scalar<qint64>(c, QStringLiteral("SELECT ISN FROM N_PRGRUP WHERE ISN = :ISN"), {{"ISN", grupa}},
                           0) == 0)
        return false;
    KokaParsaukt(c, l, PrecuLogaGrupas(), grupa, gnos);
    // logged once the rename stands: a refused rename leaves no row
    InsertOperacija(c, l.LietotajaVards, QStringLiteral("J"), gnos.left(15), QStringLiteral("N_PRGRUP"),
                    core::today(), int(grupa), QString());
    return true;
}

// ---- goods filter ----

PrecuAtlasesTeksti VeidotPrecuAtlasi(const PrecuFiltrs* f, const QString& atraisTeksts) {
    // Both WHERE texts grow in step, condition by condition. A filter field left empty adds
    // nothing, so without a filter and without free text all three texts stay empty.
    PrecuAtlasesTeksti t;
    // Adds one condition to the plain text and its counterpart to the qualified one, with AND
    // between conditions. An empty argument leaves its text alone; the stock condition uses this,
    // as it belongs to the joined form only.
    const auto pievienot = [&t](const QString& vienkarss, const QString& pilns) {
        if (!vienkarss.isEmpty()) {
            if (!t.AtlasesWhere.isEmpty()) t.AtlasesWhere += QStringLiteral(" AND ");
            t.AtlasesWhere += vienkarss;
        }
        if (!pilns.isEmpty()) {
            if (!t.AtlasesWhereN_KLPREC.isEmpty()) t.AtlasesWhereN_KLPREC += QStringLiteral(" AND ");
            t.AtlasesWhereN_KLPREC += pilns;
        }
    };
    const QString nk = QStringLiteral("N_KLPREC.");
    // For conditions whose two forms differ just in the prefix, such as ISPRKLIENT IN (3) and
    // N_KLPREC.ISPRKLIENT IN (3).
    const auto abi = [&](const QString& kolonna, const QString& nosacijums) {
        pievienot(kolonna + QLatin1Char(' ') + nosacijums, nk + kolonna + QLatin1Char(' ') + nosacijums);
    };
    QString atlikums;
    if (f) {
        const std::pair<const QString*, const char*> cenas[] = {
            {&f->cena1, "PARDCENA1"}, {&f->cena2, "PARDCENA2"}, {&f->cena3, "PARDCENA3"}};
        for (const auto& [v, kol] : cenas)
            if (!v->isEmpty())
                abi(QLatin1String(kol), QStringLiteral("= ") + atlasesSkaitlis(*v, QLatin1String(kol)));
        if (!f->artikuls2Sakas.isEmpty())
            abi(QStringLiteral("ARTIKULS2"),
                QStringLiteral("STARTING WITH ") + db::sqlQuote(f->artikuls2Sakas));
        if (!f->artikuls1Beidzas.isEmpty())
            abi(QStringLiteral("ARTIKULS"),
                // what is typed is the article's end, not a pattern: "%" and "_" stand for themselves
                QStringLiteral("LIKE ") +
                    db::sqlQuote(QLatin1Char('%') + likeAizsargats(f->artikuls1Beidzas)) +
                    QStringLiteral(" ESCAPE '\\'"));
        if (!f->artikulsSatur.isEmpty()) {
            const QStringList k = {"ARTIKULS",  "ARTIKULS2", "ARTIKULS3", "ARTIKULS4",
                                   "ARTIKULS5", "ARTIKULS6", "ARTIKULS7", "ARTIKULI_N"};
            // CONTAINING ignores case and has no pattern signs, so the text is quoted but not
            // escaped as for LIKE.
            const QString n = QStringLiteral("CONTAINING ") + db::sqlQuote(f->artikulsSatur);
            pievienot(vaiSaraksts(k, {}, n), vaiSaraksts(k, nk, n));
        }
        if (!f->nosaukumsSatur.isEmpty()) {
            const QStringList k = {"GNOS", "INOS", "GNOS2", "GNOS3", "GNOS_RUS"};
            const QString n = QStringLiteral("CONTAINING ") + db::sqlQuote(f->nosaukumsSatur);
            pievienot(vaiSaraksts(k, {}, n), vaiSaraksts(k, nk, n));
        }
        if (f->neraditNeaktivas) {
            // Goods with a null NEAKTIVA are kept: the comparison with 'T' alone would be unknown
            // for them and drop them. The brackets keep this OR apart from the conditions joined
            // to it.
            const QString n = QStringLiteral(" (NEAKTIVA!='T' OR NEAKTIVA IS NULL) ");
            pievienot(n, n);
        }
        if (!f->atlautasNodalas.empty()) {
            // The key is searched between bars, so department 5 is not found in |15|. The
            // qualified column goes into both texts, and PrecuSarakstaSql takes the joined form
            // when it sees PRATLAUT_NOD.
            QStringList d;
            for (qint64 k : f->atlautasNodalas)
                d << QStringLiteral("N_KLPREC.PRATLAUT_NOD CONTAINING '|%1|'").arg(k);
            const QString n = QLatin1Char('(') + d.join(QStringLiteral(" OR ")) + QLatin1Char(')');
            pievienot(n, n);
        }
        if (!f->piegadataji.empty()) {
            const QString keys = db::keyListSql(f->piegadataji);
            // The reversed choice reads a null ISPRKLIENT as 0, so goods without a supplier stay
            // in the list; null NOT IN (...) would be unknown and lose them. The direct choice
            // needs no such care, as null is not to match there.
            if (f->piegadatReverss)
                pievienot(QStringLiteral("COALESCE(ISPRKLIENT,0) NOT IN (%1)").arg(keys),
                          QStringLiteral("COALESCE(N_KLPREC.ISPRKLIENT,0) NOT IN (%1)").arg(keys));
            else
                abi(QStringLiteral("ISPRKLIENT"), QStringLiteral("IN (%1)").arg(keys));
        }
        const std::pair<qint64, const char*> atslegas[] = {{f->logistika, "ISPRLOGISTIKA"},
                                                           {f->papildGrup1, "ISPAPILDGRUP1"},
                                                           {f->papildGrup2, "ISPAPILDGRUP2"},
                                                           {f->papildGrup3, "ISPAPILDGRUP3"}};
        // Keys 0 and 1 both count as no choice and add no condition.
        for (const auto& [k, kol] : atslegas)
            if (k > 1) abi(QLatin1String(kol), QStringLiteral("= %1").arg(k));
        const std::pair<const QString*, const char*> izmeri[] = {{&f->platums, "PLATUMS"},
                                                                 {&f->ieksejaisDiam, "IEKSEJAIS_DIAMETRS"},
                                                                 {&f->arejaisDiam, "AREJAIS_DIAMETRS"}};
        for (const auto& [v, kol] : izmeri)
            if (!v->isEmpty())
                abi(QLatin1String(kol), QStringLiteral("= ") + atlasesSkaitlis(*v, QLatin1String(kol)));
        if (f->tikaiArAtlikumu) {
            // The threshold is used twice: here for a test that at least one stock column of the
            // joined form is above it, and at the end for ATLIKUMS of the procedure form. The
            // plain text gets nothing, as it is put into queries on N_KLPREC alone.
            atlikums =
                atlasesSkaitlis(f->atlikums.trimmed(), QStringLiteral("Tikai ar atlikumu, kas lielāks par"));
            QStringList d;
            for (int i = 1; i <= PrecuAtlikumuKolonnas; ++i)
                d << QStringLiteral("ATLIK.DAUDZUMS%1 > %2").arg(i).arg(atlikums);
            pievienot({}, QLatin1Char('(') + d.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
        }
        if (!f->lietotajuLaukiTeksts.isEmpty() && !f->lietotajuLauki.empty()) {
            QStringList k;
            // Numbers outside 1 to 25 are passed over. When none is left the condition is dropped,
            // since an empty pair of brackets is not valid SQL.
            for (int n : f->lietotajuLauki)
                if (n >= 1 && n <= 25) k << QStringLiteral("FIELD%1").arg(n);
            const QString n = QStringLiteral("CONTAINING ") + db::sqlQuote(f->lietotajuLaukiTeksts.trimmed());
            if (!k.isEmpty()) pievienot(vaiSaraksts(k, {}, n), vaiSaraksts(k, nk, n));
        }
    }
    if (!atraisTeksts.isEmpty()) {
        // The first six article columns are searched with the first 25 characters and ARTIKULS7
        // and GNOS with the whole text, so a text of 30 characters can still hit ARTIKULS by its
        // beginning.
        const QString a25 = QStringLiteral("CONTAINING ") + db::sqlQuote(atraisTeksts.left(25));
        const QString viss = QStringLiteral("CONTAINING ") + db::sqlQuote(atraisTeksts);
        QStringList vienk, piln;
        for (int i = 1; i <= 6; ++i) {
            const QString k = i == 1 ? QStringLiteral("ARTIKULS") : QStringLiteral("ARTIKULS%1").arg(i);
            vienk << k + QLatin1Char(' ') + a25;
            piln << nk + k + QLatin1Char(' ') + a25;
        }
        for (const char* k : {"ARTIKULS7", "GNOS"}) {
            vienk << QLatin1String(k) + QLatin1Char(' ') + viss;
            piln << nk + QLatin1String(k) + QLatin1Char(' ') + viss;
        }
        // a price only when the whole text is a number in the user's own notation
        QString s = atraisTeksts;
        const QChar sep = core::decimalSeparator();
        static const QRegularExpression skaitlis(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
        // Text holding the other separator is not read as a price. With a decimal comma, 12,5 adds
        // ROUND(PARDCENA1,2) = 12.50, while 12.5 is searched only as text.
        if (!s.contains(sep == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'))) {
            s.replace(sep, QLatin1Char('.'));
            if (skaitlis.match(s).hasMatch()) {
                const QString c = QString::number(std::round(s.toDouble() * 100) / 100, 'f', 2);
                vienk << QStringLiteral("ROUND(PARDCENA1,2) = ") + c;
                piln << QStringLiteral("ROUND(N_KLPREC.PARDCENA1,2) = ") + c;
            }
        }
        pievienot(QLatin1Char('(') + vienk.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
                  QLatin1Char('(') + piln.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    }
    // The leading AND is there only when AtlasesWhere has text. PrecuSarakstaSql builds on this:
    // it appends the stock text straight after its own condition, or writes WHERE before it when
    // AtlasesWhere is empty.
    if (!atlikums.isEmpty())
        t.AtlasesAtlikumaWhere = (t.AtlasesWhere.isEmpty() ? QString() : QStringLiteral(" AND ")) +
                                 QStringLiteral("ATLIKUMS > ") + atlikums;
    return t;
}

// The stock bound for PrecuGrupuNosacijums, where 0 means that stock plays no part. When only
// goods in stock are wanted, an unreadable or zero entry becomes 0.0000001: the bound has to be
// above 0 for the stock test to be added, and practically any positive stock then passes.
double KokaAtlikumaSlieksnis(const PrecuFiltrs* f) {
    if (!f || !f->tikaiArAtlikumu) return 0;
    const auto v = core::parseNumber(f->atlikums.trimmed());
    return !v || *v == 0 ? 0.0000001 : *v;
}

db::Condition PrecuGrupuNosacijums(db::Connection& c, const PrecuAtlasesTeksti& t, double atlikumsVirs,
                                   const QString& nodalas) {
    // Without goods conditions the result stays empty even if a stock bound is given: the bound
    // only narrows a selection that already has conditions.
    db::Condition n;
    if (t.AtlasesWhere.isEmpty()) return n;
    QString sql = QStringLiteral("SELECT DISTINCT N_KLPREC.ISPRGRUPA FROM N_KLPREC WHERE ") + t.AtlasesWhere;
    if (atlikumsVirs > 0) {
        // EXISTS wants a single O_TEKATLIK row above the bound, so stock is judged row by row and
        // not summed: two rows of 3 do not pass a bound of 5. With departments chosen, the row has
        // to belong to one of them.
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM O_TEKATLIK T WHERE T.ISPRECE = N_KLPREC.ISN AND "
                              "T.ATLIKUMS > :ATLIKUMS");
        const auto nod = db::parseKeyList(nodalas);
        if (!nod.empty()) sql += QStringLiteral(" AND T.ISNODALA IN (%1)").arg(db::keyListSql(nod));
        sql += QLatin1Char(')');
    }
    db::Query q(c, sql);
    // The parameter is set under the same test that put :ATLIKUMS into the text; the two tests
    // must stay alike.
    if (atlikumsVirs > 0) q.setParam(u"ATLIKUMS", atlikumsVirs);
    std::vector<db::Value> grupas;
    for (q.open(); !q.eof(); q.next())
        grupas.emplace_back(q.field(0).asInt64());
    // When no goods pass, the list holds just key 0, which the tree uses for the place above the
    // top groups. The condition then stays in force and does not turn into no condition at all.
    if (grupas.empty()) grupas.emplace_back(qint64(0));
    n.add(QStringLiteral("ISPRGRUPA"), db::Op::In, std::move(grupas));
    return n;
}

// ---- goods list ----

AtlikumaNodalas ParsetAtlikumaNodalas(const QString& atlasitas) {
    // In a list, an entry counts once a comma closes it: "12,15," gives 12 and 15, while "12,15"
    // gives only 12. Entries beyond PrecuAtlikumuKolonnas are dropped. An entry that is no number
    // leaves 0 in its place, so those after it keep their columns.
    AtlikumaNodalas n{};
    const QStringList dalas = atlasitas.split(QLatin1Char(','));
    // without a comma the whole text (without blanks) is the one department
    const int skaits = dalas.size() == 1 ? 1 : int(dalas.size()) - 1;
    for (int i = 0; i < skaits && i < PrecuAtlikumuKolonnas; ++i) {
        bool ok = false;
        const qint64 k = QString(dalas[i]).remove(QLatin1Char(' ')).toLongLong(&ok);
        n[size_t(i)] = ok ? k : 0;
    }
    return n;
}

QString PievienotNodaluSarakstam(const QString& atlasitas, qint64 nodala) {
    // A text that already holds the key comes back unchanged. Otherwise a list with two or more
    // commas is extended and a shorter one replaced: 20 added to "12,15," gives "12,15,20,", but
    // 15 added to "12," gives "15,". The closing comma is what makes ParsetAtlikumaNodalas read
    // the last entry of a longer list.
    const QString k = QString::number(nodala);
    const QStringList dalas = atlasitas.split(QLatin1Char(','));
    for (const QString& d : dalas)
        if (QString(d).remove(QLatin1Char(' ')) == k) return atlasitas;
    if (atlasitas.count(QLatin1Char(',')) >= 2) return atlasitas + k + QLatin1Char(',');
    return k + QLatin1Char(',');
}

// The common source of the list's columns: PrecuSarakstaSql selects them in this order, and
// PrecuSarakstaKartiba accepts them as sort fields. FIELD columns go last, so the positions of the
// others are the same with and without them.
QStringList PrecuSarakstaLauki(bool arLaukiem) {
    QStringList l{QStringLiteral("ATLIKUMS")};
    l += pamataLauki();
    for (int i = 2; i <= PrecuAtlikumuKolonnas; ++i)
        l << QStringLiteral("ATLIKUMS%1").arg(i);
    if (arLaukiem)
        for (int i = 1; i <= 25; ++i)
            l << QStringLiteral("FIELD%1").arg(i);
    return l;
}

// The order goes into the SQL as text, so it is reduced to one known field and an optional
// direction: " gnos  descending" gives "GNOS DESCENDING". An empty text, an unknown field, a third
// word or a short "DESC" gives plain GNOS.
QString PrecuSarakstaKartiba(const QString& kartiba) {
    static const QSet<QString> lauki = [] {
        const QStringList l = PrecuSarakstaLauki(true);
        return QSet<QString>(l.begin(), l.end());
    }();
    const QStringList d = kartiba.simplified().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (d.isEmpty() || d.size() > 2) return QStringLiteral("GNOS");
    if (d.size() == 2 && d[1] != QLatin1String("ASCENDING") && d[1] != QLatin1String("DESCENDING"))
        return QStringLiteral("GNOS");
    try {
        const QString l = db::checkedIdentifier(d[0], lauki);
        return d.size() == 2 ? l + QLatin1Char(' ') + d[1] : l;
    } catch (const core::Error&) {
        return QStringLiteral("GNOS");
    }
}

// Turns the direction round whichever field was sorted before: after "GNOS ASCENDING", choosing
// ARTIKULS gives "ARTIKULS DESCENDING". An order without a direction becomes ascending. One test
// is enough, as the word DESCENDING does not contain ASCENDING.
QString NakamaPrecuKartiba(const QString& lauks, const QString& kartiba) {
    return lauks + (kartiba.contains(QLatin1String("ASCENDING")) ? QStringLiteral(" DESCENDING")
                                                                 : QStringLiteral(" ASCENDING"));
}

// Builds the query and parameters for one page of a group's goods. The joined form gives stock for
// several departments and the procedure form for one; both select the same fields at the same
// positions, so the reader of the rows need not know which was used.
PrecuSarakstaVaicajums PrecuSarakstaSql(const PrecuSarakstaIevade& ie) {
    PrecuSarakstaVaicajums v;
    const QString filtrs = ie.atlase.AtlasesWhere + ie.atlase.AtlasesAtlikumaWhere;
    // The joined form is taken once a second department is chosen, or when the filter tests
    // PRATLAUT_NOD.
    v.savienots = ie.nodalas[1] != 0 || filtrs.contains(QLatin1String("PRATLAUT_NOD"));
    // A page below 1 is read as page 1. Page 1 skips no rows, and page 3 skips twice
    // PrecuLapasIzmers.
    const int lapa = qMax(1, ie.lapa);
    const QStringList lauki = PrecuSarakstaLauki(ie.arLaukiem);
    const QString veids = ie.tikaiApstiprinatais ? QStringLiteral("'F'") : QStringLiteral("'K'");
    QString sql =
        QStringLiteral("SELECT FIRST %1 SKIP %2 ").arg(PrecuLapasIzmers).arg((lapa - 1) * PrecuLapasIzmers);
    QStringList kolonnas;
    for (const QString& l : lauki)
        kolonnas << (v.savienots ? savienotaIzteiksme(l) : proceduraIzteiksme(l));
    sql += kolonnas.join(QStringLiteral(", "));
    // Both forms name this parameter; the joined one uses it twice, as the procedure's argument
    // and in its WHERE.
    v.params.set(QStringLiteral("ISPRGRUPA"), ie.grupa);
    if (v.savienots) {
        QStringList p;
        // Every department column is passed, an unchosen one as 0, so the number of arguments does
        // not depend on the choice.
        for (int i = 1; i <= PrecuAtlikumuKolonnas; ++i) {
            p << QStringLiteral(":ISNODALA%1").arg(i);
            v.params.set(QStringLiteral("ISNODALA%1").arg(i), ie.nodalas[size_t(i - 1)]);
        }
        // the procedure leads the join, so the page comes in its order of names; it gives only the
        // group's goods, so each of its rows finds its goods item as an inner join would
        sql += QStringLiteral(" FROM TEKATLIKNODSAR(%1, :ISPRGRUPA, %2) ATLIK LEFT OUTER JOIN N_KLPREC ON "
                              "(N_KLPREC.ISN = ATLIK.ISPRECE)")
                   .arg(p.join(QStringLiteral(", ")), veids);
        // The outer joins keep goods whose ISPRLOGISTIKA, ISPRKLIENT or additional group key finds
        // no row. N_KLIENT is joined twice and needs two aliases, the ones savienotaIzteiksme
        // selects from.
        sql += QStringLiteral(
            " LEFT OUTER JOIN N_KLIENT N_LOGISTS ON (N_LOGISTS.ISN = N_KLPREC.ISPRLOGISTIKA)"
            " LEFT OUTER JOIN N_KLIENT N_PIEGADATAJS ON (N_PIEGADATAJS.ISN = N_KLPREC.ISPRKLIENT)");
        for (int i = 1; i <= 3; ++i)
            sql += QStringLiteral(
                       " LEFT OUTER JOIN N_PAPILDGRUP%1 ON (N_PAPILDGRUP%1.ISN = N_KLPREC.ISPAPILDGRUP%1)")
                       .arg(i);
        sql += QStringLiteral(" WHERE N_KLPREC.ISPRGRUPA = :ISPRGRUPA");
        if (!ie.atlase.AtlasesWhereN_KLPREC.isEmpty())
            sql += QStringLiteral(" AND ") + ie.atlase.AtlasesWhereN_KLPREC;
    } else {
        // Only the first department is asked for. The stock condition stays outside the subselect
        // on N_KLPREC, as it tests the ATLIKUMS that the procedure gives.
        v.params.set(QStringLiteral("ISNODALA"), ie.nodalas[0]);
        sql += QStringLiteral(" FROM PR_NKLPREC1(:ISPRGRUPA, :ISNODALA, %1)").arg(veids);
        // the goods' own conditions on the table itself: the procedure gives only the list's columns
        if (!ie.atlase.AtlasesWhere.isEmpty())
            sql += QStringLiteral(" WHERE ISN IN (SELECT N_KLPREC.ISN FROM N_KLPREC WHERE ") +
                   ie.atlase.AtlasesWhere + QLatin1Char(')') + ie.atlase.AtlasesAtlikumaWhere;
        else if (!ie.atlase.AtlasesAtlikumaWhere.isEmpty())
            sql += QStringLiteral(" WHERE ") + ie.atlase.AtlasesAtlikumaWhere;
    }
    // by position: a field's bare name may stand for two columns of the joined form
    const QStringList k = PrecuSarakstaKartiba(ie.kartiba).split(QLatin1Char(' '));
    // both procedures give their rows in the order of their names already: no sort of whole rows,
    // and a page stops reading at its last row
    if (k[0] == QLatin1String("GNOS") && (k.size() == 1 || k[1] == QLatin1String("ASCENDING"))) {
        v.sql = sql;
        return v;
    }
    // PrecuSarakstaKartiba accepts a FIELD column even when this list is built without them; it is
    // then not found, and the sort falls back to GNOS with the direction kept. SQL counts
    // positions from 1, so GNOS at index 1 becomes ORDER BY 2.
    qsizetype poz = lauki.indexOf(k[0]);
    if (poz < 0) poz = lauki.indexOf(QStringLiteral("GNOS"));
    sql += QStringLiteral(" ORDER BY %1").arg(poz + 1);
    if (k.size() == 2) sql += QLatin1Char(' ') + k[1];
    v.sql = sql;
    return v;
}

// Page 1 shows 1 to PrecuLapasIzmers, and page 2 goes on from the next number. Counting in qint64
// keeps a large page number from overflowing int.
QString PrecuLapasTeksts(int lapa) {
    return TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("IerakstuLapa1"),
                         QStringLiteral("Ieraksti %1-%2"),
                         {QString::number(qint64(lapa - 1) * PrecuLapasIzmers + 1),
                          QString::number(qint64(lapa) * PrecuLapasIzmers)});
}

// ---- search ----

std::vector<qint64> MekletPrecuAtslegas(db::Connection& c, MeklesanasVeids veids, const QString& teksts) {
    // Conditions gather in d and their values in p, under names that must match. They are joined
    // with OR, so goods that meet several of them still come once. Each search kind reaches the
    // article block, the name block or both, so the OR list is never empty. Keys come back
    // ascending, and those of 0 or less are left out.
    db::Params p;
    QStringList d;
    const bool arArtikulu = veids != MeklesanasVeids::Nosaukums;
    // A leading "--" searches only the start of ARTIKULS2, with the rest taken as typed, stars
    // included: "--AB" looks for AB. The name search and ArIepakojumu treat the dashes as ordinary
    // text.
    if (teksts.startsWith(QLatin1String("--")) && arArtikulu && veids != MeklesanasVeids::ArIepakojumu) {
        d << QStringLiteral("ARTIKULS2 STARTING WITH ") + teksts1000(QStringLiteral("A2"));
        p.set(QStringLiteral("A2"), teksts.mid(2));
    } else {
        QString s = teksts;
        // One star is taken off each end, so the exact and name conditions compare the bare text.
        // teksts keeps its stars, as the tests for the start and end patterns below still need
        // them.
        if (s.startsWith(QLatin1Char('*'))) s.remove(0, 1);
        if (s.endsWith(QLatin1Char('*'))) s.chop(1);
        QStringList artikuli;
        for (int i = 1; i <= 7; ++i)
            artikuli << (i == 1 ? QStringLiteral("ARTIKULS") : QStringLiteral("ARTIKULS%1").arg(i));
        if (arArtikulu) {
            p.set(QStringLiteral("A25"), s.left(25).toUpper());
            p.set(QStringLiteral("A50"), s.left(50).toUpper());
            // ARTIKULI_N is searched for the text between bars, so AB finds |AB| but not |ABC|.
            p.set(QStringLiteral("AN"), QLatin1Char('|') + s.left(50) + QLatin1Char('|'));
            for (int i = 0; i < 6; ++i)
                d << QStringLiteral("UPPER(%1) = ").arg(artikuli[i]) + teksts1000(QStringLiteral("A25"));
            d << QStringLiteral("UPPER(ARTIKULS7) = ") + teksts1000(QStringLiteral("A50"));
            d << QStringLiteral("ARTIKULI_N CONTAINING ") + teksts1000(QStringLiteral("AN"));
            const bool sakums = teksts.startsWith(QLatin1Char('*'));
            // The length test keeps a lone "*" from counting as a star at both ends; it is a
            // leading star only.
            const bool beigas = teksts.size() > 1 && teksts.endsWith(QLatin1Char('*'));
            // Stars at both ends look for the text anywhere in an article: "*12*" finds A123.
            // CONTAINING ignores case, so this value is not put into upper case as the others are.
            if (sakums && beigas) {
                p.set(QStringLiteral("AS"), s);
                for (const QString& a : artikuli)
                    d << a + QStringLiteral(" CONTAINING ") + teksts1000(QStringLiteral("AS"));
            } else {
                if (sakums) {
                    // A leading star asks for articles that end with the text: "*45" is compared
                    // with the pattern %45. Escaping lets "%" and "_" in the typed text stand for
                    // themselves.
                    p.set(QStringLiteral("AB"), QLatin1Char('%') + likeAizsargats(s.toUpper()));
                    for (const QString& a : artikuli)
                        d << QStringLiteral("UPPER(%1) LIKE ").arg(a) + teksts1000(QStringLiteral("AB")) +
                                 QStringLiteral(" ESCAPE '\\'");
                }
                if (beigas) {
                    // The text up to the first star is used, so "AB*" and "AB*CD*" both look for
                    // articles starting with AB. STARTING WITH has no pattern signs, and nothing
                    // needs escaping.
                    p.set(QStringLiteral("AK"), teksts.left(teksts.indexOf(QLatin1Char('*'))).toUpper());
                    for (const QString& a : artikuli)
                        d << QStringLiteral("UPPER(%1) STARTING WITH ").arg(a) +
                                 teksts1000(QStringLiteral("AK"));
                }
            }
        }
        if (veids != MeklesanasVeids::Artikuls) {
            p.set(QStringLiteral("N"), s);
            const QString n = teksts1000(QStringLiteral("N"));
            d << QStringLiteral("INOS = ") + n << QStringLiteral("GNOS = ") + n
              << QStringLiteral("GNOS CONTAINING ") + n << QStringLiteral("INOS CONTAINING ") + n;
        }
        if (veids == MeklesanasVeids::ArKN || veids == MeklesanasVeids::ArIepakojumu) {
            p.set(QStringLiteral("KN"), s.left(30).toUpper());
            d << QStringLiteral("UPPER(KN_KODS) = ") + teksts1000(QStringLiteral("KN"));
        }
        if (veids == MeklesanasVeids::ArIepakojumu) {
            p.set(QStringLiteral("EAN"), s.toUpper());
            for (const char* k : {"EAN_KASTE", "EAN_KASTELIELA", "EAN_PALETE"})
                d << QStringLiteral("UPPER(%1) = ").arg(QLatin1String(k)) + teksts1000(QStringLiteral("EAN"));
        }
    }
    db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ISN > 0 AND (") +
                       d.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY ISN"));
    q.setParams(p);
    std::vector<qint64> keys;
    for (q.open(); !q.eof(); q.next())
        keys.push_back(q.field(0).asInt64());
    return keys;
}

// The result is 0 when there is no such goods item.
qint64 PrecesGrupa(db::Connection& c, qint64 prece) {
    return db::scalar<qint64>(c, QStringLiteral("SELECT ISPRGRUPA FROM N_KLPREC WHERE ISN=:ISN"),
                              {{"ISN", prece}}, 0);
}

// RDB$DATABASE holds exactly one row, so the count is 1 or 0, and EXISTS may stop at the first
// item instead of counting the group. The item with ISN 1 does not make a group count as filled.
bool GrupaArPrecem(db::Connection& c, qint64 grupa) {
    return db::scalar<int>(
               c,
               QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM N_KLPREC "
                              "WHERE ISPRGRUPA = :G AND ISN <> 1)"),
               {{"G", grupa}}) > 0;
}

// Returns the lowest key in the group that fits, or 0. A leading star searches by the end of
// ARTIKULS and nothing else. Other text is tried as a price first and then as the start of an
// article: "12" looks for a price of 12.00 and, if no item has it, for an article beginning with
// 12.
qint64 AtraMeklesanaGrupa(db::Connection& c, qint64 grupa, const QString& teksts) {
    const QString sakums = QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ISPRGRUPA = :G AND ");
    if (teksts.startsWith(QLatin1Char('*')))
        return db::scalar<qint64>(c,
                                  sakums + QStringLiteral("ARTIKULS LIKE ") +
                                      teksts1000(QStringLiteral("P")) + QStringLiteral(" ORDER BY ISN"),
                                  {{"G", grupa}, {"P", QLatin1Char('%') + teksts.mid(1)}}, 0);
    if (const auto v = core::parseNumber(teksts)) {
        // Both sides are rounded to two places, so 4.999 finds a price of 5.00.
        const qint64 k =
            db::scalar<qint64>(c, sakums + QStringLiteral("ROUND(PARDCENA1, 2) = :C ORDER BY ISN"),
                               {{"G", grupa}, {"C", std::round(*v * 100) / 100}}, 0);
        if (k) return k;
    }
    return db::scalar<qint64>(c,
                              sakums + QStringLiteral("UPPER(ARTIKULS) STARTING WITH ") +
                                  teksts1000(QStringLiteral("A")) + QStringLiteral(" ORDER BY ISN"),
                              {{"G", grupa}, {"A", teksts.toUpper().left(25)}}, 0);
}

// Hands back the article as EANKontrolcipars leaves it, with warnings for the user; nothing is
// refused here. For goods that already exist just the article is returned, without the checks and
// without a query.
ArtikulaParbaude ParbauditPirmoArtikulu(db::Connection& c, const QString& artikuls, bool jaunaPrece,
                                        qint64 prece) {
    ArtikulaParbaude r;
    r.artikuls = EANKontrolcipars(artikuls);
    if (!jaunaPrece) return r;
    const QString& a = r.artikuls;
    // a "?" left in place (letters before it) is no check digit to judge
    if ((a.size() == 12 || a.size() == 13) && !(a.size() == 13 && a.at(12) == QLatin1Char('?'))) {
        // Twelve characters are taken as the 13-digit code without its leading zero: 123456789012
        // becomes 0123456789012. Its first twelve digits sum to 98 with the weights 1 and 3, so
        // the check digit is 2 and the last digit fits.
        const QString ean = a.size() == 12 ? QLatin1Char('0') + a : a;
        const int d = core::ean13CheckDigit(QStringView(ean).left(12));
        // A negative d counts as a wrong code and is tested first, since '0' + d would not be a
        // digit then.
        if (d < 0 || ean.at(12) != QChar('0' + d))
            r.bridinajumi << TranslateLine(
                QStringLiteral("n_klprec"), QStringLiteral("EdArtikulsExit1"),
                QStringLiteral("Artikulam nav pareizi ievadīts kontrolcipars.\n Veicat "
                               "pārrēķinu ar 12 zīmēm un 13. zīmē liekat '?' !!!"));
    }
    // The goods item itself is left out by its key, so its own article does not count as a repeat.
    if (!a.isEmpty() && db::scalar<qint64>(c,
                                           QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = "
                                                          "CAST(:A AS VARCHAR(1000)) AND ISN <> :P"),
                                           {{"A", a}, {"P", prece}}, 0) != 0)
        r.bridinajumi << TranslateLine(
            QStringLiteral("n_klprec"), QStringLiteral("EdArtikulsExit2"),
            QStringLiteral("Atkārtojās pirmais artikuls, Jums saglabāt neizdosies !!!"));
    return r;
}

// ---- list colours ----

const std::vector<std::pair<qint64, double>>& TPrecuKrasas::minimumi(db::Connection& c, qint64 prece) {
    // The minimums are read once per goods item and then served from m_minimumi. An empty result
    // is stored too, so goods without minimums are not asked for again at each painted cell. A
    // later change in O_MINIMUMI is not seen while the entry stays.
    auto it = m_minimumi.find(prece);
    if (it == m_minimumi.end()) {
        std::vector<std::pair<qint64, double>> v;
        db::Query q(c, QStringLiteral("SELECT ISNODALA, DAUDZUMS FROM O_MINIMUMI WHERE ISPRECE = :P"));
        q.setParam(u"P", prece);
        for (q.open(); !q.eof(); q.next())
            v.emplace_back(q.field(0).asInt64(), q.field(1).asDouble());
        it = m_minimumi.insert(prece, std::move(v));
    }
    return *it;
}

// The first rule that fits wins: the supplier's colour, for the two price columns only; the goods
// item's own colour; red for a price of 0; then the two minimum modes. A stored colour of 0 means
// none. No value returned leaves the cell without a colour of its own.
std::optional<QColor> TPrecuKrasas::krasa(db::Connection& c, const db::DataSet& ds, int row,
                                          const QString& lauks) {
    const int piegadatajs = ds.value(row, u"COLOR_IEP_C").toInt();
    if (piegadatajs != 0 && (lauks == QLatin1String("PARDCENA1") || lauks == QLatin1String("CENA1BEZPVN")))
        return core::colorFromBgr(piegadatajs);
    if (const int savs = ds.value(row, u"COLOR").toInt()) return core::colorFromBgr(savs);
    if (ds.value(row, u"PARDCENA1").toDouble() == 0) return QColor(Qt::red);
    const qint64 prece = ds.value(row, u"ISN").toInt64();
    // With this mode on and a first department chosen it decides alone: goods not below a minimum
    // get no colour, and the mode for goods without a minimum is not reached.
    if (zemMinimuma && nodalas[0] != 0) {
        for (const auto& [nodala, daudzums] : minimumi(c, prece))
            for (size_t n = 0; n < nodalas.size(); ++n)
                if (nodalas[n] == nodala) {
                    // The first stock column has no number, so index 0 reads ATLIKUMS and index 2
                    // reads ATLIKUMS3. The test is strict: stock of 5 against a minimum of 5 is
                    // not marked.
                    const QString kol =
                        n == 0 ? QStringLiteral("ATLIKUMS") : QStringLiteral("ATLIKUMS%1").arg(n + 1);
                    if (ds.value(row, kol).toDouble() < daudzums) return QColor(0, 128, 0);
                }
        return std::nullopt;
    }
    // A minimum of 0 counts as none here, so izcelsana marks goods that have no row, or only a
    // zero, for bezMinimumaNodala.
    if (bezMinimuma && bezMinimumaNodala != 0) {
        for (const auto& [nodala, daudzums] : minimumi(c, prece))
            if (nodala == bezMinimumaNodala && daudzums != 0) return std::nullopt;
        return izcelsana;
    }
    return std::nullopt;
}

// Steps to one decimal fewer, counted by the characters after the first point: "0.000" gives two
// zeros and "0.0" gives none. With nothing after the point it starts again at seven zeros. More
// than seven are brought down to seven.
QString NakamaisZimjuFormats(const QString& teksts) {
    const qsizetype p = teksts.indexOf(QLatin1Char('.'));
    int n = p < 0 ? 0 : int(teksts.size() - p - 1);
    if (n > 7) n = 8;
    const QString sakums = QStringLiteral("P_c_form: 0.");
    if (n == 0) return sakums + QString(7, QLatin1Char('0'));
    return sakums + QString(n - 1, QLatin1Char('0'));
}

// Turns the shown text into a number mask with as many decimals: "P_c_form: 0.000" gives "#0.000",
// and "P_c_form: 0." or a text without a point gives "#0".
QString ZimjuFormatsMaska(const QString& teksts) {
    const qsizetype p = teksts.indexOf(QLatin1Char('.'));
    const int n = p < 0 ? 0 : int(teksts.size() - p - 1);
    return n == 0 ? QStringLiteral("#0") : QStringLiteral("#0.") + QString(n, QLatin1Char('0'));
}

// ---- current stock on a count's day

std::vector<AktaDienasKustibas> AktaDienasKustibasPrecei(db::Connection& c, int prece) {
    std::vector<AktaDienasKustibas> r;
    // A key of 0 or less gives an empty list without running the query.
    if (prece <= 0) return r;
    // per department and approval the day of its latest count, and the ledger's movements of that day
    // entered after the count's first line: those the stock left out, as a movement dated on or before
    // a count already there moves no stock. A movement entered before the count was added to the stock
    // and counted with the goods; one whose entry moment is unknown is named as one left out.
    db::Query q(c,
                QStringLiteral(
                    "SELECT A.ISNODALA, MAX(D.GNOS), A.DIENA, K.VEIDS, SUM(K.DAUDZUMS) FROM (SELECT "
                    "B.ISNODALA, B.NELEGALIZ, B.DIENA, (SELECT MIN(L.IEVDAT) FROM O_PRATL_PAV H JOIN "
                    "O_PRATL_PRC L ON L.ISPRATLPAV = H.ISN WHERE L.ISPRECE = :P AND H.ISNODALA = "
                    "B.ISNODALA AND H.DATUMS >= B.DIENA) AKTS FROM (SELECT ISNODALA, NELEGALIZ, "
                    "ZV_DIENA(MAX(DATUMS)) DIENA FROM O_KUSTIBAS WHERE ISPRECE = :P AND VEIDS = 7 GROUP BY "
                    "1, 2) B) A JOIN O_KUSTIBAS K ON K.ISPRECE = :P AND K.ISNODALA = A.ISNODALA AND "
                    "K.NELEGALIZ = A.NELEGALIZ AND K.VEIDS BETWEEN 1 AND 6 AND K.DATUMS >= A.DIENA AND "
                    "K.DATUMS < DATEADD(1 DAY TO A.DIENA) LEFT JOIN N_DEPART D ON D.ISN = A.ISNODALA "
                    "WHERE A.AKTS IS NULL OR COALESCE(CASE WHEN K.VEIDS = 1 THEN (SELECT IEVDAT FROM "
                    "O_PRECE WHERE ISN = K.ISRINDA) WHEN K.VEIDS = 2 THEN (SELECT IEVDAT FROM O_PRCOUT "
                    "WHERE ISN = K.ISRINDA) WHEN K.VEIDS IN (3, 4) THEN (SELECT IEVDAT FROM O_PARPRC WHERE "
                    "ISN = K.ISRINDA) ELSE (SELECT IEVDAT FROM O_ATGPRC WHERE ISN = K.ISRINDA) END, "
                    "A.AKTS + 1) > A.AKTS GROUP BY A.ISNODALA, A.DIENA, K.VEIDS HAVING SUM(K.DAUDZUMS) <> "
                    "0 ORDER BY 2, 1, 3, 4"));
    // The one value fills every :P in the text. A movement without an entry moment is given AKTS +
    // 1, a day after the count's line, so it passes the test for later ones. HAVING drops sums of
    // 0, so an entry in the result has at least one movement.
    q.setParam(u"P", prece);
    int nodala = -1;
    QDate diena;
    // The rows come sorted by department name, key, day and kind, so the rows of one entry lie
    // together and a new key or day opens the next. The key is compared and not the name, as two
    // departments may share a name. Two kinds on one day give one entry with two pairs.
    for (q.open(); !q.eof(); q.next()) {
        const QDate d = q.field(2).asDateTime().date();
        if (r.empty() || q.field(0).asInt() != nodala || d != diena) {
            nodala = q.field(0).asInt();
            diena = d;
            r.push_back({q.field(1).asString().trimmed(), d, {}});
        }
        r.back().kustibas.emplace_back(q.field(3).asInt(), q.field(4).asDouble());
    }
    return r;
}

// Writes one sentence for each department and day, with a space between them; an empty list gives
// an empty text.
QString AktaDienasPiezime(const std::vector<AktaDienasKustibas>& k) {
    if (k.empty()) return {};
    // Indexed by the movement's kind, 1 to 6, so the order of the words is fixed by the VEIDS
    // numbers in the query. Index 0 only fills the place, and a kind outside the range gets an
    // empty word.
    static const char* const veidi[] = {"",
                                        "saņemts",
                                        "pārdots",
                                        "pārvietots uz citu nodaļu",
                                        "pārvietots no citas nodaļas",
                                        "atgriezts piegādātājam",
                                        "atgriezts"};
    QStringList dalas;
    for (const AktaDienasKustibas& a : k) {
        QStringList kustibas;
        // The sign is dropped because the word already tells the direction: kind 2 with -3 reads
        // "pārdots 3".
        for (const auto& [veids, daudzums] : a.kustibas)
            kustibas << QStringLiteral("%1 %2").arg(
                QString::fromUtf8(veids >= 1 && veids <= 6 ? veidi[veids] : ""),
                core::formatFloat(u"0.###", std::abs(daudzums)));
        dalas << TranslateLine(
            QStringLiteral("n_klprec"), QStringLiteral("AktaDiena"),
            QStringLiteral("Nodaļā \"%1\" %2 ir inventarizācijas akts: tās dienas dokumenti "
                           "(%3) ietilpst akta skaitā, un atlikumam tos nepieskaita."),
            {a.nodala, a.diena.toString(QStringLiteral("dd.MM.yyyy")), kustibas.join(QStringLiteral(", "))});
    }
    return dalas.join(QLatin1Char(' '));
}
