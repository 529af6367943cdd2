/*
 * Turns a clerk's choice of columns, sorting, sums, groups and filter rows into a report
 * definition and a runnable SELECT, and turns a stored definition back into that choice. DbfScan
 * has to run first, because the Vardnica it fills is where the later steps look up fields and the
 * joins between tables. The toggling and filter-row functions edit a BrevnikStavoklis, and
 * BrevnikSQL reads that state and gives the definition lines that RakstitDefiniciju stores. On the
 * way back DefinicijasRindas decodes the bytes and LoadFromSQL rebuilds the state, so the prefixes
 * and separators BrevnikSQL writes must stay the ones read there. Window and output settings take
 * a separate path through the registry.
 */
#include "reports/brevnik/BrevnikDati.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/output/Excelexport.h"
#include "platform/core/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "reports/brevnik/GrupesanaPecAtslegas.h"
#include <QDate>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// A name without a dot comes back whole, so a bare table name and TABLE.COLUMN both give the
// table: "N_PERS.KODS" and "N_PERS" both yield "N_PERS".
QString pirmsPunkta(const QString& s) {
    const qsizetype p = s.indexOf(QLatin1Char('.'));
    return p < 0 ? s : s.left(p);
}

// Matches a bare upper-case TABLE.COLUMN and nothing longer. An expression such as
// "UPPER(N_PERS.KODS)" fails the pattern, and rindasKluda then skips the existence check for it,
// since the set of columns holds no expressions.
bool vienkarssLauks(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Z][A-Z0-9_$]*\\.[A-Z][A-Z0-9_$]*$"));
    return re.match(s).hasMatch();
}

// Every TABLE.COLUMN of the shared database, so dictionary rows are checked in one read.
QSet<QString> schemasKolonnas(db::Connection& galvena) {
    QSet<QString> out;
    auto tr = galvena.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    // The system table pads its names with spaces, so without the TRIMs the joined text would not
    // equal the names the dictionary rows carry.
    db::Query q(galvena,
                QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) || '.' || TRIM(RDB$FIELD_NAME) FROM "
                               "RDB$RELATION_FIELDS"),
                tr.get());
    for (q.open(); !q.eof(); q.next())
        out.insert(q.field(0).asString());
    return out;
}

// Why a row cannot be offered: a name it carries is not in the shared database.
QString rindasKluda(const MyRec& r, bool virsraksts, const QSet<QString>& kolonnas) {
    // Gives the text for the first name that fails, or an empty string when the row passes. The
    // checks run in the order field, relation, example source; a heading row skips the field check
    // but still has its other two names checked.
    auto nav = [](const QString& v) { return QStringLiteral("laukam %1 nav datu bāzē").arg(v); };
    if (!virsraksts && vienkarssLauks(r.FIELD_NAME) && !kolonnas.contains(r.FIELD_NAME))
        return nav(r.FIELD_NAME);
    if (!r.FILE_RELA.isEmpty() && !kolonnas.contains(r.FILE_RELA)) return nav(r.FILE_RELA);
    const QString k = r.CALL_KLASF.trimmed();
    // A source containing a semicolon is not of the dash-separated form and is passed without a
    // check.
    if (!k.isEmpty() && !k.contains(QLatin1Char(';'))) {
        // Parts 1 to 3 are the table, the column and the key: "X-N_PERS-VARDS-ID" needs both
        // N_PERS.VARDS and N_PERS.ID to exist. Part 0 and whatever follows part 3 are not looked
        // at.
        const QStringList d = k.split(QLatin1Char('-'));
        if (d.size() < 4)
            return QStringLiteral("piemēru avots %1 nav formā daļa-TABULA-LAUKS-ATSLĒGA").arg(k);
        const QString tab = d[1].trimmed().toUpper();
        for (const QString& lauks : {d[2].trimmed().toUpper(), d[3].trimmed().toUpper()})
            if (!kolonnas.contains(tab + QLatin1Char('.') + lauks))
                return nav(tab + QLatin1Char('.') + lauks);
    }
    return {};
}

// Reads one dictionary table, then the dictionary tables its relations lead to, depth first. A bad
// row costs just that row; a failed read ends this table and its onward relations, while rows
// already collected stay in v. Either way the reason goes to v.kludas and the caller gets no
// exception for a core::Error.
void skenet(db::Connection& vardnica, const QSet<QString>& kolonnas, const QString& tabula, Vardnica& v,
            QSet<QString>& meginatas) {
    // Marked before anything can fail, so tables that refer to each other end the recursion, and a
    // table that could not be read is not tried again through another relation.
    meginatas.insert(tabula);
    v.lasitasTabulas << tabula;
    auto kluda = [&](const QString& teksts) {
        v.kludas << TranslateLine(QStringLiteral("BrevnikMain"), QStringLiteral("DbfScan"),
                                  QStringLiteral("Radušās problēmas ar sākuma datu ielasīšanu - tabula")) +
                        QLatin1Char(' ') + tabula + QStringLiteral(" !!! ") + teksts;
    };
    // The table name is pasted into the statement, as an identifier cannot be a bound parameter,
    // and relations supply names too. The pattern therefore limits it to "D_" and 1 to 28
    // capitals, digits or underscores, 30 characters at most.
    static const QRegularExpression vards(QStringLiteral("^D_[A-Z0-9_]{1,28}$"));
    if (!vards.match(tabula).hasMatch()) {
        kluda(QStringLiteral("nederīgs tabulas vārds"));
        return;
    }
    QStringList rinda;
    try {
        auto tr = vardnica.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
        db::Query q(
            vardnica,
            QStringLiteral("SELECT FIELD_NAME, FIELD_DESC, FIELD_TYPE, FIELD_LEN, FIELD_DEC, FIELD_MAST, "
                           "FIELD_NUM, FILE_RELA, CALL_KLASF FROM %1")
                .arg(tabula),
            tr.get());
        for (q.open(); !q.eof(); q.next()) {
            VardnicasRinda r;
            r.tabula = tabula;
            r.rec.FIELD_NAME = q.field(0).asString().trimmed().toUpper();
            r.rec.FIELD_DESC = q.field(1).asString();
            r.rec.FIELD_TYPE = q.field(2).asString().trimmed();
            r.rec.FIELD_LEN = int(q.field(3).asInt64());
            r.rec.FIELD_DEC = int(q.field(4).asInt64());
            const QString mast = q.field(5).asString().trimmed();
            // A zero in FIELD_NUM marks a heading row, whose FIELD_NAME need not be a real column.
            r.virsraksts = q.field(6).asInt64() == 0;
            const QString rela = q.field(7).asString().trimmed();
            r.rec.FILE_RELA = rela.toUpper();
            r.rec.CALL_KLASF = q.field(8).asString();
            // A row lacking FIELD_MAST or a description is not offered to the clerk but is still
            // kept in v.rindas, because pievienotSaites needs its relation to build joins.
            r.piedavats = !mast.isEmpty() && !r.rec.FIELD_DESC.trimmed().isEmpty();
            const QString k = rindasKluda(r.rec, r.virsraksts, kolonnas);
            if (!k.isEmpty()) {
                kluda(k);
                continue;
            }
            v.rindas.push_back(r);
            if (!rela.isEmpty()) {
                const QString relTab = pirmsPunkta(rela);
                // The relation's table needs no further read if a row of it is already loaded. The
                // current row was added just above, so a table that refers to itself counts as
                // loaded.
                bool ir = false;
                for (const VardnicasRinda& x : v.rindas)
                    if (pirmsPunkta(x.rec.FIELD_NAME) == relTab.toUpper()) ir = true;
                // The dictionary table's name is the data table's with its first letter replaced
                // by D: a relation to "N_PERS.ID" queues "D_PERS".
                const QString nakama = QStringLiteral("D") + relTab.mid(1).toUpper();
                if (!ir && !rinda.contains(nakama)) rinda << nakama;
            }
        }
    } catch (const core::Error& e) {
        kluda(e.message());
        return;
    }
    // The recursion waits until the loop is over, when the query and its transaction have gone out
    // of scope, so nested tables do not hold a chain of open reads. The second test against
    // meginatas is needed because an earlier entry of this list may have led to a later one.
    for (const QString& t : rinda)
        if (!meginatas.contains(t)) skenet(vardnica, kolonnas, t, v, meginatas);
}

