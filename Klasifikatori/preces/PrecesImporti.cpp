/*
 * Brings goods data from outside into the database: minimums and special prices from office
 * sheets, web comments from a text file, pictures from a folder. The two sheet imports turn the
 * whole sheet into typed rows first, then pass them to one shared loop that finds the goods by
 * article and calls the import's own lambda for the writing. Web comments are decoded into lines
 * in a separate step, and the pictures are read one by one while importing; both update N_KLPREC
 * straight by article. In the sheet imports a database error costs one row, while in the other two
 * it leaves the import and nothing is committed. Each import checks the user's rights before its
 * first write.
 */
#include "Klasifikatori/preces/PrecesImporti.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "sesija/Operacijas.h"

#include "Klasifikatori/preces/PrecesUzlimes.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "common/output/PavadzimesXlsx.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/OuterValues.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/office/SheetReader.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace {

QString importuTeksts(const char* atslega, const char* teksts) {
    return TranslateLine(QStringLiteral("n_klprec"), QLatin1String(atslega), QString::fromUtf8(teksts));
}

QString failaVards(const QString& fails) {
    return QFileInfo(fails).fileName();
}

// One sheet row's cells by column name; a missing column or an empty cell gives the default. Every
// value is checked as an outside value, naming the file and the sheet row.
class LapasRinda {
public:
    LapasRinda(const office::SheetTable& t, const QVector<QVariant>& r, const core::OuterPlace& kur)
        : m_t(t), m_r(r), m_kur(kur) {}
    QVariant suna(const char* kol) const {
        // fieldIndex is negative for a column the sheet lacks, and a row may hold fewer cells than
        // the heading. Both cases give an empty QVariant, which the typed readers turn into their
        // defaults.
        const int i = m_t.fieldIndex(QLatin1String(kol));
        return i >= 0 && i < m_r.size() ? m_r[i] : QVariant();
    }
    QString teksts(const char* kol) const { return gramatasTeksts(suna(kol)); }
    // The caller names the kind of number, since the same column can hold a price in one row and a
    // percentage in the next. An empty cell counts as 0.
    double skaitlis(const char* kol, core::OuterNumber veids) const {
        return core::outerCellNumber(suna(kol), m_kur, QLatin1String(kol), veids, true, core::kPointFormat)
            .value_or(0);
    }
    qint64 vesels(const char* kol, qint64 nav = 0) const {
        return sunasVesels(suna(kol), m_kur, QLatin1String(kol)).value_or(nav);
    }
    // a whole number an INTEGER column holds
    int mazs(const char* kol, int nav) const { return int(vesels(kol, nav)); }
    // Text dates are taken year first or day first, so 2024-3-5 and 5.3.2024 both mean 5 March
    // 2024. An empty cell gives the caller's default.
    QDate datums(const char* kol, const QDate& nav) const {
        return core::outerCellDate(suna(kol), m_kur, QLatin1String(kol), {u"yyyy-M-d", u"d.M.yyyy"})
            .value_or(nav);
    }

private:
    // Table and row are held by reference, so the object must not outlive the sheet. lapasRindas
    // makes a new one for each row and drops it within the same loop round.
    const office::SheetTable& m_t;
    const QVector<QVariant>& m_r;
    core::OuterPlace m_kur;
};

// Stops an import whose key column is missing; without this, suna would quietly give defaults for
// every row. The error names row 1, where the headings stand.
void vajagKolonnu(const office::SheetTable& t, const QString& fails, const char* kol) {
    if (t.fieldIndex(QLatin1String(kol)) < 0)
        throw core::Error(core::outerLineMessage({failaVards(fails), 1},
                                                 QStringLiteral("nav kolonnas %1").arg(QLatin1String(kol))));
}

