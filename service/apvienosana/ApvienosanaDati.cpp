/*
 * Merges one goods item, client, department or bank into another by re-pointing the catalogued
 * references from the source key to the target key, and deletes records that nothing catalogued
 * refers to. The catalogues of table and column pairs drive both: Apvienot turns them into
 * updates, Nosacijumi turns them into EXISTS conditions, so a column absent from them is neither
 * moved nor respected by a delete. The public writers check the user's rights first and change
 * data inside a save scope that keeps nothing without its commit. Derived tables, the stock and
 * the movement ledger, are kept apart: they are recounted or rewritten after a merge and removed
 * together with a deleted record.
 */
#include "service/apvienosana/ApvienosanaDati.h"

#include "common/aprekini/KlientaBilance.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/rakstitaji/SummasVelak.h"
#include "common/stock/KustibasKopa.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Special prices hold a client or a department in one column, told apart by their flag.
constexpr const char* kKlientaCena = "(KLIENTNODALAFLAG IS NULL OR KLIENTNODALAFLAG = 1)";
// A price row without a flag counts as a client's, and NULL does not meet this equality, so no row
// falls under both conditions. The client condition needs its brackets because it is appended
// after an AND.
constexpr const char* kNodalasCena = "KLIENTNODALAFLAG = 2";

// After the table, the column and an extra condition come two flags. The first marks a column that
// may be absent from a database and is looked up before use. The second marks derived rows: they
// are not re-pointed by the catalogue loop, do not count as a reference, and are deleted with
// their record. A derived entry gets no lookup when its rows are deleted, so it must exist in
// every database.
const std::vector<Atsauce> kPreces = {
    {"O_ATGPRC", "ISPRECE", nullptr, false},
    {"O_MINIMUMI", "ISPRECE", nullptr, false},
    {"O_PARCPR", "ISPRECE", nullptr, false},
    {"O_PARPRC", "ISPRECE", nullptr, false},
    {"O_PASPRC", "ISPRECE", nullptr, false},
    {"O_PRATL_PRC", "ISPRECE", nullptr, false},
    {"O_PRCOUT", "ISPRECE", nullptr, false},
    {"O_PRECE", "ISPRECE", nullptr, false},
    {"O_SPECCENAS", "ISPRECE", nullptr, false},
    {"O_TEKATLIK", "ISPRECE", nullptr, false, true},
    {"O_ATRIBUTI", "ISPRECE", nullptr, false},
    {"O_AUTOREKINI", "ISPRECE", nullptr, false},
    {"O_MEMZOVADE", "ISPRECE", nullptr, false},
    {"O_KUSTIBAS", "ISPRECE", nullptr, false, true},
    {"O_KUSTIBU_MENESI", "ISPRECE", nullptr, false, true},
    {"O_KUSTIBU_GADI", "ISPRECE", nullptr, false, true},
    {"O_KUSTIBU_LIDZ", "ISPRECE", nullptr, false, true},
    {"N_ISI2", "ISPREC_KOKMATTRANSP", nullptr, false},
    {"N_ISI2", "ISPREC_KOKMATTRANSP2", nullptr, false},
    {"O_RECEPTE_PAV", "ISPRECE", nullptr, true},
    {"O_RECEPTE_PRC", "ISPRECE", nullptr, true},
    {"O_RAZOTS_PAV", "ISPRECE", nullptr, true},
    {"O_RAZOTS_PRC", "ISPRECE", nullptr, true},
    {"O_RECEPTE_BLAKUSPR", "ISPRECE", nullptr, true},
    {"O_RAZIZM_PRC", "ISPRECE", nullptr, true},
    {"O_DETALAS", "ISPRECE", nullptr, true},
};

// A table that holds the key in two columns has one entry for each, as O_PASPAV does here. Each
// entry becomes its own update, so a row naming the source in both columns is moved in both.
const std::vector<Atsauce> kKlienti = {
    {"N_KLPREC", "ISPRKLIENT", nullptr, false},
    {"O_APMAKS", "ISKLIENT", nullptr, false},
    {"O_ATGPAV", "ISKLIENT", nullptr, false},
    {"O_PASPAV", "ISKLIENT", nullptr, false},
    {"O_PASPAV", "ISKLIENT_OTRS", nullptr, false},
    {"O_PAVADZ", "ISKLIENT", nullptr, false},
    {"O_PAVOUT", "ISKLIENT", nullptr, false},
    {"O_PAVOUT", "ISKLIENTREKVIZ", nullptr, false},
    {"N_KL_STRV", "ISKLIENT", nullptr, false},
    {"O_SPECCENAS", "ISKLIENT", kKlientaCena, false},
    {"O_CENASPRGRUPAS", "ISKLIENT", nullptr, false},
    {"N_AGENTS", "ISKLIENT", nullptr, false},
    {"N_DEPART", "ISKLIENT", nullptr, false},
    {"N_KLPASGRAF", "ISKLIENT", nullptr, false},
    {"O_AUTOREKINI", "ISKLIENT", nullptr, false},
    {"O_DRELMARK_PASUT_HD", "ISKLIENT", nullptr, false},
    {"O_MAKSDOK", "ISKLIENT", nullptr, false},
    {"O_PASUT_FTPFAILI", "ISKLIENT", nullptr, false},
    {"O_WEBUSERS", "ISKLIENT", nullptr, false},
    {"O_PIETEIKUMS", "ISKLIENT", nullptr, true},
    {"O_LAPA", "ISKLIENT", nullptr, true},
    {"O_PROJEKTI", "ISKLIENT", nullptr, true},
    {"O_REALIZ_IZP", "ISKLIENT", nullptr, true},
    {"O_REALIZ_PIET", "ISKLIENT", nullptr, true},
    {"O_REMONTS_AKTI", "ISKLIENT", nullptr, true},
    {"O_SERVIS_IZP", "ISKLIENT", nullptr, true},
    {"O_SERVIS_PIET", "ISKLIENT", nullptr, true},
    {"O_SN", "ISKLIENT", nullptr, true},
    {"O_SN", "ISPIRCEJS", nullptr, true},
};

