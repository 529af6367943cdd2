/*
 * Loads one N_KLPREC row by key, by article or name, or by inserting it, and works out its sale
 * price for a department, a client and a date. The load paths end in NolasitRindu, which fills the
 * public fields and the private m_r; the price methods calculate from m_r. AkcijasCena turns
 * stored prices, promotions and department prices into the text list CenuSaraksts, and Cena picks
 * an entry of that list after settling the price number, the special price and the discount. Both
 * read the snapshot in CenuAvots when it covers the question and the database otherwise, so a rule
 * changed in one branch has to be changed in the other too. A load clears the price results and
 * options, so callers set BezPVN, ArPaskaidrojumu or a list of their own after it.
 */
#include "common/aprekini/KlprecInfo.h"
#include "common/aprekini/KlprecCenuAvots.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <tuple>

// The columns of the loaded row that the price operations read.
struct TN_KlprecInfo::Rinda {
    // From this moment AkcijasCena takes jauna instead of pard; a NULL column leaves it invalid,
    // which means no new prices are due.
    QDateTime newcendat;
    // Indexed by price number minus one: PARDCENA1 is pard[0], PARDCENA16 is pard[15]; jauna is
    // laid out the same way.
    double pard[16] = {};
    double jauna[16] = {};
    // AkcijasCena takes the tax out with this value, while the public NODOKLIS has already been
    // through PrecesPVNLikme.
    double nodoklis = 0; // as stored
    // The group as loaded: Cena prices by this copy, so a caller's later change of ISPRGRUPA does
    // not reach the price until the row is read again.
    int grupa = 0;
    // The select list turns NULL into "F", so an empty text here means that no row was loaded.
    QString depozitatara;
};

namespace {

// The goods columns in the order of the select list, DEPOZITATARA last; read by position.
constexpr std::string_view kKlprecKolonnuVardi[] = {
    "ISN",        "GNOS",       "LITRAZA",    "NEWCENDAT",      "PARDCENA1",  "PARDCENA2",   "PARDCENA3",
    "PARDCENA4",  "PARDCENA5",  "PARDCENA6",  "PARDCENA7",      "PARDCENA8",  "PARDCENA9",   "PARDCENA10",
    "PARDCENA11", "PARDCENA12", "PARDCENA13", "PARDCENA14",     "PARDCENA15", "PARDCENA16",  "NEWCENA1",
    "NEWCENA2",   "NEWCENA3",   "NEWCENA4",   "NEWCENA5",       "NEWCENA6",   "NEWCENA7",    "NEWCENA8",
    "NEWCENA9",   "NEWCENA10",  "NEWCENA11",  "NEWCENA12",      "NEWCENA13",  "NEWCENA14",   "NEWCENA15",
    "NEWCENA16",  "NODOKLIS",   "PAKALPOJ",   "ISSERTIF1",      "ARTIKULS",   "ISPRGRUPA",   "PIECEN1",
    "ARTIKULI_N", "ARTIKULS6",  "ARTIKULS7",  "NERIEPCENUUSER", "NEWIEPCENA", "PVN_REVERSS", "SKKASTE"};

// Gives a column's position in the select list. It is worked out at compile time, so reading by
// name costs no search per row. The array has 49 names, so DEPOZITATARA, which the select list
// appends after them, is at position 49.
consteval int klprecKol(std::string_view v) {
    if (v == "DEPOZITATARA") return int(std::size(kKlprecKolonnuVardi));
    for (size_t i = 0; i < std::size(kKlprecKolonnuVardi); ++i)
        if (kKlprecKolonnuVardi[i] == v) return int(i);
    // Reaching a throw in a consteval function is a compile error, so a misspelled column name
    // does not build.
    throw "no such goods column";
}

// Built during static initialisation; this works because PrecesKolonnas depends only on a
// constexpr array and literals, not on another object that is still to be constructed.
const QString kKlprecKolonnas =
    QStringLiteral("SELECT ") + TN_KlprecInfo::PrecesKolonnas() + QStringLiteral(" FROM N_KLPREC");

// Equality of the first six article columns with the first 25 characters, of ARTIKULS7 with
// the whole text.
QString klprecArtikuluGrupa(const QString& p) {
    // `p` is the stem of the parameter names: "A" gives "ARTIKULS = :A_25 OR ... OR ARTIKULS7 =
    // :A". A second stem lets two articles be searched in one statement; atrast binds both forms.
    QStringList d;
    for (const char* k : {"ARTIKULS", "ARTIKULS2", "ARTIKULS3", "ARTIKULS4", "ARTIKULS5", "ARTIKULS6"})
        d << QStringLiteral("%1 = :%2_25").arg(QLatin1String(k), p);
    d << QStringLiteral("ARTIKULS7 = :%1").arg(p);
    // The conditions come back without brackets, so they may be joined to others with OR as they
    // stand, but need brackets before an AND.
    return d.join(QStringLiteral(" OR "));
}

// A price as a whole number of seventh decimals, 1.25 becoming 12500000. Prices are compared in
// this form, so binary rounding noise does not make equal prices differ.
qint64 klprecSeptini(double v) {
    return std::llround(v * 1e7);
}

// Text of a price for a list row, rounded to seven decimals first. The kept values are per thread,
// so concurrent callers do not overwrite each other's text.
QString klprecRinda(double v) {
    // a goods' sixteen prices repeat (most often 0): the last text is kept
    thread_local qint64 pedejais = 0;
    thread_local QChar atdalitajs;
    thread_local QString teksts;
    const qint64 s = klprecSeptini(v);
    const QChar a = core::decimalSeparator();
    // The separator is compared along with the value, because a text kept from before a change of
    // separator would be stale even for the same price.
    if (teksts.isNull() || s != pedejais || a != atdalitajs) {
        teksts = core::shortestText(double(s) / 1e7, a);
        pedejais = s;
        atdalitajs = a;
    }
    return teksts;
}

// Same rounding as klprecRinda, but written with seven decimals, 1.5 giving 1.5000000 with the
// current separator. Used for the caller's current price and for a fixed special price.
QString klprecFiksets(double v) {
    return core::formatFloat(u"0.0000000", double(klprecSeptini(v)) / 1e7, core::decimalSeparator());
}

// The list must have a bar on both sides of each number, as in "|3|12|": searching with the bars
// keeps 1 from being found inside 12.
bool klprecAizliegta(const QString& aizliegtas, int n) {
    return aizliegtas.contains(QLatin1Char('|') + QString::number(n) + QLatin1Char('|'));
}

// A date column can be empty in two ways, NULL (invalid here) or 30.12.1899; both count as no
// date.
bool klprecIrDatums(const QDateTime& d) {
    return d.isValid() && d.date() != TN_KlprecInfo::NullesDatums().date();
}

// Shared by both price paths: klprecSpec binds these dates to MNO, MLIDZ and TLIDZ, and Cena
// converts them with Laiks to compare the rows of the source.
const QDate kMuzigsNo(1900, 1, 1), kMuzigsLidz(3000, 12, 31), kTuksLidz(1899, 12, 30);

// A key column equal to a bound value: NULL equals nothing.
bool klprecIr(const std::optional<int>& kolonna, int vertiba) {
    return kolonna && *kolonna == vertiba;
}

} // namespace

