/*
 * Reads, checks, saves, deletes and copies the attributes of goods in O_ATRIBUTI, and takes apart
 * the text that lists the attribute groups. Each writing function asks for the user's goods right
 * first and commits its SaveScope last; saving and deleting put their log entry inside the same
 * scope, so the change and its entry are committed together. Copying works in two steps:
 * AtributuAtmina() turns the chosen keys into a text, and KopetAtributus() reads that text back
 * and adds the attributes to other goods.
 */
#include "Klasifikatori/preces/PrecesAtributi.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDateTime>

namespace {

// The first column carries no number: 1 gives VERTIBA and 3 gives VERTIBA3. Other numbers throw,
// because the result is placed in SQL text as a column name.
QString vertibasKolonna(int k) {
    if (k < 1 || k > 5) throw core::Error(QStringLiteral("Nepareizs vērtības numurs: %1").arg(k));
    return k == 1 ? QStringLiteral("VERTIBA") : QStringLiteral("VERTIBA%1").arg(k);
}

// The default texts hold Latvian letters and are read as UTF-8; the lookup keys are plain ASCII.
QString teksts(const char* atslega, const char* noklusetais) {
    return TranslateLine(QStringLiteral("n_klprec"), QLatin1String(atslega), QString::fromUtf8(noklusetais));
}

} // namespace

std::vector<AtributuGrupa> AtributuGrupas(const QString& saraksts) {
    std::vector<AtributuGrupa> r;
    QString s = saraksts.startsWith(QLatin1Char('|')) ? saraksts.mid(1) : saraksts;
    // "|Krāsa:7|Izmērs:12|" loses its leading mark and gives Krāsa with 7 and Izmērs with 12. Text
    // after the last mark is ignored.
    for (qsizetype beigas; (beigas = s.indexOf(QLatin1Char('|'))) >= 0; s = s.mid(beigas + 1)) {
        const QString ieraksts = s.left(beigas);
        const qsizetype kols = ieraksts.indexOf(QLatin1Char(':'));
        // `continue` still runs the loop's step, which cuts the entry off, so an entry without a
        // colon is passed over and the loop moves on.
        if (kols < 0) continue;
        r.push_back({ieraksts.left(kols), ieraksts.mid(kols + 1)});
    }
    return r;
}

// leftJustified() pads but does not cut, so a name over 52 characters moves the mark to the right.
// AtributuGrupasId() searches for the mark rather than counting columns, so it still finds the id.
QString AtributuGrupasTeksts(const AtributuGrupa& g) {
    return g.nosaukums.leftJustified(52) + QStringLiteral(" | ") + g.id.leftJustified(5);
}

// The inverse of AtributuGrupasTeksts() for the id; a text without a mark is taken as the id
// itself.
QString AtributuGrupasId(const QString& teksts) {
    const qsizetype i = teksts.indexOf(QLatin1Char('|'));
    return (i < 0 ? teksts : teksts.mid(i + 1)).trimmed();
}

QString AtributuGrupasNosaukums(const QString& saraksts, const QString& id) {
    // The colon and the mark enclose the id, so 7 does not match inside ":17|".
    const qsizetype i = saraksts.indexOf(QLatin1Char(':') + id + QLatin1Char('|'));
    if (i < 0) return {};
    const QString pirms = saraksts.left(i);
    // The name starts after the preceding mark. When there is none, lastIndexOf() gives -1 and the
    // name starts at position 0.
    return pirms.mid(pirms.lastIndexOf(QLatin1Char('|')) + 1);
}

QString AtributuGrupuSaraksts(db::Connection& c) {
    return db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 WWW_ATRIBOPCIJAS_LIST FROM N_ISI2"));
}

// Fields are read by position: the five values are fields 3 to 7, so a change to the column list
// must be matched in the reads below.
std::vector<AtributaRinda> PrecesAtributi(db::Connection& c, qint64 prece) {
    db::Query q(c, QStringLiteral("SELECT ISN, GRUPAS_ID, GNOS, VERTIBA, VERTIBA2, VERTIBA3, VERTIBA4, "
                                  "VERTIBA5, ATRIBUTS_OPCIJA, OBLIGATS FROM O_ATRIBUTI WHERE ISPRECE = :P "
                                  "ORDER BY GRUPAS_ID, GNOS, VERTIBA"));
    q.setParam(u"P", prece);
    std::vector<AtributaRinda> r;
    for (q.open(); !q.eof(); q.next()) {
        AtributaRinda a;
        a.isn = q.field(0).asInt64();
        a.grupasId = q.field(1).asString();
        a.gnos = q.field(2).asString();
        for (int k = 0; k < 5; ++k)
            a.vertibas[k] = q.field(3 + k).asString();
        a.atributsOpcija = q.field(8).asInt();
        // Only "T" means required; "F", an empty value and NULL all read as not required.
        a.obligats = q.field(9).asString().trimmed() == QLatin1String("T");
        r.push_back(a);
    }
    return r;
}