// O_SPECCENAS stands here with its ISKLIENT column, which for flagged rows holds a department key.
// Without the condition, merging department 5 would also move the prices of client 5.
const std::vector<Atsauce> kNodalas = {
    {"N_KLPREC", "ISPRECDEP", nullptr, false},
    {"O_APMAKS", "ISNODALA", nullptr, false},
    {"O_ATGPAV", "ISNODALA", nullptr, false},
    {"O_PASPAV", "ISNODALA", nullptr, false},
    {"O_PASPAV", "ISNODALAUZ", nullptr, false},
    {"O_PAVADZ", "ISNODALA", nullptr, false},
    {"O_PAVOUT", "ISNODALA", nullptr, false},
    {"O_TEKATLIK", "ISNODALA", nullptr, false, true},
    {"O_PARPAV", "ISNODALANO", nullptr, false},
    {"O_PARPAV", "ISNODALAUZ", nullptr, false},
    {"O_PARCPV", "ISNODALA", nullptr, false},
    {"O_PRATL_PAV", "ISNODALA", nullptr, false},
    {"O_MINIMUMI", "ISNODALA", nullptr, false},
    {"O_SORTIMENTS", "ISNODALA", nullptr, false},
    {"O_NEIEGAJA", "ISNODALA", nullptr, false},
    {"O_QUIVOKONTI", "ISNODALA", nullptr, false},
    {"O_SPECCENAS", "ISKLIENT", kNodalasCena, false},
    {"N_ISI2", "ISNODALAAVANSS", nullptr, false},
    {"N_KL_STRV", "ISNODALA_WWW", nullptr, false},
    {"O_APMKONTI", "ISNODALA", nullptr, false},
    {"O_ATGRKONTI", "ISNODALA", nullptr, false},
    {"O_IZRKONTI", "ISNODALA", nullptr, false},
    {"O_PARVKONTI", "ISNODALA", nullptr, false},
    {"O_PAVADZKONTI", "ISNODALA", nullptr, false},
    {"O_KASES_FAILI", "ISNODALA", nullptr, false},
    {"O_KUSTIBAS", "ISNODALA", nullptr, false, true},
    {"O_KUSTIBU_MENESI", "ISNODALA", nullptr, false, true},
    {"O_MAKSDOK", "ISNODALA", nullptr, false},
    {"O_MEMZOVADE", "ISNODALA", nullptr, false},
    {"O_RAZOTS_PAV", "ISNODALAIZEJV", nullptr, true},
    {"O_RAZOTS_PAV", "ISNODALAGATAVA", nullptr, true},
};

// A client names a bank in two columns; there are no derived rows, so a bank merge needs no
// recount.
const std::vector<Atsauce> kBankas = {
    {"N_KLIENT", "ISBANKA", nullptr, false},
    {"N_KLIENT", "MAKSAT_ISBANKA", nullptr, false},
};

// Columns that look like references but are left out of the catalogues on purpose, each with its
// reason. The merge and the deletes do not read this list, so for instance O_OPERACIJAS rows still
// name the source key after a merge.
const std::vector<NavAtsauce> kNavAtsauces = {
    {"O_OPERACIJAS", "ISPRECE", "the operation log keeps the row it was written about"},
    {"O_PASPRC", "ISPRECAGENTS", "an agent"},
    {"O_PRCOUT", "ISPRECAGENTS", "an agent"},
    {"O_DRELMARK_PRODUKTS", "ISPRODUKTS", "a product of the builders' program"},
    {"N_KLPREC", "ISPRKLIENTLIST", "a text list of suppliers, not a key column"},
    {"ZV_AKTU_DIENAS", "ISPRECE", "a temporary table"},
    {"ZV_AKTU_DIENAS", "ISNODALA", "a temporary table"},
    {"ZV_TEKATLIK_APR", "ISPRECE", "a temporary table"},
    {"ZV_SALOKT_MENESI", "ISPRECE", "a temporary table"},
    {"ZV_SALOKT_MENESI", "ISNODALA", "a temporary table"},
    {"ZV_SALOKT_GADI", "ISPRECE", "a temporary table"},
};

// What differs by kind in the merge itself: the table that holds the records, the operation code
// for the log, and the two labels put before the source and target keys in the log text.
struct Veids {
    const char* tabula;
    const char* taustins;
    const char* no;
    const char* uz;
};
// The bank case leaves the switch for the last return, so each path returns a value. The same
// shape is used in DarbaNosaukums and Atsauces, and a new kind needs its own case in all three or
// it would be treated as a bank.
Veids VeidaDati(ApvienosanasVeids v) {
    switch (v) {
    case ApvienosanasVeids::Prece:
        return {"N_KLPREC", "PRC.APV.", "ISPRECENO=", " ISPRECEUZ="};
    case ApvienosanasVeids::Klients:
        return {"N_KLIENT", "KLIENT.APV", "ISKLIENTNO=", " ISKLIENTUZ="};
    case ApvienosanasVeids::Nodala:
        return {"N_DEPART", "NODALA.APV", "ISNODALANO=", " ISNODALAUZ="};
    case ApvienosanasVeids::Banka:
        break;
    }
    return {"N_BANKA", "BANKU APV", "ISBANKANO=", " ISBANKAUZ="};
}

