/*
 * Builds the SQL for a register of orders and their lines and holds the data sets that show and
 * post it. Two column tables feed the selects, the insert and update statements, the refresh of
 * one row and the sort names, so a column added there reaches them all. For the list, a filter
 * becomes a condition, a stored sort text becomes checked SQL, and PasutijumuSarakstaSql joins
 * both into the statement of one page. A title click yields a sort text to store, not SQL: it has
 * to pass PasutijumuKartiba or PasutijumuRinduKartiba before it stands after ORDER BY. The last
 * functions read and write settings shared by every user.
 */
#include "documents/pasutijumi/PasutijumiDati.h"
#include "common/data/Kartiba.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/data/Operacijas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/FileDialogs.h"
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

// Set by the constructor and cleared by the destructor, so it is null before the module exists and
// after it is gone.
TPasutijumiDati* PasutijumiDati = nullptr;

namespace {

// Header columns that the list selects and the header posts write.
const char* const pdGalva[] = {"ISN",
                               "ISNODALA",
                               "ISKLIENT",
                               "ISPASPAV",
                               "DATUMS",
                               "NR_PAVADZ",
                               "KOPSUMMA",
                               "PVNSUMMA",
                               "BEZPVNSUMMA",
                               "PIECENOJ",
                               "ISAPMAKSVEIDS",
                               "ATKR_FLAG",
                               "PIEGADPIRCEJS",
                               "NELEGALIZ",
                               "ISAGENTS",
                               "APMNOTEIKUMI",
                               "KOMENTARS",
                               "APM_LIDZ",
                               "DAT_PIEGADE",
                               "DAT_PIEGADE0",
                               "ISNODALAUZ",
                               "ISKLSTRV",
                               "PZ_SERIJA",
                               "ISMASINA",
                               "APMNOTTERMINI",
                               "ISKLIENT_OTRS",
                               "TRANSP_VEIDS",
                               "MARSRUTS_NO",
                               "MARSRUTS_UZ",
                               "REKVIZITIFROM",
                               "DARIJUMAVEIDS",
                               "FTP_STATUSS",
                               "FTP_DATUMS",
                               "PZ_BLOK",
                               "SORTIM_PIEGAD",
                               "DRN_STIKLS",
                               "DRN_PLASTMASA",
                               "DRN_METALS",
                               "DRN_PAPIRS",
                               "DRN_KOKS",
                               "DRN_STIKLS_PRECE",
                               "DRN_PLASTMASA_PRECE",
                               "DRN_METALS_PRECE",
                               "DRN_PAPIRS_PRECE",
                               "DRN_KOKS_PRECE",
                               "TRANSP_IZM",
                               "CAV_NR",
                               "PVN_REVERSS",
                               "WEB_PASUTIJUMS",
                               "PLAN_LAIKS",
                               "PREP_AGENT",
                               "POZ_MARSRUTA",
                               "SUDZIBAS",
                               "APMAKS_SUM",
                               "APMAKS_DOK",
                               "APMAKS_DAT",
                               "EQUINOX_DATUMS",
                               "EQUINOX_STATUSS",
                               "PIEGADE_VEIKALA",
                               "D365_READY",
                               "D365_SENT",
                               "D365_ID",
                               "IEVDAT",
                               "IEVKODS",
                               "EDITDAT",
                               "EDITKODS"};

// The names the list adds to each header, with their SQL.
struct PdKolonna {
    // Serves twice: as the alias after AS in the select and as the key under which a sort text
    // names the column.
    const char* vards;
    const char* sql;
};
// Each expression may use just the tables joined in pdSarakstaNo. A status outside 0 to 5, or
// NULL, falls to the ELSE text, whose 16 characters set the width of the VARCHAR.
const PdKolonna pdSarakstaPapildu[] = {
    {"KLIENTS", "N_KLIENT.GNOS"},
    {"NODALA", "N_DEPART.GNOS"},
    {"AGENTS", "N_AGENTS.GNOS"},
    {"IDKODS", "N_KLIENT.IDKODS"},
    {"ADRESE", "N_KLIENT.ADRESE"},
    {"MOBTELEFONS", "N_KLIENT.MOBTELEFONS"},
    {"TIKLS", "N_TIKLS.GNOS"},
    {"APMAKSASVEIDS", "O_APMKONTI.NOSAUKUMS"},
    // the texts of statuses 1 to 5 are padded to the length of the first
    {"SHATKRFLAG", "CAST(CASE O_PASPAV.ATKR_FLAG WHEN 0 THEN 'Nav apstrādāts' WHEN 1 THEN 'Daļēja P/Z    ' "
                   "WHEN 2 THEN 'Atkrauts      ' WHEN 3 THEN 'Ir apstrādāts ' WHEN 4 THEN 'Nesūtīt       ' "
                   "WHEN 5 THEN 'Apstrādē      ' ELSE 'Nezināms statuss' END AS VARCHAR(16))"}};

// The inner joins decide which orders exist for the list: one whose department, agent, payment
// kind or client has no row does not appear. N_TIKLS is a left join, so a client without one keeps
// its orders. The page, the refresh of one row and the key subquery share this text and therefore
// agree on the set.
const char pdSarakstaNo[] =
    " FROM O_PASPAV JOIN N_DEPART ON N_DEPART.ISN = O_PASPAV.ISNODALA JOIN N_AGENTS ON N_AGENTS.ISN = "
    "O_PASPAV.ISAGENTS JOIN O_APMKONTI ON O_APMKONTI.ISN = O_PASPAV.ISAPMAKSVEIDS JOIN N_KLIENT ON "
    "N_KLIENT.ISN = O_PASPAV.ISKLIENT LEFT JOIN N_TIKLS ON N_TIKLS.ISN = N_KLIENT.ISTIKLS";

// Line columns the line posts write.
const char* const pdRinda[] = {"ISN",
                               "ISPASPAV",
                               "ISPRECE",
                               "DAUDZUMS",
                               "APSTIPRIN_DAUDZ",
                               "ATKR_DAUDZ",
                               "CENA",
                               "ATLAIDE",
                               "NODOKLIS",
                               "VALUTA",
                               "VAL_KURSS",
                               "PVN_REVERSS",
                               "ISSERTIF",
                               "ISIZEJV",
                               "ISPRECAGENTS",
                               "ARTIKULA_NR",
                               "PIEZIMES",
                               "PIEZIMES2",
                               "PIEZIMES_OK",
                               "NELEGALIZ",
                               "VARAIZVIETOT",
                               "STATUS",
                               "TERMINS",
                               "DAT_PIEGADE",
                               "DAT_PASUTITS_PIEGADAT",
                               "ISPASPRC_SAIST",
                               "ATSK_ARTIK",
                               "CIETIN_ARTIK",
                               "ATSK_PROC",
                               "CIETIN_PROC",
                               "IEVDAT",
                               "IEVKODS",
                               "EDITDAT",
                               "EDITKODS"};

// What each line shows beside its stored columns; the print queries use the same expressions.
const PdKolonna pdRindasPapildu[] = {
    {"ARTIKULS", "N_KLPREC.ARTIKULS"},
    {"PRECE", "N_KLPREC.GNOS"},
    {"ARTIKULS2", "N_KLPREC.ARTIKULS2"},
    {"ARTIKULS3", "N_KLPREC.ARTIKULS3"},
    {"ARTIKULS7", "N_KLPREC.ARTIKULS7"},
    {"MERVIENIBA", "N_KLPREC.MERVIENIBA"},
    {"SUMMABEZPVN", "O_PASPRC.CENA * O_PASPRC.DAUDZUMS * (1 + COALESCE(O_PASPRC.ATLAIDE, 0) / 100)"},
    {"SUMMA", "O_PASPRC.CENA * O_PASPRC.DAUDZUMS * (1 + COALESCE(O_PASPRC.ATLAIDE, 0) / 100) * "
              "(1 + COALESCE(O_PASPRC.NODOKLIS, 0) / 100)"},
    {"CENAARPVN", "O_PASPRC.CENA * (1 + COALESCE(O_PASPRC.ATLAIDE, 0) / 100) * "
                  "(1 + COALESCE(O_PASPRC.NODOKLIS, 0) / 100)"},
    {"KASTES", "CASE WHEN N_KLPREC.SKKASTE > 0.001 THEN O_PASPRC.DAUDZUMS / N_KLPREC.SKKASTE ELSE "
               "O_PASPRC.DAUDZUMS END"},
    {"APSTIPRKASTES", "CASE WHEN N_KLPREC.SKKASTE > 0.001 THEN O_PASPRC.APSTIPRIN_DAUDZ / N_KLPREC.SKKASTE "
                      "ELSE O_PASPRC.APSTIPRIN_DAUDZ END"},
    {"PALETES", "CASE WHEN N_KLPREC.SKPALETE > 0.001 THEN O_PASPRC.DAUDZUMS / N_KLPREC.SKPALETE ELSE "
                "O_PASPRC.DAUDZUMS END"},
    {"APSTIPRPALETES", "CASE WHEN N_KLPREC.SKPALETE > 0.001 THEN O_PASPRC.APSTIPRIN_DAUDZ / "
                       "N_KLPREC.SKPALETE ELSE O_PASPRC.APSTIPRIN_DAUDZ END"},
    {"SERTIFIKATS", "N_SERTIF.GNOS"},
    {"IZEJVNOS", "IZEJV.GNOS"},
    {"SECIBA_1", "N_PRGRUP.SECIBA_1"}};

// A line needs its article row to show; certificate, raw article and article group may be absent.
// N_KLPREC is joined twice, so the second copy carries the alias IZEJV, and its name column comes
// back as IZEJVNOS.
const char pdRindasNo[] =
    " FROM O_PASPRC JOIN N_KLPREC ON N_KLPREC.ISN = O_PASPRC.ISPRECE LEFT JOIN N_SERTIF ON N_SERTIF.ISN = "
    "O_PASPRC.ISSERTIF LEFT JOIN N_KLPREC IZEJV ON IZEJV.ISN = O_PASPRC.ISIZEJV LEFT JOIN N_PRGRUP ON "
    "N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA";

// Takes a half-open range: e points one past the last name and is not read.
QStringList pdSaraksts(const char* const* b, const char* const* e) {
    QStringList l;
    for (; b != e; ++b)
        l << QString::fromLatin1(*b);
    return l;
}

// Gives for example "SELECT O_PASPAV.ISN, …, N_KLIENT.GNOS AS KLIENTS". The text must begin with
// exactly "SELECT " because PasutijumuSarakstaSql cuts those seven characters off to put its
// paging words in. The expressions are decoded as UTF-8, since the status texts hold Latvian
// letters that Latin-1 would garble; names and aliases are plain ASCII.
QString pdSelect(const QString& tabula, const QStringList& kolonnas, const PdKolonna* b, const PdKolonna* e) {
    QStringList s;
    for (const QString& k : kolonnas)
        s << tabula + QLatin1Char('.') + k;
    for (; b != e; ++b)
        s << QString::fromUtf8(b->sql) + QStringLiteral(" AS ") + QString::fromLatin1(b->vards);
    return QStringLiteral("SELECT ") + s.join(QStringLiteral(", "));
}

// Shared by the list page and the refresh of one order, so a refreshed row has the same columns as
// the rows around it.
QString pdGalvasSelect() {
    return pdSelect(QStringLiteral("O_PASPAV"), TPasutijumiDati::GalvasKolonnas(),
                    std::begin(pdSarakstaPapildu), std::end(pdSarakstaPapildu));
}
// Shared by AtvertRindas and the refresh of one line, for the same reason as the header's select.
QString pdRindasSelect() {
    return pdSelect(QStringLiteral("O_PASPRC"), TPasutijumiDati::RindasKolonnas(),
                    std::begin(pdRindasPapildu), std::end(pdRindasPapildu));
}

// The sortable fields of a grid: each select-list name with the SQL that stands for it.
QHash<QString, QString> pdKartibasLauki(const QString& tabula, const QStringList& kolonnas,
                                        const PdKolonna* b, const PdKolonna* e) {
    QHash<QString, QString> h;
    for (const QString& k : kolonnas)
        h.insert(k, tabula + QLatin1Char('.') + k);
    // A computed name stands for its whole expression: KASTES sorts by the CASE that divides by
    // SKKASTE, not by its alias.
    for (; b != e; ++b)
        h.insert(QString::fromLatin1(b->vards), QString::fromUtf8(b->sql));
    return h;
}

// Built on the first call and kept for the life of the program; callers get a reference to the one
// map.
const QHash<QString, QString>& pdGalvasKartibasLauki() {
    static const QHash<QString, QString> h = [] {
        auto m = pdKartibasLauki(QStringLiteral("O_PASPAV"), TPasutijumiDati::GalvasKolonnas(),
                                 std::begin(pdSarakstaPapildu), std::end(pdSarakstaPapildu));
        // the client's name sorts by the order's copy of it, which has an index; stored sort texts of the
        // client and department names as the bold-title rule knows them
        m.insert(QStringLiteral("KLIENTS"), QStringLiteral("O_PASPAV.KL_GNOS"));
        // A stored text may name the client by its table column instead of the list's alias; both
        // lead to the same indexed copy.
        m.insert(QStringLiteral("N_KLIENT.GNOS"), QStringLiteral("O_PASPAV.KL_GNOS"));
        // The department's table column is no select-list name, so it needs its own entry to be
        // found in the map; NODALA leads to the same SQL.
        m.insert(QStringLiteral("N_DEPART.GNOS"), QStringLiteral("N_DEPART.GNOS"));
        return m;
    }();
    return h;
}

// The lines need no special entries: each name sorts by its own column or expression.
const QHash<QString, QString>& pdRindasKartibasLauki() {
    static const QHash<QString, QString> h =
        pdKartibasLauki(QStringLiteral("O_PASPRC"), TPasutijumiDati::RindasKolonnas(),
                        std::begin(pdRindasPapildu), std::end(pdRindasPapildu));
    return h;
}

// The order number padded to 20 characters, as stored texts name it and as the database keeps it.
const QString pdLpad = QStringLiteral("LPAD(O_PASPAV.NR_PAVADZ, 20, '0')");
// Takes the place of pdLpad when a stored text becomes SQL. Both hold the padded number, but this
// one is a plain column and needs no function call for each row.
const QString pdKartot = QStringLiteral("O_PASPAV.NR_KARTOT");

// Looks at the direction alone, not at the field: after "DATUMS ASCENDING" a click on another
// title starts with DESCENDING. "DESCENDING" does not contain "ASCENDING", so the test tells them
// apart, and an empty text gives ASCENDING.
QString pdVirziens(const QString& tagadeja) {
    return tagadeja.contains(QLatin1String("ASCENDING")) ? QStringLiteral("DESCENDING")
                                                         : QStringLiteral("ASCENDING");
}

} // namespace

