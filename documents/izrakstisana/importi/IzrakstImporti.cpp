/*
 * Brings lines into sales waybills from bar-module files, spreadsheets and lists of certificates,
 * and assigns certificates to lines already saved. Files are first parsed into plain row
 * structures without touching the database, then the import functions look up the goods and write
 * the lines. Each import runs in one unit of work inside a retry wrapper, so its block may run
 * more than once and must rebuild its results from the start. Rows that cannot be matched are
 * handed back to the caller, while a failed write throws and leaves before the commit. The
 * spreadsheet column numbers live in the register's settings and must be loaded before a sheet is
 * read.
 */
#include "documents/izrakstisana/importi/IzrakstImporti.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "common/stock/Atlikumi.h"
#include "documents/izrakstisana/operacijas/IzrakstKontrole.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "platform/registry/RegKey.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

// Lines with their line ends; a last line without one is kept whole.
QList<QByteArray> impRindas(const QByteArray& baiti) {
    // The bytes "a\r\nb" give "a\r\n" and "b". Keeping the line ends lets refused lines be written
    // out later exactly as they came. Empty input gives an empty list.
    QList<QByteArray> r;
    qsizetype sak = 0;
    while (sak < baiti.size()) {
        qsizetype beig = baiti.indexOf('\n', sak);
        // Without a further line feed the slice runs to the end of the data; otherwise the + 1
        // takes the line feed along, which also moves the loop forward.
        beig = beig < 0 ? baiti.size() : beig + 1;
        r << baiti.mid(sak, beig - sak);
        sak = beig;
    }
    return r;
}

// Works on a copy, so the caller's raw bytes keep their line end. The ends are cut before decoding
// from code page 1257.
QString impBezBeigam(const QByteArray& rinda) {
    QByteArray b = rinda;
    while (b.endsWith('\n') || b.endsWith('\r'))
        b.chop(1);
    return core::fromCp1257(b);
}

// Blanks and control characters off both ends.
QString impApgriezt(const QString& t) {
    // Differs from QString::trimmed() at the edges: control characters such as code 1 are removed
    // too, while a no-break space stays. Text made of blanks alone gives an empty string, because
    // the second loop stops at a.
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] <= QLatin1Char(' '))
        ++a;
    while (b > a && t[b - 1] <= QLatin1Char(' '))
        --b;
    return t.mid(a, b - a);
}

// Common entry check of the imports into an existing waybill. An unsaved header has no positive
// ISN and is refused before the lock is looked up.
void impAtslegas(db::Connection& c, qint64 pavadzime) {
    if (pavadzime <= 0)
        throw core::Error(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click2"),
                                        QStringLiteral("Nav izveidota pavadzīmes galva !!!")));
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
}

// The saved header's data for its lines, together with PIECENOJ, which is read separately from
// O_PAVOUT.
struct ImpGalva {
    RindasGalva g;
    double piecenoj = 0;
};
ImpGalva impGalva(db::Connection& c, qint64 pavadzime) {
    ImpGalva r;
    r.g = SaglabatasRindasGalva(c, pavadzime);
    // A positive ISN may still have no saved header; the zero Pavadzime shows that, and the user
    // gets the same message as for an unsaved waybill.
    if (r.g.Pavadzime == 0)
        throw core::Error(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click2"),
                                        QStringLiteral("Nav izveidota pavadzīmes galva !!!")));
    r.piecenoj =
        db::scalarValue(c, QStringLiteral("SELECT PIECENOJ FROM O_PAVOUT WHERE ISN = :P"), {{"P", pavadzime}})
            .toDouble();
    return r;
}

} // namespace

// ---- bar-module files

namespace {

// The file's non-empty lines, each given to `lauki` to take its article and quantity.
std::vector<IzrMirdexRinda>
impMirdexRindas(const QByteArray& baiti, const std::function<void(const QString&, IzrMirdexRinda&)>& lauki) {
    // Blank lines are skipped but still counted, so rinda is the position in the file: "a", an
    // empty line and "b" give rows 1 and 3. The raw bytes go along with the decoded values for the
    // file of refused lines.
    std::vector<IzrMirdexRinda> r;
    int nr = 0;
    for (const QByteArray& b : impRindas(baiti)) {
        ++nr;
        const QString t = impBezBeigam(b);
        if (impApgriezt(t).isEmpty()) continue;
        IzrMirdexRinda x;
        x.rinda = nr;
        x.baiti = b;
        lauki(t, x);
        r.push_back(x);
    }
    return r;
}

} // namespace

