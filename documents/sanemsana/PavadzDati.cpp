/*
 * Holds the data side of receiving waybills: the header and line data sets, the list's statement,
 * and the rules for checking, saving and deleting a header. Column tables near the top feed the
 * select and sort map of both sets and the header's write statements, so one entry reaches several
 * of them. A list statement is put together from filter values turned into a condition, then
 * checked against a table of known column names, then followed by an order that must also be
 * recognised. Saving a header runs in one save scope that also updates its lines and moves stock.
 */
#include "documents/sanemsana/PavadzDati.h"
#include "common/data/Kartiba.h"
#include "common/data/Proceduras.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/DbError.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QHash>
#include <QRegularExpression>
#include <QThread>
#include <cmath>

// Shared pointer to the data module, null at start; the module's destructor resets it when it
// still points to the object being destroyed.
To_pavadzDati* o_pavadzDati = nullptr;

namespace {

// One column of a select: its name in the data set and the SQL it comes from.
struct PdKolonna {
    // The select uses this name as the SQL alias, and the calculated fields and sort maps use it
    // as their key, so it has to match the field name that the rest of the code asks for.
    const char* vards;
    // Null marks a column the database does not deliver: the line select skips it, the constructor
    // adds it as a calculated Real field and pdRindasAprekini fills it.
    const char* sql;
};

// The header's stored columns, kept once for the select, the insert, the update and the sort map.
// A name added here takes part in all of them, so it must be a real column of O_PAVADZ; joined or
// computed values belong in pdGalvasPapildu, which is never written back.
const QStringList& pdGalvasKolonnas() {
    static const QStringList k = {"ISN",
                                  "ISKLIENT",
                                  "ISNODALA",
                                  "ISAGENTS",
                                  "ISAPMAKSVEIDS",
                                  "ISPAVOUT",
                                  "ISPARVPAV",
                                  "NR_PAVADZ",
                                  "PZ_SERIJA",
                                  "INTERPAVNR",
                                  "DAT_PAVADZ",
                                  "DAT_SANEM",
                                  "APM_LIDZ",
                                  "PIECENOJ",
                                  "KOMENTARS",
                                  "PASUT_NR",
                                  "PIESAIST_PASUT",
                                  "CAV_NR",
                                  "DUNO_NEATRASTIE",
                                  "KOPSUMMA",
                                  "BEZPVNSUMMA",
                                  "PVNSUMMA",
                                  "PARDKOPSUMMA",
                                  "PARDBEZPVNSUMMA",
                                  "VALUTBEZPVNSUM",
                                  "VALUTARPVNSUM",
                                  "APMAKS_SUM",
                                  "APMAKS_DOK",
                                  "APMAKS_DAT",
                                  "ATGPRECSUM",
                                  "TRANS2_IZM",
                                  "TRANS2_VAL",
                                  "MUITAS_IZM",
                                  "DABAS_RES",
                                  "BANK_IZM",
                                  "CITAS2_IZM",
                                  "CITAS2_VAL",
                                  "CITAS3_IZM",
                                  "CITAS3_VAL",
                                  "CITAS4_IZM",
                                  "CITAS4_VAL",
                                  "CITAS4_DATUMS",
                                  "CITAS4_NUMURS",
                                  "AKCIZ_NOD",
                                  "TRANSP_IZM",
                                  "TRANSP_18",
                                  "TARA_IZM",
                                  "TARAS_18",
                                  "CITAS_IZM",
                                  "CITAS_18",
                                  "CITAS_2",
                                  "CITAS_2_PVN",
                                  "CITAS_3",
                                  "CITAS_3_PVN",
                                  "MUITAS_NOD",
                                  "PVN_NOD",
                                  "PVN_DOKVEIDS",
                                  "PVN_DARVEIDS",
                                  "PVN_REVERSS",
                                  "ES_PAVADZIME",
                                  "ALK_PZ",
                                  "INTRA_DARV",
                                  "INTRA_TRANSP",
                                  "INTRA_PIEGADE",
                                  "IEPAK_STIKLS",
                                  "IEPAK_PLASTMASA",
                                  "IEPAK_PET",
                                  "IEPAK_METALS",
                                  "IEPAK_PAPIRS_KOMPON",
                                  "IEPAK_KOKSNE",
                                  "NETOSVARS",
                                  "BRUTOSVARS",
                                  "PREC_DEB",
                                  "PREC_KRED",
                                  "PRPVN_DEB",
                                  "PRPVN_KRED",
                                  "TARA_DEB",
                                  "TARA_KRED",
                                  "TAPVN_DEB",
                                  "TAPVN_KRED",
                                  "QUIVOTIPS",
                                  "QUIVOPAMATS",
                                  "QUIVO_EXPORT",
                                  "NELEGALIZ",
                                  "PZ_BLOK",
                                  "D365_READY",
                                  "D365_SENT",
                                  "D365_ID",
                                  "HORIZON_READY",
                                  "HORIZON_ID",
                                  "ATTACH_1",
                                  "ATTACH_2",
                                  "ATTACH_3",
                                  "ATTACH_1_NAME",
                                  "ATTACH_2_NAME",
                                  "ATTACH_3_NAME",
                                  "IEVDAT",
                                  "IEVKODS",
                                  "EDITDAT",
                                  "EDITKODS"};
    return k;
}

// Joined and computed columns of the list after the stored ones.
const PdKolonna pdGalvasPapildu[] = {
    {"KLIENTS", "N_KLIENT.GNOS"},
    {"IDKODS", "N_KLIENT.IDKODS"},
    {"NODALA", "N_DEPART.GNOS"},
    {"AGENTS", "N_AGENTS.GNOS"},
    {"IZRAKSTVISAFLAG", "CASE WHEN O_PAVADZ.ISPAVOUT > 0 THEN 'X' ELSE ' ' END"},
    {"PARVVISAFLAG", "CASE WHEN O_PAVADZ.ISPARVPAV > 0 THEN 'X' ELSE ' ' END"},
    {"APMUNATGR", "(COALESCE(O_PAVADZ.APMAKS_SUM, 0) + COALESCE(O_PAVADZ.ATGPRECSUM, 0))"},
};

// The lines' columns in their order; the ones without SQL are calculated.
const PdKolonna pdRindas[] = {
    {"ISN", "O_PRECE.ISN"},
    {"ISPAVADZ", "O_PRECE.ISPAVADZ"},
    {"ISPRECE", "O_PRECE.ISPRECE"},
    {"PRECE", "N_KLPREC.GNOS"},
    {"CENA", "O_PRECE.CENA"},
    {"DAUDZUMS", "O_PRECE.DAUDZUMS"},
    {"PARD_CENA", "O_PRECE.PARD_CENA"},
    {"ARTIKULS", "N_KLPREC.ARTIKULS"},
    {"NODOKLIS", "O_PRECE.NODOKLIS"},
    {"ATLAIDE", "O_PRECE.ATLAIDE"},
    {"IEPSUMMA", nullptr},
    {"IEPSUMMAARATL", nullptr},
    {"PARDSUMMA", nullptr},
    {"PARDCENA2", "N_KLPREC.PARDCENA2"},
    {"PARDCENA3", "N_KLPREC.PARDCENA3"},
    {"PARDCENA4", "N_KLPREC.PARDCENA4"},
    {"PARDCENA5", "N_KLPREC.PARDCENA5"},
    {"ARTIKULS2", "N_KLPREC.ARTIKULS2"},
    {"DERIGSLIDZ", "O_PRECE.DERIGSLIDZ"},
    {"DIGI_UZLIME", "N_KLPREC.DIGI_UZLIME"},
    {"NETTO", "N_KLPREC.NETTO"},
    {"VALSTS", "N_KLPREC.VALSTS"},
    {"VALSTS_KODS", "N_KLPREC.VALSTS_KODS"},
    {"VALUTA", "O_PRECE.VALUTA"},
    {"VAL_KURSS", "O_PRECE.VAL_KURSS"},
    {"DEBETS", "O_PRECE.DEBETS"},
    {"KREDITS", "O_PRECE.KREDITS"},
    {"ISSERTIF", "O_PRECE.ISSERTIF"},
    {"ARTIKULS3", "N_KLPREC.ARTIKULS3"},
    {"ARTIKULS7", "N_KLPREC.ARTIKULS7"},
    {"CITASIZM_TAJA_SK", "O_PRECE.CITASIZM_TAJA_SK"},
    {"CENABEZPIESK", nullptr},
    {"SUMMABEZPIESK", nullptr},
    {"SKKASTE", "N_KLPREC.SKKASTE"},
    {"KN_KODS", "N_KLPREC.KN_KODS"},
    {"PVN_REVERSS", "O_PRECE.PVN_REVERSS"},
    {"FLAG_PLZIME", "O_PRECE.FLAG_PLZIME"},
    {"IS3DVIETA", "O_PRECE.IS3DVIETA"},
    {"NOSUT_DAUDZ", "O_PRECE.NOSUT_DAUDZ"},
    {"DAUDZUMS_PARB", "O_PRECE.DAUDZUMS_PARB"},
    {"IEPCENAVAL", nullptr},
    {"IEPSUMMAVAL", nullptr},
    {"CENA_PAP2", "O_PRECE.CENA_PAP2"},
    {"CENA_PAP3", "O_PRECE.CENA_PAP3"},
    {"SUMMA_PAP2", nullptr},
    {"SUMMA_PAP3", nullptr},
    {"PIECENOJUMS1", nullptr},
    {"PIECENOJUMS2", nullptr},
    {"PIECENOJUMS3", nullptr},
    {"PIECENOJUMS4", nullptr},
    {"PIECENOJUMS5", nullptr},
    {"DAUDZUMS_2", nullptr},
    {"IEVDAT", "O_PRECE.IEVDAT"},
    {"IEVKODS", "O_PRECE.IEVKODS"},
    {"EDITDAT", "O_PRECE.EDITDAT"},
    {"EDITKODS", "O_PRECE.EDITKODS"},
};

// SQL of the calculated line columns, for sorting by them.
const QHash<QString, QString>& pdRindasAprekinuSql() {
    // The SQL twin of `p` in pdRindasAprekini: the price with ATLAIDE applied as a percentage. The
    // two must stay in step, or lines would sort by other values than the grid shows.
    static const QString p = QStringLiteral("(O_PRECE.CENA * (1 + COALESCE(O_PRECE.ATLAIDE, 0) / 100))");
    // A rate of null or 0 counts as 1, which keeps the divisions below from failing and leaves
    // such prices unconverted.
    static const QString r =
        QStringLiteral("(CASE WHEN COALESCE(O_PRECE.VAL_KURSS, 0) = 0 THEN 1 ELSE O_PRECE.VAL_KURSS END)");
    // PIECENOJUMS2 to PIECENOJUMS5 have no entry, so the sort map built from this one does not
    // contain them either.
    static const QHash<QString, QString> m = {
        {"IEPSUMMA", "(O_PRECE.CENA * O_PRECE.DAUDZUMS)"},
        {"IEPSUMMAARATL", "(" + p + " * O_PRECE.DAUDZUMS)"},
        {"PARDSUMMA", "(O_PRECE.PARD_CENA * O_PRECE.DAUDZUMS)"},
        {"CENABEZPIESK", "(" + p +
                             " - CASE WHEN COALESCE(O_PRECE.DAUDZUMS, 0) = 0 THEN 0 ELSE "
                             "COALESCE(O_PRECE.CITASIZM_TAJA_SK, 0) / O_PRECE.DAUDZUMS END)"},
        {"SUMMABEZPIESK", "(" + p + " * O_PRECE.DAUDZUMS - COALESCE(O_PRECE.CITASIZM_TAJA_SK, 0))"},
        {"IEPCENAVAL", "(" + p + " / " + r + ")"},
        {"IEPSUMMAVAL", "(" + p + " * O_PRECE.DAUDZUMS / " + r + ")"},
        {"SUMMA_PAP2", "(O_PRECE.CENA_PAP2 * O_PRECE.DAUDZUMS)"},
        {"SUMMA_PAP3", "(O_PRECE.CENA_PAP3 * O_PRECE.DAUDZUMS)"},
        {"DAUDZUMS_2", "(O_PRECE.DAUDZUMS / CASE WHEN COALESCE(N_KLPREC.SKKASTE, 0) = 0 THEN 1 ELSE "
                       "N_KLPREC.SKKASTE END)"},
        {"PIECENOJUMS1", "(CASE WHEN " + p +
                             " > 0 THEN O_PRECE.PARD_CENA / (1 + COALESCE(O_PRECE.NODOKLIS, "
                             "0) / 100) * 100 / " +
                             p + " - 100 ELSE 0 END)"},
    };
    return m;
}

QString pdGalvasSelect() {
    QStringList s;
    for (const QString& k : pdGalvasKolonnas())
        s << QStringLiteral("O_PAVADZ.") + k;
    // These expressions get an alias because their field name differs from the column behind them:
    // N_KLIENT.GNOS, N_DEPART.GNOS and N_AGENTS.GNOS would otherwise all come back as GNOS.
    for (const PdKolonna& k : pdGalvasPapildu)
        s << QString::fromLatin1(k.sql) + QLatin1Char(' ') + QString::fromLatin1(k.vards);
    return QStringLiteral("SELECT ") + s.join(QStringLiteral(", "));
}

// The waybill leads the join: its keys compared "+ 0" keep a small table (a firm of one department)
// from leading it, which made the engine sort every waybill of the department before the first row
// instead of walking the list's order on the waybill's index.
const char* const pdGalvasNo = " FROM O_PAVADZ JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVADZ.ISKLIENT + 0"
                               " JOIN N_DEPART ON N_DEPART.ISN = O_PAVADZ.ISNODALA + 0"
                               " JOIN N_AGENTS ON N_AGENTS.ISN = O_PAVADZ.ISAGENTS + 0";

// Builds the line select without a condition, so the full line list and the re-read of a single
// line share the same columns and join.
QString pdRindasSelect() {
    QStringList s;
    for (const PdKolonna& k : pdRindas)
        if (k.sql) s << QString::fromLatin1(k.sql) + QLatin1Char(' ') + QString::fromLatin1(k.vards);
    return QStringLiteral("SELECT ") + s.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM O_PRECE JOIN N_KLPREC ON O_PRECE.ISPRECE = N_KLPREC.ISN");
}

// The line arithmetic every receiving window shows.
void pdRindasAprekini(db::DataSet& ds) {
    // Shorthand for reading and writing a field of the current row by name; the inputs are read
    // first, and each result is set from them.
    auto v = [&](const char* f) { return ds.field(QString::fromLatin1(f)).asDouble(); };
    auto set = [&](const char* f, double x) { ds.field(QString::fromLatin1(f)).setValue(x); };
    const double cena = v("CENA"), daudz = v("DAUDZUMS"), pard = v("PARD_CENA"), nod = v("NODOKLIS");
    // ATLAIDE is added, not taken off: CENA 10 with ATLAIDE 5 gives 10.5, and a negative ATLAIDE
    // lowers the price. SaglabatGalvu copies the header's PIECENOJ into this column.
    const double p = cena * (1 + v("ATLAIDE") / 100);
    // A rate of 0 means none was entered; it is taken as 1 so that the currency columns equal the
    // plain ones instead of dividing by zero.
    const double r = v("VAL_KURSS") == 0 ? 1 : v("VAL_KURSS");
    // This amount belongs to the whole line, so the unit price loses only its share. With p 10.5,
    // quantity 4 and 2 here, CENABEZPIESK is 10.5 - 0.5 = 10 and SUMMABEZPIESK is 42 - 2 = 40.
    // With quantity 0 there is no share to work out and the unit price stays p.
    const double citas = v("CITASIZM_TAJA_SK");
    set("IEPSUMMA", cena * daudz);
    set("IEPSUMMAARATL", p * daudz);
    set("PARDSUMMA", pard * daudz);
    set("CENABEZPIESK", daudz == 0 ? p : p - citas / daudz);
    set("SUMMABEZPIESK", p * daudz - citas);
    set("IEPCENAVAL", p / r);
    set("IEPSUMMAVAL", p * daudz / r);
    set("SUMMA_PAP2", v("CENA_PAP2") * daudz);
    set("SUMMA_PAP3", v("CENA_PAP3") * daudz);
    // The two arrays run in parallel: the markup at an index is worked out from the selling price
    // at the same index, so both must keep the same order and length.
    const char* cenas[] = {"PARD_CENA", "PARDCENA2", "PARDCENA3", "PARDCENA4", "PARDCENA5"};
    const char* piec[] = {"PIECENOJUMS1", "PIECENOJUMS2", "PIECENOJUMS3", "PIECENOJUMS4", "PIECENOJUMS5"};
    for (int k = 0; k < 5; ++k) {
        const double s = v(cenas[k]);
        // Without a positive purchase price no markup can be worked out and 0 is shown. The four
        // further prices also show 0 when they are not filled, while an empty PARD_CENA goes
        // through the formula and gives -100. Otherwise VAT is taken out first: price 12.10 with
        // NODOKLIS 21 is 10 net, and against p 8 that is 10 * 100 / 8 - 100 = 25 percent.
        const bool nav = p <= 0 || (k > 0 && s <= 0);
        set(piec[k], nav ? 0.0 : s / (1 + nod / 100) * 100 / p - 100);
    }
    // SKKASTE 0 means no division is possible, so the quantity itself is shown; 24 pieces with
    // SKKASTE 6 give 4.
    const double kaste = v("SKKASTE");
    set("DAUDZUMS_2", kaste == 0 ? daudz : daudz / kaste);
}

// Brings a stored flag to exactly T or F. Empty text and anything that does not begin with T
// become F, so padding or a missing value does not look like a changed flag when SaglabatGalvu
// compares old and new.
QString pdFlag(const QString& f) {
    return f.trimmed().startsWith(QLatin1Char('T')) ? QStringLiteral("T") : QStringLiteral("F");
}

} // namespace

