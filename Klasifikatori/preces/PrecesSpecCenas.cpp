/*
 * Lists, adds, deletes, copies and imports the special prices of goods kept in O_SPECCENAS. A
 * price belongs to a holder, ISKLIENT, which is a client or a department as KLIENTNODALAFLAG says
 * (1 or empty, or 2). The writing functions ask for the right first, then check their input, and
 * only then open a SaveScope. Adding, deleting and copying succeed or fail as one unit, while the
 * import commits in batches. Refused input comes back from adding and copying as a message text; a
 * malformed import sheet raises core::Error.
 */
#include "Klasifikatori/preces/PrecesSpecCenas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "sesija/Operacijas.h"
#include <QDateTime>
#include <optional>

namespace {

// Departments past the fiftieth are left out of one add.
constexpr int specMaksNodalas = 50;
// Counts the sheet rows whose goods item was found; skipped rows do not fill a batch.
constexpr int specImportaPartija = 200;

// Text that is not a whole number gives an empty value instead of an error: " 12 " becomes 12,
// while "" and "1.5" become empty.
db::Value specVeselsVaiTukss(const QString& t) {
    bool ok = false;
    const qint64 v = t.trimmed().toLongLong(&ok);
    return ok ? db::Value(v) : db::Value();
}

db::Value specSkaitlisVaiTukss(const QString& t) {
    const auto v = core::parseNumber(t.trimmed());
    return v ? db::Value(*v) : db::Value();
}

QString specZina(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("n_klprec"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

} // namespace

// Joins three sets: client prices, department prices and FLAG 4 rows, which are listed without a
// holder's name. The first two leave FLAG 4 out, so no row comes twice, and their inner joins drop
// a price whose holder no longer exists. The user's department list narrows the second set only.
std::vector<PrecesSpecCena> PrecesSpecCenas(db::Connection& c, qint64 prece,
                                            const QString& lietotajaNodalas) {
    QString nodalas;
    if (lietotajaNodalas.trimmed().size() > 0) {
        const auto k = db::parseKeyList(lietotajaNodalas);
        if (!k.empty())
            nodalas = QStringLiteral(" AND S.ISKLIENT IN (") + db::keyListSql(k) + QLatin1Char(')');
    }
    // One column list serves all three selects, with the name expression filled in for %1, so the
    // columns stay aligned for the UNION. The reading loop below takes them by position: a new
    // column has to be added there too.
    const QString lauki =
        QStringLiteral("S.ISN, %1 AS KLIENTS, S.ISKLIENT, S.CENA_1, S.ATLAIDE, S.FLAG, S.DAT_NO, S.DAT_LIDZ, "
                       "S.KLIENTNODALAFLAG, S.VALUTA, S.CENAS_NR");
    db::Query q(c,
                QStringLiteral("SELECT ") + lauki.arg(QStringLiteral("CAST(K.GNOS AS VARCHAR(250))")) +
                    QStringLiteral(" FROM O_SPECCENAS S JOIN N_KLIENT K ON K.ISN = S.ISKLIENT "
                                   "WHERE S.ISPRECE = :P AND COALESCE(S.KLIENTNODALAFLAG, 1) = 1 "
                                   "AND COALESCE(S.FLAG, 0) <> 4 UNION ALL SELECT ") +
                    lauki.arg(QStringLiteral("CAST(D.GNOS AS VARCHAR(250))")) +
                    QStringLiteral(" FROM O_SPECCENAS S JOIN N_DEPART D ON D.ISN = S.ISKLIENT "
                                   "WHERE S.ISPRECE = :P AND S.KLIENTNODALAFLAG = 2 "
                                   "AND COALESCE(S.FLAG, 0) <> 4") +
                    nodalas + QStringLiteral(" UNION ALL SELECT ") +
                    lauki.arg(QStringLiteral("CAST('' AS VARCHAR(250))")) +
                    QStringLiteral(" FROM O_SPECCENAS S WHERE S.ISPRECE = :P AND S.FLAG = 4 ORDER BY 2, 1"));
    // The order is by name and then by key, so the FLAG 4 rows with their empty name come before
    // the named ones.
    q.setParam(u"P", prece);
    q.open();
    std::vector<PrecesSpecCena> v;
    for (; !q.eof(); q.next()) {
        PrecesSpecCena r;
        r.isn = q.field(0).asInt64();
        r.klients = q.field(1).asString();
        r.isklient = q.field(2).asInt64();
        r.cena1 = q.field(3).asDouble();
        r.atlaide = q.field(4).asDouble();
        r.flag = q.field(5).asInt();
        // An empty date leaves the member at its default.
        if (!q.field(6).isNull()) r.no = q.field(6).asDate();
        if (!q.field(7).isNull()) r.lidz = q.field(7).asDate();
        // An empty holder kind reads as a client, just as the COALESCE in the first select treats
        // it.
        r.klientsNodala = q.field(8).isNull() ? 1 : q.field(8).asInt();
        r.valuta = q.field(9).asString();
        r.cenasNr = q.field(10).value();
        v.push_back(r);
    }
    return v;
}

// An empty result means either that the prices were added or that no holder kind was chosen;
// `pievienotas` tells the two apart, being 0 in the second case.
QString PievienotPrecesSpecCenas(db::Connection& c, const Lietotajs& l, const SpecCenasPievienosana& p,
                                 int* pievienotas) {
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Jauns);
    const QString& lietotajs = l.LietotajaVards;
    if (pievienotas) *pievienotas = 0;
    if (p.precesJauna) return specZina("btPievienotClick1", "Sākumā jāievada dati par preci !!!");
    // nothing chosen since the window opened: nothing to add to
    if (p.klientsNodala == 0) return {};
    // A 0 ends the department list, so a list that starts with 0 counts as nothing chosen.
    if ((p.klientsNodala == 1 && p.klients == 0) ||
        (p.klientsNodala == 2 && (p.nodalas.empty() || p.nodalas.front() == 0)))
        return specZina("btPievienotClick2", "Nav izvēlēts klients/nodaļa !!!");
    const auto summa = core::parseNumber(p.vertiba.trimmed());
    if (summa && *summa == 0) return specZina("btPievienotClick3", "Nav ievadīta cena/atlaide !!!");
    if (!summa) return specZina("btPievienotClick4", "Nav korekta cena/atlaide !!!");

    // A kind outside 1–4 is stored as 2, the discount. The one entered number goes to a single
    // column: kind 0 with "10" gives FLAG 2, CENA_1 0 and ATLAIDE 10, while kind 1 with "10" gives
    // FLAG 1, CENA_1 10 and ATLAIDE 0.
    int flag = p.veids >= 1 && p.veids <= 4 ? p.veids : 2;
    const double cena = flag == 2 ? 0 : *summa;
    const double atlaide = flag == 2 ? *summa : 0;
    std::vector<qint64> turetaji;
    if (p.klientsNodala == 1) {
        turetaji.push_back(p.klients);
    } else {
        for (qint64 n : p.nodalas) {
            if (n == 0 || int(turetaji.size()) >= specMaksNodalas) break;
            turetaji.push_back(n);
        }
    }
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral(
                       "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, KLIENTNODALAFLAG, FLAG, CENA_1, ATLAIDE, "
                       "DAT_NO, DAT_LIDZ, VALUTA, CENAS_NR, PIECENOJUMS, CENASALGORITMS, CENASALGORITMSAPAL, "
                       "COLOR, IEVDAT, IEVKODS) VALUES (:P, :K, :KN, :F, :C, :A, :N, :L, :V, :NR, :PC, :ALG, "
                       ":AP, 0, :D, :U)"));
    // Everything but the holder is the same for the whole add; K is set separately for each row in
    // the loop.
    const db::Params kopejie = {{"P", p.prece},
                                {"KN", p.klientsNodala},
                                {"F", flag},
                                {"C", cena},
                                {"A", atlaide},
                                {"N", p.no},
                                {"L", p.lidz},
                                {"V", p.valuta.left(3)},
                                {"NR", specVeselsVaiTukss(p.cenasNr)},
                                {"PC", specSkaitlisVaiTukss(p.piecenojums)},
                                {"ALG", p.algoritms},
                                {"AP", specVeselsVaiTukss(p.apalosana)},
                                {"D", core::now()},
                                {"U", lietotajs}};
    for (qint64 k : turetaji) {
        q.setParams(kopejie);
        q.setParam(u"K", k);
        q.exec();
    }
    save.commit();
    // Set after the commit, so a save that throws leaves the caller with 0.
    if (pievienotas) *pievienotas = int(turetaji.size());
    return {};
}

