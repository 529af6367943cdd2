/*
 * Writes waybills and their lines to an XLSX workbook with two sheets, HEAD and DETAIL.
 * EksportetPavadzimesXLSX works out the path with UzDisketesFails, checks the selection, declares
 * the columns and then runs one query for headers and one for lines. Both queries use the same
 * filter, either the marked keys or a period with extra conditions, and this keeps the two sheets
 * matched through HEAD.ISN and DETAIL.ISPAVADZ. The result is the file's path on success and an
 * empty string after a failure that has already been reported to the user.
 */
#include "documents/izrakstisana/importi/UzDisketesDati.h"

#include "common/data/Vaicajumi.h"
#include "common/output/Excelexport.h"
#include "common/stock/Cenas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QHash>
#include <QPair>
#include <QStringList>

namespace {

// The marked keys as a list of integers for IN (…); anything else in the text is refused.
QString uzdAtslegas(const QString& teksts) {
    // Each part is parsed and written back from the integer, so nothing but numbers reaches the
    // SQL text. "12, 7,,9" gives "12,7,9": blanks are trimmed and empty parts skipped. "12;7" is
    // refused, and so is a number too large for an int.
    QStringList out;
    for (const QString& k : teksts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = k.trimmed().toInt(&ok);
        if (!ok) throw core::Error(QStringLiteral("Nederīga pavadzīmes atslēga: \"%1\"").arg(k.trimmed()));
        out.append(QString::number(v));
    }
    // A text of commas alone passes the caller's test for being non-empty yet holds no key;
    // stopping here avoids an empty IN(), which is not valid SQL.
    if (out.isEmpty()) throw core::Error(QStringLiteral("Nav iezīmētu pavadzīmju"));
    return out.join(QLatin1Char(','));
}

// QString::number writes a decimal point whatever the system's locale. Fifteen significant digits
// hide binary rounding noise: 0.1 + 0.2 comes out as "0.3", not as 0.30000000000000004.
QString uzdSkaitlis(double v) {
    return QString::number(v, 'g', 15);
}
// A null date in the database becomes an empty text and not a made-up date.
QString uzdDatums(const QDateTime& d) {
    return d.isValid() ? d.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace

// Keeps only the folder of the given path and puts the fixed file name in it: "C:\Dati\vecs.xlsx"
// gives "C:/Dati/PAVADZIMES.XLSX". What follows the last slash counts as a file name, so a folder
// has to end with a slash to be kept whole. A text without a slash falls back to the default
// output folder.
QString UzDisketesFails(const QString& katalogs) {
    QString t = katalogs;
    t.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = t.lastIndexOf(QLatin1Char('/'));
    const QString mape = slash > 0 ? t.left(slash) : slash == 0 ? QStringLiteral("/") : QString();
    return QDir(mape.isEmpty() ? DokumentuIzvade::Katalogs() : mape)
        .filePath(QStringLiteral("PAVADZIMES.XLSX"));
}

QString EksportetPavadzimesXLSX(db::Connection& c, const UzDisketesIestatijumi& p) {
    // Kind 1 exports from O_PAVOUT and its lines O_PRCOUT; any other value exports from O_PARPAV
    // and O_PARPRC.
    const bool izsniegtas = p.DokumentuVeids == 1;
    const QString cels = UzDisketesFails(p.Katalogs);
    // Shows the message and returns an empty path, so that a failed write can be reported and
    // ended with a single return netiks().
    auto netiks = [] {
        DokumentuIzvade::Zinojums(DokumentuIzvade::TranslateLine(QStringLiteral("UzDisketes"),
                                                                 QStringLiteral("BtNewClick1"),
                                                                 QStringLiteral("Fails netiks veidots!!!")));
        return QString();
    };
    try {
        // Marked waybills take precedence: when there are any, the period and the extra conditions
        // are left out of both queries. A text of blanks alone counts as nothing marked.
        const bool iezimetas = !p.IezimetasPavadzimes.trimmed().isEmpty();
        const QString atslegas = iezimetas ? uzdAtslegas(p.IezimetasPavadzimes) : QString();
        const QString tabula = izsniegtas ? QStringLiteral("O_PAVOUT") : QStringLiteral("O_PARPAV");
        // checked before anything is written; the selection names columns of the header table, qualified so
        // the lines' join reads them too
        const QString atlase =
            iezimetas ? QString() : p.AtlasesNosacijumi.sql(db::ColumnList::ofTable(c, tabula));
        // The joining AND is added only when there is a condition, so the text can be appended to
        // either WHERE as it is.
        const QString atlasesUn = atlase.isEmpty() ? QString() : QStringLiteral(" AND ") + atlase;

        TExcelExport x(cels);
        // The columns of both sheets are declared before any row is written. The loops further
        // down address cells by these names, so a column added or renamed here needs the same
        // change in its SetValue call.
        x.NewSheet(QStringLiteral("HEAD"));
        x.AddColumn(QStringLiteral("ISN"), 3);
        for (const char* k : {"DATUMS", "NR_PAVADZ", "KLIENTS", "REG_NR", "PVN_KODS"})
            x.AddColumn(QString::fromLatin1(k), 1);
        for (const char* k : {"CITAS_IZM", "CITAS_18", "PIECENOJ"})
            x.AddColumn(QString::fromLatin1(k), 6);
        x.AddColumn(QStringLiteral("APM_LIDZ"), 1);
        x.AddColumn(QStringLiteral("PVN_REVERSS"), 1);
        x.NewSheet(QStringLiteral("DETAIL"));
        x.AddColumn(QStringLiteral("ISN_PRECE"), 3);
        x.AddColumn(QStringLiteral("ISPAVADZ"), 3);
        for (const char* k : {"PARD_CENA", "IEP_CENA", "DAUDZUMS", "NODOKLIS", "PIECENOJ"})
            x.AddColumn(QString::fromLatin1(k), 6);
        x.AddColumn(QStringLiteral("ISSERTIF"), 3);
        for (const char* k : {"SERTIFIKATS", "GNOS", "ARTIKULS", "ARTIKULS2", "ARTIKULS3", "ARTIKULS4",
                              "ARTIKULS5", "MERVIENIBA", "VALUTA"})
            x.AddColumn(QString::fromLatin1(k), 1);
        x.AddColumn(QStringLiteral("VAL_KURSS"), 6);

        // The organisation's own name, registration number and tax number are read once, from the
        // first row of N_ISI, and repeated in each HEAD row. Without such a row the three cells
        // stay empty.
        db::Query isi(c, QStringLiteral("SELECT ISIORGNOS, ISIREGNR, ISINOD_NR FROM N_ISI"));
        isi.open();
        const QString orgNos = isi.eof() ? QString() : isi.field(u"ISIORGNOS").asString();
        const QString regNr = isi.eof() ? QString() : isi.field(u"ISIREGNR").asString();
        const QString pvnNr = isi.eof() ? QString() : isi.field(u"ISINOD_NR").asString();
        isi.close();

        // Both variants return the same column names, so one loop can read either. O_PARPAV
        // supplies constants for what this export does not take from it: zeros for the three
        // amounts, 'F' for PVN_REVERSS and its own date as APM_LIDZ.
        QString sql =
            izsniegtas
                ? QStringLiteral("SELECT ISN, DATUMS, NR_PAVADZ, CITAS_IZM, CITAS_18, PIECENOJ, APM_LIDZ, "
                                 "O_PAVOUT.PVN_REVERSS FROM O_PAVOUT ")
                : QStringLiteral("SELECT ISN, DATUMS, NR_PAVADZ, 0 CITAS_IZM, 0 CITAS_18, 0 PIECENOJ, "
                                 "DATUMS APM_LIDZ, 'F' PVN_REVERSS FROM O_PARPAV ");
        // The keys are joined into the text because their number varies; uzdAtslegas has already
        // reduced them to integers.
        if (iezimetas)
            sql += QStringLiteral(" WHERE ISN IN(") + atslegas + QLatin1Char(')');
        else
            sql +=
                QStringLiteral(" WHERE %1.DATUMS BETWEEN :DATUMSNO AND :DATUMSLIDZ").arg(tabula) + atlasesUn;
        db::Query galvas(c, sql);
        // The date parameters exist only in the period variant of the text, so they are set under
        // the same test that built it. BETWEEN includes both end dates. The sql() text of the
        // conditions carries no values; bind supplies them.
        if (!iezimetas) {
            galvas.setParam(u"DATUMSNO", p.DatumsNo).setParam(u"DATUMSLIDZ", p.DatumsLidz);
            p.AtlasesNosacijumi.bind(galvas);
        }
        galvas.open();
        x.NewSheet(QStringLiteral("HEAD"));
        for (; !galvas.eof(); galvas.next()) {
            x.SetValue(QStringLiteral("ISN"), QString::number(galvas.field(u"ISN").asInt64()));
            x.SetValue(QStringLiteral("DATUMS"), uzdDatums(galvas.field(u"DATUMS").asDateTime()));
            x.SetValue(QStringLiteral("NR_PAVADZ"), galvas.field(u"NR_PAVADZ").asString());
            x.SetValue(QStringLiteral("KLIENTS"), orgNos);
            x.SetValue(QStringLiteral("REG_NR"), regNr);
            x.SetValue(QStringLiteral("PVN_KODS"), pvnNr);
            x.SetValue(QStringLiteral("CITAS_IZM"), uzdSkaitlis(galvas.field(u"CITAS_IZM").asDouble()));
            x.SetValue(QStringLiteral("CITAS_18"), uzdSkaitlis(galvas.field(u"CITAS_18").asDouble()));
            x.SetValue(QStringLiteral("PIECENOJ"), uzdSkaitlis(galvas.field(u"PIECENOJ").asDouble()));
            x.SetValue(QStringLiteral("APM_LIDZ"), uzdDatums(galvas.field(u"APM_LIDZ").asDateTime()));
            x.SetValue(QStringLiteral("PVN_REVERSS"), galvas.field(u"PVN_REVERSS").asString());
            // A row that cannot be written stops the export at once with the message and an empty
            // path.
            if (!x.InsertLineToSheet(QStringLiteral("HEAD"))) return netiks();
        }
        galvas.close();

        // As with the headers, both variants give the same field names, with constants where
        // O_PARPRC has no counterpart. For O_PRCOUT the purchase price is read only when
        // AriIepCenas is set; otherwise the column stays in place with 0.00. The joins are inner
        // ones, so a line whose goods are not found in N_KLPREC does not appear in DETAIL.
        QString rsql =
            izsniegtas
                ? QStringLiteral(
                      "SELECT O_PRCOUT.ISN, O_PRCOUT.ISPAVOUT, O_PRCOUT.ISPRECE, O_PRCOUT.CENA PARD_CENA, ") +
                      (p.AriIepCenas ? QStringLiteral(" O_PRCOUT.IEP_CENA IEP_CENA, ")
                                     : QStringLiteral(" 0.00 IEP_CENA, ")) +
                      QStringLiteral(
                          " O_PRCOUT.DAUDZUMS, O_PRCOUT.NODOKLIS, O_PRCOUT.PIECENOJ, O_PRCOUT.ISSERTIF, "
                          "N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, N_KLPREC.MERVIENIBA, "
                          "N_KLPREC.ARTIKULS3, N_KLPREC.ARTIKULS4, N_KLPREC.ARTIKULS5, O_PAVOUT.PAVADZ_VAL, "
                          "O_PAVOUT.DATUMS, O_PAVOUT.PVN_REVERSS FROM O_PRCOUT, N_KLPREC, O_PAVOUT WHERE "
                          "O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT AND O_PRCOUT.ISPRECE = N_KLPREC.ISN ")
                : QStringLiteral(
                      "SELECT O_PARPRC.ISN, O_PARPAV.ISN ISPAVOUT, O_PARPRC.ISPRECE, O_PARPRC.PARD_CENA, "
                      "O_PARPRC.CENA IEP_CENA, O_PARPRC.DAUDZUMS, O_PARPRC.NODOKLIS, 0 PIECENOJ, "
                      "O_PARPRC.ISSERTIF, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS2, "
                      "N_KLPREC.MERVIENIBA, N_KLPREC.ARTIKULS3, N_KLPREC.ARTIKULS4, N_KLPREC.ARTIKULS5, "
                      "CAST(' ' AS VARCHAR(3)) PAVADZ_VAL, O_PARPAV.DATUMS, 'F' PVN_REVERSS FROM O_PARPRC, "
                      "N_KLPREC, O_PARPAV WHERE O_PARPAV.ISN = O_PARPRC.ISPARVPAV AND O_PARPRC.ISPRECE = "
                      "N_KLPREC.ISN ");
        // This repeats the header query's choice of filter on the joined tables. The two must be
        // changed together, or DETAIL would hold lines whose waybill is missing from HEAD, or the
        // other way round.
        if (iezimetas)
            rsql += (izsniegtas ? QStringLiteral(" AND O_PRCOUT.ISPAVOUT IN(")
                                : QStringLiteral(" AND O_PARPRC.ISPARVPAV IN(")) +
                    atslegas + QLatin1Char(')');
        else
            rsql +=
                QStringLiteral(" AND %1.DATUMS BETWEEN :DATUMSNO AND :DATUMSLIDZ").arg(tabula) + atlasesUn;
        db::Query rindas(c, rsql);
        // This is a separate query, so the dates and the conditions have to be bound again;
        // nothing carries over from galvas.
        if (!iezimetas) {
            rindas.setParam(u"DATUMSNO", p.DatumsNo).setParam(u"DATUMSLIDZ", p.DatumsLidz);
            p.AtlasesNosacijumi.bind(rindas);
        }
        rindas.open();
        x.NewSheet(QStringLiteral("DETAIL"));
        // read once per currency and date, and per certificate, not once per line
        QHash<QPair<QString, QDate>, double> kursi;
        // Only certificates with a key of 2 or more are looked up and stored here.
        QHash<int, QString> sertifikati;
        for (; !rindas.eof(); rindas.next()) {
            // Each line carries the rate of its own waybill's currency on its own date.
            const QPair<QString, QDate> kursaAtsl(rindas.field(u"PAVADZ_VAL").asString().trimmed(),
                                                  rindas.field(u"DATUMS").asDate());
            // Twenty lines in one currency on one date cause a single call of ValutasKurss. A rate
            // of 0 is stored as 1, so VAL_KURSS never receives a zero that would wipe out a
            // multiplied amount.
            auto ki = kursi.find(kursaAtsl);
            if (ki == kursi.end()) {
                const double k = ValutasKurss(c, kursaAtsl.first, kursaAtsl.second);
                ki = kursi.insert(kursaAtsl, k == 0 ? 1 : k);
            }
            const double kurss = *ki;
            const int sertifikats = rindas.field(u"ISSERTIF").asInt();
            // Keys 0 and 1 leave the SERTIFIKATS cell empty without a query. Testing with contains
            // also remembers a certificate whose name came back empty, so it is not asked for
            // again.
            if (sertifikats >= 2 && !sertifikati.contains(sertifikats))
                sertifikati.insert(sertifikats, GetNotUseString(c, QStringLiteral("N_SERTIF"), sertifikats,
                                                                QStringLiteral("GNOS")));
            // ISN_PRECE takes the key of the line itself, not ISPRECE, the key of the goods.
            x.SetValue(QStringLiteral("ISN_PRECE"), QString::number(rindas.field(u"ISN").asInt64()));
            x.SetValue(QStringLiteral("ISPAVADZ"), QString::number(rindas.field(u"ISPAVOUT").asInt64()));
            x.SetValue(QStringLiteral("PARD_CENA"), uzdSkaitlis(rindas.field(u"PARD_CENA").asDouble()));
            x.SetValue(QStringLiteral("IEP_CENA"), uzdSkaitlis(rindas.field(u"IEP_CENA").asDouble()));
            x.SetValue(QStringLiteral("DAUDZUMS"), uzdSkaitlis(rindas.field(u"DAUDZUMS").asDouble()));
            x.SetValue(QStringLiteral("NODOKLIS"), uzdSkaitlis(rindas.field(u"NODOKLIS").asDouble()));
            x.SetValue(QStringLiteral("PIECENOJ"), uzdSkaitlis(rindas.field(u"PIECENOJ").asDouble()));
            x.SetValue(QStringLiteral("ISSERTIF"), QString::number(sertifikats));
            x.SetValue(QStringLiteral("SERTIFIKATS"),
                       sertifikats < 2 ? QString() : sertifikati.value(sertifikats));
            // These sheet columns are named exactly like the query's fields, so one name serves
            // for reading and writing. A field with another name needs a SetValue line of its own.
            for (const char* k :
                 {"GNOS", "ARTIKULS", "ARTIKULS2", "ARTIKULS3", "ARTIKULS4", "ARTIKULS5", "MERVIENIBA"})
                x.SetValue(QString::fromLatin1(k), rindas.field(QString::fromLatin1(k)).asString());
            x.SetValue(QStringLiteral("VALUTA"),
                       izsniegtas ? rindas.field(u"PAVADZ_VAL").asString() : QStringLiteral(" "));
            x.SetValue(QStringLiteral("VAL_KURSS"), uzdSkaitlis(kurss));
            if (!x.InsertLineToSheet(QStringLiteral("DETAIL"))) return netiks();
        }
        rindas.close();
        // The path is returned only after Close has succeeded, so a non-empty result means that
        // the workbook was finished.
        if (!x.Close()) return netiks();
        return cels;
    } catch (const std::exception& e) {
        // core::Error carries its text as a QString; other exceptions offer only what(), which is
        // decoded from the system's local 8-bit encoding. The errors thrown by uzdAtslegas arrive
        // here too, so a bad key list ends in a message and an empty path, not in an exception for
        // the caller.
        const auto* ce = dynamic_cast<const core::Error*>(&e);
        DokumentuIzvade::MyErrorHandle(
            QStringLiteral("TUzDisketes::BtNewClick"),
            DokumentuIzvade::TranslateLine(QStringLiteral("TUzDisketes"), QStringLiteral("BtNewClickM1"),
                                           QStringLiteral("Datu sagatavošana nenotika korekti !!!")) +
                QLatin1Char(' ') + (ce ? ce->message() : QString::fromLocal8Bit(e.what())));
        return {};
    }
}
