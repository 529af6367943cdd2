/*
 * Turns the period's waybill lines into three text files and uploads them over SFTP. Each file has
 * its own grouped query built on the shared joins in kNoKa; Periods binds the dates and Rakstit
 * runs the query and writes the rows. The paths come back in a fixed order, and SutitNielsenFailus
 * takes that list as it is. The two halves share no state, so files must be written before they
 * are sent.
 */
#include "exchange/nielsen/NielsenFaili.h"

#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The joins every file shares: a line counts only with its goods, their group and the waybill's
// department; the period is whole days, as a waybill's DATUMS may carry a time of day.
const QString kNoKa = QStringLiteral(
    " FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN JOIN N_KLPREC ON N_KLPREC.ISN = "
    "O_PRCOUT.ISPRECE JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA JOIN N_DEPART ON N_DEPART.ISN = "
    "O_PAVOUT.ISNODALA %1 WHERE COALESCE(N_DEPART.NIELSEN_NESUTIT, 0) = 0 AND O_PAVOUT.DATUMS >= :DAT_NO "
    "AND O_PAVOUT.DATUMS < :DAT_PEC");

// A value as the files carry it: a whole number plainly, a fraction in the shortest general form with
// the program's separator, NULL empty, a text as it is.
QString Vertiba(const db::Field& f) {
    // NULL is tested first and gives an empty text, so its separators still stand and the later
    // columns keep their places.
    const db::Value v = f.value();
    if (v.isNull()) return {};
    if (v.isDouble()) return core::shortestText(v.toDouble());
    return v.toString();
}

// Opens the query itself, so every parameter must be bound before the call. The whole content is
// gathered in memory and the file is touched only afterwards, which is why a stop raised in the
// row loop leaves an older file alone. With no rows the file holds just its header.
void Rakstit(const QString& cels, const QString& galva, db::Query& q, int kolonnas, bool beiguZime,
             ui::IProgress& gaita) {
    QByteArray dati = core::toCp1257(galva) + "\r\n";
    for (q.open(); !q.eof(); q.next()) {
        gaita.tick();
        QStringList r;
        for (int i = 0; i < kolonnas; ++i)
            r << Vertiba(q.field(i));
        // beiguZime closes each row with one more '|', making "5|Name|Address|" of three columns;
        // the header brings its own in its text.
        dati += core::toCp1257(r.join(u'|') + (beiguZime ? QStringLiteral("|") : QString())) + "\r\n";
    }
    q.close();
    QSaveFile f(cels);
    // QSaveFile writes to a temporary file and commit() puts it in place of the old one. A failed
    // open, a short write or a failed commit all end in the throw, and an uncommitted file is
    // discarded.
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size() || !f.commit())
        throw core::Error(QStringLiteral("Nevar ierakstīt failu %1: %2").arg(cels, f.errorString()));
}

// The end is exclusive: for a last day of 12.05. DAT_PEC is 13.05. 00:00, so a waybill of 12.05.
// at 23:30 counts and one at midnight does not.
void Periods(db::Query& q, const NielsenDarbs& d) {
    q.setParam(u"DAT_NO", QDateTime(d.no, QTime(0, 0)));
    q.setParam(u"DAT_PEC", QDateTime(d.lidz.addDays(1), QTime(0, 0)));
}

} // namespace

// Only the first day decides the names, so a repeated run for the same week replaces its files.
// The order must match the indexes RakstitNielsenFailus uses: sales, barcodes, departments.
QStringList NielsenFailuVardi(const QDate& no) {
    const QString nedela = QStringLiteral("_%1_%2.TXT").arg(no.weekNumber()).arg(no.year());
    return {QStringLiteral("ZOVADE") + nedela, QStringLiteral("EAN") + nedela,
            QStringLiteral("NODALAS") + nedela};
}