QStringList AtributuNosaukumi(db::Connection& c) {
    db::Query q(c,
                QStringLiteral("SELECT DISTINCT GNOS FROM O_ATRIBUTI WHERE GNOS IS NOT NULL ORDER BY GNOS"));
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString();
    return r;
}

QStringList AtributaVertibas(db::Connection& c, const QString& gnos, int k) {
    const QString kol = vertibasKolonna(k); // from the fixed five
    // One arg() call fills all three %1 places. The `<> ''` condition also leaves out NULL, since
    // a comparison with NULL is not true.
    db::Query q(c, QStringLiteral("SELECT DISTINCT %1 FROM O_ATRIBUTI WHERE GNOS = :G AND %1 <> '' "
                                  "ORDER BY %1")
                       .arg(kol));
    q.setParam(u"G", gnos);
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString();
    return r;
}

// Returns the first failed check with the field it concerns; an empty message means the row may be
// saved. Only the first of the five values is required.
AtributaParbaude ParbauditAtributu(qint64 prece, const AtributaRinda& r, bool jauns) {
    if (prece <= 0)
        return {teksts("InsertAtributsDB1", "Nav ievadīta prece, kurai pievienot atribūtus !!!"),
                AtributaLauks::Nav};
    if (r.grupasId.trimmed().isEmpty())
        return {teksts("InsertAtributsDB2", "Nav aizpildīts grupas ID !!!"), AtributaLauks::Grupa};
    if (r.vertibas[0].isEmpty())
        return {teksts("InsertAtributsDB3", "Nav aizpildīta vērtība !!!"), AtributaLauks::Vertiba};
    // An existing attribute needs its key, or the UPDATE would find no row to change.
    if (!jauns && r.isn <= 0)
        return {teksts("InsertAtributsDB4", "Lai veidotu jaunu ierakstu jāspiež 'Jauns', nevis saglabāt !!!"),
                AtributaLauks::Vertiba};
    return {};
}

qint64 SaglabatAtributu(db::Connection& c, qint64 prece, const AtributaRinda& r, bool jauns,
                        const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    // The check is repeated here, so a caller that skipped it gets an exception instead of an
    // incomplete row.
    const AtributaParbaude p = ParbauditAtributu(prece, r, jauns);
    if (!p.zina.isEmpty()) throw core::Error(p.zina);
    const QDateTime tagad = core::now();
    // These values serve both statements. The insert adds IEVDAT and IEVKODS, the update adds ISN,
    // so an update leaves the record of who created the row untouched.
    db::Params v{{"ISPRECE", prece},
                 {"GRUPAS_ID", r.grupasId.trimmed()},
                 {"GNOS", r.gnos},
                 {"VERTIBA", r.vertibas[0]},
                 {"VERTIBA2", r.vertibas[1]},
                 {"VERTIBA3", r.vertibas[2]},
                 {"VERTIBA4", r.vertibas[3]},
                 {"VERTIBA5", r.vertibas[4]},
                 {"ATRIBUTS_OPCIJA", r.atributsOpcija},
                 {"OBLIGATS", r.obligats ? QStringLiteral("T") : QStringLiteral("F")},
                 {"EDITDAT", tagad},
                 {"EDITKODS", lietotajs}};
    db::SaveScope save(c);
    qint64 isn = r.isn;
    if (jauns) {
        v.set("IEVDAT", tagad);
        v.set("IEVKODS", lietotajs);
        // The new key comes back from the insert itself; the log entry and the return value both
        // need it.
        isn = db::insertReturning(
            c,
            QStringLiteral(
                "INSERT INTO O_ATRIBUTI (ISPRECE, GRUPAS_ID, GNOS, VERTIBA, VERTIBA2, VERTIBA3, "
                "VERTIBA4, VERTIBA5, ATRIBUTS_OPCIJA, OBLIGATS, EDITDAT, EDITKODS, IEVDAT, IEVKODS) "
                "VALUES (:ISPRECE, :GRUPAS_ID, :GNOS, :VERTIBA, :VERTIBA2, :VERTIBA3, :VERTIBA4, "
                ":VERTIBA5, :ATRIBUTS_OPCIJA, :OBLIGATS, :EDITDAT, :EDITKODS, :IEVDAT, :IEVKODS) "
                "RETURNING ISN"),
            v);
    } else {
        v.set("ISN", isn);
        db::Query q(c,
                    QStringLiteral("UPDATE O_ATRIBUTI SET ISPRECE = :ISPRECE, GRUPAS_ID = :GRUPAS_ID, GNOS = "
                                   ":GNOS, VERTIBA = :VERTIBA, VERTIBA2 = :VERTIBA2, VERTIBA3 = :VERTIBA3, "
                                   "VERTIBA4 = :VERTIBA4, VERTIBA5 = :VERTIBA5, ATRIBUTS_OPCIJA = "
                                   ":ATRIBUTS_OPCIJA, OBLIGATS = :OBLIGATS, EDITDAT = :EDITDAT, EDITKODS = "
                                   ":EDITKODS WHERE ISN = :ISN"));
        q.setParams(v);
        q.exec();
    }
    // The entry is marked "J" for a new attribute and "L" for a changed one, with a text such as
    // "Krāsa->sarkana" and the goods key.
    InsertOperacijaIB(c, lietotajs, jauns ? QStringLiteral("J") : QStringLiteral("L"), r.gnos,
                      QStringLiteral("O_ATRIBUTI"), core::today(), int(isn),
                      r.gnos + QStringLiteral("->") + r.vertibas[0], {}, int(prece));
    save.commit();
    return isn;
}

