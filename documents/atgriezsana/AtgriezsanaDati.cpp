/*
 * Holds the datasets behind the returns register and builds the SQL of its list, lines and orders.
 * The column lists at the top feed the selects, the posts and the map of allowed orders together,
 * so these stay in step. For the list, AtgrSarakstaNosacijums joins the user's filter with the
 * rights, AtgrSarakstaSql adds the order, and AtgrAtvertSarakstu opens the result. A click on a
 * column title is first turned into a stored order text, and that text is turned into SQL only
 * when a list is opened.
 */
#include "documents/atgriezsana/AtgriezsanaDati.h"
#include "common/data/Kartiba.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include <QHash>

// Not owned here; the module's destructor resets it when it points to the module being destroyed.
TAtgriezsanaDati* AtgriezsanaDati = nullptr;

namespace {

// Columns the header posts write, in the order of the register's update object.
const QStringList& agPostKolonnas() {
    // A column added here is at once selected, inserted, updated and allowed as an order, so it
    // must be a real column of O_ATGPAV.
    static const QStringList k = {
        "ISN",         "DATUMS",    "NR_PAVADZ",   "ISKLIENT",     "KOPSUMMA",      "PVNSUMMA",
        "BEZPVNSUMMA", "FROM_WHAT", "ISNODALA",    "ISAGENTS",     "NELEGALIZ",     "QUIVO_EXPORT",
        "PREC_DEB",    "PRPVN_DEB", "PREC_KRED",   "PRPVN_KRED",   "PZ_SERIJA",     "DAT_ATKR",
        "KOMENTARS",   "VALUTA",    "INTRA_DARV",  "INTRA_TRANSP", "INTRA_PIEGADE", "ALK_PZ",
        "BANK_NR",     "ISMASINA",  "ISKLSTRV",    "FTP_DATUMS",   "FTP_STATUSS",   "IEVKODS",
        "IEVDAT",      "EDITKODS",  "EDITDAT",     "PVN_REVERSS",  "ES_PAVADZIME",  "D365_READY",
        "D365_SENT",   "D365_ID",   "VIA3L_READY", "VIA3L_SENT",   "HORIZON_READY", "HORIZON_ID"};
    return k;
}

// Stored columns the list reads besides those: the refresh reads them too.
const QStringList& agTikaiLasamas() {
    // These go into the select and the order map but not into the insert and update statements, so
    // a value changed in the dataset is not stored by a post.
    static const QStringList k = {"TRANSP_IZM",  "CITAS_IZM",       "CEKSPRN",     "AUTO_NUMUR", "SOFERIS",
                                  "KASE_NR",     "IEPBEZPVNSUMMA",  "IEPPVNSUMMA", "ELEKTRONPZ", "GRAUDUPZ",
                                  "MET_IZSTRPZ", "SADZ_ELEKTRONPZ", "BUVIZSTRPZ"};
    return k;
}

// An output name and the expression behind it; the select writes them as expression and alias, and
// the order map uses the name.
struct AgKolonna {
    const char* vards;
    const char* sql;
};

// Joined and computed columns of the list. The split columns come with the list, not from a query per
// row: the numbers joined by "," (at most 20 characters) and the part of the total not yet split.
const AgKolonna agPapildu[] = {
    {"KLIENTS", "N_KLIENT.GNOS"},
    {"IDKODS", "N_KLIENT.IDKODS"},
    {"NODALA", "N_DEPART.GNOS"},
    // a subquery, not a join: a return without an agent (one made from an order without one) stays in
    // the list, and an outer join would cost the list's orders their index plans
    {"AGENTS", "(SELECT A.GNOS FROM N_AGENTS A WHERE A.ISN = O_ATGPAV.ISAGENTS)"},
    {"SadalPZNr", "CAST(SUBSTRING((SELECT LIST(S.NR_PAVADZ, ',') FROM O_ATGSADAL S WHERE S.ISATGPAV = "
                  "O_ATGPAV.ISN) FROM 1 FOR 20) AS VARCHAR(20))"},
    {"NesadalSumma", "(COALESCE(O_ATGPAV.KOPSUMMA, 0) - COALESCE((SELECT SUM(S.SUMMA) FROM O_ATGSADAL S "
                     "WHERE S.ISATGPAV = O_ATGPAV.ISN), 0))"},
};

// The list and the re-reading of a single row share this select, so a refreshed row has the same
// fields as its neighbours.
QString agGalvasSelect() {
    QStringList s;
    for (const QString& k : agPostKolonnas())
        s << QStringLiteral("O_ATGPAV.") + k;
    for (const QString& k : agTikaiLasamas())
        s << QStringLiteral("O_ATGPAV.") + k;
    for (const AgKolonna& k : agPapildu)
        s << QString::fromLatin1(k.sql) + QLatin1Char(' ') + QString::fromLatin1(k.vards);
    return QStringLiteral("SELECT ") + s.join(QStringLiteral(", "));
}

// The return leads the join ("+ 0" keeps a firm's one department from leading it and the list's order
// from becoming a sort of every return of that department).
const char* const agGalvasNo = " FROM O_ATGPAV JOIN N_KLIENT ON N_KLIENT.ISN = O_ATGPAV.ISKLIENT + 0"
                               " JOIN N_DEPART ON N_DEPART.ISN = O_ATGPAV.ISNODALA + 0";

// BEZPVN and ARPVN are computed by the database and exist only as names of this select. Price 20,
// quantity 2, PIECENOJ 5 and NODOKLIS 21 give 42.00 and 50.82.
const char* const agRindasSelect =
    "SELECT O_ATGPRC.ISN, O_ATGPRC.ISATGPAV, O_ATGPRC.ISPRECE, N_KLPREC.ARTIKULS, N_KLPREC.GNOS, "
    "O_ATGPRC.DAUDZUMS, O_ATGPRC.CENA, O_ATGPRC.PIECENOJ, O_ATGPRC.IEP_CENA, O_ATGPRC.NODOKLIS, "
    "O_ATGPRC.CENA * O_ATGPRC.DAUDZUMS * (1 + COALESCE(O_ATGPRC.PIECENOJ, 0) / 100) BEZPVN, "
    "O_ATGPRC.CENA * O_ATGPRC.DAUDZUMS * (1 + COALESCE(O_ATGPRC.PIECENOJ, 0) / 100) * "
    "(1 + COALESCE(O_ATGPRC.NODOKLIS, 0) / 100) ARPVN, "
    "N_KLPREC.ARTIKULS2, N_KLPREC.ARTIKULS3, N_KLPREC.ARTIKULS7, O_ATGPRC.ISSERTIF, O_ATGPRC.IS3DVIETA, "
    "O_ATGPRC.VALUTA, O_ATGPRC.VAL_KURSS, O_ATGPRC.PVN_REVERSS, O_ATGPRC.DEBETS, O_ATGPRC.KREDITS, "
    "O_ATGPRC.PRECKOMENT, O_ATGPRC.IEVDAT, O_ATGPRC.IEVKODS, O_ATGPRC.EDITDAT, O_ATGPRC.EDITKODS "
    "FROM O_ATGPRC JOIN N_KLPREC ON O_ATGPRC.ISPRECE = N_KLPREC.ISN";

// The lines grid's columns a stored line order may name.
const QHash<QString, QString>& agRinduKartibas() {
    // Keys are the names found in stored orders, values the SQL put in their place. GNOS and ISN
    // stand here in two forms because a title click stores them with their table. The two computed
    // columns have no table prefix, which AtgrRinduKartibasKolonna uses to tell them apart.
    static const QHash<QString, QString> m = {{"ARTIKULS", "N_KLPREC.ARTIKULS"},
                                              {"GNOS", "N_KLPREC.GNOS"},
                                              {"DAUDZUMS", "O_ATGPRC.DAUDZUMS"},
                                              {"CENA", "O_ATGPRC.CENA"},
                                              {"BEZPVN", "BEZPVN"},
                                              {"ARPVN", "ARPVN"},
                                              {"ARTIKULS2", "N_KLPREC.ARTIKULS2"},
                                              {"ARTIKULS3", "N_KLPREC.ARTIKULS3"},
                                              {"ARTIKULS7", "N_KLPREC.ARTIKULS7"},
                                              {"ISN", "O_ATGPRC.ISN"},
                                              {"O_ATGPRC.ISN", "O_ATGPRC.ISN"},
                                              {"N_KLPREC.GNOS", "N_KLPREC.GNOS"}};
    return m;
}

} // namespace