// All keys go in one unit; a key that no longer exists deletes nothing and is no error. An empty
// list returns before a transaction is opened.
void DzestPrecesSpecCenas(db::Connection& c, const Lietotajs& l, const std::vector<qint64>& atslegas) {
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Dzest);
    if (atslegas.empty()) return;
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("DELETE FROM O_SPECCENAS WHERE ISN = :ISN"));
    for (qint64 k : atslegas) {
        q.setParam(u"ISN", k);
        q.exec();
    }
    save.commit();
}

// Returns a text for success as well as for refusal, so a non-empty result does not mean failure.
// It is empty when the user declines or when no question function is given: without an answer
// nothing is copied.
QString KopetSpecCenasNoAtminas(db::Connection& c, const Lietotajs& l, qint64 avots,
                                const std::vector<qint64>& merki,
                                const std::function<bool(const QString&)>& jautat) {
    PrasitTiesibas(l, RakstitajaVeids::SpecCenas, Darbiba::Jauns);
    if (avots == 0) return specZina("Ieliktatmispecilscenas1", "Nebija ieliktas atmiņā speciālās cenas !!!");
    if (merki.empty()) return specZina("Ieliktatmispecilscenas2", "Nav zināms uz kuru preci kopēt !!!");
    if (!jautat ||
        !jautat(specZina("Ieliktatmispecilscenas3", "Vai tiešām vēlaties kopēt spec cenas no atmiņas ?")))
        return {};
    std::vector<qint64> preces;
    {
        // Selecting the targets from the goods table drops keys that no longer exist and makes a
        // repeated key count once.
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ISN IN (") + db::keyListSql(merki) +
                           QStringLiteral(") ORDER BY ISN"));
        for (q.open(); !q.eof(); q.next())
            preces.push_back(q.field(0).asInt64());
    }
    // The source rows are read into memory in full before the same table is written.
    std::vector<std::vector<db::Value>> avotaRindas;
    {
        db::Query q(c,
                    QStringLiteral("SELECT ISKLIENT, CENA_1, CENA_2, CENA_3, CENA_4, CENA_5, ATLAIDE, FLAG, "
                                   "DAT_NO, DAT_LIDZ, KLIENTNODALAFLAG FROM O_SPECCENAS WHERE ISPRECE = :P "
                                   "ORDER BY ISN"));
        q.setParam(u"P", avots);
        for (q.open(); !q.eof(); q.next())
            avotaRindas.push_back(q.rowValues());
    }
    // These names pair by position with the columns of the source SELECT, so r[0] goes to K and
    // r[10] to KN. Change both lists together.
    static const char* const vardi[] = {"K", "C1", "C2", "C3", "C4", "C5", "A", "F", "N", "L", "KN"};
    db::SaveScope save(c);
    // the holder's kind compared with an empty one read as a client, and the period as stored
    db::Query upd(c,
                  QStringLiteral(
                      "UPDATE O_SPECCENAS SET CENA_1 = :C1, CENA_2 = :C2, CENA_3 = :C3, CENA_4 = :C4, "
                      "CENA_5 = :C5, ATLAIDE = :A, FLAG = :F, KLIENTNODALAFLAG = :KN WHERE ISPRECE = :P "
                      "AND ISKLIENT IS NOT DISTINCT FROM :K AND COALESCE(KLIENTNODALAFLAG, 1) = "
                      "COALESCE(CAST(:KN2 AS INTEGER), 1) AND DAT_NO IS NOT DISTINCT FROM :N AND DAT_LIDZ IS "
                      "NOT DISTINCT FROM :L"));
    // Used only when the update above found no row for the same holder, holder kind and period in
    // the target. A row that is found gets the new prices in place, so copying twice does not
    // double the rows.
    db::Query ins(
        c,
        QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, CENA_2, CENA_3, CENA_4, CENA_5, "
                       "ATLAIDE, FLAG, DAT_NO, DAT_LIDZ, KLIENTNODALAFLAG) VALUES (:P, :K, :C1, :C2, :C3, "
                       ":C4, :C5, :A, :F, :N, :L, :KN)"));
    for (qint64 merkis : preces) {
        // its own rows already hold these values
        if (merkis == avots) continue;
        for (const auto& r : avotaRindas) {
            db::Params p;
            p.set(QStringLiteral("P"), merkis);
            for (size_t i = 0; i < std::size(vardi); ++i)
                p.set(QLatin1String(vardi[i]), r[i]);
            upd.setParams(p);
            // KN2 carries the holder kind for the WHERE clause, next to KN in the SET clause. It
            // is set apart from `p` because the insert takes the same `p` and has no KN2.
            upd.setParam(u"KN2", r[10]);
            upd.exec();
            if (upd.rowsAffected() == 0) {
                ins.setParams(p);
                ins.exec();
            }
        }
    }
    save.commit();
    return specZina("AtliktClick", "Cenas pārkopētas");
}