// ---- the data module

To_pavadzDati::To_pavadzDati(db::Connection& c) : m_c(c) {
    // Each set needs the connection before it can be opened; a data set added to the module has to
    // be added to this list too.
    for (db::DataSet* ds : {&O_PAVADZ, &O_PRECE, &VaiAtkArtikuli, &MekletPecZovade, &qApmaksVeidi})
        ds->setConnection(c);

    // The starting statement has neither filter nor order; PavadzSarakstaSql builds on the same
    // base, so the fields stay the same when the list is filtered.
    O_PAVADZ.setSelectSql(GalvasPamatSql());
    // Insert and update write only the stored columns, while the last statement selects one row by
    // its key through the same joins as the list, so the names of client, department and agent
    // come with it.
    O_PAVADZ.setUpdateSql(db::rowInsertSql(QStringLiteral("O_PAVADZ"), GalvasKolonnas()),
                          db::rowUpdateSql(QStringLiteral("O_PAVADZ"), GalvasKolonnas()),
                          QStringLiteral("DELETE FROM O_PAVADZ WHERE ISN = :OLD_ISN"),
                          pdGalvasSelect() + QString::fromLatin1(pdGalvasNo) +
                              QStringLiteral(" WHERE O_PAVADZ.ISN = :ISN"));
    for (const char* f : {"KOPSUMMA",   "PVNSUMMA",    "PARDKOPSUMMA",   "BEZPVNSUMMA",   "PARDBEZPVNSUMMA",
                          "ATGPRECSUM", "APMAKS_SUM",  "VALUTBEZPVNSUM", "VALUTARPVNSUM", "TRANSP_IZM",
                          "TARA_IZM",   "CITAS_IZM",   "TRANSP_18",      "TARAS_18",      "CITAS_18",
                          "CITAS_2",    "CITAS_2_PVN", "CITAS_3",        "CITAS_3_PVN",   "TRANS2_IZM",
                          "BANK_IZM",   "DABAS_RES",   "MUITAS_IZM",     "CITAS2_IZM",    "APMUNATGR"})
        O_PAVADZ.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    for (const char* f : {"IEPAK_STIKLS", "IEPAK_PLASTMASA", "IEPAK_PET", "IEPAK_METALS",
                          "IEPAK_PAPIRS_KOMPON", "IEPAK_KOKSNE", "NETOSVARS", "BRUTOSVARS"})
        O_PAVADZ.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.000"));
    // The callback is looked up at the moment of scrolling, so a window may set, replace or clear
    // it at any time after construction; with none set, scrolling does nothing more.
    O_PAVADZ.afterScroll = [this](db::DataSet&) {
        if (O_PAVADZAfterScroll) O_PAVADZAfterScroll();
    };

    // RindasPamatSql ends in an open ORDER BY, so an order must follow it; here it is the line
    // key.
    O_PRECE.setSelectSql(RindasPamatSql() + QStringLiteral(" O_PRECE.ISN "));
    // The null-SQL entries of pdRindas become fields of the set here. pdRindasAprekini sets fields
    // by these names, so a calculated column must be present in both places.
    for (const PdKolonna& k : pdRindas)
        if (!k.sql) O_PRECE.addCalcField(QString::fromLatin1(k.vards), db::FieldType::Real);
    O_PRECE.onCalcFields = pdRindasAprekini;
    // Only columns of O_PRECE are written. Those taken from N_KLPREC are shown with the line but
    // belong to the item, so editing a line does not change them there.
    O_PRECE.setUpdateSql(db::rowInsertSql(QStringLiteral("O_PRECE"), RindasKolonnas()),
                         db::rowUpdateSql(QStringLiteral("O_PRECE"), RindasKolonnas()),
                         QStringLiteral("DELETE FROM O_PRECE WHERE ISN = :OLD_ISN"),
                         pdRindasSelect() + QStringLiteral(" WHERE O_PRECE.ISN = :ISN"));
    for (const char* f : {"DAUDZUMS", "NOSUT_DAUDZ", "ATLAIDE", "PARD_CENA", "CENA_PAP2", "CENA_PAP3",
                          "DAUDZUMS_2", "DAUDZUMS_PARB"})
        O_PRECE.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    // The purchase price keeps six decimals, since small unit prices are multiplied by the
    // quantity and a shorter display would hide digits that count in the sum.
    O_PRECE.setDisplayFormat(u"CENA", QStringLiteral("#0.000000"));
    O_PRECE.setDisplayFormat(u"VAL_KURSS", QStringLiteral("#0.00000"));
    for (const char* f : {"PIECENOJUMS1", "PIECENOJUMS2", "PIECENOJUMS3", "PIECENOJUMS4", "PIECENOJUMS5"})
        O_PRECE.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.0"));
    // the derived prices are money and show as money, not every digit of the quotient
    for (const char* f : {"IEPSUMMA", "IEPSUMMAARATL", "PARDSUMMA", "SUMMABEZPIESK", "IEPSUMMAVAL",
                          "SUMMA_PAP2", "SUMMA_PAP3", "CENABEZPIESK", "IEPCENAVAL"})
        O_PRECE.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    O_PRECE.setDisplayFormat(u"NETTO", QStringLiteral("0.000"));
    // One handler serves the lines and the two lookup sets, so a move in any of the three calls
    // the same O_PRECEAfterScroll callback, again only if it is set.
    auto rindai = [this](db::DataSet&) {
        if (O_PRECEAfterScroll) O_PRECEAfterScroll();
    };
    O_PRECE.afterScroll = rindai;
    VaiAtkArtikuli.afterScroll = rindai;
    MekletPecZovade.afterScroll = rindai;

    // Finds the lines of one waybill that carry a given item; both parameters are set by
    // AtvertVaiAtkArtikuli.
    VaiAtkArtikuli.setSelectSql(
        QStringLiteral("SELECT ISN FROM O_PRECE WHERE ISPRECE = :ISPRECE AND ISPAVADZ = :ISPAVADZ"));
    // Lists the waybills that contain an item, the latest DAT_SANEM first, so the first row is the
    // most recent receipt.
    MekletPecZovade.setSelectSql(
        QStringLiteral("SELECT O_PAVADZ.ISN, O_PAVADZ.DAT_SANEM FROM O_PAVADZ JOIN O_PRECE ON "
                       "O_PRECE.ISPAVADZ = O_PAVADZ.ISN "
                       "WHERE O_PRECE.ISPRECE = :ISPRECE ORDER BY O_PAVADZ.DAT_SANEM DESCENDING"));
    // The join can return a waybill more than once, one row for each of its lines with the item,
    // so ISN does not identify a row here and no key field is set.
    MekletPecZovade.setKeyField(QString());
    qApmaksVeidi.setSelectSql(QStringLiteral("SELECT ISN, NOSAUKUMS FROM O_APMKONTI ORDER BY ISN"));
}