// ---- the data module

TAtgriezsanaDati::TAtgriezsanaDati(db::Connection& c) : m_c(c) {
    for (db::DataSet* ds : {&O_PAVADZ, &O_PRECE, &BrowO_ATGSADAL, &N_KL_STRV})
        ds->setConnection(c);

    O_PAVADZ.setSelectSql(GalvasPamatSql());
    // The last of the four statements re-reads one row by its key; it can begin with AND because
    // the base select already ends in a WHERE.
    O_PAVADZ.setUpdateSql(db::rowInsertSql(QStringLiteral("O_ATGPAV"), agPostKolonnas()),
                          db::rowUpdateSql(QStringLiteral("O_ATGPAV"), agPostKolonnas()),
                          QStringLiteral("DELETE FROM O_ATGPAV WHERE ISN = :OLD_ISN"),
                          GalvasPamatSql() + QStringLiteral(" AND O_ATGPAV.ISN = :ISN"));
    for (const char* f : {"KOPSUMMA", "PVNSUMMA", "BEZPVNSUMMA", "NesadalSumma"})
        O_PAVADZ.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    // The hook is looked at on each scroll, so the owner may set or clear it at any time after
    // construction.
    O_PAVADZ.afterScroll = [this](db::DataSet&) {
        if (O_PAVADZAfterScroll) O_PAVADZAfterScroll();
    };

    // This order by key holds until AtvertRindas puts in a select with the user's order.
    O_PRECE.setSelectSql(QString::fromLatin1(agRindasSelect) +
                         QStringLiteral(" WHERE O_ATGPRC.ISATGPAV = :ISATGPAV ORDER BY O_ATGPRC.ISN"));
    O_PRECE.setUpdateSql(db::rowInsertSql(QStringLiteral("O_ATGPRC"), RindasKolonnas()),
                         db::rowUpdateSql(QStringLiteral("O_ATGPRC"), RindasKolonnas()),
                         QStringLiteral("DELETE FROM O_ATGPRC WHERE ISN = :OLD_ISN"),
                         QString::fromLatin1(agRindasSelect) + QStringLiteral(" WHERE O_ATGPRC.ISN = :ISN"));
    for (const char* f : {"BEZPVN", "ARPVN"})
        O_PRECE.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));

    BrowO_ATGSADAL.setSelectSql(
        QStringLiteral("SELECT DATUMS, NR_PAVADZ, SUMMA, ISPAVADZ, ISN FROM O_ATGSADAL WHERE ISATGPAV = "
                       ":ISATGPAV ORDER BY DATUMS, NR_PAVADZ"));
    BrowO_ATGSADAL.setDisplayFormat(u"SUMMA", QStringLiteral("#0.00"));
    N_KL_STRV.setSelectSql(
        QStringLiteral("SELECT ISN, GNOS, ADRESE FROM N_KL_STRV WHERE ISKLIENT = :ISKLIENT ORDER BY GNOS"));
}

