/*
 * Builds the query for the goods export and writes sheet rows back into goods groups or goods.
 * Both imports check the user's right, fetch the table's permitted columns and give apmRindas() a
 * callback that handles one row. The callback collects the cells twice, with the key for an insert
 * and without it for an update, looks for an existing record and then writes through
 * apmIzpildit(). The goods import also moves the key generator once the rows are done.
 */
#include "Klasifikatori/preces/PrecesApmaina.h"
#include "Klasifikatori/preces/ApmainasRindas.h"

#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/PavadzimesXlsx.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <optional>

// A relative path is first made absolute from the current folder. "C:/dati/abc.xls" gives
// "C:/dati/Zovade.XLSX".
QString PrecuEksportaFails(const QString& izveletais) {
    return QDir(QFileInfo(izveletais).absolutePath()).filePath(QStringLiteral("Zovade.XLSX"));
}

QString PrecuEksportaVaicajums() {
    QStringList k = {"ISN", "ISPRECDEP", "ISTARA", "ISKASTES", "ISPRGRUPA"};
    QStringList kolonnas;
    for (const QString& n : k)
        kolonnas << QStringLiteral("K.") + n;
    kolonnas << QStringLiteral("G.GNOS PRECU_GRUPA");
    // The list is started afresh because its first five names have already been prefixed; this
    // puts the group's name sixth, right after the group's key.
    k = QStringList{"ISPRKLIENT", "ISPRLOGISTIKA"};
    for (int i = 1; i <= 7; ++i)
        k << QStringLiteral("ISPAPILDGRUP%1").arg(i);
    k << QStringList{"GNOS",        "GNOS2",       "GNOS3",       "INOS",     "GNOSUZLIME1",
                     "GNOSUZLIME2", "GNOSPLZIME1", "GNOSPLZIME2", "KONTS",    "NODOKLIS",
                     "AKCIZNOD",    "MUITNOD",     "TARA",        "PAKALPOJ", "ARTIKULS"};
    for (int i = 2; i <= 7; ++i)
        k << QStringLiteral("ARTIKULS%1").arg(i);
    k << QStringList{"ARTIKULI_N", "EAN_KASTE",   "EAN_KASTELIELA", "EAN_PALETE", "MUITASKODS",   "LITRAZA",
                     "MERVIENIBA", "MERV_VALUTA", "GABALPRECE",     "SKKASTE",    "SKKASTELIELA", "SKPALETE",
                     "PIEGSK",     "VALSTS",      "VALSTS_KODS",    "PIEZIMES",   "KADACENA",     "MINIMUMS",
                     "MINIMUMS2",  "MINIMUMS3",   "REZERVE",        "PRECBLOKET", "KATALCENA",    "KATCVAL",
                     "KATALVAL",   "GLABTEMP",    "BRUTOSVARS",     "APJOMS",     "GALVKASTE",    "ALKOHOLS"};
    // Gives PIECEN1 to PIECEN16 and then PARDCENA1 to PARDCENA16, 32 columns in all.
    for (const char* v : {"PIECEN", "PARDCENA"})
        for (int i = 1; i <= 16; ++i)
            k << QLatin1String(v) + QString::number(i);
    k << QStringList{
        "EXPSVARI",       "EXPSVARI2",       "NETTO",           "OLBALTUMV",      "TAUKI",
        "OGLHIDRATI",     "KALORIJAS",       "MINCENA",         "MINCENFLAG",     "DERDIENAS",
        "MAX_PASUT",      "MIN_PASUT",       "SARAZDAUDZ",      "NEAKTIVA",       "PASTAVIGATLAID",
        "VALSTS_RUS",     "IMPPOSCENA0",     "GNOS4",           "ISPRKLIENTLIST", "PRIORITATE",
        "PASUT_SOLIS",    "ST_PIEG_VEIDS",   "FAKT_PIEG_VEIDS", "SORTIM_KOMENT",  "COLOR",
        "NERIEPCENUUSER", "POS_WARNING",     "IEVDAT",          "IEVKODS",        "ISPRGRUPAVEL",
        "PIESATIN_TAUKI", "CUKURS",          "SKIEDRVIELAS",    "SALS",           "NEWCENA16",
        "CENA16ALGORITM", "CENA16ALGORAPAL", "PRCNEDOTATL16"};
    for (const QString& n : k)
        kolonnas << QStringLiteral("K.") + n;
    return QStringLiteral("SELECT ") + kolonnas.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM N_KLPREC K JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA ORDER BY K.ISN");
}