// Reads a sheet's rows up to and with the first of an empty article, each through `rinda`.
template <class R, class F>
std::vector<R> lapasRindas(const office::SheetTable& lapa, const QString& fails, F&& rinda) {
    std::vector<R> r;
    const QString vards = failaVards(fails);
    for (int i = 0; i < lapa.rows.size(); ++i) {
        // Sheet rows count from 1 and the first holds the headings, so rows[0] is sheet row 2 and
        // rows[9] is sheet row 11. Errors in cells name this number.
        const LapasRinda l(lapa, lapa.rows[i], {vards, i + 2});
        // A fresh record each round, so that a cell left empty falls back to the type's own
        // initial values and not to those of the row before.
        R ieraksts;
        ieraksts.rinda = i + 2;
        ieraksts.artikuls = l.teksts("ARTIKULS");
        // The other cells are read just for a row with an article. A totals or notes line that
        // ends the list therefore can't fail the number and date checks.
        if (!ieraksts.artikuls.isEmpty()) rinda(l, ieraksts);
        r.push_back(ieraksts);
        if (ieraksts.artikuls.isEmpty()) break;
    }
    return r;
}

// Gives the key of the goods with this article, or 0 when there is none; callers test for less
// than 1. The query is one prepared statement used again for each row, so the previous result is
// closed first. If several goods share the article, one of them is taken, with no order set.
qint64 precePecArtikula(db::Query& q, const QString& artikuls) {
    q.close();
    q.setParam(u"A", artikuls);
    q.open();
    return q.eof() ? 0 : q.field(0).asInt64();
}

QString neatrasta(const QString& artikuls, int nr) {
    return importuTeksts("ImportsNoXLSX3", "Nav atrasta prece vai nekorekts ieraksts") + QLatin1Char(' ') +
           artikuls + QStringLiteral(" Rinda:") + QString::number(nr);
}

// Runs the imports' rows, read and checked before: the progress, the article's goods item, one save
// per row; a row the database refuses is undone alone and counted.
template <class R, class F>
PrecesImportaRezultats importetRindas(db::Connection& c, const std::vector<R>& rindas,
                                      const PrecesImportaZinas& z, ui::IProgress& progress, F&& rinda) {
    PrecesImportaRezultats r;
    db::Query prece(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A"));
    db::SaveScope viss(c); // a stop undoes the rows before it too
    progress.setRange(int(rindas.size()));
    for (const R& l : rindas) {
        // Counts data rows from 1 without the heading, so the progress line and the not-found
        // message say 1 for sheet row 2.
        const int nr = ++r.rindas;
        progress.line(QStringLiteral("Rinda ") + QString::number(nr), true);
        progress.tick();
        if (l.artikuls.isEmpty()) break;
        try {
            // The inner save lives inside the try block, so it is already ended when the catch
            // counts the row, and the next row starts clean. Errors other than db::Error are not
            // caught here; they leave the function before viss is committed.
            db::SaveScope save(c, db::SaveScope::Part);
            const qint64 p = precePecArtikula(prece, l.artikuls);
            // The lambda returns false when the row can't be applied, for example when p is 0 for
            // an unknown article. Such a row is reported through z.zina if the caller gave one,
            // and does not count as an error. A lambda must return false before it writes
            // anything, because the save is then left without a commit.
            if (!rinda(l, p)) {
                if (z.zina) z.zina(neatrasta(l.artikuls, nr));
                continue;
            }
            save.commit();
        } catch (const db::Error&) {
            ++r.kludainas;
        }
    }
    viss.commit();
    return r;
}

} // namespace

QString PrecesImportaRezultats::Zina() const {
    QString t = importuTeksts("ImportsNoXLSX4", "Ieimportēti") + QLatin1Char(' ') + QString::number(rindas) +
                QStringLiteral(" ieraksti");
    if (kludainas > 0) t += QStringLiteral("\nRindas ar kļūdām, nav ieimportētas: %1").arg(kludainas);
    return t;
}