TAtgriezsanaDati::~TAtgriezsanaDati() {
    // The test matters when a second module exists: destroying one that is not the shared one must
    // leave the pointer alone.
    if (AtgriezsanaDati == this) AtgriezsanaDati = nullptr;
}

// Opens the lines of one return in the user's stored order. The order text is looked up in the
// column map, and when that gives nothing the lines come by their key, that is in entry order.
void TAtgriezsanaDati::AtvertRindas(int atgriezsana, const QString& kartiba) {
    O_PRECE.close();
    const QString k = VienasKolonnasKartiba(kartiba, agRinduKartibas());
    O_PRECE.setSelectSql(QString::fromLatin1(agRindasSelect) +
                         QStringLiteral(" WHERE O_ATGPRC.ISATGPAV = :ISATGPAV ORDER BY ") +
                         (k.isEmpty() ? QStringLiteral("O_ATGPRC.ISN") : k));
    O_PRECE.setParam(QStringLiteral("ISATGPAV"), atgriezsana);
    O_PRECE.open();
}

// The parameter is set while the dataset is closed, and the opening then reads the rows of the new
// return.
void TAtgriezsanaDati::AtvertSadalijumu(int atgriezsana) {
    BrowO_ATGSADAL.close();
    BrowO_ATGSADAL.setParam(QStringLiteral("ISATGPAV"), atgriezsana);
    BrowO_ATGSADAL.open();
}

