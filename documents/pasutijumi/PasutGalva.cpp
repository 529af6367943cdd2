/*
 * Carries an order header in O_PASPAV from creation through checking to storage, along with its
 * lines in O_PASPRC, and also deletes orders and edits them in bulk. A new header gets its
 * defaults and number from PasutJaunaGalva, must pass PasutGalvasKontrole, and is then posted by
 * PasutSaglabatGalvu. For an existing order the caller takes PasutVecaGalvaNo before any field is
 * edited, because the save compares against it. PasutAtmina links one order to the next: the save
 * puts the last used values there, the next new header starts from them, and creation and checking
 * both draw on its running number. Functions that write to the database check the user's rights
 * first.
 */
#include "documents/pasutijumi/PasutGalva.h"
#include "common/aprekini/KlientaBilance.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/numbering/SakumaNumurs.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "platform/core/Clock.h"
#include "platform/core/Rounding.h"
#include "platform/db/Condition.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <QUrl>
#include <algorithm>
#include <tuple>

namespace {

// Spaces around the stored letter are ignored; any text other than a capital T counts as not set.
bool pgKarogs(const db::DataField& f) {
    return f.asString().trimmed() == QLatin1String("T");
}

// A date-time value that holds a date (day numbers above 0).
bool pgIrDatums(const db::DataField& f) {
    // Day zero is 30.12.1899, which is also the date a bare time carries, so 31.12.1899 is the
    // first day accepted.
    return !f.isNull() && f.asDateTime().isValid() && f.asDate() > QDate(1899, 12, 30);
}

// The settings switches the order header reads.
struct PgIestatijumi {
    // blokDienas lets orders on blocked days be saved and deleted; nejautat replaces a repeated
    // number without asking.
    bool blokDienas = false, nejautat = false;
};
PgIestatijumi pgIestatijumi(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT LAUTPASUTBLOKDAT, PASUTNR_NEJAUT FROM N_ISI2"));
    q.open();
    // Without a settings row both switches stay off, the stricter choice: blocked days hold and
    // the user is asked.
    if (q.eof()) return {};
    return {q.field(0).asString().trimmed() == u"T", q.field(1).asString().trimmed() == u"T"};
}

// "10:00:00", "9:30" and the like as a time; invalid for anything else.
QTime pgLaiks(const QString& teksts) {
    const QString t = teksts.trimmed();
    // The whole text has to match a format, so "9:30" fails the first and is taken by the second,
    // while "25:00" fails both.
    for (const char* f : {"H:mm:ss", "H:mm"}) {
        const QTime l = QTime::fromString(t, QString::fromLatin1(f));
        if (l.isValid()) return l;
    }
    return {};
}

// Tells whether another order already carries this number. A new order passes isn 0, having no
// stored row of its own to leave out.
bool pgCitsArNumuru(db::Connection& c, const QString& numurs, int isn) {
    return db::scalar<int>(
               c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV WHERE NR_PAVADZ = :NR AND ISN <> :ISN"),
               {{"NR", numurs}, {"ISN", isn}}) > 0;
}

// An order's number and date for its log rows; false when there is no such order.
std::tuple<bool, QString, QDate> pgNumursDatums(db::Connection& c, int isn) {
    // A caller that deletes the order has to read these first, as the row is gone afterwards.
    db::Query h(c, QStringLiteral("SELECT NR_PAVADZ, DATUMS FROM O_PASPAV WHERE ISN = :ISN"));
    h.setParam(u"ISN", isn);
    h.open();
    if (h.eof()) return {false, {}, {}};
    return {true, h.field(0).asString(), h.field(1).asDate()};
}

// The returned function keeps a reference to the data set, which must outlive it. A column the set
// lacks gives no value at all, which stays distinct from a column holding null.
LaukuVertibas pgVertibas(db::DataSet& g) {
    return [&g](const QString& k) {
        return g.fieldIndex(k) < 0 ? std::optional<db::Value>()
                                   : std::optional<db::Value>(g.field(k).value());
    };
}

} // namespace

// Snapshot of the fields whose change has consequences in PasutSaglabatGalvu. Taken after editing
// has begun to alter them, it would hide the change, and neither the lines nor the customer notice
// would follow.
PasutVecaGalva PasutVecaGalvaNo(db::DataSet& g) {
    return {g.field(u"PIECENOJ").asDouble(), g.field(u"DAT_PIEGADE").asDateTime(),
            g.field(u"ATKR_FLAG").asInt()};
}