int atrast(const std::vector<Atzime>& l, const QString& vards) {
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].rec.FIELD_NAME == vards) return int(i);
    return -1;
}

// Present means remove, absent means append without a tick; the order of the list is the order in
// which fields were added.
void parslegt(std::vector<Atzime>& l, const MyRec& r) {
    const int i = atrast(l, r.FIELD_NAME);
    if (i >= 0)
        l.erase(l.begin() + i);
    else
        l.push_back({r, false});
}

// Both equality wordings become " = ", so a definition written with "Pilnīgi vienāds" reads back
// as "Vienāds". The out flag tells the caller whether a value must follow; the two NULL tests
// clear it.
QString operatoraSql(const QString& op, bool* arVertibu) {
    *arVertibu = true;
    if (op == QStringLiteral("Vienāds") || op == QStringLiteral("Pilnīgi vienāds"))
        return QStringLiteral(" = ");
    if (op == QStringLiteral("Nav vienāds")) return QStringLiteral(" != ");
    if (op == QStringLiteral("Lielāks")) return QStringLiteral(" > ");
    if (op == QStringLiteral("Lielāks vienāds")) return QStringLiteral(" >= ");
    if (op == QStringLiteral("Mazāks")) return QStringLiteral(" < ");
    if (op == QStringLiteral("Mazāks vienāds")) return QStringLiteral(" <= ");
    *arVertibu = false;
    if (op == QLatin1String("IS NULL")) return QStringLiteral(" IS NULL ");
    if (op == QLatin1String("IS NOT NULL")) return QStringLiteral(" IS NOT NULL ");
    *arVertibu = true;
    return {};
}