// The order must stay that of klprecKol, with DEPOZITATARA last, since NolasitRindu reads by
// position. The alias gives the COALESCE expression a field name.
QString TN_KlprecInfo::PrecesKolonnas() {
    QStringList s;
    for (std::string_view k : kKlprecKolonnuVardi)
        s << QLatin1String(k.data(), qsizetype(k.size()));
    s << QStringLiteral("COALESCE(DEPOZITATARA, 'F') DEPOZITATARA");
    return s.join(QStringLiteral(", "));
}

// The bare names in the same order as PrecesKolonnas, so a position in one list is valid in the
// other.
QStringList TN_KlprecInfo::PrecesKolonnuVardi() {
    QStringList s;
    for (std::string_view k : kKlprecKolonnuVardi)
        s << QLatin1String(k.data(), qsizetype(k.size()));
    return s << QStringLiteral("DEPOZITATARA");
}

// 30.12.1899 at midnight is the "no date" value that DATUMS and the promotion dates start from.
QDateTime TN_KlprecInfo::NullesDatums() {
    // built once: every local date-time built asks the time zone
    static const QDateTime nulle(QDate(1899, 12, 30), QTime(0, 0));
    return nulle;
}

// Takes the number back out of a row made by AkcijasCena: in "2.5 <AKCIJA !>" the text before "<"
// is "2.5 ", trimmed to "2.5". A row without an explanation is parsed whole.
std::optional<double> TN_KlprecInfo::RindasVertiba(const QString& rinda) {
    const qsizetype p = rinda.indexOf(QLatin1Char('<'));
    return core::parseNumber((p < 0 ? rinda : rinda.left(p)).trimmed());
}

// m_r has to exist before the load, because NolasitRindu writes into it. DATUMS starts as the
// empty date, so the price date has to be set before a price is asked for.
TN_KlprecInfo::TN_KlprecInfo(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int isn,
                             db::Transaction* tr)
    : ISN(isn), DATUMS(NullesDatums()), m_c(c), m_l(l), m_f(f), m_tr(tr), m_r(std::make_unique<Rinda>()) {
    IeladetPecISN();
}

// Finds the goods by text: `veids` 1 searches the articles, 5 only ARTIKULS5, and other values the
// name GNOS. When nothing matches, ISN is 0 and the fields are empty.
TN_KlprecInfo::TN_KlprecInfo(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                             const QString& teksts, int veids, db::Transaction* tr)
    : DATUMS(NullesDatums()), m_c(c), m_l(l), m_f(f), m_tr(tr), m_r(std::make_unique<Rinda>()) {
    if (veids == 1) {
        // the article columns through their indexes; the further articles' text, which only a read of
        // every goods card can search, only for an article none of them holds
        atrast(klprecArtikuluGrupa(QStringLiteral("A")), teksts, {});
        if (ISN == 0) atrast(QStringLiteral("ARTIKULI_N CONTAINING :AN"), teksts, {});
    } else if (veids == 5)
        atrast(QStringLiteral("ARTIKULS5 = :A_25"), teksts, {});
    else
        atrast(QStringLiteral("GNOS = :A"), teksts, {});
}

// With `veids` 1 goods matching either article will do, and an empty text is left out so that it
// does not match goods with an empty article column. With other values only `artikuls1` is used,
// as the name.
TN_KlprecInfo::TN_KlprecInfo(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                             const QString& artikuls1, const QString& artikuls2, int veids,
                             db::Transaction* tr)
    : DATUMS(NullesDatums()), m_c(c), m_l(l), m_f(f), m_tr(tr), m_r(std::make_unique<Rinda>()) {
    if (veids != 1) {
        atrast(QStringLiteral("GNOS = :A"), artikuls1, {});
        return;
    }
    QStringList grupas;
    if (!artikuls1.isEmpty()) grupas << klprecArtikuluGrupa(QStringLiteral("A"));
    if (!artikuls2.isEmpty()) grupas << klprecArtikuluGrupa(QStringLiteral("B"));
    // two empty texts name no goods
    atrast(grupas.isEmpty() ? QStringLiteral("1 = 0") : grupas.join(QStringLiteral(" OR ")), artikuls1,
           artikuls2);
}

// Defined here because unique_ptr needs the complete type to delete it, and Rinda is complete only
// in this source file.
TN_KlprecInfo::~TN_KlprecInfo() = default;

// Runs the search, keeps the key of the first row and loads that row through NolasitRindu. `kur`
// is pasted into the statement, so it has to be program text; searched texts go in as parameters.
// There is no ORDER BY, so among several matches the database decides which comes first.
void TN_KlprecInfo::atrast(const QString& kur, const QString& a1, const QString& a2) {
    db::Query q(m_c, kKlprecKolonnas + QStringLiteral(" WHERE ") + kur, m_tr);
    // The callers' conditions use different parameters, so the statement's own names decide which
    // of the five are set.
    const QStringList vardi = q.paramNames();
    auto likt = [&](const char* v, const QString& t) {
        if (vardi.contains(QLatin1String(v))) q.setParam(QString::fromLatin1(v), t);
    };
    likt("A", a1);
    likt("A_25", a1.left(25));
    // Bars around the article make CONTAINING match a whole entry of the list: |12| is not found
    // in |123|.
    likt("AN", QLatin1Char('|') + a1 + QLatin1Char('|'));
    likt("B", a2);
    likt("B_25", a2.left(25));
    q.open();
    notiritCenas();
    // A search also forgets the department, which a reload through IeladetPecISN keeps.
    ISNODALA = 0;
    // Zeroed first so that a search without a result ends with ISN 0; NolasitRindu still runs then
    // and empties the fields of the previous goods.
    ISN = 0;
    if (!q.eof()) ISN = q.field(u"ISN").asInt();
    NolasitRindu();
}

// Puts price results and options back to their start before a load. CenuSaraksts may point to
// SavsSaraksts, so the two are dropped together; a list supplied by the caller is merely unhooked.
// DATUMS and the client and department fields are left alone.
void TN_KlprecInfo::notiritCenas() {
    CenuSaraksts = nullptr;
    SavsSaraksts.reset();
    ArPaskaidrojumu = false;
    BezPVN = false;
    NoklAtlaide = 0;
    for (int i = 0; i < 16; ++i) {
        CENA_UZ[i] = CENA_NO[i] = 0;
        AKCIJA_NO[i] = AKCIJA_LIDZ[i] = NullesDatums();
    }
}

// Returns false when there is no such row; ISN is then 0 and the goods fields are empty, not those
// of the goods loaded before.
bool TN_KlprecInfo::IeladetPecISN() {
    notiritCenas();
    NolasitRindu();
    return ISN != 0;
}

