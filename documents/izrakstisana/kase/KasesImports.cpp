/*
 * Brings a register's sales into the open waybill, with the register kind deciding the path.
 * NolasitKasi hands some kinds whole to their own modules; for the others it finds the register
 * folder in the registry, runs the vendor's tool there, reads the file the tool leaves into a list
 * of sales and passes that list to the sales writer. The booking runs as a callback of
 * KasesGramatotVienreiz, which also gets a mark made from the file's name and bytes. Messages,
 * questions and progress go through the callbacks of KasesVide. Sales that match no goods are
 * appended to the day's list last, and that list is then opened.
 */
#include "documents/izrakstisana/kase/KasesImports.h"
#include "common/data/Lietotajs.h"
#include "common/data/Valodas.h"
#include "common/output/KasesFaili.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/izrakstisana/kase/KasesChdPos.h"
#include "documents/izrakstisana/kase/KasesFailuUzskaite.h"
#include "documents/izrakstisana/kase/KasesFirebirdPos.h"
#include "documents/izrakstisana/kase/KasesGremolt.h"
#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "documents/izrakstisana/kase/KasesLauki.h"
#include "documents/izrakstisana/kase/KasesPavadzimes.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "documents/izrakstisana/kase/KasesStrongPoint.h"
#include "documents/izrakstisana/kase/KasesTikiTaka.h"
#include "documents/izrakstisana/kase/KasesUvs.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {

// What the registry holds for one register. `ir` says that the settings key was opened, not that a
// folder is set: `cels` may still be empty, so the caller checks both.
struct KasesIestatijumi {
    bool ir = false;
    QString cels;
    // Seconds to wait for a tool that signals its end through command.run; the other kinds don't
    // use it.
    int gaidit = 300;
};

// Reads the path stored under `vertiba` and the shared waiting time. Values are trimmed, and a
// value that is absent reads as empty text.
KasesIestatijumi lasitIestatijumus(const QString& vertiba) {
    KasesIestatijumi r;
    reg::RegKey k;
    // Without the key the defaults go back with `ir` false, which the caller reports as a folder
    // not set.
    if (!k.openKey(QLatin1String(kKasesAtslega), false)) return r;
    r.ir = true;
    const auto teksts = [&](const char* n) {
        return k.valueExists(QLatin1String(n)) ? k.readString(QLatin1String(n)).trimmed() : QString();
    };
    r.cels = teksts(vertiba.toLatin1().constData());
    bool ok = false;
    const int s = teksts(kKasesGaidit).toInt(&ok);
    // Text that is no number, zero and negative values keep the default: "45" gives 45 seconds,
    // while "0" and "abc" both give 300.
    if (ok && s > 0) r.gaidit = s;
    return r;
}

// Everything before the path's last separator.
QString mapesDala(const QString& cels) {
    // Either separator counts, whichever comes last: "D:/KASE\PAY.DBF" gives "D:/KASE". A bare
    // "PAY.DBF" gives empty text, which NolasitKasi treats as no folder.
    const int i = std::max(cels.lastIndexOf(u'\\'), cels.lastIndexOf(u'/'));
    return i < 0 ? QString() : cels.left(i);
}

// The names that differ between the kinds sharing the common path. The pointers refer to string
// literals, so they stay valid for the program's whole run.
struct Lasitajs {
    const char* vertiba;  // the registry value naming the folder
    const char* katalogs; // the register's name in the folder-not-set message
    const char* atslega;  // its key
};

// Shows a message when the window gave a callback for it; without one the text is dropped and the
// run goes on the same way.
void zina(const KasesVide& v, const QString& t) {
    if (v.zina) v.zina(t);
}

