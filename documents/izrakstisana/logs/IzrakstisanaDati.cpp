/*
 * Builds the SQL for the waybill list and its lines, decides which commands are enabled, keeps
 * settings and filter in the registry, and owns the datasets behind it all. The select lists at
 * the top are the single source for column names, permitted sort orders and the statements the
 * constructor installs. MakeO_PAVADZSQL turns a filter into the open header page;
 * AtvertPavadzimesRindas then loads one waybill's currency rate and lines. JaunaPavadzime fills a
 * new header but leaves the post to its caller. After a post of a header or a line, pecPost closes
 * the save scope.
 */
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Cenas.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <QSet>

namespace {

// Select items of the waybill list. IzrakstPavadzKolonnas takes its names from here,
// IzrakstKartiba its sortable columns, and the constructor reuses the list to read back one row by
// ISN, so an item added or renamed here changes all three. Joined names need an alias, because
// several tables have a GNOS column and the part after the dot would not tell them apart.
const QStringList& izPavadzIzteiksmes() {
    static const QStringList k = {
        "O_PAVOUT.ISN",
        "O_PAVOUT.ISKLIENT",
        "O_PAVOUT.DATUMS",
        "COALESCE(O_PAVOUT.APMAKS_SUM, 0) + COALESCE(O_PAVOUT.ATGPRECSUM, 0) AS APMUNATGR",
        "O_PAVOUT.KOPSUMMA",
        "O_PAVOUT.PVNSUMMA",
        "O_PAVOUT.BEZPVNSUMMA",
        "N_KLIENT.GNOS AS KLIENTS",
        "O_PAVOUT.ISNODALA",
        "O_PAVOUT.NELEGALIZ",
        "O_PAVOUT.NR_PAVADZ",
        "O_PAVOUT.PZ_SERIJA",
        "O_PAVOUT.APM_LIDZ",
        "O_PAVOUT.PASUT_NR",
        "N_KLIENT.IDKODS",
        "N_KLIENT.KLKOMENT",
        "O_PAVOUT.PIECENOJ",
        "N_DEPART.GNOS AS NODALA",
        "N_AGENTS.GNOS AS AGENTS",
        "O_PAVOUT.PZ_BLOK",
        "O_PAVOUT.ISAGENTS",
        "O_PAVOUT.ATGPRECSUM",
        "O_PAVOUT.ISKLIENTREKVIZ",
        "O_PAVOUT.CITAS_18",
        "O_PAVOUT.QUIVO_EXPORT",
        "O_PAVOUT.APMAKS_DOK",
        "O_PAVOUT.APMAKS_DAT",
        "O_PAVOUT.PREC_DEB",
        "O_PAVOUT.PRPVN_DEB",
        "O_PAVOUT.TARA_DEB",
        "O_PAVOUT.TAPVN_DEB",
        "O_PAVOUT.PREC_KRED",
        "O_PAVOUT.PRPVN_KRED",
        "O_PAVOUT.TARA_KRED",
        "O_PAVOUT.TAPVN_KRED",
        "O_PAVOUT.CITAS2_IZM",
        "O_PAVOUT.CITAS2_18",
        "O_PAVOUT.BANK_NR",
        "O_PAVOUT.SOFERIS",
        "O_PAVOUT.PZSANEMPERS",
        "O_PAVOUT.KOMENTARS",
        "O_PAVOUT.KOMENTARSFREE",
        "O_PAVOUT.CITAS_IZM",
        "O_PAVOUT.CITAS1_PROC",
        "O_PAVOUT.ISMASINA",
        "O_PAVOUT.ISAPMAKSVEIDS",
        "O_APMKONTI.NOSAUKUMS AS APM_VEIDS",
        "O_PAVOUT.APMAKS_SUM",
        "O_PAVOUT.PAVADZ_VAL",
        "O_PAVOUT.VAL_KURSS",
        "O_PAVOUT.APMNOTEIKUMI",
        "N_MASINA.GNOS AS MASINA",
        "O_PAVOUT.ADRESEFREE",
        "O_PAVOUT.APMKOMFLAG",
        "O_PAVOUT.KOMPLEKTEJA",
        "O_PAVOUT.DAT_ATKR",
        "O_PAVOUT.INTRA_DARV",
        "O_PAVOUT.INTRA_TRANSP",
        "O_PAVOUT.INTRA_PIEGADE",
        "O_PAVOUT.ALK_PZ",
        "O_PAVOUT.MUITAS_NOD",
        "O_PAVOUT.AKCIZ_NOD",
        "O_PAVOUT.PVN_NOD",
        "O_PAVOUT.MARSRUTS_NO",
        "O_PAVOUT.MARSRUTS_UZ",
        "O_PAVOUT.TRANSP_DAT_NO",
        "O_PAVOUT.TRANSP_DAT_LIDZ",
        "O_PAVOUT.TRANSP_DOK",
        "O_PAVOUT.KRAVAS_VEIDS",
        "O_PAVOUT.KRAVAS_SVARS",
        "O_PAVOUT.KRAVAS_APJOMS",
        "O_PAVOUT.PVN_DOKVEIDS",
        "O_PAVOUT.PVN_RINDASNR",
        "O_PAVOUT.PVN_REVERSS",
        "O_PAVOUT.QUIVOTIPS",
        "O_PAVOUT.QUIVOPAMATS",
        "O_PAVOUT.AGENTS_BONUSS",
        "O_PAVOUT.AGENTS2_BONUSS",
        "O_PAVOUT.KLIENTS_BONUSS",
        "O_PAVOUT.ISAGENTS2",
        "O_PAVOUT.SKONTO_ATL",
        "O_PAVOUT.ISKLSTRV",
        "O_PAVOUT.NOBRAUKUMS_KM",
        "O_PAVOUT.CMR_PRECNOS",
        "O_PAVOUT.NEDRKOMENTPZ",
        "O_PAVOUT.FTP_STATUSS",
        "O_PAVOUT.FTP_DATUMS",
        "O_PAVOUT.NERADITPVN",
        "O_PAVOUT.IEPAK_STIKLS",
        "O_PAVOUT.IEPAK_PLASTMASA",
        "O_PAVOUT.IEPAK_PET",
        "O_PAVOUT.IEPAK_METALS",
        "O_PAVOUT.IEPAK_PAPIRS_KOMPON",
        "O_PAVOUT.IEPAK_KOKSNE",
        "O_PAVOUT.CAV_NR",
        "O_PAVOUT.TRACKING_NO",
        "N_TIKLS.GNOS AS TIKLS",
        "O_PAVOUT.DUNO_NEATRASTIE",
        "O_PAVOUT.ES_PAVADZIME",
        "O_PAVOUT.POZ_MARSRUTA",
        "O_PAVOUT.PIEG_LAIKS",
        "O_PAVOUT.PLAN_LAIKS",
        "O_PAVOUT.SUDZIBAS",
        "O_PAVOUT.SANEMBANKA",
        "O_PAVOUT.D365_READY",
        "O_PAVOUT.D365_SENT",
        "O_PAVOUT.D365_ID",
        "O_PAVOUT.VIA3L_READY",
        "O_PAVOUT.VIA3L_SENT",
        "O_PAVOUT.HORIZON_READY",
        "O_PAVOUT.HORIZON_ID",
        "O_PAVOUT.IEVDAT",
        "O_PAVOUT.IEVKODS",
        "O_PAVOUT.EDITDAT",
        "O_PAVOUT.EDITKODS"};
    return k;
}

// Header columns that a post writes. The constructor turns each name except ISN into an assignment
// to a parameter of the same name, so a name must be a real O_PAVOUT column and also be selected
// above. Joined names such as KLIENTS and the computed APMUNATGR stay out, since O_PAVOUT has no
// such column to assign here.
const QStringList& izRakstamasGalvas() {
    static const QStringList k = {"ISN",
                                  "ISKLIENT",
                                  "ISNODALA",
                                  "ISAGENTS",
                                  "ISMASINA",
                                  "ISKLIENTREKVIZ",
                                  "ISAPMAKSVEIDS",
                                  "DATUMS",
                                  "NR_PAVADZ",
                                  "PZ_SERIJA",
                                  "CITAS1_PROC",
                                  "CITAS_IZM",
                                  "CITAS_18",
                                  "CITAS2_IZM",
                                  "CITAS2_18",
                                  "PIECENOJ",
                                  "APMAKS_SUM",
                                  "APMAKS_DOK",
                                  "APMAKS_DAT",
                                  "QUIVO_EXPORT",
                                  "KOMENTARS",
                                  "KOMENTARSFREE",
                                  "APM_LIDZ",
                                  "PASUT_NR",
                                  "SOFERIS",
                                  "ATGPRECSUM",
                                  "PAVADZ_VAL",
                                  "DAT_ATKR",
                                  "PZ_BLOK",
                                  "NELEGALIZ",
                                  "PREC_DEB",
                                  "PREC_KRED",
                                  "PRPVN_DEB",
                                  "PRPVN_KRED",
                                  "TARA_DEB",
                                  "TARA_KRED",
                                  "TAPVN_DEB",
                                  "TAPVN_KRED",
                                  "BANK_NR",
                                  "PZSANEMPERS",
                                  "APMNOTEIKUMI",
                                  "ADRESEFREE",
                                  "KOPSUMMA",
                                  "PVNSUMMA",
                                  "BEZPVNSUMMA",
                                  "APMKOMFLAG",
                                  "KOMPLEKTEJA",
                                  "INTRA_DARV",
                                  "INTRA_TRANSP",
                                  "INTRA_PIEGADE",
                                  "ALK_PZ",
                                  "MUITAS_NOD",
                                  "PVN_NOD",
                                  "AKCIZ_NOD",
                                  "MARSRUTS_NO",
                                  "MARSRUTS_UZ",
                                  "TRANSP_DAT_NO",
                                  "TRANSP_DAT_LIDZ",
                                  "TRANSP_DOK",
                                  "KRAVAS_VEIDS",
                                  "KRAVAS_SVARS",
                                  "KRAVAS_APJOMS",
                                  "PVN_DOKVEIDS",
                                  "PVN_RINDASNR",
                                  "CAV_NR",
                                  "QUIVOTIPS",
                                  "QUIVOPAMATS",
                                  "AGENTS_BONUSS",
                                  "AGENTS2_BONUSS",
                                  "ISAGENTS2",
                                  "SKONTO_ATL",
                                  "ISKLSTRV",
                                  "NOBRAUKUMS_KM",
                                  "CMR_PRECNOS",
                                  "NEDRKOMENTPZ",
                                  "FTP_STATUSS",
                                  "FTP_DATUMS",
                                  "NERADITPVN",
                                  "IEPAK_STIKLS",
                                  "IEPAK_PLASTMASA",
                                  "IEPAK_PET",
                                  "IEPAK_METALS",
                                  "IEPAK_PAPIRS_KOMPON",
                                  "IEPAK_KOKSNE",
                                  "KLIENTS_BONUSS",
                                  "IEVDAT",
                                  "IEVKODS",
                                  "DUNO_NEATRASTIE",
                                  "TRACKING_NO",
                                  "PVN_REVERSS",
                                  "ES_PAVADZIME",
                                  "POZ_MARSRUTA",
                                  "PIEG_LAIKS",
                                  "PLAN_LAIKS",
                                  "SUDZIBAS",
                                  "SANEMBANKA",
                                  "VAL_KURSS",
                                  "EDITDAT",
                                  "EDITKODS",
                                  "D365_READY",
                                  "D365_SENT",
                                  "D365_ID",
                                  "VIA3L_READY",
                                  "VIA3L_SENT",
                                  "HORIZON_ID",
                                  "HORIZON_READY"};
    return k;
}

// Line columns that a post writes: ISN in front of the shared list, in the same shape as the
// header's, so that the constructor can treat both alike and skip ISN by name.
const QStringList& izRakstamasRindas() {
    static const QStringList k = QStringList{QStringLiteral("ISN")} + RinduRakstamasKolonnas();
    return k;
}

// Select items of the waybill lines. PIECENOJ, SKONTO_ATL and NODOKLIS are percentages applied as
// factors, with NULL counted as 0. With CENA 10, DAUDZUMS 2, PIECENOJ -10, NODOKLIS 21 and
// SKONTO_ATL 0, CENABEZPVNARATLAIDI is 9, BEZPVN is 18, ARPVN is 21.78 and CENAARPVN is 10.89.
// CENABEZPVNARATLAIDI leaves SKONTO_ATL out; the other three include it. PavadzimesSummas repeats
// the BEZPVN and ARPVN formulas inside its sums, so a change to one belongs in both.
const QStringList& izRinduIzteiksmes() {
    static const QStringList k = {
        "O_PRCOUT.ISN", "O_PRCOUT.ISPAVOUT", "O_PRCOUT.ISPRECE", "O_PRCOUT.CENA", "O_PRCOUT.DAUDZUMS",
        "N_KLPREC.ARTIKULS", "N_KLPREC.GNOS AS PRECE",
        "O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.PIECENOJ,0) / 100) AS CENABEZPVNARATLAIDI",
        "O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.PIECENOJ,0) / 100) * (1 + "
        "COALESCE(O_PRCOUT.SKONTO_ATL, "
        "0) / 100) AS BEZPVN",
        "O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.PIECENOJ,0) / 100) * (1 + "
        "COALESCE(O_PRCOUT.NODOKLIS,0) / 100) * "
        "(1 "
        "+ COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100) AS ARPVN",
        "O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.PIECENOJ,0) / 100) * (1 + COALESCE(O_PRCOUT.NODOKLIS,0) / "
        "100) * (1 + "
        "COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100) AS CENAARPVN",
        "N_KLPREC.ARTIKULS2", "N_KLPREC.ARTIKULS3", "N_KLPREC.ARTIKULS4", "N_KLPREC.ARTIKULS7",
        // the line's own flag: a post writes back what the line holds
        "O_PRCOUT.PVN_REVERSS", "O_PRCOUT.PIECENOJ", "COALESCE(O_PRCOUT.SKONTO_ATL, 0) AS SKONTO_ATL",
        "O_PRCOUT.NODOKLIS", "O_PRCOUT.ISSERTIF", "N_SERTIF.GNOS AS SHSERTIFIKATS", "O_PRCOUT.PRECKOMENT",
        "O_PRCOUT.DEBETS", "O_PRCOUT.KREDITS", "O_PRCOUT.ISPRECAGENTS", "O_PRCOUT.IEP_CENA",
        "O_PRCOUT.AKTIVIZ_DAT", "O_PRCOUT.IS3DVIETA", "O_PRCOUT.NOSUT_DAUDZ", "O_PRCOUT.BONUS_SUM",
        "O_PRCOUT.DAUDZUMS_PARB", "O_PRCOUT.DAUDZUMS_NOCEN", "O_PRCOUT.CENA_NOCEN", "O_PRCOUT.VARAIZVIETOT",
        "O_PRCOUT.CENA_ID", "O_PRCOUT.IEVDAT", "O_PRCOUT.IEVKODS", "O_PRCOUT.EDITDAT", "O_PRCOUT.EDITKODS"};
    return k;
}

// The name a select item is known by: its alias, else its column without the table.
QString izNosaukums(const QString& izteiksme) {
    // The last " AS " is taken, so an expression before the alias may contain anything. In
    // "N_KLIENT.GNOS AS KLIENTS" it is found at 13 and the text from 17 on, KLIENTS, is the name.
    // Without an alias "O_PAVOUT.ISN" gives ISN.
    const int as = int(izteiksme.lastIndexOf(QLatin1String(" AS ")));
    if (as >= 0) return izteiksme.mid(as + 4);
    return izteiksme.section(QLatin1Char('.'), -1);
}

QStringList izNosaukumi(const QStringList& izteiksmes) {
    QStringList v;
    for (const QString& i : izteiksmes)
        v << izNosaukums(i);
    return v;
}

// name or qualified column -> what ORDER BY writes for it (qualified, so joins are never ambiguous)
QHash<QString, QString> izKartosanasLauki(const QStringList& izteiksmes) {
    // Both spellings of a column lead to one ORDER BY text: ISN and O_PAVOUT.ISN each give
    // O_PAVOUT.ISN. An aliased item keeps its alias as it stands. Lookups are case-sensitive, so a
    // stored order has to use the capitals of the select list.
    QHash<QString, QString> m;
    for (const QString& i : izteiksmes) {
        const QString n = izNosaukums(i);
        if (i.contains(QLatin1String(" AS "))) {
            m.insert(n, n);
            const QString avots = i.left(i.lastIndexOf(QLatin1String(" AS ")));
            // A computed source, recognised by its bracket, can be sorted by its alias but not by
            // repeating the expression. APMUNATGR is therefore accepted while its COALESCE sum is
            // not; a plain source such as N_KLIENT.GNOS is accepted under both names.
            if (!avots.contains(QLatin1Char('('))) m.insert(avots, avots);
        } else {
            m.insert(n, i);
            m.insert(i, i);
        }
    }
    return m;
}

// The list's tables: a waybill whose agent, vehicle or payment kind is missing is not listed. The
// waybills lead and each looks its names up by key ("+ 0": the engine would otherwise start from the
// few departments or vehicles and reach the waybills through their indexes, then sort them all).
QString izPavadzNo() {
    // The constructor uses the same joins to read back a single waybill, so the joined names are
    // filled there as in the list. N_TIKLS is the one outer join: a client without a match there
    // is still listed, with TIKLS empty, whereas a waybill whose department or client is missing
    // drops out.
    return QStringLiteral(
        " FROM O_PAVOUT INNER JOIN O_APMKONTI ON O_APMKONTI.ISN = O_PAVOUT.ISAPMAKSVEIDS + 0 "
        "INNER JOIN N_DEPART ON N_DEPART.ISN = O_PAVOUT.ISNODALA + 0 INNER JOIN N_AGENTS ON "
        "N_AGENTS.ISN = O_PAVOUT.ISAGENTS + 0 INNER JOIN N_MASINA ON N_MASINA.ISN = "
        "O_PAVOUT.ISMASINA + 0 INNER JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT + 0 LEFT "
        "OUTER JOIN N_TIKLS ON N_TIKLS.ISN = N_KLIENT.ISTIKLS ");
}

// Pads the number to 20 characters so that text sorts by value: unpadded, '10' would come before
// '9'. Stored orders contain exactly this text, and IzrakstKartiba both recognises it and swaps it
// for an indexed column, so changing it would make orders saved earlier unrecognisable.
const QString izNrKartiba = QStringLiteral("LPAD(O_PAVOUT.NR_PAVADZ, 20, '0')");
// the waybill's copy of its client's name, which an index covers
const QString izKlientaKartiba = QStringLiteral("O_PAVOUT.KL_GNOS");

// Accepts an order only when it ends in a direction and the rest is a known column or one of the
// fixed texts; otherwise the result is empty and the caller opens without that order. "DATUMS
// ASCENDING" becomes "O_PAVOUT.DATUMS ASCENDING", while "DATUMS" alone gives an empty text. What
// goes into the SQL is thus a text from the lists plus a direction, not free text from the
// registry.
QString izParbauditKartibu(const QString& kartiba, const QHash<QString, QString>& lauki,
                           const QStringList& fiksetas) {
    const QString k = kartiba.trimmed();
    QString virziens;
    if (k.endsWith(QLatin1String(" ASCENDING")))
        virziens = QStringLiteral(" ASCENDING");
    else if (k.endsWith(QLatin1String(" DESCENDING")))
        virziens = QStringLiteral(" DESCENDING");
    else
        return {};
    // The direction is cut off with its leading blank. For a fixed order of two columns just the
    // last direction goes, so "O_PAVOUT.DATUMS ASCENDING, " stays part of the text that is looked
    // up.
    const QString pamats = k.left(k.size() - virziens.size()).trimmed();
    if (fiksetas.contains(pamats)) return pamats + virziens;
    const auto it = lauki.constFind(pamats);
    if (it == lauki.constEnd()) return {};
    return it.value() + virziens;
}

// Flips the direction of the present order. An empty order, or one without ASCENDING in it, gives
// ascending, so the first sort on a fresh list runs upwards. DESCENDING does not contain the word
// ASCENDING, so a plain search is enough to tell them apart.
QString izVirziens(const QString& tagadeja) {
    return tagadeja.contains(QLatin1String("ASCENDING")) ? QStringLiteral(" DESCENDING")
                                                         : QStringLiteral(" ASCENDING");
}

// Both registry paths are built during static initialisation, so reg::root() has to work before
// main starts.
const QString izFiltrsAtslega = reg::root() + QStringLiteral("\\IzrakstisanaFiltrs");
const QString izOrderAtslega = reg::root() + QStringLiteral("\\IzrakstOrder");

// Reads one value into its target; a missing or mistyped value leaves the target and gives false.
template <class T> T izVertiba(const reg::RegKey& r, const QString& nos);
template <> QString izVertiba(const reg::RegKey& r, const QString& nos) {
    return r.readString(nos);
}
template <> int izVertiba(const reg::RegKey& r, const QString& nos) {
    return r.readInteger(nos);
}
template <> bool izVertiba(const reg::RegKey& r, const QString& nos) {
    return r.readBool(nos);
}
template <> QDate izVertiba(const reg::RegKey& r, const QString& nos) {
    const QDate d = r.readDate(nos);
    // An invalid date is turned into the same exception that a mistyped value raises, so izLasit
    // reports it as unread and the caller's date stays as it was.
    if (!d.isValid()) throw reg::Error(nos);
    return d;
}

// The value is converted before it is assigned, so an exception leaves merkis untouched. Callers
// rely on this: they pass a field that already holds its default and use the returned flag where a
// second value depends on the first. Other exception types are not caught here.
template <class T> bool izLasit(const reg::RegKey& r, const QString& nos, T& merkis) {
    if (!r.valueExists(nos)) return false;
    try {
        merkis = izVertiba<T>(r, nos);
        return true;
    } catch (const reg::Error&) {
        return false;
    }
}

// Rounds as money first, then pads with blanks on the left to ten characters, so amounts line up
// in a column: 0 becomes 0.00 behind six blanks. Wider amounts are not cut.
QString izSumma(double v) {
    return QString::asprintf("%10.2f", core::roundMoney(v));
}

} // namespace