// "41" gives 42. A text such as "A-41", an empty one or the greatest int, which has no successor,
// gives back tagadejais.
int PasutNakamaisNumurs(const QString& numurs, int tagadejais) {
    bool ok = false;
    const int n = numurs.trimmed().toInt(&ok);
    return ok && n < std::numeric_limits<int>::max() ? n + 1 : tagadejais;
}

// Takes the next number from the department's own counter. It is used up here, before the order is
// posted, and nothing gives it back when the order is abandoned, so gaps in the sequence are
// normal.
PasutNodalasNumurs PasutNemtNodalasNumuru(db::Connection& c, const Lietotajs& l, int nodala) {
    PrasitTiesibas(l, RakstitajaVeids::Pasutijumi, Darbiba::Jauns);
    PasutNodalasNumurs r;
    // The block can be run again: each pass sets the fields of r anew, so no result of an earlier
    // attempt survives.
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        // One UPDATE advances the counter and returns its old value, leaving no gap between
        // reading and writing in which another workstation could take the same number. With "41"
        // stored, 41 is returned and 42 remains.
        db::SaveScope save(c);
        // the counter advances only when it is a whole number; the old value comes back either way
        db::Query q(c,
                    QStringLiteral("UPDATE N_DEPART SET PASUTPZNR_1 = CASE WHEN TRIM(PASUTPZNR_1) SIMILAR TO "
                                   "'[0-9]{1,9}' AND CAST(TRIM(PASUTPZNR_1) AS INTEGER) < 2147483647 THEN "
                                   "CAST(CAST(CAST(TRIM(PASUTPZNR_1) AS INTEGER) + 1 AS INTEGER) AS "
                                   "VARCHAR(30)) ELSE PASUTPZNR_1 END "
                                   "WHERE ISN = :ISN RETURNING OLD.PASUTPZNR_1, PASUTPZSERIJA_1"));
        q.setParam(u"ISN", nodala);
        q.exec();
        const QString vecais = q.field(0).asString().trimmed();
        r.serija = q.field(1).asString();
        q.close();
        save.commit();
        // An empty counter means the department does not number its own orders. The series is
        // dropped too, and with kluda unset PasutJaunaGalva goes on to the register's numbering.
        if (vecais.isEmpty()) {
            r = {};
            return;
        }
        bool ok = false;
        const int n = vecais.toInt(&ok);
        // "12A" or "-3" raises kluda and leaves the number empty, but the series read above is
        // kept for the header.
        r.kluda = !ok || n < 0 || n == std::numeric_limits<int>::max();
        r.numurs = r.kluda ? QString() : QString::number(n);
    });
    return r;
}

// Copies the department's reverse VAT setting into a new order only; a stored order keeps what it
// has. ISNODALA must be set before the call, and departments up to 1 leave the field untouched.
void PasutIestatitPVNReverss(db::DataSet& g) {
    if (g.state() != db::DataSet::State::Insert) return;
    const int nodala = g.field(u"ISNODALA").asInt();
    if (nodala <= 1) return;
    g.field(u"PVN_REVERSS")
        .setValue(db::scalar<QString>(*g.connection(),
                                      QStringLiteral("SELECT PVN_REVERSS FROM N_DEPART WHERE ISN = :ISN"),
                                      {{"ISN", nodala}}));
}