// ---- the data module

TPasutijumiDati::TPasutijumiDati(db::Connection& c) : m_c(c) {
    // The four sets share the key ISN, so each of their selects has to return that column.
    for (db::DataSet* ds : {&O_PAVADZ, &O_PRECE, &N_KL_STRV, &qApmaksVeidi}) {
        ds->setConnection(c);
        ds->setKeyField(QStringLiteral("ISN"));
    }
    // The order of the arguments is insert, update, delete, refresh. The refresh reads one order
    // through the list's own joins, which brings the client name, status text and other joined
    // values up to date after a post. O_PAVADZ gets no list select here, because that text changes
    // with page, filter and sort.
    O_PAVADZ.setUpdateSql(db::rowInsertSql(QStringLiteral("O_PASPAV"), GalvasKolonnas()),
                          db::rowUpdateSql(QStringLiteral("O_PASPAV"), GalvasKolonnas()),
                          QStringLiteral("DELETE FROM O_PASPAV WHERE ISN = :OLD_ISN"),
                          pdGalvasSelect() + QString::fromLatin1(pdSarakstaNo) +
                              QStringLiteral(" WHERE O_PASPAV.ISN = :ISN"));
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA", "APMAKS_SUM", "TRANSP_IZM"})
        O_PAVADZ.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    for (const char* f : {"DATUMS", "DAT_PIEGADE", "APMAKS_DAT"})
        O_PAVADZ.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("dd.mm.yyyy"));
    // As for the headers, the refresh recomputes the sums, boxes and pallets of one line from what
    // was stored. The select for a whole order is set by AtvertRindas.
    O_PRECE.setUpdateSql(db::rowInsertSql(QStringLiteral("O_PASPRC"), RindasKolonnas()),
                         db::rowUpdateSql(QStringLiteral("O_PASPRC"), RindasKolonnas()),
                         QStringLiteral("DELETE FROM O_PASPRC WHERE ISN = :OLD_ISN"),
                         pdRindasSelect() + QString::fromLatin1(pdRindasNo) +
                             QStringLiteral(" WHERE O_PASPRC.ISN = :ISN"));
    for (const char* f : {"DAUDZUMS", "APSTIPRIN_DAUDZ", "ATKR_DAUDZ", "KASTES", "PALETES", "APSTIPRKASTES",
                          "APSTIPRPALETES"})
        O_PRECE.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    for (const char* f : {"SUMMA", "SUMMABEZPVN"})
        O_PRECE.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    for (const char* f : {"CENA", "CENAARPVN"})
        O_PRECE.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.0000"));
    // The flag is read at each move, so raising it silences the callback without detaching it. The
    // callback is tested first because calling an empty std::function throws. Capturing this is
    // sound since the class cannot be copied.
    O_PAVADZ.afterScroll = [this](db::DataSet&) {
        if (!NeritinatPecScroll && EdO_PAVADZAfterScroll) EdO_PAVADZAfterScroll();
    };
    // While a line is being edited the callback stays quiet, so the register does not refill its
    // line fields in the middle of the edit.
    O_PRECE.afterScroll = [this](db::DataSet& ds) {
        if (!ds.editing() && EdO_PRECEAfterScroll) EdO_PRECEAfterScroll();
    };
    // The statement stays the same for every client; AtvertStruktVienibas supplies ISKLIENT before
    // opening.
    N_KL_STRV.setSelectSql(
        QStringLiteral("SELECT GNOS, ISN, ISAGENTS FROM N_KL_STRV WHERE ISKLIENT = :ISKLIENT"));
    qApmaksVeidi.setSelectSql(QStringLiteral("SELECT ISN, NOSAUKUMS FROM O_APMKONTI ORDER BY NOSAUKUMS"));
    // Comes last, so the global pointer does not show a module whose data sets are still without
    // their SQL. With two modules alive, the later one holds the pointer.
    PasutijumiDati = this;
}