ApmainasRezultats ImportetPrecuGrupas(db::Connection& c, const Lietotajs& l, const office::SheetTable& lapa,
                                      const ApmainasZinas& z, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    const QSet<QString> atlautas = apmTabulasKolonnas(c, "N_PRGRUP");
    // One query serves every row, so it is closed before each new parameter and again after
    // reading.
    db::Query meklet(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_PRGRUP WHERE GNOS = :G"));
    // The 0 makes the whole sheet one batch, where the goods import below keeps its rows in
    // batches of 500.
    return apmRindas(c, lapa, z, progress, 0, true, [&](const QVector<QVariant>& sunas, ApmRinda& r) {
        QString atslega;
        ApmRinda atjaunot;
        // A row may be longer or shorter than the header; cells without a column name are ignored.
        for (int i = 0; i < sunas.size() && i < lapa.fieldNames.size(); ++i) {
            const QString v = apmSuna(sunas[i]);
            // An empty cell never reaches the statement, so a sheet cannot clear a stored value.
            if (v.isEmpty()) continue;
            // Header names are matched without regard to case or outer blanks: " gnos " counts as
            // GNOS.
            const QString k = lapa.fieldNames[i].trimmed().toUpper();
            r.pievienot(k, v);
            if (k == QLatin1String("GNOS")) atslega = v;
            // a group's key is never rewritten by a sheet: its goods point to it
            if (k != QLatin1String("ISN")) atjaunot.pievienot(k, v);
        }
        meklet.close();
        meklet.setParam(u"G", atslega);
        meklet.open();
        const bool ir = !meklet.eof() && meklet.field(0).asInt() != 0;
        meklet.close();
        if (ir) {
            // A row without a name has an empty search key; this test keeps it from updating every
            // group stored with an empty name.
            if (!atjaunot.kolonnas.isEmpty() && !atslega.isEmpty())
                apmIzpildit(c, QStringLiteral("UPDATE %1 SET %2 WHERE GNOS = :ATSLEGA"),
                            QStringLiteral("N_PRGRUP"), atlautas, atjaunot.kolonnas, atjaunot.vertibas, true,
                            {{"ATSLEGA", atslega}});
        } else if (!r.kolonnas.isEmpty()) {
            // The insert uses `r`, so a key given in the sheet is stored with the new group.
            apmIzpildit(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)"), QStringLiteral("N_PRGRUP"),
                        atlautas, r.kolonnas, r.vertibas, false, {});
        }
    });
}