// Opens a new header and fills it without posting. With rezims 2 the number comes from the
// department's counter, otherwise from the register. Returns true when the department's counter
// could not be used, so the user has to type a number.
bool PasutJaunaGalva(db::DataSet& g, const Lietotajs& l, PasutAtmina& a, int rezims) {
    db::Connection& c = *g.connection();
    g.append();
    g.field(u"PIEGADPIRCEJS").setValue(1);
    g.field(u"ISAGENTS").setValue(a.LastIsAgents);
    g.field(u"ISNODALA").setValue(a.LastIsNodala);
    // Has to follow the setting of ISNODALA, which it reads.
    PasutIestatitPVNReverss(g);
    g.field(u"ISMASINA").setValue(a.LastIsMasina);
    g.field(u"ISAPMAKSVEIDS").setValue(1);
    g.field(u"SORTIM_PIEGAD").setValue(QStringLiteral("F"));
    g.field(u"APMAKS_SUM").setValue(0.0);
    g.field(u"REKVIZITIFROM").setValue(db::scalarValue(c, QStringLiteral("SELECT IZRBANK_NR FROM N_ISI2")));
    // Entry continues on the date of the last new order saved; today is used only when none is
    // remembered.
    const QDate datums = a.LastDatums.isValid() ? a.LastDatums.date() : core::today();
    g.field(u"DATUMS").setValue(QDateTime(datums, QTime(0, 0)));
    QDateTime piegade = a.LastDatPiegade;
    // Without a remembered delivery the term is the next day at midnight: an order of 31.03 gets
    // 01.04 00:00.
    if (!piegade.isValid() || piegade.date() <= QDate(1899, 12, 30))
        piegade = QDateTime(datums.addDays(1), QTime(0, 0));
    g.field(u"DAT_PIEGADE").setValue(piegade);
    g.field(u"DAT_PIEGADE0").setValue(piegade);

    bool kluda = false;
    PasutNodalasNumurs n;
    if (rezims == 2) n = PasutNemtNodalasNumuru(c, l, a.LastIsNodala);
    // Tested before the number, because a faulty counter and an absent one both leave it empty,
    // and only the absent one may fall through to the register. The empty number set here is what
    // PasutGalvasKontrole stops with code 7.
    if (n.kluda) {
        // a counter that is not a whole number gives no number: the save asks for one
        kluda = true;
        g.field(u"NR_PAVADZ").setValue(QString());
        g.field(u"PZ_SERIJA").setValue(n.serija);
    } else if (!n.numurs.isEmpty()) {
        g.field(u"NR_PAVADZ").setValue(n.numurs);
        g.field(u"PZ_SERIJA").setValue(n.serija);
    } else {
        // a workstation that never numbered an order goes on after the register's greatest number
        const SakumaNumurs sakums = RegistraSakumaNumurs(c, NumuretaTabula::Pasutijums, a.TekPZNr, a.Serija);
        a.TekPZNr = sakums.Skaititajs;
        g.field(u"NR_PAVADZ")
            .setValue(RegistraNumurs(c, NumuretaTabula::Pasutijums, a.TekPZNr, sakums.Serija));
        // TekPZNr holds the next number to try: at 57 this header is numbered from 57 and 58 is
        // left for the next one.
        ++a.TekPZNr;
        g.field(u"PZ_SERIJA").setValue(sakums.Serija);
    }
    g.field(u"DARIJUMAVEIDS").setValue(a.DarijumaVeids);
    return kluda;
}