// The article sits in the second comma field, or in the third when the seventh character is A or
// B. So "123456,ART1,5" and "123456A,x,ART1,5" both give article ART1 and quantity 5. With too few
// fields the article is empty and the quantity stays unset, which differs from zero.
std::vector<IzrMirdexRinda> LasitIzrMirdexBar(const QByteArray& baiti) {
    return impMirdexRindas(baiti, [](const QString& t, IzrMirdexRinda& x) {
        const int s = t.size() >= 7 && (t[6] == QLatin1Char('A') || t[6] == QLatin1Char('B')) ? 1 : 0;
        const QStringList f = t.split(QLatin1Char(','));
        x.artikuls = impApgriezt(f.value(s + 1));
        // the quantity runs to the next comma, or to the line's end
        if (f.size() > s + 2) x.daudzums = core::parseNumber(f[s + 2].trimmed());
    });
}

// Takes the third field as it stands and sets no quantity, so without certificates the import
// stores a null quantity. A line with fewer than three fields gets an empty article and ends up
// among the unknown ones.
std::vector<IzrMirdexRinda> LasitIzrMirdexCsv(const QByteArray& baiti) {
    return impMirdexRindas(
        baiti, [](const QString& t, IzrMirdexRinda& x) { x.artikuls = t.split(QLatin1Char(',')).value(2); });
}

// Returns the ISN of the goods, or 0 when nothing matches; if several match, the lowest ISN wins.
// The article is cut to 25 characters for the first six columns and to 50 for ARTIKULS7 and the
// list in ARTIKULI_N. CONTAINING is a substring test that ignores case, and an empty text would
// match whatever list is filled, hence the early return.
int IzrMirdexPrece(db::Connection& c, const QString& artikuls) {
    if (artikuls.isEmpty()) return 0;
    return db::scalar<int>(
        c,
        QStringLiteral(
            "SELECT FIRST 1 ISN FROM N_KLPREC WHERE ISN > 0 AND (ARTIKULS = :A OR ARTIKULS2 = :A OR "
            "ARTIKULS3 = :A OR ARTIKULS4 = :A OR ARTIKULS5 = :A OR ARTIKULS6 = :A OR ARTIKULS7 = :A7 "
            "OR ARTIKULI_N CONTAINING :A7) ORDER BY ISN"),
        {{"A", artikuls.left(25)}, {"A7", artikuls.left(50)}}, 0);
}