// Fills the public fields and m_r from the row with key ISN. Without a row the numbers become 0,
// the texts empty and ISN itself 0.
void TN_KlprecInfo::NolasitRindu() {
    // the row is read by reference: a source answers for every line of a report
    const std::vector<db::Value>* rinda = nullptr;
    // Declared outside the branch because `rinda` may point to it until the end of the method.
    std::vector<db::Value> nolasita;
    bool ir;
    // When the source was loaded for this key, its answer is final: a null row means there are no
    // such goods, and the database is not asked again.
    if (CenuAvots && CenuAvots->IrPrece(ISN)) {
        rinda = CenuAvots->Prece(ISN);
        ir = rinda && ISN != 0;
    } else {
        // made once: the writers read the goods of every line by key
        static const QString pecIsn = kKlprecKolonnas + QStringLiteral(" WHERE ISN = :ISN");
        db::Query q(m_c, pecIsn, m_tr);
        q.setParam(u"ISN", ISN);
        q.open();
        ir = !q.eof() && ISN != 0;
        if (ir) nolasita = q.rowValues();
        rinda = &nolasita;
    }
    // Valid only while `ir` is true, since `rinda` can be null or point to an empty row; `f` and
    // `t` check that first.
    auto v = [&](int k) -> const db::Value& { return (*rinda)[size_t(k)]; };
    auto f = [&](int k) { return ir ? v(k).toDouble() : 0.0; };
    auto t = [&](int k) { return ir ? v(k).toString() : QString(); };
    ISN = ir ? v(klprecKol("ISN")).toInt() : 0;
    NODOKLIS = f(klprecKol("NODOKLIS"));
    // The stored rate is saved before the next line replaces it with the result of PrecesPVNLikme.
    m_r->nodoklis = NODOKLIS;
    NODOKLIS = PrecesPVNLikme(NODOKLIS);
    PVN_REVERSS = int(f(klprecKol("PVN_REVERSS")));
    // Until Cena runs, PardCena holds stored price 1, whatever the client or date.
    PARDCENA1 = PardCena = f(klprecKol("PARDCENA1"));
    NEWIEPCENA = f(klprecKol("NEWIEPCENA"));
    LITRAZA = f(klprecKol("LITRAZA"));
    GNOS = t(klprecKol("GNOS"));
    PAKALPOJ = t(klprecKol("PAKALPOJ"));
    ISSERTIF1 = int(f(klprecKol("ISSERTIF1")));
    ISPRGRUPA = int(f(klprecKol("ISPRGRUPA")));
    ARTIKULS = t(klprecKol("ARTIKULS"));
    PIECEN1 = f(klprecKol("PIECEN1"));
    ARTIKULI_N = t(klprecKol("ARTIKULI_N"));
    ARTIKULS6 = t(klprecKol("ARTIKULS6"));
    ARTIKULS7 = t(klprecKol("ARTIKULS7"));
    NERIEPCENUUSER = t(klprecKol("NERIEPCENUUSER"));
    SKKASTE = f(klprecKol("SKKASTE"));
    m_r->grupa = ISPRGRUPA;
    m_r->depozitatara = ir ? t(klprecKol("DEPOZITATARA")) : QString();
    m_r->newcendat =
        ir && !v(klprecKol("NEWCENDAT")).isNull() ? v(klprecKol("NEWCENDAT")).toDateTime() : QDateTime();
    // Relies on PARDCENA1..16 and NEWCENA1..16 standing in unbroken runs in kKlprecKolonnuVardi,
    // at positions 4 to 19 and 20 to 35. A column put in between would shift prices without an
    // error.
    for (int n = 0; n < 16; ++n) {
        m_r->pard[n] = f(klprecKol("PARDCENA1") + n);
        m_r->jauna[n] = f(klprecKol("NEWCENA1") + n);
    }
}

// Adds goods from the public fields the caller has filled, then loads the stored row. The return
// value tells whether a row was loaded, not whether one was inserted: without the right it is the
// default goods with key 1.
bool TN_KlprecInfo::IevietotPreci() {
    // without the new goods right the line takes the default goods item, as the windows do
    if (TiesibasIevietot == -1)
        TiesibasIevietot = VarRakstit(m_l, RakstitajaVeids::Preces, Darbiba::Jauns) ? 1 : 0;
    // TiesibasIevietot is -1 until the right has been looked up, then 0 or 1, so adding goods for
    // many lines looks it up once per object.
    if (TiesibasIevietot == 0) {
        ISN = 1;
        return IeladetPecISN();
    }
    // Goods without a group go to group 1, just as an unknown supplier or logistics client below
    // becomes client 1.
    if (ISPRGRUPA == 0) ISPRGRUPA = 1;
    // an empty code names no firm: without this every client with an empty code would match
    int piegadatajs = 1, logistika = 1;
    // Looks for the firm by tax code or registration number; the code is cut to 15 characters and
    // FIRST 1 accepts one match of several. No match leaves 1.
    if (!REG_NR.isEmpty()) {
        const int k = db::scalar<int>(
            m_c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE PVNKODS = :R OR REGNR = :R"),
            {{"R", REG_NR.left(15)}}, 0, m_tr);
        if (k > 0) piegadatajs = k;
    }
    if (!IDKODS.isEmpty()) {
        const int k =
            db::scalar<int>(m_c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE IDKODS = :K"),
                            {{"K", IDKODS}}, 0, m_tr);
        if (k > 0) logistika = k;
    }
    const QString& lietotajs = m_l.LietotajaVards;
    // ARTIKULS and ARTIKULS2 are cut to 25 characters, the same length that a search by article
    // compares, so a longer article is found again by its beginning.
    ISN = int(db::insertReturning(
        m_c,
        QStringLiteral(
            "INSERT INTO N_KLPREC (ARTIKULS, ARTIKULS2, GNOS, ISPRGRUPA, NODOKLIS, MERVIENIBA, "
            "LITRAZA, ISSERTIF1, ARTIKULI_N, ARTIKULS6, ARTIKULS7, PARDCENA1, SKKASTE, ISPRKLIENT, "
            "ISPRLOGISTIKA, PVN_REVERSS, IEVDAT, IEVKODS) VALUES (:ARTIKULS, :ARTIKULS2, :GNOS, "
            ":ISPRGRUPA, :NODOKLIS, :MERVIENIBA, :LITRAZA, 1, :ARTIKULI_N, :ARTIKULS6, :ARTIKULS7, "
            ":PARDCENA1, :SKKASTE, :ISPRKLIENT, :ISPRLOGISTIKA, :PVN_REVERSS, :IEVDAT, :IEVKODS)"),
        {{"ARTIKULS", ARTIKULS.left(25)},
         {"ARTIKULS2", ARTIKULS2.left(25)},
         {"GNOS", GNOS},
         {"ISPRGRUPA", ISPRGRUPA},
         {"NODOKLIS", NODOKLIS},
         {"MERVIENIBA", MERVIENIBA.left(15)},
         {"LITRAZA", LITRAZA},
         {"ARTIKULI_N", ARTIKULI_N},
         {"ARTIKULS6", ARTIKULS6.left(25)},
         {"ARTIKULS7", ARTIKULS7.left(50)},
         {"PARDCENA1", PARDCENA1},
         {"SKKASTE", SKKASTE},
         {"ISPRKLIENT", piegadatajs},
         {"ISPRLOGISTIKA", logistika},
         {"PVN_REVERSS", PVN_REVERSS},
         {"IEVDAT", core::now()},
         {"IEVKODS", lietotajs.left(20)}},
        QStringLiteral("ISN"), m_tr));
    // Reading the row back makes the fields and m_r agree with what was stored, cut texts
    // included, and clears the price results.
    return IeladetPecISN();
}