// Runs the checks in order and returns the first failure, or an empty result when all pass. It
// also changes the record: missing delivery dates are filled and a repeated number may be
// replaced. When the user declines to go on, the result has a code but no text, as the question
// was already shown.
PasutKluda PasutGalvasKontrole(db::DataSet& g, PasutAtmina& a, const PasutKontrolesVide& v) {
    db::Connection& c = *g.connection();
    // Fields are written only while the record is being edited or inserted; otherwise it is just
    // checked.
    const bool var = g.editing();
    const bool jauna = g.state() == db::DataSet::State::Insert;
    const int isn = jauna ? 0 : g.field(u"ISN").asInt();
    // Without a callback the answer is no: the debt and same-day questions then stop the save,
    // while a repeated number stays as it is.
    const auto jautat = [&v](const PasutJautajums& j) { return v.jautat && v.jautat(j); };

    if (!pgIrDatums(g.field(u"DATUMS")))
        return {2, "Pasutijumi", "btSaveClick2", "Nav ievadīts pasūtījuma datums !!!", "edDatums"};
    const QDateTime datums = g.field(u"DATUMS").asDateTime();
    // The bound itself is refused as well, so 02.01.1900 is the first date to pass.
    if (datums.date() <= QDate(1900, 1, 1))
        return {3, "Parcenosana", "BtSaveClick1", "Datums nevar būt mazāks par 01.01.1900 !!!", "edDatums"};
    // Filled before the comparison below, which needs a real delivery date; the order's time of
    // day is kept.
    if (!pgIrDatums(g.field(u"DAT_PIEGADE")) && var)
        g.field(u"DAT_PIEGADE").setValue(QDateTime(datums.date().addDays(1), datums.time()));
    // Time of day counts here. Delivery at the very moment of the order is allowed.
    if (g.field(u"DAT_PIEGADE").asDateTime() < datums)
        return {5, "Pasutijumi", "btSaveClick3", "Termiņš nedrīkst būt pirms pasūtījuma datuma !!!",
                "dtDatPiegade"};
    if (!pgIrDatums(g.field(u"DAT_PIEGADE0")) && var)
        g.field(u"DAT_PIEGADE0").setValue(g.field(u"DAT_PIEGADE").value());
    if (g.field(u"NR_PAVADZ").asString().trimmed().isEmpty())
        return {7, "Pasutijumi", "btSaveClick4", "Nav ievadīts pasūtījuma numurs !!!", "NR_PAVADZ"};
    const int klients = g.field(u"ISKLIENT").asInt();
    if (klients == 0)
        return {8, "IzrakstitVisu", "btIzrakstitClick1", "Nav izvēlēts klients !!!", "BtPiegadatajs"};
    const int nodala = g.field(u"ISNODALA").asInt();
    if (nodala == 0)
        return {9, "Parcenosana", "BtSaveClick3", "Nav ievadīta nodaļa/noliktava !!!", "BtNodala"};
    if (g.field(u"ISAGENTS").asInt() == 0)
        return {10, "PasutPiegArStatistiku", "btNewPasutClick1", "Nav ievadīts aģents !!!", "BtAgents"};
    // PasutNonemtBloku clears this flag; until then the order cannot be saved.
    if (pgKarogs(g.field(u"PZ_BLOK")))
        return {11, "Pasutijumi", "btSaveClick5", "Pasūtījums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};

    db::Query k(c, QStringLiteral("SELECT PIEGADAT, PIRCEJS, MAXPARADS, NELAUT_IZRAKSTIT FROM N_KLIENT "
                                  "WHERE ISN = :ISN"));
    k.setParam(u"ISN", klients);
    k.open();
    // A customer that is not found has no flags and, below, a debt limit of 0, so the customer
    // checks do not stop the order.
    const auto kKarogs = [&k](const char16_t* kol) {
        return !k.eof() && k.field(kol).asString().trimmed() == u"T";
    };
    const bool piegadatajs = kKarogs(u"PIEGADAT"), pircejs = kKarogs(u"PIRCEJS"),
               bloketsKlients = kKarogs(u"NELAUT_IZRAKSTIT");
    const double maxParads = k.eof() ? 0.0 : k.field(u"MAXPARADS").asDouble();
    k.close();
    // 1 is an order to a supplier, 2 an order from a buyer and 3 a move to another department,
    // which also needs a target department further down.
    const int veids = g.field(u"PIEGADPIRCEJS").asInt();
    if (piegadatajs && veids == 2)
        return {12, "Pasutijumi", "btSaveClick6", "Piegādātājs nevar saņemt pasūtījumu NO PIRCĒJA !!!",
                "GrPiegadPircejs"};
    if (pircejs && veids == 1)
        return {13, "PasutPiegNoMinimuma", "btNewPasutClick1",
                "Pircējs nevar izdarīt pasūtījumu PIEGĀDĀTĀJAM !!!", "GrPiegadPircejs"};
    const PgIestatijumi ie = pgIestatijumi(c);
    if (!DienaNavBloketa(*g.connection(), datums.date()) && !ie.blokDienas)
        return {14, "Parcenosana", "BtEditClick", "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!", {}};
    if (!IrSaraksta(v.lietotajaNodalas, nodala))
        return {15, "Parcenosana", "BtSaveClick6", "Jums ir aizliegts strādāt ar šo nodaļu !!!", "BtNodala"};
    if (veids == 3 && g.field(u"ISNODALAUZ").asInt() == 0)
        return {16, "o_parpav", "MakePavadzKontrole4", "Nav izvēlēta nodaļa UZ kurieni pārvieto !!!",
                "btNodalaUz"};
    // A limit of zero means no limit, and the balance is then not calculated at all. With a limit
    // of 100.00, a balance of 100.00 passes quietly and 100.01 brings up the question.
    if (maxParads > 0.001) {
        const double bilance = KlientaBilance(c, klients, false, false, db::Condition(), datums);
        // compared in cents: a balance equal to the limit is no excess
        if (core::moneyCents(bilance) > core::moneyCents(maxParads) &&
            !jautat(
                {17,
                 {},
                 {},
                 QStringLiteral("Klients pārsniedzis maksimālo parāda summu. %1 Vai saglabāt pasūtījumu ?")
                     .arg(QString::asprintf("%10.2f", core::roundMoney(maxParads)))}))
            return {17, {}, {}, {}, {}};
    }
    if (bloketsKlients)
        return {18, "Pasutijumi", "btSaveClick9",
                "Uz doto klientu nav tiesības veikt pasūtījumus (klients bloķēts) !!!", "BtPiegadatajs"};

    const int strv = g.field(u"ISKLSTRV").asInt();
    {
        db::Params p{{"K", klients}, {"D", datums}, {"ISN", isn}};
        QString sql = QStringLiteral(
            "SELECT FIRST 1 ISN FROM O_PASPAV WHERE ISKLIENT = :K AND DATUMS = :D AND ISN <> :ISN");
        // A unit above 1 narrows the search: an order for unit 7 does not count as a repeat for
        // unit 5. With 0 or 1 any order of the customer with the same date counts.
        if (strv > 1) {
            sql += QStringLiteral(" AND ISKLSTRV = :ISKLSTRV");
            p.set("ISKLSTRV", strv);
        }
        if (db::scalar<int>(c, sql, p) > 0 &&
            !jautat({19, "Pasutijumi", "btSaveClickQ1",
                     "Uz šo klientu jau saņemt pasūtījums.\n Vai vēlaties saņemt vēlreiz ?"}))
            return {19, {}, {}, {}, {}};
    }
    // Unlike the other questions, a no here does not stop the save: the repeated number is kept
    // and the checks go on.
    if (pgCitsArNumuru(c, g.field(u"NR_PAVADZ").asString(), isn) &&
        (ie.nejautat ||
         jautat({20, "Pasutijumi", "btSaveClickQ2", "Atkārtojas pasūtījuma numurs !!!\nVai dot nākošo ?"}))) {
        QString numurs;
        // Tries numbers until a free one turns up, moving the counter past the taken ones too.
        // From 57, with 57 and 58 in use, the order gets 59 and the counter stands at 60.
        do {
            numurs = QString::number(a.TekPZNr);
            ++a.TekPZNr;
        } while (pgCitsArNumuru(c, numurs, isn));
        if (var) g.field(u"NR_PAVADZ").setValue(numurs);
    }
    // The order day and the ordering deadline bind new orders only, so a stored order can still be
    // corrected later.
    if (jauna) {
        db::Query s(
            c, QStringLiteral("SELECT ORDER_1, ORDER_2, ORDER_3, ORDER_4, ORDER_5, ORDER_6, ORDER_7 FROM "
                              "N_KL_STRV WHERE ISN = :ISN"));
        s.setParam(u"ISN", strv);
        s.open();
        if (!s.eof()) {
            // When no weekday is marked, the customer may order on any day; the marks restrict
            // only once at least one is set.
            bool kads = false;
            for (int i = 0; i < 7; ++i)
                kads = kads || s.field(i).asString().trimmed() == u"T";
            // dayOfWeek runs from 1 for Monday to 7 for Sunday, while the columns count from 0: a
            // Wednesday gives 3 and reads index 2, ORDER_3.
            if (kads && s.field(datums.date().dayOfWeek() - 1).asString().trimmed() != u"T")
                return {21,
                        "Pasutijumi",
                        "btSaveClick10",
                        "Šī nav klienta pasūtījuma diena (iestādīts struktūrvienībās) !!!",
                        {}};
        }
        s.close();
        // Deadlines apply only in departments with this flag set.
        if (db::scalar<QString>(c, QStringLiteral("SELECT SORTIMENTS FROM N_DEPART WHERE ISN = :ISN"),
                                {{"ISN", nodala}})
                .trimmed() == u"T") {
            // The caller may supply the clock, which lets the deadline be checked against a chosen
            // time.
            const QTime tagad = v.pulkstenis ? v.pulkstenis() : QTime::currentTime();
            db::Query gr(c, QStringLiteral("SELECT PASUT_LAIKS FROM N_KLPASGRAF WHERE ISKLIENT = :K AND "
                                           "NODALAS CONTAINING :NODALA"));
            gr.setParam(u"K", klients);
            // The bars keep whole numbers apart: "|5|" is found in "|5|12|" but not in "|15|25|".
            gr.setParam(u"NODALA", QStringLiteral("|%1|").arg(nodala));
            // compared as times; a text that is no time takes no part
            for (gr.open(); !gr.eof(); gr.next()) {
                const QTime l = pgLaiks(gr.field(0).asString());
                // One passed deadline is enough: at 10:01 a row with 10:00 refuses the order even
                // if another row says 14:00.
                if (l.isValid() && l < tagad)
                    return {22, "Pasutijumi", "btSaveClick11", "Pasūtījuma termiņš ir nokavēts !!!", {}};
            }
        }
    }
    return {};
}

// Builds one mailto link for each address that is not blank; nothing is sent here. Subject and
// body are percent-encoded so that spaces, line breaks and Latvian letters survive in the link.
QStringList PasutTerminaSaites(const QStringList& adreses, const QString& numurs, const QDate& vecais,
                               const QDate& jaunais) {
    const QString dd = QStringLiteral("dd.MM.yyyy");
    const QByteArray temats = QUrl::toPercentEncoding(QStringLiteral("Pasūtījuma termiņa maiņa "));
    const QByteArray teksts = QUrl::toPercentEncoding(
        QStringLiteral("Pasūtījuma Nr ") + numurs + QStringLiteral(" piegādes termiņa maiņa no ") +
        vecais.toString(dd) + QStringLiteral("\n uz ") + jaunais.toString(dd));
    QStringList l;
    // The pieces are joined with + because arg() would take encoded sequences such as %20 for its
    // own place markers. The @ is left unencoded to keep the address readable to mail programs.
    for (const QString& a : adreses)
        if (!a.trimmed().isEmpty())
            l << QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(a.trimmed(), "@")) +
                     QStringLiteral("?Subject=") + QString::fromLatin1(temats) + QStringLiteral("&body=") +
                     QString::fromLatin1(teksts);
    return l;
}