const QString EksportetaPavadzimeZina =
    QStringLiteral("Pavadzīme ir eksportēta, labošanu izdarīt nedrīkst !!!");

// Column names in the order of the select items, worked out once on the first call. Position n
// here is therefore field n of the header query.
const QStringList& IzrakstPavadzKolonnas() {
    static const QStringList k = izNosaukumi(izPavadzIzteiksmes());
    return k;
}

const QStringList& IzrakstRinduKolonnas() {
    static const QStringList k = izNosaukumi(izRinduIzteiksmes());
    return k;
}

// Translates a stored header order into what the query sorts by; an unknown order gives an empty
// text, which the two rewrites below leave empty. The fixed orders name two columns or a padded
// number, which the column map cannot hold. "O_PAVOUT.DATUMS ASCENDING, " with the padded number
// and ASCENDING comes back sorted by O_PAVOUT.DATUMS and O_PAVOUT.NR_KARTOT.
QString IzrakstKartiba(const QString& kartiba) {
    static const QHash<QString, QString> lauki = izKartosanasLauki(izPavadzIzteiksmes());
    static const QStringList fiksetas = {QStringLiteral("O_PAVOUT.DATUMS ASCENDING, ") + izNrKartiba,
                                         QStringLiteral("O_PAVOUT.DATUMS DESCENDING, ") + izNrKartiba,
                                         izNrKartiba, QStringLiteral("O_PAVOUT.PZ_SERIJA, ") + izNrKartiba,
                                         izKlientaKartiba};
    // the stored text names the padded number; the waybill keeps it in a column its indexes cover
    QString k = izParbauditKartibu(kartiba, lauki, fiksetas)
                    .replace(izNrKartiba, QStringLiteral("O_PAVOUT.NR_KARTOT"));
    // an order by the client's name, stored before the waybill kept its copy, reads the copy's index
    for (const QString& vecs : {QStringLiteral("KLIENTS "), QStringLiteral("N_KLIENT.GNOS ")})
        if (k.startsWith(vecs)) k = izKlientaKartiba + k.mid(vecs.size() - 1);
    return k;
}

