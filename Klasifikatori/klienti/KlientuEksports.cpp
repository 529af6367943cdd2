/*
 * Writes clients, structural units and automatic-invoice templates from the database into
 * workbooks in a given folder, and prepares the query for a client's template report. The two
 * plain table exports share keEksports, which takes its column list from the database's own
 * catalogue. The invoice export builds its sheet cell by cell and pairs query fields with sheet
 * columns by position, so its SELECT and keAutoKolonnas have to change together. The exports
 * return the file's path, or an empty string when the writer reports failure.
 */
#include "Klasifikatori/klienti/KlientuEksports.h"
#include "common/output/Excelexport.h"
#include "common/output/Faili.h"
#include "platform/db/Query.h"
#include <QDir>
#include <QFile>
#include <iterator>

namespace {

// The table's columns in their order, without the secrets that never leave the database.
QString keKolonnas(db::Connection& c, const QString& tabula) {
    // The catalogue stores names padded with blanks. Without TRIM the comparisons below would not
    // match and the padding would end up in the column list.
    db::Query q(
        c, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME=:T "
                          "ORDER BY RDB$FIELD_POSITION"));
    q.setParam(u"T", tabula);
    QStringList k;
    for (q.open(); !q.eof(); q.next()) {
        const QString n = q.field(0).asString();
        if (n != QLatin1String("FTP_USERPASW") && n != QLatin1String("PINKODS")) k << n;
    }
    return k.join(QLatin1Char(','));
}

// Removes an earlier file of the same name before writing, so a failed export does not leave old
// data under the expected name. The table name goes into the statement as text, because a table
// cannot be a query parameter.
QString keEksports(db::Connection& c, const QString& mape, const char* tabula, const char* fails) {
    const QString cels = QDir(mape).filePath(QLatin1String(fails));
    QFile::remove(cels);
    // the table names are fixed by the two callers
    if (!OutputToXLSX(c, cels,
                      QStringLiteral("SELECT %1 FROM %2 ORDER BY ISN")
                          .arg(keKolonnas(c, QLatin1String(tabula)), QLatin1String(tabula))))
        return {};
    return cels;
}

} // namespace

QString KlientiUzXLS(db::Connection& c, const QString& mape) {
    return keEksports(c, mape, "N_KLIENT", "Klienti.XLS");
}

QString StrukturvienibasUzXLSX(db::Connection& c, const QString& mape) {
    return keEksports(c, mape, "N_KL_STRV", "KlientuStrukturvienibas.XLSX");
}