To_pavadzDati::~To_pavadzDati() {
    // Another module may have been put into the global pointer meanwhile; only a pointer to this
    // object is cleared, so that one stays reachable.
    if (o_pavadzDati == this) o_pavadzDati = nullptr;
}

// Closes the set before changing its parameters and opens it again, so the result belongs to the
// item and waybill passed in and not to those of an earlier call.
void To_pavadzDati::AtvertVaiAtkArtikuli(int prece, int pavadzime) {
    VaiAtkArtikuli.close();
    VaiAtkArtikuli.setParam(QStringLiteral("ISPRECE"), prece);
    VaiAtkArtikuli.setParam(QStringLiteral("ISPAVADZ"), pavadzime);
    VaiAtkArtikuli.open();
}

// Reopens the set for another item in the same way; the parameter has to be in place before the
// open.
void To_pavadzDati::AtvertMekletPecZovade(int prece) {
    MekletPecZovade.close();
    MekletPecZovade.setParam(QStringLiteral("ISPRECE"), prece);
    MekletPecZovade.open();
}

// The condition WHERE 1=1 is true for every row and is there so that callers can append further
// conditions with AND without asking whether one came before.
QString To_pavadzDati::GalvasPamatSql() {
    return pdGalvasSelect() + QString::fromLatin1(pdGalvasNo) + QStringLiteral(" WHERE 1=1");
}