TPasutijumiDati::~TPasutijumiDati() {
    // Clears the pointer just when it is still this module's own; a module created later keeps its
    // place.
    if (PasutijumiDati == this) PasutijumiDati = nullptr;
}

// The list is made once, and the reference stays valid until the program ends. Its order is that
// of pdGalva, which the select, insert and update statements are all built from.
const QStringList& TPasutijumiDati::GalvasKolonnas() {
    static const QStringList l = pdSaraksts(std::begin(pdGalva), std::end(pdGalva));
    return l;
}

const QStringList& TPasutijumiDati::RindasKolonnas() {
    static const QStringList l = pdSaraksts(std::begin(pdRinda), std::end(pdRinda));
    return l;
}

// Follows the order in which pdSelect writes the columns: the stored ones first, then the added
// names. Gives a new list each time, so a caller may change it.
QStringList TPasutijumiDati::SarakstaLauki() {
    QStringList l = GalvasKolonnas();
    for (const PdKolonna& k : pdSarakstaPapildu)
        l << QString::fromLatin1(k.vards);
    return l;
}

// Built the same way for the lines, ending with the computed and joined names.
QStringList TPasutijumiDati::RinduLauki() {
    QStringList l = RindasKolonnas();
    for (const PdKolonna& k : pdRindasPapildu)
        l << QString::fromLatin1(k.vards);
    return l;
}