// The register's name stands in the middle of the default sentence, so the translation is looked
// up by the reader's own key. Kinds 12 and 27 use another text and leave `katalogs` empty.
QString katalogsNav(const Lasitajs& l) {
    return TranslateLine(QStringLiteral("NoKases"), QLatin1String(l.atslega),
                         QStringLiteral("Nav iestādīts ") + QLatin1String(l.katalogs) +
                             QStringLiteral(" kases aparāta katalogs. Jāiestāda pie datu eksporta uz kasi"));
}

// Runs the CHD POS export for the waybill's number and date: the site's template line (kind 27:
// its first two lines) when the folder holds NOKASE_ET.BAT, else the standard lines, recorded in
// NOKASE.BAT. False, with the reason shown, when a template line is refused: nothing then runs.
bool chdPosKomandas(db::Connection& c, qint64 pavadzime, const QString& mape, bool jauna,
                    const KasesVide& v) {
    const std::optional<KasesGalva> g = LasitKasesGalvu(c, pavadzime);
    const QString numurs = g ? g->numurs : QString();
    const QString datums = g ? g->datums.toString(QStringLiteral("yyyyMMdd")) : QString();
    const QString sablons = QDir(mape).filePath(QStringLiteral("NOKASE_ET.BAT"));
    // The template's presence alone decides: once it exists the standard commands below are not
    // used, even when its line is refused.
    if (QFileInfo::exists(sablons)) {
        // Splitting at the line feed leaves a carriage return on the lines, which the trimming
        // below removes. value() gives empty text for a line that isn't there.
        const QStringList rindas =
            core::fromCp1257(core::readOuterFile(sablons, core::OuterFile::Csv)).split(u'\n');
        // The first line is turned into a command even when blank, so it is up to
        // ChdPosSablonaKomanda to accept or refuse it; a blank second line is left out.
        std::vector<ChdPosKomanda> komandas{ChdPosSablonaKomanda(rindas.value(0).trimmed(), numurs, datums)};
        if (jauna && !rindas.value(1).trimmed().isEmpty())
            komandas.push_back(ChdPosSablonaKomanda(rindas.value(1).trimmed(), numurs, datums));
        // The commands are checked together before the first one starts. With checking and running
        // in one loop, a refused second line would leave the first export already done.
        for (const ChdPosKomanda& k : komandas)
            if (!k.kluda.isEmpty()) {
                zina(v, k.kluda);
                return false;
            }
        // The first element is the program and the rest are its arguments, so the list must hold
        // at least one element when `kluda` is empty.
        for (const ChdPosKomanda& k : komandas)
            KasesRiksPalaist(mape, k.argumenti.at(0), k.argumenti.mid(1));
        return true;
    }
    // The output names must match what is read afterwards: chdPosJauns opens NOKASE_DT.TXT and
    // NOKASE_HD.TXT, and kind 12 opens NOKASE.TXT.
    const QStringList izvades =
        jauna ? QStringList{QStringLiteral("Item,NOKASE_DT.TXT"), QStringLiteral("Tender,NOKASE_HD.TXT")}
              : QStringList{QStringLiteral("Item,NOKASE.TXT")};
    QStringList ieraksts;
    for (const QString& i : izvades) {
        const QStringList a = ChdPosArgumenti(numurs, datums, i);
        KasesRiksPalaist(mape, QStringLiteral("readsales.exe"), a);
        ieraksts << ChdPosRinda(mape, a) + u' ';
    }
    // the record of what ran
    RakstitKasesFailu(QDir(mape).filePath(QStringLiteral("NOKASE.BAT")), ieraksts);
    return true;
}