// Lines have no fixed orders, so only columns of the line select pass. An empty result makes
// AtvertPavadzimesRindas sort by ISN.
QString IzrakstRinduKartiba(const QString& kartiba) {
    static const QHash<QString, QString> lauki = izKartosanasLauki(izRinduIzteiksmes());
    return izParbauditKartibu(kartiba, lauki, {});
}

// Gives the order to store after a column is chosen for sorting, with the direction turned from
// the present one. The texts built for the four special columns have to equal the fixed texts and
// column names that IzrakstKartiba accepts, or the new order would be refused. For DATUMS both
// parts turn together, so from descending dates the next order is ascending by date and then by
// number. The direction comes from the present order even when that order was for another column.
QString NakamaIzrakstKartiba(const QString& lauks, const QString& tagadeja) {
    QString pamats = lauks;
    if (lauks == QLatin1String("DATUMS"))
        pamats =
            (tagadeja.contains(QLatin1String("ASCENDING")) ? QStringLiteral("O_PAVOUT.DATUMS DESCENDING, ")
                                                           : QStringLiteral("O_PAVOUT.DATUMS ASCENDING, ")) +
            izNrKartiba;
    else if (lauks == QLatin1String("NR_PAVADZ"))
        pamats = izNrKartiba;
    else if (lauks == QLatin1String("PZ_SERIJA"))
        pamats = QStringLiteral("O_PAVOUT.PZ_SERIJA, ") + izNrKartiba;
    else if (lauks == QLatin1String("KLIENTS"))
        pamats = izKlientaKartiba;
    return pamats + izVirziens(tagadeja);
}

// Needs no special columns, because a line column's own name is already something
// IzrakstRinduKartiba accepts.
QString NakamaIzrakstRinduKartiba(const QString& lauks, const QString& tagadeja) {
    return lauks + izVirziens(tagadeja);
}