QString DarbaNosaukums(ApvienosanasVeids v) {
    switch (v) {
    case ApvienosanasVeids::Prece:
        return QStringLiteral("Preču apvienošana");
    case ApvienosanasVeids::Klients:
        return QStringLiteral("Klientu apvienošana");
    case ApvienosanasVeids::Nodala:
        return QStringLiteral("Nodaļu apvienošana");
    case ApvienosanasVeids::Banka:
        break;
    }
    return QStringLiteral("Banku apvienošana");
}

// Gives no row count back; the deletes that report how many rows went run their own query.
void Izpildit(db::Connection& c, const QString& sql, const db::Params& p) {
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
}

// The catalogued references present in this database, each with its condition on the key `atslega`.
QStringList Nosacijumi(db::Connection& c, ApvienosanasVeids v, const QString& atslega,
                       bool arSpecCenam = true) {
    // `atslega` goes into the SQL as text, so it must be a column of the enclosing query such as
    // M.ISN, not a value. The alias A belongs to the subqueries.
    QStringList r;
    for (const Atsauce& a : Atsauces(v)) {
        // Stock and ledger rows do not hold a record in place; they go with it in
        // DzestAtvasinatas.
        if (a.atvasinata) continue;
        // Naming a column the database lacks would make the whole combined statement fail, not
        // just this condition.
        if (a.neobligata && !IrKolonna(c, QString::fromLatin1(a.tabula), QString::fromLatin1(a.kolonna)))
            continue;
        // Left out when the caller means to delete the special prices together with the client.
        if (!arSpecCenam && QLatin1String(a.tabula) == QLatin1String("O_SPECCENAS")) continue;
        QString s = QStringLiteral("EXISTS (SELECT 1 FROM %1 A WHERE A.%2 = %3")
                        .arg(QString::fromLatin1(a.tabula), QString::fromLatin1(a.kolonna), atslega);
        if (a.nosacijums) s += QStringLiteral(" AND ") + QString::fromLatin1(a.nosacijums);
        r << s + QLatin1Char(')');
    }
    return r;
}

// The derived rows of a row about to be deleted.
void DzestAtvasinatas(db::Connection& c, ApvienosanasVeids v, const db::Params& p) {
    // The parameters must hold the key under the name ISN. Callers run this just before deleting
    // the record, in the same save scope, so neither is removed without the other.
    for (const Atsauce& a : Atsauces(v))
        if (a.atvasinata)
            Izpildit(c,
                     QStringLiteral("DELETE FROM %1 WHERE %2 = :ISN")
                         .arg(QString::fromLatin1(a.tabula), QString::fromLatin1(a.kolonna)),
                     p);
}

// The current stock after the merge, as its rebuild has it: the target's rows recounted from the
// ledger the moved lines' triggers rewrote (a stock-taking act of the target now also counts for the
// source's earlier movements, so the two stocks do not simply add), one row per goods item,
// department and approval; the source's rows go. `kolonna` is ISPRECE or ISNODALA.
void ApvienotTekAtlikumus(db::Connection& c, const char* kolonna, int no, int uz) {
    // Must run after the lines have been moved: the recount takes the target's stock from the
    // ledger, and an earlier call would miss the source's movements. The source's rows are
    // dropped, not added, because the recount already covers them.
    Izpildit(c, QStringLiteral("DELETE FROM O_TEKATLIK WHERE %1 = :NO").arg(QLatin1String(kolonna)),
             {{"NO", no}});
    // a goods item's stock through its own rows: the list of every item read every line of the firm
    if (qstrcmp(kolonna, "ISPRECE") == 0) return TekAtlikumiNoKustibam(c, c.shared(), std::vector<int>{uz});
    // A department has no short list of goods to go by, so its stock rows are chosen by a
    // condition on the department column.
    db::Condition merkis;
    merkis.add(QLatin1String(kolonna), db::Op::Equal, {uz});
    TekAtlikumiNoKustibam(c, c.shared(), merkis);
}

// A merged client's opening balance goes to the target: both balances taken at the later of their
// opening days (every document up to it counted once) and summed there, the source left with none.
void ApvienotSakumaAtlikumus(db::Connection& c, int no, int uz) {
    // An invalid `datums` means the client has no opening day.
    struct Sakums {
        double summa = 0;
        QDateTime datums;
    };
    // A key without a record reads as a zero sum and no day.
    const auto lasit = [&](int k) {
        db::Query q(c, QStringLiteral("SELECT SAKATLSUM, SAKATLDAT FROM N_KLIENT WHERE ISN = :K"));
        q.setParams({{"K", k}});
        q.open();
        Sakums s;
        if (!q.eof()) {
            s.summa = q.field(0).asDouble();
            if (!q.field(1).isNull()) s.datums = q.field(1).asDateTime();
        }
        return s;
    };
    const Sakums avots = lasit(no), merkis = lasit(uz);
    // A source with neither sum nor day has nothing to hand over, and the target keeps its own
    // values. A source with a day but a zero sum goes on, because its day can still move the
    // common one.
    if (avots.summa == 0 && !avots.datums.isValid()) return;
    Sakums jauns;
    // With no opening day on either side the sums simply add: 120 and -20 give 100, and the day
    // stays empty.
    if (!avots.datums.isValid() && !merkis.datums.isValid()) {
        jauns.summa = avots.summa + merkis.summa;
    } else {
        // The later day wins, and a single day is taken as it is. With the source opened in
        // January and the target in March, both balances are taken as of the March day.
        jauns.datums = !merkis.datums.isValid() || (avots.datums.isValid() && avots.datums > merkis.datums)
                           ? avots.datums
                           : merkis.datums;
        // Each balance is still computed under its own key here, because the documents have not
        // moved yet. Balances of 100.10 and 50.25 give the target 150.35. A client absent from the
        // result counts as 0.
        const QHash<qint64, double> b = KlientuBilances(c, {no, uz}, false, db::Condition(), jauns.datums);
        jauns.summa = core::roundMoney(b.value(no) + b.value(uz));
    }
    Izpildit(c, QStringLiteral("UPDATE N_KLIENT SET SAKATLSUM = :S, SAKATLDAT = :D WHERE ISN = :UZ"),
             {{"S", jauns.summa},
              {"D", jauns.datums.isValid() ? db::Value(jauns.datums) : db::Value()},
              {"UZ", uz}});
    // The source can outlive the merge when it is not to be deleted, and the sum now held by the
    // target must not stand twice. A zero sum is also what lets Neatsauktie list the client later.
    Izpildit(c, QStringLiteral("UPDATE N_KLIENT SET SAKATLSUM = 0 WHERE ISN = :NO"), {{"NO", no}});
}

} // namespace