// Works out where the dialog opens, asks for the file, completes its extension and remembers its
// folder for the next import.
QString TPasutijumiDati::ImportaFails::Execute() const {
    QString dir = ui::lastFolder();
    // With the last folder "C:/dati" and FileName "imports.csv" the dialog starts at
    // "C:/dati/imports.csv"; an absolute FileName is taken as it is, and an empty one leaves the
    // folder alone.
    if (!FileName.isEmpty()) dir = QFileInfo(FileName).isAbsolute() ? FileName : QDir(dir).filePath(FileName);
    QString cels = ui::files().openFile(Title, Filter, dir);
    // A cancelled dialog leaves before rememberFolder, so the remembered folder stays what it was.
    if (cels.isEmpty()) return {};
    // a name typed without its extension gets the default one
    if (!DefaultExt.isEmpty() && QFileInfo(cels).suffix().isEmpty())
        cels += QLatin1Char('.') + QString(DefaultExt).remove(QLatin1Char('.'));
    ui::rememberFolder(cels);
    return cels;
}

// Shows one order's lines in the wanted sort. The statement is rebuilt at each call because the
// sort is part of its text; the order's key goes in as a parameter. PasutijumuRinduKartiba does
// not return an empty text, so ORDER BY is always followed by something.
void TPasutijumiDati::AtvertRindas(int pasutijums, const QString& kartibaO_PRECE) {
    O_PRECE.close();
    O_PRECE.setSelectSql(pdRindasSelect() + QString::fromLatin1(pdRindasNo) +
                         QStringLiteral(" WHERE O_PASPRC.ISPASPAV = :ISPASPAV ORDER BY ") +
                         PasutijumuRinduKartiba(kartibaO_PRECE));
    O_PRECE.setParam(QStringLiteral("ISPASPAV"), pasutijums);
    O_PRECE.open();
}