// Collects conditions in w and their values in p, joins them with AND and returns the select for
// one page without an ORDER BY, which the caller appends. A condition is added only together with
// the value its placeholder needs, so p can be handed to the dataset as it stands. Filter values
// travel as parameters; only parsed numeric keys and the page numbers are written into the text.
// lapa counts from 1, and a smaller value would give a negative SKIP.
QString IzrakstPavadzSql(db::Connection& c, const IzrakstFiltrs& f, const IzrakstLietotajs& l, int lapa,
                         int lapasIzmers, db::Params& p) {
    QStringList w;
    // a range over every date is compared without the index: the engine takes any range on the
    // order's first column for a narrow one and sorts the whole table rather than read it in order
    w << (f.DatumsNo <= QDate(1900, 1, 1) && f.DatumsLidz >= QDate(3000, 1, 1)
              ? QStringLiteral("O_PAVOUT.DATUMS + 0 BETWEEN :DATUMSNO AND :DATUMSLIDZ")
              : QStringLiteral("O_PAVOUT.DATUMS BETWEEN :DATUMSNO AND :DATUMSLIDZ"));
    p.set(QStringLiteral("DATUMSNO"), f.DatumsNo);
    p.set(QStringLiteral("DATUMSLIDZ"), f.DatumsLidz);
    // Blanks around the typed number are ignored, and a number of blanks alone is no filter. With
    // Satur set, 12 finds 4123; without it the whole stored number has to equal 12, apart from
    // blanks at its ends.
    const QString nr = f.NrPavadz.trimmed();
    if (!nr.isEmpty()) {
        if (f.Satur) {
            w << QStringLiteral("O_PAVOUT.NR_PAVADZ LIKE :NR_PAVADZ");
            p.set(QStringLiteral("NR_PAVADZ"), QLatin1Char('%') + nr + QLatin1Char('%'));
        } else {
            w << QStringLiteral("TRIM(O_PAVOUT.NR_PAVADZ) = :NR_PAVADZ");
            p.set(QStringLiteral("NR_PAVADZ"), nr);
        }
    }
    const QString ser = f.PzSerija.trimmed();
    if (!ser.isEmpty()) {
        w << QStringLiteral("TRIM(O_PAVOUT.PZ_SERIJA) = :PZ_SERIJA");
        p.set(QStringLiteral("PZ_SERIJA"), ser);
    }
    // The four selections become one condition, bracketed so that any operator inside it cannot
    // mix with the surrounding ANDs. The group of a client is not a waybill column, hence its
    // entry that maps ISKLGRUPA to N_KLIENT.
    db::Condition atl;
    atl.add(f.Nodalas).add(f.Klienti).add(f.KlGrupas).add(f.Agenti);
    if (!atl.isEmpty()) {
        db::ColumnList kol;
        kol.add(QStringLiteral("O_PAVOUT.ISNODALA"))
            .add(QStringLiteral("O_PAVOUT.ISKLIENT"))
            .add(QStringLiteral("O_PAVOUT.ISAGENTS"))
            .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
        w << QLatin1Char('(') + atl.sql(kol) + QLatin1Char(')');
        const db::Params ap = atl.params();
        for (const auto& [n, v] : ap.items())
            p.set(n, v);
    }
    // Applies only when a client has been chosen, not all of its units are wanted and a unit key
    // is set. Clearing KlientsIzvelets is therefore enough to switch it off, which MakeO_PAVADZSQL
    // uses when it moves the filter.
    if (f.KlientsIzvelets && !f.StrukturvVisas && f.Strukturv > 0) {
        w << QStringLiteral("O_PAVOUT.ISKLSTRV = :ISKLSTRV");
        p.set(QStringLiteral("ISKLSTRV"), f.Strukturv);
    }
    // l.DrikstBlack overrides the filter: with it set the list is held to 'F' even when Apstipr is
    // 2. Without it, 0 adds no condition, 1 asks for 'F' and any other value for 'T'.
    if (f.Apstipr != 0 || l.DrikstBlack)
        w << ((f.Apstipr == 1 || l.DrikstBlack) ? QStringLiteral("O_PAVOUT.NELEGALIZ = 'F'")
                                                : QStringLiteral("O_PAVOUT.NELEGALIZ = 'T'"));
    // Amounts are compared with half a cent, because sums held as floating point rarely meet
    // exactly. With a total of 100.00, 60.00 paid and 40.00 returned nothing is left, which is
    // below 0.005, so value 2 lists the waybill and value 1 does not. Value 0 adds no condition.
    if (f.Apmaksa == 1)
        w << QStringLiteral("(O_PAVOUT.KOPSUMMA-O_PAVOUT.APMAKS_SUM-O_PAVOUT.ATGPRECSUM)>=0.005");
    else if (f.Apmaksa == 2)
        w << QStringLiteral("(O_PAVOUT.KOPSUMMA-O_PAVOUT.APMAKS_SUM-O_PAVOUT.ATGPRECSUM)<0.005");
    else if (f.Apmaksa == 3)
        w << QStringLiteral("(O_PAVOUT.APMAKS_SUM-O_PAVOUT.ATGPRECSUM)>=0.005");
    // A NULL flag counts as not blocked, so value 2 has to ask for it by name: a bare comparison
    // with 'F' would drop those rows.
    if (f.Blokets == 1)
        w << QStringLiteral("O_PAVOUT.PZ_BLOK ='T'");
    else if (f.Blokets == 2)
        w << QStringLiteral("(O_PAVOUT.PZ_BLOK ='F' OR O_PAVOUT.PZ_BLOK IS NULL)");
    // NULL counts as 0 here, so a waybill whose status was never filled in is listed under value
    // 2.
    if (f.Izsutits == 1)
        w << QStringLiteral("O_PAVOUT.FTP_STATUSS=1");
    else if (f.Izsutits == 2)
        w << QStringLiteral("COALESCE(O_PAVOUT.FTP_STATUSS,0)=0");
    // CONTAINING finds the text anywhere in the comment regardless of case and has no wildcards,
    // so a percent sign is searched for as itself.
    if (!f.Komentars.isEmpty()) {
        w << QStringLiteral("O_PAVOUT.KOMENTARS CONTAINING :KOMENTARS");
        p.set(QStringLiteral("KOMENTARS"), f.Komentars);
    }
    // A text of at most one character means no restriction by department. Anything longer has to
    // parse as keys; a failed parse leaves n empty and the condition 1=0 matches no row.
    if (l.Nodalas.size() > 1) {
        // a list that is not whole keys lists nothing rather than everything
        std::vector<qint64> n;
        try {
            n = db::parseKeyList(l.Nodalas);
        } catch (const core::Error&) {
        }
        w << (n.empty() ? QStringLiteral("1=0")
                        : QStringLiteral("O_PAVOUT.ISNODALA IN (%1)").arg(db::keyListSql(n)));
    }
    if (l.TikaiLietotajaKl) {
        // one of the comma-ended entries, whole: ANNA is not JOANNA
        w << QStringLiteral("(N_KLIENT.ATLAUTIELIETOTAJI IS NULL OR TRIM(N_KLIENT.ATLAUTIELIETOTAJI) = '' OR "
                            "(',' || N_KLIENT.ATLAUTIELIETOTAJI) CONTAINING :LIETOTAJS)");
        // The commas on both sides are what makes the match whole. The SQL puts a comma in front
        // of the stored list, so "JOANNA," is searched as ",JOANNA," and does not contain
        // ",ANNA,", while "JOANNA,ANNA," does.
        p.set(QStringLiteral("LIETOTAJS"), QLatin1Char(',') + l.Vards + QLatin1Char(','));
    }
    // Looks the unit keys up with a query of its own while the text is still being built, so the
    // connection must already be usable here. The condition is added when at least one key comes
    // back.
    if (!f.AutoNumurs.isEmpty()) {
        std::vector<qint64> v;
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_KL_STRV WHERE NOZARE=:NOZARE"));
        q.setParam(u"NOZARE", f.AutoNumurs);
        for (q.open(); !q.eof(); q.next())
            v.push_back(q.field(0).asInt64());
        if (!v.empty()) w << QStringLiteral("O_PAVOUT.ISKLSTRV IN (%1)").arg(db::keyListSql(v));
    }
    // Handled like the department list: a text longer than one character that is not whole keys
    // lists nothing.
    if (f.ApmaksuRinda.size() > 1) {
        std::vector<qint64> a;
        try {
            a = db::parseKeyList(f.ApmaksuRinda);
        } catch (const core::Error&) {
        }
        w << (a.empty() ? QStringLiteral("1=0")
                        : QStringLiteral("O_PAVOUT.ISAPMAKSVEIDS IN (%1)").arg(db::keyListSql(a)));
    }
    if (f.Masina > 0 && !f.MasinaVisi) {
        w << QStringLiteral("O_PAVOUT.ISMASINA = :ISMASINA");
        p.set(QStringLiteral("ISMASINA"), f.Masina);
    }
    // Pages are cut by FIRST and SKIP: page 3 of 50 rows skips 100. The product is taken in 64
    // bits so that a high page number does not overflow. WHERE can be written unconditionally
    // because the date range is added on all paths, so w holds at least one condition.
    return QStringLiteral("SELECT FIRST %1 SKIP %2 ").arg(lapasIzmers).arg(qint64(lapa - 1) * lapasIzmers) +
           izPavadzIzteiksmes().join(QStringLiteral(", ")) + izPavadzNo() + QStringLiteral(" WHERE ") +
           w.join(QStringLiteral(" AND "));
}

// Returned without an ORDER BY. The constructor makes its one-line version by replacing the text
// of the final condition, so that condition must keep its exact spelling here; if the two differ,
// nothing is replaced and the statement would still ask for a waybill key.
QString IzrakstRinduSql() {
    return QStringLiteral("SELECT ") + izRinduIzteiksmes().join(QStringLiteral(", ")) +
           QStringLiteral(
               " FROM O_PRCOUT INNER JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE LEFT OUTER "
               "JOIN N_SERTIF ON N_SERTIF.ISN = O_PRCOUT.ISSERTIF WHERE O_PRCOUT.ISPAVOUT = :ISPAVOUT");
}

// Either mark is enough: a sent date or an identifier. A date whose whole day number is 0 counts
// as not sent, like NULL, and an identifier made of blanks counts as none. PavadzimesPogas and
// RinduPogas take the result as a parameter to switch off changes.
bool IrEksporteta(const db::Value& d365Sent, const QString& d365Id) {
    const bool nosutita = !d365Sent.isNull() && int(core::dayNumber(d365Sent.toDateTime())) != 0;
    return nosutita || !d365Id.trimmed().isEmpty();
}

// Overdue means that at least half a cent is still owed and the due day has passed. On the due day
// itself the answer is no, because the comparison is strict. A waybill without a due date is not
// overdue whatever it owes: 100.00 with 99.996 paid leaves 0.004 and is settled too.
bool IrNokavets(double kopsumma, double apmUnAtgr, const db::Value& apmLidz, const QDate& sodien) {
    if (apmLidz.isNull()) return false;
    return kopsumma - apmUnAtgr >= 0.005 && sodien > apmLidz.toDateTime().date();
}

// Amounts without a currency come from the header as stored; amounts in the print currency are
// worked out from the lines. The query groups by header columns of one ISN, so it gives one row,
// or none when the inner join finds no lines. In that case the texts set up at the start are
// returned: zeros, with dashes for the currency.
PavadzimesSummasTeksti PavadzimesSummas(db::Connection& c, qint64 isn) {
    PavadzimesSummasTeksti t{izSumma(0), izSumma(0), izSumma(0), QStringLiteral("--.--"),
                             QStringLiteral("--.--")};
    db::Query q(
        c, QStringLiteral(
               "SELECT O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.KOPSUMMA, O_PAVOUT.PAVADZ_VAL, "
               "O_PAVOUT.VAL_KURSS, O_PAVOUT.CITAS2_IZM, O_PAVOUT.CITAS2_18, O_PAVOUT.DATUMS, "
               "SUM(O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.NODOKLIS,0) / 100) * (1 + "
               "COALESCE(O_PRCOUT.PIECENOJ,0) / 100) * (1 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100)) AS "
               "RINDA_AR_PVN, "
               "SUM(O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.PIECENOJ,0) / 100) * (1 + "
               "COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100)) AS RINDA_BEZ_PVN FROM O_PAVOUT INNER JOIN "
               "O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN WHERE O_PAVOUT.ISN = :ISN GROUP BY "
               "O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.KOPSUMMA, O_PAVOUT.PAVADZ_VAL, "
               "O_PAVOUT.VAL_KURSS, O_PAVOUT.CITAS2_IZM, O_PAVOUT.CITAS2_18, O_PAVOUT.DATUMS"));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return t; // a waybill without lines
    t.BezPVN = izSumma(q.field(u"BEZPVNSUMMA").asDouble());
    t.PVN = izSumma(q.field(u"PVNSUMMA").asDouble());
    t.Kopa = izSumma(q.field(u"KOPSUMMA").asDouble());
    const QString val = q.field(u"PAVADZ_VAL").asString().trimmed();
    // Leaves the dashes in place, since without a foreign currency there is nothing to convert.
    if (val.isEmpty() || val.toUpper() == QLatin1String("EUR")) return t;
    // A rate saved in the header wins. Without a positive one, the currency's rate for the
    // waybill's own date is used, not today's.
    double kurss = q.field(u"VAL_KURSS").asDouble();
    if (kurss <= 0) kurss = ValutasKurss(c, val, q.field(u"DATUMS").asDate());
    // No rate was found either, so both texts are set before the division below could be reached
    // with 0.
    if (kurss == 0) {
        t.ValBezPVN = t.ValArPVN = QStringLiteral("0.00");
        return t;
    }
    const double c2 = q.field(u"CITAS2_IZM").asDouble();
    // The rate is the divisor. With lines of 100 before tax, CITAS2_IZM 10 and a rate of 1.1, the
    // text is 100.00. The charge is added to both sums, its tax part CITAS2_18 just to the sum
    // with tax. These texts are not padded, unlike the three from izSumma.
    t.ValBezPVN = core::formatFloat(u"0.00", (q.field(u"RINDA_BEZ_PVN").asDouble() + c2) / kurss);
    t.ValArPVN = core::formatFloat(
        u"0.00", (q.field(u"RINDA_AR_PVN").asDouble() + c2 + q.field(u"CITAS2_18").asDouble()) / kurss);
    return t;
}