// Accepts the clerk's day-first form and the ISO form: "5.3.2024" and "2024-03-05" give the same
// day. An invalid QDate means neither matched, and BrevnikSQL reports that as an error in the
// filter row.
QDate lasitDatumu(const QString& v) {
    for (const char* f : {"d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(v, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

// What one BrevnikSQL call gathers while it visits columns and then filter fields. Both passes
// share it, so a table or join that a column already brought in is not added again by a filter on
// the same table. It refers to the caller's dictionary and must not outlive it.
struct Buve {
    const Vardnica& v;
    QString tabulas, nosac;
};

void pievienotTabulu(Buve& b, const QString& t) {
    // The comma is part of the search so that a name which merely begins a listed one is not taken
    // for it: "N_PERS," is not found in "N_PERSONAS, ".
    if (t.isEmpty() || b.tabulas.contains(t + QLatin1Char(','))) return;
    if (t.startsWith(QLatin1Char('A')))
        b.tabulas += t.mid(1);
    else
        b.tabulas += t + QStringLiteral(", ");
}

// The joins from the field's table toward the starting table. A relation that leads back to a
// table already on this path (a table that refers to itself, two tables that refer to each other)
// is not followed: the walk would never end, and its condition would only narrow the rows.
void pievienotSaites(Buve& b, const QString& lauks, QStringList& cels) {
    // An expression needs LaukaTabula to find the table within it. A subselect gives an empty name
    // and so brings no joins, as it carries its own tables.
    const QString t = lauks.contains(QLatin1Char('(')) ? LaukaTabula(lauks) : pirmsPunkta(lauks);
    if (t.isEmpty()) return;
    // Used as a stack: the table is pushed here and popped at the end, so cels holds just the
    // current path and another branch may still pass through the same table.
    cels << t;
    for (const VardnicasRinda& x : b.v.rindas) {
        const MyRec& r = x.rec;
        // Walks relations backwards, from the table referred to towards the one that refers to it.
        // For N_PERS.VARDS and a row O_DARBI.PERS with relation N_PERS.ID, this adds both tables
        // and "O_DARBI.PERS = N_PERS.ID", then goes on from O_DARBI.
        if (r.FILE_RELA.isEmpty() || pirmsPunkta(r.FILE_RELA) != t) continue;
        if (cels.contains(pirmsPunkta(r.FIELD_NAME))) continue;
        pievienotTabulu(b, t);
        pievienotTabulu(b, pirmsPunkta(r.FIELD_NAME));
        // In the conditions a relation's key is followed by a space or ends the text, so testing
        // for both finds a key that is already joined without mistaking N_PERS.ID for the start of
        // N_PERS.ID2.
        if (!b.nosac.contains(r.FILE_RELA + QLatin1Char(' ')) && !b.nosac.endsWith(r.FILE_RELA)) {
            if (!b.nosac.isEmpty()) b.nosac += QStringLiteral(" AND ");
            b.nosac += r.FIELD_NAME + QStringLiteral(" = ") + r.FILE_RELA;
        }
        pievienotSaites(b, r.FIELD_NAME, cels);
    }
    cels.removeLast();
}

QString bezAtdalitaja(QString s) {
    if (s.endsWith(QLatin1String(", "))) s.chop(2);
    return s;
}

// The next piece of a list cut at each comma, the next one starting two characters after it.
QStringList sadalit(const QString& s) {
    QStringList out;
    qsizetype from = 0;
    while (from < s.size()) {
        const qsizetype c = s.indexOf(QLatin1Char(','), from);
        if (c < 0) {
            out << s.mid(from);
            break;
        }
        out << s.mid(from, c - from);
        // Skips the comma and the one space BrevnikSQL writes after it: in "A.X, B.Y" the comma is
        // at 3 and the next piece starts at 5.
        from = c + 2;
    }
    return out;
}

} // namespace

// The name must match exactly, and DbfScan stores names in upper case. The pointer leads into
// rindas, so it is void once another scan adds rows; copy the record if it has to last.
const VardnicasRinda* Vardnica::piedavatais(const QString& vards) const {
    for (const VardnicasRinda& r : rindas)
        if (r.piedavats && r.rec.FIELD_NAME == vards) return &r;
    return nullptr;
}

void DbfScan(db::Connection& vardnica, db::Connection& galvena, const QString& tabula, Vardnica& v) {
    // Starting from the tables of earlier scans lets several scans fill one Vardnica without
    // following the same relation twice. The starting table itself is read regardless of this set.
    // The list of existing columns is fetched once here and handed down the whole recursion.
    QSet<QString> meginatas(v.lasitasTabulas.begin(), v.lasitasTabulas.end());
    skenet(vardnica, schemasKolonnas(galvena), tabula, v, meginatas);
}

bool IrMarkieris(const QString& izteiksme) {
    return izteiksme == kVaiMarkieris || izteiksme == kAtverMarkieris || izteiksme == kAizverMarkieris;
}

// These strings are stored in the filter rows and compared literally by operatoraSql, so a wording
// changed here must change there and in IelasitFiltru. Text fields get no ordering comparisons.
QStringList Operatori(const QString& tips) {
    if (tips == QLatin1String("C"))
        return {QStringLiteral("Vienāds"), QStringLiteral("Nav vienāds"), QStringLiteral("IS NULL"),
                QStringLiteral("IS NOT NULL")};
    return {QStringLiteral("Vienāds"), QStringLiteral("Nav vienāds"),
            QStringLiteral("Lielāks"), QStringLiteral("Lielāks vienāds"),
            QStringLiteral("Mazāks"),  QStringLiteral("Mazāks vienāds"),
            QStringLiteral("IS NULL"), QStringLiteral("IS NOT NULL")};
}

void ParslegtAili(BrevnikStavoklis& s, const MyRec& r) {
    for (size_t i = 0; i < s.ailes.size(); ++i)
        if (s.ailes[i].FIELD_NAME == r.FIELD_NAME) {
            s.ailes.erase(s.ailes.begin() + qsizetype(i));
            return;
        }
    s.ailes.push_back(r);
}
void ParslegtKartosanu(BrevnikStavoklis& s, const MyRec& r) {
    parslegt(s.kartot, r);
}
void ParslegtSumesanu(BrevnikStavoklis& s, const MyRec& r) {
    // Non-numeric fields are ignored without notice, so sumet can be shorter than ailes and its
    // positions do not correspond to column numbers.
    if (r.FIELD_TYPE == QLatin1String("N")) parslegt(s.sumet, r);
}
void ParslegtGrupesanu(BrevnikStavoklis& s, const MyRec& r) {
    parslegt(s.grupet, r);
}
// The lists must change together: LoadFromSQL reads a sort number, written as a position in ailes,
// as a position in kartot, which works while both hold the same fields in the same order. Each
// list toggles by its own contents, so a field toggled in just one of them would from then on move
// in opposite directions.
void ParslegtLauku(BrevnikStavoklis& s, const MyRec& r) {
    ParslegtAili(s, r);
    ParslegtKartosanu(s, r);
    ParslegtSumesanu(s, r);
    ParslegtGrupesanu(s, r);
}

void PievienotFiltraRindu(BrevnikStavoklis& s) {
    for (const FiltraRinda& r : s.filtrs)
        if (r.piemers.isEmpty() && r.izteiksme == kVaiMarkieris) return;
    // an empty last row is already the free row: a value stored twice adds no second one
    if (!s.filtrs.empty() && s.filtrs.back().lauks.isEmpty() && s.filtrs.back().izteiksme.isEmpty() &&
        s.filtrs.back().piemers.isEmpty())
        return;
    s.filtrs.push_back({});
}

// The last row is the free one for new input and is never deleted. With 3 rows, tekosa 2 does
// nothing, while tekosa 1 removes the middle row and moves the selection to 0. An empty list is
// refused by the same test.
void DzestFiltru(BrevnikStavoklis& s, int& tekosa) {
    if (tekosa < 0 || tekosa >= int(s.filtrs.size()) - 1) return;
    s.filtrs.erase(s.filtrs.begin() + tekosa);
    if (tekosa > 0) --tekosa;
}

void IevietotMarkieri(BrevnikStavoklis& s, int tekosa, const QString& markieris) {
    if (tekosa < 0 || tekosa >= int(s.filtrs.size())) return;
    // This reference points into the vector and the insert below may reallocate it, so what is
    // needed from the row has to be worked out before the insert.
    const FiltraRinda& t = s.filtrs[size_t(tekosa)];
    const bool pedeja = tekosa == int(s.filtrs.size()) - 1;
    // an empty condition row in the middle is taken for the marker; elsewhere the rows move down
    const bool aug = !(t.lauks.isEmpty() && !pedeja && !IrMarkieris(t.izteiksme));
    FiltraRinda m;
    m.izteiksme = markieris;
    s.filtrs.insert(s.filtrs.begin() + tekosa, m);
    if (!aug) s.filtrs.pop_back();
}

// Counts brackets over the whole filter, not just up to the current row: "(", "(", ")" gives a
// closing one next, a balanced filter an opening one.
QString NakamaIekava(const BrevnikStavoklis& s) {
    int atv = 0, aizv = 0;
    for (const FiltraRinda& r : s.filtrs) {
        if (r.izteiksme == kAtverMarkieris) ++atv;
        if (r.izteiksme == kAizverMarkieris) ++aizv;
    }
    return aizv < atv ? kAizverMarkieris : kAtverMarkieris;
}

// Finds the table by the first dot, which must come after the first bracket if there is one:
// "N_PERS.KODS" and "UPPER(N_PERS.KODS)" both give "N_PERS". Subselects, text without a dot and a
// dot ahead of the bracket give an empty name, which pievienotTabulu ignores.
QString LaukaTabula(const QString& e) {
    if (e.startsWith(QLatin1String("(SELECT "))) return {};
    const qsizetype iekava = e.indexOf(QLatin1Char('('));
    const qsizetype punkts = e.indexOf(QLatin1Char('.'));
    if (iekava < 0) return punkts < 0 ? QString() : e.left(punkts);
    if (punkts < 0 || punkts < iekava) return {};
    return e.mid(iekava + 1, punkts - iekava - 1);
}

// Builds two forms of one report: d.rindas, the text that is stored and read back by LoadFromSQL,
// and d.izpildamais, the statement that runs. A filter value that is no date or number ends the
// work early with d.kluda set and both forms empty, so kluda has to be looked at first.
BrevnikDefinicija BrevnikSQL(const BrevnikStavoklis& s, const Vardnica& v) {
    BrevnikDefinicija d;
    Buve b{v, {}, {}};
    QString kolonnas, kartot, grupet, filtrs, starpGrup, starpSum, platumi;
    QStringList ailuTeksti, grupuTeksti; // the same columns one by one, for the statement that runs
    auto atzimets = [](const std::vector<Atzime>& l) {
        return std::any_of(l.begin(), l.end(), [](const Atzime& a) { return a.atzimets; });
    };
    // Ticked sums count here just when subtotals are off. With subtotals on, the statement gets no
    // SUM and no GROUP BY; the ticks travel in the GROUPSTARPSUM and SUM_AR_STARPSUM lines
    // instead.
    const bool grupesana = (!s.starpsumma && atzimets(s.sumet)) || atzimets(s.grupet);
    for (const MyRec& r : s.ailes) {
        const QString& n = r.FIELD_NAME;
        // This asks whether the lists have entries, not ticks. A numeric column goes to the branch
        // below as soon as both lists hold something, and the ticks are weighed there.
        if (s.grupet.empty() || s.sumet.empty() || r.FIELD_TYPE != QLatin1String("N")) {
            kolonnas += n + QStringLiteral(", ");
            ailuTeksti << n;
            if (grupesana) (s.starpsumma ? starpGrup : grupet) += n + QStringLiteral(", ");
            if (grupesana && !s.starpsumma) grupuTeksti << n;
        } else {
            QString teksts = n + QStringLiteral(", ");
            // With a summesanaFlag other than 0 and no subtotals, a ticked column stays unsummed
            // and is grouped by like the rest. With flag 0, a text column N_P.KODS and a ticked
            // O_D.SUMMA give "SELECT N_P.KODS, SUM(O_D.SUMMA)" and "GROUP BY N_P.KODS".
            if (s.summesanaFlag == 0 || s.starpsumma)
                for (const Atzime& a : s.sumet) {
                    if (!a.atzimets || a.rec.FIELD_NAME != n) continue;
                    if (s.starpsumma) {
                        starpSum += n + QStringLiteral(", ");
                    } else {
                        teksts = QStringLiteral("SUM(") + n + QStringLiteral("), ");
                        break;
                    }
                }
            kolonnas += teksts;
            ailuTeksti << teksts.chopped(2);
            // Columns that became a SUM, or whose own text holds an arithmetic sign or a SUM, stay
            // out of GROUP BY: an aggregate is not allowed there.
            static const QRegularExpression izteiksme(QStringLiteral("SUM\\(|[-*/+]"));
            if (grupesana && !s.starpsumma && !teksts.contains(izteiksme)) {
                grupet += n + QStringLiteral(", ");
                grupuTeksti << n;
            }
        }
        pievienotTabulu(b, LaukaTabula(n));
        QStringList cels;
        pievienotSaites(b, n, cels);
        // One width per column, in column order, since LoadFromSQL matches widths to columns by
        // position alone.
        platumi += QString::number(r.pikseli) + QLatin1Char(',');
    }
    // Sorting is written as 1-based column positions, which also works for a column that has
    // become SUM(...). A ticked field standing third among the columns adds "3, ".
    for (const Atzime& a : s.kartot) {
        if (!a.atzimets) continue;
        for (size_t i = 0; i < s.ailes.size(); ++i)
            if (s.ailes[i].FIELD_NAME == a.rec.FIELD_NAME)
                kartot += QString::number(i + 1) + QStringLiteral(", ");
    }
    // Any text that is not a marker would do: the first row must not look as if it followed an OR
    // or an opening bracket.
    QString ieprieksejais = QStringLiteral("Izteiksme");
    for (size_t i = 0; i < s.filtrs.size(); ++i) {
        const FiltraRinda& r = s.filtrs[i];
        const QString prev = ieprieksejais;
        ieprieksejais = r.izteiksme;
        const bool marker = IrMarkieris(r.izteiksme);
        const bool bezVertibas =
            r.izteiksme == QLatin1String("IS NULL") || r.izteiksme == QLatin1String("IS NOT NULL");
        const bool pilna = !r.lauks.isEmpty() && !r.izteiksme.isEmpty() && !r.piemers.isEmpty();
        if (!(pilna || marker || bezVertibas)) continue;
        // A condition without its dictionary record is passed over, because its column name and
        // type are taken from that record below.
        if (!marker && !r.rec) continue;
        // An AND is due when joins or earlier conditions exist and the row before was not OR or
        // "(". As joins count, the very first condition may itself begin with " AND ", which the
        // assembly after this loop allows for.
        const bool saiklis =
            (!b.nosac.isEmpty() || !filtrs.isEmpty()) && prev != kVaiMarkieris && prev != kAtverMarkieris;
        const QString un =
            TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("FiltraUn"), QStringLiteral("un"));
        if (r.izteiksme == kVaiMarkieris) {
            filtrs += QStringLiteral(" OR ");
            d.filtraTeksts += QLatin1Char(' ') +
                              TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("FiltraVai"),
                                            QStringLiteral("vai")) +
                              QLatin1Char(' ');
        } else if (r.izteiksme == kAtverMarkieris) {
            if (saiklis) filtrs += QStringLiteral(" AND ");
            filtrs += QStringLiteral(" ( ");
            // The readable text does not mention joins, so an AND that merely follows the joins
            // gets no word here.
            if (saiklis && !d.filtraTeksts.isEmpty())
                d.filtraTeksts += QLatin1Char(' ') + un + QLatin1Char(' ');
            d.filtraTeksts += QLatin1Char('(');
        } else if (r.izteiksme == kAizverMarkieris) {
            filtrs += QStringLiteral(" ) ");
            d.filtraTeksts += QLatin1Char(')');
        } else {
            bool arVertibu = true;
            const QString op = operatoraSql(r.izteiksme, &arVertibu);
            QString vertiba;
            if (arVertibu) {
                const QString& tips = r.rec->FIELD_TYPE;
                if (tips == QLatin1String("C")) {
                    // Text is quoted as typed, without trimming, so leading and trailing spaces
                    // take part in the comparison.
                    vertiba = db::sqlQuote(r.piemers);
                } else if (tips == QLatin1String("D")) {
                    const QDate dat = lasitDatumu(r.piemers.trimmed());
                    if (!dat.isValid()) {
                        // The row number counts from 1 over all filter rows, markers and skipped
                        // ones included, so it matches the row's place in the list.
                        d.kluda =
                            TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("FiltraDatums"),
                                          QStringLiteral("Filtra %1. rindā laukam \"%2\" jābūt datumam "
                                                         "dd.mm.gggg, nevis \"%3\""),
                                          {QString::number(i + 1), r.lauks, r.piemers});
                        return d;
                    }
                    vertiba = db::sqlDate(dat);
                } else {
                    // The number goes into the statement unquoted, so it must be nothing but a
                    // number. "12,5" becomes "12.5" and passes; "1 000" and "1e3" are turned down
                    // with an error.
                    vertiba = r.piemers.trimmed();
                    vertiba.replace(QLatin1Char(','), QLatin1Char('.'));
                    static const QRegularExpression skaitlis(
                        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
                    if (!skaitlis.match(vertiba).hasMatch()) {
                        d.kluda =
                            TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("FiltraSkaitlis"),
                                          QStringLiteral("Filtra %1. rindā laukam \"%2\" jābūt skaitlim, "
                                                         "nevis \"%3\""),
                                          {QString::number(i + 1), r.lauks, r.piemers});
                        return d;
                    }
                }
            }
            if (saiklis) filtrs += QStringLiteral(" AND ");
            filtrs += QLatin1Char(' ') + r.rec->FIELD_NAME + op + vertiba;
            if (saiklis && !d.filtraTeksts.isEmpty() && !d.filtraTeksts.endsWith(QLatin1Char('(')))
                d.filtraTeksts += QLatin1Char(' ') + un + QLatin1Char(' ');
            d.filtraTeksts += r.lauks + QLatin1Char(' ') + r.izteiksme;
            if (arVertibu)
                d.filtraTeksts += r.rec->FIELD_TYPE == QLatin1String("C")
                                      ? QStringLiteral(" \"%1\"").arg(r.piemers)
                                      : QLatin1Char(' ') + r.piemers.trimmed();
            // A field used just in the filter needs its table in FROM and its joins too, even if
            // no column comes from that table.
            pievienotTabulu(b, LaukaTabula(r.rec->FIELD_NAME));
            QStringList cels;
            pievienotSaites(b, r.rec->FIELD_NAME, cels);
        }
    }
    // Taken after the filter loop, because filter fields can add joins. From here on the joins and
    // the clerk's conditions are kept apart.
    const QString saites = b.nosac;
    QString nosac = saites;
    if (!filtrs.isEmpty()) {
        if (!filtrs.startsWith(QLatin1String(" AND ")) && !nosac.isEmpty()) nosac += QStringLiteral(" AND ");
        nosac += QLatin1Char(' ') + filtrs;
    }
    // what runs: the user's filter in brackets after the joins, so an OR of the filter cannot
    // reach past them
    QString izpilde = saites;
    QString f = filtrs;
    if (!filtrs.isEmpty()) {
        // Removes the 5 characters of a leading " AND ". Joins "A.X = B.Y" with filter " AND  B.K
        // = 'a'" become "A.X = B.Y AND ( B.K = 'a' )".
        if (f.startsWith(QLatin1String(" AND "))) f = f.mid(5);
        izpilde +=
            (saites.isEmpty() ? QStringLiteral(" (") : QStringLiteral(" AND (")) + f + QStringLiteral(" )");
    }
    QString tabulas = b.tabulas.trimmed();
    while (tabulas.endsWith(QLatin1Char(',')))
        tabulas = tabulas.chopped(1).trimmed();
    if (platumi.endsWith(QLatin1Char(','))) platumi.chop(1);

    QStringList& l = d.rindas;
    const QString sakums = QStringLiteral("SELECT ") + bezAtdalitaja(kolonnas);
    const QString no = QStringLiteral("  FROM ") + tabulas;
    const QString grupa =
        grupet.isEmpty() ? QString() : QStringLiteral("  GROUP BY ") + bezAtdalitaja(grupet);
    const QString kart = kartot.isEmpty() ? QString() : QStringLiteral("  ORDER BY ") + bezAtdalitaja(kartot);
    // LoadFromSQL recognises lines by their exact beginnings, the two spaces before FROM, WHERE,
    // GROUP BY and ORDER BY included. The order matters as well: SAKUMS comes first so a
    // definition of another kind is refused at once, and SELECT comes before the lines that tick
    // or size the columns it creates.
    l << QStringLiteral("/* SAKUMS=") + s.sakums + QStringLiteral(" */") << sakums << no;
    if (!nosac.isEmpty()) l << QStringLiteral("  WHERE ") + nosac;
    if (!grupa.isEmpty()) l << grupa;
    if (!kart.isEmpty()) l << kart;
    l << QStringLiteral("/* PIXELS=") + platumi + QStringLiteral(" */")
      << QStringLiteral("/* HEAD_1=") + s.virsraksts1 + QStringLiteral(" */")
      << QStringLiteral("/* HEAD_2=") + s.virsraksts2 + QStringLiteral(" */")
      << QStringLiteral("/* HEAD_3=") + s.virsraksts3 + QStringLiteral(" */")
      << QStringLiteral("/* FOOT=") + s.paraksts + QStringLiteral(" */")
      << QStringLiteral("/* DECIMAL=") + s.decimalzimes + QStringLiteral(" */")
      << QStringLiteral("/* LAPA=") + QString::number(s.lapa) + QStringLiteral(" */")
      << QStringLiteral("/* SUMFLAG=") + QString::number(s.summesanaFlag) + QStringLiteral(" */")
      << QStringLiteral("/* STARPSUMFLAG=") + QLatin1String(s.starpsumma ? "-1" : "0") + QStringLiteral(" */")
      << QStringLiteral("/* GROUPSTARPSUM=") + bezAtdalitaja(starpGrup) + QStringLiteral(" */")
      << QStringLiteral("/* SUM_AR_STARPSUM=") + bezAtdalitaja(starpSum) + QStringLiteral(" */");
    // Stored as built, so it may still begin with " AND " when joins preceded the first condition.
    d.filtrs = filtrs;
    // the comment lines never reach the database, so a "*/" typed into a heading cannot end one early
    d.izpildamais = GrupetPecAtslegas(ailuTeksti, grupuTeksti, tabulas, saites, f, kart);
    // An empty result from GrupetPecAtslegas means the plain statement is run. Its parts carry
    // their own leading spaces, so they can be put together without separators; only the bracketed
    // filter sets it apart from the definition lines.
    if (d.izpildamais.isEmpty())
        d.izpildamais = sakums + no + (izpilde.isEmpty() ? QString() : QStringLiteral("  WHERE ") + izpilde) +
                        grupa + kart;
    return d;
}