// ---- sale price for a department and a client

namespace {

// One promotion line in a form that both the source and the statement fill, so the rest of
// AkcijasCena does not depend on where it came from.
struct KlprecAkcija {
    // 0 for a line without a price number; real numbers start at 1.
    int kadaCena = 0;
    double no = 0, uz = 0;
    QDateTime sakums, beigas;
};

// Indexed by price number minus one; an empty `nos` means there is no name worth showing.
struct KlprecNosaukumi {
    QString nos[16], id[16];
};

// Reads names and identifiers of the sixteen price numbers from one N_ISI row. Without the row the
// texts stay empty and the price rows simply get no explanation.
KlprecNosaukumi klprecNosaukumi(db::Connection& c, db::Transaction* tr) {
    KlprecNosaukumi r;
    QStringList k;
    for (int n = 1; n <= 16; ++n)
        k << QStringLiteral("ISICENA%1NOS").arg(n) << QStringLiteral("CENA%1_ID").arg(n);
    db::Query q(
        c, QStringLiteral("SELECT FIRST 1 ") + k.join(QStringLiteral(", ")) + QStringLiteral(" FROM N_ISI"),
        tr);
    q.open();
    if (q.eof()) return r;
    for (int n = 1; n <= 16; ++n) {
        const QString nos = q.field(QStringLiteral("ISICENA%1NOS").arg(n)).asString();
        // "3. cena" is the name every number has until the firm names it
        if (nos != QString::number(n) + QStringLiteral(". cena")) r.nos[n - 1] = nos;
        r.id[n - 1] = q.field(QStringLiteral("CENA%1_ID").arg(n)).asString();
    }
    return r;
}

// Builds the tail of a price row: name Retail with identifier R gives " <- Retail|R>". It has to
// start with "<" after the space, because RindasVertiba cuts there. Number 0, used for rows
// without a price number, gives nothing.
QString klprecPaskaidrojums(const KlprecNosaukumi& v, int n) {
    if (n < 1 || n > 16 || v.nos[n - 1].isEmpty()) return {};
    QString s = QStringLiteral(" <- ") + v.nos[n - 1];
    if (!v.id[n - 1].isEmpty()) s += QLatin1Char('|') + v.id[n - 1];
    return s + QLatin1Char('>');
}

// Permanent rows: 01.01.1900 to 31.12.3000, or both dates empty.
const QString kKlprecMuzigs =
    QStringLiteral("((DAT_NO = :MNO AND DAT_LIDZ = :MLIDZ) OR (DAT_NO IS NULL AND DAT_LIDZ IS NULL))");
// NULL dates fail these comparisons, so such rows are left to kKlprecMuzigs. klprecDatets is the
// same test for rows of the source.
const QString kKlprecDatets =
    QStringLiteral("DAT_NO <= :D AND DAT_LIDZ >= :D AND DAT_NO <> :MNO AND DAT_LIDZ <> :MLIDZ");

// `ir` tells a found row from none, which zeros in the other fields cannot.
struct KlprecSpec {
    bool ir = false;
    // Decides how Cena uses the row: 1 means a price of its own, 2 a discount in `atlaide`, 3 a
    // price number held in `cena1`. Another value prices as if there were no special row, yet
    // still ends the search for a later one.
    int flag = 0;
    double cena1 = 0, atlaide = 0;
};

// Runs one special-price statement and keeps its first row, so the ORDER BY of the statement makes
// the choice. The caller passes one parameter set for several statements, and names a statement
// lacks are skipped.
KlprecSpec klprecSpec(db::Connection& c, db::Transaction* tr, const QString& sql, const db::Params& p) {
    db::Query q(c, sql, tr);
    const QStringList vardi = q.paramNames();
    for (const auto& [vards, vertiba] : p.items())
        if (vardi.contains(vards)) q.setParam(vards, vertiba);
    if (vardi.contains(QLatin1String("MNO"))) q.setParam(u"MNO", kMuzigsNo);
    if (vardi.contains(QLatin1String("MLIDZ"))) q.setParam(u"MLIDZ", kMuzigsLidz);
    if (vardi.contains(QLatin1String("TLIDZ"))) q.setParam(u"TLIDZ", kTuksLidz);
    q.open();
    KlprecSpec r;
    if (q.eof()) return r;
    r.ir = true;
    r.flag = q.field(u"FLAG").asInt();
    r.cena1 = q.field(u"CENA_1").asDouble();
    r.atlaide = q.field(u"ATLAIDE").asDouble();
    return r;
}

} // namespace