double SakumaAtlikums(db::Connection& c, int klients) {
    return db::scalar<double>(c, QStringLiteral("SELECT COALESCE(SAKATLSUM, 0) FROM N_KLIENT WHERE ISN = :K"),
                              {{"K", klients}});
}

double PrecesAtlikums(db::Connection& c, int prece) {
    // The sum runs over all departments, so surplus and shortage offset each other: 3 in one and
    // -3 in another give 0. Goods without stock rows also give 0.
    return db::scalar<double>(
        c, QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = :P"),
        {{"P", prece}});
}

const std::vector<Atsauce>& Atsauces(ApvienosanasVeids v) {
    switch (v) {
    case ApvienosanasVeids::Prece:
        return kPreces;
    case ApvienosanasVeids::Klients:
        return kKlienti;
    case ApvienosanasVeids::Nodala:
        return kNodalas;
    case ApvienosanasVeids::Banka:
        break;
    }
    return kBankas;
}

const std::vector<NavAtsauce>& NavAtsauces() {
    return kNavAtsauces;
}

QString MetaTabula(ApvienosanasVeids v) {
    return QString::fromLatin1(VeidaDati(v).tabula);
}

// Looks in the Firebird system table, where unquoted names are stored in upper case, so both names
// must be passed in upper case.
bool IrKolonna(db::Connection& c, const QString& tabula, const QString& kolonna) {
    return db::scalar<int>(
               c,
               QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T "
                              "AND RDB$FIELD_NAME = :K"),
               {{"T", tabula}, {"K", kolonna}}) > 0;
}

// The bars around a code keep A1 from being found inside |A10|. Target list |A1| with source codes
// A1, B2 and a blank one becomes |A1||B2|: A1 is already there and the blank is skipped. A source
// list |C3| then goes in front, giving |C3||A1||B2|.
QString ApvienotiArtikuli(const QString& merkaArtikuliN, const QStringList& avotaArtikuli,
                          const QString& avotaArtikuliN) {
    QString t = merkaArtikuliN.trimmed();
    for (const QString& a : avotaArtikuli) {
        const QString k = a.trimmed();
        if (k.isEmpty()) continue;
        const QString ar = QLatin1Char('|') + k + QLatin1Char('|');
        if (!t.contains(ar)) t += ar;
    }
    if (!avotaArtikuliN.trimmed().isEmpty()) t = avotaArtikuliN.trimmed() + t;
    return t;
}