// Ends in ORDER BY on purpose: the caller must append a column list, such as the result of
// RindasKartibasSql, which for that reason carries no ORDER BY of its own.
QString To_pavadzDati::RindasPamatSql() {
    return pdRindasSelect() + QStringLiteral(" WHERE O_PRECE.ISPAVADZ = :ISPAVADZ ORDER BY ");
}

const QStringList& To_pavadzDati::GalvasKolonnas() {
    return pdGalvasKolonnas();
}

const QStringList& To_pavadzDati::RindasKolonnas() {
    // the six further line columns keep their stored values: the data set does not carry them
    static const QStringList k = {
        "ISN",           "ISPAVADZ",   "ISPRECE",          "ISSERTIF",    "IS3DVIETA", "VALUTA",
        "VAL_KURSS",     "CENA",       "DAUDZUMS",         "NOSUT_DAUDZ", "NODOKLIS",  "ATLAIDE",
        "PARD_CENA",     "DERIGSLIDZ", "CITASIZM_TAJA_SK", "DEBETS",      "KREDITS",   "FLAG_PLZIME",
        "DAUDZUMS_PARB", "CENA_PAP2",  "CENA_PAP3",        "IEVDAT",      "IEVKODS",   "PVN_REVERSS",
        "EDITDAT",       "EDITKODS"};
    return k;
}

// ---- the list

const db::ColumnList& PavadzSarakstaKolonnas() {
    // Maps the names a condition may use to the SQL put in their place. It is built once, on first
    // use, and pdSarakstsAr hands it over when the condition becomes text, so a new filter column
    // needs an entry here first.
    static const db::ColumnList k = [] {
        db::ColumnList l;
        for (const char* c : {"ISNODALA", "ISKLIENT", "ISAGENTS", "DAT_SANEM", "DAT_PAVADZ", "APM_LIDZ",
                              "NELEGALIZ", "ISPARVPAV", "PZ_BLOK"})
            l.add(QStringLiteral("O_PAVADZ.") + QString::fromLatin1(c));
        // the selection dialog names some columns without their table
        l.add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVADZ.ISKLIENT"));
        // In the joined list a bare name could be found in several tables, so the short names are
        // tied to the waybill's own columns here.
        l.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVADZ.ISNODALA"));
        l.add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVADZ.ISAGENTS"));
        // The client group is a column of the client and not of the waybill; both spellings, with
        // and without the table, lead to N_KLIENT.
        l.add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
        l.add(QStringLiteral("N_KLIENT.ISKLGRUPA"));
        // Compares the number without its outer spaces; PavadzSarakstaNosacijums trims the typed
        // number as well, so padding on either side does not matter.
        l.add(QStringLiteral("NR_PAVADZ_TRIM"), QStringLiteral("TRIM(O_PAVADZ.NR_PAVADZ)"));
        // a date range that spans every date, compared without its index (see pdDatumi)
        for (const char* c : {"DAT_SANEM", "DAT_PAVADZ", "APM_LIDZ"})
            l.add(QStringLiteral("VISI_") + QString::fromLatin1(c),
                  QStringLiteral("(O_PAVADZ.%1 + 0)").arg(QString::fromLatin1(c)));
        // What is still to be paid: the total less payments and returns, each null counted as 0.
        // Without COALESCE one missing amount would make the whole expression null, and the
        // waybill would match neither the paid nor the unpaid filter.
        l.add(QStringLiteral("NEAPMAKSATAIS"),
              QStringLiteral("(COALESCE(O_PAVADZ.KOPSUMMA, 0) - COALESCE(O_PAVADZ.APMAKS_SUM, 0) - "
                             "COALESCE(O_PAVADZ.ATGPRECSUM, 0))"));
        return l;
    }();
    return k;
}

namespace {

// A date range of the list. One that spans every date the filter offers is compared without the
// column's index: the engine takes any range on the list order's first column for a narrow one and
// sorts the whole table rather than read it in order. Such a range also keeps the waybills that have
// no date in the column (a waybill without a payment term: null, or day 0 as older writers left it),
// which the range would drop.
void pdDatumi(db::Condition& c, const char* kolonna, const QDate& no, const QDate& lidz) {
    // Both ends must reach the outer limits. A range open on one side only still narrows the list,
    // so it stays a plain BETWEEN and leaves out the waybills without a date.
    const bool visi = no <= QDate(1900, 1, 1) && lidz >= QDate(3000, 1, 1);
    const QString k = QString::fromLatin1(kolonna);
    // The upper limit alone is compared, since the lower one lies at or before the earliest date
    // offered; day 0 passes it as well, and the second alternative adds the rows where the column
    // is null.
    if (visi)
        c.addAnyOf({{QStringLiteral("VISI_") + k, db::Op::LessOrEqual, {lidz}},
                    {QStringLiteral("O_PAVADZ.") + k, db::Op::IsNull, {}}});
    else
        c.add(QStringLiteral("O_PAVADZ.") + k, db::Op::Between, {no, lidz});
}

} // namespace