// Writes one waybill line per file line whose article is known and collects the raw bytes of the
// others in nezinami. Rights, lock and header are checked once, before the retried block, so a
// refusal throws before anything is written.
IzrMirdexRezultats ImportetIzrMirdex(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                     const FirmasIestatijumi& f, qint64 pavadzime,
                                     const std::vector<IzrMirdexRinda>& rindas, bool arSertifikatiem) {
    // the file's lines are new lines of the waybill
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    impAtslegas(c, pavadzime);
    const ImpGalva h = impGalva(c, pavadzime);
    IzrMirdexRezultats rez;
    RindasSaglabasana s;
    s.Lietotajs = l.LietotajaVards;
    // A lock conflict on a stock row writes the whole file again from its start. Log rows of the
    // lines follow the commit: a file rolled back leaves none.
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // The result belongs to the current attempt. Without this reset a second run would count
        // its lines twice and list unknown articles twice.
        rez = {};
        IzrVieniba save(c);
        for (const IzrMirdexRinda& r : rindas) {
            const int prece = IzrMirdexPrece(c, r.artikuls);
            if (prece <= 0) {
                rez.nezinami << r.baiti;
                continue;
            }
            double nodoklis = 0, pardCena = 0;
            {
                // The row was found by IzrMirdexPrece just before, so the fields are read without
                // an eof() test.
                db::Query q(c, QStringLiteral("SELECT NODOKLIS, PARDCENA1 FROM N_KLPREC WHERE ISN = :P"));
                q.setParam(u"P", prece);
                q.open();
                nodoklis = q.field(0).asDouble();
                pardCena = q.field(1).asDouble();
            }
            RindasVertibas v;
            v[QStringLiteral("ISPRECE")] = prece;
            v[QStringLiteral("NODOKLIS")] = nodoklis;
            // PARDCENA1 is treated as a price with tax and the line gets it without: 121 at a rate
            // of 21 gives 121 / 1.21 = 100. A rate of 0 leaves the price unchanged.
            v[QStringLiteral("CENA")] = pardCena / (1 + nodoklis / 100);
            v[QStringLiteral("PIECENOJ")] = h.piecenoj;
            if (arSertifikatiem) {
                // In this mode the file's article is used as the certificate to find or create,
                // and the quantity comes from that certificate's stock in the header's department
                // on its date. A quantity read from the file is ignored.
                const int sert = SertifikatsAtrastVaiIevietot(
                    c, l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns, r.artikuls, QDate(1899, 12, 30));
                v[QStringLiteral("ISSERTIF")] = sert;
                v[QStringLiteral("DAUDZUMS")] =
                    ZovadeAtlikumsSertifProc(c, nullptr, prece, h.g.Nodala, sert, h.g.Datums);
            } else {
                // A missing quantity goes in as null, not as 0, so the line shows that the file
                // gave none.
                v[QStringLiteral("DAUDZUMS")] = r.daudzums ? db::Value(*r.daudzums) : db::Value();
                v[QStringLiteral("ISSERTIF")] =
                    PiesaistitSertifikatu(c, prece, h.g.Nodala, h.g.Datums, h.g.Nelegaliz, 0, false, false);
            }
            SaglabatRindu(c, sesija, l, f, v, h.g, s);
            ++rez.rindas;
        }
        // Reached after the last line, so an exception from an earlier one skips it. A file with
        // unknown articles still commits the lines that were found.
        save.commit();
    });
    return rez;
}