// The set is closed first so that opening it runs the query again for the new client.
void TPasutijumiDati::AtvertStruktVienibas(int klients) {
    N_KL_STRV.close();
    N_KL_STRV.setParam(QStringLiteral("ISKLIENT"), klients);
    N_KL_STRV.open();
}

// ---- the order list

const db::ColumnList& PasutijumuSarakstaKolonnas() {
    // Each column that PasutijumuSarakstaNosacijums tests has an entry here. A new filter needs
    // its column added to this list as well, and its table joined in pdSarakstaNo.
    static const db::ColumnList k = [] {
        db::ColumnList l;
        for (const char* c : {"DATUMS", "DAT_PIEGADE", "NR_PAVADZ", "ISKLIENT", "ISKLIENT_OTRS", "ISNODALA",
                              "ISAGENTS", "ISMASINA", "NELEGALIZ", "FTP_STATUSS", "FTP_DATUMS",
                              "PIEGADPIRCEJS", "TRANSP_VEIDS", "WEB_PASUTIJUMS", "PREP_AGENT", "ISN"})
            l.add(QStringLiteral("O_PASPAV.") + QString::fromLatin1(c));
        l.add(QStringLiteral("N_KLIENT.FTP_TIPS"));
        l.add(QStringLiteral("N_DEPART.GRUPA"));
        // An order with no status counts as status 0, so ticking status 0 finds it too.
        l.add(QStringLiteral("ATKR_FLAG0"), QStringLiteral("COALESCE(O_PASPAV.ATKR_FLAG, 0)"));
        // What is still to be paid. Without the COALESCE an order with no payment recorded would
        // give NULL and fail every comparison; with it, a total of 100.00 leaves 100.00 unpaid.
        l.add(QStringLiteral("NEAPMAKSATS"),
              QStringLiteral("(O_PASPAV.KOPSUMMA - COALESCE(O_PASPAV.APMAKS_SUM, 0))"));
        l.add(QStringLiteral("APMAKSATS"), QStringLiteral("COALESCE(O_PASPAV.APMAKS_SUM, 0)"));
        return l;
    }();
    return k;
}