db::Condition PavadzSarakstaNosacijums(const db::Condition& atlase, const PavadzFiltrs& f,
                                       const PavadzLietotajs& l) {
    // Starts from the selection dialog's condition and only adds to it, so the filter bar and the
    // user's limits can narrow that selection but not widen it.
    db::Condition c = atlase;
    // With the "all" flag set no date condition is added at all; pdDatumi handles the other case,
    // in which dates are given but may still span everything.
    if (!f.sanemVisi) pdDatumi(c, "DAT_SANEM", f.sanemNo, f.sanemLidz);
    if (!f.numurs.trimmed().isEmpty())
        c.add(QStringLiteral("NR_PAVADZ_TRIM"), db::Op::Equal, {f.numurs.trimmed()});
    if (!f.apmVisi) pdDatumi(c, "APM_LIDZ", f.apmNo, f.apmLidz);
    if (!f.pavadzVisi) pdDatumi(c, "DAT_PAVADZ", f.pavadzNo, f.pavadzLidz);
    // The user's limit to approved waybills comes first: even when the filter asks for the
    // unapproved ones, which is 2, such a user gets the condition for F.
    if (f.apstiprinats == 1 || l.tikaiApstiprinatas)
        c.add(QStringLiteral("O_PAVADZ.NELEGALIZ"), db::Op::Equal, {QStringLiteral("F")});
    else if (f.apstiprinats == 2)
        c.add(QStringLiteral("O_PAVADZ.NELEGALIZ"), db::Op::Equal, {QStringLiteral("T")});
    // Half a cent is the border between unpaid and paid, as in IrApmaksata, so remainders from
    // rounding do not keep a waybill among the unpaid: 0.004 left is paid, 0.01 left is unpaid.
    if (f.apmaksats == 1) c.add(QStringLiteral("NEAPMAKSATAIS"), db::Op::GreaterOrEqual, {0.005});
    if (f.apmaksats == 2) c.add(QStringLiteral("NEAPMAKSATAIS"), db::Op::Less, {0.005});
    if (f.parvietots == 1) c.add(QStringLiteral("O_PAVADZ.ISPARVPAV"), db::Op::Greater, {0});
    // A waybill that was not moved may hold either 0 or null in ISPARVPAV. Null never equals 0 in
    // SQL, so both are asked for; PZ_BLOK below is treated the same way with F and null.
    if (f.parvietots == 2)
        c.addAnyOf({{QStringLiteral("O_PAVADZ.ISPARVPAV"), db::Op::Equal, {0}},
                    {QStringLiteral("O_PAVADZ.ISPARVPAV"), db::Op::IsNull, {}}});
    if (f.blokets == 1) c.add(QStringLiteral("O_PAVADZ.PZ_BLOK"), db::Op::Equal, {QStringLiteral("T")});
    if (f.blokets == 2)
        c.addAnyOf({{QStringLiteral("O_PAVADZ.PZ_BLOK"), db::Op::Equal, {QStringLiteral("F")}},
                    {QStringLiteral("O_PAVADZ.PZ_BLOK"), db::Op::IsNull, {}}});
    if (l.nodalas.size() > 1) {
        std::vector<db::Value> k;
        // Each key is turned into a number and passed as a value of the condition, so the text of
        // the department list does not itself become part of the statement.
        for (qint64 n : db::parseKeyList(l.nodalas))
            k.emplace_back(n);
        if (!k.empty()) c.add(QStringLiteral("O_PAVADZ.ISNODALA"), db::Op::In, k);
    }
    return c;
}

namespace {

// The list's sortable columns with their SQL.
const QHash<QString, QString>& pdGalvasKartibasKolonnas() {
    static const QHash<QString, QString> m = [] {
        QHash<QString, QString> h;
        // The attachment columns and two others are left out, so the list cannot be ordered by
        // them.
        for (const QString& k : pdGalvasKolonnas())
            if (!k.startsWith(QString::fromLatin1("ATTACH_")) && k != QString::fromLatin1("PIESAIST_PASUT") &&
                k != QString::fromLatin1("DUNO_NEATRASTIE"))
                h.insert(k, QStringLiteral("O_PAVADZ.") + k);
        // These go in before the client name entries below: insert replaces the value of an
        // existing key, and KLIENTS must end up on O_PAVADZ.KL_GNOS and not on the joined
        // N_KLIENT.GNOS listed here.
        for (const PdKolonna& k : pdGalvasPapildu)
            h.insert(QString::fromLatin1(k.vards), QString::fromLatin1(k.sql));
        // the waybill's copy of its client's name sorts by an index; the client table's can't
        h.insert(QStringLiteral("KLIENTS"), QStringLiteral("O_PAVADZ.KL_GNOS"));
        h.insert(QStringLiteral("N_KLIENT.GNOS"), QStringLiteral("O_PAVADZ.KL_GNOS"));
        h.insert(QStringLiteral("N_DEPART.GNOS"), QStringLiteral("N_DEPART.GNOS"));
        return h;
    }();
    return m;
}

const QHash<QString, QString>& pdRindasKartibasKolonnas() {
    static const QHash<QString, QString> m = [] {
        // Starts with the formulas of the calculated columns, as these have no field in the
        // database to sort by; the stored columns and two names with their table are then added.
        QHash<QString, QString> h = pdRindasAprekinuSql();
        for (const PdKolonna& k : pdRindas)
            if (k.sql) h.insert(QString::fromLatin1(k.vards), QString::fromLatin1(k.sql));
        h.insert(QStringLiteral("N_KLPREC.GNOS"), QStringLiteral("N_KLPREC.GNOS"));
        h.insert(QStringLiteral("O_PRECE.ISN"), QStringLiteral("O_PRECE.ISN"));
        return h;
    }();
    return m;
}

} // namespace

// Turns a stored or clicked order into an ORDER BY clause. The text is not copied into the
// statement as it stands: it must fit the two-column pattern or be resolved through the column
// map, and anything else, empty text included, gives the default order by waybill date and client
// name.
QString PavadzKartibasSql(const QString& kartiba) {
    static const QString noklusejums = QStringLiteral(" ORDER BY O_PAVADZ.DAT_PAVADZ, O_PAVADZ.KL_GNOS ");
    if (kartiba.trimmed().isEmpty()) return noklusejums;
    // Matches the two-column form that PavadzKartibaPecKlikska writes, with single spaces between
    // the words; a change to the text there has to be made here too, or those clicks would fall
    // back to another order.
    static const QRegularExpression salikta(QStringLiteral(
        "^\\s*O_PAVADZ\\.(PZ_SERIJA|DAT_SANEM|DAT_PAVADZ) (ASCENDING|DESCENDING), O_PAVADZ\\.NR_PAVADZ "
        "(ASCENDING|DESCENDING)\\s*$"));
    const auto m = salikta.match(kartiba);
    if (m.hasMatch())
        return QStringLiteral(" ORDER BY O_PAVADZ.%1 %2, O_PAVADZ.NR_PAVADZ %3")
            .arg(m.captured(1), m.captured(2), m.captured(3));
    const QString viena = VienasKolonnasKartiba(kartiba, pdGalvasKartibasKolonnas());
    return viena.isEmpty() ? noklusejums : QStringLiteral(" ORDER BY ") + viena;
}