QString BrevnikKluda(db::Connection& c, const QString& lietotajs, const QString& kur, const core::Error& e) {
    return KlerkaKludasTeksts(
        c, lietotajs, kur, e,
        TranslateLine(QStringLiteral("PrBrevnik"), QStringLiteral("DzinejaKluda"),
                      QStringLiteral("Datu bāze atteica atskaites vaicājumu, sīkāk kļūdu žurnālā.")));
}

// Each line, the last one too, ends with CR LF, and no byte order mark is written, so
// DefinicijasRindas decodes the result as windows-1257 again. Characters that code page lacks do
// not survive the round trip.
QByteArray DefinicijasBaiti(const QStringList& rindas) {
    QStringEncoder enc("windows-1257");
    QByteArray out;
    for (const QString& r : rindas) {
        out += enc.encode(r);
        out += "\r\n";
    }
    return out;
}

void RakstitDefiniciju(const QString& cels, const QStringList& rindas) {
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed open,
    // write or commit leaves an earlier definition at this path as it was.
    QSaveFile f(cels);
    if (!f.open(QIODevice::WriteOnly) || f.write(DefinicijasBaiti(rindas)) < 0 || !f.commit())
        throw core::Error(TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("BrevnikSQL_Q2"),
                                        QStringLiteral("Nevar ierakstīt failu %1: %2"),
                                        {cels, f.errorString()}));
}