namespace {
// The workbook's columns in order with the writer's type: 1 text, 3 integer, 6 number.
struct KeAutoKolonna {
    const char* vards;
    int veids;
};
// The order must equal the first fifteen fields of the SELECT in AutoRekiniUzXLSX, with CENA last,
// because that function finds the price by the position of the last entry. The dates are text
// here, since keVertiba formats them.
constexpr KeAutoKolonna keAutoKolonnas[] = {{"LIGUMA_NR", 1},
                                            {"DAT_NO", 1},
                                            {"DAT_LIDZ", 1},
                                            {"KLIENTA_KODS", 1},
                                            {"KLIENTA_NOSAUKUMS", 1},
                                            {"KLIENTA_REG_NR", 1},
                                            {"KONSIGN_DIENAS", 3},
                                            {"STRV_ADRESE", 1},
                                            {"ZOVADE_ISN", 3},
                                            {"ARTIKULS", 1},
                                            {"ARTIKULS6", 1},
                                            {"ARTIKULS7", 1},
                                            {"ZOVADE_NOSAUKUMS", 1},
                                            {"DAUDZUMS", 6},
                                            {"CENA", 6}};

// A time of midnight counts as no time: 5 March 2024 00:00 gives 05.03.2024, while 14:30 on that
// day gives 05.03.2024 14:30:00.
QString keVertiba(const db::Field& f) {
    const db::Value v = f.value();
    if (v.isDateTime()) {
        const QDateTime d = f.asDateTime();
        return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd.MM.yyyy"))
                                       : d.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    return f.asString();
}
} // namespace

QString AutoRekiniUzXLSX(db::Connection& c, const QString& mape) {
    const QString cels = QDir(mape).filePath(QStringLiteral("AutoRekini.XLSX"));
    QString menesi;
    // Each piece starts with its own comma, so the twelve month fields can follow A.CENA directly
    // in the SELECT.
    for (int m = 1; m <= 12; ++m)
        menesi += QStringLiteral(", A.MENESIS_%1").arg(m);
    // The inner joins drop a template whose client, unit or goods row is missing. COALESCE lets a
    // template with a null DEL_FLAG through as not deleted.
    db::Query q(c,
                QStringLiteral("SELECT K.LIGNR, A.DAT_NO, A.DAT_LIDZ, K.IDKODS, K.GNOS, K.REGNR, K.KONSIGN, "
                               "S.ADRESE, P.ISN, P.ARTIKULS, P.ARTIKULS6, P.ARTIKULS7, P.GNOS, A.DAUDZUMS, "
                               "A.CENA%1 FROM O_AUTOREKINI A JOIN N_KLIENT K ON K.ISN=A.ISKLIENT "
                               "JOIN N_KL_STRV S ON S.ISN=A.ISKLSTRV JOIN N_KLPREC P ON P.ISN=A.ISPRECE "
                               "WHERE COALESCE(A.DEL_FLAG, 0)=0")
                    .arg(menesi));
    // Opened before the old workbook is removed, so if opening throws, the earlier file is still
    // there.
    q.open();
    QFile::remove(cels);
    TExcelExport x(cels);
    x.NewSheet(QStringLiteral("Sheet"));
    QStringList vardi;
    for (const KeAutoKolonna& k : keAutoKolonnas) {
        vardi << QLatin1String(k.vards);
        x.AddColumn(vardi.last(), k.veids);
    }
    for (int m = 1; m <= 12; ++m) {
        vardi << QStringLiteral("MENESIS_%1").arg(m);
        x.AddColumn(vardi.last(), 6);
    }
    // Fifteen entries make this 14, so fields 0 to 14 are copied as they are and fields 15 to 26
    // are the months.
    const int cena = int(std::size(keAutoKolonnas)) - 1;
    for (; !q.eof(); q.next()) {
        for (int i = 0; i < vardi.size(); ++i) {
            if (q.field(i).isNull()) continue;
            // With CENA 12.50, MENESIS_3 equal to 1 and MENESIS_4 equal to 0, the row gets 12.50
            // under MENESIS_3 and no value under MENESIS_4.
            if (i > cena) {
                // a month column holds the price of the months the template is invoiced in
                if (q.field(i).asInt() == 1) x.SetValue(vardi.at(i), keVertiba(q.field(cena)));
            } else {
                x.SetValue(vardi.at(i), keVertiba(q.field(i)));
            }
        }
        if (!x.InsertLine()) break;
    }
    if (!x.Close()) return {};
    return cels;
}

// Sets the statement and its parameter but does not open the query; that is left to the caller.
// The aliases keep the fields apart where client, agent and bank share a column name, such as GNOS
// in KLIENTS and BANKA.
void KlientaSablonaVaicajums(db::Query& q, qint64 klients) {
    q.setSql(QStringLiteral(
        "SELECT K.GNOS KLIENTS, K.REGNR, K.ADRESE, K.SUBSCRIBE_MAIL, A.KODS AGENTA_KODS, A.VARDS_UZV, "
        "K.PVNKODS, "
        "B.GNOS BANKA, B.KODS BANKA_KODS, K.KONTS, K.TELEFONS, K.ADRESE2, K.PILSETA, K.KLKOMENT, K.LIGNR, "
        "K.LIGNO, K.LIGLIDZ, K.PASTINDEKS, K.KONSIGN FROM N_KLIENT K LEFT JOIN N_AGENTS A ON "
        "A.ISN=K.ISKLAGENTS LEFT JOIN N_BANKA B ON B.ISN=K.ISBANKA WHERE K.ISN=:ISKLIENT"));
    q.setParam(u"ISKLIENT", klients);
}