// Article and department are required columns. MIN and MAX may be missing or empty and then read
// as 0, which ImportetMinimumus takes as a wish to remove the record when both are 0.
std::vector<MinimumaImportaRinda> MinimumuRindas(const office::SheetTable& lapa, const QString& fails) {
    vajagKolonnu(lapa, fails, "ARTIKULS");
    vajagKolonnu(lapa, fails, "ISNODALA");
    return lapasRindas<MinimumaImportaRinda>(lapa, fails, [](const LapasRinda& l, MinimumaImportaRinda& r) {
        r.nodala = l.vesels("ISNODALA");
        r.min = l.skaitlis("MIN", core::OuterNumber::Quantity);
        r.max = l.skaitlis("MAX", core::OuterNumber::Quantity);
    });
}

PrecesImportaRezultats ImportetMinimumus(TMainFormDati& sesija, db::Connection& c,
                                         const office::SheetTable& lapa, const QString& fails,
                                         const PrecesImportaZinas& z, ui::IProgress& progress) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    // The whole sheet is read before the operation is logged and the first record written, so a
    // bad cell in the last row stops the import with no minimum changed.
    const std::vector<MinimumaImportaRinda> rindas = MinimumuRindas(lapa, fails);
    InsertOperacija(sesija, QStringLiteral("L"), QString(), QStringLiteral("N_KLPREC"), core::today(), 0,
                    QStringLiteral("Minimumu imports no XLS faila"));
    // These statements are prepared once and serve all rows; the lambda below captures them by
    // reference and sets their parameters anew each time.
    db::Query ir(c, QStringLiteral("SELECT COUNT(*) FROM O_MINIMUMI WHERE ISNODALA = :N AND ISPRECE = :P"));
    db::Query ins(
        c, QStringLiteral("INSERT INTO O_MINIMUMI (ISNODALA, ISPRECE, DAUDZUMS, MAKSIMUMS) VALUES (:N, :P, "
                          ":MIN, :MAX)"));
    db::Query upd(
        c, QStringLiteral("UPDATE O_MINIMUMI SET DAUDZUMS = :MIN, MAKSIMUMS = :MAX WHERE ISNODALA = :N AND "
                          "ISPRECE = :P"));
    db::Query del(c, QStringLiteral("DELETE FROM O_MINIMUMI WHERE ISNODALA = :N AND ISPRECE = :P"));
    return importetRindas(c, rindas, z, progress, [&](const MinimumaImportaRinda& l, qint64 p) {
        if (p < 1 || l.nodala < 1) return false;
        const db::Params atsl{{"N", l.nodala}, {"P", p}};
        // Both limits at 0 mean no limits for this goods item in this department, so the record is
        // deleted. Deleting one that does not exist is no error.
        if (l.min == 0 && l.max == 0) {
            del.setParams(atsl);
            del.exec();
            return true;
        }
        ir.close();
        ir.setParams(atsl);
        ir.open();
        // COUNT always returns one row, so no eof check is needed. The count chooses insert or
        // update, and both take the same parameter names, so the code after this serves either.
        db::Query& q = ir.field(0).asInt() == 0 ? ins : upd;
        q.setParams(atsl);
        // A limit that is not above 0 is written as an empty value: MIN 5 with MAX 0 stores
        // DAUDZUMS 5 and leaves MAKSIMUMS without a value.
        q.setParam(u"MIN", l.min > 0 ? db::Value(l.min) : db::Value());
        q.setParam(u"MAX", l.max > 0 ? db::Value(l.max) : db::Value());
        q.exec();
        return true;
    });
}