// Gives only the column part, since RindasPamatSql already ends in ORDER BY; an order that is not
// recognised becomes the line key, so the statement stays complete.
QString RindasKartibasSql(const QString& kartiba) {
    const QString viena = VienasKolonnasKartiba(kartiba, pdRindasKartibasKolonnas());
    return viena.isEmpty() ? QStringLiteral(" O_PRECE.ISN ") : viena;
}

// Turns the direction round on each click. It depends on the present order alone and not on which
// column that order names, so a first click on another column also gives descending if the list
// was ascending.
QString PavadzKartibaPecKlikska(const QString& lauks, const QString& tagadeja) {
    // DESCENDING does not contain ASCENDING, as the letter before SCENDING differs, so this simple
    // search tells the two apart.
    const bool augosa = tagadeja.contains(QString::fromLatin1("ASCENDING"));
    QString e = lauks;
    // Series and dates repeat over many waybills, so the waybill number is added as a second
    // column in the same direction. DAT_SANEM clicked on an ascending list becomes
    // "O_PAVADZ.DAT_SANEM DESCENDING, O_PAVADZ.NR_PAVADZ DESCENDING", the last word being added by
    // the return below.
    if (lauks == QString::fromLatin1("PZ_SERIJA") || lauks == QString::fromLatin1("DAT_SANEM") ||
        lauks == QString::fromLatin1("DAT_PAVADZ"))
        e = QStringLiteral("O_PAVADZ.%1 %2, O_PAVADZ.NR_PAVADZ")
                .arg(lauks, augosa ? QStringLiteral("DESCENDING") : QStringLiteral("ASCENDING"));
    return e + (augosa ? QStringLiteral(" DESCENDING") : QStringLiteral(" ASCENDING"));
}

QString RindasKartibaPecKlikska(const QString& lauks, const QString& tagadeja) {
    return lauks + (tagadeja.contains(QString::fromLatin1("ASCENDING")) ? QStringLiteral(" DESCENDING")
                                                                        : QStringLiteral(" ASCENDING"));
}

// Picks the grid columns that the present order names. A two-column order marks both its columns,
// while the orders by N_KLIENT.GNOS and N_DEPART.GNOS are matched separately because the grid
// calls those columns KLIENTS and NODALA.
QStringList PavadzTreknieLauki(const QStringList& lauki, const QString& kartiba) {
    QStringList t;
    for (const QString& f : lauki)
        if ((!f.isEmpty() && kartiba.contains(f)) ||
            (f == QString::fromLatin1("KLIENTS") && kartiba == QString::fromLatin1("N_KLIENT.GNOS")) ||
            (f == QString::fromLatin1("NODALA") && kartiba == QString::fromLatin1("N_DEPART.GNOS")))
            t << f;
    return t;
}

// Does the same for the lines. The orders written as numbers are matched only when the whole text
// is equal, the spaces around the number included.
QStringList RindasTreknieLauki(const QStringList& lauki, const QString& kartiba) {
    QStringList t;
    for (const QString& f : lauki)
        if ((!f.isEmpty() && kartiba.contains(f)) ||
            (f == QString::fromLatin1("IEPSUMMA") && kartiba == QString::fromLatin1(" 11 ")) ||
            (f == QString::fromLatin1("IEPSUMMAARATL") && kartiba == QString::fromLatin1(" 12 ")) ||
            (f == QString::fromLatin1("PARDSUMMA") && kartiba == QString::fromLatin1(" 13 ")) ||
            (f == QString::fromLatin1("PRECE") && kartiba == QString::fromLatin1("N_KLPREC.GNOS")))
            t << f;
    return t;
}

namespace {

// The list statement with a condition (no order yet); its parameters go to `p`.
QString pdSarakstsAr(const db::Condition& nosacijums, db::Params& p) {
    // The base already has its WHERE, so the condition is joined with AND; an empty condition adds
    // nothing and the whole list is selected.
    QString sql = To_pavadzDati::GalvasPamatSql();
    const QString w = nosacijums.sql(PavadzSarakstaKolonnas());
    if (!w.isEmpty()) sql += QStringLiteral(" AND ") + w;
    const db::Params np = nosacijums.params();
    // The values are handed over as parameters next to the text, so the caller must run the
    // returned statement with the same `p`.
    for (const auto& [n, v] : np.items())
        p.set(n, v);
    return sql;
}

} // namespace

QString PavadzSarakstaSql(const db::Condition& nosacijums, const QString& kartiba, db::Params& p) {
    return pdSarakstsAr(nosacijums, p) + PavadzKartibasSql(kartiba);
}

// Builds a list statement without an order, with all three date filters switched off. Only the
// department list is copied from the user, so the limit to approved waybills is not carried over
// from `l`.
QString PavadzRezervesSql(const PavadzLietotajs& l, db::Params& p) {
    PavadzLietotajs tikaiNodalas;
    tikaiNodalas.nodalas = l.nodalas;
    PavadzFiltrs visi;
    visi.sanemVisi = visi.apmVisi = visi.pavadzVisi = true;
    return pdSarakstsAr(PavadzSarakstaNosacijums({}, visi, tikaiNodalas), p);
}

// ---- header values

QString NakamaisIeksejaisNr(db::Connection& c, const Lietotajs& l, int nodala, bool& noNodalas) {
    // the number is taken only for a new waybill
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    // Tells the caller where the number came from: true only when the department's own numbering
    // delivered it, false when it was derived from the numbers already used.
    noNodalas = false;
    // another workstation may hold the department row for a moment: it commits at once too
    for (int meginajums = 0;; ++meginajums) {
        // Each attempt opens a save scope of its own and commits before the result is looked at,
        // so the department row is held only briefly.
        try {
            db::SaveScope save(c);
            const int n = db::execProcedure(c, QStringLiteral("SAN_INTERNR_NAKAMAIS"), {{"ISNODALA", nodala}})
                              .value(u"NUMURS")
                              .toInt();
            save.commit();
            // Zero means that the procedure gave no number for this department; the loop then ends
            // and the search for the highest number below takes over.
            if (n != 0) {
                noNodalas = true;
                return QString::number(n);
            }
            break;
        } catch (const db::Error& e) {
            // Only a lock conflict is tried again; any other error goes straight to the caller.
            // After 50 pauses of 100 ms, about five seconds, a conflict is passed on as well.
            if (!e.isLockConflict() || meginajums >= 50) throw;
            QThread::msleep(100);
        }
    }
    // MAX compares text here, which agrees with the numeric order only for numbers padded with
    // leading spaces, as NormalizetIeksejoNr writes them. Values that begin with a digit are left
    // out, because an unpadded 9 would rank above a padded 123.
    const QString maks = db::scalar<QString>(
        c,
        QStringLiteral("SELECT MAX(INTERPAVNR) MAX_PAV FROM O_PAVADZ WHERE INTERPAVNR <> '' AND "
                       "(INTERPAVNR = '0' OR INTERPAVNR CONTAINING '1' OR INTERPAVNR CONTAINING '2' OR "
                       "INTERPAVNR CONTAINING '3' OR INTERPAVNR CONTAINING '4' OR INTERPAVNR CONTAINING '5' "
                       "OR INTERPAVNR CONTAINING '6' OR INTERPAVNR CONTAINING '7' OR INTERPAVNR CONTAINING "
                       "'8' OR INTERPAVNR CONTAINING '9') AND NOT (INTERPAVNR STARTING WITH '0' OR "
                       "INTERPAVNR STARTING WITH '1' OR INTERPAVNR STARTING WITH '2' OR INTERPAVNR STARTING "
                       "WITH '3' OR INTERPAVNR STARTING WITH '4' OR INTERPAVNR STARTING WITH '5' OR "
                       "INTERPAVNR STARTING WITH '6' OR INTERPAVNR STARTING WITH '7' OR INTERPAVNR STARTING "
                       "WITH '8' OR INTERPAVNR STARTING WITH '9')"));
    // No usable number yet, so the numbering begins at 1.
    if (maks.trimmed().isEmpty()) return QStringLiteral("1");
    bool ok = false;
    const qint64 n = maks.trimmed().toLongLong(&ok);
    // If the highest text is not a whole number, counting on from it is impossible and 1 is
    // returned; a highest value of 123 gives 124.
    return ok ? QString::number(n + 1) : QStringLiteral("1");
}