ApmainasRezultats ImportetPrecesPecISN(db::Connection& c, const Lietotajs& l, const office::SheetTable& lapa,
                                       const ApmainasZinas& z, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    // The right to add goods is read once but demanded only when a row needs an insert, so a user
    // with just the edit right can still import updates.
    const bool jaunas = VarRakstit(l, RakstitajaVeids::Preces, Darbiba::Jauns);
    const QSet<QString> atlautas = apmTabulasKolonnas(c, "N_KLPREC");
    db::Query ir(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = :ISN"));
    // Lives outside the callback to gather the largest key over all rows.
    qint64 lielakaisIevietotais = 0;
    const ApmainasRezultats r =
        apmRindas(c, lapa, z, progress, 500, false, [&](const QVector<QVariant>& sunas, ApmRinda& rinda) {
            qint64 atslega = 0;
            ApmRinda atjaunot;
            for (int i = 0; i < sunas.size() && i < lapa.fieldNames.size(); ++i) {
                QString v = apmSuna(sunas[i]);
                if (v.isEmpty()) continue;
                const QString k = lapa.fieldNames[i].trimmed().toUpper();
                if (k == QLatin1String("ISN")) {
                    bool ok = false;
                    atslega = v.trimmed().toLongLong(&ok);
                    // A key that is no whole number counts as 0, and the update below asks for a
                    // key above 0.
                    if (!ok) atslega = 0;
                } else if (k == QLatin1String("SKKASTE") || k == QLatin1String("NODOKLIS")) {
                    // Negative numbers fall under the limit as well: -3 and 0.000001 both become
                    // "0", while 0.5 and text that is no number pass unchanged.
                    if (const std::optional<double> n = core::parseNumber(v); n && *n < 0.00001)
                        v = QStringLiteral("0");
                } else if (k == QLatin1String("ISPRGRUPA")) {
                    // The cell's name or code is replaced by the group's key. A missing group is
                    // made at this point, before it is known whether the row will be an update or
                    // an insert.
                    v = QString::number(PrecuGrupaAtrastVaiIevietot(c, l, v, QString(), QString(), 0));
                } else if ((k == QLatin1String("ISPRECDEP") || k.startsWith(QLatin1String("ISPAPILDGRUP"))) &&
                           v == QLatin1String("0")) {
                    // Skips both collections: an update leaves the stored value and an insert does
                    // not name the column. Only the exact text "0" is caught.
                    continue;
                }
                rinda.pievienot(k, v);
                if (k != QLatin1String("ISN")) atjaunot.pievienot(k, v);
            }
            ir.close();
            ir.setParam(u"ISN", atslega);
            ir.open();
            // COUNT(*) returns one row even when nothing matches, so no eof() test is needed.
            const bool atrasta = ir.field(0).asInt() > 0;
            ir.close();
            if (atrasta) {
                if (!atjaunot.kolonnas.isEmpty() && atslega > 0)
                    apmIzpildit(c, QStringLiteral("UPDATE %1 SET %2 WHERE ISN = :ATSLEGA"),
                                QStringLiteral("N_KLPREC"), atlautas, atjaunot.kolonnas, atjaunot.vertibas,
                                true, {{"ATSLEGA", atslega}});
                return;
            }
            if (rinda.kolonnas.isEmpty()) return;
            // The exception refuses this row only; rows that found their goods have already
            // returned above.
            if (!jaunas) throw core::Error(AtteikumaZina(RakstitajaVeids::Preces, Darbiba::Jauns));
            // The default group goes into a copy, so apmRindas() keeps the row as the sheet gave
            // it.
            ApmRinda jauna = rinda;
            if (!jauna.kolonnas.contains(QStringLiteral("ISPRGRUPA")))
                jauna.pievienot(QStringLiteral("ISPRGRUPA"), "1");
            apmIzpildit(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)"), QStringLiteral("N_KLPREC"),
                        atlautas, jauna.kolonnas, jauna.vertibas, false, {});
            // Reached only after the insert succeeded, so a refused row does not raise the largest
            // key. A batch undone later still counts, which merely leaves a gap in the numbering.
            if (jauna.kolonnas.contains(QStringLiteral("ISN")))
                lielakaisIevietotais = std::max(lielakaisIevietotais, atslega);
        });
    // keys given by the sheet: later new goods must not meet them
    if (lielakaisIevietotais > 0) {
        // GEN_ID with step 0 reads the generator without moving it.
        const qint64 tagad =
            db::scalar<qint64>(c, QStringLiteral("SELECT GEN_ID(N_KLPRECGEN, 0) FROM RDB$DATABASE"));
        // The generator is only moved forward. At 100 with a largest sheet key of 130 it is raised
        // by 30, so the next new goods item gets 131.
        if (tagad < lielakaisIevietotais)
            db::scalar<qint64>(c, QStringLiteral("SELECT GEN_ID(N_KLPRECGEN, %1) FROM RDB$DATABASE")
                                      .arg(lielakaisIevietotais - tagad));
    }
    return r;
}