// Builds the list of prices that can be chosen on DATUMS and fills the promotion fields. In the
// usual form, position n-1 is price number n; with PARDCENASAR it holds the promotion price or the
// department's prices instead.
void TN_KlprecInfo::AkcijasCena() {
    if (!SavsSaraksts) SavsSaraksts = std::make_unique<QStringList>();
    // A list the caller has hooked in is filled in place; otherwise the object's own list is used
    // and lives until the next load.
    if (!CenuSaraksts) CenuSaraksts = SavsSaraksts.get();
    const KlprecNosaukumi nosaukumi = ArPaskaidrojumu ? klprecNosaukumi(m_c, m_tr) : KlprecNosaukumi();

    // the goods' promotions and department prices do not depend on the client
    const TN_KlprecCenuAvots* avots = CenuAvots && CenuAvots->SedzPreci(ISN, DATUMS) ? CenuAvots : nullptr;
    // Source rows keep dates as Laiks numbers, so the price date is converted once and compared as
    // an integer.
    const qint64 laiks = TN_KlprecCenuAvots::Laiks(DATUMS);
    std::vector<KlprecAkcija> akcijas;
    if (avots) {
        // Pointers into the source are enough, as it is not changed during the call. The filter
        // below repeats the conditions of the statement in the other branch; a department or
        // price-number filter of 0 or less lets rows through.
        std::vector<const TN_KlprecCenuAvots::Akcija*> der;
        for (const TN_KlprecCenuAvots::Akcija& a : avots->Akcijas(ISN))
            if (a.sakums <= laiks && a.beigas >= laiks && (ISNODALA <= 0 || klprecIr(a.nodala, ISNODALA)) &&
                (CenasNrFiltrs <= 0 || klprecIr(a.kadaCena, CenasNrFiltrs)))
                der.push_back(&a);
        // lines of one act keep the order they were entered in
        std::sort(der.begin(), der.end(), [](auto* x, auto* y) {
            // Swapping x and y in the first two places sorts end date and act descending, while
            // the line key stays ascending. A promotion ending 31.12. thus comes before one ending
            // 15.06., and front() is the one ending last.
            return std::tuple(y->beigas, y->akts, x->isn) < std::tuple(x->beigas, x->akts, y->isn);
        });
        for (const TN_KlprecCenuAvots::Akcija* a : der)
            akcijas.push_back({a->kadaCena.value_or(0), a->no, a->uz, a->sakumsDat, a->beigasDat});
    } else {
        QString sql = QStringLiteral(
            "SELECT R.KADA_CENA, R.CENA_NO, R.CENA_UZ, V.AKCIJA_NO, V.AKCIJA_LIDZ FROM O_PARCPR R "
            "JOIN O_PARCPV V ON V.ISN = R.ISPARCPV WHERE R.ISPRECE = :P AND V.PZ_VEIDS = 1 "
            "AND V.AKCIJA_NO <= :D AND V.AKCIJA_LIDZ >= :D");
        // Added only when set, so department 0 takes promotions of all departments; the parameters
        // below are bound under the same conditions.
        if (ISNODALA > 0) sql += QStringLiteral(" AND V.ISNODALA = :N");
        if (CenasNrFiltrs > 0) sql += QStringLiteral(" AND R.KADA_CENA = :K");
        sql += QStringLiteral(" ORDER BY V.AKCIJA_LIDZ DESC, V.ISN DESC");
        db::Query q(m_c, sql, m_tr);
        q.setParam(u"P", ISN);
        q.setParam(u"D", DATUMS);
        if (ISNODALA > 0) q.setParam(u"N", ISNODALA);
        if (CenasNrFiltrs > 0) q.setParam(u"K", CenasNrFiltrs);
        for (q.open(); !q.eof(); q.next())
            akcijas.push_back({q.field(u"KADA_CENA").asInt(), q.field(u"CENA_NO").asDouble(),
                               q.field(u"CENA_UZ").asDouble(), q.field(u"AKCIJA_NO").asDateTime(),
                               q.field(u"AKCIJA_LIDZ").asDateTime()});
    }

    QStringList& saraksts = *CenuSaraksts;
    saraksts.clear();
    // Divisor that takes the tax out of a price: a stored rate of 21 gives 1.21, so 12.10 becomes
    // 10.
    const double pvn = 1 + m_r->nodoklis / 100;
    // Becomes true only in the branch of sixteen prices. In the branch of department prices a
    // positive PasreizejaCena is therefore appended even when the same price is listed.
    bool atbilst = false;
    if (ISN != 0) {
        // The sixteen new prices take over together from their date on; old and new are not mixed
        // by price number.
        const bool jaunas = klprecIrDatums(m_r->newcendat) && DATUMS >= m_r->newcendat;
        const double* cenas = jaunas ? m_r->jauna : m_r->pard;
        const bool cenuSaraksts = m_f.PARDCENASAR && m_r->depozitatara == QLatin1String("F");
        if (cenuSaraksts) {
            // Here a promotion with a price number takes the place of the department prices, and
            // the list gets that one row.
            if (!akcijas.empty() && akcijas.front().kadaCena > 0) {
                const double v = BezPVN ? akcijas.front().uz / pvn : akcijas.front().uz;
                saraksts << klprecRinda(v) + (ArPaskaidrojumu ? QStringLiteral(" <AKCIJA !>") : QString());
            } else {
                // Appends a department's own prices and returns how many there were, so the caller
                // can tell an empty result. In O_SPECCENAS, rows of type 2 hold the department's
                // key in ISKLIENT.
                auto nodalasCenas = [&](int nodala) {
                    if (avots) {
                        std::vector<const TN_KlprecCenuAvots::Spec*> der;
                        for (const TN_KlprecCenuAvots::Spec& r : avots->SpecCenas(ISN))
                            if (klprecIr(r.veids, 2) && klprecIr(r.klients, nodala) && r.no && r.lidz &&
                                *r.no <= laiks && *r.lidz >= laiks &&
                                (CenasNrFiltrs <= 0 || klprecIr(r.cenasNr, CenasNrFiltrs)))
                                der.push_back(&r);
                        // an empty price number sorts first
                        std::sort(der.begin(), der.end(), [](auto* x, auto* y) {
                            return std::tuple(x->cenasNr.has_value(), x->cenasNr.value_or(0), x->isn) <
                                   std::tuple(y->cenasNr.has_value(), y->cenasNr.value_or(0), y->isn);
                        });
                        for (const TN_KlprecCenuAvots::Spec* r : der)
                            saraksts << klprecRinda(BezPVN ? r->cena1 / pvn : r->cena1) +
                                            (ArPaskaidrojumu
                                                 ? klprecPaskaidrojums(nosaukumi, r->cenasNr.value_or(0))
                                                 : QString());
                        return int(der.size());
                    }
                    QString sql = QStringLiteral("SELECT CENA_1, CENAS_NR FROM O_SPECCENAS WHERE ISPRECE = "
                                                 ":P AND KLIENTNODALAFLAG = 2 "
                                                 "AND ISKLIENT = :N AND DAT_NO <= :D AND DAT_LIDZ >= :D");
                    if (CenasNrFiltrs > 0) sql += QStringLiteral(" AND CENAS_NR = :K");
                    sql += QStringLiteral(" ORDER BY CENAS_NR, ISN");
                    db::Query q(m_c, sql, m_tr);
                    q.setParam(u"P", ISN);
                    q.setParam(u"N", nodala);
                    q.setParam(u"D", DATUMS);
                    if (CenasNrFiltrs > 0) q.setParam(u"K", CenasNrFiltrs);
                    int skaits = 0;
                    for (q.open(); !q.eof(); q.next(), ++skaits) {
                        const double c1 = q.field(u"CENA_1").asDouble();
                        saraksts << klprecRinda(BezPVN ? c1 / pvn : c1) +
                                        (ArPaskaidrojumu
                                             ? klprecPaskaidrojums(nosaukumi, q.field(u"CENAS_NR").asInt())
                                             : QString());
                    }
                    return skaits;
                };
                // The second department is asked only when the first has no rows and the sale goes
                // to a department (KLIENTNODALAFLAG 2); the prices of the two are not combined.
                if (nodalasCenas(ISNODALA) == 0 && ISNODALA2 > 0 && KLIENTNODALAFLAG == 2)
                    nodalasCenas(ISNODALA2);
            }
            // This list is not laid out by price number, so the promotion goes into element 0 of
            // the promotion fields, whatever its own number is.
            if (!akcijas.empty()) {
                const KlprecAkcija& a = akcijas.front();
                CENA_UZ[0] = a.uz;
                CENA_NO[0] = BezPVN ? a.no / pvn : a.no;
                AKCIJA_NO[0] = a.sakums;
                AKCIJA_LIDZ[0] = a.beigas;
            } else {
                CENA_UZ[0] = CENA_NO[0] = 0;
                AKCIJA_NO[0] = AKCIJA_LIDZ[0] = NullesDatums();
            }
        } else {
            // The first promotion decides: if it has no price number, the sixteen prices are
            // listed as stored.
            const bool irAkcijas = !akcijas.empty() && akcijas.front().kadaCena >= 1;
            // most firms forbid no price number: the list's text is looked at only when it has one
            const QString& aizliegtas = m_l.AizliegtasCenas;
            const bool irAizliegtas = !aizliegtas.isEmpty();
            // Sixteen prices and possibly the current one.
            saraksts.reserve(17);
            for (int n = 1; n <= 16; ++n) {
                // A forbidden number still takes up its row, as dropping it would shift the
                // numbers after it. Cena recognises the -1 and falls back to the department's
                // number.
                if (irAizliegtas && klprecAizliegta(aizliegtas, n)) {
                    saraksts << QStringLiteral("-1");
                    continue;
                }
                const KlprecAkcija* a = nullptr;
                if (irAkcijas)
                    for (const KlprecAkcija& x : akcijas)
                        if (x.kadaCena == n) {
                            // The promotions are sorted, so the first match for this number is the
                            // one ending last.
                            a = &x;
                            break;
                        }
                double v;
                if (a) {
                    v = BezPVN ? a->uz / pvn : a->uz;
                    saraksts << klprecRinda(v) +
                                    (ArPaskaidrojumu ? QStringLiteral(" <AKCIJA !>") : QString());
                    CENA_UZ[n - 1] = a->uz;
                    CENA_NO[n - 1] = BezPVN ? a->no / pvn : a->no;
                    AKCIJA_NO[n - 1] = a->sakums;
                    AKCIJA_LIDZ[n - 1] = a->beigas;
                } else {
                    v = BezPVN ? cenas[n - 1] / pvn : cenas[n - 1];
                    saraksts << klprecRinda(v) +
                                    (ArPaskaidrojumu ? klprecPaskaidrojums(nosaukumi, n) : QString());
                }
                // Compares the price as listed, after the tax has been taken out if asked, to
                // seven decimals. Forbidden rows do not get here, so a current price equal to one
                // of them still counts as unlisted.
                if (!atbilst && klprecSeptini(v) == klprecSeptini(PasreizejaCena)) atbilst = true;
            }
        }
    }
    // Appended at the end so that positions 0 to 15 keep their price numbers. For goods that were
    // not found this is the only row the list can get.
    if (!atbilst && PasreizejaCena > 0) saraksts << klprecFiksets(PasreizejaCena);
}