void TAtgriezsanaDati::AtvertStrukturvienibas(int klients) {
    N_KL_STRV.close();
    N_KL_STRV.setParam(QStringLiteral("ISKLIENT"), klients);
    N_KL_STRV.open();
}

// The WHERE that is true for each row lets callers append further conditions with AND, without
// asking whether theirs is the first.
QString TAtgriezsanaDati::GalvasPamatSql() {
    return agGalvasSelect() + QString::fromLatin1(agGalvasNo) + QStringLiteral(" WHERE 1=1");
}

const QStringList& TAtgriezsanaDati::GalvasKolonnas() {
    return agPostKolonnas();
}

const QStringList& TAtgriezsanaDati::RindasKolonnas() {
    // Only the line table's own columns are posted; the good's names and codes and the computed
    // amounts in agRindasSelect do not belong to O_ATGPRC.
    static const QStringList k = {"ISN",        "ISATGPAV",  "ISPRECE",     "ISSERTIF", "IS3DVIETA",
                                  "DAUDZUMS",   "CENA",      "PIECENOJ",    "IEP_CENA", "NODOKLIS",
                                  "VALUTA",     "VAL_KURSS", "PVN_REVERSS", "DEBETS",   "KREDITS",
                                  "PRECKOMENT", "IEVDAT",    "IEVKODS",     "EDITDAT",  "EDITKODS"};
    return k;
}

// ---- the list

const db::ColumnList& AtgrSarakstaKolonnas() {
    // Names that conditions may use, with the SQL each stands for. A name used in the two
    // condition builders below has to be entered here, because the condition is turned into SQL
    // against this list.
    static const db::ColumnList k = [] {
        db::ColumnList l;
        for (const char* c : {"ISNODALA", "ISKLIENT", "ISAGENTS", "DATUMS", "NELEGALIZ", "ISN"})
            l.add(QStringLiteral("O_ATGPAV.") + QString::fromLatin1(c));
        // the selection dialog names some columns without their table
        l.add(QStringLiteral("ISKLIENT"), QStringLiteral("O_ATGPAV.ISKLIENT"));
        l.add(QStringLiteral("ISNODALA"), QStringLiteral("O_ATGPAV.ISNODALA"));
        l.add(QStringLiteral("ISAGENTS"), QStringLiteral("O_ATGPAV.ISAGENTS"));
        l.add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
        l.add(QStringLiteral("N_KLIENT.ISKLGRUPA"));
        // Trims the stored number; the filter trims the typed one, so that spaces on either side
        // do not prevent a match.
        l.add(QStringLiteral("NR_PAVADZ_TRIM"), QStringLiteral("TRIM(O_ATGPAV.NR_PAVADZ)"));
        // a range over every date, compared without the date index (see AtgrSarakstaNosacijums)
        l.add(QStringLiteral("VISI_DATUMS"), QStringLiteral("(O_ATGPAV.DATUMS + 0)"));
        return l;
    }();
    return k;
}