// Turns the filter window and the user's limits into one condition in which every added part
// narrows the list. The values travel as parameters; the column names are fixed texts from this
// function.
db::Condition PasutijumuSarakstaNosacijums(const PasutijumuFiltrs& f, const PasutijumuLietotajs& l) {
    db::Condition c;
    // Both ends belong to the range. This part is added whatever the filter holds, so an order
    // without a date is not listed.
    c.add(QStringLiteral("O_PASPAV.DATUMS"), db::Op::Between, {f.DatumsNo, f.DatumsLidz});
    if (!f.chkPasTerm) {
        // the delivery date carries a time of day: the last day counts whole
        c.add(QStringLiteral("O_PASPAV.DAT_PIEGADE"), db::Op::GreaterOrEqual, {QDateTime(f.TerminsNo, {})});
        // For a last day of 5 March the bound is "before 6 March 00:00", so a delivery on 5 March
        // at 18:30 still passes and one at midnight of the 6th does not.
        c.add(QStringLiteral("O_PASPAV.DAT_PIEGADE"), db::Op::Less,
              {QDateTime(f.TerminsLidz.addDays(1), {})});
    }
    if (!f.NrPavadz.isEmpty()) c.add(QStringLiteral("O_PASPAV.NR_PAVADZ"), db::Op::Equal, {f.NrPavadz});
    // Each row pairs a chosen key with its "all" flag. A key filters when it is not 0 and the flag
    // is off: client 17 with CheckKlienti still true adds nothing.
    const std::pair<const char*, std::pair<int, bool>> izveles[] = {
        {"O_PASPAV.ISKLIENT", {f.Klients, f.CheckKlienti}},
        {"O_PASPAV.ISKLIENT_OTRS", {f.OtrsKlients, f.chkOtrsKlients}},
        {"O_PASPAV.ISNODALA", {f.Nodala, f.CheckDepart}},
        {"O_PASPAV.ISAGENTS", {f.Agents, f.chkAgents}},
        {"O_PASPAV.ISMASINA", {f.Masina, f.chkSoferi}}};
    for (const auto& [kol, v] : izveles)
        if (v.first != 0 && !v.second) c.add(QString::fromLatin1(kol), db::Op::Equal, {v.first});
    const QString nel = QStringLiteral("O_PASPAV.NELEGALIZ");
    // The user's limit is tested together with choice 1 and before choice 2. A user with
    // drikstBlack set therefore gets the orders not marked 'T' even when choice 2 is picked.
    if (f.ApstiprNeapstipr == 1 || l.drikstBlack)
        c.addAnyOf({{nel, db::Op::Equal, {QStringLiteral("F")}},
                    {nel, db::Op::IsNull, {}},
                    {nel, db::Op::Equal, {QString()}}});
    else if (f.ApstiprNeapstipr == 2)
        c.add(nel, db::Op::Equal, {QStringLiteral("T")});
    const QString ftp = QStringLiteral("O_PASPAV.FTP_STATUSS");
    // A status never filled in counts the same as 0; a test for 0 alone would miss the NULL rows.
    const auto nesutits = [&] { c.addAnyOf({{ftp, db::Op::IsNull, {}}, {ftp, db::Op::Equal, {0}}}); };
    // Choice 1 takes status 1; choice 2 narrows that to orders without an export date. Choice 4
    // takes those with status 0 or none, and choice 3 narrows these to clients of type 3 or 4.
    // Choice 0 and unknown values do not filter.
    switch (f.rdElExpFlag) {
    case 1:
        c.add(ftp, db::Op::Equal, {1});
        break;
    case 2:
        c.add(ftp, db::Op::Equal, {1});
        c.add(QStringLiteral("O_PASPAV.FTP_DATUMS"), db::Op::IsNull);
        break;
    case 3:
        nesutits();
        c.add(QStringLiteral("N_KLIENT.FTP_TIPS"), db::Op::In, {3, 4});
        break;
    case 4:
        nesutits();
        break;
    default:
        break;
    }
    // Half a cent is the border, so a remainder from rounding does not make an order unpaid:
    // 100.00 less 99.996 leaves 0.004 and counts as paid. An overpaid order has a negative rest
    // and falls under choice 2. Choice 3 asks whether something was paid at all, so it includes
    // orders paid in full.
    if (f.rdbApmaksa == 1) c.add(QStringLiteral("NEAPMAKSATS"), db::Op::GreaterOrEqual, {0.005});
    if (f.rdbApmaksa == 2) c.add(QStringLiteral("NEAPMAKSATS"), db::Op::Less, {0.005});
    if (f.rdbApmaksa == 3) c.add(QStringLiteral("APMAKSATS"), db::Op::GreaterOrEqual, {0.005});
    if (f.rdPasutVeids >= 1 && f.rdPasutVeids <= 3)
        c.add(QStringLiteral("O_PASPAV.PIEGADPIRCEJS"), db::Op::Equal, {f.rdPasutVeids});
    // The position of a tick is the status code itself: ticks at 0 and 3 give IN (0, 3). With no
    // tick set the status is not tested, which means all of them and not none.
    std::vector<db::Value> statusi;
    for (int i = 0; i < int(f.Statusi.size()); ++i)
        if (f.Statusi[size_t(i)]) statusi.emplace_back(i);
    if (!statusi.empty()) c.add(QStringLiteral("ATKR_FLAG0"), db::Op::In, statusi);
    // The choices are shifted by one against the stored values, since item 0 means all: choice 1
    // looks for 0 and choice 2 for 1.
    if (f.rdTranspApr == 1 || f.rdTranspApr == 2)
        c.add(QStringLiteral("O_PASPAV.TRANSP_VEIDS"), db::Op::Equal, {f.rdTranspApr - 1});
    // A list ending in a comma, such as "3,5,", is cut to "3,5" before it is parsed.
    QString nodalas = l.nodalas.trimmed();
    while (nodalas.endsWith(QLatin1Char(',')))
        nodalas.chop(1);
    if (!nodalas.isEmpty()) {
        // Stays empty when parsing fails or gives no key. The condition on ISN being NULL then
        // matches no order, since ISN is the key of the table.
        std::vector<db::Value> k;
        try {
            for (qint64 n : db::parseKeyList(nodalas))
                k.emplace_back(n);
        } catch (const core::Error&) {
            k.clear();
        }
        // a list that cannot be read lets nothing through rather than everything
        if (k.empty())
            c.add(QStringLiteral("O_PASPAV.ISN"), db::Op::IsNull);
        else
            c.add(QStringLiteral("O_PASPAV.ISNODALA"), db::Op::In, k);
    }
    // The bars on both sides make the match a whole one: group "2" looks for "|2|", which is found
    // in "|1|2|" but not in "|12|". This relies on N_DEPART.GRUPA holding its groups between bars.
    if (!f.Grupa.isEmpty() && !f.chkVisasNodGrupas)
        c.add(QStringLiteral("N_DEPART.GRUPA"), db::Op::Containing,
              {QLatin1Char('|') + f.Grupa + QLatin1Char('|')});
    if (f.chkWebPasutijumi)
        c.add(QStringLiteral("O_PASPAV.WEB_PASUTIJUMS"), db::Op::Equal, {QStringLiteral("T")});
    if (f.chkPrepAgents) c.add(QStringLiteral("O_PASPAV.PREP_AGENT"), db::Op::Equal, {QStringLiteral("T")});
    return c;
}

QString PasutijumuKartiba(const QString& kartiba) {
    static const QRegularExpression salikta(
        QStringLiteral("^\\s*O_PASPAV\\.(DATUMS|PZ_SERIJA|DAT_PIEGADE) (ASCENDING|DESCENDING), "
                       "LPAD\\(O_PASPAV\\.NR_PAVADZ, 20, '0'\\) (ASCENDING|DESCENDING)\\s*$"));
    if (const auto m = salikta.match(kartiba); m.hasMatch())
        return QStringLiteral("O_PASPAV.%1 %2, %3 %4")
            .arg(m.captured(1), m.captured(2), pdKartot, m.captured(3));
    static const QRegularExpression numurs(
        QStringLiteral("^\\s*LPAD\\(O_PASPAV\\.NR_PAVADZ, 20, '0'\\) (ASCENDING|DESCENDING)\\s*$"));
    if (const auto m = numurs.match(kartiba); m.hasMatch())
        return pdKartot + QLatin1Char(' ') + m.captured(1);
    // Neither number pattern fits, so the text can still be a single field with a direction,
    // looked up in the map of header names.
    return VienasKolonnasKartiba(kartiba, pdGalvasKartibasLauki(), true);
}