// FLAG must be a column, as it decides what ATLAIDE_CENA means; an empty cell in it reads as 0, a
// discount.
std::vector<SpecCenasImportaRinda> SpecCenuRindas(const office::SheetTable& lapa, const QString& fails) {
    vajagKolonnu(lapa, fails, "ARTIKULS");
    vajagKolonnu(lapa, fails, "FLAG");
    return lapasRindas<SpecCenasImportaRinda>(lapa, fails, [](const LapasRinda& l, SpecCenasImportaRinda& r) {
        r.klients = l.vesels("ISKLIENT");
        r.grupa = l.vesels("ISKLGRUPA");
        // Must be read before the value below, which is checked as a price or as a percentage
        // depending on it.
        r.flag = l.mazs("FLAG", 0);
        // a price when the flag says so, else a discount
        r.vertiba =
            l.skaitlis("ATLAIDE_CENA", r.flag == 1 ? core::OuterNumber::Price : core::OuterNumber::Percent);
        // Without a cell, the row is for a client rather than a department, and for price number
        // 1.
        r.klientsNodala = l.mazs("KLIENTNODALAFLAG", 1);
        r.cenasNr = l.mazs("CENAS_NR", 1);
        // The record's initial dates are passed as the defaults, so an empty DAT_NO or DAT_LIDZ
        // leaves the period's end as the type sets it.
        r.no = l.datums("DAT_NO", r.no);
        r.lidz = l.datums("DAT_LIDZ", r.lidz);
    });
}