// The part of the list's condition that comes from the user's rights. It is kept apart from the
// filter so that AtgrAtvertSarakstu can still apply it when the filtered list fails to open.
db::Condition AtgrTiesibuNosacijums(const AtgrLietotajs& l) {
    db::Condition c;
    if (l.tikaiApstiprinatas)
        c.add(QStringLiteral("O_ATGPAV.NELEGALIZ"), db::Op::Equal, {QStringLiteral("F")});
    if (l.nodalas.size() > 1) {
        std::vector<db::Value> k;
        for (qint64 n : db::parseKeyList(l.nodalas))
            k.emplace_back(n);
        // a list of no whole keys lets nothing through rather than everything
        if (k.empty()) k.emplace_back(qint64(-1));
        c.add(QStringLiteral("O_ATGPAV.ISNODALA"), db::Op::In, k);
    }
    return c;
}

// Joins the date range, the numbers, the selection dialog's condition and the rights into one
// condition, in which all parts must hold.
db::Condition AtgrSarakstaNosacijums(db::Connection& c, const db::Condition& atlase, const AtgrFiltrs& f,
                                     const AtgrLietotajs& l) {
    db::Condition n;
    // a range over every date would make the engine read the date index for it and sort the whole
    // list, where the list's order could be read from an index instead
    const bool visi = f.no <= QDate(1900, 1, 1) && f.lidz >= QDate(3000, 1, 1);
    // The range runs to the last millisecond of the final day, so a return stored with the time
    // 15:30 on that day is still inside.
    n.add(visi ? QStringLiteral("VISI_DATUMS") : QStringLiteral("O_ATGPAV.DATUMS"), db::Op::Between,
          {QDateTime(f.no, QTime(0, 0)), QDateTime(f.lidz, QTime(23, 59, 59, 999))});
    if (!f.nrPavadz.trimmed().isEmpty())
        n.add(QStringLiteral("NR_PAVADZ_TRIM"), db::Op::Equal, {f.nrPavadz.trimmed()});
    if (!f.uzNoNumurs.trimmed().isEmpty()) {
        // The number is searched among the split rows, and the returns found enter the condition
        // by key. DISTINCT gives a return's key once, even if it was split twice onto that number.
        db::Query q(c, QStringLiteral("SELECT DISTINCT ISATGPAV FROM O_ATGSADAL WHERE NR_PAVADZ = :NR"));
        q.setParam(u"NR", f.uzNoNumurs.trimmed());
        std::vector<db::Value> k;
        for (q.open(); !q.eof(); q.next())
            k.emplace_back(q.field(0).asInt64());
        if (!k.empty()) n.add(QStringLiteral("O_ATGPAV.ISN"), db::Op::In, k);
    }
    n.add(atlase);
    // For a user who sees only approved returns the wish for unapproved ones is ignored; together
    // the two would ask for 'T' and 'F' at once and the list would be empty.
    if (f.apstiprinats == 2 && !l.tikaiApstiprinatas)
        n.add(QStringLiteral("O_ATGPAV.NELEGALIZ"), db::Op::Equal, {QStringLiteral("T")});
    // The filter for approved returns is met by switching on the same limit in a copy of the
    // rights. The filter can therefore narrow what the user sees but not widen it.
    AtgrLietotajs tiesibas = l;
    tiesibas.tikaiApstiprinatas = l.tikaiApstiprinatas || f.apstiprinats == 1;
    n.add(AtgrTiesibuNosacijums(tiesibas));
    return n;
}