// Puts refused lines beside the source file, in NEIEGAJA.CSV for a csv source whatever its letter
// case, else in NEIEGAJA.BAR. With an empty list no file is created.
void PierakstitNeiegajusas(const QString& avotaFails, const QList<QByteArray>& rindas) {
    if (rindas.isEmpty()) return;
    const QFileInfo fi(avotaFails);
    const QString vards = fi.suffix().compare(QStringLiteral("CSV"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("NEIEGAJA.CSV")
                              : QStringLiteral("NEIEGAJA.BAR");
    QFile f(QDir(fi.absolutePath()).filePath(vards));
    // Append creates the file if needed and adds to earlier refusals. The bytes carry their own
    // line ends, so nothing is written between them.
    if (!f.open(QIODevice::Append))
        throw core::Error(QStringLiteral("Nevarēju ierakstīt failu %1 !!!").arg(f.fileName()));
    for (const QByteArray& b : rindas)
        f.write(b);
}

// ---- spreadsheet files

namespace {

// Ties each stored value name to its field. Loading and saving both walk this table, so a new
// column setting is entered once here, and also in impXlsSunas if a cell is to be read for it.
constexpr std::pair<const char*, int IzrXlsKolonnas::*> impXlsVertibas[] = {
    {"ExcelArtikuls", &IzrXlsKolonnas::Artikuls}, {"ExcelDaudzums", &IzrXlsKolonnas::Daudzums},
    {"ExcelCena", &IzrXlsKolonnas::Cena},         {"ExcelZovadeKomentars", &IzrXlsKolonnas::Komentars},
    {"ExcelKlients", &IzrXlsKolonnas::Klients},   {"ExcelDatums", &IzrXlsKolonnas::Datums},
    {"ExcelPZ_Numurs", &IzrXlsKolonnas::Numurs},  {"ExcelSerija", &IzrXlsKolonnas::Serija},
    {"ExcelApmVeids", &IzrXlsKolonnas::ApmVeids}, {"ExcelApmTermins", &IzrXlsKolonnas::ApmTermins},
    {"ExcelDebets", &IzrXlsKolonnas::Debets},     {"ExcelKredits", &IzrXlsKolonnas::Kredits},
};

// Which cell of a row each column setting fills.
constexpr std::pair<int IzrXlsKolonnas::*, QString IzrXlsRinda::*> impXlsSunas[] = {
    {&IzrXlsKolonnas::Artikuls, &IzrXlsRinda::artikuls},
    {&IzrXlsKolonnas::Daudzums, &IzrXlsRinda::daudzums},
    {&IzrXlsKolonnas::Cena, &IzrXlsRinda::cena},
    {&IzrXlsKolonnas::Komentars, &IzrXlsRinda::komentars},
    {&IzrXlsKolonnas::Klients, &IzrXlsRinda::klients},
    {&IzrXlsKolonnas::Datums, &IzrXlsRinda::datums},
    {&IzrXlsKolonnas::Numurs, &IzrXlsRinda::numurs},
    {&IzrXlsKolonnas::Serija, &IzrXlsRinda::serija},
    {&IzrXlsKolonnas::ApmVeids, &IzrXlsRinda::apmVeids},
    {&IzrXlsKolonnas::ApmTermins, &IzrXlsRinda::apmTermins},
    {&IzrXlsKolonnas::Debets, &IzrXlsRinda::debets},
    {&IzrXlsKolonnas::Kredits, &IzrXlsRinda::kredits},
};

QString impXlsAtslega() {
    return reg::root() + QStringLiteral("\\IzrakstOrder");
}

// Brings a cell to text whatever its type. Dates become dd.MM.yyyy, the first pattern impDatums
// tries, so a real date cell and a typed one end up alike. An empty cell gives empty text.
QString impSunasTeksts(const QVariant& v) {
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::Double) return core::shortestText(v.toDouble());
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString().trimmed();
}

// Text that is not a number counts as 0. For a quantity this makes the imports pass over the row;
// for a price the line is written with 0.
double impSkaitlis(const QString& t) {
    return core::parseNumber(t.trimmed()).value_or(0);
}

QDate impDatums(const QString& t) {
    for (const char* f : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd", "dd.MM.yy"}) {
        const QDate d = QDate::fromString(t.trimmed(), QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return {};
}

QString impNeatrasts(const IzrXlsRinda& r) {
    return QStringLiteral("Rinda %1: nav atrasta prece ar artikulu %2").arg(r.rinda).arg(r.artikuls);
}

} // namespace

// Returns column numbers counted from 1, where 0 means not set. The optional ir gets 1 or 0 in the
// same fields to show whether a value is stored, which tells a stored 0 from a missing one.
IzrXlsKolonnas LasitIzrXlsKolonnas(IzrXlsKolonnas* ir) {
    IzrXlsKolonnas k;
    // Cleared before the key is opened, so a missing key leaves zeros and not the caller's old
    // contents.
    if (ir) *ir = {};
    reg::RegKey r;
    if (!r.openKey(impXlsAtslega(), false)) return k;
    for (const auto& [vards, lauks] : impXlsVertibas) {
        if (ir) (*ir).*lauks = r.valueExists(QLatin1String(vards)) ? 1 : 0;
        bool ok = false;
        const int n = r.readString(QLatin1String(vards)).trimmed().toInt(&ok);
        // Text that is no number, zero and negative numbers all become 0, so a reader has one test
        // to make: "3" gives 3, "-1" and "x" give 0.
        k.*lauks = ok && n > 0 ? n : 0;
    }
    return k;
}

bool IzrXlsKolonnasIr() {
    return reg::RegKey().keyExists(impXlsAtslega());
}

// Writes the whole table, unset columns as "0". Afterwards LasitIzrXlsKolonnas reports each of
// these values as stored.
void SaglabatIzrXlsKolonnas(const IzrXlsKolonnas& k) {
    reg::RegKey r;
    r.openKey(impXlsAtslega(), true);
    for (const auto& [vards, lauks] : impXlsVertibas)
        r.writeString(QLatin1String(vards), QString::number(k.*lauks));
}

// Copies the configured columns of the sheet into named texts and judges nothing: rows without an
// article are kept and left to the importers. An unreadable file throws with the reader's own
// explanation.
std::vector<IzrXlsRinda> LasitIzrXls(const QString& cels, const IzrXlsKolonnas& k) {
    office::SheetTable lapa;
    QString kluda;
    if (!office::SheetReader::readSheet(cels, {}, lapa, &kluda))
        throw core::Error(
            QStringLiteral("Failu %1 nevar nolasīt: %2").arg(QFileInfo(cels).fileName(), kluda));
    std::vector<IzrXlsRinda> rez;
    for (int n = 0; n < lapa.rows.size(); ++n) {
        const auto& v = lapa.rows[n];
        IzrXlsRinda r;
        // The first table row is numbered 2, the second 3. This number appears in the messages
        // about rows left out.
        r.rinda = n + 2;
        // Settings count columns from 1 and the row from 0, so column 3 reads index 2. A column
        // that is not set gives empty text.
        for (const auto& [kolonna, suna] : impXlsSunas)
            r.*suna = k.*kolonna > 0 ? impSunasTeksts(v.value(k.*kolonna - 1)) : QString();
        rez.push_back(r);
    }
    return rez;
}

namespace {

// The writer's line of a row whose goods are known; a refused line throws, undoing the import.
void impXlsRinda(TO_prcoutTable& w, int prece, double daudzums, double cena) {
    // The writer object is reused from row to row. The goods are named by ISPRECE, so the article
    // texts are emptied to keep no trace of an earlier row.
    w.ARTIKULS.clear();
    w.ARTIKULS2.clear();
    w.ISPRECE = prece;
    w.DAUDZUMS = daudzums;
    w.CENA = cena;
    w.KustetAtlikumu = true;
    w.OperacijuPiezimes = QStringLiteral("IZRAKST NO EXCEL");
    w.O_PRCOUTInsert();
    // A zero RindasISN after the insert means that no line was made. Throwing, not skipping, keeps
    // a half-imported workbook from being committed.
    if (w.RindasISN == 0)
        throw core::Error(QStringLiteral("Neizdevās ievietot preci izrakstīšanas pavadzīmē !!!"));
}

} // namespace

// Adds the rows to an existing waybill. Rows without an article or with a zero quantity are passed
// over silently, while unknown goods are reported with their row number.
IzrXlsRezultats ImportetIzrXlsVienaPavadzime(db::Connection& c, const Lietotajs& l,
                                             const FirmasIestatijumi& f, qint64 pavadzime,
                                             const std::vector<IzrXlsRinda>& rindas, bool arKomentaru) {
    impAtslegas(c, pavadzime);
    const ImpGalva h = impGalva(c, pavadzime);
    IzrXlsRezultats rez;
    // a lock conflict on a stock row writes the whole workbook again from its start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        rez = {};
        IzrVieniba save(c);
        // Created inside the retried block, so another attempt starts with a fresh writer and none
        // of the state left by the failed one.
        TO_prcoutTable w(c, l);
        w.ISPAVOUT = int(pavadzime);
        w.ISKLIENT = h.g.Klients;
        w.NR_PAVADZ = h.g.Numurs;
        w.NELEGALIZ = h.g.Nelegaliz;
        for (const IzrXlsRinda& r : rindas) {
            if (r.artikuls.isEmpty()) continue;
            QString dt = r.daudzums;
            // thousands written with points: the text before the first point
            if (dt.count(QLatin1Char('.')) >= 2) dt = dt.left(dt.indexOf(QLatin1Char('.')));
            const double daudzums = impSkaitlis(dt);
            if (daudzums == 0) continue;
            const int prece = TN_KlprecInfo(c, l, f, r.artikuls, 1).ISN;
            if (prece <= 0) {
                rez.neimportetas << impNeatrasts(r);
                continue;
            }
            w.PRECKOMENT = arKomentaru ? r.komentars : QString();
            impXlsRinda(w, prece, daudzums, impSkaitlis(r.cena));
            ++rez.rindas;
        }
        // The writer's closing step is left out when no row was taken; the unit of work is still
        // committed.
        if (rez.rindas > 0) w.Saglabat();
        save.commit();
    });
    return rez;
}

// Splits the workbook into waybills wherever date, number, series or client changes from the
// previous row with an article. Just neighbouring rows are compared, so clients A, A, B, A give
// three groups, not two. A missing date or number is filled from jauna.
IzrXlsRezultats ImportetIzrXlsArDalijumu(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                         const FirmasIestatijumi& f, const std::vector<IzrXlsRinda>& rindas,
                                         const IzrXlsJaunaGalva& jauna, const PZNumuraJautajums& jautat) {
    IzrXlsRezultats rez;
    // a lock conflict on a stock row writes the whole workbook again from its start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        rez = {};
        IzrVieniba save(c);
        TO_prcoutTable w(c, l);
        w.OperacijuPiezimes = QStringLiteral("IZRAKST NO EXCEL");
        // galvaDerga says that the current group's header passed its checks; galvaGaida says that
        // it is still to be inserted. pirma forces the first row to open a group even if its four
        // texts are empty.
        bool pirma = true, galvaDerga = false, galvaGaida = false;
        QString iepDatums, iepNumurs, iepSerija, iepKlients;
        for (const IzrXlsRinda& r : rindas) {
            if (r.artikuls.isEmpty()) continue;
            if (pirma || r.datums != iepDatums || r.numurs != iepNumurs || r.serija != iepSerija ||
                r.klients != iepKlients) {
                pirma = false;
                iepDatums = r.datums;
                iepNumurs = r.numurs;
                iepSerija = r.serija;
                iepKlients = r.klients;
                // Withdrawn before the checks: if one fails, the group's remaining rows meet the
                // galvaDerga test below and are dropped without repeating the message.
                galvaDerga = false;
                int strv = 0;
                // An empty client cell becomes 1, which the next test refuses along with a client
                // that was not found, so a group needs a known client.
                const int klients = r.klients.isEmpty() ? 1 : KlientsPecIDKoda(c, r.klients, strv);
                if (klients <= 1) {
                    rez.neimportetas << QStringLiteral(
                                            "Rinda %1: nav atrasts klients %2, pavadzīme netiks veidota")
                                            .arg(r.rinda)
                                            .arg(r.klients);
                    continue;
                }
                GalvasKontrolesDati g;
                const QDate d = impDatums(r.datums);
                // An unreadable or empty date falls back to the date given for new headers, and
                // SakumaDatums follows it.
                g.Datums = d.isValid() ? d : jauna.Datums;
                g.SakumaDatums = g.Datums;
                g.Sodien = jauna.Sodien;
                g.Numurs = r.numurs.isEmpty() ? jauna.Numurs : r.numurs;
                g.Serija = r.serija;
                g.Klients = klients;
                g.Nodala = jauna.Nodala;
                g.Agents = jauna.Agents;
                g.Masina = jauna.Masina;
                bool ok = false;
                const int apmVeids = r.apmVeids.trimmed().toInt(&ok);
                if (ok) w.ISAPMAKSVEIDS = apmVeids;
                g.ApmaksasVeids = w.ISAPMAKSVEIDS;
                g.Jauna = true;
                g.TikaiTekosaDiena = jauna.TikaiTekosaDiena;
                g.LietotajaNodalas = jauna.LietotajaNodalas;
                // The header is checked before the writer's main fields are filled. A refusal is
                // listed with the text of the check and the import goes on with the next group.
                const KontrolesRezultats k = PavadzimesKontrole(c, sesija, g, jautat);
                if (!k.ok()) {
                    rez.neimportetas << QStringLiteral("Rinda %1: %2").arg(r.rinda).arg(k.Teksts);
                    continue;
                }
                w.ISKLIENT = klients;
                w.ISKLSTRV = strv;
                w.ISNODALA = jauna.Nodala;
                w.ISAGENTS = jauna.Agents;
                w.ISMASINA = jauna.Masina;
                w.DATUMS = g.Datums;
                const QDate termins = impDatums(r.apmTermins);
                // A deadline that cannot be read is stored as the writers' null date, so the
                // previous group's deadline does not carry over.
                w.APM_LIDZ = termins.isValid() ? termins : rakstitaji::NullesDatums();
                w.NR_PAVADZ = g.Numurs;
                if (!r.serija.isEmpty()) w.PZ_SERIJA = r.serija;
                w.PREC_DEB = r.debets;
                w.PREC_KRED = r.kredits;
                galvaDerga = true;
                galvaGaida = true;
            }
            // Comes after the group check, so a row that opens a refused group and those that
            // follow it are treated alike.
            if (!galvaDerga) continue;
            const double daudzums = impSkaitlis(r.daudzums);
            if (daudzums == 0) continue;
            const int prece = TN_KlprecInfo(c, l, f, r.artikuls, 1).ISN;
            if (prece <= 0) {
                rez.neimportetas << impNeatrasts(r);
                continue;
            }
            // a header is written with its first line: rows all left out leave no empty waybill
            if (galvaGaida) {
                // Runs at the first row with a quantity and known goods, ahead of the line that
                // belongs to it. A zero result throws, which also gives up the waybills written
                // earlier in this run.
                if (w.O_PAVOUTInsert() == 0)
                    throw core::Error(QStringLiteral("Neizdevās izveidot izrakstīšanas pavadzīmi !!!"));
                ++rez.pavadzimes;
                galvaGaida = false;
            }
            w.PRECKOMENT.clear();
            impXlsRinda(w, prece, daudzums, impSkaitlis(r.cena));
            ++rez.rindas;
        }
        // Called once for the whole workbook, after the last group, and just when at least one
        // header was written.
        if (rez.pavadzimes > 0) w.Saglabat();
        save.commit();
    });
    return rez;
}