namespace {

using KlprecRinda = TN_KlprecCenuAvots::Spec;

// The boundaries the special-price statements compare dates with, on the database's scale.
struct KlprecLaiki {
    // `d` is the price date, `mno` and `mlidz` the two ends of a permanent row, and `tlidz` the
    // end date that means "empty" in group rows.
    qint64 d, mno, mlidz, tlidz;
};

// Counterpart of kKlprecDatets; the presence checks stand in for SQL comparisons with NULL. A row
// from 01.01.1900 to 31.12.2025 fails because it starts at `mno`, and klprecMuzigs does not accept
// it either, since its end differs.
bool klprecDatets(const KlprecRinda& r, const KlprecLaiki& l) {
    return r.no && r.lidz && *r.no <= l.d && *r.lidz >= l.d && *r.no != l.mno && *r.lidz != l.mlidz;
}

// Counterpart of kKlprecMuzigs: both permanent dates or both empty. A row with just one empty date
// is not permanent.
bool klprecMuzigs(const KlprecRinda& r, const KlprecLaiki& l) {
    return (r.no && r.lidz && *r.no == l.mno && *r.lidz == l.mlidz) || (!r.no && !r.lidz);
}

// The first row in `lab` order of the rows that pass `der`.
template <class Der, class Lab>
KlprecSpec klprecPirma(const std::vector<KlprecRinda>& rindas, Der der, Lab lab) {
    // One pass that keeps the best row so far does the work of ORDER BY with the first row
    // fetched, without copying or sorting. `lab(a, b)` must be true when a comes before b.
    const KlprecRinda* b = nullptr;
    for (const KlprecRinda& r : rindas)
        if (der(r) && (!b || lab(r, *b))) b = &r;
    KlprecSpec s;
    if (!b) return s;
    s.ir = true;
    s.flag = b->flag;
    s.cena1 = b->cena1;
    s.atlaide = b->atlaide.value_or(0);
    return s;
}

// Stands for ORDER BY ISN DESC: the highest key wins.
bool klprecJaunaka(const KlprecRinda& a, const KlprecRinda& b) {
    return a.isn > b.isn;
}

// ORDER BY ATLAIDE DESC, ISN DESC: an empty discount sorts last.
bool klprecLielakaAtlaide(const KlprecRinda& a, const KlprecRinda& b) {
    // Whether a discount is present is compared before its value, so 0 comes ahead of an empty
    // one: 10, empty and 0 are taken in the order 10, 0, empty.
    return std::tuple(a.atlaide.has_value(), a.atlaide.value_or(0), a.isn) >
           std::tuple(b.atlaide.has_value(), b.atlaide.value_or(0), b.isn);
}

} // namespace