// Moves the list to the first match and says whether there was one, opening the list if needed.
// veids chooses what is searched: 0 the date, 1 the client key, for which teksts is not used, 2
// the waybill number, 3 the order number. The last two accept the beginning of a value in any
// case. Other kinds return false.
bool MekletSaraksta(db::DataSet& saraksts, int veids, const QString& teksts, qint64 klients) {
    if (!saraksts.active()) saraksts.open();
    switch (veids) {
    // Dates are compared without their time of day, row by row from the top. The current row
    // changes only on a hit. Text that is not a date raises an error instead of counting as not
    // found, so a caller has to be ready for it.
    case 0: {
        const QDate d = core::parseDate(teksts.trimmed());
        if (!d.isValid())
            throw core::Error(QStringLiteral("'%1' nav pareizs datums !!!").arg(teksts.trimmed()));
        const int n = saraksts.count();
        for (int r = 0; r < n; ++r)
            if (saraksts.value(r, u"DATUMS").toDateTime().date() == d) {
                saraksts.setRow(r);
                return true;
            }
        return false;
    }
    case 1:
        return saraksts.locate(u"ISKLIENT", klients);
    case 2:
        return saraksts.locate(u"NR_PAVADZ", teksts, db::DataSet::CaseInsensitive | db::DataSet::PartialKey);
    case 3:
        return saraksts.locate(u"PASUT_NR", teksts, db::DataSet::CaseInsensitive | db::DataSet::PartialKey);
    default:
        return false;
    }
}