// Kind 27: the day's items and tenders, receipts of named clients into waybills of their own, the
// made waybills offered for payment.
void chdPosJauns(db::Connection& c, qint64 pavadzime, const QString& mape, const KasesVide& v) {
    // On false the reason has already been shown, so nothing is added here.
    if (!chdPosKomandas(c, pavadzime, mape, true, v)) return;
    const QString hd = QDir(mape).filePath(QStringLiteral("NOKASE_HD.TXT"));
    const QString dt = QDir(mape).filePath(QStringLiteral("NOKASE_DT.TXT"));
    // Both files must be there before either is read, since the sales and their payments are
    // booked together.
    for (const QString& f : {hd, dt})
        if (!QFileInfo::exists(f)) {
            zina(v, TranslateLine(QStringLiteral("NoKases"), QStringLiteral("Gremolt2001Import1"),
                                  QStringLiteral("Nav atrodams fails")) +
                        u' ' + f);
            return;
        }
    ChdPosJaunaRezultats r;
    try {
        const QByteArray dtBaiti = core::readOuterFile(dt, core::OuterFile::Csv);
        const QByteArray hdBaiti = core::readOuterFile(hd, core::OuterFile::Csv);
        const std::vector<ChdPosPardosana> pardosanas = LasitChdPosDt(dtBaiti);
        const std::vector<ChdPosMaksajums> maksajumi = LasitChdPosHd(hdBaiti);
        // Returning here, before the mark is made, keeps a file without sales from being taken as
        // a booked one.
        if (pardosanas.empty()) {
            zina(v, QStringLiteral(
                        "Failā NOKASE_DT.TXT nav neviena pārdošanas ieraksta; nekas nav iegrāmatots."));
            return;
        }
        // the day's two files are one booking: their bytes together are its mark
        const KasesFails zime = KasesFailaZime(QStringLiteral("NOKASE_DT.TXT"), dtBaiti + hdBaiti,
                                               pardosanas.front().ceks, pardosanas.back().ceks);
        // The booking is handed over as a callback, and `zimet` is passed on to the writer so that
        // it can be called from within the booking. False means there is no result to report, and
        // the steps below are skipped.
        if (!KasesGramatotVienreiz(c, pavadzime, 27, zime, v, [&](const std::function<void()>& zimet) {
                r = GramatotChdPosJauno(c, v.lietotajs, pavadzime, pardosanas, maksajumi, v.nedalit,
                                        v.statuss, zimet);
            }))
            return;
        // This message comes after the booking and changes nothing in it; the item file alone is
        // looked at.
        if (KasesBezBeigam(dtBaiti))
            zina(v, KasesNepabeigtaRinda(QStringLiteral("NOKASE_DT.TXT"), int(pardosanas.size())));
    } catch (const core::Error& e) {
        zina(v, e.message());
        return;
    }
    // A failure during the booking may come back in the result instead of as an exception. The
    // waybills are then not offered for payment, and the text goes to the error log.
    if (!r.kluda.isEmpty()) {
        if (v.kluda)
            v.kluda(QStringLiteral("TNoKases::CHDPOS_NewImport"),
                    TranslateLine(QStringLiteral("TNoKases"), QStringLiteral("CHDPOS_NewImportM1"),
                                  QStringLiteral("Kļūda ielasot datus :")) +
                        u' ' + r.kluda);
    } else if (v.piedavatApmaksu) {
        v.piedavatApmaksu(r.pavadzimes);
    }
    // Runs after a failed booking too, so the unknown sales met before the stop are still listed.
    // The emptiness check is needed because PierakstitNezinamasPardosanas returns true for an
    // empty list, and the viewer would open without anything having been written.
    if (!r.nezinamas.isEmpty() && PierakstitNezinamasPardosanas(mape, r.nezinamas, v.sodien))
        RaditNeiegajusoSarakstu(mape, v.sodien);
}

} // namespace