namespace {

// An article number typed as a number arrives as a double and takes its text from
// core::shortestText; other cells are converted by QVariant and trimmed.
QString importaTeksts(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return core::shortestText(v.toDouble());
    return v.toString().trimmed();
}

// `nav` stands in for an empty cell and for text that fits none of the formats. A date cell is
// taken as it is and a date with time loses the time; text such as "01.02.2024", "1.2.2024" or
// "2024-02-01" gives the same day.
QDate importaDatums(const QVariant& v, const QDate& nav) {
    if (!v.isValid() || v.isNull()) return nav;
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    for (const char* f : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    return nav;
}

} // namespace

// Each sheet row is one goods item, found by ARTIKULS, and each column from the fourth on is a
// department. A price in a cell is written for that department and period; an empty or zero cell
// removes the stored one. Problems in the headers or a cell that is not a number throw; a stop by
// the user returns a text with the number of rows kept.
QString ImportetSpecCenas(TMainFormDati& sesija, db::Connection& c, const office::SheetTable& lapa,
                          const SpecCenuImports& s, ui::IProgress& progress) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::SpecCenas, Darbiba::Jauns);
    InsertOperacija(sesija, QStringLiteral("L"), QString(), QStringLiteral("N_KLPREC"), core::today(), 0,
                    QStringLiteral("Speciālo cenu imports no XLSX faila ar nodaļām kolonnās"));
    // the department columns, checked before any price is written
    std::vector<std::pair<int, qint64>> nodalas;
    for (int i = 3; i < lapa.fieldNames.size(); ++i) {
        const QString vards = lapa.fieldNames[i];
        bool ok = false;
        // The header holds the department key before the first "|": "12|Centrs" gives 12, and the
        // rest is ignored.
        const qint64 k = vards.section(QLatin1Char('|'), 0, 0).trimmed().toLongLong(&ok);
        if (!ok)
            throw core::Error(
                QStringLiteral("Kļuda kolonnā ") + vards +
                QStringLiteral(", nav pareizs Excel faila formāts !!!\nKolonnā jābūt nodaļas ID. "
                               "Imports pārtraukts."));
        // A key of 0 ends the department columns; whatever stands to the right of it is not read.
        if (k == 0) break;
        if (db::scalar<qint64>(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE ISN = :ISN"),
                               {{"ISN", k}}) != k ||
            k < 0)
            throw core::Error(QStringLiteral("Nav atrasta nodaļa ar ISN=") + QString::number(k) +
                              QStringLiteral(", pārtraucam importu"));
        nodalas.emplace_back(i, k);
    }
    const int art = lapa.fieldIndex(QStringLiteral("ARTIKULS"));
    const int no = lapa.fieldIndex(QStringLiteral("DAT_NO"));
    const int lidz = lapa.fieldIndex(QStringLiteral("DAT_LIDZ"));
    // Gives an empty cell for a negative column index and for a row shorter than the headers.
    // Without a value in the date columns the period runs from 1900-01-01 to 3000-12-31.
    const auto sunna = [](const QVector<QVariant>& r, int i) {
        return i >= 0 && i < r.size() ? r[i] : QVariant();
    };

    db::Query prece(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A"));
    // The key is everything except CENA_1 and ATLAIDE, so importing a sheet again changes the
    // price in place.
    db::Query rakstit(
        c,
        QStringLiteral("UPDATE OR INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, DAT_NO, "
                       "DAT_LIDZ, KLIENTNODALAFLAG, CENAS_NR) VALUES (:P, :K, :C, 0, 1, :N, :L, 2, 1) "
                       "MATCHING (ISPRECE, ISKLIENT, FLAG, DAT_NO, DAT_LIDZ, KLIENTNODALAFLAG, CENAS_NR)"));
    // Removes by the same key that the write matches on. Plain "=" is enough for the dates because
    // importaDatums puts a default in place of an empty one.
    db::Query dzest(
        c, QStringLiteral("DELETE FROM O_SPECCENAS WHERE ISPRECE = :P AND ISKLIENT = :K AND DAT_NO = :N "
                          "AND DAT_LIDZ = :L AND FLAG = 1 AND KLIENTNODALAFLAG = 2 AND CENAS_NR = 1"));
    int skaits = 1;
    // rows commit in batches; each row is a savepoint of its batch, so a failing row takes back only
    // itself and the rows before it stay written
    std::optional<db::SaveScope> partija;
    int partija_rindas = 0;
    // Rows in batches already committed, which is the number reported when the user stops the
    // import.
    int saglabatas = 0;
    progress.setRange(int(lapa.rows.size()));
    try {
        for (const auto& rinda : lapa.rows) {
            progress.tick();
            const int nr = skaits++;
            progress.line(QStringLiteral("Rinda ") + QString::number(nr), true);
            const QString artikuls = importaTeksts(sunna(rinda, art));
            // The first row without an article ends the import; rows below it are not read.
            if (artikuls.isEmpty()) break;
            const QDate dNo = importaDatums(sunna(rinda, no), QDate(1900, 1, 1));
            const QDate dLidz = importaDatums(sunna(rinda, lidz), QDate(3000, 12, 31));
            prece.close();
            prece.setParam(u"A", artikuls);
            prece.open();
            const qint64 p = prece.eof() ? 0 : prece.field(0).asInt64();
            if (p < 1) {
                if (s.zina)
                    s.zina(specZina("ImportsNoXLSX3", "Nav atrasta prece vai nekorekts ieraksts") +
                           QLatin1Char(' ') + artikuls + QStringLiteral(" Rinda:") + QString::number(nr));
                continue;
            }
            // The batch opens with the first row that has a goods item and has to be open before
            // the row's own scope, which then nests inside it.
            if (!partija) partija.emplace(c);
            db::SaveScope save(c);
            for (const auto& [kol, nodala] : nodalas) {
                const QVariant v = sunna(rinda, kol);
                double cena = 0;
                // An empty cell keeps the price at 0 and so leads to the delete, as does blank
                // text; other text has to parse as a number, or the import stops with the row and
                // column named.
                if (v.isValid() && !v.isNull()) {
                    const auto x = v.typeId() == QMetaType::Double ? std::optional<double>(v.toDouble())
                                   : v.toString().trimmed().isEmpty()
                                       ? std::optional<double>(0)
                                       : core::parseNumber(v.toString().trimmed());
                    if (!x)
                        throw core::Error(QStringLiteral("Rindā %1 kolonnā %2 nav skaitlis: %3")
                                              .arg(nr)
                                              .arg(lapa.fieldNames[kol], v.toString()));
                    cena = *x;
                }
                db::Query& q = cena != 0 ? rakstit : dzest;
                q.setParams({{"P", p}, {"K", nodala}, {"N", dNo}, {"L", dLidz}});
                // The delete statement has no :C parameter, so the price is bound for the write
                // only.
                if (cena != 0) q.setParam(u"C", cena);
                q.exec();
            }
            save.commit();
            // With 450 rows that have a goods item, commits follow rows 200 and 400, and the last
            // 50 are left to the commit after the loop.
            if (++partija_rindas >= specImportaPartija) {
                partija->commit();
                partija.reset();
                saglabatas += partija_rindas;
                partija_rindas = 0;
            }
        }
    } catch (const core::Cancelled&) {
        // the user's stop undoes the running batch; the batches before it stay
        partija.reset();
        return PartrauktsSaglabatas(saglabatas);
    } catch (...) {
        // The failing row's scope has already been undone while the exception left the loop, so
        // this commit keeps just the complete rows before it; the error then goes on to the
        // caller.
        if (partija) partija->commit();
        throw;
    }
    if (partija) partija->commit();
    return specZina("ImportsNoXLSX4", "Ieimportēti ") + QString::number(skaits - 1) +
           QStringLiteral(" ieraksti");
}
