/*
 * Builds the select and update texts of the editable goods list and saves its edited rows. The
 * chosen columns become select expressions, checked against the table's own catalogue; together
 * with the typed filters and the sort they become one select and the update that matches it.
 * Callers go from SarakstaPrecuKolonnas to SarakstaKolonnas to SarakstaVaicajumsVeidot, each step
 * using the result of the one before. Nothing is kept between calls. The save works on a data set
 * opened with these texts, so what it logs has to follow what the update writes.
 */
#include "Klasifikatori/preces/N_klprecSarakstsDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Condition.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDateTime>
#include <algorithm>

namespace {

bool irAtlikums(const QString& lauks) {
    return lauks.startsWith(QLatin1String("ATLIKUMS_"));
}

// The departments of the stock columns and the stock filter: the chosen ones, else department 1.
std::vector<qint64> nodalasAtlikumam(const SarakstaNodalas& n) {
    // The text ends in a comma, so its last character is cut: "3,7," gives 3 and 7. An empty text,
    // or one that yields no keys, gives department 1, so the result is never empty, which
    // atlikumaSumma relies on.
    QString t = n.atlasitas.trimmed();
    t = t.size() > 1 ? t.left(t.size() - 1) : QStringLiteral("1");
    const std::vector<qint64> keys = db::parseKeyList(t);
    return keys.empty() ? std::vector<qint64>{1} : keys;
}

// Correlated subselect that sums the current stock of the row's goods item. It needs at least one
// department, as an empty list would leave empty brackets in the condition. An item without stock
// rows gives NULL, not 0.
QString atlikumaSumma(std::vector<qint64> nodalas) {
    QString d;
    if (nodalas.size() == 1) {
        d = QStringLiteral("T.ISNODALA IN (%1)").arg(nodalas[0]);
    } else {
        // over several departments the goods item's few stock rows are read by the goods index alone:
        // the department index would be merged in for every goods item of the list. Runs of keys
        // that follow each other are ranges: a list of forty is compared key by key for every stock
        // row, which doubled the time of the whole list
        std::sort(nodalas.begin(), nodalas.end());
        nodalas.erase(std::unique(nodalas.begin(), nodalas.end()), nodalas.end());
        QStringList dalas;
        std::vector<qint64> atsevisku;
        for (size_t i = 0; i < nodalas.size();) {
            size_t j = i;
            // j moves to the last key of the run starting at i. For 3, 4, 5, 7 it stops at 5, the
            // range 3 to 5 is written, and the next round starts at 7, which stands alone.
            while (j + 1 < nodalas.size() && nodalas[j + 1] == nodalas[j] + 1)
                ++j;
            if (j > i)
                dalas << QStringLiteral("T.ISNODALA + 0 BETWEEN %1 AND %2").arg(nodalas[i]).arg(nodalas[j]);
            else
                atsevisku.push_back(nodalas[i]);
            i = j + 1;
        }
        if (!atsevisku.empty())
            dalas << QStringLiteral("T.ISNODALA + 0 IN (%1)").arg(db::keyListSql(atsevisku));
        // The brackets hold the OR parts together. AND binds tighter than OR, so without them the
        // second part would add the stock of other goods items.
        d = QLatin1Char('(') + dalas.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    return QStringLiteral("(SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = N_KLPREC.ISN AND %1)")
        .arg(d);
}

// Reads a number typed with a comma or a point: "12,50" gives 12.5. Empty text, letters or two
// separators give no value, and the caller decides what that means: the price is refused, the
// stock threshold becomes 0.
std::optional<double> skaitlis(const QString& teksts) {
    bool ok = false;
    const double v = QString(teksts).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

QHash<QString, PrecesKolonna> SarakstaPrecuKolonnas(db::Connection& c) {
    QHash<QString, PrecesKolonna> r;
    db::Query q(
        c, QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE, "
                          "F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                          "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'N_KLPREC'"));
    for (q.open(); !q.eof(); q.next()) {
        const int tips = q.field(1).asInt();
        const int skala = q.field(2).asInt();
        PrecesKolonna k;
        if (tips == 14 || tips == 37) {
            k.izmers = q.field(3).asInt();
        } else if (tips == 10 || tips == 27 || ((tips == 7 || tips == 8 || tips == 16) && skala < 0)) {
            // FLOAT, DOUBLE PRECISION, and the integer types with a negative scale, which is how
            // Firebird stores NUMERIC and DECIMAL: with scale -2 the value 12.50 is held as 1250.
            // With scale 0 they are plain integers and are left out.
            k.skaitlis = true;
        } else {
            continue;
        }
        r.insert(q.field(0).asString(), k);
    }
    return r;
}

std::vector<SarakstaKolonna> SarakstaKolonnas(db::Connection& c, const std::vector<SarakstaLauks>& izvele,
                                              const QHash<QString, PrecesKolonna>& precuKolonnas,
                                              const SarakstaNodalas& nodalas) {
    std::vector<SarakstaKolonna> r;
    QSet<QString> jau;
    for (const SarakstaLauks& l : izvele) {
        const QString lauks = l.lauks.toUpper();
        if (!l.atzimets || lauks.isEmpty() || lauks == QLatin1String("GNOS") ||
            lauks == QLatin1String("ARTIKULS") || jau.contains(lauks))
            continue;
        SarakstaKolonna k;
        k.lauks = lauks;
        k.virsraksts = l.virsraksts;
        if (lauks == QLatin1String("ATLIKUMS_KOP")) {
            k.atlikums = k.skaitlis = true;
            k.sql = atlikumaSumma(nodalasAtlikumam(nodalas));
        } else if (irAtlikums(lauks)) {
            bool ok = false;
            // "ATLIKUMS_" is 9 characters long, so ATLIKUMS_3 gives 3 and takes pirmas[2]. A
            // suffix that is no number or lies outside 1 to 5 skips the item before the array is
            // read.
            const int n = lauks.mid(9).toInt(&ok);
            if (!ok || n < 1 || n > 5) continue;
            const qint64 nod = nodalas.pirmas[size_t(n - 1)];
            k.atlikums = k.skaitlis = true;
            k.sql = atlikumaSumma({nod});
            k.virsraksts = QStringLiteral("Atl.") +
                           db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = :N"),
                                               {{"N", nod}});
        } else {
            const auto it = precuKolonnas.constFind(lauks);
            // The name goes into the SQL text as it stands, so only one found in the table's
            // catalogue gets past this line.
            if (it == precuKolonnas.cend()) continue;
            k.skaitlis = it->skaitlis;
            // The length in characters serves as the width, held within 100 to 330: 40 becomes
            // 100, 200 stays, 500 becomes 330, and a number, with length 0, gets 100.
            k.platums = std::clamp(it->izmers, 100, 330);
            k.sql = QStringLiteral("N_KLPREC.") + lauks;
        }
        jau.insert(lauks);
        r.push_back(k);
    }
    return r;
}

// An empty sort is first replaced by GNOS ascending. Clicking GNOS then gives descending, and
// clicking it again ascending. The directions carry their blanks because they are compared whole
// and later appended straight after the ORDER BY expression.
SarakstaKartiba MainitKartibu(const SarakstaKartiba& k, const QString& kolonna) {
    SarakstaKartiba r = k;
    if (r.kolonna.isEmpty()) r = SarakstaKartiba();
    if (kolonna.isEmpty()) return r;
    if (kolonna == r.kolonna) {
        r.virziens = r.virziens == QLatin1String(" DESCENDING ") ? QStringLiteral(" ASCENDING ")
                                                                 : QStringLiteral(" DESCENDING ");
    } else {
        r.kolonna = kolonna;
        r.virziens = QStringLiteral(" ASCENDING ");
    }
    return r;
}

SarakstaVaicajums SarakstaVaicajumsVeidot(const std::vector<SarakstaKolonna>& kolonnas,
                                          const PrecuSarakstaFiltrs& f, const SarakstaNodalas& nodalas,
                                          const SarakstaKartiba& kartiba) {
    SarakstaVaicajums r;
    QString kolTeksts, updTeksts;
    // the sort reaches ORDER BY only as one of the list's own columns
    QHash<QString, QString> kartojamas{{QStringLiteral("GNOS"), QStringLiteral("N_KLPREC.GNOS")},
                                       {QStringLiteral("ARTIKULS"), QStringLiteral("N_KLPREC.ARTIKULS")},
                                       {QStringLiteral("PR_GRUPA"), QStringLiteral("N_PRGRUP.GNOS")}};
    for (const SarakstaKolonna& k : kolonnas) {
        // A stock sum gets an alias so that it can be found by name, and is sorted by that alias
        // instead of a second copy of the subselect.
        kolTeksts +=
            QStringLiteral(", ") + k.sql + (k.atlikums ? QStringLiteral(" AS ") + k.lauks : QString());
        if (!k.atlikums) updTeksts += QStringLiteral(", ") + k.lauks + QStringLiteral("=:") + k.lauks;
        kartojamas.insert(k.lauks, k.atlikums ? k.lauks : k.sql);
    }

    db::ColumnList cols;
    db::Condition cond;
    if (!f.cena.trimmed().isEmpty()) {
        const std::optional<double> cena = skaitlis(f.cena);
        if (!cena) throw core::Error(QStringLiteral("Cena \"%1\" nav skaitlis !").arg(f.cena.trimmed()));
        std::vector<db::Term> t;
        for (int i = 1; i <= 16; ++i) {
            const QString n = QStringLiteral("PARDCENA%1").arg(i);
            cols.add(n, QStringLiteral("N_KLPREC.") + n);
            t.push_back({n, db::Op::Equal, {*cena}});
        }
        cond.addAnyOf(t);
    }
    // Adds one condition over several columns, met when any of them contains the text. Each column
    // also goes into cols, from which the condition is written out.
    const auto saturViens = [&](const QStringList& lauki, const QString& teksts) {
        std::vector<db::Term> t;
        for (const QString& n : lauki) {
            cols.add(n, QStringLiteral("N_KLPREC.") + n);
            t.push_back({n, db::Op::Containing, {teksts}});
        }
        cond.addAnyOf(t);
    };
    if (!f.artikulsSatur.isEmpty())
        saturViens({"ARTIKULS", "ARTIKULS2", "ARTIKULS3", "ARTIKULS4", "ARTIKULS5", "ARTIKULS6", "ARTIKULS7",
                    "ARTIKULI_N"},
                   f.artikulsSatur);
    if (!f.nosaukumsSatur.isEmpty())
        saturViens({"GNOS", "INOS", "GNOS2", "GNOS3", "GNOS_RUS"}, f.nosaukumsSatur);
    if (f.tikaiArAtlikumu) {
        // The sum is NULL for an item without stock rows, and NULL passes no comparison, so such
        // items drop out even with a threshold below 0. A typed "2,5" asks for more than 2.5.
        cols.add(QStringLiteral("ATLIKUMS_FILTRS"), atlikumaSumma(nodalasAtlikumam(nodalas)));
        cond.add(QStringLiteral("ATLIKUMS_FILTRS"), db::Op::Greater, {skaitlis(f.atlikums).value_or(0.0)});
    }
    if (!f.lietotajuLaukiSatur.trimmed().isEmpty() && !f.lietotajuLauki.isEmpty()) {
        QStringList lauki;
        for (int n : f.lietotajuLauki)
            if (n >= 1 && n <= 25) lauki << QStringLiteral("FIELD%1").arg(n);
        if (!lauki.isEmpty()) saturViens(lauki, f.lietotajuLaukiSatur.trimmed());
    }
    if (!f.piegadataji.isEmpty()) {
        std::vector<db::Value> keys(f.piegadataji.cbegin(), f.piegadataji.cend());
        // In SQL a NULL supplier is neither in a list nor outside it, so a plain NOT IN would lose
        // those goods; COALESCE turns the NULL into 0.
        if (f.piegadatajiReverss) {
            // goods without a supplier stay
            cols.add(QStringLiteral("PIEGADATAJS"), QStringLiteral("COALESCE(N_KLPREC.ISPRKLIENT, 0)"));
            cond.add(QStringLiteral("PIEGADATAJS"), db::Op::NotIn, keys);
        } else {
            cols.add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"));
            cond.add(QStringLiteral("ISPRKLIENT"), db::Op::In, keys);
        }
    }
    const auto papildgrupa = [&](const char* kol, qint64 v) {
        // Key 1 stands for no choice, so only keys from 2 up narrow the list.
        if (v <= 1) return;
        cols.add(QLatin1String(kol), QStringLiteral("N_KLPREC.") + QLatin1String(kol));
        cond.add(QLatin1String(kol), db::Op::Equal, {v});
    };
    papildgrupa("ISPAPILDGRUP1", f.papildgrupa1);
    papildgrupa("ISPAPILDGRUP2", f.papildgrupa2);
    papildgrupa("ISPAPILDGRUP3", f.papildgrupa3);
    if (!f.precuGrupas.isEmpty()) {
        // every chosen group is kept, however many
        cols.add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"));
        cond.add(QStringLiteral("ISPRGRUPA"), db::Op::In,
                 std::vector<db::Value>(f.precuGrupas.cbegin(), f.precuGrupas.cend()));
    }

    r.kartiba = kartiba;
    // The sort may come from a stored setting or name a column since hidden. Both its parts end up
    // in the SQL text, so an unknown column falls back to GNOS ascending, and a direction other
    // than the exact descending text becomes ascending.
    if (!kartojamas.contains(r.kartiba.kolonna)) r.kartiba = SarakstaKartiba();
    if (r.kartiba.virziens != QLatin1String(" DESCENDING "))
        r.kartiba.virziens = QStringLiteral(" ASCENDING ");

    r.sql =
        QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_PRGRUP.GNOS AS PR_GRUPA") +
        kolTeksts + QStringLiteral(" FROM N_KLPREC LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN");
    if (!cond.isEmpty()) {
        r.sql += QStringLiteral(" WHERE ") + cond.sql(cols);
        r.params = cond.params();
    }
    r.sql += QStringLiteral(" ORDER BY ") + kartojamas.value(r.kartiba.kolonna) + r.kartiba.virziens;
    r.updateSql = QStringLiteral("UPDATE N_KLPREC SET GNOS=:GNOS, ARTIKULS=:ARTIKULS") + updTeksts +
                  QStringLiteral(" WHERE ISN=:OLD_ISN");
    return r;
}

std::vector<std::pair<qint64, QString>> SarakstaPiegadataji(db::Connection& c) {
    std::vector<std::pair<qint64, QString>> r;
    db::Query q(c, QStringLiteral("SELECT K.ISN, K.GNOS FROM N_KLIENT K WHERE K.ISN IN (SELECT ISPRKLIENT "
                                  "FROM N_KLPREC) ORDER BY K.GNOS"));
    for (q.open(); !q.eof(); q.next())
        r.emplace_back(q.field(0).asInt64(), q.field(1).asString());
    return r;
}

QStringList LietotajuLaukuNosaukumi(db::Connection& c) {
    QStringList kol, r;
    for (int i = 1; i <= 25; ++i)
        kol << QStringLiteral("N_KLPREC_FIELD%1_NAME").arg(i);
    db::Query q(c, QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI2").arg(kol.join(QStringLiteral(", "))));
    q.open();
    // The result has 25 entries even when N_ISI2 has no row, so a name's position stays one less
    // than the number of its FIELD column; the window's checklist counts on this.
    for (int i = 0; i < 25; ++i)
        r << (q.eof() ? QString() : q.field(i).asString());
    return r;
}

void SaglabatSarakstaRindu(db::Connection& c, db::DataSet& ds, const Lietotajs& l) {
    if (!ds.editing()) return;
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    try {
        db::SaveScope save(c);
        const qint64 prece = ds.field(u"ISN").value().toInt64();
        const QString gnos = ds.field(u"GNOS").asString();
        // the columns the update text writes: the fixed two and the shown goods columns
        const auto labojamie = [&ds](const QString& kol) -> std::optional<db::Value> {
            const QString k = kol.toUpper();
            const int i = ds.fieldIndex(k);
            // Nothing is returned for a column the list does not show, nor for the key, the joined
            // group name, stock sums and calculated fields, so the log does not report them as
            // written.
            if (i < 0 || k == QLatin1String("ISN") || k == QLatin1String("PR_GRUPA") || irAtlikums(k) ||
                ds.fieldDef(i).calculated)
                return std::nullopt;
            return ds.field(i).value();
        };
        InsertOperacijaIB(c, lietotajs, QStringLiteral("L"), gnos, QStringLiteral("N_KLPREC"), core::today(),
                          int(prece), ds.field(u"ARTIKULS").asString() + QLatin1Char('|') + gnos, labojamie,
                          int(prece));
        ds.post();
        // Runs after the post, so the time and user set here stand even if EDITKODS is itself a
        // shown column that the update text writes back.
        db::Query z(c, QStringLiteral("UPDATE N_KLPREC SET EDITDAT=:D, EDITKODS=:K WHERE ISN=:P"));
        z.setParam(u"D", core::now()).setParam(u"K", lietotajs).setParam(u"P", prece);
        z.exec();
        save.commit();
    } catch (...) {
        ds.cancel();
        throw;
    }
}