// Stores the header and whatever follows from its changes. PasutGalvasKontrole is not called here,
// so the caller must have passed it first. Outside editing nothing happens and the default result
// comes back. Mail links are returned in saites for the caller to open.
PasutSaglabasana PasutSaglabatGalvu(TMainFormDati& sesija, db::DataSet& g, const PasutVecaGalva& veca,
                                    PasutAtmina& a, const QString& lietotajs, const PasutJautat& jautat) {
    PasutSaglabasana r;
    if (!g.editing()) return r;
    db::Connection& c = *g.connection();
    r.jauna = g.state() == db::DataSet::State::Insert;
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi,
                   r.jauna ? Darbiba::Jauns : Darbiba::Labot);
    const auto ja = [&jautat](const PasutJautajums& j) { return jautat && jautat(j); };

    // Remembered for the next new header after edits as well as inserts; the dates, deal kind and
    // series further down are remembered from new orders only.
    a.LastIsNodala = g.field(u"ISNODALA").asInt();
    a.LastIsAgents = g.field(u"ISAGENTS").asInt();
    a.LastIsMasina = g.field(u"ISMASINA").asInt();
    const QDateTime tagad = core::now();
    // An entry date before 09.01.1900 counts as never set. The entry stamp is written once, the
    // edit stamp on each save.
    if (g.field(u"IEVDAT").isNull() || g.field(u"IEVDAT").asDateTime().date() < QDate(1900, 1, 9))
        g.field(u"IEVDAT").setValue(tagad);
    if (g.field(u"IEVKODS").asString().isEmpty()) g.field(u"IEVKODS").setValue(lietotajs);
    g.field(u"EDITDAT").setValue(tagad);
    g.field(u"EDITKODS").setValue(lietotajs);

    const int isn0 = r.jauna ? 0 : g.field(u"ISN").asInt();
    const int statuss = g.field(u"ATKR_FLAG").asInt();
    // Asked only when this edit moves the status to 2: from 1 to 2 asks, while an order that was
    // already at 2 does not ask again. The question stands last so that the other conditions are
    // settled before the user sees it.
    const bool atkrauts =
        !r.jauna && statuss == 2 && statuss != veca.atkrFlag &&
        ja({23, "Pasutijumi", "btSaveClickQ3", "Vai mainīt arī precēm daudzumus uz Atkrauto ?"});
    const double piecenoj = g.field(u"PIECENOJ").asDouble();
    const bool atlaide = !r.jauna && piecenoj != veca.piecenoj;
    const QDateTime piegade = g.field(u"DAT_PIEGADE").asDateTime();
    // The customer is told of a change only if there was a real earlier date; filling in a first
    // one is no change.
    if (!r.jauna && piegade != veca.datPiegade && veca.datPiegade.isValid() &&
        veca.datPiegade.date() > QDate(1899, 12, 30)) {
        db::Query e(c,
                    QStringLiteral("SELECT E_MAIL1, E_MAIL2, E_MAIL3, E_MAIL4, E_MAIL5 FROM N_KL_STRV WHERE "
                                   "ISN = :ISN"));
        e.setParam(u"ISN", g.field(u"ISKLSTRV").asInt());
        e.open();
        QStringList adreses;
        // A missing unit row leaves the list empty, and the question is then not asked.
        for (int i = 0; !e.eof() && i < 5; ++i)
            if (!e.field(i).asString().trimmed().isEmpty()) adreses << e.field(i).asString();
        e.close();
        if (!adreses.isEmpty() && ja({28, "Pasutijumi", "btSaveClickQ4",
                                      "Vai izsūtīt informāciju klientam par pasūtījuma termiņa maiņu ?"}))
            r.saites = PasutTerminaSaites(adreses, g.field(u"NR_PAVADZ").asString(), veca.datPiegade.date(),
                                          piegade.date());
    }
    if (r.jauna) {
        a.LastDatums = g.field(u"DATUMS").asDateTime();
        a.LastDatPiegade = piegade;
        a.DarijumaVeids = g.field(u"DARIJUMAVEIDS").asString();
        // Only orders to a supplier pass on their series, which PasutJaunaGalva later uses for
        // register numbering.
        if (g.field(u"PIEGADPIRCEJS").asInt() == 1) a.Serija = g.field(u"PZ_SERIJA").asString();
    }

    QString izmainas;
    {
        // All questions are answered before this point, so the transaction does not wait on a
        // dialog. The header and its lines are committed together.
        db::SaveScope save(c);
        // Must come before the post, while the table still holds the old values to compare with.
        if (!r.jauna) izmainas = IzmainuSaraksts(sesija, QStringLiteral("O_PASPAV"), isn0, pgVertibas(g));
        g.post();
        // isn0 is 0 for a new order, so the log uses the key read after the post.
        r.isn = g.field(u"ISN").asInt();
        // Sets the delivered quantity of all the order's lines to the approved one and gives them
        // the header's delivery date.
        if (atkrauts) {
            db::Query u(c,
                        QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ = APSTIPRIN_DAUDZ, DAT_PIEGADE = :D "
                                       "WHERE ISPASPAV = :ISPASPAV"));
            u.setParam(u"D", piegade);
            u.setParam(u"ISPASPAV", r.isn);
            u.exec();
        }
        // A changed PIECENOJ goes to all lines without a question and replaces discounts set on
        // single lines.
        if (atlaide) {
            db::Query u(c,
                        QStringLiteral("UPDATE O_PASPRC SET ATLAIDE = :ATLAIDE WHERE ISPASPAV = :ISPASPAV"));
            u.setParam(u"ATLAIDE", piecenoj);
            u.setParam(u"ISPASPAV", r.isn);
            u.exec();
        }
        save.commit();
    }
    const QString numurs = g.field(u"NR_PAVADZ").asString();
    const QDate datums = g.field(u"DATUMS").asDate();
    // Logged after the commit, so a save that fails leaves no log row. "J" marks a new order, "L"
    // an edit with its list of changes.
    if (r.jauna)
        InsertOperacija(sesija, QStringLiteral("J"), numurs, QStringLiteral("O_PASPAV"), datums, r.isn, {});
    else
        InsertOperacijaArIzmainam(sesija, QStringLiteral("L"), numurs, QStringLiteral("O_PASPAV"), datums,
                                  r.isn, {}, izmainas);
    return r;
}