void DzestAtributu(db::Connection& c, qint64 atributs, const Lietotajs& l) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    // The name and value are read before the delete because the log entry needs them once the row
    // is gone.
    db::Query r(c, QStringLiteral("SELECT GNOS, VERTIBA FROM O_ATRIBUTI WHERE ISN = :K"));
    r.setParam(u"K", atributs);
    r.open();
    // An attribute that no longer exists is no error: nothing is deleted and nothing is logged.
    if (r.eof()) return;
    const QString gnos = r.field(0).asString(), vertiba = r.field(1).asString();
    r.close();
    db::SaveScope save(c);
    db::Query d(c, QStringLiteral("DELETE FROM O_ATRIBUTI WHERE ISN = :K"));
    d.setParam(u"K", atributs);
    d.exec();
    InsertOperacijaIB(c, lietotajs, QStringLiteral("D"), gnos, QStringLiteral("O_ATRIBUTI"), core::today(),
                      int(atributs), gnos + QStringLiteral("->") + vertiba);
    save.commit();
}

// Keys 5 and 12 give " 5, 12"; no keys give an empty text.
QString AtributuAtmina(const std::vector<qint64>& atributi) {
    QStringList k;
    for (qint64 a : atributi)
        k << QLatin1Char(' ') + QString::number(a);
    return k.join(QLatin1Char(','));
}

int KopetAtributus(db::Connection& c, const QString& atmina, const std::vector<qint64>& preces,
                   const Lietotajs& lietotajs) {
    PrasitTiesibas(lietotajs, RakstitajaVeids::Preces, Darbiba::Labot);
    // the lists come from integer keys only
    std::vector<qint64> atributi;
    // Blanks around a key are trimmed, and parts that are no number above 0 are skipped without a
    // message.
    for (const QString& t : atmina.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 k = t.trimmed().toLongLong(&ok);
        if (ok && k > 0) atributi.push_back(k);
    }
    // An empty key list would leave nothing between the brackets of IN, so the function returns
    // before any SQL is built.
    if (atributi.empty() || preces.empty()) return 0;
    db::SaveScope save(c);
    // Copies rows inside one table, replacing only the goods key. OBLIGATS and the edit and entry
    // columns are not in the list, so their values are not carried over. Nothing looks for
    // attributes the goods already have: copying twice adds them twice.
    db::Query q(
        c, QStringLiteral("INSERT INTO O_ATRIBUTI (ISPRECE, GRUPAS_ID, GNOS, VERTIBA, VERTIBA2, VERTIBA3, "
                          "VERTIBA4, VERTIBA5, ATRIBUTS_OPCIJA) SELECT :P, GRUPAS_ID, GNOS, VERTIBA, "
                          "VERTIBA2, VERTIBA3, VERTIBA4, VERTIBA5, ATRIBUTS_OPCIJA FROM O_ATRIBUTI "
                          "WHERE ISN IN (%1)")
               .arg(db::keyListSql(atributi)));
    int skaits = 0;
    // The same statement runs once per goods item and the result counts inserted rows: 3
    // attributes copied to 4 goods give 12.
    for (qint64 p : preces) {
        q.setParam(u"P", p);
        q.exec();
        skaits += int(q.rowsAffected());
    }
    save.commit();
    return skaits;
}