PrecesImportaRezultats ImportetSpecCenasKlientiem(TMainFormDati& sesija, db::Connection& c,
                                                  const office::SheetTable& lapa, const QString& fails,
                                                  const PrecesImportaZinas& z, ui::IProgress& progress) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::SpecCenas, Darbiba::Jauns);
    const std::vector<SpecCenasImportaRinda> rindas = SpecCenuRindas(lapa, fails);
    InsertOperacija(sesija, QStringLiteral("L"), QString(), QStringLiteral("N_KLPREC"), core::today(), 0,
                    QStringLiteral("Spec cenu imports no XLSX faila"));
    db::Query grupas(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE ISKLGRUPA = :G ORDER BY ISN"));
    db::Query klients(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE ISN = :K"));
    db::Query nodala(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE ISN = :K"));
    // Identifies one special price by goods, client or department, kind, period and price number.
    // The update and the delete share it, so they hit exactly the same record. The dates are part
    // of it: the same price for another period becomes a second record, and doesn't replace the
    // first.
    const QString atslega =
        QStringLiteral("ISPRECE = :P AND ISKLIENT = :K AND FLAG = :F AND DAT_NO = :NO AND "
                       "DAT_LIDZ = :LIDZ AND KLIENTNODALAFLAG = :KN AND CENAS_NR = :NR");
    db::Query upd(c, QStringLiteral("UPDATE O_SPECCENAS SET CENA_1 = :C, ATLAIDE = :A WHERE ") + atslega);
    db::Query ins(
        c, QStringLiteral("INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, DAT_NO, "
                          "DAT_LIDZ, KLIENTNODALAFLAG, CENAS_NR) VALUES (:P, :K, :C, :A, :F, :NO, :LIDZ, "
                          ":KN, :NR)"));
    db::Query del(c, QStringLiteral("DELETE FROM O_SPECCENAS WHERE ") + atslega);
    // Collects the keys into a list before any writing, closing the query's previous result first
    // since it is reused from row to row.
    const auto atslegas = [](db::Query& q, const db::Params& p) {
        std::vector<qint64> r;
        q.close();
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            r.push_back(q.field(0).asInt64());
        return r;
    };
    return importetRindas(c, rindas, z, progress, [&](const SpecCenasImportaRinda& l, qint64 p) {
        if (p < 1 || (l.klients < 1 && l.grupa < 1)) return false;
        // A client key wins over a group key when the row has both. A group spreads to its
        // clients, so a group of three gives three records from one row. The single-key queries
        // keep just a key that exists; an unknown one gives an empty list, and the row then passes
        // with nothing written.
        const std::vector<qint64> merki = l.klients < 1          ? atslegas(grupas, {{"G", l.grupa}})
                                          : l.klientsNodala == 1 ? atslegas(klients, {{"K", l.klients}})
                                                                 : atslegas(nodala, {{"K", l.klients}});
        db::Params a{{"P", p},
                     {"F", l.flag},
                     {"NO", QDateTime(l.no, QTime(0, 0))},
                     {"LIDZ", QDateTime(l.lidz, QTime(0, 0))},
                     {"KN", l.klientsNodala},
                     {"NR", l.cenasNr}};
        for (qint64 k : merki) {
            // Replaces the key from the previous round; the other parameters stay the same for all
            // targets of the row.
            a.set(QStringLiteral("K"), k);
            // Zero removes the special price with exactly this key, whether it was a price or a
            // discount.
            if (l.vertiba == 0) {
                del.setParams(a);
                del.exec();
                continue;
            }
            upd.setParams(a);
            // One of the two columns carries the value and the other is 0: FLAG 1 with 12.50 gives
            // CENA_1 12.50 and ATLAIDE 0, FLAG 0 with 10 gives CENA_1 0 and ATLAIDE 10.
            upd.setParam(u"C", l.flag == 1 ? l.vertiba : 0.0);
            upd.setParam(u"A", l.flag == 1 ? 0.0 : l.vertiba);
            upd.exec();
            // The insert runs only if the update met no record, so importing the same sheet again
            // changes records instead of doubling them.
            if (upd.rowsAffected() > 0) continue;
            ins.setParams(a);
            ins.setParam(u"C", l.flag == 1 ? l.vertiba : 0.0);
            ins.setParam(u"A", l.flag == 1 ? 0.0 : l.vertiba);
            ins.exec();
        }
        return true;
    });
}

// Decodes the file by its byte order mark, or as windows-1257 without one, and returns its lines
// as they are. Undecodable content is refused as a whole, so that no damaged comments reach the
// goods.
QStringList WebKomentaruRindas(const QByteArray& saturs, const QString& fails) {
    const core::OuterPlace kur{failaVards(fails), 0};
    const QString formats = QStringLiteral("komentāru CSV (artikuls|komentārs)");
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(saturs);
    // a zero byte stands in no text of one byte a character
    if (!bom && saturs.contains('\0')) throw core::Error(core::outerFormatMessage(kur, formats));
    // stateless: a sequence cut at the end is an error, not a wait for more
    const auto f = QStringConverter::Flag::Stateless;
    QStringDecoder d = bom ? QStringDecoder(*bom, f) : QStringDecoder("windows-1257", f);
    QString t = d.decode(saturs);
    if (d.hasError() || t.contains(QChar(0))) throw core::Error(core::outerFormatMessage(kur, formats));
    // A mark left at the start would become part of the first article, and that line would then
    // match no goods.
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    // lines are split as text, so that a two-byte encoding's line ends count too
    QStringList r;
    const QList<QByteArray> rindas = core::outerLines(t.toUtf8(), kur, 1024 * 1024);
    r.reserve(rindas.size());
    bool ieraksts = false;
    for (const QByteArray& l : rindas) {
        r << QString::fromUtf8(l);
        // Searching the UTF-8 bytes is sound, because a byte of a multi-byte character never
        // equals '|'. One line with the separator is enough; an empty file or one of another
        // format has none and is refused.
        ieraksts = ieraksts || l.contains('|');
    }
    if (!ieraksts) throw core::Error(core::outerFormatMessage(kur, formats));
    return r;
}

QStringList LasitWebKomentarus(const QString& cels) {
    return WebKomentaruRindas(core::readOuterFile(cels, core::OuterFile::Csv), cels);
}

QString WebKomentaruZina(const QString& cels, int rindas, int mainitas) {
    return QStringLiteral("No faila %1 nolasītas %2 rindas, komentārs mainīts %3 precēm.")
        .arg(failaVards(cels))
        .arg(rindas)
        .arg(mainitas);
}

int ImportetWebKomentarus(db::Connection& c, const Lietotajs& l, const QStringList& rindas,
                          ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET WWW_COMENT = :K WHERE ARTIKULS = :A"));
    int mainitas = 0;
    db::SaveScope save(c);
    progress.setRange(int(rindas.size()));
    for (const QString& r : rindas) {
        progress.tick();
        // Fields after the second '|' are dropped: A1|"Soft"|x gives article A1 and comment Soft.
        // A line without '|' has an empty comment and is skipped below.
        const QString artikuls = r.section(QLatin1Char('|'), 0, 0);
        QString komentars = r.section(QLatin1Char('|'), 1, 1);
        // Takes off one quote at each end. A comment of a single quote becomes empty at the first
        // step, so the second finds nothing to remove.
        if (komentars.startsWith(QLatin1Char('"'))) komentars.remove(0, 1);
        if (komentars.endsWith(QLatin1Char('"'))) komentars.chop(1);
        // An empty comment does not clear the stored one; the goods keep what they had.
        if (artikuls.isEmpty() || komentars.isEmpty()) continue;
        q.setParams({{"K", komentars}, {"A", artikuls}});
        q.exec();
        // Counts goods and not lines: an unknown article adds 0, an article shared by two goods
        // adds 2.
        mainitas += q.rowsAffected();
    }
    save.commit();
    return mainitas;
}

int ImportetBildes(db::Connection& c, const Lietotajs& l, const QString& mape, int bilde, bool tikai7,
                   const std::function<void(const QString& fails, const QString& kluda)>& kluda,
                   ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    // A column name can't be a query parameter, so it is put into the SQL text. The picture number
    // is held to 1 to 3 first: 0 becomes 1 and 9 becomes 3.
    const QString kolonna = AttelaKolonna(std::clamp(bilde, 1, 3));
    db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET %1 = :BILDE WHERE ").arg(kolonna) +
                       (tikai7 ? QStringLiteral("ARTIKULS7 = :ARTIKULS7")
                               : QStringLiteral("ARTIKULS = :ARTIKULS OR ARTIKULS7 = :ARTIKULS7")));
    QDir d(mape);
    d.setNameFilters({QStringLiteral("*.jpg")});
    // hidden files are not listed; the name filter takes any letter case
    d.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    int skaits = 0;
    db::SaveScope save(c);
    const QFileInfoList faili = d.entryInfoList();
    progress.setRange(int(faili.size()));
    for (const QFileInfo& f : faili) {
        progress.tick();
        // a file marked read-only (its owner may not write it) is passed over, whoever runs the import
        if (!f.isFile() || f.isSymLink() || f.isHidden() ||
            !f.permissions().testFlag(QFileDevice::WriteOwner))
            continue;
        QByteArray dati;
        // The try covers only the reading of the picture, so an unreadable file is reported by
        // name and skipped while the rest go on.
        try {
            dati = AttelsNoFaila(f.filePath());
        } catch (const core::Error& e) {
            if (kluda) kluda(f.fileName(), e.message());
            continue;
        }
        // Cuts at the last dot, so an article may hold dots itself: AB.12.jpg gives AB.12.
        const QString artikuls = f.fileName().left(f.fileName().lastIndexOf(QLatin1Char('.')));
        q.setParam(u"BILDE", dati);
        // The name is shortened separately for each column, so one of 30 characters is compared
        // whole with ARTIKULS7 and by its first 25 with ARTIKULS.
        q.setParam(u"ARTIKULS7", artikuls.left(50));
        // With tikai7 the statement has no ARTIKULS parameter, so it is set only in the other
        // case.
        if (!tikai7) q.setParam(u"ARTIKULS", artikuls.left(25));
        q.exec();
        // Counts pictures sent to the database, including those whose name matched no goods.
        ++skaits;
    }
    save.commit();
    return skaits;
}