// Tells whether an order may be deleted. PasutDzest does not repeat these checks, so this has to
// be called before it.
PasutKluda PasutDzesanasKontrole(db::Connection& c, int isn) {
    db::Query q(c, QStringLiteral("SELECT DATUMS, APMAKS_SUM, NR_PAVADZ FROM O_PASPAV WHERE ISN = :ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    if (isn <= 0 || q.eof()) return {1, "Parcenosana", "BtDeleteClick1", "Nav datu, ko dzēst !!!", {}};
    const QDate datums = q.field(0).asDate();
    const double samaksats = q.field(1).asDouble();
    const QString numurs = q.field(2).asString();
    q.close();
    if (!DienaNavBloketa(c, datums) && !pgIestatijumi(c).blokDienas)
        return {2, "Parcenosana", "BtDeleteClick12", "Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!", {}};
    // Any amount other than zero blocks the deletion, a negative one included.
    if (samaksats != 0)
        return {3,
                {},
                {},
                QStringLiteral("Pasūtījums Nr") + numurs +
                    QStringLiteral(" ir apmaksāts. Ar apmaksu dzēst nedrīkst !!!"),
                {}};
    return {};
}

// Deletes an order with its lines. A key with no order ends quietly, without a log row.
void PasutDzest(TMainFormDati& sesija, db::Connection& c, int isn) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Dzest);
    const auto [ir, numurs, datums] = pgNumursDatums(c, isn);
    if (!ir) return;
    {
        db::SaveScope save(c);
        // Lines go first, since they point to the header through ISPASPAV; one scope covers both,
        // so neither is left without the other.
        for (const char* sql :
             {"DELETE FROM O_PASPRC WHERE ISPASPAV = :ISN", "DELETE FROM O_PASPAV WHERE ISN = :ISN"}) {
            db::Query d(c, QString::fromLatin1(sql));
            d.setParam(u"ISN", isn);
            d.exec();
        }
        save.commit();
    }
    InsertOperacija(sesija, QStringLiteral("D"), numurs, QStringLiteral("O_PASPAV"), datums, isn, {});
}