void Apvienot(db::Connection& c, db::Connection& zurnals, const Lietotajs& l, ApvienosanasVeids v, int no,
              int uz, const ApvienosanasIestatijumi& i) {
    // Rights come before the lock and the log entry, so a refused user leaves no trace of a merge
    // that did not start. Deleting the source needs the right to delete on top of the right to
    // change.
    PrasitTiesibas(l, RakstitajaVeids::Apvienosana, Darbiba::Labot);
    if (i.dzestAvotu) PrasitTiesibas(l, RakstitajaVeids::Apvienosana, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    if (no <= 0 || uz <= 0) throw core::Error(QStringLiteral("Nav izvēlēts, ko ar ko apvienot !!!"));
    // Key 1 is refused only as the source; it may be the target.
    if (no == 1) throw core::Error(QStringLiteral("Sistēmas ierakstu nedrīkst apvienot !!!"));
    // With equal keys the steps below would drop the target's own stock rows and, when asked to
    // delete the source, the target record itself.
    if (no == uz) throw core::Error(QStringLiteral("Abiem ierakstiem jābūt dažādiem !!!"));
    DarbaSledzene slegs(c, lietotajs, DarbaVeidi::Apvienosana, DarbaNosaukums(v), true);
    KustibuSummasSalocitVelak velak(c);
    const Veids d = VeidaDati(v);
    // Written through `zurnals` before the save scope on `c` opens. Goods 12 merged into 34 with
    // deletion logs ISPRECENO=12 ISPRECEUZ=34 DZĒST=-1. Only a goods merge also passes the source
    // key as the entry's last argument; the other kinds pass 0.
    InsertOperacija(zurnals, lietotajs, QString::fromLatin1(d.taustins), QString(),
                    QString::fromLatin1(d.tabula), core::today(), 0,
                    QString::fromLatin1(d.no) + QString::number(no) + QString::fromLatin1(d.uz) +
                        QString::number(uz) + QStringLiteral(" DZĒST=") +
                        (i.dzestAvotu ? QStringLiteral("-1") : QStringLiteral("0")),
                    {}, v == ApvienosanasVeids::Prece ? no : 0);
    const db::Params p{{"NO", no}, {"UZ", uz}};
    // From here to the commit the changes stand or fall together: an exception on the way leaves
    // both records as they were.
    db::SaveScope save(c);
    // the lines change only their goods: no header total moves, so the triggers need not recount them
    rakstitaji::SummasVelak summas(c);
    // Has to come before the lines move: afterwards both goods' lines carry the target key and
    // cannot be told apart. If the target has several lines in one act, the one with the highest
    // key decides, and an empty flag becomes 0. Acts that count only the source are not touched.
    if (v == ApvienosanasVeids::Prece) {
        // in an act that counts both goods, the source's lines take the origin of the target's line
        Izpildit(c,
                 QStringLiteral(
                     "UPDATE O_PRATL_PRC S SET S.AUTO_FLAG = COALESCE((SELECT FIRST 1 T.AUTO_FLAG FROM "
                     "O_PRATL_PRC T WHERE T.ISPRECE = :UZ AND T.ISPRATLPAV = S.ISPRATLPAV ORDER BY T.ISN "
                     "DESC), 0) WHERE S.ISPRECE = :NO AND EXISTS (SELECT 1 FROM O_PRATL_PRC T WHERE "
                     "T.ISPRECE = :UZ AND T.ISPRATLPAV = S.ISPRATLPAV)"),
                 p);
    }
    // Comes before the catalogue loop, since the two balances can be computed separately only
    // while the documents still name their own client.
    if (v == ApvienosanasVeids::Klients) ApvienotSakumaAtlikumus(c, no, uz);
    if (v == ApvienosanasVeids::Prece) {
        // the moved lines' ledger rows and sums move by set; the counted lines follow below through
        // their triggers, their rows' value being the goods' own
        KustibasKopa kopa(c);
        // The set-wise move covers just the four tables updated in this block, and `kopa` ends
        // with it, so the other tables are updated outside its life. The catalogue lists these
        // four too; the loop below then finds no row with the source key in them.
        kopa.ParvietotPreci(no, uz);
        for (const char* t : {"O_PRECE", "O_PRCOUT", "O_PARPRC", "O_ATGPRC"})
            Izpildit(c,
                     QStringLiteral("UPDATE %1 SET ISPRECE = :UZ WHERE ISPRECE = :NO").arg(QLatin1String(t)),
                     p);
    }
    for (const Atsauce& a : Atsauces(v)) {
        const QString t = QString::fromLatin1(a.tabula), k = QString::fromLatin1(a.kolonna);
        // The ledger and its sums follow the other moved lines and headers through their own triggers,
        // row by row as after any save; writing them here as well would rewrite the triggers' own rows
        // of this transaction. The current stock is not kept by triggers: it is added over below.
        if (a.atvasinata) continue;
        if (a.neobligata && !IrKolonna(c, t, k)) continue;
        // The column is both set and tested, so O_PASPAV with ISKLIENT_OTRS gives: UPDATE O_PASPAV
        // SET ISKLIENT_OTRS = :UZ WHERE ISKLIENT_OTRS = :NO. An extra condition narrows it further
        // for tables that share one column between two kinds.
        QString sql = QStringLiteral("UPDATE %1 SET %2 = :UZ WHERE %2 = :NO").arg(t, k);
        if (a.nosacijums) sql += QStringLiteral(" AND ") + QString::fromLatin1(a.nosacijums);
        Izpildit(c, sql, p);
    }
    if (v == ApvienosanasVeids::Prece) ApvienotTekAtlikumus(c, "ISPRECE", no, uz);
    if (v == ApvienosanasVeids::Nodala) ApvienotTekAtlikumus(c, "ISNODALA", no, uz);
    // By now the source's stock-taking lines carry the target key, so this one update clears empty
    // flags on the moved lines and on the target's own.
    if (v == ApvienosanasVeids::Prece) {
        Izpildit(
            c,
            QStringLiteral("UPDATE O_PRATL_PRC SET AUTO_FLAG = 0 WHERE AUTO_FLAG IS NULL AND ISPRECE = :UZ"),
            {{"UZ", uz}});
        // The codes are read from the source record, so this must precede its deletion. Fields 0
        // to 6 are the seven single codes and field 7 is the list of further ones; all of them end
        // up in the target's list, and its own seven codes stay unchanged.
        if (i.apvienotArtikulus) {
            db::Query q(
                c, QStringLiteral("SELECT ARTIKULS, ARTIKULS2, ARTIKULS3, ARTIKULS4, ARTIKULS5, ARTIKULS6, "
                                  "ARTIKULS7, ARTIKULI_N FROM N_KLPREC WHERE ISN = :NO"));
            q.setParams({{"NO", no}});
            q.open();
            QStringList avota;
            QString avotaN;
            if (!q.eof()) {
                for (int f = 0; f < 7; ++f)
                    avota << q.field(f).asString();
                avotaN = q.field(7).asString();
            }
            const QString merka = db::scalar<QString>(
                c, QStringLiteral("SELECT ARTIKULI_N FROM N_KLPREC WHERE ISN = :UZ"), {{"UZ", uz}});
            const QString jauns = ApvienotiArtikuli(merka, avota, avotaN);
            // With nothing to store the column is left alone and not overwritten with an empty
            // text.
            if (!jauns.isEmpty())
                Izpildit(c, QStringLiteral("UPDATE N_KLPREC SET ARTIKULI_N = :A WHERE ISN = :UZ"),
                         {{"A", jauns}, {"UZ", uz}});
        }
    }
    // Last of the changes, once the references are moved and the codes copied. If the source is
    // kept, it remains as a record without catalogued references.
    if (i.dzestAvotu)
        Izpildit(c, QStringLiteral("DELETE FROM %1 WHERE ISN = :NO").arg(QString::fromLatin1(d.tabula)),
                 {{"NO", no}});
    // The recount held back by `summas` belongs to the same save, so it has to run before the
    // commit.
    summas.Aprekinat();
    save.commit();
    // a goods merge wrote the sums of the two items alone; the other kinds' moved headers rewrote
    // the ledger of whatever they hold
    if (v == ApvienosanasVeids::Prece)
        velak.salocit(std::vector<int>{no, uz});
    else
        velak.salocit();
}

// Each item is saved by its own Apvienot call, so if the third of five fails, the first two stay
// merged. The return value counts the merges carried out, not the length of the list.
int ApvienotPreces(db::Connection& c, db::Connection& zurnals, const Lietotajs& l,
                   const std::vector<int>& preces, int uz, const ApvienosanasIestatijumi& i,
                   ui::IProgress& progress) {
    // Apvienot checks these again for each item, but here they also stop a user before the lock is
    // taken and when the list holds nothing to merge.
    PrasitTiesibas(l, RakstitajaVeids::Apvienosana, Darbiba::Labot);
    if (i.dzestAvotu) PrasitTiesibas(l, RakstitajaVeids::Apvienosana, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    DarbaSledzene slegs(c, lietotajs, DarbaVeidi::Apvienosana, DarbaNosaukums(ApvienosanasVeids::Prece),
                        true);
    KustibuSummasSalocitVelak velak(c);
    int n = 0;
    for (size_t k = 0; k < preces.size(); ++k) {
        progress.rows(int(k), int(preces.size()));
        const int p = preces[k];
        // The target may be in the list, as when a whole group is passed; it is skipped, and so
        // are the system goods and empty keys. From 1, 7 and 9 with target 7 only 9 is merged, and
        // the result is 1.
        if (p == uz || p <= 1) continue;
        Apvienot(c, zurnals, l, ApvienosanasVeids::Prece, p, uz, i);
        ++n;
    }
    progress.rows(int(preces.size()), int(preces.size()));
    // The target took over the movements, so its sums need folding along with those of the listed
    // goods.
    std::vector<int> rakstitas = preces;
    rakstitas.push_back(uz);
    velak.salocit(rakstitas);
    return n;
}

// Finds goods sharing a second article code, the largest groups first. Inside a group the highest
// price leads and equal prices go by key: key 8 at 5.00, key 12 at 7.50 and key 3 at 5.00 come out
// as 12, 3, 8. Empty and blank codes form no group.
std::vector<std::vector<int>> VienadiOtrieArtikuli(db::Connection& c) {
    std::vector<std::vector<int>> r;
    QStringList grupas;
    {
        db::Query q(c, QStringLiteral("SELECT ARTIKULS2 FROM N_KLPREC WHERE ARTIKULS2 IS NOT NULL AND "
                                      "TRIM(ARTIKULS2) <> '' GROUP BY ARTIKULS2 HAVING COUNT(*) > 1 ORDER BY "
                                      "COUNT(*) DESCENDING, ARTIKULS2"));
        for (q.open(); !q.eof(); q.next())
            grupas << q.field(0).asString();
    }
    for (const QString& g : grupas) {
        std::vector<int> preces;
        db::Query q(c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ARTIKULS2 = :A ORDER BY PARDCENA1 "
                                      "DESCENDING, ISN"));
        q.setParams({{"A", g}});
        for (q.open(); !q.eof(); q.next())
            preces.push_back(q.field(0).asInt());
        // the system goods is never merged into another: it heads its group whatever its price
        const auto sist = std::find(preces.begin(), preces.end(), 1);
        // Moves key 1 to the front and shifts those before it by one, keeping their order: 12, 3,
        // 1, 8 becomes 1, 12, 3, 8.
        if (sist != preces.end()) std::rotate(preces.begin(), sist, sist + 1);
        r.push_back(std::move(preces));
    }
    return r;
}

// Every reference condition is added as AND NOT EXISTS, so one row in one catalogued table is
// enough to keep a record off the list. `ariSpecCenas` has an effect for clients only: their
// special prices then do not hold them back. Key 1 is never listed.
std::vector<int> Neatsauktie(db::Connection& c, ApvienosanasVeids v, bool ariSpecCenas) {
    QString sql = QStringLiteral("SELECT M.ISN FROM %1 M WHERE M.ISN > 1").arg(MetaTabula(v));
    // An opening balance lives in the client record itself, where no reference condition would see
    // it; an empty one counts as 0.
    if (v == ApvienosanasVeids::Klients) sql += QStringLiteral(" AND COALESCE(M.SAKATLSUM, 0) = 0");
    for (const QString& n :
         Nosacijumi(c, v, QStringLiteral("M.ISN"), !(v == ApvienosanasVeids::Klients && ariSpecCenas)))
        sql += QStringLiteral(" AND NOT ") + n;
    sql += QStringLiteral(" ORDER BY M.ISN");
    std::vector<int> r;
    db::Query q(c, sql);
    for (q.open(); !q.eof(); q.next())
        r.push_back(q.field(0).asInt());
    return r;
}

// One log entry covers the whole run, and one commit ends it, so an error on a late record brings
// back those deleted before it.
int DzestNeatsauktos(db::Connection& c, db::Connection& zurnals, const Lietotajs& l, ApvienosanasVeids v,
                     bool ariSpecCenas, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Apvienosana, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    InsertOperacija(zurnals, lietotajs, QStringLiteral("D"), QString(), MetaTabula(v), core::today(), 0,
                    QStringLiteral("Visi tukšie"));
    db::SaveScope save(c);
    const std::vector<int> kandidati = Neatsauktie(c, v, ariSpecCenas);
    int n = 0;
    for (size_t k = 0; k < kandidati.size(); ++k) {
        progress.rows(int(k), int(kandidati.size()));
        const db::Params p{{"ISN", kandidati[k]}};
        // The search passed over these prices, so they have to go before the client does. The flag
        // condition keeps the prices of a department that happens to have the same number.
        if (v == ApvienosanasVeids::Klients && ariSpecCenas)
            Izpildit(c,
                     QStringLiteral("DELETE FROM O_SPECCENAS WHERE ISKLIENT = :ISN AND ") +
                         QString::fromLatin1(kKlientaCena),
                     p);
        DzestAtvasinatas(c, v, p);
        db::Query q(c, QStringLiteral("DELETE FROM %1 WHERE ISN = :ISN").arg(MetaTabula(v)));
        q.setParams(p);
        q.exec();
        // Counts rows really deleted, not candidates tried.
        n += q.rowsAffected();
    }
    progress.rows(int(kandidati.size()), int(kandidati.size()));
    save.commit();
    return n;
}

// Candidates are goods known only from zero-quantity lines, in an AUTO waybill or a stock-taking
// act, with no return, transfer, sale or receipt by a waybill of another number. That is a first
// sieve; the full catalogue is checked for each item only after its leftovers are gone. The list
// is read to its end before the first delete.
int DzestNeaktivasPreces(db::Connection& c, db::Connection& zurnals, const Lietotajs& l,
                         ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Apvienosana, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    InsertOperacija(zurnals, lietotajs, QStringLiteral("D"), QString(), QStringLiteral("N_KLPREC"),
                    core::today(), 0, QStringLiteral("Dzēst neaktīvās zovade"));
    std::vector<std::pair<int, QString>> kandidati;
    {
        db::Query q(
            c,
            QStringLiteral(
                "SELECT K.ISN, K.GNOS FROM N_KLPREC K WHERE K.ISN > 1 AND (EXISTS (SELECT 1 FROM O_PRECE L "
                "JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE L.ISPRECE = K.ISN AND L.DAUDZUMS = 0 AND "
                "H.NR_PAVADZ = 'AUTO') OR EXISTS (SELECT 1 FROM O_PRATL_PRC L WHERE L.ISPRECE = K.ISN AND "
                "L.DAUDZUMS = 0)) AND NOT EXISTS (SELECT 1 FROM O_ATGPRC L WHERE L.ISPRECE = K.ISN) AND "
                "NOT EXISTS (SELECT 1 FROM O_PARPRC L WHERE L.ISPRECE = K.ISN) AND NOT EXISTS (SELECT 1 "
                "FROM O_PRCOUT L WHERE L.ISPRECE = K.ISN) AND NOT EXISTS (SELECT 1 FROM O_PRECE L JOIN "
                "O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE L.ISPRECE = K.ISN AND H.NR_PAVADZ <> 'AUTO') "
                "ORDER BY K.ISN"));
        for (q.open(); !q.eof(); q.next())
            kandidati.emplace_back(q.field(0).asInt(), q.field(1).asString().trimmed());
    }
    // Built once for all items, since the column lookups behind it cost a query each. The
    // conditions are joined by OR, so a row comes back as soon as one reference is left.
    const QString atsauce =
        QStringLiteral("SELECT 1 FROM N_KLPREC M WHERE M.ISN = :ISN AND (") +
        Nosacijumi(c, ApvienosanasVeids::Prece, QStringLiteral("M.ISN")).join(QStringLiteral(" OR ")) +
        QLatin1Char(')');
    int n = 0;
    for (size_t k = 0; k < kandidati.size(); ++k) {
        progress.rows(int(k), int(kandidati.size()));
        progress.line(QStringLiteral("Izdzēsti %1, Ieraksts %2/%3 %4")
                          .arg(n)
                          .arg(k + 1)
                          .arg(kandidati.size())
                          .arg(kandidati[k].second),
                      k > 0);
        const db::Params p{{"ISN", kandidati[k].first}};
        // Each item has its own scope: skipping it before the commit undoes the deletes just made
        // for it and leaves the items finished earlier deleted.
        db::SaveScope save(c);
        // The leftovers are removed before the reference check because they would count as
        // references themselves. Stock-taking lines go only with a zero quantity, so an item once
        // counted at 4 pieces keeps that line and is then skipped. Receipt lines can all go, as
        // the candidate query admits no waybill numbered other than AUTO.
        for (const char* sql :
             {"DELETE FROM O_TEKATLIK WHERE ISPRECE = :ISN", "DELETE FROM O_MINIMUMI WHERE ISPRECE = :ISN",
              "DELETE FROM O_PRATL_PRC WHERE ISPRECE = :ISN AND DAUDZUMS = 0",
              "DELETE FROM O_PRECE WHERE ISPRECE = :ISN", "DELETE FROM O_PASPRC WHERE ISPRECE = :ISN"})
            Izpildit(c, QString::fromLatin1(sql), p);
        // still referred to (a counted line, a special price): the item and its leftovers stay
        if (db::scalar<int>(c, atsauce, p) > 0) continue;
        DzestAtvasinatas(c, ApvienosanasVeids::Prece, p);
        Izpildit(c, QStringLiteral("DELETE FROM N_KLPREC WHERE ISN = :ISN"), p);
        save.commit();
        // Written after the commit, so a skipped item gets no entry of its own.
        InsertOperacija(zurnals, lietotajs, QStringLiteral("D"), QString(), QStringLiteral("N_KLPREC"),
                        core::today(), kandidati[k].first,
                        QStringLiteral("Dzēst neaktīvās zovade-") + kandidati[k].second);
        ++n;
    }
    progress.rows(int(kandidati.size()), int(kandidati.size()));
    return n;
}

// The given day itself is kept: the bound is its midnight and the comparison is strict, so with 1
// March an order of the last day of February goes and one of 1 March stays.
int DzestVecosPasutijumus(db::Connection& c, db::Connection& zurnals, const Lietotajs& l, const QDate& lidz) {
    PrasitTiesibas(l, RakstitajaVeids::Apvienosana, Darbiba::Dzest);
    const QString& lietotajs = l.LietotajaVards;
    InsertOperacija(zurnals, lietotajs, QStringLiteral("D"), QString(), QStringLiteral("O_PASPAV"),
                    core::today(), 0,
                    QStringLiteral("Dzēst pasūtījumus no ") + lidz.toString(QStringLiteral("dd.MM.yyyy")));
    const db::Params p{{"DAT_LIDZ", QDateTime(lidz, QTime(0, 0))}};
    db::SaveScope save(c);
    rakstitaji::SummasVelak summas(c);
    // Lines go first, because they are found through the date of their header.
    Izpildit(
        c,
        QStringLiteral(
            "DELETE FROM O_PASPRC WHERE ISPASPAV IN (SELECT ISN FROM O_PASPAV WHERE DATUMS < :DAT_LIDZ)"),
        p);
    db::Query q(c, QStringLiteral("DELETE FROM O_PASPAV WHERE DATUMS < :DAT_LIDZ"));
    q.setParams(p);
    q.exec();
    // The result counts orders; their lines are not included.
    const int n = q.rowsAffected();
    summas.Aprekinat();
    save.commit();
    return n;
}

// The last day counts in full: the upper bound is midnight of the day after it, compared with
// less-than, so a sale at 23:59 on the 31st is still inside a period ending on the 31st. Receipts
// are judged by DAT_SANEM, the other documents by DATUMS. The join leaves out goods that have no
// stock row at all.
std::vector<PreceBezKustibas> PrecesBezKustibas(db::Connection& c, const QDate& no, const QDate& lidz) {
    const db::Params p{{"DAT_NO", QDateTime(no, QTime(0, 0))},
                       {"DAT_LIDZ", QDateTime(lidz.addDays(1), QTime(0, 0))}};
    db::Query q(
        c,
        QStringLiteral(
            "SELECT K.ISN, K.ARTIKULS, K.GNOS, SUM(T.ATLIKUMS) FROM N_KLPREC K JOIN O_TEKATLIK T ON "
            "T.ISPRECE = K.ISN WHERE NOT EXISTS (SELECT 1 FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
            "L.ISPAVADZ WHERE L.ISPRECE = K.ISN AND H.DAT_SANEM >= :DAT_NO AND H.DAT_SANEM < :DAT_LIDZ) AND "
            "NOT "
            "EXISTS (SELECT 1 FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE L.ISPRECE = "
            "K.ISN AND H.DATUMS >= :DAT_NO AND H.DATUMS < :DAT_LIDZ) AND NOT EXISTS (SELECT 1 FROM O_ATGPRC "
            "L "
            "JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE L.ISPRECE = K.ISN AND H.DATUMS >= :DAT_NO "
            "AND H.DATUMS < :DAT_LIDZ) AND NOT EXISTS (SELECT 1 FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
            "L.ISPAVOUT WHERE L.ISPRECE = K.ISN AND H.DATUMS >= :DAT_NO AND H.DATUMS < :DAT_LIDZ) GROUP BY "
            "K.ISN, K.ARTIKULS, K.GNOS ORDER BY K.ARTIKULS, K.GNOS"));
    q.setParams(p);
    std::vector<PreceBezKustibas> r;
    for (q.open(); !q.eof(); q.next()) {
        const double a = q.field(3).asDouble();
        // The stock is summed over departments as a floating-point number, so a remainder below
        // 0.005 either way passes for none: 0.004 is listed, 0.01 is not.
        if (std::abs(a) < 0.005)
            r.push_back(
                {q.field(0).asInt(), q.field(1).asString().trimmed(), q.field(2).asString().trimmed(), a});
    }
    return r;
}

#include "common/atlase/AtlasesNosacijumi.h"

// Returns the goods matching the goods, group and additional-group parts of a selection. With all
// five parts empty the list is empty too, not the whole table, so an unset selection cannot spread
// to all goods.
std::vector<int> AtlasitasPreces(db::Connection& c, const TAtlasesRezultati& a, bool* ir) {
    db::Condition n;
    for (const db::Condition* k :
         {&a.PreceIsnWhere, &a.PrGrupaWhere, &a.PapGrupa1Where, &a.PapGrupa2Where, &a.PapGrupa3Where})
        if (!k->isEmpty()) n.add(*k);
    // Tells the two empty results apart: false means nothing was selected by, true with an empty
    // list means no goods matched. The pointer may be null when the caller does not need this.
    if (ir) *ir = !n.isEmpty();
    std::vector<int> r;
    if (n.isEmpty()) return r;
    db::ColumnList kolonnas;
    for (const char* k : {"N_KLPREC.ISN", "ISPRGRUPA", "N_KLPREC.ISPAPILDGRUP1", "N_KLPREC.ISPAPILDGRUP2",
                          "N_KLPREC.ISPAPILDGRUP3"})
        kolonnas.add(QString::fromLatin1(k));
    // The fixed condition keeps the system goods out and gives the appended AND part something to
    // follow. The values are bound separately, after the query has been made from the text.
    db::Query q(c, QStringLiteral("SELECT N_KLPREC.ISN FROM N_KLPREC WHERE N_KLPREC.ISN > 1") +
                       n.andSql(kolonnas) + QStringLiteral(" ORDER BY N_KLPREC.ISN"));
    n.bind(q);
    for (q.open(); !q.eof(); q.next())
        r.push_back(q.field(0).asInt());
    return r;
}