// Pads the number on the left to ten characters, so that text comparison puts 99 before 123. A
// longer one is cut to its first ten characters, and an empty one stays empty so that it still
// reads as not entered.
QString NormalizetIeksejoNr(const QString& nr) {
    if (nr.isEmpty()) return nr;
    return nr.left(10).rightJustified(10, QLatin1Char(' '));
}

// Looks for another waybill with the same internal number, in one department or in all. The number
// must already be in the padded form, since the comparison is exact, and `isn` keeps the waybill
// from being reported as its own duplicate.
bool IrCitsIeksejaisNr(db::Connection& c, const QString& normalizets, int nodala, bool tikaiNodala, int isn) {
    QString sql = QStringLiteral("SELECT ISN FROM O_PAVADZ WHERE INTERPAVNR = :NR AND ISN <> :ISN");
    db::Params p{{"NR", normalizets}, {"ISN", isn}};
    if (tikaiNodala) {
        sql += QStringLiteral(" AND ISNODALA = :ISNODALA");
        p.set(QStringLiteral("ISNODALA"), nodala);
    }
    return db::scalar<int>(c, sql, p, 0) != 0;
}

// One match is enough, so the search stops at the first row; the waybill's own row is left out
// through `isn`.
bool IrTadsNumurs(db::Connection& c, const QString& numurs, int isn) {
    return db::scalar<int>(
               c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PAVADZ WHERE NR_PAVADZ = :NR AND ISN <> :ISN"),
               {{"NR", numurs}, {"ISN", isn}}, 0) != 0;
}

// Returns the supplier's limit and what was received from them in the month of `datums`. Comparing
// the two is left to the caller.
MenesaLimits PiegadatajaMenesaLimits(db::Connection& c, int klients, const QDate& datums) {
    MenesaLimits m;
    m.limits = db::scalar<double>(c, QStringLiteral("SELECT MAXPARADS FROM N_KLIENT WHERE ISN = :ISN"),
                                  {{"ISN", klients}}, 0.0);
    // Without a positive limit there is nothing to compare, and without a valid date there is no
    // month, so the sum is not queried.
    if (m.limits <= 0 || !datums.isValid()) return m;
    const QDate no(datums.year(), datums.month(), 1);
    // The last day of the month, which the query turns into "before the next day". For a day in
    // April the range runs from 1 April up to but not including 1 May, so a time of day stored on
    // 30 April does not drop out.
    const QDate lidz = no.addMonths(1).addDays(-1);
    m.summa = db::scalar<double>(
        c,
        QStringLiteral("SELECT SUM(KOPSUMMA) SUMMA FROM O_PAVADZ WHERE ISKLIENT = :ISKLIENT AND DAT_SANEM >= "
                       ":DAT_NO AND DAT_SANEM < :DAT_LIDZ"),
        {{"ISKLIENT", klients}, {"DAT_NO", no}, {"DAT_LIDZ", lidz.addDays(1)}}, 0.0);
    return m;
}

// Checks a header before saving and returns the first rule it breaks, or an empty result when all
// hold. The order decides which message the user sees, and the checks that need the client's
// record come after those on entered values. Where a result names a field or button, that is the
// entry concerned.
PavadzKluda PavadzKontrole(db::DataSet& g, const QString& numuraTeksts, const QDate& vecaisSanemDatums,
                           const QString& lietotajaNodalas) {
    auto datums = [&](const char* f) { return g.field(QString::fromLatin1(f)).asDate(); };
    // Day 0 of serial dates, 30 December 1899, stands for an empty date just as an invalid one
    // does, so it gets the "not entered" message and not the one about dates that are too early.
    auto tukss = [](const QDate& d) { return !d.isValid() || d <= QDate(1899, 12, 30); };
    auto sk = [&](const char* f) { return g.field(QString::fromLatin1(f)).asDouble(); };
    const QDate sanem = datums("DAT_SANEM"), pavadz = datums("DAT_PAVADZ");
    const QDate robeza(1900, 1, 1);
    const int klients = g.field(u"ISKLIENT").asInt();
    if (tukss(sanem))
        return {1, "o_pavadz", "MakePavadzKontrole1", "Nav ievadīts saņemšanas datums !!!", "DAT_SANEM"};
    if (tukss(pavadz))
        return {2, "o_pavadz", "MakePavadzKontrole2", "Nav ievadīts pavadzīmes datums !!!", "DAT_PAVADZ"};
    if (pavadz <= robeza || sanem <= robeza)
        return {3, "Parcenosana", "BtSaveClick1", "Datums nevar būt mazāks par 01.01.1900 !!!", {}};
    if (!DienaNavBloketa(*g.connection(), sanem))
        return {4, "Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!",
                "DAT_SANEM"};
    // The date is locked only once something has been paid; the former date comes from the caller,
    // as the data set already holds the edited one.
    if (sk("APMAKS_SUM") != 0 && sanem != vecaisSanemDatums)
        return {5, "o_pavadz", "MakePavadzKontrole3", "Apmaksātai pavadzīmei nedrīkst mainīt datumu !!!", {}};
    // What remains of the gross weight after the net weight and all six packing materials are
    // taken off; it should come to zero.
    const double starpiba = sk("BRUTOSVARS") - sk("NETOSVARS") - sk("IEPAK_STIKLS") - sk("IEPAK_PLASTMASA") -
                            sk("IEPAK_PET") - sk("IEPAK_METALS") - sk("IEPAK_PAPIRS_KOMPON") -
                            sk("IEPAK_KOKSNE");
    // A difference of one gram is allowed if the weights are in kilograms. The tiny addition
    // covers binary fractions: 10.5 gross less 10 net and 0.499 glass may come out slightly above
    // 0.001 and must still pass.
    if (std::fabs(starpiba) > 0.001 + 1e-9)
        return {
            6,
            "o_pavadz",
            "MakePavadzKontrole4",
            "Bruto svaram jbūt vienādam ar Neto svars + iepakojuma materiāli !!!\nLabošana jāveic pavadzīmes "
            "citās ziņās",
            {}};
    if (numuraTeksts.isEmpty())
        return {7, "o_parpav", "MakePavadzKontrole2", "Nav ievadīts pavadzīmes numurs !!!", "EditNR_PAVADZ"};
    if (klients == 0) return {8, {}, {}, "Nav ievadīts PIEGĀDĀTĀJS !!!", "BtPiegadatajs"};
    const int nodala = g.field(u"ISNODALA").asInt();
    if (nodala == 0)
        return {9, "Parcenosana", "BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!", "BtNodala"};
    if (g.field(u"ISAGENTS").asInt() == 0)
        return {10, "PasutPiegArStatistiku", "btNewPasutClick1", "Nav ievadīts aģents !!!", "BtAgents"};
    // One read serves both client flags, and the cursor stays on its row until they are tested. A
    // client that is not found has neither flag set, so checks 11 and 13 do not stop the header.
    db::Query k(*g.connection(),
                QStringLiteral("SELECT PIRCEJS, NELAUT_IZRAKSTIT FROM N_KLIENT WHERE ISN = :ISN"));
    k.setParam(u"ISN", klients);
    k.open();
    auto klientaKarodzins = [&k](const char16_t* kol) { return !k.eof() && k.field(kol).asString() == u"T"; };
    if (klientaKarodzins(u"PIRCEJS"))
        return {11, "o_pavadz", "MakePavadzKontrole5", "Dotais klients ir atzīmēts kā pircējs !!!",
                "BtPiegadatajs"};
    if (!IrSaraksta(lietotajaNodalas, nodala))
        return {12, "Parcenosana", "BtSaveClick6", "Jums ir aizliegts strādāt ar šo nodaļu !!!", "BtNodala"};
    if (klientaKarodzins(u"NELAUT_IZRAKSTIT"))
        return {13, "o_pavadz", "MakePavadzKontrole6",
                "Uz doto klientu nav tiesības saņemt pavadzīmes (klients bloķēts) !!!", "BtPiegadatajs"};
    return {};
}