QStringList RakstitNielsenFailus(db::Connection& c, const NielsenDarbs& d, ui::IProgress& gaita) {
    QStringList celi;
    for (const QString& v : NielsenFailuVardi(d.no))
        celi << QDir(d.mape).filePath(v);

    // Ties the selection's ISNODALA to the waybill's column, so that the condition works inside
    // the joined query.
    db::ColumnList kolonnas;
    kolonnas.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"));
    // an empty VAT rate or mark-up counts as none, as an empty discount does: the line stays in the sum
    db::Query pardosana(
        c, QStringLiteral(
               "SELECT O_PRCOUT.ISPRECE, N_KLPREC.GNOS AS PRECE, PK.GNOS AS PIEGADAT, N_KLPREC.LITRAZA, "
               "N_PRGRUP.GNOS AS PR_GRUPA, N_KLPREC.ISPRGRUPA, SUM(O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * "
               "(1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / 100) * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * "
               "(1.00 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100.00)) AS SUMMA, SUM(O_PRCOUT.DAUDZUMS) AS "
               "DAUDZUMS, O_PAVOUT.ISNODALA, N_DEPART.TIRDZNADR AS ADRESE") +
               kNoKa.arg(QStringLiteral("LEFT JOIN N_KLIENT PK ON PK.ISN = N_KLPREC.ISPRKLIENT")) +
               d.nodalas.andSql(kolonnas) +
               QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE, N_KLPREC.GNOS, N_KLPREC.ISPRKLIENT, PK.GNOS, "
                              "N_KLPREC.LITRAZA, N_PRGRUP.GNOS, N_KLPREC.ISPRGRUPA, O_PAVOUT.ISNODALA, "
                              "N_DEPART.TIRDZNADR"));
    // The condition's text is already in the SQL through andSql, so its values have to be bound to
    // this same query as well as the dates.
    Periods(pardosana, d);
    d.nodalas.bind(pardosana);
    Rakstit(celi[0],
            QStringLiteral("ZOVADE_ID|ZOVADE NOSAUKUMS|PIEGĀDĀTĀJA NOSAUKUMS|ZOVADE TILPUMS|ZOVADE GRUPAS "
                           "NOSAUKUMS|ZOVADE GRUPAS KODS|SUMMA|DAUDZUMS|NODAĻAS KODS|NODAĻAS ADRESE|"),
            pardosana, 10, false, gaita);

    // No extra join is needed, so %1 is filled with nothing. Grouping folds the many sale lines of
    // one article into a single row.
    db::Query kodi(
        c, QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS3, "
                          "N_KLPREC.ARTIKULS4, N_KLPREC.ARTIKULS5, N_KLPREC.ARTIKULS6, N_KLPREC.ARTIKULS7") +
               kNoKa.arg(QString()) +
               QStringLiteral(" GROUP BY N_KLPREC.ISN, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, "
                              "N_KLPREC.ARTIKULS3, N_KLPREC.ARTIKULS4, N_KLPREC.ARTIKULS5, "
                              "N_KLPREC.ARTIKULS6, N_KLPREC.ARTIKULS7"));
    Periods(kodi, d);
    Rakstit(
        celi[1],
        QStringLiteral("ZOVADE_ID|1. ARTIKULS|2. ARTIKULS|3. ARTIKULS|4. ARTIKULS|5. ARTIKULS|6. ARTIKULS|7. "
                       "ARTIKULS|"),
        kodi, 8, false, gaita);

    // Lists departments that had sales in the period, one row each, not the whole department
    // table.
    db::Query nodalas(
        c, QStringLiteral("SELECT O_PAVOUT.ISNODALA, N_DEPART.GNOS, N_DEPART.TIRDZNADR AS ADRESE") +
               kNoKa.arg(QString()) +
               QStringLiteral(" GROUP BY O_PAVOUT.ISNODALA, N_DEPART.GNOS, N_DEPART.TIRDZNADR"));
    Periods(nodalas, d);
    // The count must equal the columns selected above; here the rows end with '|' as the header
    // does.
    Rakstit(celi[2], QStringLiteral("NODAĻAS ID|NODAĻAS NOSAUKUMS|NODAĻAS ADRESE|"), nodalas, 3, true, gaita);
    return celi;
}

// The folder keeps its leading slash: "sftp.example.com/in/weekly" gives "sftp.example.com" and
// "/in/weekly". Without a slash the whole text is the host and the folder stays empty.
NielsenVieta NielsenVietaNo(const QString& teksts) {
    const QString t = teksts.trimmed();
    const qsizetype i = t.indexOf(u'/');
    if (i < 0) return {t, {}};
    return {t.left(i), t.mid(i)};
}

void SutitNielsenFailus(const QString& vieta, const QString& lietotajs, const QString& parole,
                        const QString& atslega, const QStringList& faili, ui::IProgress& gaita) {
    const NielsenVieta v = NielsenVietaNo(vieta);
    net::SftpSettings s;
    // A port written in the host wins over kNielsenPorts.
    net::setHostAndPort(s, v.host, kNielsenPorts);
    s.user = lietotajs;
    s.password = parole;
    s.hostKeySha256 = atslega;
    const net::SftpClient k(s);
    gaita.setRange(int(faili.size()));
    for (const QString& f : faili) {
        // Asked before each upload, so a stop never cuts a file in half; those already sent stay
        // on the server.
        gaita.check();
        gaita.line(QFileInfo(f).fileName());
        // The remote name is the bare file name, without the local folder.
        k.put(f, v.mape, QFileInfo(f).fileName());
        gaita.step();
    }
}