// Gathers the user's rights once, for PavadzimesPogas and RinduPogas to work from. Rights to
// returns, transfers, stock counts, payments and receipts come from those writers' own entries,
// not from the waybill's.
IzrakstTiesibas LasitIzrakstTiesibas(const Lietotajs& l) {
    IzrakstTiesibas t;
    // the writes' rights from the writers' table, so a command is enabled exactly when its write goes through
    const QString pz = RakstitajaTiesibasPec(RakstitajaVeids::Izrakstisana).kods;
    t.VarLabot = VarRakstit(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    t.VarJaunu = VarRakstit(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    t.VarDzest = VarRakstit(l, RakstitajaVeids::Izrakstisana, Darbiba::Dzest);
    // Unlocking has no action of its own in the writers' table, so it is asked as position 5 of
    // the waybill's right code.
    t.VarAtbloket = IrTiesibas(l, pz, 5);
    t.VarAtgriezt = VarRakstit(l, RakstitajaVeids::Atgriezsana, Darbiba::Jauns);
    t.VarParvietot = VarRakstit(l, RakstitajaVeids::Parvietosana, Darbiba::Jauns);
    t.VarInventarizet = VarRakstit(l, RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    // From here some flags mean that something is withheld: AizliegtsAizvietot and
    // AizliegtaNoapalosana become true when the user holds the entry. For the second, any one of
    // three positions is enough.
    t.AizliegtsAizvietot = IrTiesibas(l, QStringLiteral("!]"), 1);
    const QString z = QStringLiteral("!Z");
    t.AizliegtaNoapalosana = IrTiesibas(l, z, 0) || IrTiesibas(l, z, 1) || IrTiesibas(l, z, 2);
    t.VarApmaksat = VarRakstit(l, RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    t.VarSummas = IrTiesibas(l, QStringLiteral("!$"), 0);
    t.VarSanemt = VarRakstit(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    return t;
}

// Derives a command's name from its caption: ASCII letters and digits stay, the rest goes, and a 1
// is added. "Kopēt iezīmētās uz tekošo pavadzīmi" becomes "Koptiezmtsuztekoopavadzmi1". The
// captions repeated in the functions below must therefore match the menu's letter for letter, and
// two captions that differ only in dropped characters would share a name.
QString IzvelnesVards(const QString& teksts) {
    QString v;
    for (const QChar ch : teksts)
        if (ch.unicode() < 128 && ch.isLetterOrNumber()) v += ch;
    return v + QLatin1Char('1');
}

// Captions, not names: RinduPogas passes each through IzvelnesVards. An entry added here follows
// the right to add lines, unless RinduPogas sets it again afterwards, as it does for moving lines.
const QStringList& RinduJaunaIzvelnes() {
    static const QStringList n = {"Sertifikātu piešķiršana (kases realizācija)",
                                  "Sertifikātu(IMEI) pievienošana saraksta veidā",
                                  "Sadalīt ierakstus uz 1 gab",
                                  "Kopēt iezīmētās uz tekošo pavadzīmi",
                                  "Pārvietot iezīmētās uz tekošo pavadzīmi",
                                  "Imports no kases aparāta",
                                  "No MIRDEX.BAR",
                                  "No MIRDEX.CSV ar Sertifikātiem",
                                  "Imports no BRIO DBF faila (bijušais *.fin)",
                                  "No pasūtījumiem summāri"};
    return n;
}

// Unlike the line menu, these are already converted to names. The first two captions differ in a
// digit alone, which IzvelnesVards keeps, so their names stay distinct.
const QStringList& JaunasPavadzimesIzvelnes() {
    static const QStringList n = {
        IzvelnesVards(QStringLiteral("Jauna pavadzīmes ar Nr no nodaļas ietādītā 1. numura")),
        IzvelnesVards(QStringLiteral("Jauna pavadzīmes ar Nr no nodaļas ietādītā 2. numura")),
        IzvelnesVards(
            QStringLiteral("Jauna pavadzīmes ar Nr no nodaļas ietādītā 1. numura un nodaļas izvēli"))};
    return n;
}

// Returns the commands whose state is decided here; a command without an entry is left undecided.
// While the header is in edit or insert, saving is the one command switched on and the result
// holds few entries. Otherwise an exported waybill loses edit and delete but can still be copied,
// since a copy leaves it unchanged.
PoguStavoklis PavadzimesPogas(const IzrakstTiesibas& t, db::DataSet::State galva, bool eksporteta) {
    PoguStavoklis s;
    if (galva == db::DataSet::State::Edit || galva == db::DataSet::State::Insert) {
        for (const char* n : {"BtNew", "BtKopet", "BtEdit", "BtDelete"})
            s[QLatin1String(n)] = false;
        // a second new waybill would drop the pending one
        for (const QString& n : JaunasPavadzimesIzvelnes())
            s[n] = false;
        s[QStringLiteral("BtSave")] = true;
        return s;
    }
    s[QStringLiteral("BtNew")] = t.VarJaunu;
    for (const QString& n : JaunasPavadzimesIzvelnes())
        s[n] = t.VarJaunu;
    s[QStringLiteral("BtKopet")] = t.VarJaunu;
    // These two create waybills, so they are switched off without that right. With the right no
    // entry is written, and this function says nothing about them.
    if (!t.VarJaunu) {
        s[IzvelnesVards(QStringLiteral("Apvienot iezīmētās pavadzīmes"))] = false;
        s[IzvelnesVards(QStringLiteral("Summārās pavadzīmes veidošana no iezīmētajām pavadzīmēm"))] = false;
    }
    // Used for the edit button and for the commands that rewrite prices, so no menu path changes
    // an exported waybill that the button refuses.
    const bool labot = t.VarLabot && !eksporteta;
    s[QStringLiteral("BtEdit")] = labot;
    s[IzvelnesVards(QStringLiteral("Pavadzīmes pārdošanas cenas pārtaisīt uz iepirkuma cenām"))] = labot;
    // the rounding rewrites the line prices too
    s[IzvelnesVards(QStringLiteral("Apaļot pārdošanas cenu bez PVN ar atlaidi uz 2 zīmēm aiz komata"))] =
        labot;
    if (!labot) s[IzvelnesVards(QStringLiteral("Bloķēt iezīmētās pavadzīmes labošanai"))] = false;
    s[QStringLiteral("BtDelete")] = t.VarDzest && !eksporteta;
    s[QStringLiteral("BtSave")] = false;
    return s;
}

// The counterpart of PavadzimesPogas for the lines. An exported waybill refuses new, changed and
// deleted lines alike, because each of them alters its content. valuta is the waybill's currency;
// blank, or EUR in any case, means there is no foreign currency to enter prices in.
PoguStavoklis RinduPogas(const IzrakstTiesibas& t, db::DataSet::State rinda, bool eksporteta,
                         const QString& valuta) {
    PoguStavoklis s;
    // Set first so that the early return below leaves them off unless it says otherwise. When no
    // line is being edited, the first two are set again from the rights and chkValuta stays off.
    s[QStringLiteral("btNoSaraksta")] = false;
    s[IzvelnesVards(QStringLiteral("Sertifikātu piešķiršana (kases realizācija)"))] = false;
    s[QStringLiteral("chkValuta")] = false;
    if (rinda == db::DataSet::State::Edit || rinda == db::DataSet::State::Insert) {
        s[QStringLiteral("btNoSaraksta")] = t.VarJaunu && !eksporteta;
        for (const char* n : {"btJaunsPrece", "btKopetPrece", "btLabotPrece", "btDzestPrece"})
            s[QLatin1String(n)] = false;
        s[QStringLiteral("btSaglabatPrece")] = true;
        s[QStringLiteral("EdArtikuls")] = true;
        const QString v = valuta.trimmed().toUpper();
        // Offered only for a line being inserted: an existing line in edit keeps its price as
        // entered.
        s[QStringLiteral("chkValuta")] =
            !v.isEmpty() && v != QLatin1String("EUR") && rinda == db::DataSet::State::Insert;
        return s;
    }
    const bool jauns = t.VarJaunu && !eksporteta;
    for (const char* n : {"btJaunsPrece", "btKopetPrece", "btNoSaraksta"})
        s[QLatin1String(n)] = jauns;
    // Has to run before the entry for moving is set, because that caption is in the list too and
    // the later value wins. A user who may add but not edit thus gets copying enabled and moving
    // disabled.
    for (const QString& c : RinduJaunaIzvelnes())
        s[IzvelnesVards(c)] = jauns;
    // moving lines changes the waybills they leave: the edit right
    s[IzvelnesVards(QStringLiteral("Pārvietot iezīmētās uz tekošo pavadzīmi"))] = t.VarLabot && !eksporteta;
    s[QStringLiteral("btLabotPrece")] = t.VarLabot && !eksporteta;
    s[QStringLiteral("btDzestPrece")] = t.VarDzest && !eksporteta;
    s[QStringLiteral("btSaglabatPrece")] = false;
    s[QStringLiteral("EdArtikuls")] = false;
    return s;
}

// These texts serve as registry value names and as keys of Iespejas. Renaming one would leave the
// stored choice unread.
const QStringList& IzrakstIestatijumi::IespejuNosaukumi() {
    static const QStringList n = {"RaditAlikumu",
                                  "StatusLogs",
                                  "KartotPecGrupas",
                                  "KartotPecPazimes",
                                  "KasesParrekins",
                                  "PapildusDBF",
                                  "NeveidotJaunuPZ",
                                  "CekaDrukatKomentaru",
                                  "PecArtikulaSaglabat",
                                  "AtlaideIr0",
                                  "PirmsDrukasApvienot",
                                  "PreciTikaiPec1",
                                  "KlientuAgentuLogs",
                                  "IepCenaIr1PardCena",
                                  "JaunaPZTekDatums",
                                  "FlagBezPVN",
                                  "UzcenojumaProcents",
                                  "VisamDaudzumsIrKastes",
                                  "DaudzumsIr0",
                                  "PieXCenairbezPVN",
                                  "SablRekinuAriE_mail",
                                  "SablRekinuE_mailNo2",
                                  "CekaNedrukatKlRekvizitus",
                                  "CitasizmaksasirValtsnodevabezPVN",
                                  "DrukatNoSablonaFaila"};
    return n;
}

// Overwrites just what is stored and readable, so the caller's struct must come in with its
// defaults. If the registry key does not exist, it goes back exactly as it was passed.
void IeladetIzrakstIestatijumus(IzrakstIestatijumi& i) {
    reg::RegKey r;
    if (!r.openKey(izOrderAtslega, false)) return;
    izLasit(r, QStringLiteral("Kartiba"), i.Kartiba);
    izLasit(r, QStringLiteral("KartibaO_PRECE"), i.KartibaO_PRECE);
    // The agent is taken only together with a department: if LastIsNodala cannot be read,
    // LastIsAgents keeps its default even when it is stored.
    if (izLasit(r, QStringLiteral("LastIsNodala"), i.LastIsNodala))
        izLasit(r, QStringLiteral("LastIsAgents"), i.LastIsAgents);
    izLasit(r, QStringLiteral("TekPZNr"), i.TekPZNr);
    izLasit(r, QStringLiteral("LastIsMasina"), i.LastIsMasina);
    // Remembers whether a series was stored at all, so that saving can leave it absent; an empty
    // series and a missing one stay different.
    i.SerijaSava = izLasit(r, QStringLiteral("Serija"), i.Serija);
    izLasit(r, QStringLiteral("DarijumaVeids"), i.DarijumaVeids);
    izLasit(r, QStringLiteral("KopProcents"), i.KopProcents);
    for (const QString& nos : IzrakstIestatijumi::IespejuNosaukumi()) {
        bool v = false;
        // An option that is not stored gets no entry in the map, so contains() tells a missing
        // choice from one stored as false.
        if (izLasit(r, nos, v)) i.Iespejas[nos] = v;
    }
    if (r.valueExists(QStringLiteral("DrukatNoSablonaFaila")) &&
        i.Iespejas.contains(QStringLiteral("DrukatNoSablonaFaila")))
        izLasit(r, QStringLiteral("SablonaFails"), i.SablonaFails);
    // The two sizes belong together, and saving writes them as a pair.
    if (izLasit(r, QStringLiteral("Height"), i.Height)) izLasit(r, QStringLiteral("Width"), i.Width);
    izLasit(r, QStringLiteral("KasesKlients"), i.KasesKlients);
    // A stored key of 0 is replaced by 1, so what is offered for a new waybill is not a zero key.
    for (int* k : {&i.LastIsNodala, &i.LastIsAgents, &i.LastIsMasina})
        if (*k == 0) *k = 1;
}

// Writes the names that IeladetIzrakstIestatijumus reads; the two have to change together. When
// the key cannot be opened nothing is saved and the caller gets no sign of it.
void SaglabatIzrakstIestatijumus(const IzrakstIestatijumi& i) {
    reg::RegKey r;
    if (!r.openKey(izOrderAtslega, true)) return;
    r.writeString(QStringLiteral("Kartiba"), i.Kartiba);
    r.writeString(QStringLiteral("KartibaO_PRECE"), i.KartibaO_PRECE);
    r.writeInteger(QStringLiteral("LastIsNodala"), i.LastIsNodala);
    r.writeInteger(QStringLiteral("LastIsAgents"), i.LastIsAgents);
    r.writeInteger(QStringLiteral("TekPZNr"), i.TekPZNr);
    r.writeInteger(QStringLiteral("LastIsMasina"), i.LastIsMasina);
    if (i.SerijaSava) r.writeString(QStringLiteral("Serija"), i.Serija);
    r.writeString(QStringLiteral("DarijumaVeids"), i.DarijumaVeids);
    r.writeString(QStringLiteral("KopProcents"), i.KopProcents);
    // Options missing from the map are stored as false, so after the first save each name exists
    // and the next load fills the whole map.
    for (const QString& nos : IzrakstIestatijumi::IespejuNosaukumi())
        r.writeBool(nos, i.Iespejas.value(nos, false));
    r.writeString(QStringLiteral("SablonaFails"), i.SablonaFails);
    // Without a known size the earlier one stays in the registry rather than being overwritten by
    // zeros.
    if (i.Height > 0 && i.Width > 0) {
        r.writeInteger(QStringLiteral("Height"), i.Height);
        r.writeInteger(QStringLiteral("Width"), i.Width);
    }
    r.writeInteger(QStringLiteral("KasesKlients"), i.KasesKlients);
}

// Restores the parts of the filter that are kept between sessions. Clients, client groups, agents,
// departments, the comment and Izsutits are not among them and stay as the caller passed them. The
// end date is read only when the start date was, so a range is not put together from half a stored
// pair.
void IeladetIzrakstFiltru(IzrakstFiltrs& f) {
    reg::RegKey r;
    if (!r.openKey(izFiltrsAtslega, false)) return;
    if (izLasit(r, QStringLiteral("DatumsNo"), f.DatumsNo))
        izLasit(r, QStringLiteral("DatumsLidz"), f.DatumsLidz);
    izLasit(r, QStringLiteral("NrPavadz"), f.NrPavadz);
    izLasit(r, QStringLiteral("Apstipr"), f.Apstipr);
    // A missing payment filter is reset to 0, while the other missing values keep what the caller
    // had.
    if (!izLasit(r, QStringLiteral("Apmaksats"), f.Apmaksa)) f.Apmaksa = 0;
    izLasit(r, QStringLiteral("ApmaksuRinda"), f.ApmaksuRinda);
    izLasit(r, QStringLiteral("Blokets"), f.Blokets);
    izLasit(r, QStringLiteral("Soferis"), f.Masina);
    izLasit(r, QStringLiteral("PzNumursSatur"), f.Satur);
    izLasit(r, QStringLiteral("PzSerija"), f.PzSerija);
    // Stored numbers are forced into the range of choices. This matters for Apstipr, because the
    // SQL builder takes any value other than 0 and 1 as 'T': a stored -1 becomes 0 and adds no
    // condition.
    f.Apstipr = qBound(0, f.Apstipr, 2);
    f.Apmaksa = qBound(0, f.Apmaksa, 3);
    f.Blokets = qBound(0, f.Blokets, 2);
}

// Some value names differ from the fields: Apmaksa is kept as Apmaksats, Masina as Soferis and
// Satur as PzNumursSatur. The load uses the same ones, so they must not be tidied up on one side
// alone.
void SaglabatIzrakstFiltru(const IzrakstFiltrs& f) {
    reg::RegKey r;
    if (!r.openKey(izFiltrsAtslega, true)) return;
    r.writeDate(QStringLiteral("DatumsNo"), f.DatumsNo);
    r.writeDate(QStringLiteral("DatumsLidz"), f.DatumsLidz);
    r.writeString(QStringLiteral("NrPavadz"), f.NrPavadz);
    r.writeInteger(QStringLiteral("Apstipr"), f.Apstipr);
    r.writeInteger(QStringLiteral("Apmaksats"), f.Apmaksa);
    r.writeInteger(QStringLiteral("Blokets"), f.Blokets);
    r.writeString(QStringLiteral("ApmaksuRinda"), f.ApmaksuRinda);
    r.writeInteger(QStringLiteral("Soferis"), f.Masina);
    r.writeBool(QStringLiteral("PzNumursSatur"), f.Satur);
    r.writeString(QStringLiteral("PzSerija"), f.PzSerija);
}

// Starts an insert and fills in the starting values; nothing reaches the database until the caller
// posts. The agent's bonus percentage is copied into the header, so a later change to the agent
// does not alter this waybill.
void TIzrakstisanaDati::JaunaPavadzime(const JaunaGalva& g) {
    db::DataSet& ds = O_PAVADZ;
    ds.append();
    const auto liec = [&](const char* f, const db::Value& v) {
        ds.field(QString::fromLatin1(f)).setValue(v);
    };
    liec("ISAGENTS", g.Agents);
    liec("AGENTS_BONUSS",
         GetNotUseFloat(conn(), QStringLiteral("N_AGENTS"), g.Agents, QStringLiteral("BONUSA_PROC")));
    liec("ISNODALA", g.Nodala);
    // Must follow the department, because it reads ISNODALA back from the new row, and must run
    // while the row is still in insert.
    IestatitPVNReverssNoNodalas();
    liec("ISMASINA", g.Masina);
    liec("NELEGALIZ", QStringLiteral("F"));
    liec("QUIVO_EXPORT", g.KlientuAgentuLogs ? QStringLiteral("T") : QStringLiteral("F"));
    // Zeros rather than NULL: the payment conditions of the list subtract APMAKS_SUM and
    // ATGPRECSUM directly, and a NULL there would make the comparison unknown and keep the waybill
    // out of the result.
    for (const char* f : {"APMAKS_SUM", "ATGPRECSUM", "CITAS_IZM", "CITAS2_IZM", "CITAS_18", "CITAS2_18"})
        liec(f, 0.0);
    liec("IEVDAT", g.Ievadits);
    liec("IEVKODS", g.Lietotajs);
    // The empty QTime gives midnight, so the waybill's date carries no time of day.
    liec("DATUMS", QDateTime(g.Datums, QTime()));
    liec("DAT_ATKR", QDateTime(g.Datums, QTime()));
    liec("BANK_NR", db::scalar<int>(conn(), QStringLiteral("SELECT FIRST 1 IZRBANK_NR FROM N_ISI2"), {}, 0));
    liec("NR_PAVADZ", g.Numurs);
    liec("PZ_SERIJA", g.Serija);
    liec("INTRA_DARV", g.DarijumaVeids);
    // The pair from an earlier new waybill is forgotten first. The new one is remembered only when
    // the program offered the number, which lets NumuraJautajums tell an untouched offer from a
    // number typed by hand.
    m_piedavatais.reset();
    if (g.NumursPiedavats) m_piedavatais = std::make_pair(g.Numurs, g.Serija);
}

// Builds the question for a number that cannot be used. If the header is still being inserted with
// the offered number and series unchanged, the answer is the next number and the clerk is not
// asked. Otherwise klerkam decides, and without one the waybill is not saved. The fields are
// looked at when the question is put, not when it is built. It holds this object's pointer, so it
// must not outlive the object.
PZNumuraJautajums TIzrakstisanaDati::NumuraJautajums(PZNumuraJautajums klerkam) {
    return PZJautatVienreiz([this, klerkam = std::move(klerkam)] {
        db::DataSet& ds = O_PAVADZ;
        if (m_piedavatais && ds.state() == db::DataSet::State::Insert &&
            ds.field(u"NR_PAVADZ").asString() == m_piedavatais->first &&
            ds.field(u"PZ_SERIJA").asString() == m_piedavatais->second)
            return PZNumuraIzvele::Nakamais;
        return klerkam ? klerkam() : PZNumuraIzvele::NeSaglabat;
    });
}

// Copies the department's reverse-charge flag into a waybill being inserted. An existing waybill
// keeps its own flag even if its department is changed, and a department key of 0 or 1 leaves the
// field as it is.
void TIzrakstisanaDati::IestatitPVNReverssNoNodalas() {
    db::DataSet& ds = O_PAVADZ;
    if (ds.state() != db::DataSet::State::Insert) return;
    const int nodala = ds.field(u"ISNODALA").asInt();
    if (nodala <= 1) return;
    ds.field(u"PVN_REVERSS")
        .setValue(GetNotUseString(conn(), QStringLiteral("N_DEPART"), nodala, QStringLiteral("PVN_REVERSS")));
}

// Prepares the statements, formats and handlers; no dataset is opened here, so the object can be
// built before any data is needed.
TIzrakstisanaDati::TIzrakstisanaDati(db::Connection& c) : m_conn(&c) {
    for (db::DataSet* ds : {&O_PAVADZ, &O_PRECE, &N_ISI_DB, &N_ISI2_DB, &N_KL_STRV, &qApmaksVeidi})
        ds->setConnection(c);
    const QStringList& g = izRakstamasGalvas();
    QStringList set, ins, vals;
    // Builds three lists in step from one set of names, so the columns and the values of the
    // insert cannot drift apart. DATUMS gives DATUMS=:DATUMS for the update and DATUMS with
    // :DATUMS for the insert. ISN is skipped because the insert gets it back through RETURNING and
    // the update finds its row by the old key.
    for (const QString& k : g) {
        if (k != QLatin1String("ISN")) {
            set << k + QStringLiteral("=:") + k;
            ins << k;
            vals << QLatin1Char(':') + k;
        }
    }
    // The last statement reads one waybill with the list's own columns and joins, so a row that is
    // read back has the joined names and computed amounts that the list shows.
    O_PAVADZ.setUpdateSql(QStringLiteral("INSERT INTO O_PAVOUT (%1) VALUES (%2) RETURNING ISN")
                              .arg(ins.join(u','), vals.join(u',')),
                          QStringLiteral("UPDATE O_PAVOUT SET %1 WHERE ISN=:OLD_ISN").arg(set.join(u',')),
                          QStringLiteral("DELETE FROM O_PAVOUT WHERE ISN=:OLD_ISN"),
                          QStringLiteral("SELECT ") + izPavadzIzteiksmes().join(QStringLiteral(", ")) +
                              izPavadzNo() + QStringLiteral(" WHERE O_PAVOUT.ISN = :ISN"));
    // The lists are used again for the lines; without clearing them the header's columns would end
    // up in the O_PRCOUT statements.
    set.clear();
    ins.clear();
    vals.clear();
    for (const QString& k : izRakstamasRindas()) {
        if (k != QLatin1String("ISN")) {
            set << k + QStringLiteral("=:") + k;
            ins << k;
            vals << QLatin1Char(':') + k;
        }
    }
    O_PRECE.setUpdateSql(QStringLiteral("INSERT INTO O_PRCOUT (%1) VALUES (%2) RETURNING ISN")
                             .arg(ins.join(u','), vals.join(u',')),
                         QStringLiteral("UPDATE O_PRCOUT SET %1 WHERE ISN=:OLD_ISN").arg(set.join(u',')),
                         QStringLiteral("DELETE FROM O_PRCOUT WHERE ISN=:OLD_ISN"),
                         IzrakstRinduSql().replace(QStringLiteral("O_PRCOUT.ISPAVOUT = :ISPAVOUT"),
                                                   QStringLiteral("O_PRCOUT.ISN = :ISN")));
    // Every line shows the same rate, the one AtvertPavadzimesRindas found for the waybill. A rate
    // of 0 means no foreign currency or no rate, and the field is then left unset. The handlers
    // hold this object's pointer, so it has to stay at its address while the datasets are in use.
    O_PRECE.addCalcField(QStringLiteral("ValKurss"), db::FieldType::Real);
    O_PRECE.onCalcFields = [this](db::DataSet& ds) {
        if (m_valKurss != 0) ds.field(u"VALKURSS").setValue(m_valKurss);
    };
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA", "APMAKS_SUM", "APMUNATGR", "PIECENOJ"})
        O_PAVADZ.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    for (const char* f : {"CITAS_18", "CITAS_IZM", "CITAS2_IZM", "CITAS2_18", "AGENTS_BONUSS",
                          "AGENTS2_BONUSS", "KLIENTS_BONUSS"})
        O_PAVADZ.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.00"));
    for (const char* f : {"IEPAK_STIKLS", "IEPAK_PLASTMASA", "IEPAK_PET", "IEPAK_METALS",
                          "IEPAK_PAPIRS_KOMPON", "IEPAK_KOKSNE"})
        O_PAVADZ.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.000"));
    O_PAVADZ.setDisplayFormat(u"DATUMS", QStringLiteral("dd.mm.yyyy"));
    O_PAVADZ.setDisplayFormat(u"APM_LIDZ", QStringLiteral("dd.mm.yyyy"));
    O_PRECE.setDisplayFormat(u"CENA", QStringLiteral("#0.000"));
    for (const char* f : {"DAUDZUMS", "NOSUT_DAUDZ", "DAUDZUMS_PARB", "VALKURSS"})
        O_PRECE.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00000"));
    for (const char* f : {"BEZPVN", "ARPVN", "PIECENOJ"})
        O_PRECE.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    O_PRECE.setDisplayFormat(u"CENAARPVN", QStringLiteral("#0.000"));
    O_PRECE.setDisplayFormat(u"CENABEZPVNARATLAIDI", QStringLiteral("0.000"));
    O_PRECE.setDisplayFormat(u"SKONTO_ATL", QStringLiteral("0.00"));
    O_PRECE.setDisplayFormat(u"BONUS_SUM", QStringLiteral("0.00"));
    // Headers and lines end in the same pecPost, so without a surrounding unit each post is
    // settled by itself.
    O_PAVADZ.afterPost = [this](db::DataSet&) { pecPost(); };
    O_PRECE.afterPost = [this](db::DataSet&) { pecPost(); };
    N_ISI_DB.setSelectSql(QStringLiteral("SELECT * FROM N_ISI"));
    N_ISI2_DB.setSelectSql(QStringLiteral(
        "SELECT ISNODALAAVANSS, CENA1FLAG, CENA2FLAG, CENA3FLAG, CENA4FLAG, CENA5FLAG, CENA6FLAG, CENA7FLAG, "
        "CENA8FLAG, CENA9FLAG, CENA10FLAG, CENA11FLAG, CENA12FLAG, CENA13FLAG, CENA14FLAG, CENA15FLAG, "
        "CENA16FLAG, POSNOD_0, POSNOD_5, POSNOD_10, POSNOD_12, POSNOD_18, POSNOD_21, POSNOD_22, "
        "ISIIZRKOMENTDROPDOWN, IZRAGENTNOKLIENT FROM N_ISI2"));
    // Needs the client's key before it can open; AtvertStrukturvienibas supplies it.
    N_KL_STRV.setSelectSql(
        QStringLiteral("SELECT ISN, GNOS, ADRESE FROM N_KL_STRV WHERE ISKLIENT=:ISKLIENT ORDER BY GNOS"));
    qApmaksVeidi.setSelectSql(QStringLiteral("SELECT ISN, NOSAUKUMS FROM O_APMKONTI ORDER BY ISN"));
}

TIzrakstisanaDati::~TIzrakstisanaDati() = default;

void TIzrakstisanaDati::pecPost() {
    // inside a unit this is a savepoint: the unit's own commit or rollback decides
    db::SaveScope s(*m_conn);
    s.commit();
}

// Key of the current waybill, or 0 when the list is closed or has no current row, so callers can
// test for 0 instead of checking the dataset.
qint64 TIzrakstisanaDati::TekosaPavadzime() const {
    if (!O_PAVADZ.active() || O_PAVADZ.row() < 0) return 0;
    return O_PAVADZ.value(O_PAVADZ.row(), u"ISN").toInt64();
}

// Judges the current row as it was last read into the list. With no current row the answer is
// false, so a caller that needs a waybill should check TekosaPavadzime as well.
bool TIzrakstisanaDati::PavadzimeEksporteta() const {
    if (!O_PAVADZ.active() || O_PAVADZ.row() < 0) return false;
    const int r = O_PAVADZ.row();
    return IrEksporteta(O_PAVADZ.value(r, u"D365_SENT"), O_PAVADZ.value(r, u"D365_ID").toString());
}

// True means that the caller must stop: the current waybill has been exported and the text, if
// there is anyone to show it to, has been shown. Without a callback the block still holds, just
// silently.
bool TIzrakstisanaDati::EksportaBloks(const std::function<void(const QString&)>& zinojums,
                                      const QString& teksts) const {
    if (!PavadzimeEksporteta()) return false;
    if (zinojums) zinojums(teksts);
    return true;
}

// Answers whether the page is full from what has been read so far, without touching the database;
// no value means that it cannot be told yet. A closed list is not full, a page's worth of rows
// read is full, and fewer rows with nothing left to read is not full.
std::optional<bool> TIzrakstisanaDati::LapaPilnaZinama() const {
    if (!O_PAVADZ.active()) return false;
    const int lasitas = O_PAVADZ.fetchedCount();
    if (lasitas >= LapasIzmers) return true;
    if (O_PAVADZ.allFetched()) return false;
    // An earlier answer from LapaPilna holds as long as the number of rows read has not changed.
    // MakeO_PAVADZSQL sets that number to -1, which forgets the answer for the new list.
    if (m_lapaPilnaPie == lasitas) return m_lapaPilna;
    return std::nullopt;
}

// Asks the dataset only when LapaPilnaZinama has no answer. On page 3 with 50 rows a page, the
// page is full when the filter holds at least 150 rows. A page number below 1 counts as 1.
bool TIzrakstisanaDati::LapaPilna(int lapa) {
    if (const std::optional<bool> z = LapaPilnaZinama()) return *z;
    // the page is the filter's rows after lapa - 1 pages: full when the filter holds lapa pages
    m_lapaPilna = O_PAVADZ.holdsAtLeast(qMax(1, lapa) * LapasIzmers);
    // Taken after the question has been put, so that rows read while answering it are counted and
    // the remembered answer stays valid.
    m_lapaPilnaPie = O_PAVADZ.fetchedCount();
    return m_lapaPilna;
}

// Opens one page of the list and places it on the waybill isn, if one is given. f and lapa may
// come back changed: lapa when the page asked for turned out empty, both when parlikt is set and
// the filter had to be moved to reach the waybill. The caller should show them again afterwards.
// The dataset is closed first, so pending edits have to be settled before the call.
void TIzrakstisanaDati::MakeO_PAVADZSQL(IzrakstFiltrs& f, const IzrakstLietotajs& l, int& lapa,
                                        const QString& kartiba, qint64 isn, bool parlikt,
                                        const std::function<void(const QString&)>& zinojums) {
    m_lapaPilnaPie = -1;
    for (;;) {
        O_PAVADZ.close();
        db::Params p;
        const QString sql = IzrakstPavadzSql(*m_conn, f, l, qMax(1, lapa), LapasIzmers, p);
        O_PAVADZ.clearParams();
        for (const auto& [n, v] : p.items())
            O_PAVADZ.setParam(n, v);
        const QString k = IzrakstKartiba(kartiba);
        bool atverts = false;
        // An order that the database refuses must not leave the list empty: the same select is
        // then opened without it. PedejaisSql keeps the text that was really opened. An error in
        // this second attempt goes to the caller.
        if (!k.isEmpty()) {
            PedejaisSql = sql + QStringLiteral(" ORDER BY ") + k;
            O_PAVADZ.setSelectSql(PedejaisSql);
            try {
                O_PAVADZ.open();
                atverts = true;
            } catch (const core::Error&) {
                O_PAVADZ.close();
            }
        }
        if (!atverts) {
            PedejaisSql = sql;
            O_PAVADZ.setSelectSql(sql);
            O_PAVADZ.open();
        }
        // The last page can become empty, for instance after its only row was deleted. The page
        // number then goes back one at a time until rows appear or page 1 is reached. With parlikt
        // the page is kept, since moving the filter starts from page 1 anyway.
        if (O_PAVADZ.isEmpty() && lapa > 1 && !parlikt) {
            --lapa;
            continue;
        }
        break;
    }
    if (isn <= 0) return;
    O_PAVADZ.disableControls();
    // With parlikt just a key reported as absent leads on to moving the filter; without it a miss
    // is accepted and the list stays where it opened.
    const bool atrasts = parlikt ? O_PAVADZ.locateKey(u"ISN", isn) != db::DataSet::KeyPlace::Absent
                                 : O_PAVADZ.locateRead(u"ISN", isn);
    O_PAVADZ.enableControls();
    if (atrasts || !parlikt) return;
    // The date is read straight from the table by key, because the list under the present filter
    // does not have the waybill.
    const db::Value datums = db::scalarValue(
        *m_conn, QStringLiteral("SELECT DATUMS FROM O_PAVOUT WHERE ISN=:ISN"), {{"ISN", isn}});
    if (datums.isNull()) return; // a deleted waybill leaves the filter alone
    if (zinojums) zinojums(QStringLiteral("Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!"));
    // Narrows the filter to the waybill's day and drops the conditions most tied to the earlier
    // search. Switching KlientsIzvelets off also disables the condition on the client's unit, so
    // Strukturv itself need not be cleared.
    f.DatumsNo = f.DatumsLidz = datums.toDateTime().date();
    f.Apmaksa = 0;
    f.NrPavadz.clear();
    f.AutoNumurs.clear();
    f.Klienti = db::Condition();
    f.KlGrupas = db::Condition();
    f.Agenti = db::Condition();
    f.KlientsIzvelets = false;
    f.Apstipr = 0;
    lapa = 1;
    // Called with parlikt off, so the filter is moved at most once: if the waybill is still not
    // found, the new list simply stays open.
    MakeO_PAVADZSQL(f, l, lapa, kartiba, isn, false, zinojums);
}

// Loads the currency and its rate first and the lines second, because the calculated ValKurss of
// each line reads m_valKurss. Clearing both at the start keeps the previous waybill's currency
// from showing on one that has none or cannot be found.
void TIzrakstisanaDati::AtvertPavadzimesRindas(qint64 isPavout, const QString& kartiba) {
    m_valuta.clear();
    m_valKurss = 0;
    {
        db::Query q(*m_conn, QStringLiteral("SELECT PAVADZ_VAL, DATUMS FROM O_PAVOUT WHERE ISN=:ISN"));
        q.setParam(u"ISN", isPavout);
        q.open();
        if (!q.eof()) {
            m_valuta = q.field(u"PAVADZ_VAL").asString().trimmed();
            m_datums = q.field(u"DATUMS").asDate();
        }
    }
    // A waybill in EUR or without a currency keeps the rate 0, which leaves ValKurss empty in its
    // lines.
    if (!m_valuta.isEmpty() && m_valuta.toUpper() != QLatin1String("EUR"))
        m_valKurss = ValutasKurss(conn(), m_valuta, m_datums);
    O_PRECE.close();
    O_PRECE.clearParams();
    O_PRECE.setParam(QStringLiteral("ISPAVOUT"), isPavout);
    const QString k = IzrakstRinduKartiba(kartiba);
    // Same fallback as for the list: a stored order that is unknown or refused by the database
    // gives way to the order of ISN, so the lines still open.
    if (!k.isEmpty()) {
        O_PRECE.setSelectSql(IzrakstRinduSql() + QStringLiteral(" ORDER BY ") + k);
        try {
            O_PRECE.open();
            return;
        } catch (const core::Error&) {
            O_PRECE.close();
        }
    }
    O_PRECE.setSelectSql(IzrakstRinduSql() + QStringLiteral(" ORDER BY O_PRCOUT.ISN "));
    O_PRECE.open();
}

// Can be called before each use: a table that is already open is left alone with the rows it
// holds.
void TIzrakstisanaDati::AtvertIestatijumus() {
    if (!N_ISI_DB.active()) N_ISI_DB.open();
    if (!N_ISI2_DB.active()) N_ISI2_DB.open();
}

// Closed before the key is changed, so the units of the previous client do not stay in view; the
// query then runs afresh for the new one.
void TIzrakstisanaDati::AtvertStrukturvienibas(qint64 klients) {
    N_KL_STRV.close();
    N_KL_STRV.setParam(QStringLiteral("ISKLIENT"), klients);
    N_KL_STRV.open();
}