// Accepts the composite article sort first, then a single field of the lines. In the composite the
// direction belongs to ARTIKULS alone; SECIBA_1 and GNOS before it go upward either way, as SQL
// does when no direction is given.
QString PasutijumuRinduKartiba(const QString& kartiba) {
    static const QRegularExpression seciba(QStringLiteral(
        "^\\s*N_PRGRUP\\.SECIBA_1, N_KLPREC\\.GNOS, N_KLPREC\\.ARTIKULS (ASCENDING|DESCENDING)\\s*$"));
    if (const auto m = seciba.match(kartiba); m.hasMatch())
        return QStringLiteral("N_PRGRUP.SECIBA_1, N_KLPREC.GNOS, N_KLPREC.ARTIKULS ") + m.captured(1);
    const QString viena = VienasKolonnasKartiba(kartiba, pdRindasKartibasLauki(), true);
    // Falling back to the key gives unsorted lines a steady order and keeps the ORDER BY of
    // AtvertRindas complete.
    return viena.isEmpty() ? QStringLiteral(" O_PASPRC.ISN ") : viena;
}

// Dates and series repeat over many orders, so the padded number follows as a second key in the
// same direction: a first click on DATUMS gives "O_PASPAV.DATUMS ASCENDING,
// LPAD(O_PASPAV.NR_PAVADZ, 20, '0') ASCENDING".
QString PasutijumuKartibaPecKlikska(const QString& lauks, const QString& tagadeja) {
    const QString v = pdVirziens(tagadeja);
    if (lauks == QLatin1String("DATUMS") || lauks == QLatin1String("PZ_SERIJA") ||
        lauks == QLatin1String("DAT_PIEGADE"))
        return QStringLiteral("O_PASPAV.%1 %2, %3 %2").arg(lauks, v, pdLpad);
    // Padding makes a text sort behave like a numeric one: unpadded, "10" would come before "9".
    if (lauks == QLatin1String("NR_PAVADZ")) return pdLpad + QLatin1Char(' ') + v;
    return lauks + QLatin1Char(' ') + v;
}

// A click on SECIBA_1 widens to group, name and article, the composite PasutijumuRinduKartiba
// knows; other fields keep their plain name.
QString PasutijumuRinduKartibaPecKlikska(const QString& lauks, const QString& tagadeja) {
    const QString e = lauks == QLatin1String("SECIBA_1")
                          ? QStringLiteral("N_PRGRUP.SECIBA_1, N_KLPREC.GNOS, N_KLPREC.ARTIKULS")
                          : lauks;
    return e + QLatin1Char(' ') + pdVirziens(tagadeja);
}

// A title is bold when its name occurs in the sort text, so a date sort marks both DATUMS and
// NR_PAVADZ. KLIENTS and NODALA do not occur in the table columns they stand for, hence the two
// exact comparisons with a text that has no direction.
QStringList PasutijumuTreknieLauki(const QStringList& lauki, const QString& kartiba) {
    QStringList t;
    for (const QString& l : lauki)
        if ((!kartiba.isEmpty() && kartiba.contains(l)) ||
            (l == QLatin1String("KLIENTS") && kartiba == QLatin1String("N_KLIENT.GNOS")) ||
            (l == QLatin1String("NODALA") && kartiba == QLatin1String("N_DEPART.GNOS")))
            t << l;
    return t;
}

QString PasutijumuSarakstaSql(const db::Condition& nosacijums, int lapa, const QString& kartibaSql,
                              bool bezSanemsanas, bool bezIzrakstisanas, db::Params& p) {
    // Page 3 gives FIRST 1000 SKIP 2000; page 0 or a negative one is treated as page 1. mid(7)
    // drops the leading "SELECT " of the header select, because FIRST and SKIP must stand before
    // the columns.
    QString sql = QStringLiteral("SELECT FIRST %1 SKIP %2 ")
                      .arg(PasutijumuLapa)
                      .arg(qMax(0, lapa - 1) * PasutijumuLapa) +
                  pdGalvasSelect().mid(7) + QString::fromLatin1(pdSarakstaNo);
    if (!nosacijums.isEmpty())
        sql += QStringLiteral(" WHERE ") + nosacijums.sql(PasutijumuSarakstaKolonnas());
    // Text and parameters must come from the same condition. Whatever p held before is replaced.
    p = nosacijums.params();
    if (!kartibaSql.isEmpty()) sql += QStringLiteral(" ORDER BY ") + kartibaSql;
    // With either filter on, the rows drop out after the page was cut: a page of 1000 with 40 such
    // orders returns 960. A short or empty page is then no sign that the list has ended.
    if (!bezSanemsanas && !bezIzrakstisanas) return sql;
    // The page first, then its orders that already have an invoice naming them ("|number|") drop out:
    // one statement for the page instead of two queries per order. The page keeps its order. The
    // numbers the waybills' texts name are kept by the waybills' triggers, so an order is looked up
    // by its number's index instead of searching every text of its client's waybills.
    QStringList ne;
    // Looks for a waybill in O_PAVADZ that names the order's number and whose client is the payer
    // of the order's vehicle. An order without a vehicle finds no match and stays. T.NR_PAVADZ and
    // T.ISMASINA come from the inner select, so both have to remain in pdGalva.
    if (bezSanemsanas)
        ne << QStringLiteral(
            "NOT EXISTS (SELECT 1 FROM O_PIESAISTES_NR L JOIN O_PAVADZ W ON W.ISN = L.ISDOK JOIN N_MASINA M "
            "ON "
            "M.ISMAKSATAJS = W.ISKLIENT WHERE L.NR = TRIM(T.NR_PAVADZ) AND L.TABULA = 'S' AND M.ISN = "
            "T.ISMASINA)");
    // The invoice's client is compared with the order's second client by REGNR rather than by key,
    // so an invoice made out to another client record with the same REGNR counts as well.
    if (bezIzrakstisanas)
        ne << QStringLiteral(
            "NOT EXISTS (SELECT 1 FROM O_PIESAISTES_NR L JOIN O_PAVOUT S ON S.ISN = L.ISDOK JOIN N_KLIENT K "
            "ON "
            "K.ISN = S.ISKLIENT JOIN N_KLIENT O ON O.REGNR = K.REGNR WHERE L.NR = TRIM(T.NR_PAVADZ) AND "
            "L.TABULA = 'I' AND O.ISN = T.ISKLIENT_OTRS)");
    // Joined with AND, so with both filters on an order stays just when it has neither kind of
    // invoice.
    return QStringLiteral("SELECT T.* FROM (") + sql + QStringLiteral(") T WHERE ") +
           ne.join(QStringLiteral(" AND "));
}