QString PagaiduDefinicija() {
    return DokumentuIzvade::PilnsCels(QStringLiteral("W_TmpBrivAtsk.BRV"));
}

// A byte order mark decides between UTF-8 and the two UTF-16 orders; without one the bytes are
// taken as windows-1257, so UTF-8 text needs its mark for accented letters to read correctly.
QStringList DefinicijasRindas(const QByteArray& baiti) {
    QString teksts;
    if (baiti.startsWith("\xEF\xBB\xBF")) {
        teksts = QString::fromUtf8(baiti.mid(3));
    } else if (baiti.startsWith("\xFF\xFE")) {
        QStringDecoder dec(QStringDecoder::Utf16LE);
        teksts = dec.decode(baiti.mid(2));
    } else if (baiti.startsWith("\xFE\xFF")) {
        QStringDecoder dec(QStringDecoder::Utf16BE);
        teksts = dec.decode(baiti.mid(2));
    } else {
        QStringDecoder dec("windows-1257");
        teksts = dec.decode(baiti);
    }
    // The pairs must go first: replacing lone CRs before them would turn each CR LF into two line
    // ends and add blank lines.
    teksts.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    teksts.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (teksts.isEmpty()) return {};
    QStringList out = teksts.split(QLatin1Char('\n'));
    // A final line end closes the last line and does not open an empty one: "a\nb\n" gives two
    // lines, not three.
    if (teksts.endsWith(QLatin1Char('\n'))) out.removeLast();
    return out;
}