// Shares the marked orders out among the chosen agents in turn and returns how many were assigned.
// Orders that already have an agent with a key of 2 or more, and orders without lines, are left
// out.
int PasutDalitAgentiem(TMainFormDati& sesija, db::Connection& c, const QString& agentuSaraksts,
                       const QString& pasutijumuSaraksts) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    const std::vector<qint64> izveleti = db::parseKeyList(agentuSaraksts);
    const std::vector<qint64> atzimeti = db::parseKeyList(pasutijumuSaraksts);
    // An empty list would make an empty IN (), which is not valid SQL.
    if (izveleti.empty() || atzimeti.empty()) return 0;
    std::vector<int> agenti;
    {
        db::Query q(
            c, QStringLiteral("SELECT ISN FROM N_AGENTS WHERE ISN IN (%1)").arg(db::keyListSql(izveleti)));
        for (q.open(); !q.eof(); q.next())
            agenti.push_back(q.field(0).asInt());
    }
    // Also protects the remainder below from a division by zero when none of the chosen agents
    // exists.
    if (agenti.empty()) return 0;
    struct Pasutijums {
        int isn;
        QDate datums;
        QString numurs;
    };
    std::vector<Pasutijums> pasutijumi;
    {
        // Sorting by line count spreads the work: with two agents and orders of 1, 2, 4 and 9
        // lines, the first gets 1 and 4, the second 2 and 9. Equal counts go by key.
        db::Query q(
            c, QStringLiteral("SELECT O_PASPAV.ISN, O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, COUNT(O_PASPRC.ISN) "
                              "SKAITS FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN WHERE "
                              "O_PASPAV.ISN IN (%1) AND COALESCE(O_PASPAV.ISAGENTS, 0) < 2 GROUP BY "
                              "O_PASPAV.ISN, O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ ORDER BY 4, 1")
                   .arg(db::keyListSql(atzimeti)));
        for (q.open(); !q.eof(); q.next())
            pasutijumi.push_back({q.field(0).asInt(), q.field(1).asDate(), q.field(2).asString()});
    }
    for (size_t i = 0; i < pasutijumi.size(); ++i) {
        const Pasutijums& p = pasutijumi[i];
        const int agents = agenti[i % agenti.size()];
        // Each order has its own scope, with its log row written before the commit. A failure
        // midway leaves the earlier orders assigned.
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE O_PASPAV SET ISAGENTS = :ISAGENTS WHERE ISN = :ISN"));
        u.setParam(u"ISAGENTS", agents);
        u.setParam(u"ISN", p.isn);
        u.exec();
        InsertOperacijaIB(sesija, QStringLiteral("L"), p.numurs, QStringLiteral("O_PASPAV"), p.datums, p.isn,
                          QStringLiteral("ISAGENTS uz %1").arg(agents));
        save.commit();
    }
    return int(pasutijumi.size());
}

// Clears the block that makes PasutGalvasKontrole refuse an order. Keys with no order are skipped
// and not counted; an order that was not blocked is still updated, logged and counted.
int PasutNonemtBloku(TMainFormDati& sesija, db::Connection& c, const QString& pasutijumuSaraksts) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Pasutijumi, Darbiba::Labot);
    int skaits = 0;
    for (const qint64 isn : db::parseKeyList(pasutijumuSaraksts)) {
        const auto [ir, numurs, datums] = pgNumursDatums(c, int(isn));
        if (!ir) continue;
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE O_PASPAV SET PZ_BLOK = 'F' WHERE ISN = :ISN"));
        u.setParam(u"ISN", isn);
        u.exec();
        InsertOperacijaIB(sesija, QStringLiteral("L"), numurs, QStringLiteral("O_PASPAV"), datums, int(isn),
                          QStringLiteral("PZ_BLOK='F'"), {}, int(isn));
        save.commit();
        ++skaits;
    }
    return skaits;
}