// ---- certificates

int PievienotSertifikatuSarakstu(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                 const FirmasIestatijumi& f, qint64 pavadzime, int prece, double cena,
                                 double atlaide, double nodoklis, const std::vector<qint64>& sertifikati,
                                 bool kasesParrekins) {
    // Lock and header are checked before the empty test, so even an empty list throws on a locked
    // waybill.
    impAtslegas(c, pavadzime);
    if (sertifikati.empty()) return 0;
    const ImpGalva h = impGalva(c, pavadzime);
    RindasSaglabasana s;
    s.Lietotajs = l.LietotajaVards;
    s.KasesParrekins = kasesParrekins;
    // a lock conflict on a stock row writes all the certificates' lines again from the first
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // Nothing is counted inside the block, so a repeated attempt has no result to reset.
        IzrVieniba save(c);
        for (const qint64 sert : sertifikati) {
            RindasVertibas v;
            v[QStringLiteral("ISPRECE")] = prece;
            v[QStringLiteral("CENA")] = cena;
            v[QStringLiteral("PIECENOJ")] = atlaide;
            v[QStringLiteral("NODOKLIS")] = nodoklis;
            // One certificate stands for one piece: three certificates give three lines of
            // quantity 1 with the same goods, price and rate. The return value is the length of
            // the list.
            v[QStringLiteral("DAUDZUMS")] = 1.0;
            v[QStringLiteral("ISSERTIF")] = sert;
            SaglabatRindu(c, sesija, l, f, v, h.g, s);
        }
        save.commit();
    });
    return int(sertifikati.size());
}