namespace {

// Title clicks' stored expressions and the grid columns a stored order may name.
const QHash<QString, QString>& agKartibasKolonnas() {
    // The order of the inserts matters: a later insert replaces an earlier one under the same key,
    // which is how KLIENTS gets its indexed column after the loop over agPapildu has entered its
    // alias.
    static const QHash<QString, QString> m = [] {
        QHash<QString, QString> h;
        for (const QString& k : agPostKolonnas())
            h.insert(k, QStringLiteral("O_ATGPAV.") + k);
        for (const QString& k : agTikaiLasamas())
            h.insert(k, QStringLiteral("O_ATGPAV.") + k);
        for (const AgKolonna& k : agPapildu)
            h.insert(QString::fromLatin1(k.vards), QString::fromLatin1(k.vards));
        // the client's order walks the return's own copy of the client's name, which an index covers
        h.insert(QStringLiteral("KLIENTS"), QStringLiteral("O_ATGPAV.KL_GNOS"));
        h.insert(QStringLiteral("N_KLIENT.GNOS"), QStringLiteral("O_ATGPAV.KL_GNOS"));
        // stored orders keep the name of the agent's column from when the list joined its table
        h.insert(QStringLiteral("N_AGENTS.GNOS"), QStringLiteral("AGENTS"));
        h.insert(QStringLiteral("O_ATGPAV.ISN"), QStringLiteral("O_ATGPAV.ISN"));
        return h;
    }();
    return m;
}

// Serves both as the text stored for an order and as the text AtgrKartibasSql compares with, so a
// changed character here would make orders already stored unrecognised. Padding with zeros sorts
// numbers by value: as plain text 99 would stand above 100, while padded to 20 places it stands
// below.
const QString agDatumaKartiba =
    QStringLiteral("O_ATGPAV.DATUMS DESCENDING, LPAD(O_ATGPAV.NR_PAVADZ, 20, '0') DESCENDING");
const QString agNumuraKartiba = QStringLiteral("LPAD(O_ATGPAV.NR_PAVADZ, 20, '0') DESCENDING");

} // namespace

// Turns a stored order into an ORDER BY. The text is either matched whole against known orders or
// looked up in the column map, and one that fits neither gives the default by date. For the date
// order the key is one string of 12 digits of seconds since 1900 followed by 20 places of the
// number, so the time decides first and the number only between equal times.
QString AtgrKartibasSql(const QString& kartiba) {
    static const QString noklusejums = QStringLiteral(" ORDER BY O_ATGPAV.DATUMS DESCENDING");
    const QString k = kartiba.trimmed();
    if (k.isEmpty() || k == QLatin1String("DATUMS")) return noklusejums;
    // the date with the number within a day, as the one key its index holds
    if (k == agDatumaKartiba)
        return QStringLiteral(" ORDER BY LPAD(DATEDIFF(SECOND FROM CAST('01.01.1900' AS TIMESTAMP) TO "
                              "O_ATGPAV.DATUMS), 12, '0') || LPAD(O_ATGPAV.NR_PAVADZ, 20, '0') DESCENDING");
    if (k == agNumuraKartiba) return QStringLiteral(" ORDER BY ") + k;
    const QString viena = VienasKolonnasKartiba(k, agKartibasKolonnas());
    return viena.isEmpty() ? noklusejums : QStringLiteral(" ORDER BY ") + viena;
}

// Gives the text to store for a clicked title, in a form that AtgrKartibasSql understands. A click
// on KLIENTS is stored as N_KLIENT.GNOS, which the column map later turns into O_ATGPAV.KL_GNOS.
QString AtgrKartibaPecKlikska(const QString& lauks) {
    if (lauks == QLatin1String("KLIENTS")) return QStringLiteral("N_KLIENT.GNOS");
    if (lauks == QLatin1String("DATUMS")) return agDatumaKartiba;
    // the grid hands its fields upper-cased
    if (lauks == QLatin1String("NR_PAVADZ") ||
        lauks.compare(QLatin1String("SadalPZNr"), Qt::CaseInsensitive) == 0 ||
        lauks.compare(QLatin1String("NesadalSumma"), Qt::CaseInsensitive) == 0)
        return agNumuraKartiba;
    if (lauks == QLatin1String("ISN")) return QStringLiteral("O_ATGPAV.ISN");
    if (lauks == QLatin1String("AGENTS")) return QStringLiteral("N_AGENTS.GNOS");
    // Other fields are stored as they are; whether they may order the list is decided when the SQL
    // is built.
    return lauks;
}

// Picks the titles to show in bold by looking for the field's name inside the order text. The
// order by date names both DATUMS and NR_PAVADZ, so both titles are marked. The client and the
// agent are stored under their tables' names and need their own tests.
QStringList AtgrTreknieLauki(const QStringList& lauki, const QString& kartiba) {
    QStringList t;
    for (const QString& f : lauki)
        if ((!f.isEmpty() && kartiba.contains(f)) ||
            (f == QLatin1String("KLIENTS") && kartiba == QLatin1String("N_KLIENT.GNOS")) ||
            (f == QLatin1String("AGENTS") && kartiba == QLatin1String("N_AGENTS.GNOS")))
            t << f;
    return t;
}