// Eats the WHERE text from the front, one bracket, OR, AND or condition per pass, until nothing is
// left. Joins and fields the dictionary does not offer yield no row. The rows are added to those
// already in st, and a free row stays last.
void IelasitFiltru(QString s, BrevnikStavoklis& st, const Vardnica& v) {
    auto pievienot = [&](FiltraRinda r) {
        // rows go into the grid's last, empty row, which then grows by one
        if (!st.filtrs.empty()) st.filtrs.pop_back();
        st.filtrs.push_back(std::move(r));
        st.filtrs.push_back({});
    };
    auto markieris = [&](const QString& m) {
        FiltraRinda r;
        r.izteiksme = m;
        pievienot(r);
    };
    while (true) {
        qsizetype k = 0;
        while (k < s.size() && s[k] == QLatin1Char(' '))
            ++k;
        s = s.mid(k);
        if (s.isEmpty()) return;
        // A bracket counts as a marker just when a space or the end follows, which is how
        // BrevnikSQL writes it. A subselect starting with "(SELECT" therefore stays part of its
        // condition.
        if (s.startsWith(QLatin1String("( ")) || s == QLatin1String("(")) {
            markieris(kAtverMarkieris);
            s = s.mid(1);
            continue;
        }
        if (s.startsWith(QLatin1String(") ")) || s == QLatin1String(")")) {
            markieris(kAizverMarkieris);
            s = s.mid(1);
            continue;
        }
        if (s.startsWith(QLatin1String("OR "))) {
            markieris(kVaiMarkieris);
            s = s.mid(2);
            continue;
        }
        // AND gets no row of its own, as BrevnikSQL puts it between neighbouring conditions by
        // itself.
        if (s.startsWith(QLatin1String("AND "))) {
            s = s.mid(3);
            continue;
        }
        // The condition runs to the nearest separator. The text starts with a non-space here and
        // the separators start with a space, so at least one character is taken and the loop moves
        // on in each pass.
        qsizetype beigas = s.size();
        for (const char* a : {" AND ", " OR ", " ( ", " ) "}) {
            const qsizetype p = s.indexOf(QLatin1String(a));
            if (p >= 0 && p < beigas) beigas = p;
        }
        const QString c = s.left(beigas).trimmed();
        s = s.mid(beigas);
        // An unquoted right side that begins with N_ or O_ is a join to another table. BrevnikSQL
        // works joins out anew from the dictionary, so they must not turn into filter rows; a text
        // value has a quote after the equals sign and is not caught.
        if (c.contains(QLatin1String(" = N_")) || c.contains(QLatin1String(" = O_"))) continue;
        const qsizetype tuksums = c.indexOf(QLatin1Char(' '));
        const QString lauks = tuksums < 0 ? c : c.left(tuksums);
        const VardnicasRinda* n = v.piedavatais(lauks);
        if (!n) continue;
        FiltraRinda r;
        r.lauks = n->rec.FIELD_DESC;
        // The row gets its own copy of the record, so it stays valid if the dictionary is scanned
        // again or goes away.
        r.rec = std::make_shared<MyRec>(n->rec);
        const QString rest = tuksums < 0 ? QString() : c.mid(tuksums + 1).trimmed();
        const qsizetype t2 = rest.indexOf(QLatin1Char(' '));
        const QString vards = t2 < 0 ? rest : rest.left(t2);
        static const QList<QPair<QString, QString>> ops = {
            {QStringLiteral("="), QStringLiteral("Vienāds")},
            {QStringLiteral("=="), QStringLiteral("Pilnīgi vienāds")},
            {QStringLiteral("!="), QStringLiteral("Nav vienāds")},
            {QStringLiteral(">"), QStringLiteral("Lielāks")},
            {QStringLiteral(">="), QStringLiteral("Lielāks vienāds")},
            {QStringLiteral("<"), QStringLiteral("Mazāks")},
            {QStringLiteral("<="), QStringLiteral("Mazāks vienāds")}};
        bool atrasts = false;
        // The whole operator word is compared, so "=" is not found in "==" or ">" in ">=".
        for (const auto& o : ops)
            if (o.first == vards) {
                r.izteiksme = o.second;
                atrasts = true;
            }
        if (atrasts) {
            QString val = t2 < 0 ? QString() : rest.mid(t2 + 1);
            // Undoes the quoting: the outer quotes go and doubled ones become single, so 'a''b' in
            // quotes reads as a'b. A value without a leading quote is kept as it stands.
            if (val.startsWith(QLatin1Char('\''))) {
                val = val.mid(1);
                if (!val.isEmpty()) val.chop(1);
                val.replace(QLatin1String("''"), QLatin1String("'"));
            }
            r.piemers = val;
        } else if (rest.startsWith(QLatin1String("IS NULL"))) {
            r.izteiksme = QStringLiteral("IS NULL");
        } else if (rest.startsWith(QLatin1String("IS NOT NULL"))) {
            r.izteiksme = QStringLiteral("IS NOT NULL");
        }
        pievienot(r);
    }
}