// Having a caption doesn't mean having a reader: 1, 2 and 14 are named here but refused by
// KasesLasitajsIr, while 28 has a reader and no caption, so its window keeps its own.
QString KasesVirsraksts(int veids) {
    // Built once, on the first call. The texts are UTF-8 bytes, hence fromUtf8 below; a Latin-1
    // conversion would spoil the Latvian letters.
    static const std::map<int, const char*> v = {
        {0, "Saņemšana no OPTIMA - iekš.kods"},
        {1, "Saņemšana no BRIO POS"},
        {2, "Saņemšana no BLUE BRIDGE POS"},
        {3, "Saņemšana no OPTIMA TXT"},
        {4, "Saņemšana no Gremolt"},
        {5, "Saņemšana no OPTIMA - artikuls"},
        {6, "Saņemšana no CHD 5sēr./CHD 3sēr."},
        {8, "Saņemšana no Gremolt"},
        {9, "Saņemšana no OPTIMA 2 TXT"},
        {11, "Saņemšana no SAMS 4"},
        {12, "Saņemšana no CHD POS"},
        {14, "Saņemšana no DATEX"},
        {16, "Saņemšana no Qurion 5000"},
        {17, "Saņemšana no CHD ECRO"},
        {19, "Saņemšana no UVS POS"},
        {22, "Saņemšana no Rikar POS"},
        {23, "Saņemšana no StrongPoint POS"},
        {24, "Saņemšana no AL POS"},
        {26, "Saņemšana no UVS POS (jaunais)"},
        {27, "Saņemšana no CHD POS (jaunais)"},
    };
    const auto i = v.find(veids);
    return i == v.end() ? QString() : QString::fromUtf8(i->second);
}

// The file name is built from the folder and day by the same function the writer uses, so both
// calls must get the same `mape` and `diena`, or the viewer is pointed at another file.
void RaditNeiegajusoSarakstu(const QString& mape, const QDate& diena) {
    QString skatitajs = KasesIestatijums(kKasesSkatitajs);
    // Notepad stands in when no viewer is configured.
    if (skatitajs.isEmpty()) skatitajs = QStringLiteral("notepad");
    proc::run(skatitajs, {QDir(mape).filePath(NeiegajusoSaraksts(diena))}, -1, mape);
}

// Keep this list in step with NolasitKasi. A kind added here without a branch of its own there
// would take the OPTIMA folder and then fail at the tag lookup, which throws for a kind it doesn't
// hold.
bool KasesLasitajsIr(int veids) {
    return veids == 0 || veids == 3 || veids == 4 || veids == 5 || veids == 8 || veids == 6 || veids == 9 ||
           veids == 11 || veids == 12 || veids == 16 || veids == 17 || veids == 19 || veids == 22 ||
           veids == 23 || veids == 24 || veids == 26 || veids == 27 || veids == 28;
}