// Returns a line order that also works in another statement. The computed amounts are names known
// only to agRindasSelect, so an order by BEZPVN or ARPVN gives an empty text, while CENA gives
// O_ATGPRC.CENA.
QString AtgrRinduKartibasKolonna(const QString& kartiba) {
    const QString k = VienasKolonnasKartiba(kartiba, agRinduKartibas());
    return k.contains(QLatin1Char('.')) ? k : QString();
}

// The lines' counterpart of AtgrKartibaPecKlikska. The bold test below sends the field through it
// too, so both sides of that comparison have the stored form.
QString AtgrRinduKartibaPecKlikska(const QString& lauks) {
    if (lauks == QLatin1String("GNOS")) return QStringLiteral("N_KLPREC.GNOS");
    if (lauks == QLatin1String("ISN")) return QStringLiteral("O_ATGPRC.ISN");
    return lauks;
}

bool AtgrRinduVirsrakstsTrekns(const QString& lauks, const QString& kartiba) {
    // the clicked column only: ARTIKULS is inside ARTIKULS2 but the lines are not ordered by it
    return !lauks.isEmpty() && !kartiba.isEmpty() && AtgrRinduKartibaPecKlikska(lauks) == kartiba;
}

// Builds the whole list statement and puts the condition's values into p. The SQL and the values
// come from the same condition, so they have to be used together when the dataset is opened.
QString AtgrSarakstaSql(const db::Condition& nosacijums, const QString& kartiba, db::Params& p) {
    QString sql = TAtgriezsanaDati::GalvasPamatSql();
    const QString w = nosacijums.sql(AtgrSarakstaKolonnas());
    if (!w.isEmpty()) sql += QStringLiteral(" AND ") + w;
    const db::Params np = nosacijums.params();
    for (const auto& [n, v] : np.items())
        p.set(n, v);
    return sql + AtgrKartibasSql(kartiba);
}

namespace {

// The old parameters are cleared first, because the previous condition may have had other names or
// more values. This also lets the fallback start afresh after a failed attempt.
void agAtvert(db::DataSet& ds, const QString& sql, const db::Params& p) {
    ds.close();
    ds.clearParams();
    for (const auto& [n, v] : p.items())
        ds.setParam(n, v);
    ds.setSelectSql(sql);
    ds.open();
}

} // namespace

// Tries the list with the full condition and order. If that fails, the message goes to kluda, when
// one is given, and the list is opened by the rights alone. The result false tells the caller that
// the filter and the order are not in effect.
bool AtgrAtvertSarakstu(db::DataSet& ds, const db::Condition& nosacijums, const QString& kartiba,
                        const AtgrLietotajs& l, const std::function<void(const QString&)>& kluda) {
    try {
        db::Params p;
        const QString sql = AtgrSarakstaSql(nosacijums, kartiba, p);
        agAtvert(ds, sql, p);
        return true;
    } catch (const core::Error& e) {
        if (kluda) kluda(e.message());
    }
    // the rights stay: the fallback lists what the user may see, not every return
    const db::Condition tiesibas = AtgrTiesibuNosacijums(l);
    QString sql = TAtgriezsanaDati::GalvasPamatSql();
    const QString w = tiesibas.sql(AtgrSarakstaKolonnas());
    if (!w.isEmpty()) sql += QStringLiteral(" AND ") + w;
    // Opened without an ORDER BY and outside the try, so an error here reaches the caller.
    agAtvert(ds, sql, tiesibas.params());
    return false;
}

QDate AtgrDatums(db::Connection& c, int isn) {
    // Read with its time and cut to the day, so that callers can compare whole days.
    return db::scalar<QDateTime>(c, QStringLiteral("SELECT DATUMS FROM O_ATGPAV WHERE ISN = :ISN"),
                                 {{"ISN", isn}})
        .date();
}