// Stores the edited header with everything that depends on it and returns its key. The user's
// right is checked first, against the action that the set's state implies. `veca` must hold the
// values from before the edit, since the changes to lines and stock are worked out from the
// difference.
int SaglabatGalvu(db::DataSet& g, const Lietotajs& l, const VecaGalva& veca,
                  const std::function<void(int)>& pirmsApstiprinasanas) {
    db::Connection& c = *g.connection();
    const bool jauns = g.state() == db::DataSet::State::Insert;
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, jauns ? Darbiba::Jauns : Darbiba::Labot);
    db::SaveScope save(c);
    if (!jauns) {
        const int isn = g.field(u"ISN").asInt();
        const double piecenojums = g.field(u"PIECENOJ").asDouble();
        // Lines are overwritten only when the header's percentage has changed; otherwise each line
        // keeps the ATLAIDE entered for it.
        if (piecenojums != veca.piecenojums) {
            db::Query q(c,
                        QStringLiteral("UPDATE O_PRECE SET ATLAIDE = :ATLAIDE WHERE ISPAVADZ = :ISPAVADZ"));
            q.setParam(u"ATLAIDE", piecenojums);
            q.setParam(u"ISPAVADZ", isn);
            q.exec();
        }
        // stock is kept per department and approval flag: a change of either moves every line
        const int nodala = g.field(u"ISNODALA").asInt();
        // Both flags are brought to T or F before the comparison, so a blank old flag and F count
        // as the same and do not move stock.
        const QString karogs = pdFlag(g.field(u"NELEGALIZ").asString());
        const QString vecaisKarogs = pdFlag(veca.nelegaliz);
        if (nodala != veca.nodala || karogs != vecaisKarogs) {
            const QDate sanem = g.field(u"DAT_SANEM").asDate();
            // Each line is added under the new department and flag and taken away under the old
            // ones. A line of 10 going from department 3 to 5 adds 10 in 5 and -10 in 3. If only
            // the flag changes, both movements fall on the same department under different flags.
            // A new date alone moves nothing here.
            for (const auto& [prece, daudz] : PavadzimesRindas(c, isn)) {
                ZovadeKustibaProc(c, prece, nodala, 1, daudz, karogs, sanem);
                ZovadeKustibaProc(c, prece, veca.nodala, 1, -daudz, vecaisKarogs,
                                  veca.sanemDatums.isValid() ? veca.sanemDatums : sanem);
            }
        }
    }
    // The header is posted only after the lines and stock are adjusted, and UpdSanPavSum follows,
    // so it runs with the new ATLAIDE and the new header already in place.
    g.post();
    const int isn = g.field(u"ISN").asInt();
    UpdSanPavSum(c, isn);
    // The caller's extra work runs before the commit, so an exception thrown there leaves this
    // function without committing the header.
    if (pirmsApstiprinasanas) pirmsApstiprinasanas(isn);
    save.commit();
    return isn;
}

// Reads all lines into memory before returning, so the caller can change stock line by line
// without a cursor still open on O_PRECE. The same item on two lines gives two entries.
std::vector<std::pair<int, double>> PavadzimesRindas(db::Connection& c, int isn) {
    db::Query q(c, QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM O_PRECE WHERE ISPAVADZ = :ISPAVADZ"));
    q.setParam(u"ISPAVADZ", isn);
    std::vector<std::pair<int, double>> rindas;
    for (q.open(); !q.eof(); q.next())
        rindas.emplace_back(q.field(u"ISPRECE").asInt(), q.field(u"DAUDZUMS").asDouble());
    return rindas;
}

// Asks for a single line only, so the answer does not depend on how long the waybill is.
bool IrRindas(db::Connection& c, int isn) {
    return db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PRECE WHERE ISPAVADZ = :ISN"),
                           {{"ISN", isn}}, 0) != 0;
}

// Deletes the header row alone and moves no stock itself; IrRindas tells a caller whether the
// waybill still has lines. The right to delete is checked before anything is opened.
void DzestGalvu(db::Connection& c, const Lietotajs& l, int isn) {
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Dzest);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("DELETE FROM O_PAVADZ WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.exec();
    save.commit();
}

// ---- small rules

QString CenaValutaTeksts(double cena, double kurss) {
    // Rate 0 means none was given and rate 1 means the same currency, so there is no second price
    // to show. Otherwise the price is divided by the rate: 10 at a rate of 0.8 is 12.5.
    if (kurss == 0 || kurss == 1) return {};
    return core::format(u"%15.7f", {cena / kurss});
}

// True when less than half a cent is left to pay, so an overpaid waybill counts as paid too. The
// rest is scaled by 100000 and rounded to a whole number, which removes binary noise at the
// border: 99.996 of 100 leaves 400 and is paid, 99.995 leaves 500 and is not.
bool IrApmaksata(double kopsumma, double apmaksats, double atgriezts) {
    // compared in tenths of a cent so 99.995 of 100 is not rounded into paid
    return std::llround((kopsumma - apmaksats - atgriezts) * 100000) < 500;
}

int PardCenuZimjuSkaitsNoMaskas(const QString& maska, bool atslegaIr) {
    if (!atslegaIr || maska.isEmpty()) return 3; // an empty mask would mean rounding to tens
    // The position of the point counted from one, or 0 if the mask has none. For "#0.000" it is 3,
    // so three characters follow it and the result is 3 - 1 = 2; long masks are capped at six,
    // which makes 5 the highest result.
    const int punkts = int(maska.indexOf(QLatin1Char('.'))) + 1;
    return qMin(int(maska.size()) - punkts, 6) - 1;
}

// Tells whether an item is in a campaign on the given day. Both end dates belong to the campaign,
// and a department of 0 or less looks through all departments.
bool SanemPreceAkcija(db::Connection& c, int prece, int nodala, const QDate& datums) {
    QString sql = QStringLiteral(
        "SELECT FIRST 1 V.ISN FROM O_PARCPV V JOIN O_PARCPR R ON R.ISPARCPV = V.ISN WHERE V.PZ_VEIDS = 1 AND "
        "R.ISPRECE = :ISPRECE AND V.AKCIJA_NO <= :D1 AND V.AKCIJA_LIDZ >= :D2");
    // The same day is bound twice because the statement names its two uses separately, once
    // against the start and once against the end.
    db::Params p{{"ISPRECE", prece}, {"D1", datums}, {"D2", datums}};
    if (nodala > 0) {
        sql += QStringLiteral(" AND V.ISNODALA = :ISNODALA");
        p.set(QStringLiteral("ISNODALA"), nodala);
    }
    return db::scalar<int>(c, sql, p, 0) != 0;
}