// Starts from a copy of the current state, so a setting the definition does not mention keeps its
// present value, while columns, ticks and filter are rebuilt from nothing. When out.kluda is set
// the reading stopped there and out.stavoklis is only partly filled.
IelasitaDefinicija LoadFromSQL(const QStringList& rindas, const BrevnikStavoklis& pasreizejais,
                               const Vardnica& v) {
    IelasitaDefinicija out;
    BrevnikStavoklis& s = out.stavoklis;
    s = pasreizejais;
    s.ailes.clear();
    s.kartot.clear();
    s.sumet.clear();
    s.grupet.clear();
    // The one empty row is the free last row that IelasitFiltru takes off and puts back around
    // each row it adds.
    s.filtrs.assign(1, FiltraRinda{});
    auto vidus = [](const QString& l, int no, int beigas) {
        return l.mid(no, qMax(0, int(l.size()) - no - beigas));
    };
    auto atzimetPec = [](std::vector<Atzime>& l, const QString& vards) {
        for (Atzime& a : l)
            if (a.rec.FIELD_NAME == vards) {
                a.atzimets = true;
                return;
            }
    };
    auto skaitlis = [&](const QString& t, int* n) {
        bool ok = false;
        *n = t.trimmed().toInt(&ok);
        if (!ok)
            out.kluda = TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("LoadFromSQL_Q4"),
                                      QStringLiteral("Failā nav skaitlis: \"%1\""), {t});
        return ok;
    };
    for (const QString& l : rindas) {
        const QString no4 = l.mid(3);
        if (l.startsWith(QLatin1String("/*")) && l.contains(QLatin1String("SAKUMS="))) {
            QString t = l.mid(l.indexOf(QLatin1Char('=')) + 1);
            t.chop(qMin<qsizetype>(3, t.size()));
            t = t.trimmed();
            // The definition must be for the same SAKUMS as the current state, otherwise its
            // fields would belong to another dictionary. A definition without this line is not
            // refused.
            if (t != s.sakums) {
                out.kluda = TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("LoadFromSQL_Q2"),
                                          QStringLiteral("Failā atrodas cita veida informācija. Jābūt")) +
                            QLatin1Char(' ') + s.sakums +
                            TranslateLine(QStringLiteral("TBrevnikMain"), QStringLiteral("LoadFromSQL_Q3b"),
                                          QStringLiteral(", bet ir")) +
                            t;
                return out;
            }
        } else if (l.startsWith(QLatin1String("SELECT "))) {
            for (const QString& k : sadalit(l.mid(7))) {
                const bool sum = k.startsWith(QLatin1String("SUM("));
                // "SUM(O_D.SUMMA)" loses its first four characters and the closing bracket and is
                // looked up as "O_D.SUMMA". The size test keeps a bare "SUM(" from being chopped
                // when nothing is left of it.
                const QString vards = sum ? k.mid(4).chopped(k.size() > 4 ? 1 : 0) : k;
                const VardnicasRinda* n = v.piedavatais(vards);
                if (!n) continue;
                out.atzimetie << vards;
                // These calls toggle; they add here because the lists were emptied above and the
                // field has not been seen yet.
                ParslegtAili(s, n->rec);
                ParslegtKartosanu(s, n->rec);
                ParslegtSumesanu(s, n->rec);
                ParslegtGrupesanu(s, n->rec);
                // ParslegtSumesanu has just put a numeric field at the end of sumet. The name is
                // compared because a field of another type was not added, and the last entry would
                // then be a different one.
                if (sum && !s.sumet.empty() && s.sumet.back().rec.FIELD_NAME == vards)
                    s.sumet.back().atzimets = true;
            }
        } else if (l.startsWith(QLatin1String("  ORDER BY "))) {
            for (const QString& k : sadalit(l.mid(11))) {
                if (k.isEmpty()) continue;
                int n = 0;
                if (!skaitlis(k, &n)) return out;
                // a number past the sort list (a field the dictionary no longer has) is passed over
                if (n >= 1 && n <= int(s.kartot.size())) s.kartot[size_t(n - 1)].atzimets = true;
            }
        } else if (l.startsWith(QLatin1String("  GROUP BY"))) {
            for (const QString& k : sadalit(l.mid(11)))
                if (!k.isEmpty()) atzimetPec(s.grupet, k);
        } else if (l.startsWith(QLatin1String("  WHERE "))) {
            IelasitFiltru(l.mid(8), s, v);
        } else if (no4.startsWith(QLatin1String("PIXELS="))) {
            QString t = l.mid(10);
            const QStringList d = t.split(QLatin1Char(','));
            for (int k = 0; k < d.size(); ++k) {
                QString e = d[k];
                if (k == d.size() - 1) e = e.section(QLatin1Char(' '), 0, 0);
                if (e.trimmed().isEmpty()) continue;
                int n = 0;
                if (!skaitlis(e, &n)) return out;
                // A zero or a negative number leaves the width that came with the dictionary
                // record.
                if (n > 0 && k < int(s.ailes.size())) s.ailes[size_t(k)].pikseli = n;
            }
        } else if (no4.startsWith(QLatin1String("HEAD_1="))) {
            s.virsraksts1 = vidus(l, 10, 3);
        } else if (no4.startsWith(QLatin1String("HEAD_2="))) {
            s.virsraksts2 = vidus(l, 10, 3);
        } else if (no4.startsWith(QLatin1String("HEAD_3="))) {
            s.virsraksts3 = vidus(l, 10, 3);
        } else if (no4.startsWith(QLatin1String("FOOT="))) {
            s.paraksts = vidus(l, 8, 3);
        } else if (no4.startsWith(QLatin1String("DECIMAL="))) {
            s.decimalzimes = vidus(l, 11, 3);
        } else if (no4.startsWith(QLatin1String("LAPA="))) {
            if (l.size() > 8 && l[8].isDigit()) s.lapa = l[8].digitValue();
        } else if (no4.startsWith(QLatin1String("SUMFLAG="))) {
            if (l.size() > 11 && l[11].isDigit()) s.summesanaFlag = l[11].digitValue();
        } else if (no4.startsWith(QLatin1String("STARPSUMFLAG="))) {
            const QString t = vidus(l, 16, 3).trimmed();
            // BrevnikSQL writes -1 for on and 0 for off; any other text leaves the flag as it is
            // in the current state.
            if (t == QLatin1String("-1")) s.starpsumma = true;
            if (t == QLatin1String("0")) s.starpsumma = false;
        } else if (no4.startsWith(QLatin1String("GROUPSTARPSUM="))) {
            // With subtotals on, no GROUP BY line was written, so the group ticks are restored
            // from this line and the sum ticks from the next. Both can only tick fields that the
            // SELECT line has brought in.
            for (const QString& k : vidus(l, 17, 3).split(QStringLiteral(", ")))
                if (!k.trimmed().isEmpty()) atzimetPec(s.grupet, k.trimmed());
        } else if (no4.startsWith(QLatin1String("SUM_AR_STARPSUM="))) {
            for (const QString& k : vidus(l, 19, 3).split(QStringLiteral(", ")))
                if (!k.trimmed().isEmpty()) atzimetPec(s.sumet, k.trimmed());
        }
    }
    return out;
}