int PieskirtSertifikatus(db::Connection& c, const Lietotajs& l, qint64 pavadzime, qint64 noRindas,
                         bool arAtlikumu, bool fifo) {
    if (pavadzime <= 0) return 0;
    // Existing lines are changed, so the right to edit is asked for, not the right to add as in
    // the bar-module import.
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    ParbauditBloku(
        c, pavadzime,
        {TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("PasutNoSar1"),
                       QStringLiteral("Datums ir bloķēts, izrakstīt nedrīkst !!!")),
         TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("Sertifiktupieiranakasespircjs1Click1"),
                       QStringLiteral("Pavadzīme ir bloķēta, datus mainīt nedrīkst !!!")),
         {}});
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    int skaits = 0;
    IzrVieniba save(c);
    for (const SaglabataRinda& r : SaglabatasRindas(c, pavadzime)) {
        if (noRindas > 0 && r.Isn < noRindas) continue;
        const auto dz = r.Vertibas.find(QStringLiteral("DAUDZUMS"));
        const auto pr = r.Vertibas.find(QStringLiteral("ISPRECE"));
        // A value missing from the line's map counts as 0, for goods and quantity alike; a null
        // quantity does too.
        const int prece = pr == r.Vertibas.end() ? 0 : pr->second.toInt();
        const double daudz = dz == r.Vertibas.end() || dz->second.isNull() ? 0 : dz->second.toDouble();
        const int sert =
            PiesaistitSertifikatu(c, prece, g.Nodala, g.Datums, g.Nelegaliz, daudz, arAtlikumu, fifo);
        // When no certificate is found the line keeps the ISSERTIF it had and is not counted.
        if (sert <= 0) continue;
        // Updates the one column directly and does not go through SaglabatRindu, so the line's
        // other values stay as they were saved.
        db::Query q(c, QStringLiteral("UPDATE O_PRCOUT SET ISSERTIF = :S WHERE ISN = :I"));
        q.setParam(u"S", sert);
        q.setParam(u"I", r.Isn);
        q.exec();
        ++skaits;
    }
    // One commit covers the whole loop; an exception at a later line skips it for the earlier ones
    // too.
    save.commit();
    return skaits;
}