// Kinds with a module of their own leave first; what remains shares the folder check, the reading
// and the booking below. Problems that stop the run before booking are reported through `v` and
// leave the waybill without new rows.
void NolasitKasi(db::Connection& c, qint64 pavadzime, int veids, int rezims, const KasesVide& v) {
    if (!KasesLasitajsIr(veids)) return;
    // These readers take no X or Z mode, so `rezims` has no effect for them, nor for 22, 23, 24
    // and 28.
    if (veids == 19 || veids == 26) {
        NolasitUvs(c, pavadzime, veids, v);
        return;
    }
    if (veids == 22 || veids == 24) {
        NolasitFirebirdPos(c, pavadzime, veids, v);
        return;
    }
    // its lines go through the sales writer into waybills of their own
    if (veids == 4 || veids == 8) {
        NolasitGremolt(c, pavadzime, rezims, v);
        return;
    }
    // its folder is the department's and its lines go through the sales writer
    if (veids == 23) {
        NolasitStrongPoint(c, pavadzime, v);
        return;
    }
    // the cloud register's sales; its unknown sales are listed in the user's output folder
    if (veids == 28) {
        TikiTakaImport(c, pavadzime, v.atskaisuKatalogs, v);
        return;
    }
    // The last branch serves 0, 3, 5 and 9, which share one OPTIMA folder setting and differ in
    // the file they read.
    const Lasitajs l = veids == 11   ? Lasitajs{"SAMS4Dir", "Sams4", "Sams4Import1"}
                       : veids == 16 ? Lasitajs{"QURION5000Dir", "QURION", "QurionImport1"}
                       : veids == 6  ? Lasitajs{"CHD5010Dir", "CHD5010", "CHD5010Import1"}
                       : veids == 17 ? Lasitajs{"CHD_ECRODir", "CHD ECRO", "CHD_ECROImport1"}
                       : veids == 12 ? Lasitajs{"CHDPOSDir", "", "CHDPOSImport1"}
                       : veids == 27 ? Lasitajs{"CHDPOS_NewDir", "", "CHDPOSImport1"}
                                     : Lasitajs{"OPTIMADir", "OPTIMA", "OptimaImport1"};
    const KasesIestatijumi s = lasitIestatijumus(QLatin1String(l.vertiba));
    const QString mape = mapesDala(s.cels);
    // the file part of the setting, found in that folder whichever separator the value uses
    const QString celsFailam = QDir(mape).filePath(s.cels.mid(mape.size() + 1));
    // The key, a path with a folder part and an existing folder are all required before a tool is
    // started, since the tool runs inside that folder.
    if (!s.ir || mape.isEmpty() || !QFileInfo(mape).isDir()) {
        zina(v, veids == 12 || veids == 27
                    ? TranslateLine(QStringLiteral("NoKases"), QLatin1String(l.atslega),
                                    QStringLiteral("Nav iestādīts POS katalogs !!!"))
                    : katalogsNav(l));
        return;
    }
    // Must leave before the tag lookup below, which has no entry for 27.
    if (veids == 27) {
        chdPosJauns(c, pavadzime, mape, v);
        return;
    }
    // Mode 2 asks for the Z report; any other value is taken as X.
    const QString bat = rezims == 2 ? QStringLiteral("RECEIVE_Z.BAT") : QStringLiteral("RECEIVE_X.BAT");
    const auto fails = [&](const QString& n) { return QDir(mape).filePath(n); };

    // Tags for the error log, one for each kind that gets this far. at() throws for a missing
    // entry, and it stands outside the try block, so a new kind needs its tag here.
    static const std::map<int, const char*> tagi = {
        {0, "TNoKases::OptimaImport"},      {3, "TNoKases::OptimaTXTImport"},
        {5, "TNoKases::OptimaImpArtikuls"}, {9, "TNoKases::OPTIMA2TXTImport"},
        {11, "TNoKases::Sams4Import"},      {16, "TNoKases::QurionImport"},
        {6, "TNoKases::CHD5010Import"},     {17, "TNoKases::CHD_ECROImport"},
        {12, "TNoKases::CHDPOSImport"}};
    const QString tags = QLatin1String(tagi.at(veids));

    std::vector<KasesPardosana> p;
    // How GramatotPardosanas looks the goods up. This default compares the article with all seven
    // article columns; kinds 0 and 12 replace it below.
    KasesMeklesana m = KasesMeklesana::VisiArtikuli;
    // The note for the log row written with each booked line. Left empty, it makes the writer skip
    // the log row altogether.
    QString piezime = QStringLiteral("NO OPTIMA");
    QString cels;       // the file read
    QByteArray baiti;   // its bytes, for its mark
    bool teksts = true; // a text file of lines that stand alone
    // a file the tool did not leave is named as missing; a file of the wrong content by the
    // reader's own message with its line
    const auto nolasit = [&](const QString& f, auto lasit) {
        // Kept outside the lambda because the file's name is needed again for the mark and the
        // messages after the switch.
        cels = f;
        if (!QFileInfo::exists(f))
            throw core::Error(TranslateLine(QStringLiteral("NoKases"), QStringLiteral("Gremolt2001Import1"),
                                            QStringLiteral("Nav atrodams fails")) +
                              u' ' + f +
                              QStringLiteral(". Kase nav atstājusi pārdošanu failu; nekas nav "
                                             "iegrāmatots."));
        // The sales and the mark come from the same bytes, so a file rewritten meanwhile cannot be
        // booked under the mark of other content.
        baiti = core::readOuterFile(f, core::OuterFile::Csv);
        p = lasit(baiti, QFileInfo(f).fileName());
    };
    try {
        switch (veids) {
        case 0:
        case 5: {
            // A table has no text lines, so its mark gets no first and last line and the check for
            // an unfinished last line is skipped.
            teksts = false;
            QString tabula = celsFailam;
            if (veids == 0) {
                // The table holds the internal number as a number, without leading zeros. The
                // writer therefore looks for "123" in ARTIKULS6 first and, finding nothing, for
                // "000123".
                m = KasesMeklesana::Artikuls6;
                KasesRiksPalaist(mape, bat);
            } else {
                // Without a callback the answer counts as No: the tool isn't run and a table
                // chosen by the user is read instead.
                const bool kase =
                    v.jautat &&
                    v.jautat(TranslateLine(QStringLiteral("TNoKases"), QStringLiteral("OptimaImpArtikulsQ1"),
                                           QStringLiteral("Vai pieslēgties kasei ?")));
                if (kase) {
                    KasesRiksPalaist(mape, bat);
                    tabula = fails(QStringLiteral("PAY.DBF"));
                } else {
                    // A cancelled choice or a missing callback can leave this empty; the file
                    // check below then ends the run.
                    tabula = v.izveletiesTabulu ? v.izveletiesTabulu() : QString();
                }
            }
            cels = tabula;
            // isFile() also turns down an empty path and a folder. This ending goes to the error
            // log, unlike the missing text files, which are reported as a message.
            if (!QFileInfo(tabula).isFile()) {
                // the error log names the table the setting or the choice gave
                if (v.kluda)
                    v.kluda(tags,
                            (veids == 0
                                 ? TranslateLine(QStringLiteral("TNoKases"), QStringLiteral("OptimaImportM1"),
                                                 QStringLiteral("Nav atrodams fails")) +
                                       u' ' + s.cels + QStringLiteral(" ???")
                                 : TranslateLine(QStringLiteral("TNoKases"),
                                                 QStringLiteral("OptimaImpArtikulsM1"),
                                                 QStringLiteral("Nav atrodams fails PAY.DBF ???"))) +
                                u' ' + tabula);
                return;
            }
            // These bytes serve the mark; LasitOptimaDbf opens the table by its path itself.
            baiti = core::readOuterFile(tabula, core::OuterFile::Dbf);
            // With true the article is the text in F2, otherwise the whole number in F1.
            // Quantities are stored in thousandths and sums in hundredths: F6 = 1500 and F7 = 250
            // become 1.5 and 2.50.
            p = LasitOptimaDbf(tabula, veids == 5);
            break;
        }
        case 3:
            KasesRiksPalaist(mape, bat);
            // The tool has to run first, as this reads what it leaves. Quantity and sum are taken
            // as written, with no scaling.
            nolasit(fails(QStringLiteral("PAY.TXT")),
                    [](const QByteArray& b, const QString& n) { return LasitOptimaTxt(b, n); });
            break;
        case 9: {
            KasesRiksPalaist(mape, bat);
            // The Z report's name comes from the day, in the form yy_MM_dd.log, so `sodien` must
            // be the day the register closed; the X report has a fixed name.
            const QString f = fails(rezims == 2 ? Optima2ZFails(v.sodien) : QStringLiteral("X_REP.LOG"));
            // A missing Z report gets a message of its own with the path on a second line. A
            // missing X report falls through to the common one in `nolasit`.
            if (rezims == 2 && !QFileInfo::exists(f)) {
                zina(v,
                     TranslateLine(QStringLiteral("WWWWooCommerce"), QStringLiteral("btSablonaFailsClick1"),
                                   QStringLiteral("Fails nav atrasts !!!")) +
                         u'\n' + f);
                return;
            }
            // Quantities come in thousandths and sums in hundredths: 2500 and 399 are read as 2.5
            // and 3.99.
            nolasit(f, [](const QByteArray& b, const QString& n) { return LasitOptima2Txt(b, n); });
            break;
        }
        case 16: {
            piezime = QStringLiteral("NO QURION");
            // the department's register code is one argument of the tool
            const QString kods =
                db::scalarValue(c,
                                QStringLiteral("SELECT D.KODS FROM O_PAVOUT P JOIN N_DEPART D ON D.ISN = "
                                               "P.ISNODALA WHERE P.ISN = :P"),
                                {{"P", pavadzime}})
                    .toString()
                    .trimmed();
            KasesRiksPalaist(mape, bat, {kods});
            // Lines whose first field isn't 1 are passed over. An eight-character article starting
            // with 2300 keeps its last four characters, so 23000457 is looked up as 0457.
            nolasit(fails(QStringLiteral("FromQurion.TXT")),
                    [](const QByteArray& b, const QString& n) { return LasitQurion(b, n); });
            break;
        }
        case 12: {
            piezime = QStringLiteral("NO CHD POS");
            // Cuts the article to 25 characters for the lookup and books goods whose IMPPOSCENA0
            // is T at price 0.
            m = KasesMeklesana::PosArtikuli;
            if (!chdPosKomandas(c, pavadzime, mape, false, v)) return;
            nolasit(fails(QStringLiteral("NOKASE.TXT")),
                    [](const QByteArray& b, const QString& n) { return LasitCHDPos(b, n); });
            break;
        }
        // These three work by a handshake: command.run names the batch to carry out, the tool is
        // started, and the file's disappearance says the work is done. The sales file is read
        // after that, so a half-written one isn't taken.
        case 6:
        case 17:
        case 11: {
            // the CHD registers' lines carry no log row
            piezime = veids == 11 ? QStringLiteral("NO SAMS 4 S") : QString();
            // Must be in place before the tool starts, since the loop below would otherwise find
            // no file and go straight on to reading.
            const QString komanda = fails(QStringLiteral("command.run"));
            // written whole and put in place: the tool never reads half a command
            if (!RakstitKasesFailu(komanda, {rezims == 2 ? QStringLiteral("RECEIVE_Z_C.BAT")
                                                         : QStringLiteral("RECEIVE_X_C.BAT")}))
                throw core::Error(QStringLiteral("Nevar ierakstīt failu %1").arg(komanda));
            KasesRiksPalaist(mape, bat);
            const QString gaida = TranslateLine(QStringLiteral("TNoKases"), QStringLiteral("Sams4ImportM2"),
                                                QStringLiteral("Kases lasīšanas process ..."));
            // An elapsed timer, not the wall clock, so a change of the workstation's time doesn't
            // shorten or lengthen the wait.
            QElapsedTimer t;
            t.start();
            while (QFileInfo::exists(komanda)) {
                if (v.statuss) v.statuss(gaida);
                // Without a `turpinat` callback the wait ends by the file's disappearance or by
                // the time limit.
                const bool atcelts = v.turpinat && !v.turpinat();
                // Widened before multiplying: a setting of 3000000 seconds is 3000000000
                // milliseconds, more than an int holds.
                if (atcelts || t.elapsed() > qint64(s.gaidit) * 1000) {
                    // Clears the waiting text, as the normal end of the loop does below; otherwise
                    // it would stay on the window.
                    if (v.statuss) v.statuss(QString());
                    zina(v, atcelts
                                ? QStringLiteral("Kases lasīšana atcelta, nekas nav iegrāmatots.")
                                : QStringLiteral("Kases programma %1 sekundēs nepabeidza darbu, nekas nav "
                                                 "iegrāmatots.")
                                      .arg(s.gaidit));
                    return;
                }
                // the program's one pause, then the window's clicks (the cancel among them)
                rakstitaji::Pauze()(50);
                ui::pump();
            }
            if (v.statuss) v.statuss(QString());
            // The layouts differ even where the file name is the same. Kind 6 wants exactly three
            // fields, the sum in hundredths before the quantity in thousandths; kind 17 wants at
            // least four, the quantity before the sum, both unscaled. Swapping the two readers
            // would mix up sums and quantities.
            if (veids == 11)
                nolasit(fails(QStringLiteral("PAY.TXT")),
                        [](const QByteArray& b, const QString& n) { return LasitSams4(b, n); });
            else if (veids == 6)
                nolasit(fails(QStringLiteral("PAY.CSV")),
                        [](const QByteArray& b, const QString& n) { return LasitCHD5010(b, n); });
            else
                nolasit(fails(QStringLiteral("PAY.CSV")),
                        [](const QByteArray& b, const QString& n) { return LasitCHDEcro(b, n); });
            break;
        }
        }
    } catch (const core::Error& e) {
        // a file that is missing, too large or not of its format: nothing is booked
        zina(v, e.message());
        return;
    }
    const QString vards = QFileInfo(cels).fileName();
    // Ends before the booking is started, so a file without sales gets no mark.
    if (p.empty()) {
        zina(v,
             QStringLiteral("Failā %1 nav neviena pārdošanas ieraksta; nekas nav iegrāmatots.").arg(vards));
        return;
    }

    // Declared outside the callback, which fills it, because the reports below need it after the
    // booking has ended.
    KasesRezultats r;
    const auto [pirma, pedeja] = teksts ? KasesPirmaUnPedejaRinda(baiti) : std::pair<QString, QString>();
    try {
        // False means the callback's result is not to be used, so the run ends without further
        // reports.
        if (!KasesGramatotVienreiz(c, pavadzime, veids, KasesFailaZime(vards, baiti, pirma, pedeja), v,
                                   [&](const std::function<void()>& zimet) {
                                       // The writer calls `zimet` inside its own unit, and again
                                       // on each retry after a lock conflict, so the mark lasts
                                       // exactly when the rows do. The line's price is without
                                       // tax: a sum of 2.42 for quantity 2 at 21 percent gives
                                       // 2.42 / 2 / 1.21 = 1.00.
                                       r = GramatotPardosanas(c, v.lietotajs, pavadzime, p, m, piezime,
                                                              v.statuss, zimet);
                                   }))
            return;
    } catch (const core::Error& e) {
        // Reached among others when the user lacks the right, the waybill is blocked or it has no
        // header; the writer checks these before its first row.
        zina(v, e.message());
        return;
    }
    // The writer stops at the first sale that fails but commits the rows before it. If the third
    // of five known articles fails, two rows stay on the waybill, and the text gives that count
    // and the failing article.
    if (!r.kluda.isEmpty() && v.kluda)
        v.kluda(tags,
                QStringLiteral("Failu %1 neizdevās iegrāmatot līdz galam: %2 (artikuls %3). Iegrāmatotas "
                               "%4 rindas; pārbaudiet pavadzīmi pirms kases nolasīšanas vēlreiz.")
                    .arg(vards, r.kluda, r.kludasArtikuls)
                    .arg(r.gramatotas));
    // Sent after the booking, as a notice; the count is of sales read, which can be more than the
    // rows booked.
    if (teksts && KasesBezBeigam(baiti)) zina(v, KasesNepabeigtaRinda(vards, int(p.size())));
    // Appended to the day's file, so an earlier run's lines stay. The viewer opens when the write
    // succeeded, even if the booking stopped partway.
    if (!r.nezinamas.isEmpty() && PierakstitNezinamasPardosanas(mape, r.nezinamas, v.sodien))
        RaditNeiegajusoSarakstu(mape, v.sodien);
}