QString BrevnikAtslega() {
    return QStringLiteral("Software\\Tolvern\\Brevnik");
}

// False means the key could not be opened and i is untouched. True with a text in kluda means a
// value in the first block could not be read: those before it are already in i, the rest keep what
// the caller passed in.
bool LasitIestatijumus(BrevnikIestatijumi& i, QString* kluda) {
    reg::RegKey r;
    if (!r.openKey(BrevnikAtslega(), false)) return false;
    try {
        i.sumNosac = r.readInteger(QStringLiteral("SumNosac"));
        i.sumStarpsumma = r.readInteger(QStringLiteral("SumStarpsumma")) != 0;
        i.virsraksts1 = r.readString(QStringLiteral("Virsraksts1"));
        i.virsraksts2 = r.readString(QStringLiteral("Virsraksts2"));
        i.virsraksts3 = r.readString(QStringLiteral("Virsraksts3"));
        i.paraksts1 = r.readString(QStringLiteral("Paraksts1"));
        i.vardsDBF = r.readString(QStringLiteral("VardsDBF"));
        i.atskDBF = r.readInteger(QStringLiteral("AtskDBF"));
    } catch (const reg::Error& e) {
        if (kluda) *kluda = e.message();
        return true;
    }
    i.decimalzimes = r.readString(QStringLiteral("Decimalzimes"));
    // This value has its own try, so failing to read it keeps the caller's value and does not stop
    // the settings after it.
    try {
        i.lapasFormats = r.readInteger(QStringLiteral("LapasFormats"));
    } catch (const reg::Error&) {
    }
    i.saveKatalogs = r.readString(QStringLiteral("SaveKatalogs"));
    try {
        // Both are read before either is assigned, so a missing Width does not leave a new height
        // beside an old width. The third value may fail on its own, and is raised to at least 220
        // when it is read.
        const int h = r.readInteger(QStringLiteral("Height"));
        const int w = r.readInteger(QStringLiteral("Width"));
        i.height = h;
        i.width = w;
        i.izveletieLaukiHeight = qMax(220, r.readInteger(QStringLiteral("IzveletieLaukiHeight")));
    } catch (const reg::Error&) {
    }
    return true;
}

// Value names and kinds must match those in LasitIestatijumus. If the key cannot be opened nothing
// is written and the caller is not told.
void RakstitIestatijumus(const BrevnikIestatijumi& i) {
    reg::RegKey r;
    if (!r.openKey(BrevnikAtslega(), true)) return;
    r.writeInteger(QStringLiteral("SumNosac"), i.sumNosac);
    r.writeInteger(QStringLiteral("SumStarpsumma"), i.sumStarpsumma ? 1 : 0);
    r.writeString(QStringLiteral("Virsraksts1"), i.virsraksts1);
    r.writeString(QStringLiteral("Virsraksts2"), i.virsraksts2);
    r.writeString(QStringLiteral("Virsraksts3"), i.virsraksts3);
    r.writeString(QStringLiteral("Paraksts1"), i.paraksts1);
    r.writeString(QStringLiteral("VardsDBF"), i.vardsDBF);
    r.writeInteger(QStringLiteral("AtskDBF"), i.atskDBF);
    r.writeString(QStringLiteral("Decimalzimes"), i.decimalzimes);
    r.writeInteger(QStringLiteral("LapasFormats"), i.lapasFormats);
    r.writeString(QStringLiteral("SaveKatalogs"), i.saveKatalogs);
    r.writeInteger(QStringLiteral("Height"), i.height);
    r.writeInteger(QStringLiteral("Width"), i.width);
    r.writeInteger(QStringLiteral("IzveletieLaukiHeight"), i.izveletieLaukiHeight);
}