// Keeps the joins of the list though it returns one column: the condition may test N_KLIENT and
// N_DEPART, and the inner joins limit the orders. The two invoice filters of PasutijumuSarakstaSql
// are not applied here.
QString PasutijumuSarakstaAtslegasSql(const db::Condition& nosacijums, db::Params& p) {
    QString sql = QStringLiteral("SELECT O_PASPAV.ISN") + QString::fromLatin1(pdSarakstaNo);
    if (!nosacijums.isEmpty())
        sql += QStringLiteral(" WHERE ") + nosacijums.sql(PasutijumuSarakstaKolonnas());
    p = nosacijums.params();
    return sql;
}

QDate PasutijumaDatums(db::Connection& c, int isn) {
    const db::Value v =
        db::scalarValue(c, QStringLiteral("SELECT DATUMS FROM O_PASPAV WHERE ISN = :ISN"), {{"ISN", isn}});
    // Gives an invalid date, which the caller can test with isValid, also when the order exists
    // but has no date.
    if (v.isNull()) return {};
    return v.toDateTime().date();
}

void PaplasinatFiltru(PasutijumuFiltrs& f, const QDate& datums) {
    f.DatumsNo = f.DatumsLidz = datums;
    f.NrPavadz.clear();
    // Raising the "all" flags turns these filters off without clearing the chosen keys, which stay
    // in their fields.
    f.chkPasTerm = f.CheckKlienti = f.CheckDepart = f.chkAgents = f.chkOtrsKlients = true;
    f.chkBezSanRekiniem = f.chkBezIzrakstRekini = false;
    f.ApstiprNeapstipr = f.rdPasutVeids = f.rdTranspApr = 0;
    // No tick means every status, so this opens the status filter rather than closing it.
    f.Statusi.fill(false);
    f.chkWebPasutijumi = false;
}

// Changes a setting for everyone: rights are asked first, then the value is written and committed,
// and the log row comes last.
void SaglabatVeidsDaudzums(db::Connection& c, const Lietotajs& l, bool ieslegts) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    const QString& lietotajs = l.LietotajaVards;
    const QString v = ieslegts ? QStringLiteral("T") : QStringLiteral("F");
    // its own transaction: the setting is for every user at once, not with whatever the shared one
    // holds; another workstation flipping it at the same moment only delays it
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        // Transaction and save scope are created inside the repeated block, so each attempt starts
        // afresh. All that stands in here must bear being run again; setting the same value twice
        // does.
        db::Transaction t(c);
        db::SaveScope save(t);
        // Has no WHERE because the settings belong to the whole database and not to one user.
        db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET PAS_VEIDS_DAUDZ = :VEIDS"), &t);
        q.setParam(u"VEIDS", v);
        q.exec();
        // a database without its settings row gets one, so the choice is not lost
        if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_ISI2"), {}, 0, &t) == 0) {
            // An UPDATE on an empty table changes nothing and reports no error, which is why the
            // rows are counted. The count runs in the same transaction as the write.
            db::Query i(c, QStringLiteral("INSERT INTO N_ISI2 (PAS_VEIDS_DAUDZ) VALUES (:VEIDS)"), &t);
            i.setParam(u"VEIDS", v);
            i.exec();
        }
        save.commit();
    });
    // Stands outside the repeated block, so a retried write is logged once, and a write that
    // throws is not logged.
    InsertOperacija(c, lietotajs, QStringLiteral("L"), QString(), QStringLiteral("N_ISI2"), core::today(), 0,
                    QStringLiteral("PAS_VEIDS_DAUDZ=") + v);
}

// Counterpart of SaglabatVeidsDaudzums: 'T' reads as on and other values as off.
bool LasitVeidsDaudzums(db::Connection& c) {
    return db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 PAS_VEIDS_DAUDZ FROM N_ISI2")) ==
           QLatin1String("T");
}

bool LasitZornetAtsifr(db::Connection& c) {
    // Trimming lets a value padded with spaces, such as "1 ", count as on.
    return db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ZORNET_ATSIFR FROM N_ISI2")).trimmed() ==
           QLatin1String("1");
}