// Settles the price number, the group discount and the special price, then picks the price from
// the list of AkcijasCena and limits the discount. The goods row, DATUMS, ISNODALA, ISKLIENT and
// KLIENTNODALAFLAG must be set beforehand. The result does not have the discount taken off: the
// caller finds it in Atlaide. SpecCena is set when a fixed special price was used.
double TN_KlprecInfo::Cena() {
    Atlaide = 0;
    PardCena = 0;
    SpecCena = false;
    // The source is used for this method's own reads entirely or not at all. With KLIENTNODALAFLAG
    // 1 the price number comes from department ISNODALA; otherwise ISKLIENT is itself a department
    // key and is checked as such.
    const TN_KlprecCenuAvots* avots =
        CenuAvots && CenuAvots->Sedz(ISN, m_r->grupa, ISKLIENT, KLIENTNODALAFLAG == 1 ? ISNODALA : ISKLIENT,
                                     DATUMS)
            ? CenuAvots
            : nullptr;
    // `kol` becomes part of the statement text, so pass literal column names and no outside data.
    auto klients = [&](const char* kol) {
        if (avots) return avots->Klients(ISKLIENT, QString::fromLatin1(kol));
        return db::scalarValue(
            m_c, QStringLiteral("SELECT %1 FROM N_KLIENT WHERE ISN = :K").arg(QLatin1String(kol)),
            {{"K", ISKLIENT}}, m_tr);
    };
    auto cenkods = [&](int nodala) {
        if (avots) return avots->Cenkods(nodala);
        return db::scalar<int>(m_c, QStringLiteral("SELECT CENKODS FROM N_DEPART WHERE ISN = :N"),
                               {{"N", nodala}}, 0, m_tr);
    };
    // price number
    int cenasNr = 0, nodalasNr = 0;
    // `cenasNr` is the number to price by, with 0 for none. `nodalasNr` is the selling
    // department's number, kept for the case when the first one is forbidden; in a sale to a
    // department it stays 0, so that fallback does not apply.
    if (KLIENTNODALAFLAG == 1) {
        QString t = klients("NODALAS_CENAS").isNull() ? QString() : klients("NODALAS_CENAS").toString();
        const QString meklet = QString::number(ISNODALA);
        // The text holds pairs of department and price number. In "12|3|15|2|" with department 15,
        // the first pass reads 12, skips its 3 and leaves "15|2|"; the second matches 15 and takes
        // 2.
        while (!t.isEmpty()) {
            const qsizetype p = t.indexOf(QLatin1Char('|'));
            const QString nodala = (p < 0 ? t : t.left(p)).trimmed();
            t = p < 0 ? QString() : t.mid(p + 1);
            const qsizetype p2 = t.indexOf(QLatin1Char('|'));
            if (nodala == meklet) {
                bool ok = false;
                // An empty or non-numeric entry for the matching department throws, rather than
                // quietly pricing by another number.
                cenasNr = (p2 < 0 ? t : t.left(p2)).trimmed().toInt(&ok);
                if (!ok)
                    throw core::Error(QStringLiteral("Klienta nodaļu cenās nav vesels cenas numurs: ") +
                                      (p2 < 0 ? t : t.left(p2)).trimmed());
                break;
            }
            t = p2 < 0 ? QString() : t.mid(p2 + 1);
        }
        nodalasNr = cenkods(ISNODALA);
        // No entry for the department: the client's own CENUGRUPA comes next, and if that is empty
        // or below 1, the department's number.
        if (cenasNr == 0) {
            const db::Value g = klients("CENUGRUPA");
            cenasNr = g.isNull() ? 0 : int(g.toInt64());
            if (cenasNr < 1) cenasNr = nodalasNr;
        }
    } else {
        cenasNr = cenkods(ISKLIENT);
    }
    const int cenasIndekss = cenasNr - 1;

    // the goods group's discount by the client's discount group
    {
        // Stays empty when the group has no row, and Atlaide then remains 0.
        std::optional<std::vector<double>> a;
        if (avots) {
            if (const std::vector<double>* g = avots->GrupasAtlaides(m_r->grupa)) a = *g;
        } else {
            db::Query q(
                m_c,
                QStringLiteral("SELECT ATLAIDE1, ATLAIDE2, ATLAIDE3, ATLAIDE4, ATLAIDE5, ATLAIDE6, ATLAIDE7, "
                               "ATLAIDE8 FROM N_PRGRUP WHERE ISN = :G"),
                m_tr);
            q.setParam(u"G", m_r->grupa);
            q.open();
            if (!q.eof()) {
                a.emplace(8);
                for (int i = 0; i < 8; ++i)
                    (*a)[size_t(i)] = q.field(i).asDouble();
            }
        }
        if (a) {
            // The client's discount group is read only if the goods group has some discount, which
            // spares a read when it has none.
            const bool kada = std::any_of(a->begin(), a->end(), [](double x) { return x != 0; });
            if (kada) {
                const db::Value g = klients("ATLGRUPA");
                const int grupa = g.isNull() ? 0 : int(g.toInt64());
                // Groups 2 to 8 take ATLAIDE2 to ATLAIDE8; an empty, 0, 1 or larger group takes
                // ATLAIDE1. Group 3, for instance, reads element 2.
                const double v = (*a)[size_t(grupa >= 2 && grupa <= 8 ? grupa - 1 : 0)];
                // Values within 0.01 of zero count as no discount; the sign is kept.
                if (std::fabs(v) > 0.01) Atlaide = v;
            }
        }
    }

    // special price: the first row of the first query that has one
    KlprecSpec s;
    // Four steps, the first with a row winning: dated goods rows, permanent goods rows, dated
    // group rows, permanent group rows. The group steps apply only to a sale to a client. The
    // database branch goes through the same steps in the same order.
    if (avots) {
        const KlprecLaiki l{TN_KlprecCenuAvots::Laiks(DATUMS), TN_KlprecCenuAvots::Laiks(kMuzigsNo),
                            TN_KlprecCenuAvots::Laiks(kMuzigsLidz), TN_KlprecCenuAvots::Laiks(kTuksLidz)};
        // An empty type counts as a client row, the same as the text `veids` in the other branch.
        auto veidam = [&](const KlprecRinda& r) {
            return KLIENTNODALAFLAG == 1 ? (!r.veids || *r.veids == 1) : klprecIr(r.veids, 2);
        };
        const std::vector<KlprecRinda>& spec = avots->SpecCenas(ISN);
        s = klprecPirma(
            spec,
            [&](const KlprecRinda& r) {
                // In a sale to a client, the selling department's own rows compete with the
                // client's dated ones. They need only cover the date, so a department row with
                // permanent dates is accepted already in this step.
                return (klprecIr(r.klients, ISKLIENT) && veidam(r) && klprecDatets(r, l)) ||
                       (KLIENTNODALAFLAG == 1 && klprecIr(r.veids, 2) && klprecIr(r.klients, ISNODALA) &&
                        r.no && r.lidz && *r.no <= l.d && *r.lidz >= l.d);
            },
            klprecLielakaAtlaide);
        if (!s.ir)
            s = klprecPirma(
                spec,
                [&](const KlprecRinda& r) {
                    return klprecIr(r.klients, ISKLIENT) && veidam(r) && klprecMuzigs(r, l);
                },
                klprecJaunaka);
        const std::vector<KlprecRinda>& grupas = avots->GrupuCenas(ISKLIENT);
        if (!s.ir && KLIENTNODALAFLAG == 1)
            s = klprecPirma(
                grupas,
                [&](const KlprecRinda& r) { return klprecIr(r.prece, m_r->grupa) && klprecDatets(r, l); },
                klprecJaunaka);
        if (!s.ir && KLIENTNODALAFLAG == 1)
            s = klprecPirma(
                grupas,
                [&](const KlprecRinda& r) {
                    // Group rows have one more permanent form, an empty start with the end date
                    // 30.12.1899.
                    return klprecIr(r.prece, m_r->grupa) &&
                           (klprecMuzigs(r, l) || (!r.no && r.lidz && *r.lidz == l.tlidz));
                },
                klprecJaunaka);
    } else {
        const QString veids = KLIENTNODALAFLAG == 1
                                  ? QStringLiteral("(KLIENTNODALAFLAG = 1 OR KLIENTNODALAFLAG IS NULL)")
                                  : QStringLiteral("KLIENTNODALAFLAG = 2");
        // The first statement below sorts by position, 4 for ATLAIDE and 1 for ISN, so the order
        // of these columns is part of its rule.
        const QString kolonnas = QStringLiteral("SELECT ISN, FLAG, CENA_1, ATLAIDE FROM ");
        const db::Params p{{"P", ISN}, {"K", ISKLIENT}, {"N", ISNODALA}, {"D", DATUMS}, {"G", m_r->grupa}};
        QString sql = kolonnas + QStringLiteral("O_SPECCENAS WHERE ISPRECE = :P AND ISKLIENT = :K AND ") +
                      veids + QStringLiteral(" AND ") + kKlprecDatets;
        // Adds the selling department's rows to the same ranking; one sort then covers both
        // halves, and the numerically largest ATLAIDE wins, whoever the row belongs to.
        if (KLIENTNODALAFLAG == 1)
            sql += QStringLiteral(" UNION ") + kolonnas +
                   QStringLiteral(
                       "O_SPECCENAS WHERE ISPRECE = :P AND KLIENTNODALAFLAG = 2 AND ISKLIENT = :N AND "
                       "DAT_NO <= :D AND DAT_LIDZ >= :D");
        s = klprecSpec(m_c, m_tr, sql + QStringLiteral(" ORDER BY 4 DESC, 1 DESC"), p);
        if (!s.ir)
            s = klprecSpec(
                m_c, m_tr,
                kolonnas + QStringLiteral("O_SPECCENAS WHERE ISPRECE = :P AND ISKLIENT = :K AND ") + veids +
                    QStringLiteral(" AND ") + kKlprecMuzigs + QStringLiteral(" ORDER BY ISN DESC"),
                p);
        if (!s.ir && KLIENTNODALAFLAG == 1)
            s = klprecSpec(m_c, m_tr,
                           kolonnas +
                               QStringLiteral("O_CENASPRGRUPAS WHERE ISPRGRUPA = :G AND ISKLIENT = :K AND ") +
                               kKlprecDatets + QStringLiteral(" ORDER BY ISN DESC"),
                           p);
        if (!s.ir && KLIENTNODALAFLAG == 1)
            s = klprecSpec(
                m_c, m_tr,
                kolonnas + QStringLiteral("O_CENASPRGRUPAS WHERE ISPRGRUPA = :G AND ISKLIENT = :K AND (") +
                    kKlprecMuzigs + QStringLiteral(" OR (DAT_NO IS NULL AND DAT_LIDZ = :TLIDZ))") +
                    QStringLiteral(" ORDER BY ISN DESC"),
                p);
    }

    // Usable only after AkcijasCena, since CenuSaraksts can be null before it. An empty result
    // means there is no such row or it is not a number, which is different from a price of 0.
    auto rinda = [&](int i) -> std::optional<double> {
        if (i < 0 || i >= CenuSaraksts->size()) return std::nullopt;
        return RindasVertiba(CenuSaraksts->at(i));
    };
    double cena = 0;
    // AkcijasCena runs for a fixed price too, because it creates the list and fills the promotion
    // fields.
    if (s.ir && s.flag == 1) {
        AkcijasCena();
        const bool cenuSaraksts = m_f.PARDCENASAR;
        cena = cenuSaraksts && !CenuSaraksts->isEmpty() ? rinda(0).value_or(0) : s.cena1;
        if (BezPVN && klients("ARZEMPIEG").toString() != QLatin1String("T")) cena /= 1 + NODOKLIS / 100;
        *CenuSaraksts = QStringList{klprecFiksets(cena)};
        // The list has just been replaced by a single row, so the chosen row is 0.
        CenasRinda = 0;
        SpecCena = true;
        // A fixed price takes no discount, so the group discount found earlier is dropped.
        Atlaide = 0;
    } else if (s.ir && s.flag == 3) {
        AkcijasCena();
        // CENA_1 holds a price number here: 4 gives row 3. A row outside the list gives price 0,
        // and the group discount found earlier stays in Atlaide.
        CenasRinda = int(s.cena1) - 1;
        cena = rinda(CenasRinda).value_or(0);
    } else {
        AkcijasCena();
        // No price number gives index -1, which becomes the first row; number 5 gives row 4.
        CenasRinda = cenasIndekss < 1 ? 0 : cenasIndekss;
        std::optional<double> v = rinda(CenasRinda);
        // -1 is the mark of a forbidden price, so the department's own number is tried. A number
        // of 1 or none is not tried.
        if (v && *v == -1 && nodalasNr >= 2) {
            CenasRinda = nodalasNr - 1;
            v = rinda(CenasRinda);
        }
        // Department price lists can be shorter than sixteen rows: with two rows and price number
        // 5, row 4 does not exist and the first one is taken. An empty list leaves the price at 0.
        if (!v && !CenuSaraksts->isEmpty()) {
            CenasRinda = 0;
            v = rinda(0);
        }
        cena = v.value_or(0);

        // The special row's discount replaces the group's, even when it is 0.
        if (s.ir && s.flag == 2) {
            Atlaide = s.atlaide;
        } else {
            double pastaviga = 0;
            if (!avots)
                pastaviga = db::scalar<double>(
                    m_c, QStringLiteral("SELECT PASTAVIGATLAID FROM N_KLPREC WHERE ISN = :P"), {{"P", ISN}},
                    0.0, m_tr);
            else if (const std::vector<db::Value>* g = avots->Prece(ISN))
                pastaviga = avots->PrecesKolonna(*g, QStringLiteral("PASTAVIGATLAID")).toDouble();
            // The goods' own PASTAVIGATLAID comes before the group discount, and NoklAtlaide fills
            // in when both are 0. With a group discount of 5, a goods value of 10 gives 10 and a
            // goods value of 0 gives 5.
            if (pastaviga != 0)
                Atlaide = pastaviga;
            else if (Atlaide == 0)
                Atlaide = NoklAtlaide;
        }
        // Asked only when there is a discount to withdraw, which spares a read otherwise.
        if (Atlaide != 0) {
            QString bez;
            if (avots) {
                // the statement takes any one act; this takes the first one entered
                const TN_KlprecCenuAvots::Akcija* b = nullptr;
                const qint64 laiks = TN_KlprecCenuAvots::Laiks(DATUMS);
                for (const TN_KlprecCenuAvots::Akcija& a : avots->Akcijas(ISN))
                    if (klprecIr(a.nodala, ISNODALA) && a.sakums <= laiks && a.beigas >= laiks &&
                        (!b || a.akts < b->akts))
                        b = &a;
                if (b) bez = b->bezAtlaides;
            } else
                bez = db::scalar<QString>(
                    m_c,
                    QStringLiteral(
                        "SELECT FIRST 1 V.AKCNEDOTATL FROM O_PARCPV V WHERE V.PZ_VEIDS = 1 AND V.ISNODALA = "
                        ":N "
                        "AND V.AKCIJA_NO <= :D AND V.AKCIJA_LIDZ >= :D AND EXISTS (SELECT 1 FROM O_PARCPR R "
                        "WHERE R.ISPARCPV = V.ISN AND R.ISPRECE = :P)"),
                    {{"N", ISNODALA}, {"D", DATUMS}, {"P", ISN}}, QString(), m_tr);
            // A promotion marked "T" cancels the discount wherever it came from, a special row
            // included; the price itself stays as picked.
            if (bez == QLatin1String("T")) Atlaide = 0;
        }
    }

    // the goods' largest reduction
    if (Atlaide != 0) {
        // Stays empty when there is no goods row, and the discount is then not limited.
        std::optional<std::pair<db::Value, db::Value>> min;
        if (avots) {
            if (const std::vector<db::Value>* g = avots->Prece(ISN))
                min.emplace(avots->PrecesKolonna(*g, QStringLiteral("MINCENFLAG")),
                            avots->PrecesKolonna(*g, QStringLiteral("MINCENA")));
        } else {
            db::Query q(m_c, QStringLiteral("SELECT MINCENFLAG, MINCENA FROM N_KLPREC WHERE ISN = :P"), m_tr);
            q.setParam(u"P", ISN);
            q.open();
            if (!q.eof()) min.emplace(q.field(u"MINCENFLAG").value(), q.field(u"MINCENA").value());
        }
        // Users with this right, and the ADMIN login, are not held to the limit.
        const bool varZem = m_l.VARZEMMINCEN || m_l.LietotajaVards == QLatin1String("ADMIN");
        if (min && min->first.toInt() == 1) {
            const double minCena = min->second.toDouble();
            // Raises a discount that lies below MINCENA up to it: with MINCENA -20, a discount of
            // -30 becomes -20 and one of -10 stays. A MINCENA of 0 sets no limit.
            if (minCena != 0 && !varZem && minCena > Atlaide) Atlaide = minCena;
        }
    }
    PardCena = cena;
    return PardCena;
}
